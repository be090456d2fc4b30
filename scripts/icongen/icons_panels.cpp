// Icons of the settings panels: add and remove for the preset bar and the
// image stamp, drawn as a circled plus and a circled minus.
#include "scripts/icongen/icongen.h"

using namespace icongen;

namespace {

void drawCircled(QPainter& p, const QSizeF& s, const QColor& color, bool plus)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w * 0.5, w * 0.5), w * 0.38, w * 0.38);
    p.setPen(strokePen(color, s, 2.0));
    p.drawLine(QPointF(w * 0.32, w * 0.5), QPointF(w * 0.68, w * 0.5));
    if (plus)
        p.drawLine(QPointF(w * 0.5, w * 0.32), QPointF(w * 0.5, w * 0.68));
}

} // namespace

IQ_ICON("gx/icon/add-new.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawCircled(p, s, colors::foreground, true); });
IQ_ICON("gx/icon/remove-new.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawCircled(p, s, colors::foreground, false); });
IQ_ICON("gx/icon/remove-new-disable.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawCircled(p, s, colors::muted.darker(140), false); });
