/*
 * Draws a ring of twelve rounded capsules around the widget's centre, sized from the shorter side
 * by capsules() and faded by capsuleAlpha(). A Qt timer started by startAnimation advances angle
 * by 30 degrees per tick and repaints. stopAnimation kills that timer, and isSpinning reads a
 * timerId of -1 as stopped.
 */
#include "widgets/qbusyindicator.h"

#include <QPainter>
#include <QTimerEvent>

QBusyIndicator::QBusyIndicator(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QBusyIndicator::Capsules QBusyIndicator::capsules(int s)
{
    Capsules c;
    // For s = 20: outer = int(9.5) = 9, inner = int(3.61) = 3, length 6, width int(2.1) = 2 and
    // radius 1. Sides above 32 use the thinner 0.23 ratio.
    c.outer = int((s - 1) * 0.5);
    c.inner = int((s - 1) * 0.5 * 0.38);
    c.length = c.outer - c.inner;
    c.width = s > 32 ? int(c.length * 0.23) : int(c.length * 0.35);
    c.radius = c.width / 2;
    return c;
}

double QBusyIndicator::capsuleAlpha(int i)
{
    return 1.0 - i / 12.0;
}

bool QBusyIndicator::isDisplayedWhenStopped() const
{
    return displayedWhenStopped;
}

bool QBusyIndicator::isSpinning() const
{
    return timerId != -1;
}

QSize QBusyIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QBusyIndicator::heightForWidth(int w) const
{
    return w;
}

void QBusyIndicator::startAnimation()
{
    // Restarts from the top even when already spinning; the guard keeps a second timer from being
    // started.
    angle = 0;
    if (timerId == -1)
        timerId = startTimer(delay, Qt::CoarseTimer);
}

void QBusyIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QBusyIndicator::setAnimationDelay(int value)
{
    delay = value;
    if (timerId != -1) {
        killTimer(timerId);
        // Restarting the timer applies the new delay at once to a running animation.
        timerId = startTimer(delay, Qt::CoarseTimer);
    }
}

void QBusyIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QBusyIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void QBusyIndicator::timerEvent(QTimerEvent* event)
{
    // Timers started elsewhere on the widget go to the base class.
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    angle = (angle + 30) % 360;
    update();
}

void QBusyIndicator::paintEvent(QPaintEvent*)
{
    if (!displayedWhenStopped && !isSpinning())
        return;
    const int s = qMin(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Capsules c = capsules(s);
    const QRect capsule = c.rect();
    for (int i = 0; i < 12; ++i) {
        QColor colour = m_color;
        colour.setAlphaF(float(capsuleAlpha(i)));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.save();
        p.translate(QPoint((width() - 1) / 2, (height() - 1) / 2));
        p.rotate(angle - 30.0 * i);
        p.drawRoundedRect(capsule, c.radius, c.radius, Qt::AbsoluteSize);
        p.restore();
    }
}
