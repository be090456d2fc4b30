#pragma once

#include "browser/imagefitmode.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// The viewer's fit and zoom geometry as pure functions: the scales of the fit
// modes, the scale range, where the item lies in the scene, how far a zoomed
// picture must move to keep its edges in view, and the relative view position
// the view lock keeps. The device-pixel ratio is always the view's current one.
class ViewerFitModel
{
public:
    static double fitWindowScaleFor(QSize pixmap, QSize viewport, double dpr,
                                    bool expandImage, double expandLimit);
    static double fitWidthScaleFor(QSize pixmap, int viewportWidth, double dpr,
                                   bool expandImage, double expandLimit);
    static bool fitsViewport(QSize pixmap, QSize viewport, double dpr);
    static double minimumScaleFor(bool fits, double fitWindowScale, bool locked,
                                  double lockedScale);
    static double clampScale(double scale, double minScale, double maxScale);
    // The fit mode a zoom command leaves behind.
    static ImageFitMode fitModeAfterZoom(double scale, double fitWindowScale);
    static QPointF itemOffsetFor(QSize pixmap, double dpr, QSizeF scene);
    static QSize scalingRequestSize(QSizeF scaledSize, double dpr);
    static int edgeShift(int nearEdge, int farEdge, int extent);
    static QPointF viewPositionFor(QPointF sceneCentre, QRectF itemRect);
    static QPointF sceneCentreFor(QPointF viewPosition, QRectF itemRect);
};
