/*
 * Declares the crop selection's centre handle, which keeps its handle key and routes its own
 * position changes to the crop item.
 */
#pragma once

#include <QGraphicsRectItem>
#include <QObject>

class IQCropItem;

// The crop rectangle itself: dragging it moves the whole selection.
class IQCenterRectItem : public QObject, public QGraphicsRectItem
{
public:
    IQCenterRectItem(int position, const QRectF& rect, IQCropItem* parent);

    int handlePosition() const { return position; }

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int position;
};
