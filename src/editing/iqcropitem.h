#pragma once

#include <QGraphicsRectItem>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

class QGraphicsPixmapItem;

// The interactive crop rectangle over a picture: a child of the viewer's
// pixmap item that darkens the picture outside the selection and owns nine
// handles (four edges, four corners, the selection itself). Handles ask it
// where they may go, so the selection stays inside the picture, keeps its
// minimum size and, when locked, its ratio. Rectangles in and out are in
// image pixels.
class IQCropItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    IQCropItem(QGraphicsPixmapItem* parent, const QSize& minimumSize);
    ~IQCropItem() override;

    // Places the selection; keepRatio locks the rectangle's width-to-height ratio.
    void setCropRect(const QRectF& rect, bool keepRatio);
    QRectF cropRect() const;

    // The handle for a CropHandlePosition key; null for any other key.
    QGraphicsItem* handle(int position) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void cropChanged(QRect cropRect);

protected slots:
    QPointF onLineMoving(int position, QPointF movingPos);
    QPointF onLineMoved(int position, QPointF movingPos);
    QPointF onCornerMoving(int position, QPointF movingPos);
    QPointF onCornerMoved(int position, QPointF movingPos);
    QPointF onCenterMoving(int position, QPointF movingPos);
    QPointF onCenterMoved(int position, QPointF movingPos);

private:
    void createCenterHandle();
    void createCornerHandles();
    void createEdgeHandles();

    QGraphicsPixmapItem* pixmapItem() const;
    // The picture in item units, and item units per image pixel.
    QRectF pictureRect() const;
    double scale() const;
    double left() const;
    double right() const;
    double top() const;
    double bottom() const;
    void setLineLength(int position, double length);
    void placeCornersFromEdges();
    void finishMove();

    bool updating = false;
    QMap<int, QGraphicsItem*> handles;
    QSize minimumSize;
    double ratioWidth = 0;
    double ratioHeight = 0;
    bool keepRatio = false;
};
