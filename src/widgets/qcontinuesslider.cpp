/*
 * Wraps QSlider so that a press on the groove sets the value at once from the pointer's x
 * position. A press on the handle falls through to QSlider's dragging. Drag positions are relayed
 * as valueChanging, and the final value goes out as valueChanged on release.
 */
#include "widgets/qcontinuesslider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

QContinuesSlider::QContinuesSlider(QWidget* parent) : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    emitWhileDragging = true;
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { handlePressed = true; });
    connect(this, &QAbstractSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    // Holds back the base setValue's own valueChanged. The explicit signal goes out even if
    // signals were blocked before the call, and the earlier block state is then put back.
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    QAbstractSlider::setValue(Value);
    blockSignals(false);
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::mousePressEvent(QMouseEvent* event)
{
    jumped = false;
    const int max = maximum();
    const int min = minimum();
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        if (!emitWhileDragging)
            blockSignals(true);
        return;
    }
    event->accept();
    jumped = true;
    // Width 200, range 0 to 100 and x = 50 give 25.
    const int v = int(event->position().x() / width() * (max - min) + min);
    setValue(v, false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    handlePressed = false;
    if (!emitWhileDragging)
        blockSignals(false);
    // After a jump, setValue has already announced the value.
    if (!jumped)
        emit valueChanged(value());
    jumped = false;
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
}

void QContinuesSlider::wheelEvent(QWheelEvent* event)
{
    // Ignored, so a scrolling panel around the slider scrolls instead.
    QWidget::wheelEvent(event);
}
