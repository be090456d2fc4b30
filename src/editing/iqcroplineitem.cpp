/*
 * An edge handle of the crop rectangle: a movable line that reports its geometry changes, tagged
 * with its position key, to the owning crop item through the onLineMoving and onLineMoved slot
 * names.
 */
#include "editing/iqcroplineitem.h"

#include "editing/iqcrophandle.h"
#include "editing/iqcropitem.h"

#include <QCursor>

IQCropLineItem::IQCropLineItem(int position, IQCropItem* parent)
    : QGraphicsLineItem(parent)
    , position(position)
{
    setPen(cropHandlePen());
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setZValue(1.0);
    // Keys 0 and 1 get the horizontal resize cursor and larger keys the vertical one; the unsigned
    // cast also sends any negative key to the vertical cursor.
    setCursor(unsigned(position) <= 1 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void IQCropLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsLineItem::paint(painter, option, widget);
}

QVariant IQCropLineItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (isCropHandleMove(this, change))
        return askCropItem(this, position, change, value, "onLineMoving", "onLineMoved");
    return QGraphicsLineItem::itemChange(change, value);
}
