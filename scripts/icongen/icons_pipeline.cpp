// Icons of the image pipeline: the picture a thumbnail job shows for a file it
// cannot decode.
#include "icongen.h"

#include <QPainterPath>

using namespace icongen;

// A picture frame with a mountain and sun, crossed out by a red badge.
IQ_ICON("gx/icon/icon_loading_error.png", QSize(128, 128), [](QPainter& p, const QSizeF& s) {
    const qreal u = s.width() / 128.0;
    const QRectF frame(14 * u, 22 * u, 100 * u, 80 * u);
    p.setPen(strokePen(colors::muted, s, 1.2));
    p.setBrush(QColor(0x2c, 0x2c, 0x2c));
    p.drawRoundedRect(frame, 8 * u, 8 * u);

    QPainterPath hills;
    hills.moveTo(frame.left() + 8 * u, frame.bottom() - 10 * u);
    hills.lineTo(frame.left() + 38 * u, frame.top() + 34 * u);
    hills.lineTo(frame.left() + 58 * u, frame.top() + 54 * u);
    hills.lineTo(frame.left() + 70 * u, frame.top() + 44 * u);
    hills.lineTo(frame.right() - 8 * u, frame.bottom() - 10 * u);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colors::muted);
    p.drawPath(hills);
    p.drawEllipse(QPointF(frame.right() - 24 * u, frame.top() + 20 * u), 8 * u, 8 * u);

    const QPointF centre(frame.right() - 6 * u, frame.bottom() - 4 * u);
    const qreal r = 20 * u;
    p.setPen(QPen(colors::background, 4 * u));
    p.setBrush(colors::danger);
    p.drawEllipse(centre, r, r);
    QPen cross(colors::foreground, 5 * u);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    const qreal d = 8 * u;
    p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
    p.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
});
