/*
 * Implements the crop selection over a pixmap item as nine child handles keyed by
 * CropHandlePosition: four edge lines, four corner discs and the centre rectangle. Each drag first
 * asks an on...Moving slot, which limits the point to the picture, the minimum size and, with
 * keepRatio, the stored ratio. The matching on...Moved slot then places the other handles and
 * emits cropChanged. While updating is set, every slot passes points through unchanged, so the
 * item's own setPos calls do not recurse. cropRect and setCropRect convert between image pixels
 * and item units with scale().
 */
#include "editing/iqcropitem.h"

#include "editing/iqcenterrectitem.h"
#include "editing/iqcornerrectitem.h"
#include "editing/iqcrophandle.h"
#include "editing/iqcroplineitem.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The geometry rules round the way the drawing code stores coordinates:
// f keeps single precision, rf rounds to a whole number in single precision
// (halves away from zero), trunc cuts toward zero.
double f(double v)
{
    return double(float(v));
}

double rf(double v)
{
    // Example: rf(2.5) = 3 and rf(-2.5) = -3.
    return double(std::round(float(v)));
}

int truncated(double v)
{
    // Example: truncated(-1.7) = -1 and truncated(1.7) = 1.
    return int(std::trunc(v));
}

double clamp(double v, double low, double high)
{
    return qMax(qMin(v, high), low);
}

} // namespace

IQCropItem::IQCropItem(QGraphicsPixmapItem* parent, const QSize& minimumSize)
    : QObject(nullptr)
    , QGraphicsRectItem(parent)
    , updating(true)
    , minimumSize(minimumSize)
{
    // updating is already true from the initialiser, so positions set while the handles are built
    // pass through the slots untouched. The item's own rect covers the whole picture and is what
    // paint shades.
    setRect(pictureRect());
    createCenterHandle();
    createCornerHandles();
    createEdgeHandles();
    updating = false;
}

IQCropItem::~IQCropItem() = default;

QGraphicsPixmapItem* IQCropItem::pixmapItem() const
{
    return static_cast<QGraphicsPixmapItem*>(parentItem());
}

QRectF IQCropItem::pictureRect() const
{
    const QGraphicsPixmapItem* item = pixmapItem();
    const QPixmap pixmap = item->pixmap();
    const double s = scale();
    // The picture in item units: the pixmap's offset, with its pixel size times scale().
    return QRectF(item->offset().x(), item->offset().y(), pixmap.width() * s, pixmap.height() * s);
}

double IQCropItem::scale() const
{
    const QGraphicsPixmapItem* item = pixmapItem();
    const int width = item->pixmap().width();
    // A null picture has no scale of its own; 1 keeps the arithmetic finite.
    if (width <= 0)
        return 1.0;
    // Example: a bounding width of 500 for a 1000-pixel pixmap gives 0.5.
    return item->boundingRect().width() / width;
}

double IQCropItem::left() const
{
    // The sides come from the edge lines: x of the left and right lines, and y of the top and
    // bottom lines.
    return handles.value(LeftEdge)->pos().x();
}

double IQCropItem::right() const
{
    return handles.value(RightEdge)->pos().x();
}

double IQCropItem::top() const
{
    return handles.value(TopEdge)->pos().y();
}

double IQCropItem::bottom() const
{
    return handles.value(BottomEdge)->pos().y();
}

QGraphicsItem* IQCropItem::handle(int position) const
{
    // A missing key gives nullptr.
    return handles.value(position, nullptr);
}

void IQCropItem::createCenterHandle()
{
    const QRectF picture = pictureRect();
    // The body starts as large as the picture, placed at its top-left.
    auto* center = new IQCenterRectItem(Center, QRectF(0, 0, picture.width(), picture.height()), this);
    center->setPos(picture.topLeft());
    handles.insert(Center, center);
}

void IQCropItem::createCornerHandles()
{
    const QRectF picture = pictureRect();
    const int c = cropCornerSize();
    const QPointF points[] = {picture.topLeft(), picture.topRight(), picture.bottomLeft(), picture.bottomRight()};
    for (int k = TopLeftCorner; k <= BottomRightCorner; ++k) {
        auto* corner = new IQCornerRectItem(k, QRectF(0, 0, c, c), this);
        // points follows the enum order from TopLeftCorner, so k - TopLeftCorner indexes it.
        corner->setPos(points[k - TopLeftCorner]);
        handles.insert(k, corner);
    }
}

void IQCropItem::createEdgeHandles()
{
    const QRectF picture = pictureRect();
    const QPointF points[] = {picture.topLeft(), picture.topRight(), picture.topLeft(), picture.bottomLeft()};
    for (int k = LeftEdge; k <= BottomEdge; ++k) {
        auto* edge = new IQCropLineItem(k, this);
        handles.insert(k, edge);
        // The line is inserted first because setLineLength looks it up in handles. Left and right
        // lines get the picture height; top and bottom lines get its width.
        setLineLength(k, k <= RightEdge ? picture.height() : picture.width());
        edge->setPos(points[k]);
    }
}

void IQCropItem::setLineLength(int position, double length)
{
    // Left and right lines run downwards and top and bottom lines run rightwards, each from its
    // own position.
    auto* line = static_cast<QGraphicsLineItem*>(handles.value(position));
    if (position <= RightEdge)
        line->setLine(0, 0, 0, length);
    else
        line->setLine(0, 0, length, 0);
}

void IQCropItem::placeCornersFromEdges()
{
    const double l = left(), r = right(), t = top(), b = bottom();
    handles.value(TopLeftCorner)->setPos(l, t);
    handles.value(TopRightCorner)->setPos(r, t);
    handles.value(BottomLeftCorner)->setPos(l, b);
    handles.value(BottomRightCorner)->setPos(r, b);
}

void IQCropItem::finishMove()
{
    QGraphicsItem* center = handles.value(Center);
    const QPointF corner = handles.value(LeftEdge)->pos();
    center->setPos(corner);
    // The body is resized from the sides and moved to the left line's position, which is the
    // top-left corner.
    static_cast<QGraphicsRectItem*>(center)->setRect(0, 0, right() - left(), bottom() - corner.y());
    // Clears the flag that the moved slot set, then repaints and reports the new rectangle in
    // image pixels.
    updating = false;
    if (scene())
        scene()->update();
    emit cropChanged(cropRect().toRect());
}

QPointF IQCropItem::onLineMoving(int position, QPointF movingPos)
{
    // While updating, positions pass through unchanged.
    if (updating)
        return movingPos;
    const QRectF picture = pictureRect();
    const double bx = picture.x(), by = picture.y(), bw = picture.width(), bh = picture.height();
    const double s = scale();
    // The minimum size in item units: 100 pixels at scale 0.5 gives 50.
    const double minW = minimumSize.width() * s;
    const double minH = minimumSize.height() * s;
    const double l = left(), r = right(), t = top(), b = bottom();
    double x = movingPos.x();
    double y = movingPos.y();

    switch (position) {
    case LeftEdge:
        x = clamp(x, bx, bx + bw);
        y = t;
        // Example: r = 300, x = 260 and minW = 50 give a truncated width of 40 < 50, so x becomes
        // 250.
        if (truncated(r - x) < minW)
            x = r - truncated(minW);
        // With a locked ratio, the height the new width implies must end above the picture bottom.
        // Example: ratio 3:2, t = 0, picture height 100, r = 300 and x = 100 give height 133.3, so
        // x becomes 300 - 150 = 150.
        if (keepRatio && t + f(f(r - x) * ratioHeight / ratioWidth) >= by + bh)
            x = r - f(f(by + bh - t) * ratioWidth / ratioHeight);
        break;
    case RightEdge:
        x = clamp(x, bx, bx + bw);
        y = t;
        if (truncated(x - l) < minW)
            x = l + truncated(minW);
        if (keepRatio && t + f(f(x - l) * ratioHeight / ratioWidth) >= by + bh)
            x = l + f(f(by + bh - t) * ratioWidth / ratioHeight);
        break;
    case TopEdge:
        // The top and bottom lines move only vertically, with x held at the left side, and their
        // ratio check guards the picture's right edge.
        y = clamp(y, by, by + bh);
        x = l;
        if (truncated(b - y) < minH)
            y = b - truncated(minH);
        if (keepRatio && l + f(f(b - y) * ratioWidth / ratioHeight) >= bx + bw)
            y = b - f(f(bx + bw - l) * ratioHeight / ratioWidth);
        break;
    case BottomEdge:
        y = clamp(y, by, by + bh);
        x = l;
        if (truncated(y - t) < minH)
            y = t + truncated(minH);
        if (keepRatio && l + f(f(y - t) * ratioWidth / ratioHeight) >= bx + bw)
            y = t + f(f(bx + bw - l) * ratioHeight / ratioWidth);
        break;
    default:
        break;
    }
    return QPointF(x, y);
}

QPointF IQCropItem::onLineMoved(int position, QPointF movingPos)
{
    if (updating)
        return movingPos;
    // Set so the setPos calls below, which re-enter these slots, pass through.
    updating = true;
    QGraphicsItem* topEdge = handles.value(TopEdge);
    QGraphicsItem* bottomEdge = handles.value(BottomEdge);
    QGraphicsItem* leftEdge = handles.value(LeftEdge);
    QGraphicsItem* rightEdge = handles.value(RightEdge);

    if (position == LeftEdge || position == RightEdge) {
        // The horizontal lines take the current left side; the dragged vertical line is already in
        // place.
        topEdge->setPos(left(), topEdge->pos().y());
        bottomEdge->setPos(left(), bottomEdge->pos().y());
        // The bottom line follows the new width, so the height is width times ratioHeight over
        // ratioWidth.
        if (keepRatio) {
            const double w = position == LeftEdge ? right() - movingPos.x() : movingPos.x() - left();
            // Kept in single precision, not rounded to a whole number.
            bottomEdge->setPos(left(), top() + f(f(w) * ratioHeight / ratioWidth));
        }
    } else if (position == TopEdge || position == BottomEdge) {
        leftEdge->setPos(leftEdge->pos().x(), top());
        rightEdge->setPos(rightEdge->pos().x(), top());
        if (keepRatio) {
            const double h = position == TopEdge ? bottom() - movingPos.y() : movingPos.y() - top();
            // The width is rounded to a whole number here: h = 100 at 3:2 gives 150.
            rightEdge->setPos(left() + rf(f(h) * ratioWidth / ratioHeight), top());
        }
    }
    // Corners follow the sides, the lines take lengths matching the rectangle, and finishMove
    // resizes the body and emits.
    placeCornersFromEdges();
    setLineLength(TopEdge, right() - left());
    setLineLength(BottomEdge, right() - left());
    setLineLength(LeftEdge, bottom() - top());
    setLineLength(RightEdge, bottom() - top());
    finishMove();
    return movingPos;
}

QPointF IQCropItem::onCornerMoving(int position, QPointF movingPos)
{
    if (updating)
        return movingPos;
    const QRectF picture = pictureRect();
    const double bx = picture.x(), by = picture.y(), bw = picture.width(), bh = picture.height();
    // The point is clamped into the picture first; a key that is not a corner gets only this
    // clamp.
    double x = clamp(movingPos.x(), bx, bx + bw);
    double y = clamp(movingPos.y(), by, by + bh);
    if (position < TopLeftCorner || position > BottomRightCorner)
        return QPointF(x, y);

    const double s = scale();
    const double minW = minimumSize.width() * s;
    const double minH = minimumSize.height() * s;
    const bool leftSide = position == TopLeftCorner || position == BottomLeftCorner;
    const bool topSide = position == TopLeftCorner || position == TopRightCorner;
    // 4 + 7 - position gives the opposite corner: TopLeft with BottomRight, and TopRight with
    // BottomLeft.
    const QPointF opposite = handles.value(TopLeftCorner + BottomRightCorner - position)->pos();

    // Example: an opposite x of 300, x = 280 and minW = 50 give a width of 20 < 50, so x becomes
    // 250.
    if (leftSide && truncated(opposite.x() - x) < minW)
        x = opposite.x() - truncated(minW);
    else if (!leftSide && truncated(x - opposite.x()) < minW)
        x = opposite.x() + truncated(minW);
    if (topSide && truncated(opposite.y() - y) < minH)
        y = opposite.y() - truncated(minH);
    else if (!topSide && truncated(y - opposite.y()) < minH)
        y = opposite.y() + truncated(minH);

    // Only x changes. If the implied height would cross the picture's top (top corners) or bottom
    // (bottom corners), x is pulled back to the room left. Example: 1:1, b = 200, picture top 0, r
    // = 300 and x = 50 give h = 250, so x becomes 300 - 200 = 100.
    if (keepRatio) {
        const double l = left(), r = right(), t = top(), b = bottom();
        const double w = leftSide ? r - x : x - l;
        const double h = f(f(w) * ratioHeight / ratioWidth);
        if (topSide && b - h <= by) {
            const double room = f(f(b - by) * ratioWidth / ratioHeight);
            x = leftSide ? r - room : l + room;
        } else if (!topSide && t + h >= by + bh) {
            const double room = f(f(by + bh - t) * ratioWidth / ratioHeight);
            x = leftSide ? r - room : l + room;
        }
    }
    return QPointF(x, y);
}

QPointF IQCropItem::onCornerMoved(int position, QPointF movingPos)
{
    if (updating)
        return movingPos;
    updating = true;
    QGraphicsItem* c4 = handles.value(TopLeftCorner);
    QGraphicsItem* c5 = handles.value(TopRightCorner);
    QGraphicsItem* c6 = handles.value(BottomLeftCorner);
    QGraphicsItem* c7 = handles.value(BottomRightCorner);

    if (keepRatio) {
        // The sides are read from the edge lines, which still hold the rectangle from before this
        // drag.
        const double l = left(), r = right(), t = top(), b = bottom();
        const bool leftSide = position == TopLeftCorner || position == BottomLeftCorner;
        const double w = leftSide ? f(r - movingPos.x()) : f(movingPos.x() - l);
        // Example: 3:2, BottomRightCorner, l = t = 0 and x = 151.4 give hh = rf(100.93) = 101, so
        // the corner goes to (151.4, 101).
        const double hh = rf(ratioHeight * w / ratioWidth);
        switch (position) {
        case TopLeftCorner:
            c4->setPos(r - w, b - hh);
            break;
        case TopRightCorner:
            c5->setPos(l + w, b - hh);
            break;
        case BottomLeftCorner:
            c6->setPos(r - w, t + hh);
            break;
        case BottomRightCorner:
            c7->setPos(l + w, t + hh);
            break;
        default:
            break;
        }
    }

    // The two neighbours of the dragged corner take its x or y; the opposite corner does not move.
    switch (position) {
    case TopLeftCorner:
        c5->setPos(c5->pos().x(), c4->pos().y());
        c6->setPos(c4->pos().x(), c6->pos().y());
        break;
    case TopRightCorner:
        c4->setPos(c4->pos().x(), c5->pos().y());
        c7->setPos(c5->pos().x(), c7->pos().y());
        break;
    case BottomLeftCorner:
        c4->setPos(c6->pos().x(), c4->pos().y());
        c7->setPos(c7->pos().x(), c6->pos().y());
        break;
    case BottomRightCorner:
        c5->setPos(c7->pos().x(), c5->pos().y());
        c6->setPos(c6->pos().x(), c7->pos().y());
        break;
    default:
        break;
    }

    // The lines are rebuilt from the corners: top and left start at the top-left corner, bottom at
    // (left, bottom) and right at (right, top).
    setLineLength(TopEdge, c5->pos().x() - c4->pos().x());
    handles.value(TopEdge)->setPos(c4->pos());
    setLineLength(LeftEdge, c6->pos().y() - c4->pos().y());
    handles.value(LeftEdge)->setPos(c4->pos());
    setLineLength(BottomEdge, c7->pos().x() - c6->pos().x());
    handles.value(BottomEdge)->setPos(c4->pos().x(), c6->pos().y());
    setLineLength(RightEdge, c7->pos().y() - c5->pos().y());
    handles.value(RightEdge)->setPos(c7->pos().x(), c5->pos().y());
    finishMove();
    return movingPos;
}

QPointF IQCropItem::onCenterMoving(int position, QPointF movingPos)
{
    // Only the centre key is limited; anything else passes through.
    if (updating || position != Center)
        return movingPos;
    const QRectF picture = pictureRect();
    const QSizeF size = static_cast<QGraphicsRectItem*>(handles.value(Center))->rect().size();
    // The minimum first: a selection larger than the picture sticks to its left and top.
    const double x = qMax(qMin(movingPos.x(), picture.right() - size.width()), picture.left());
    // Example: picture top 0 and bottom 400, selection height 150 and proposed y = 300 give y =
    // 250.
    const double y = qMax(qMin(movingPos.y(), picture.bottom() - size.height()), picture.top());
    return QPointF(x, y);
}

QPointF IQCropItem::onCenterMoved(int position, QPointF movingPos)
{
    if (updating)
        return movingPos;
    updating = true;
    auto* center = static_cast<QGraphicsRectItem*>(handles.value(Center));
    // The body keeps its size. The four lines are laid along its sides, and the corners are then
    // set from the lines.
    const QPointF p = center->pos();
    const double w = center->rect().width();
    const double h = center->rect().height();
    setLineLength(LeftEdge, h);
    handles.value(LeftEdge)->setPos(p);
    setLineLength(RightEdge, h);
    handles.value(RightEdge)->setPos(p.x() + w, p.y());
    setLineLength(TopEdge, w);
    handles.value(TopEdge)->setPos(p);
    setLineLength(BottomEdge, w);
    handles.value(BottomEdge)->setPos(p.x(), p.y() + h);
    placeCornersFromEdges();
    updating = false;
    if (scene())
        scene()->update();
    emit cropChanged(cropRect().toRect());
    return movingPos;
}

QRectF IQCropItem::cropRect() const
{
    const QRectF picture = pictureRect();
    const double s = scale();
    const QPixmap pixmap = pixmapItem()->pixmap();
    auto* center = static_cast<QGraphicsRectItem*>(handles.value(Center));
    const QPointF p = center->pos();
    const QSizeF size = center->rect().size();
    // Item units to image pixels: the picture origin is subtracted and the result divided by
    // scale, with the position floored at 0. The size is rounded in item units, then divided and
    // capped at the pixmap size. Example: scale 0.5 and a width of 100.4 give rf(100.4) / 0.5 =
    // 200.
    return QRectF(qMax((p.x() - picture.x()) / s, 0.0), qMax((p.y() - picture.y()) / s, 0.0),
                  qMin(rf(size.width()) / s, double(pixmap.width())),
                  qMin(rf(size.height()) / s, double(pixmap.height())));
}

void IQCropItem::setCropRect(const QRectF& rect, bool keepRatio)
{
    const double s = scale();
    const QPointF offset = pixmapItem()->offset();
    auto* center = static_cast<QGraphicsRectItem*>(handles.value(Center));
    // Image pixels to item units, measured from the pixmap's offset.
    center->setRect(0, 0, rect.width() * s, rect.height() * s);
    const QPointF wanted(rect.x() * s + offset.x(), rect.y() * s + offset.y());
    center->setPos(wanted);
    // Lays out the other handles even when the position did not change.
    onCenterMoved(Center, wanted);
    if (scene())
        scene()->update();
    // The rectangle's own size becomes the ratio, so a 300x169 selection locks the ratio at
    // 300:169. Without keepRatio, the previous ratio values stay stored but are unused.
    if (keepRatio) {
        ratioWidth = rect.width();
        ratioHeight = rect.height();
    }
    this->keepRatio = keepRatio;
    // onCenterMoved above has already emitted cropChanged once, so listeners receive it twice.
    emit cropChanged(cropRect().toRect());
}

void IQCropItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    auto* center = static_cast<QGraphicsRectItem*>(handles.value(Center));
    QPainterPath shade;
    shade.addRect(rect());
    QPainterPath selection;
    selection.addRect(QRectF(center->pos(), center->rect().size()));
    // The picture area outside the selection is filled with a translucent dark grey; the selection
    // itself stays clear.
    painter->fillPath(shade.subtracted(selection), QColor(49, 49, 49, 192));
    painter->restore();
}
