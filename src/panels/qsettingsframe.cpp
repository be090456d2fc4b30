/*
 * The preset bar is a combo whose entry 0 is Custom, entry 1 is Default, and the rest are stored
 * preset names, plus add and remove buttons that work against an IQPresetMgr. Picking Default
 * emits default-constructed settings, and picking a stored name loads that preset and emits its
 * settings. onCurrentSettingsChanged moves the combo silently to Custom. Adding saves the record
 * given by setSettings under a typed name, and removing deletes from the store before the list.
 * Combo changes made by the frame itself run with signals blocked, so they load nothing.
 */
#include "panels/qsettingsframe.h"

#include "panels/iqpresetmgr.h"
#include "panels/panelbuttons.h"
#include "ui_QSettingsFrame.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

QSettingsFrame::QSettingsFrame(QWidget* parent, IQPresetMgr* store)
    : QFrame(parent)
    , ui(new Ui::QSettingsFrame)
    , store(store ? store : IQPresetMgr::instance())
{
    ui->setupUi(this);
    initPresetList();
}

QSettingsFrame::~QSettingsFrame()
{
    delete ui;
}

void QSettingsFrame::setSettings(IQConvertSettings* settings)
{
    this->settings = settings;
}

void QSettingsFrame::initPresetList()
{
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->addItem(tr("Custom"));
    ui->presetComboBox->addItem(tr("Default"));
    ui->presetComboBox->addItems(store->presetNames());
    // Default is selected with signals blocked, so nothing is emitted at construction.
    ui->presetComboBox->setCurrentIndex(1);
    ui->presetComboBox->blockSignals(false);

    // Remove is enabled only while a stored preset, at index 2 or later, is selected.
    ui->removePresetButn->setEnabled(false);
    setupAddRemoveButtons(ui->addPresetButn, ui->removePresetButn);

    // A bar that cannot reach its database says so instead of doing nothing.
    if (!store->isOpen()) {
        setEnabled(false);
        setToolTip(tr("Presets are unavailable: the preset database cannot be opened."));
    }
}

void QSettingsFrame::selectCustomSilently()
{
    ui->presetComboBox->blockSignals(true);
    // The switch is blocked, so moving to Custom neither loads nor emits.
    ui->presetComboBox->setCurrentIndex(0);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(false);
}

void QSettingsFrame::onCurrentSettingsChanged()
{
    selectCustomSilently();
}

void QSettingsFrame::warn(const QString& text)
{
    QMessageBox::warning(this, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

void QSettingsFrame::on_presetComboBox_currentIndexChanged(int index)
{
    // Custom or -1 from a cleared combo emits nothing, so the current settings stay.
    if (index <= 0) {
        ui->removePresetButn->setEnabled(false);
        return;
    }
    if (index == 1) {
        ui->removePresetButn->setEnabled(false);
        emit settingSelected(IQConvertSettings());
        return;
    }

    const QString name = ui->presetComboBox->itemText(index);
    IQPresetMgr::LoadStatus status = IQPresetMgr::NotFound;
    const IQPreset preset = store->loadPreset(name, true, &status);
    if (status == IQPresetMgr::Loaded) {
        ui->removePresetButn->setEnabled(true);
        emit settingSelected(preset.settings);
        return;
    }
    // Never replace the user's settings with something that is not the preset.
    selectCustomSilently();
    if (status == IQPresetMgr::NotFound) {
        // After selectCustomSilently the current index is 0, so dropping an entry at index 2 or
        // later leaves the selection on Custom.
        ui->presetComboBox->removeItem(index);
        warn(tr("This preset no longer exists."));
    } else {
        warn(tr("This preset is damaged and cannot be loaded."));
    }
}

void QSettingsFrame::on_addPresetButn_clicked()
{
    if (!settings)
        return;
    bool ok = false;
    // Parented to the window so that it opens above the frameless main window.
    const QString answer = QInputDialog::getText(window(), tr("Save Preset"),
                                                 tr("Please input preset name:"),
                                                 QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    const QString name = answer.trimmed();
    if (name.isEmpty()) {
        warn(tr("Please input preset name."));
        return;
    }
    // The check runs against the store, not the combo, and is case-sensitive, so "Portrait" and
    // "portrait" can both exist.
    if (store->presetNames().contains(name, Qt::CaseSensitive)) {
        warn(tr("A preset with this name already exists."));
        return;
    }
    if (!store->addPreset(name, *settings)) {
        warn(tr("The preset could not be saved."));
        return;
    }
    // The combo gains the entry only after the store has saved it.
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->addItem(name);
    ui->presetComboBox->setCurrentIndex(ui->presetComboBox->count() - 1);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(true);
}

void QSettingsFrame::on_removePresetButn_clicked()
{
    const auto answer = QMessageBox::question(this, QApplication::applicationDisplayName(),
                                              tr("Do you want to remove this preset?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const int index = ui->presetComboBox->currentIndex();
    // Entries 0 and 1 are fixed and cannot be removed, and the index is read after the question is
    // answered.
    if (index < 2)
        return;
    const QString name = ui->presetComboBox->currentText();
    // The entry goes only with the stored preset, or it would come back at
    // the next start.
    if (!store->removePreset(name)) {
        warn(tr("The preset could not be removed."));
        return;
    }
    // Custom is selected first; its index-0 handling only disables remove, so removing the old
    // entry moves nothing else.
    ui->presetComboBox->setCurrentIndex(0);
    ui->presetComboBox->removeItem(index);
    ui->removePresetButn->setEnabled(false);
}
