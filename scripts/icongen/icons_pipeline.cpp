// Icons of the image pipeline: the picture a thumbnail job shows for a file it
// cannot decode.
#include "scripts/icongen/icongen.h"

using namespace icongen;

// A picture frame with a mountain and sun, crossed out by a red badge.
IQ_ICON("gx/icon/icon_loading_error.png", QSize(128, 128), [](QPainter& p, const QSizeF& s) {
    const qreal u = s.width() / 128.0;
    const QRectF frame = drawPictureFrame(p, s, colors::muted, colors::muted);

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
