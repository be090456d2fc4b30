#pragma once

#include <QColor>
#include <QWidget>

QT_BEGIN_NAMESPACE
namespace Ui {
class QColorWidget;
}
QT_END_NAMESPACE

// The compact colour editor: swatch, R, G and B boxes, a saturation-value
// square and a hue bar kept in step. Every user change ends in one
// colorChanged with an opaque colour.
class QColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QColorWidget(QWidget* parent = nullptr);
    ~QColorWidget() override;

    void setTitle(const QString& title);
    // Shows the colour in every part without emitting anything.
    void setColor(const QColor& c);
    QColor color() const;

public slots:
    void onRGBChanged();
    void onHSVChanged();
    void onColorChanged();

signals:
    void colorChanged(const QColor& color);

private:
    void initConnections();
    void blockAllSignals(bool block);

    Ui::QColorWidget* ui;
};
