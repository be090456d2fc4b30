#pragma once

#include <QSlider>

// A slider carrying a double value as the integer position trunc(value x 10000).
// Beware the overloads: setValue(int) only relays a position as
// valueChanged(double); call setValue(1.0), and connect with qOverload<double>.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget* parent = nullptr);

    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    double minimum() const;
    double maximum() const;
    double value() const;

public slots:
    void setValue(int value);
    void setValue(double Value, bool BlockSignals = false);

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double Min, double Max);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double factor = 10000.0;
    bool emitWhileDragging = true;
    bool handlePressed = false;
    bool jumped = false;
};
