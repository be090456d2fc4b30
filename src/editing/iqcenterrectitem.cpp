/*
 * The draggable body of the crop selection. Each move goes through the shared handle protocol to
 * the parent crop item's onCenterMoving, which keeps it inside the picture, and then to
 * onCenterMoved, which lays the other handles around it.
 */
#include "editing/iqcenterrectitem.h"

#include "editing/iqcrophandle.h"
#include "editing/iqcropitem.h"

#include <QCursor>

IQCenterRectItem::IQCenterRectItem(int position, const QRectF& rect, IQCropItem* parent)
    : QGraphicsRectItem(rect, parent)
    , position(position)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    // Z value 0 keeps the body under the corner discs, which use 2.
    setZValue(0.0);
    setCursor(Qt::OpenHandCursor);
}

void IQCenterRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsRectItem::paint(painter, option, widget);
}

QVariant IQCenterRectItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (isCropHandleMove(this, change))
        return askCropItem(this, position, change, value, "onCenterMoving", "onCenterMoved");
    return QGraphicsRectItem::itemChange(change, value);
}
