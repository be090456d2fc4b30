/*
 * Binds the rename module's four widgets to the rename fields of a shared IQConvertSettings
 * record. loadSettings takes the record and fills the widgets with child signals blocked, so
 * filling them sends nothing back. It then enables or disables the controls by renameEnabled.
 * After that, each edit's slot writes its one field and emits settingsChanged with the Rename
 * module. Until a record is given, the change slots do nothing.
 */
#include "panels/iqrenameframe.h"

#include "pipeline/iqconvertsettings.h"
#include "ui_IQRenameFrame.h"

#include <QRegularExpressionValidator>

IQRenameFrame::IQRenameFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRenameFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQRenameFrame::~IQRenameFrame()
{
    delete ui;
}

void IQRenameFrame::initWidgets()
{
    blockChildSignals(true);
    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    // The characters no file name may hold on any of the platforms we write for.
    auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|]*")), this);
    // One validator serves all three edits. Typing or pasting any of the forbidden characters
    // leaves the edit unchanged, so a stored prefix, suffix or name never holds one through this
    // frame.
    ui->prefixEdit->setValidator(validator);
    ui->suffixEdit->setValidator(validator);
    ui->newNameEdit->setValidator(validator);
    ui->newNameEdit->setPlaceholderText(tr("Original name"));
    setDescriptionLabels(
        {ui->prefixDescLabel, ui->suffixDescLabel, ui->newNameDescLabel, ui->startLabel});
    blockChildSignals(false);
}

void IQRenameFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->prefixEdit->setText(settings->renamePrefix);
    ui->suffixEdit->setText(settings->renameSuffix);
    ui->newNameEdit->setText(settings->renameNewName);
    ui->startSpinBox->setValue(settings->renameStart);
    blockChildSignals(false);
    // This runs after unblocking and only sets the controls' enabled state; renameEnabled itself
    // is written only by onModuleCheckStateChanged.
    setModuleEnabled(settings->renameEnabled);
}

void IQRenameFrame::setModuleEnabled(bool enabled)
{
    ui->newNameEdit->setEnabled(enabled);
    ui->suffixEdit->setEnabled(enabled);
    ui->prefixEdit->setEnabled(enabled);
    ui->startSpinBox->setEnabled(enabled);
}

void IQRenameFrame::onModuleCheckStateChanged(int state)
{
    const bool on = state == Qt::Checked;
    // Without a record the widgets still follow the check state and only the write is skipped. No
    // settingsChanged goes out for the toggle.
    if (settings)
        settings->renameEnabled = on;
    setModuleEnabled(on);
}

void IQRenameFrame::on_prefixEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    settings->renamePrefix = text;
    // Each keystroke writes and emits, so typing "ab" emits twice, once with "a" and once with
    // "ab".
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_suffixEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    settings->renameSuffix = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_newNameEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    settings->renameNewName = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_startSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->renameStart = value;
    emit settingsChanged(ConvertModule::Rename);
}
