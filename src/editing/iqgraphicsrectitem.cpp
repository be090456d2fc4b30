/*
 * Paints the rectangle as a 2-pixel dash-dot outline with no fill, its colour chosen by the
 * highlight flag, and turns a double-click into the doubleClick signal carrying the item.
 */
#include "editing/iqgraphicsrectitem.h"

#include <QCursor>
#include <QPainter>
#include <QPen>

IQGraphicsRectItem::IQGraphicsRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : QObject(nullptr)
    , QGraphicsRectItem(x, y, w, h, parent)
{
    setAcceptHoverEvents(true);
}

void IQGraphicsRectItem::setHighlighted(bool on)
{
    highlighted = on;
    // Repaints so the new colour shows at once.
    update();
}

void IQGraphicsRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(highlighted ? highlightColor : normalColor, 2, Qt::DashDotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect());
}

void IQGraphicsRectItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {}

void IQGraphicsRectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    // Leaving resets the cursor to an arrow.
    setCursor(Qt::ArrowCursor);
}

void IQGraphicsRectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    emit doubleClick(this);
}
