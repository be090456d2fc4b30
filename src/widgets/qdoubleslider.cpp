/*
 * Keeps a double on an integer QSlider by scaling with factor. Every integer value change from the
 * base class is relayed through setValue(int) as valueChanged(double), and drag positions go out
 * scaled as valueChanging. A press beside the handle jumps to the pointer, and a release after a
 * drag announces the final value.
 */
#include "widgets/qdoubleslider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

#include <cmath>
#include <limits>

namespace {

// trunc(x) as a slider position. A zoom far out of range, an infinite or a
// NaN one must not reach the undefined double-to-int conversion.
int toPosition(double x)
{
    if (std::isnan(x))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), std::trunc(x),
                      double(std::numeric_limits<int>::max())));
}

} // namespace

QDoubleSlider::QDoubleSlider(QWidget* parent) : QSlider(parent)
{
    factor = 10000.0;
    // Through this link, a position change to 12345 arrives as valueChanged(1.2345).
    connect(this, qOverload<int>(&QAbstractSlider::valueChanged), this, qOverload<int>(&QDoubleSlider::setValue));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    emitWhileDragging = true;
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { handlePressed = true; });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) { emit valueChanging(position / factor); });
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / factor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    if (BlockSignals)
        blockSignals(true);
    // The position is truncated, so 0.12345 becomes 1234, yet valueChanged carries 0.12345 as
    // given. Unless BlockSignals, a moved position is also relayed as a double by the base class's
    // signal.
    QAbstractSlider::setValue(toPosition(factor * Value));
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(false);
}

void QDoubleSlider::setRange(double min, double max)
{
    QAbstractSlider::setRange(toPosition(factor * min), toPosition(factor * max));
    // Emits the bounds as given, not as read back from the positions.
    emit rangeChanged(min, max);
}

void QDoubleSlider::setMinimum(double min)
{
    QAbstractSlider::setMinimum(toPosition(factor * min));
    // Here the bounds are read back from the positions, so setMinimum(0.00001) announces 0.
    emit rangeChanged(QAbstractSlider::minimum() / factor, QAbstractSlider::maximum() / factor);
}

void QDoubleSlider::setMaximum(double max)
{
    QAbstractSlider::setMaximum(toPosition(factor * max));
    emit rangeChanged(QAbstractSlider::minimum() / factor, QAbstractSlider::maximum() / factor);
}

double QDoubleSlider::minimum() const
{
    return QAbstractSlider::minimum() / factor;
}

double QDoubleSlider::maximum() const
{
    return QAbstractSlider::maximum() / factor;
}

double QDoubleSlider::value() const
{
    return QAbstractSlider::value() / factor;
}

void QDoubleSlider::mousePressEvent(QMouseEvent* event)
{
    jumped = false;
    const int max = QAbstractSlider::maximum();
    const int min = QAbstractSlider::minimum();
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
    // Width 200, range 0 to 10000 and x = 50 give position 2500, announced as 0.25.
    const int v = int(event->position().x() / width() * (max - min) + min);
    blockSignals(false);
    const double d = v / factor;
    QAbstractSlider::setValue(toPosition(factor * d));
    emit valueChanged(d);
    blockSignals(false);
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    handlePressed = false;
    if (!emitWhileDragging)
        blockSignals(false);
    // After a jump, the new value was already emitted on press.
    if (!jumped)
        emit valueChanged(QAbstractSlider::value() / factor);
    jumped = false;
}

void QDoubleSlider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
}

void QDoubleSlider::wheelEvent(QWheelEvent* event)
{
    // QWidget's handler ignores the event, so it goes on to the parent.
    QWidget::wheelEvent(event);
}
