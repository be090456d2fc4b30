// The picture of the update download window: a box with an arrow into it.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

using namespace icongen;

namespace {

void drawUpdate(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    // The tray the download lands in.
    QPen tray(colors::foreground, w * 0.07);
    tray.setCapStyle(Qt::RoundCap);
    tray.setJoinStyle(Qt::RoundJoin);
    p.setPen(tray);
    p.setBrush(Qt::NoBrush);
    QPainterPath box;
    box.moveTo(w * 0.14, w * 0.58);
    box.lineTo(w * 0.14, w * 0.84);
    box.lineTo(w * 0.86, w * 0.84);
    box.lineTo(w * 0.86, w * 0.58);
    p.drawPath(box);

    // The arrow, in the accent colour.
    p.setPen(Qt::NoPen);
    p.setBrush(colors::accent);
    QPainterPath arrow;
    arrow.moveTo(w * 0.41, w * 0.10);
    arrow.lineTo(w * 0.59, w * 0.10);
    arrow.lineTo(w * 0.59, w * 0.42);
    arrow.lineTo(w * 0.74, w * 0.42);
    arrow.lineTo(w * 0.50, w * 0.70);
    arrow.lineTo(w * 0.26, w * 0.42);
    arrow.lineTo(w * 0.41, w * 0.42);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

} // namespace

IQ_ICON("icons/update.png", QSize(64, 64), drawUpdate);
