/*
 * Pure geometry behind the frameless window: resizeHitCode turns a pointer position into a hit
 * code, edgesFor and cursorFor turn that code into the edges to move and the cursor to show, and
 * resizedGeometry applies a drag to those edges within the size limits. isCaptionAt decides
 * whether a point may drag the window, and the remaining functions convert between physical and
 * logical pixels or between maximised and restored geometry. No function keeps state, so callers
 * may use them in any order.
 */
#include "app/framelesslogic.h"

#include <QWidget>

#include <cmath>

namespace FramelessLogic {

int resizeHitCode(int left, int top, int right, int bottom, QPoint p, int band,
                  bool canResizeWidth, bool canResizeHeight)
{
    // With band 8 and right 100 the right band covers 92 to 99, so a point at 95 is on it. Bottom
    // is assigned before top, so on a window shorter than two bands top wins as well.
    const int b = qMax(band, 1);
    const int x = p.x();
    const int y = p.y();
    const bool onLeft = x >= left && x < left + b;
    const bool onRight = x >= right - b && x < right;
    const bool onTop = y >= top && y < top + b;
    const bool onBottom = y >= bottom - b && y < bottom;

    // Later assignments win, so corners beat edges and right beats left on a
    // window narrower than two bands.
    int code = HitNone;
    if (canResizeWidth) {
        if (onLeft)
            code = HitLeft;
        if (onRight)
            code = HitRight;
    }
    if (canResizeHeight) {
        if (onBottom)
            code = HitBottom;
        if (onTop)
            code = HitTop;
    }
    // Corner codes come only when both directions can resize; otherwise a corner point keeps the
    // edge code of the one direction that can.
    if (canResizeWidth && canResizeHeight) {
        if (onLeft && onBottom)
            code = HitBottomLeft;
        if (onRight && onBottom)
            code = HitBottomRight;
        if (onLeft && onTop)
            code = HitTopLeft;
        if (onRight && onTop)
            code = HitTopRight;
    }
    return code;
}

QPoint toLogical(QPoint physical, qreal devicePixelRatio)
{
    const qreal d = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // int() truncates: (301, 151) at a ratio of 1.5 gives (200, 100).
    return QPoint(int(physical.x() / d), int(physical.y() / d));
}

bool isCaptionAt(const QList<QPointer<QWidget>>& titleBars, const QList<QWidget*>& captionChildren,
                 QPoint logicalGlobal)
{
    for (const QPointer<QWidget>& bar : titleBars) {
        if (!bar)
            continue;
        const QPoint local = bar->mapFromGlobal(logicalGlobal);
        if (!QRect(0, 0, bar->width(), bar->height()).contains(local))
            continue;
        // childAt gives the deepest child under the point, and no child means the bar's free area.
        // A point over any other child is not caption for this bar, but the later bars are still
        // checked.
        QWidget* child = bar->childAt(local);
        if (!child || captionChildren.contains(child))
            return true;
    }
    return false;
}

QMargins maximizedFrameFrom(const QMargins& frameOffsets, qreal devicePixelRatio)
{
    const qreal d = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The magnitude is divided, then rounded half up: an offset of -8 at a ratio of 1.25 gives
    // 6.4, then 6.
    auto side = [d](int value) { return int(std::trunc(std::abs(value) / d + 0.5)); };
    return QMargins(side(frameOffsets.left()), side(frameOffsets.bottom()), side(frameOffsets.right()),
                    side(frameOffsets.bottom()));
}

Qt::Edges edgesFor(int code)
{
    switch (code) {
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape cursorFor(int code)
{
    switch (code) {
    case HitLeft:
    case HitRight: return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom: return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight: return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

QRect resizedGeometry(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum, QSize maximum)
{
    int left = start.left();
    int top = start.top();
    int right = start.left() + start.width();   // exclusive
    int bottom = start.top() + start.height();  // exclusive
    const int minW = qMax(minimum.width(), 1);
    const int minH = qMax(minimum.height(), 1);
    // Raising the maximum to at least the minimum keeps every qBound range non-empty. Example:
    // start (100, 100, 400, 300), left edge, delta.x 350, minimum width 200: left is held at 500 -
    // 200 = 300, giving width 200 with the right edge still at 500.
    const int maxW = qMax(maximum.width(), minW);
    const int maxH = qMax(maximum.height(), minH);

    if (edges & Qt::LeftEdge)
        left = qBound(right - maxW, left + delta.x(), right - minW);
    if (edges & Qt::RightEdge)
        right = qBound(left + minW, right + delta.x(), left + maxW);
    if (edges & Qt::TopEdge)
        top = qBound(bottom - maxH, top + delta.y(), bottom - minH);
    if (edges & Qt::BottomEdge)
        bottom = qBound(top + minH, bottom + delta.y(), top + maxH);
    return QRect(left, top, right - left, bottom - top);
}

int restoredPressX(int pressX, int maximizedWidth, int normalWidth)
{
    if (maximizedWidth <= 0)
        return qBound(0, pressX, qMax(normalWidth - 1, 0));
    // A press at 960 on a 1920-wide maximised window restored to 800 lands at 0.5 × 800 = 400,
    // then is clamped to 0 … normalWidth - 1.
    const qreal fraction = qreal(pressX) / maximizedWidth;
    return qBound(0, int(std::lround(fraction * normalWidth)), qMax(normalWidth - 1, 0));
}

} // namespace FramelessLogic
