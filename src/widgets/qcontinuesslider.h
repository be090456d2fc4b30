#pragma once

#include <QSlider>

// An integer slider where a click beside the handle jumps there; dragging the
// handle works as usual and the wheel is left to the parent.
class QContinuesSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QContinuesSlider(QWidget* parent = nullptr);

public slots:
    // Sets the value quietly, then announces it with valueChanged(int) even
    // when it did not change, unless BlockSignals.
    void setValue(int Value, bool BlockSignals = false);

signals:
    void valueChanging(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool emitWhileDragging = true;
    bool handlePressed = false;
    bool jumped = false;
};
