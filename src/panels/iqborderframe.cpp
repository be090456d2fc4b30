/*
 * Edits the border part of the record: width, colour and an opacity kept as that colour's alpha.
 * The constructor fills texts with children silenced; loadSettings copies the record into the
 * widgets silently and then applies its enabled flag. Each edit slot writes the record and emits
 * Border, and no slot does anything before a record is set.
 */
#include "panels/iqborderframe.h"

#include "pipeline/iqconvertsettings.h"
#include "ui_IQBorderFrame.h"

IQBorderFrame::IQBorderFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQBorderFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQBorderFrame::~IQBorderFrame()
{
    delete ui;
}

void IQBorderFrame::initWidgets()
{
    blockChildSignals(true);
    ui->widthDescLabel->setText(tr("IDS_BORDER_WIDTH"));
    ui->widthDescLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->pixelLabel->setText(tr("IDS_PIXEL"));
    ui->colorLabel->setText(tr("IDS_BORDER_COLOR"));
    ui->colorWidget->setTitle(QString());
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQBorderFrame::onColorChanged);
    ui->colorWidget->setMaximumWidth(240);
    ui->opacityLabel->setText(tr("IDS_OPACITY"));
    setDescriptionLabels({ui->widthDescLabel, ui->colorLabel, ui->opacityLabel});
    blockChildSignals(false);
}

void IQBorderFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->colorWidget->setColor(settings->borderColor);
    ui->widthSpinBox->setValue(settings->borderWidth);
    // Taken from the loaded colour so the slider and later colour picks agree with the record.
    opacity = settings->borderColor.alpha();
    ui->opacitySlider->setValue(opacity, true);
    ui->opacityValueLabel->setText(QString::number(opacity));
    blockChildSignals(false);
    setModuleEnabled(settings->borderEnabled);
}

void IQBorderFrame::setModuleEnabled(bool enabled)
{
    ui->colorWidget->setEnabled(enabled);
    ui->widthSpinBox->setEnabled(enabled);
}

// Example: opacity 128 and a picked pure red store red with alpha 128.
void IQBorderFrame::onColorChanged(const QColor& color)
{
    if (!settings)
        return;
    QColor c = color;
    c.setAlpha(opacity);
    settings->borderColor = c;
    emit settingsChanged(ConvertModule::Border);
}

// Checked turns the module on; Unchecked and PartiallyChecked both turn it off. It writes the flag
// but emits no settingsChanged.
void IQBorderFrame::onModuleCheckStateChanged(int arg1)
{
    const bool on = arg1 == Qt::Checked;
    setModuleEnabled(on);
    if (settings)
        settings->borderEnabled = on;
}

void IQBorderFrame::on_widthSpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    settings->borderWidth = arg1;
    emit settingsChanged(ConvertModule::Border);
}

// The alpha goes straight into the stored colour and is also kept in opacity, so the next colour
// pick keeps it.
void IQBorderFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->borderColor.setAlpha(value);
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Border);
}
