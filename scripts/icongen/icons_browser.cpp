// Icons of the browser screen: its tool strip and the placeholder a cell
// shows until its thumbnail is read.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

using namespace icongen;

namespace {

// Draws a plus from 20% to 80% of the width. Only the width is read, so the drawing fits square
// icons.
void drawPlus(QPainter& p, const QSizeF& s, const QColor& color)
{
    p.setPen(strokePen(color, s, 2.2));
    const qreal w = s.width();
    p.drawLine(QPointF(w * 0.5, w * 0.2), QPointF(w * 0.5, w * 0.8));
    p.drawLine(QPointF(w * 0.2, w * 0.5), QPointF(w * 0.8, w * 0.5));
}

// A waste bin: lid, handle and a tapered body with two ribs.
void drawBin(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    // With no brush, the open body path is only stroked, and the unclosed rim at its top stays
    // open under the lid.
    p.setBrush(Qt::NoBrush);
    // The lid runs across the top first, then the handle is drawn as three segments rising from
    // it.
    p.drawLine(QPointF(w * 0.2, w * 0.28), QPointF(w * 0.8, w * 0.28));
    p.drawLine(QPointF(w * 0.4, w * 0.28), QPointF(w * 0.43, w * 0.18));
    p.drawLine(QPointF(w * 0.43, w * 0.18), QPointF(w * 0.57, w * 0.18));
    p.drawLine(QPointF(w * 0.57, w * 0.18), QPointF(w * 0.6, w * 0.28));
    // The body narrows from 0.27–0.73 at the top to 0.32–0.68 at the bottom.
    QPainterPath body;
    body.moveTo(w * 0.27, w * 0.34);
    body.lineTo(w * 0.32, w * 0.84);
    body.lineTo(w * 0.68, w * 0.84);
    body.lineTo(w * 0.73, w * 0.34);
    p.drawPath(body);
    p.drawLine(QPointF(w * 0.44, w * 0.44), QPointF(w * 0.45, w * 0.74));
    p.drawLine(QPointF(w * 0.56, w * 0.44), QPointF(w * 0.55, w * 0.74));
}

// A text field with a cursor: renaming.
void drawRename(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.12, w * 0.32, w * 0.6, w * 0.36), w * 0.06, w * 0.06);
    // An I-beam cursor: a vertical stroke with short cross caps at both ends.
    p.drawLine(QPointF(w * 0.8, w * 0.2), QPointF(w * 0.8, w * 0.8));
    p.drawLine(QPointF(w * 0.72, w * 0.2), QPointF(w * 0.88, w * 0.2));
    p.drawLine(QPointF(w * 0.72, w * 0.8), QPointF(w * 0.88, w * 0.8));
    // Three filled dots stand for text inside the field, at 0.25, 0.37 and 0.49 of the width.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(w * (0.25 + 0.12 * i), w * 0.5), w * 0.04, w * 0.04);
}

// Four sparkles over a small square: enhancement.
void drawSuperRes(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.14, w * 0.4, w * 0.46, w * 0.46), w * 0.05, w * 0.05);
    // Each quadTo bends through the centre, pulling the four sides inward into a four-pointed
    // sparkle of radius r. At 40 pixels, r is 7.2.
    QPainterPath star;
    const QPointF c(w * 0.7, w * 0.3);
    const qreal r = w * 0.18;
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(star);
}

} // namespace

// Each IQ_ICON registers at start-up. Its path is where main writes the file, relative to the
// resources folder.
IQ_ICON("gx/icon/icon_add.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawPlus(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_remove.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawBin(p, s, colors::foreground); });
// The disabled variants reuse the same drawing in a fixed dim grey.
IQ_ICON("gx/icon/icon_remove_disable.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawBin(p, s, QColor(0x5a, 0x5a, 0x5a)); });
IQ_ICON("gx/icon/icon-rename.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawRename(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon-rename-D.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawRename(p, s, QColor(0x5a, 0x5a, 0x5a)); });
IQ_ICON("gx/icon/icon_superRes.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawSuperRes(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_superResD.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawSuperRes(p, s, QColor(0x5a, 0x5a, 0x5a)); });

// A picture frame with hills and sun in quiet grey: "not read yet".
IQ_ICON("gx/icon/icon_loading.png", QSize(128, 128), [](QPainter& p, const QSizeF& s) {
    // Both colours sit close to the dark background, so the placeholder stays quiet next to real
    // thumbnails.
    drawPictureFrame(p, s, QColor(0x4a, 0x4a, 0x4a), QColor(0x44, 0x44, 0x44));
});
