#pragma once

#include <QGraphicsLineItem>
#include <QObject>

class IQCropItem;

// One edge of the crop rectangle: a line the user drags across its own
// direction; the crop item decides where it may go.
class IQCropLineItem : public QObject, public QGraphicsLineItem
{
public:
    IQCropLineItem(int position, IQCropItem* parent);

    int handlePosition() const { return position; }

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int position;
};
