#pragma once

#include <QGraphicsRectItem>
#include <QObject>

class IQCropItem;

// A corner of the crop rectangle, drawn as a disc centred on the corner
// point. The disc is also what the mouse grabs.
class IQCornerRectItem : public QObject, public QGraphicsRectItem
{
public:
    // rect: the square (0, 0, c, c); the item centres it on its position.
    IQCornerRectItem(int position, const QRectF& rect, IQCropItem* parent);

    int handlePosition() const { return position; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // The disc: the square grown by half the pen width, centred on (0, 0).
    QRectF discRect() const;

    int position;
};
