/*
 * Implements a corner handle drawn as a disc centred on its position. boundingRect and shape both
 * come from discRect, so the area the mouse grabs is the disc itself. Moves go to the crop item's
 * onCornerMoving and onCornerMoved.
 */
#include "editing/iqcornerrectitem.h"

#include "editing/iqcrophandle.h"
#include "editing/iqcropitem.h"

#include <QCursor>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

IQCornerRectItem::IQCornerRectItem(int position, const QRectF& rect, IQCropItem* parent)
    : QGraphicsRectItem(rect, parent)
    , position(position)
{
    setPen(cropHandlePen());
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    // Z value 2 puts the corners above the centre rectangle (0), so a press on a corner grabs the
    // corner rather than the whole selection.
    setZValue(2.0);
    switch (position) {
    case TopLeftCorner:
    case BottomRightCorner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRightCorner:
    case BottomLeftCorner:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        break;
    }
}

QRectF IQCornerRectItem::discRect() const
{
    const qreal half = pen().widthF() / 2;
    const QRectF square = rect().adjusted(-half, -half, half, half);
    // Example: with c = 32 and a 4-wide pen, the square (-2,-2,36,36) shifted by -16 becomes
    // (-18,-18,36,36), centred on the handle's position.
    return square.translated(-rect().width() / 2, -rect().height() / 2);
}

QRectF IQCornerRectItem::boundingRect() const
{
    return discRect();
}

QPainterPath IQCornerRectItem::shape() const
{
    QPainterPath path;
    path.addEllipse(discRect());
    return path;
}

void IQCornerRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setBrush(cropHandleColor());
    // 32 pixels of the device painted on, never beyond the grab area.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // At device ratio 2 the side is int(16) = 16 and the drawn diameter is 16 + 4 = 20; the side
    // never exceeds the item's square.
    const qreal side = qMin(rect().width(), qreal(int(32 / ratio)));
    const qreal grow = pen().widthF() / 2;
    const qreal diameter = side + 2 * grow;
    painter->drawEllipse(QRectF(-diameter / 2, -diameter / 2, diameter, diameter));
    painter->restore();
}

QVariant IQCornerRectItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (isCropHandleMove(this, change))
        return askCropItem(this, position, change, value, "onCornerMoving", "onCornerMoved");
    return QGraphicsRectItem::itemChange(change, value);
}
