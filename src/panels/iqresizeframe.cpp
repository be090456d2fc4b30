/*
 * Binds the resize module's mode box, shared value edit, height edit, resolution edit and enlarge
 * box to a shared IQConvertSettings record. The mode decides which record field the first edit
 * stands for: 0 and 3 use width, 1 uses height and 2 uses percentage. It does so through
 * firstValue on load and on_widthEdit_textChanged on edit, and only mode 3 shows the height edit.
 * loadSettings fills everything with child signals blocked. Afterwards each slot writes its field
 * through plainNumber, so empty or unreadable text is stored as 0.
 */
#include "panels/iqresizeframe.h"

#include "panels/plainnumbers.h"
#include "pipeline/iqconvertsettings.h"
#include "ui_IQResizeFrame.h"

#include <QIntValidator>

namespace {

// 0 is shown as an empty edit, the form an unset value takes. For example, 0 gives "" and 640
// gives "640".
QString numberText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

IQResizeFrame::IQResizeFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQResizeFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQResizeFrame::~IQResizeFrame()
{
    delete ui;
}

void IQResizeFrame::initWidgets()
{
    blockChildSignals(true);
    ui->modeDescLabel->setText(tr("IDS_MODE"));
    ui->modeComboBox->addItem(tr("IDS_BY_WIDTH"));
    ui->modeComboBox->addItem(tr("IDS_BY_HEIGHT"));
    ui->modeComboBox->addItem(tr("IDS_BY_PERCENTAGE"));
    ui->modeComboBox->addItem(tr("IDS_FREE"));
    ui->widthDescLabel->setText(tr("IDS_WIDTH"));
    ui->widthPixelLabel->setText(tr("IDS_PIXEL"));
    ui->heightDescLabel->setText(tr("IDS_HEIGHT"));
    ui->heightPixelLabel->setText(tr("IDS_PIXEL"));
    ui->resolutionDescLabel->setText(tr("IDS_RESOLUTION"));
    ui->dpiLabel->setText(tr("IDS_RESOLUTION_DPI"));
    ui->enlargeCheck->setText(tr("IDS_ENLARGE_SMALL"));

    // Width and height accept 10 to 1000. A partial entry such as "5" stays in the edit as
    // intermediate input, and the text slot stores it as 5.
    sizeValidator = new QIntValidator(10, 1000, this);
    sizeValidator->setLocale(plainNumberLocale());
    ui->widthEdit->setValidator(sizeValidator);
    ui->heightEdit->setValidator(sizeValidator);
    // The resolution edit accepts 10 to 100 and uses its own validator.
    auto* resolutionValidator = new QIntValidator(10, 100, this);
    resolutionValidator->setLocale(plainNumberLocale());
    ui->resolutionEdit->setValidator(resolutionValidator);
    setDescriptionLabels({ui->modeDescLabel, ui->widthDescLabel, ui->heightDescLabel,
                          ui->resolutionDescLabel},
                         {tr("IDS_HEIGHT"), tr("IDS_PERCENTAGE")});
    blockChildSignals(false);
}

// Modes 0 and 3 share the width field, so switching between width and free mode shows the same
// stored width. An out-of-range mode yields 0, which is shown empty. The record must be set.
int IQResizeFrame::firstValue(int mode) const
{
    switch (mode) {
    case 0:
    case 3:
        return settings->resizeWidth;
    case 1:
        return settings->resizeHeight;
    case 2:
        return settings->resizePercent;
    default:
        return 0;
    }
}

void IQResizeFrame::showFirstValue(int mode)
{
    // Restoring the previous blocked state, rather than false, keeps an outer block in force.
    // Without the block, setText would run on_widthEdit_textChanged and rewrite the field it just
    // read.
    const bool blocked = ui->widthEdit->blockSignals(true);
    ui->widthEdit->setText(numberText(firstValue(mode)));
    ui->widthEdit->blockSignals(blocked);
}

void IQResizeFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->modeComboBox->setCurrentIndex(settings->resizeMode);
    ui->resolutionEdit->setText(QString::number(settings->resolution));
    ui->enlargeCheck->setChecked(settings->enlarge);
    // updateModeWidgets empties the first edit, so showFirstValue must come after it.
    updateModeWidgets(settings->resizeMode);
    // Show what the export will use, not an empty edit over a stored value.
    showFirstValue(settings->resizeMode);
    // The height edit is filled in every mode even though it is visible only in free mode.
    ui->heightEdit->setText(numberText(settings->resizeHeight));
    blockChildSignals(false);
    setModuleEnabled(settings->resizeEnabled);
}

void IQResizeFrame::setModuleEnabled(bool enabled)
{
    ui->widthEdit->setEnabled(enabled);
    ui->heightEdit->setEnabled(enabled);
    ui->resolutionEdit->setEnabled(enabled);
    ui->modeComboBox->setEnabled(enabled);
    ui->enlargeCheck->setEnabled(enabled);
}

void IQResizeFrame::updateModeWidgets(int mode)
{
    // An index outside 0 to 3, such as -1 from a cleared combo, leaves the widgets as they are.
    if (mode < 0 || mode > 3)
        return;
    const bool percentage = mode == 2;
    ui->widthDescLabel->setText(mode == 1 ? tr("IDS_HEIGHT")
                                          : percentage ? tr("IDS_PERCENTAGE") : tr("IDS_WIDTH"));
    ui->widthPixelLabel->setText(percentage ? tr("%") : tr("IDS_PIXEL"));
    const bool free = mode == 3;
    ui->heightDescLabel->setVisible(free);
    ui->heightEdit->setVisible(free);
    ui->heightPixelLabel->setVisible(free);
    ui->enlargeCheck->setVisible(!percentage);
    // This clearing is why a mode change stores 0 in the new mode's field.
    ui->widthEdit->setText(QString());
}

void IQResizeFrame::onModuleCheckStateChanged(int state)
{
    const bool on = state == Qt::Checked;
    if (settings)
        settings->resizeEnabled = on;
    setModuleEnabled(on);
}

void IQResizeFrame::on_modeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->resizeMode = index;
    // The emptied edit stands for 0 in the new mode's field, also when it was
    // empty before: what the edit shows is what preview and export use.
    const bool blocked = ui->widthEdit->blockSignals(true);
    // The edit is cleared with its signals blocked, and then the slot is called once by hand, so
    // exactly one settingsChanged goes out. For example, switching from width 800 to percentage
    // sets resizePercent to 0 and leaves resizeWidth at 800.
    updateModeWidgets(index);
    ui->widthEdit->blockSignals(blocked);
    on_widthEdit_textChanged(ui->widthEdit->text());
}

void IQResizeFrame::on_widthEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    // Empty text gives 0; the locale's validator keeps group separators such as "1,000" out of the
    // edit.
    const int value = plainNumber(text);
    switch (settings->resizeMode) {
    case 0:
    case 3:
        settings->resizeWidth = value;
        break;
    case 1:
        settings->resizeHeight = value;
        break;
    case 2:
        settings->resizePercent = value;
        break;
    // A mode outside 0 to 3 stores nothing here but still emits.
    default:
        break;
    }
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_heightEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    settings->resizeHeight = plainNumber(text);
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_resolutionEdit_textChanged(const QString& text)
{
    if (!settings)
        return;
    // Only the output file's resolution: neither preview nor preset bar care.
    settings->resolution = plainNumber(text);
}

void IQResizeFrame::on_enlargeCheck_stateChanged(int state)
{
    if (!settings)
        return;
    // Only Qt::Checked counts as on; a partially checked state would be stored as false.
    settings->enlarge = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Resize);
}
