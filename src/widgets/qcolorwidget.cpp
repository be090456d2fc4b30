/*
 * Wires the generated form's parts together. Editing a spin box, moving the hue slider or picking
 * in the square each rebuilds the colour in the square. onColorChanged then copies that colour to
 * the boxes and the swatch under blocked signals and emits colorChanged once. setColor fills every
 * part without emitting anything.
 */
#include "widgets/qcolorwidget.h"

#include "ui_QColorWidget.h"

QColorWidget::QColorWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QColorWidget)
{
    ui->setupUi(this);
    initConnections();
}

QColorWidget::~QColorWidget()
{
    delete ui;
}

void QColorWidget::initConnections()
{
    for (QSpinBox* box : {ui->rSpinBox, ui->gSpinBox, ui->bSpinBox}) {
        connect(box, &QSpinBox::valueChanged, this, &QColorWidget::onRGBChanged);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // Room for "255" and no more, so that the three boxes, their labels
        // and the hue bar fit a narrow panel in every language.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 12);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    connect(ui->hueSlider, &QAbstractSlider::valueChanged, this, &QColorWidget::onHSVChanged);

    // Seven stops, red, yellow, green, cyan, blue, magenta and red again, so the bar wraps back to
    // red at its top value of 359.
    QList<QColor> hues;
    for (int h = 0; h < 360; h += 60)
        hues.append(QColor::fromHsv(h, 255, 255));
    hues.append(Qt::red);
    ui->hueSlider->setColors(hues);
    ui->hueSlider->setMaximum(359);
    ui->hueSlider->setMinimum(0);
    ui->hueSlider->setValue(0);

    // Only colorSelected, which only pick() emits, is connected, so the square's setColor calls
    // made from this widget do not loop back.
    connect(ui->colorSquareWidget, &QColorSquare::colorSelected, this, &QColorWidget::onColorChanged);
}

void QColorWidget::blockAllSignals(bool block)
{
    // Also blocks this widget itself, which onRGBChanged and onHSVChanged test before acting.
    blockSignals(block);
    const QList<QObject*> descendants = findChildren<QObject*>();
    for (QObject* o : descendants)
        o->blockSignals(block);
}

void QColorWidget::setTitle(const QString& title)
{
    ui->colorDescLabel->setText(title);
    ui->colorDescLabel->setVisible(!title.isEmpty());
}

void QColorWidget::setColor(const QColor& c)
{
    blockAllSignals(true);
    // A grey's hue() is -1, which the slider bounds to its minimum of 0.
    ui->hueSlider->setValue(c.hue());
    ui->colorSquareWidget->setColor(c);
    ui->colorPreviewWidget->setColor(c);
    ui->rSpinBox->setValue(c.red());
    ui->gSpinBox->setValue(c.green());
    ui->bSpinBox->setValue(c.blue());
    blockAllSignals(false);
}

QColor QColorWidget::color() const
{
    return ui->colorSquareWidget->color();
}

void QColorWidget::onColorChanged()
{
    blockAllSignals(true);
    const QColor k = ui->colorSquareWidget->color();
    ui->rSpinBox->setValue(k.red());
    ui->gSpinBox->setValue(k.green());
    ui->bSpinBox->setValue(k.blue());
    ui->colorPreviewWidget->setColor(k);
    blockAllSignals(false);
    // Emitted after unblocking; otherwise blockSignals(true) would swallow it.
    emit colorChanged(k);
}

void QColorWidget::onRGBChanged()
{
    if (signalsBlocked())
        return;
    const int r = ui->rSpinBox->value();
    const int g = ui->gSpinBox->value();
    const int b = ui->bSpinBox->value();
    const QColor c = (r < 256 && g < 256 && b < 256) ? QColor(r, g, b) : QColor();
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}

void QColorWidget::onHSVChanged()
{
    if (signalsBlocked())
        return;
    const QColor k = ui->colorSquareWidget->color();
    ui->colorSquareWidget->setColor(QColor::fromHsv(ui->hueSlider->value(), k.hsvSaturation(), k.value(), 255));
    onColorChanged();
}
