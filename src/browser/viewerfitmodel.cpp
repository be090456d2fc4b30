/*
 * Pure arithmetic behind the viewer's zoom: fit-window and fit-width scales, the lower bound and
 * clamping of the scale, where the item sits in the scene, the size to request when scaling, the
 * edge shift that closes gaps, and the mapping between a scene centre and a 0..1 position on the
 * picture. Several results are rounded through float so that fitModeAfterZoom's exact comparison
 * holds.
 */
#include "browser/viewerfitmodel.h"

#include <algorithm>
#include <cmath>

double ViewerFitModel::fitWindowScaleFor(QSize pixmap, QSize viewport, double dpr,
                                         bool expandImage, double expandLimit)
{
    // A damaged frame has no size: nothing to fit, and no division by zero.
    if (pixmap.width() <= 0 || pixmap.height() <= 0)
        return 1.0;
    // Rounded through float so that a zoom landing on it compares equal.
    const double sx = float(dpr * viewport.width() / pixmap.width());
    // Example: a 4000 by 3000 pixmap in a 1000 by 800 viewport at dpr 2 gives sx 0.5 and sy about
    // 0.533, so 0.5.
    const double sy = float(dpr * viewport.height() / pixmap.height());
    double scale = std::min(sx, sy);
    // Only with expandImage is the scale capped by expandLimit; otherwise a small picture can get
    // a scale above 1.
    if (expandImage)
        scale = std::min(scale, expandLimit);
    return scale;
}

double ViewerFitModel::fitWidthScaleFor(QSize pixmap, int viewportWidth, double dpr,
                                        bool expandImage, double expandLimit)
{
    if (pixmap.width() <= 0)
        return 1.0;
    const double scale = float(dpr * viewportWidth / pixmap.width());
    // Without expandImage the width fit never enlarges: a 500-pixel-wide pixmap in a 1000-pixel
    // viewport at dpr 1 gives 2.0, cut to 1.0.
    return std::min(scale, expandImage ? expandLimit : 1.0);
}

bool ViewerFitModel::fitsViewport(QSize pixmap, QSize viewport, double dpr)
{
    // Compared in device pixels: a 1000-pixel viewport at dpr 2 holds a 2000-pixel picture.
    return viewport.width() * dpr >= pixmap.width() && viewport.height() * dpr >= pixmap.height();
}

double ViewerFitModel::minimumScaleFor(bool fits, double fitWindowScale, bool locked,
                                       double lockedScale)
{
    double scale = fits ? 1.0 : fitWindowScale;
    // A lock lowers the bound to the locked scale when that is smaller.
    if (locked && scale > lockedScale)
        scale = lockedScale;
    return scale;
}

double ViewerFitModel::clampScale(double scale, double minScale, double maxScale)
{
    scale = std::min(scale, maxScale);
    // max comes last, so minScale wins should it exceed maxScale.
    scale = std::max(scale, minScale);
    return float(scale);
}

QPointF ViewerFitModel::itemOffsetFor(QSize pixmap, double dpr, QSizeF scene)
{
    // Centres the pixmap in the scene in logical units: a 1000 by 800 scene and a 400 by 200
    // pixmap at dpr 2 give (400, 350).
    return QPointF(scene.width() / 2 - pixmap.width() / (2 * dpr),
                   scene.height() / 2 - pixmap.height() / (2 * dpr));
}

QSize ViewerFitModel::scalingRequestSize(QSizeF scaledSize, double dpr)
{
    return QSize(int(std::lround(scaledSize.width() * dpr)),
                 int(std::lround(scaledSize.height() * dpr)));
}

int ViewerFitModel::edgeShift(int nearEdge, int farEdge, int extent)
{
    // A span no larger than the extent needs no shift; a larger one moves only to close a gap at
    // one end.
    if (farEdge - nearEdge <= extent - 1)
        return 0;
    if (nearEdge > 0)
        return nearEdge;
    // Example: extent 800 with far edge at 700 gives -100; with near edge at -50 and far edge at
    // 1200 both ends overflow and the result is 0.
    if (farEdge <= extent - 1)
        return farEdge - extent;
    return 0;
}

QPointF ViewerFitModel::viewPositionFor(QPointF sceneCentre, QRectF itemRect)
{
    if (itemRect.width() <= 0 || itemRect.height() <= 0)
        return QPointF(0, 0);
    // Clamped to 0..1, so a centre off the picture maps to its nearest edge.
    return QPointF(std::clamp((sceneCentre.x() + 1 - itemRect.x()) / itemRect.width(), 0.0, 1.0),
                   std::clamp((sceneCentre.y() + 1 - itemRect.y()) / itemRect.height(), 0.0, 1.0));
}

QPointF ViewerFitModel::sceneCentreFor(QPointF viewPosition, QRectF itemRect)
{
    return QPointF(itemRect.x() + itemRect.width() * viewPosition.x(),
                   itemRect.y() + itemRect.height() * viewPosition.y());
}

ImageFitMode ViewerFitModel::fitModeAfterZoom(double scale, double fitWindowScale)
{
    // Exactly: a zoom that lands on the fit-window scale is back in that mode.
    return scale == fitWindowScale ? FitToWindow : FreeZoom;
}
