// Icons of the editing screen: its tool bar, the zoom and original-view
// buttons, the animation bar and the batch-convert button.
#include "scripts/icongen/icongen.h"

#include <QPainterPath>

using namespace icongen;

namespace {

// Draws a left arrow: a shaft from 0.78 to 0.22 of the width, with two barbs meeting at its left
// tip. Only lines are drawn, so no brush is needed.
void drawBack(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 2.2));
    p.drawLine(QPointF(w * 0.78, w * 0.5), QPointF(w * 0.22, w * 0.5));
    p.drawLine(QPointF(w * 0.22, w * 0.5), QPointF(w * 0.46, w * 0.26));
    p.drawLine(QPointF(w * 0.22, w * 0.5), QPointF(w * 0.46, w * 0.74));
}

// A tray with an arrow leaving it: saving a copy.
void drawSaveAs(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.9));
    p.setBrush(Qt::NoBrush);
    // The tray path is left unclosed, so its top side stays open.
    QPainterPath tray;
    tray.moveTo(w * 0.18, w * 0.56);
    tray.lineTo(w * 0.18, w * 0.82);
    tray.lineTo(w * 0.82, w * 0.82);
    tray.lineTo(w * 0.82, w * 0.56);
    p.drawPath(tray);
    // The arrow shaft starts inside the tray and rises to 0.16, where two barbs meet at its top.
    p.drawLine(QPointF(w * 0.5, w * 0.66), QPointF(w * 0.5, w * 0.16));
    p.drawLine(QPointF(w * 0.5, w * 0.16), QPointF(w * 0.34, w * 0.32));
    p.drawLine(QPointF(w * 0.5, w * 0.16), QPointF(w * 0.66, w * 0.32));
}

void drawPdf(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    p.setBrush(Qt::NoBrush);
    // A page outline whose top-right corner is cut off between (0.6, 0.12) and (0.78, 0.3).
    QPainterPath page;
    page.moveTo(w * 0.24, w * 0.12);
    page.lineTo(w * 0.6, w * 0.12);
    page.lineTo(w * 0.78, w * 0.3);
    page.lineTo(w * 0.78, w * 0.88);
    page.lineTo(w * 0.24, w * 0.88);
    page.closeSubpath();
    p.drawPath(page);
    // Text is drawn with the current pen, so the label takes the icon's colour. The font size
    // follows the width: 0.22 * 40 = 8.8, which rounds to 9 pixels.
    QFont font;
    font.setPixelSize(qRound(w * 0.22));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(w * 0.24, w * 0.42, w * 0.54, w * 0.34), Qt::AlignCenter, QStringLiteral("PDF"));
}

// Two overlapping right angles: the crop tool.
void drawCrop(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 2.0));
    p.setBrush(Qt::NoBrush);
    // Two open L shapes, offset diagonally so they cross, read as the two crop corners.
    QPainterPath a;
    a.moveTo(w * 0.3, w * 0.12);
    a.lineTo(w * 0.3, w * 0.7);
    a.lineTo(w * 0.88, w * 0.7);
    p.drawPath(a);
    QPainterPath b;
    b.moveTo(w * 0.12, w * 0.3);
    b.lineTo(w * 0.7, w * 0.3);
    b.lineTo(w * 0.7, w * 0.88);
    p.drawPath(b);
}

// A rounded tile with a smaller tile in its corner: making an icon.
void drawIconMaker(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.14, w * 0.14, w * 0.56, w * 0.56), w * 0.12, w * 0.12);
    // The small tile is filled and drawn after the large outline, so it covers that outline's
    // corner.
    p.setBrush(color);
    p.drawRoundedRect(QRectF(w * 0.56, w * 0.56, w * 0.3, w * 0.3), w * 0.07, w * 0.07);
}

// Four corner marks pointing inwards: fit to the window.
void drawFit(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 2.0));
    // Four positions shared by all corner marks: a and d lie near the edges, b and c near the
    // centre. At 48 pixels they are about 8.6, 18.2, 29.8 and 39.4.
    const qreal a = w * 0.18, b = w * 0.38, c = w * 0.62, d = w * 0.82;
    // Each pair of lines forms an L whose corner sits at (b or c, b or c), so each corner faces
    // the middle.
    p.drawLine(QPointF(a, b), QPointF(b, b));
    p.drawLine(QPointF(b, b), QPointF(b, a));
    p.drawLine(QPointF(c, a), QPointF(c, b));
    p.drawLine(QPointF(c, b), QPointF(d, b));
    p.drawLine(QPointF(a, c), QPointF(b, c));
    p.drawLine(QPointF(b, c), QPointF(b, d));
    p.drawLine(QPointF(c, d), QPointF(c, c));
    p.drawLine(QPointF(c, c), QPointF(d, c));
}

void drawActualSize(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.1, w * 0.18, w * 0.8, w * 0.64), w * 0.08, w * 0.08);
    QFont font;
    // The bold text is 0.36 of the width, about 17 pixels at 48. It is drawn in the pen's colour
    // and centred on the whole icon rather than on the frame.
    font.setPixelSize(qRound(w * 0.36));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, w, w), Qt::AlignCenter, QStringLiteral("1:1"));
}

// An eye; closed to a line with the original shown.
void drawEye(QPainter& p, const QSizeF& s, const QColor& color, bool open)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath lid;
    lid.moveTo(w * 0.1, w * 0.5);
    // The upper lid's control point is higher when open (0.12) than when closed (0.22). The lower
    // curve is the same in both states.
    lid.quadTo(w * 0.5, open ? w * 0.12 : w * 0.22, w * 0.9, w * 0.5);
    lid.quadTo(w * 0.5, w * 0.88, w * 0.1, w * 0.5);
    p.drawPath(lid);
    if (open) {
        p.setBrush(color);
        p.drawEllipse(QPointF(w * 0.5, w * 0.5), w * 0.12, w * 0.12);
    } else {
        // In the closed state, a diagonal stroke crosses the eye instead of a pupil.
        p.drawLine(QPointF(w * 0.2, w * 0.8), QPointF(w * 0.8, w * 0.2));
    }
}

// A stack of pictures with an arrow: convert them all.
void drawExport(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, s, 1.4));
    // The back picture is drawn first and the front one over it. The dark fill hides the back
    // outline where the two overlap.
    p.setBrush(QColor(0x2c, 0x2c, 0x2c));
    p.drawRoundedRect(QRectF(w * 0.22, w * 0.14, w * 0.56, w * 0.44), w * 0.05, w * 0.05);
    p.drawRoundedRect(QRectF(w * 0.14, w * 0.22, w * 0.56, w * 0.44), w * 0.05, w * 0.05);
    // The arrow always uses the accent colour, whatever colour is passed in.
    p.setPen(strokePen(colors::accent, s, 1.8));
    p.drawLine(QPointF(w * 0.3, w * 0.8), QPointF(w * 0.78, w * 0.8));
    p.drawLine(QPointF(w * 0.78, w * 0.8), QPointF(w * 0.66, w * 0.7));
    p.drawLine(QPointF(w * 0.78, w * 0.8), QPointF(w * 0.66, w * 0.9));
}

// Fills the whole box with a triangle pointing right or left. It clears the pen, so a caller that
// strokes afterwards must set a pen again.
void drawTriangle(QPainter& p, const QRectF& box, bool right, const QColor& color)
{
    QPainterPath t;
    if (right) {
        t.moveTo(box.left(), box.top());
        t.lineTo(box.right(), box.center().y());
        t.lineTo(box.left(), box.bottom());
    } else {
        t.moveTo(box.right(), box.top());
        t.lineTo(box.left(), box.center().y());
        t.lineTo(box.right(), box.bottom());
    }
    t.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(t);
}

void drawSkip(QPainter& p, const QSizeF& s, bool forward)
{
    const qreal w = s.width();
    const QColor color = colors::foreground;
    // Going forward, the triangle spans 0.18–0.66 and the bar 0.70–0.82. Going backward mirrors
    // this, with the bar at 0.18–0.30 and the triangle at 0.34–0.82.
    drawTriangle(p, QRectF(forward ? w * 0.18 : w * 0.34, w * 0.2, w * 0.48, w * 0.6), forward, color);
    // drawTriangle left the pen off, so the bar is drawn as a fill only.
    p.setBrush(color);
    p.drawRect(QRectF(forward ? w * 0.7 : w * 0.18, w * 0.2, w * 0.12, w * 0.6));
}

} // namespace

IQ_ICON("gx/icon/back.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawBack(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_saveas.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawSaveAs(p, s, colors::foreground); });
// darker(150) divides the muted grey's brightness by 1.5, giving two thirds of it.
IQ_ICON("gx/icon/icon_saveasD.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawSaveAs(p, s, colors::muted.darker(150)); });
IQ_ICON("gx/icon/icon-pdf.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawPdf(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_crop.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawCrop(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_cropD.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawCrop(p, s, colors::muted.darker(150)); });
IQ_ICON("gx/icon/icon_iconmaker.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawIconMaker(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_iconmaker_disbale.png", QSize(40, 40),
        [](QPainter& p, const QSizeF& s) { drawIconMaker(p, s, colors::muted.darker(150)); });
IQ_ICON("gx/icon/icon_fitin.png", QSize(48, 48),
        [](QPainter& p, const QSizeF& s) { drawFit(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_actual_size.png", QSize(48, 48),
        [](QPainter& p, const QSizeF& s) { drawActualSize(p, s, colors::foreground); });
IQ_ICON("gx/icon/icon_view.png", QSize(48, 48),
        [](QPainter& p, const QSizeF& s) { drawEye(p, s, colors::foreground, true); });
// The closed-eye state is drawn in the accent colour rather than the foreground colour.
IQ_ICON("gx/icon/icon_viewN.png", QSize(48, 48),
        [](QPainter& p, const QSizeF& s) { drawEye(p, s, colors::accent, false); });
IQ_ICON("gx/icon/icon_export.png", QSize(64, 64),
        [](QPainter& p, const QSizeF& s) { drawExport(p, s, colors::foreground); });
IQ_ICON("gx/icon/play24.png", QSize(24, 24), [](QPainter& p, const QSizeF& s) {
    // The play triangle fills a box half the width wide and 0.64 of it high, running from 0.28 to
    // 0.78 across.
    drawTriangle(p, QRectF(s.width() * 0.28, s.width() * 0.18, s.width() * 0.5, s.width() * 0.64), true,
                 colors::foreground);
});
IQ_ICON("gx/icon/pause24.png", QSize(24, 24), [](QPainter& p, const QSizeF& s) {
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(colors::foreground);
    // Two bars, each 0.16 of the width, with a 0.16 gap between them. That is about 3.8 pixels
    // each at 24.
    p.drawRect(QRectF(w * 0.26, w * 0.2, w * 0.16, w * 0.6));
    p.drawRect(QRectF(w * 0.58, w * 0.2, w * 0.16, w * 0.6));
});
IQ_ICON("gx/icon/skip-forward24.png", QSize(24, 24),
        [](QPainter& p, const QSizeF& s) { drawSkip(p, s, true); });
IQ_ICON("gx/icon/skip-backwards24.png", QSize(24, 24),
        [](QPainter& p, const QSizeF& s) { drawSkip(p, s, false); });
