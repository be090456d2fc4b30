#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QGraphicsItem;
class QGraphicsView;

// Where the picture item sits in the view: centring, keeping its edges in
// view, the point a zoom keeps still, and the relative view position the view
// lock carries to the next picture. Works through the view's public geometry
// only, so it can be driven by any view holding one item.
class ViewerCamera
{
public:
    ViewerCamera(QGraphicsView *view, QGraphicsItem *item);

    // The viewport's middle pixel, and the scene point shown there.
    QPoint viewportCentre() const;
    QPointF viewCentre() const;
    // The item on screen, in viewport pixels.
    QSize scaledImageSize() const;
    QRect scaledImageArea() const;

    void centerOnImage();
    // On an axis where the picture is no larger than the viewport it is centred.
    void centerImageIfSmaller();
    // Moves the view so that no edge of a picture larger than the viewport
    // leaves a gap, and a smaller one stays whole.
    void keepImageEdgesInView();
    // Shows the top of a picture taller than the viewport, at scene x.
    void showTopAt(double x);

    // The picture point under viewportPoint stays there through the next scale change.
    void setAnchor(QPoint viewportPoint);
    // After the item was scaled while the view's centre was centreBefore: puts
    // the anchored picture point back under its viewport point.
    void followAnchor(QPointF centreBefore);
    QPointF anchorItemPoint() const { return anchorItem; }

    // The view centre relative to the picture (0..1 inside it), and back
    // (before centring and edges are applied).
    QPointF viewPosition() const;
    void showViewPosition(QPointF position);

private:
    QGraphicsView *view = nullptr;
    QGraphicsItem *item = nullptr;
    QPointF anchorItem;
    QPoint anchorView;
};
