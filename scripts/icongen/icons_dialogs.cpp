// Icons of the output dialogs: the icon composer's low-quality warning.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

using namespace icongen;

// An amber warning triangle with an exclamation mark; shown at 20 x 20.
IQ_ICON("gx/icon/icon_warning.png", QSize(40, 40), [](QPainter& p, const QSizeF& s) {
    const qreal u = s.width() / 40.0;
    QPainterPath triangle;
    triangle.moveTo(20 * u, 4 * u);
    triangle.lineTo(37 * u, 35 * u);
    triangle.lineTo(3 * u, 35 * u);
    triangle.closeSubpath();
    QPen edge(QColor(0xf0, 0xa8, 0x30), 3 * u);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(0xf5, 0xb8, 0x3d));
    p.drawPath(triangle);

    QPen mark(colors::background, 4 * u);
    mark.setCapStyle(Qt::RoundCap);
    p.setPen(mark);
    p.drawLine(QPointF(20 * u, 15 * u), QPointF(20 * u, 24 * u));
    p.drawPoint(QPointF(20 * u, 30 * u));
});
