/*
 * Binds the rotate module's four radio buttons and two flip boxes to a shared IQConvertSettings
 * record. The buttons sit in an exclusive QButtonGroup whose ids are the stored rotateMode values.
 * onModeToggled writes the checked id and emits Rotate, while the flip boxes write their flags and
 * emit Flip. loadSettings fills the widgets with both the child signals and the group's own
 * signals blocked, and then applies rotateEnabled.
 */
#include "panels/iqrotateframe.h"

#include "pipeline/iqconvertsettings.h"
#include "ui_IQRotateFrame.h"

#include <QButtonGroup>

IQRotateFrame::IQRotateFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRotateFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQRotateFrame::~IQRotateFrame()
{
    delete ui;
}

void IQRotateFrame::initWidgets()
{
    blockChildSignals(true);
    ui->radioButton_1->setText(tr("IDS_BASIC_ROTATE_NO"));
    ui->radioButton_2->setText(tr("IDS_BASIC_ROTATE_LEFT"));
    ui->radioButton_3->setText(tr("IDS_BASIC_ROTATE_RIGHT"));
    ui->radioButton_4->setText(tr("180"));
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    // The ids are the stored values: 0 no rotation, 1 left, 2 right, 3 180.
    modeGroup->addButton(ui->radioButton_1, 0);
    modeGroup->addButton(ui->radioButton_2, 1);
    modeGroup->addButton(ui->radioButton_3, 2);
    modeGroup->addButton(ui->radioButton_4, 3);
    // idToggled fires twice per change, once as the old button goes off and once as the new one
    // goes on; onModeToggled acts only on the second.
    connect(modeGroup, &QButtonGroup::idToggled, this, &IQRotateFrame::onModeToggled);
    setDescriptionLabels({ui->label, ui->label_2});
    blockChildSignals(false);
}

void IQRotateFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    // The group is no widget, so blocking the children does not reach it.
    modeGroup->blockSignals(true);
    // A damaged preset may hold any number: then no rotation is checked and
    // the record keeps its value.
    if (QAbstractButton* button = modeGroup->button(settings->rotateMode)) {
        button->setChecked(true);
    } else {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted for the uncheck and then restored.
        modeGroup->setExclusive(false);
        if (QAbstractButton* checked = modeGroup->checkedButton())
            checked->setChecked(false);
        modeGroup->setExclusive(true);
    }
    modeGroup->blockSignals(false);
    ui->filpHChckBox->setCheckState(settings->flipHorizontal ? Qt::Checked : Qt::Unchecked);
    ui->filpVChckBox->setCheckState(settings->flipVertical ? Qt::Checked : Qt::Unchecked);
    blockChildSignals(false);
    setModuleEnabled(settings->rotateEnabled);
}

void IQRotateFrame::setModuleEnabled(bool enabled)
{
    const auto buttons = modeGroup->buttons();
    for (QAbstractButton* button : buttons)
        button->setEnabled(enabled);
    ui->filpHChckBox->setEnabled(enabled);
    ui->filpVChckBox->setEnabled(enabled);
}

void IQRotateFrame::onModeToggled(int id, bool status)
{
    // The off half of a toggle is ignored, so rotateMode is written once per change.
    if (!status || !settings)
        return;
    settings->rotateMode = id;
    emit settingsChanged(ConvertModule::Rotate);
}

void IQRotateFrame::onModuleCheckStateChanged(int arg1)
{
    const bool on = arg1 == Qt::Checked;
    if (settings)
        settings->rotateEnabled = on;
    setModuleEnabled(on);
}

void IQRotateFrame::on_filpHChckBox_stateChanged(int arg1)
{
    if (!settings)
        return;
    settings->flipHorizontal = arg1 == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}

void IQRotateFrame::on_filpVChckBox_stateChanged(int arg1)
{
    if (!settings)
        return;
    settings->flipVertical = arg1 == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}
