/*
 * Paints its own groove and handle instead of the style's: a gradient of evenly spaced colours
 * over a background brush, and a white handle placed by fraction(). Vertical sliders are held at
 * 24 pixels wide and run from bottom to top. Horizontal ones draw a triangle under the groove.
 */
#include "widgets/qgradientslider.h"

#include <QPainter>
#include <QPolygon>

QGradientSlider::QGradientSlider(QWidget* parent)
    : QSlider(parent), m_colors{Qt::black, Qt::white}, m_background(Qt::darkGray, Qt::DiagCrossPattern)
{
    setOrientation(Qt::Horizontal);
}

void QGradientSlider::setColors(const QList<QColor>& colors)
{
    m_colors = colors;
    update();
}

void QGradientSlider::setBackground(const QBrush& background)
{
    m_background = background;
    update();
}

QLinearGradient QGradientSlider::gradient() const
{
    QLinearGradient g = orientation() == Qt::Horizontal ? QLinearGradient(0, 0, 1, 0) : QLinearGradient(0, 1, 0, 0);
    // Stretched over the whole widget, not just the groove, so the gradient's ends lie in the
    // margins.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    const int n = m_colors.size();
    if (n == 1) {
        // One colour: a plain fill rather than a stop at 0 / 0.
        g.setColorAt(0, m_colors.first());
        g.setColorAt(1, m_colors.first());
    } else {
        // Seven colours give stops at 0, 1/6, …, 1.
        for (int k = 0; k < n; ++k)
            g.setColorAt(double(k) / (n - 1), m_colors.at(k));
    }
    return g;
}

void QGradientSlider::setGradient(const QLinearGradient& gradient)
{
    QList<QColor> colors;
    // Stop positions are dropped and the colours are spread evenly again.
    for (const QGradientStop& stop : gradient.stops())
        colors.append(stop.second);
    setColors(colors);
}

QColor QGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

void QGradientSlider::setFirstColor(const QColor& color)
{
    // Replaces the whole list with one colour, while setLastColor appends. Calling setFirstColor
    // and then setLastColor therefore gives a two-colour ramp.
    setColors({color});
}

QColor QGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QGradientSlider::setLastColor(const QColor& color)
{
    m_colors.append(color);
    update();
}

double QGradientSlider::fraction() const
{
    // An empty range would divide by zero: the handle rests at the minimum.
    if (maximum() == minimum())
        return 0.0;
    return double(value() - minimum()) / (maximum() - minimum());
}

int QGradientSlider::verticalHandleTop(double f, int h)
{
    // f = 1 puts the handle's top at 0 and f = 0 puts it at h - 10; for h = 110 and f = 0.5 it is
    // 50.
    return int((1.0 - f) * (h - 10));
}

void QGradientSlider::paintEvent(QPaintEvent*)
{
    // setFixedWidth triggers a relayout, so it is called only while the width is not yet fixed at
    // 24.
    if (orientation() == Qt::Vertical && (minimumWidth() != 24 || maximumWidth() != 24))
        setFixedWidth(24);
    const int w = width();
    const int h = height();
    const double f = fraction();
    const QBrush gradientBrush(gradient());
    QPainter p(this);
    p.setPen(QPen(Qt::black, 0.5));
    if (orientation() == Qt::Vertical) {
        const QRect groove(QPoint(5, 5), QPoint(w - 7, h - 7));
        p.setBrush(m_background);
        p.drawRect(groove);
        p.setBrush(gradientBrush);
        p.drawRect(groove);
        const int t = verticalHandleTop(f, h);
        p.setBrush(Qt::white);
        p.drawRect(QRect(QPoint(4, t + 3), QPoint(w - 5, t + 7)));
    } else {
        const int k = h - 1;
        // For h = 21: k = 20 and g = 20 - 5 - 8 = 7. The groove spans y 0 to 7, and the triangle's
        // tip sits at 8 with its base at 14.
        const int g = k - 5 - (k - 4) / 2;
        const QRect groove(QPoint(5, 0), QPoint(w - 6, g));
        p.setBrush(m_background);
        p.drawRect(groove);
        p.setBrush(gradientBrush);
        p.drawRect(groove);
        // s runs from 0 to w - 10, which keeps the 10-pixel-wide triangle inside the widget.
        const int s = int(f * (w - 10));
        QPolygon handle;
        handle << QPoint(s + 5, g + 1) << QPoint(s, k - 6) << QPoint(s + 10, k - 6);
        p.setBrush(Qt::white);
        p.drawPolygon(handle, Qt::OddEvenFill);
    }
}
