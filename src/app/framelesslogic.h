#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QWidget;

// The frameless window's rules as plain functions over rectangles, points and
// margins, so each platform feeds them its own events and they can be tested
// without a window system.
namespace FramelessLogic {

// The hit codes, with the values Windows gives them.
enum HitCode {
    HitNone = 0,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17
};

// The resize code of point p for the window rectangle (left, top, right, bottom),
// right and bottom exclusive, all in physical pixels. band is the width of the
// resize band (below 1 counts as 1); canResizeWidth / canResizeHeight say whether
// the minimum and maximum sizes differ. Returns HitNone outside every band.
int resizeHitCode(int left, int top, int right, int bottom, QPoint p, int band,
                  bool canResizeWidth, bool canResizeHeight);

// A physical point in logical pixels, each quotient truncated toward zero.
QPoint toLogical(QPoint physical, qreal devicePixelRatio);

// Whether the logical global point lies on the free area of one of the title
// bars or on one of the children that count as caption. Destroyed bars are skipped.
bool isCaptionAt(const QList<QPointer<QWidget>>& titleBars, const QList<QWidget*>& captionChildren,
                 QPoint logicalGlobal);

// The extra margins of a maximised window from the standard frame offsets
// (negative left and top, positive right and bottom, physical pixels). The top
// takes the bottom's thickness: the caption height is not part of the frame.
QMargins maximizedFrameFrom(const QMargins& frameOffsets, qreal devicePixelRatio);

// The edges a resize code moves, and the cursor that shows it.
Qt::Edges edgesFor(int code);
Qt::CursorShape cursorFor(int code);

// The geometry of a window resized by hand: start dragged by delta on the given
// edges, kept within the minimum and maximum sizes with the opposite edges fixed.
QRect resizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum);

// Where the pointer sits on a window that is restored from maximised during a
// drag: at the same fraction of the width as on the maximised window.
int restoredPressX(int pressX, int maximizedWidth, int normalWidth);

} // namespace FramelessLogic
