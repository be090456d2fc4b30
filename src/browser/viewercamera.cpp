/*
 * Positions a QGraphicsView over its one picture item by handing scene points to centerOn,
 * computed from the item's scene bounding rect and the viewport size. ViewerFitModel does the edge
 * and relative-position arithmetic; this code only converts between viewport pixels, scene
 * coordinates and item coordinates. setAnchor must be called before a scale change and
 * followAnchor after it, with the view centre taken before scaling, because the anchor is kept in
 * item coordinates.
 */
#include "browser/viewercamera.h"

#include "browser/viewerfitmodel.h"

#include <QGraphicsItem>
#include <QGraphicsView>

#include <cmath>

ViewerCamera::ViewerCamera(QGraphicsView *view, QGraphicsItem *item)
    : view(view)
    , item(item)
{
}

QPoint ViewerCamera::viewportCentre() const
{
    const QWidget *port = view->viewport();
    // The minus one picks the left or upper of the two middle pixels on an even extent: a width of
    // 800 gives x 399.
    return QPoint((port->width() - 1) / 2, (port->height() - 1) / 2);
}

QPointF ViewerCamera::viewCentre() const
{
    return view->mapToScene(view->viewport()->rect()).boundingRect().center();
}

QSize ViewerCamera::scaledImageSize() const
{
    const QRectF area = item->sceneBoundingRect();
    // Rounded to whole pixels: a rect of 799.6 by 600.4 gives 800 by 600.
    return QSize(int(std::lround(area.width())), int(std::lround(area.height())));
}

QRect ViewerCamera::scaledImageArea() const
{
    const QRectF area = item->sceneBoundingRect();
    return QRect(view->mapFromScene(area.topLeft()), view->mapFromScene(area.bottomRight()));
}

void ViewerCamera::centerOnImage()
{
    view->centerOn(item->sceneBoundingRect().center());
}

void ViewerCamera::centerImageIfSmaller()
{
    QPointF centre = viewCentre();
    const QSize size = scaledImageSize();
    const QWidget *port = view->viewport();
    // Only an axis the picture fits on snaps to the scene rect's centre; on the other axis the
    // current centre is kept, so a tall picture keeps its vertical scroll.
    if (port->width() >= size.width())
        centre.setX(view->sceneRect().center().x());
    if (port->height() >= size.height())
        centre.setY(view->sceneRect().center().y());
    view->centerOn(centre);
}

void ViewerCamera::keepImageEdgesInView()
{
    const QRect area = scaledImageArea();
    const int dx = ViewerFitModel::edgeShift(area.left(), area.right(), view->viewport()->width());
    const int dy = ViewerFitModel::edgeShift(area.top(), area.bottom(), view->viewport()->height());
    if (dx == 0 && dy == 0)
        return;
    // The shift is in viewport pixels and is added to the scene centre as it stands.
    view->centerOn(viewCentre() + QPointF(dx, dy));
}

void ViewerCamera::showTopAt(double x)
{
    if (scaledImageSize().height() > view->viewport()->height())
        view->centerOn(x, 0);
}

void ViewerCamera::setAnchor(QPoint viewportPoint)
{
    anchorView = viewportPoint;
    // Kept in item coordinates so the same picture point can be found again after the item is
    // rescaled.
    anchorItem = item->mapFromScene(view->mapToScene(viewportPoint));
}

void ViewerCamera::followAnchor(QPointF centreBefore)
{
    const QPointF anchorScene = item->mapToScene(anchorItem);
    // q is where the anchored point now lies from the viewport's top-left; its difference from
    // anchorView is how far the point drifted.
    const QPointF q = anchorScene - view->mapToScene(QPoint(0, 0));
    // centerOn truncates; rounding keeps the anchored point from creeping on repeated steps.
    view->centerOn(centreBefore - (QPointF(anchorView) - q) + QPointF(0.5, 0.5));
}

QPointF ViewerCamera::viewPosition() const
{
    return ViewerFitModel::viewPositionFor(view->mapToScene(viewportCentre()), item->sceneBoundingRect());
}

void ViewerCamera::showViewPosition(QPointF position)
{
    view->centerOn(ViewerFitModel::sceneCentreFor(position, item->sceneBoundingRect()));
}
