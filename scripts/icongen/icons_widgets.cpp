// Icons of the widget kit: the tool box's fold arrows and its on/off switch.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

using namespace icongen;

namespace {

// A solid triangle pointing right or down, inset so the antialiased edge stays
// inside the image. The arrows are drawn for a device pixel ratio of 2.
void drawArrow(QPainter& p, const QSizeF& s, bool down)
{
    const qreal m = 2.0;
    QPainterPath path;
    if (down) {
        path.moveTo(m, m + 1);
        path.lineTo(s.width() - m, m + 1);
        path.lineTo(s.width() / 2.0, s.height() - m);
    } else {
        path.moveTo(m + 1, m);
        path.lineTo(s.width() - m, s.height() / 2.0);
        path.lineTo(m + 1, s.height() - m);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colors::foreground);
    p.drawPath(path);
}

// The style sheet's slider blue, so a switched-on module matches the
// sliders beside it.
const QColor switchOn(0x43, 0x9c, 0xf3);

// A pill-shaped switch; the knob sits right when on, left when off.
void drawSwitch(QPainter& p, const QSizeF& s, bool on)
{
    const QRectF pill(1, 1, s.width() - 2, s.height() - 2);
    const qreal r = pill.height() / 2.0;
    p.setPen(on ? QPen(switchOn.darker(115), 1.5) : QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(on ? switchOn : QColor(0x55, 0x55, 0x55));
    p.drawRoundedRect(pill, r, r);
    const qreal d = pill.height() - 6;
    const qreal x = on ? pill.right() - 3 - d : pill.left() + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(Qt::white) : colors::muted);
    p.drawEllipse(QRectF(x, pill.top() + 3, d, d));
}

} // namespace

IQ_ICON("gx/icon/Icon_ret.png", QSize(14, 18), [](QPainter& p, const QSizeF& s) { drawArrow(p, s, false); });
IQ_ICON("gx/icon/Icon_ex.png", QSize(18, 14), [](QPainter& p, const QSizeF& s) { drawArrow(p, s, true); });
IQ_ICON("gx/icon/check_on.png", QSize(48, 24), [](QPainter& p, const QSizeF& s) { drawSwitch(p, s, true); });
IQ_ICON("gx/icon/check_off.png", QSize(48, 24), [](QPainter& p, const QSizeF& s) { drawSwitch(p, s, false); });
