// Icons of the main window and the images of the dark style sheet.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

namespace {

// Colours for the window icons and style-sheet images, kept in this file apart from the shared
// palette. kBox and kBoxBorder are for enabled indicators, and the Disabled pair are for disabled
// ones.
const QColor kLight(0xDC, 0xDC, 0xDC);
const QColor kGrey(0x66, 0x66, 0x66);
const QColor kAccent(0x43, 0x9c, 0xf3);
const QColor kBox(0x44, 0x44, 0x44);
const QColor kBoxBorder(0x24, 0x24, 0x24);
const QColor kBoxDisabled(0x2c, 0x2c, 0x2c);
const QColor kBorderDisabled(0x48, 0x48, 0x48);

// The product mark: a rounded accent square holding a picture (mountains, sun).
void drawProductMark(QPainter& p, const QSizeF& s)
{
    // Everything scales by the width. A 16-pixel icon gets a 14.7-pixel square with a corner
    // radius of 3.2.
    const qreal w = s.width();
    const QRectF square(w * 0.04, w * 0.04, w * 0.92, w * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(square, w * 0.2, w * 0.2);

    // The mountains are white over the accent square. The sun after them reuses the same white
    // brush, because the brush is not changed in between.
    QPainterPath mountains;
    mountains.moveTo(w * 0.16, w * 0.76);
    mountains.lineTo(w * 0.40, w * 0.42);
    mountains.lineTo(w * 0.56, w * 0.62);
    mountains.lineTo(w * 0.66, w * 0.50);
    mountains.lineTo(w * 0.84, w * 0.76);
    mountains.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(mountains);
    p.drawEllipse(QPointF(w * 0.68, w * 0.28), w * 0.09, w * 0.09);
}

// Draws one rounded horizontal stroke for each entry in rows, placed at that fraction of the
// height. The stroke is a tenth of the width, 4 pixels at 40.
void drawBars(QPainter& p, const QSizeF& s, const QList<qreal>& rows)
{
    QPen pen(kLight, s.width() * 0.1);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    for (qreal y : rows)
        p.drawLine(QPointF(s.width() * 0.22, s.height() * y), QPointF(s.width() * 0.78, s.height() * y));
}

// A 14 x 14 indicator box; mark draws the state inside it.
void drawCheckBox(QPainter& p, const QSizeF& s, bool enabled, int state)
{
    // The box is inset half a pixel so its 1-pixel border lands on whole pixels: at 14 x 14 it
    // spans 0.5 to 13.5.
    const QRectF box(0.5, 0.5, s.width() - 1, s.height() - 1);
    p.setPen(QPen(enabled ? kBoxBorder : kBorderDisabled, 1));
    p.setBrush(enabled ? kBox : kBoxDisabled);
    p.drawRoundedRect(box, 2, 2);
    const QColor mark = enabled ? kLight : kGrey;
    // State 2 draws a tick and state 1 a bar. Any other value leaves the box empty.
    if (state == 2) {
        QPen pen(mark, 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath check;
        check.moveTo(s.width() * 0.24, s.height() * 0.52);
        check.lineTo(s.width() * 0.43, s.height() * 0.72);
        check.lineTo(s.width() * 0.77, s.height() * 0.30);
        p.drawPath(check);
    } else if (state == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        // The bar is half the box wide and 0.16 of it high, about 7 x 2.2 pixels at 14.
        p.drawRect(QRectF(s.width() * 0.25, s.height() * 0.43, s.width() * 0.5, s.height() * 0.16));
    }
}

void drawRadio(QPainter& p, const QSizeF& s, bool enabled, bool checked)
{
    p.setPen(QPen(enabled ? kBoxBorder : kBorderDisabled, 1));
    p.setBrush(enabled ? kBox : kBoxDisabled);
    p.drawEllipse(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? kLight : kGrey);
        // The dot's radius is 0.22 of the size, about 3 pixels at 14.
        p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), s.width() * 0.22, s.height() * 0.22);
    }
}

// A solid triangle filling the image, pointing the given way.
void drawTriangle(QPainter& p, const QSizeF& s, const QColor& color, Qt::ArrowType direction)
{
    QPolygonF triangle;
    const qreal w = s.width();
    const qreal h = s.height();
    switch (direction) {
    // Each case lists the corners so the apex touches the edge it points at. Any direction other
    // than up, down or left gives a right-pointing triangle.
    case Qt::UpArrow: triangle << QPointF(0, h) << QPointF(w / 2, 0) << QPointF(w, h); break;
    case Qt::DownArrow: triangle << QPointF(0, 0) << QPointF(w, 0) << QPointF(w / 2, h); break;
    case Qt::LeftArrow: triangle << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h / 2); break;
    default: triangle << QPointF(0, 0) << QPointF(w, h / 2) << QPointF(0, h); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(triangle);
}

void drawChevron(QPainter& p, const QSizeF& s, bool left)
{
    QPen pen(kLight, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const qreal w = s.width();
    const qreal h = s.height();
    // tip and back swap sides. Left puts the point at 0.35 with the arms reaching back to 0.62,
    // and right mirrors this at 0.65 and 0.38.
    const qreal tip = left ? w * 0.35 : w * 0.65;
    const qreal back = left ? w * 0.62 : w * 0.38;
    p.drawPolyline(QPolygonF() << QPointF(back, h * 0.22) << QPointF(tip, h * 0.5) << QPointF(back, h * 0.78));
}

} // namespace

// The same mark is registered at many sizes. Each one is drawn afresh at its own size, not scaled
// from another.
IQ_ICON("gx/icon/icon_webp_24.png", QSize(40, 40), drawProductMark);
IQ_ICON("gx/icon/icon_webp.png", QSize(192, 192), drawProductMark);

// The launcher's icon in the desktop's icon theme (installed under share/icons).
IQ_ICON("desktop/icons/hicolor/16x16/apps/pelvora-vovu.png", QSize(16, 16), drawProductMark);
IQ_ICON("desktop/icons/hicolor/24x24/apps/pelvora-vovu.png", QSize(24, 24), drawProductMark);
IQ_ICON("desktop/icons/hicolor/32x32/apps/pelvora-vovu.png", QSize(32, 32), drawProductMark);
IQ_ICON("desktop/icons/hicolor/48x48/apps/pelvora-vovu.png", QSize(48, 48), drawProductMark);
IQ_ICON("desktop/icons/hicolor/64x64/apps/pelvora-vovu.png", QSize(64, 64), drawProductMark);
IQ_ICON("desktop/icons/hicolor/128x128/apps/pelvora-vovu.png", QSize(128, 128), drawProductMark);
IQ_ICON("desktop/icons/hicolor/256x256/apps/pelvora-vovu.png", QSize(256, 256), drawProductMark);
IQ_ICON("desktop/icons/hicolor/512x512/apps/pelvora-vovu.png", QSize(512, 512), drawProductMark);
// The .svg ending makes main write vector output. 256 sets both the SVG's size and its view box.
IQ_ICON("desktop/icons/hicolor/scalable/apps/pelvora-vovu.svg", QSize(256, 256), drawProductMark);

IQ_ICON("gx/icon/icon-menu.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawBars(p, s, {0.3, 0.5, 0.7}); });
// A single bar at mid-height.
IQ_ICON("gx/icon/icon-minus.png", QSize(40, 40), [](QPainter& p, const QSizeF& s) { drawBars(p, s, {0.5}); });
IQ_ICON("gx/icon/icon-maximize.png", QSize(40, 40), [](QPainter& p, const QSizeF& s) {
    p.setPen(QPen(kLight, s.width() * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s.width() * 0.25, s.height() * 0.25, s.width() * 0.5, s.height() * 0.5));
});
IQ_ICON("gx/icon/icon-close.png", QSize(40, 40), [](QPainter& p, const QSizeF& s) {
    QPen pen(kLight, s.width() * 0.08);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(s.width() * 0.27, s.height() * 0.27), QPointF(s.width() * 0.73, s.height() * 0.73));
    p.drawLine(QPointF(s.width() * 0.73, s.height() * 0.27), QPointF(s.width() * 0.27, s.height() * 0.73));
});

// Six checkbox images: enabled or disabled, each with states 0, 1 and 2.
IQ_ICON("qss/psblack/checkbox_unchecked.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, true, 0); });
IQ_ICON("qss/psblack/checkbox_partial.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, true, 1); });
IQ_ICON("qss/psblack/checkbox_checked.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, true, 2); });
IQ_ICON("qss/psblack/checkbox_unchecked_disable.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, false, 0); });
IQ_ICON("qss/psblack/checkbox_partial_disable.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, false, 1); });
IQ_ICON("qss/psblack/checkbox_checked_disable.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawCheckBox(p, s, false, 2); });

IQ_ICON("qss/psblack/radiobutton_unchecked.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawRadio(p, s, true, false); });
IQ_ICON("qss/psblack/radiobutton_checked.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawRadio(p, s, true, true); });
IQ_ICON("qss/psblack/radiobutton_unchecked_disable.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawRadio(p, s, false, false); });
IQ_ICON("qss/psblack/radiobutton_checked_disable.png", QSize(14, 14),
        [](QPainter& p, const QSizeF& s) { drawRadio(p, s, false, true); });

// The triangle fills its whole image, so these 9 x 5 sizes set its shape.
IQ_ICON("qss/psblack/add_top.png", QSize(9, 5),
        [](QPainter& p, const QSizeF& s) { drawTriangle(p, s, kLight, Qt::UpArrow); });
IQ_ICON("qss/psblack/add_bottom.png", QSize(9, 5),
        [](QPainter& p, const QSizeF& s) { drawTriangle(p, s, kLight, Qt::DownArrow); });
IQ_ICON("qss/psblack/add_bottom_grey.png", QSize(9, 5),
        [](QPainter& p, const QSizeF& s) { drawTriangle(p, s, kGrey, Qt::DownArrow); });
// The branch triangles are centred in their square.
IQ_ICON("qss/psblack/branch_open.png", QSize(9, 9), [](QPainter& p, const QSizeF&) {
    // A shift of 2 leaves 2 pixels above the 5-high triangle and 9 - 5 - 2 = 2 below it.
    p.translate(0, 2);
    drawTriangle(p, QSizeF(9, 5), kLight, Qt::DownArrow);
});
IQ_ICON("qss/psblack/branch_close.png", QSize(9, 9), [](QPainter& p, const QSizeF&) {
    // The same centring sideways: the 5-wide triangle runs from x = 2 to x = 7.
    p.translate(2, 0);
    drawTriangle(p, QSizeF(5, 9), kLight, Qt::RightArrow);
});
// The chevron pen is a fixed 2 pixels, not scaled, which suits these 16-pixel images.
IQ_ICON("qss/psblack/calendar_prevmonth.png", QSize(16, 16),
        [](QPainter& p, const QSizeF& s) { drawChevron(p, s, true); });
IQ_ICON("qss/psblack/calendar_nextmonth.png", QSize(16, 16),
        [](QPainter& p, const QSizeF& s) { drawChevron(p, s, false); });
