/*
 * Binds the text stamp module's widgets to the text fields of a shared IQConvertSettings record.
 * Colour and opacity come from separate widgets but are stored together in textColor. The frame
 * keeps the opacity in its own field and applies it to each picked colour, while the opacity
 * slider writes only the alpha. The size mode switches between showing fontWidget and the editable
 * font size box. The position index is stored as is, and only the custom position shows the X and
 * Y boxes. loadSettings fills every widget with child signals blocked; afterwards each slot writes
 * one field and emits Text.
 */
#include "panels/iqtextframe.h"

#include "panels/plainnumbers.h"
#include "panels/stamppositions.h"
#include "pipeline/iqconvertsettings.h"
#include "ui_IQTextFrame.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QtMath>

IQTextFrame::IQTextFrame(QWidget* parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQTextFrame)
{
    ui->setupUi(this);
    initWidgets();
}

IQTextFrame::~IQTextFrame()
{
    delete ui;
}

void IQTextFrame::initWidgets()
{
    blockChildSignals(true);
    ui->fontDescLabel->setText(tr("IDS_TEXT_FONT"));
    ui->styleDescLabel->setText(tr("IDS_STYLE"));
    ui->styleComboBox->addItem(tr("IDS_NORMAL"));
    ui->styleComboBox->addItem(tr("IDS_BOLD"));
    ui->styleComboBox->addItem(tr("IDS_ITALIC"));

    ui->colorDescLabel->setText(tr("IDS_TEXT_COLOR"));
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQTextFrame::onColorChanged);
    ui->colorWidget->setTitle(QString());
    ui->colorWidget->setMinimumWidth(176);
    ui->colorWidget->setMaximumWidth(240);

    ui->opacityLabel->setText(tr("IDS_OPACITY"));
    // opacity is still 255 here, so the label reads "255" until a record is loaded.
    ui->opacityValueLabel->setText(QString::number(opacity));
    ui->fontComboBox->setEditable(false);

    ui->sizeDescLabel->setText(tr("IDS_TEXT_SIZE"));
    ui->sizeComboBox->addItem(tr("IDS_AUTO"));
    ui->sizeComboBox->addItem(tr("IDS_FREE"));
    // The listed sizes are only suggestions; any typed size the validator accepts is also used.
    const auto sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        ui->fontSizeComboBox->addItem(QString::number(size));
    ui->fontSizeComboBox->setEditable(true);
    // The validator allows 0 to 300, but fontSizeFromText raises anything below 9. For example,
    // typing "4" shows 4 in the box while 9 is stored.
    auto* sizeValidator = new QIntValidator(0, 300, this);
    sizeValidator->setLocale(plainNumberLocale());
    ui->fontSizeComboBox->setValidator(sizeValidator);
    // NoInsert keeps a typed size out of the list when Enter is pressed.
    ui->fontSizeComboBox->setInsertPolicy(QComboBox::NoInsert);
    // currentTextChanged fires on every keystroke as well as on picking an item. For example,
    // typing "12" first stores 9 (from "1") and then 12.
    connect(ui->fontSizeComboBox, &QComboBox::currentTextChanged, this,
            &IQTextFrame::onFontSizeChanged);
    ui->scaleDescLabel->setText(tr("of image width"));

    ui->angelDescLabel->setText(tr("IDS_TEXT_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_TEXT_POSITION"));
    // Item index = position code.
    ui->positionComboBox->addItems({tr("IDS_TOP_LEFT"), tr("IDS_BOTTOM_LEFT"), tr("IDS_CENTER"),
                                    tr("IDS_TOP_RIGHT"), tr("IDS_BOTTOM_RIGHT"),
                                    tr("IDS_TOP_MIDDLE"), tr("IDS_BOTTOM_CENTER"),
                                    tr("IDS_CUSTOM")});
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));
    ui->positionWidget->hide();
    setDescriptionLabels({ui->fontDescLabel, ui->styleDescLabel, ui->colorDescLabel,
                          ui->opacityLabel, ui->sizeDescLabel, ui->angelDescLabel,
                          ui->positionDescLabel});
    blockChildSignals(false);
}

// Modes other than 0 and 1 change nothing visible.
void IQTextFrame::showSizeMode(int mode)
{
    if (mode == 0) {
        ui->fontSizeComboBox->hide();
        ui->fontWidget->show();
    } else if (mode == 1) {
        ui->fontSizeComboBox->show();
        ui->fontWidget->hide();
    }
}

void IQTextFrame::loadSettings(IQConvertSettings* settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->plainTextEdit->setPlainText(settings->text);
    ui->fontComboBox->setCurrentFont(settings->textFont);
    ui->styleComboBox->setCurrentIndex(settings->textStyle);

    ui->colorWidget->setColor(settings->textColor);
    // The stored alpha becomes the frame's opacity, so the next picked colour keeps it.
    opacity = settings->textColor.alpha();
    ui->opacitySlider->setValue(opacity, true);
    ui->opacityValueLabel->setText(QString::number(opacity));

    ui->sizeComboBox->setCurrentIndex(settings->textSizeMode);
    showSizeMode(settings->textSizeMode);
    // A stored size missing from the list still shows, because the box is editable.
    ui->fontSizeComboBox->setCurrentText(QString::number(settings->textFontSize));
    // textScale is a fraction and the spin box shows percent. qRound turns 0.29 into 29, where
    // plain truncation of 28.999… would give 28.
    ui->textScaleSpinBox->setValue(qRound(settings->textScale * 100.0));

    ui->angelValueLabel->setText(QString::number(settings->textAngle));
    ui->angelSlider->setValue(settings->textAngle, true);

    ui->positionComboBox->setCurrentIndex(settings->textPosition);
    // Only the custom position code shows the X and Y boxes.
    ui->positionWidget->setVisible(settings->textPosition == StampCustom);
    ui->xSpinBox->setValue(settings->textX);
    ui->ySpinBox->setValue(settings->textY);
    blockChildSignals(false);
    setModuleEnabled(settings->textEnabled);
}

void IQTextFrame::setModuleEnabled(bool enabled)
{
    ui->plainTextEdit->setEnabled(enabled);
    ui->styleComboBox->setEnabled(enabled);
    ui->fontComboBox->setEnabled(enabled);
    ui->colorWidget->setEnabled(enabled);
    ui->sizeComboBox->setEnabled(enabled);
    ui->fontSizeComboBox->setEnabled(enabled);
    ui->angelSlider->setEnabled(enabled);
    ui->positionComboBox->setEnabled(enabled);
    ui->xSpinBox->setEnabled(enabled);
    ui->ySpinBox->setEnabled(enabled);
}

int IQTextFrame::fontSizeFromText(const QString& text)
{
    // For example, "" or "abc" reads as 0 and is stored as 9, and anything above 300 is stored as
    // 300.
    return qBound(9, plainNumber(text), 300);
}

void IQTextFrame::onModuleCheckStateChanged(int arg1)
{
    const bool on = arg1 == Qt::Checked;
    if (settings)
        settings->textEnabled = on;
    setModuleEnabled(on);
}

void IQTextFrame::on_plainTextEdit_textChanged()
{
    if (!settings)
        return;
    settings->text = ui->plainTextEdit->toPlainText();
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_fontComboBox_currentFontChanged(const QFont& f)
{
    if (!settings)
        return;
    settings->textFont = f;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_styleComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textStyle = index;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::onColorChanged(const QColor& color)
{
    if (!settings)
        return;
    QColor c = color;
    // Any alpha in the incoming colour is replaced by the frame's opacity, which matches the
    // record after loadSettings or a slider move.
    c.setAlpha(opacity);
    settings->textColor = c;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textColor.setAlpha(value);
    // opacity is kept in step so that the next colour pick carries this alpha.
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_sizeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    // Only 0 and 1 are modes. Any other index, such as -1 from a cleared combo, stores nothing but
    // still emits.
    if (index == 0 || index == 1) {
        showSizeMode(index);
        settings->textSizeMode = index;
    }
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_textScaleSpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    // For example, 25 in the spin box is stored as 0.25.
    settings->textScale = arg1 / 100.0;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::onFontSizeChanged(const QString& arg1)
{
    if (!settings)
        return;
    settings->textFontSize = fontSizeFromText(arg1);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textPosition = index;
    ui->positionWidget->setVisible(index == StampCustom);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_xSpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    settings->textX = arg1;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_ySpinBox_valueChanged(int arg1)
{
    if (!settings)
        return;
    settings->textY = arg1;
    emit settingsChanged(ConvertModule::Text);
}
