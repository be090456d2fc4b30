/*
 * Turns a left press or drag on the slider straight into the value under the pointer, sets it
 * through QAbstractSlider and reports it with sliderMovedX; the base class's own mouse handling is
 * never reached.
 */
#include "widgets/videoslider.h"

#include <QMouseEvent>

#include <limits>

namespace {
int clampToInt(qint64 v)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
}
} // namespace

VideoSlider::VideoSlider(QWidget* parent) : QSlider(parent) {}

int VideoSlider::valueAt(Qt::Orientation orientation, int minimum, int maximum, QSize size, QPoint pos)
{
    // 64-bit so long animations on wide sliders cannot overflow.
    const qint64 span = qint64(maximum) - minimum;
    if (orientation == Qt::Horizontal) {
        if (size.width() <= 0)
            return minimum;
        // Example: range 0..100, width 200, x 50 gives 0 + 100 * 50 / 200 = 25. Points off the
        // widget give values outside the range, which QAbstractSlider::setValue bounds.
        return clampToInt(minimum + span * pos.x() / size.width());
    }
    if (size.height() <= 0)
        return minimum;
    // Vertical values count up from the bottom: height 200, y 50 and range 0..100 give 150 * 100 /
    // 200 = 75.
    return clampToInt(minimum + (qint64(size.height()) - pos.y()) * span / size.height());
}

void VideoSlider::jumpToPosition(const QPoint& pos)
{
    QAbstractSlider::setValue(valueAt(orientation(), minimum(), maximum(), size(), pos));
    emit sliderMovedX(value());
}

void VideoSlider::setValueSilently(int v)
{
    // Blocks valueChanged and the other signals while keeping the earlier blocked state;
    // sliderMovedX is emitted after the state is restored.
    const bool blocked = blockSignals(true);
    QAbstractSlider::setValue(v);
    blockSignals(blocked);
    emit sliderMovedX(v);
}

void VideoSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    jumpToPosition(event->position().toPoint());
}

void VideoSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    jumpToPosition(event->position().toPoint());
}
