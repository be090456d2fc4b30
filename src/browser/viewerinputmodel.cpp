/*
 * Pure arithmetic for the viewer's smooth scrolling, right-drag zoom, drag and fast-zoom
 * thresholds and wheel zoom steps; only the caller-held wheel remainder persists between calls.
 */
#include "browser/viewerinputmodel.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWheelStep = 120;

} // namespace

int ViewerInputModel::smoothScrollTarget(int value, int step, bool running, int runningEnd,
                                         double speedFactor)
{
    // Value 100, step 50, running end 300, factor 1.5 aims at 375; a running end behind value
    // restarts from value.
    const bool sameSide = step > 0 ? runningEnd >= value : runningEnd <= value;
    if (running && sameSide)
        return runningEnd + int(step * speedFactor);
    return value + step;
}

bool ViewerInputModel::rightDragStarted(int distance, double dpr)
{
    const int threshold = int(4 * dpr);
    return std::abs(distance) > threshold / dpr;
}

double ViewerInputModel::rightDragScale(double scale, int dy, double dpr)
{
    return scale * (1 + float(dy * 0.003) * dpr);
}

bool ViewerInputModel::dragOutReached(QPoint delta, int threshold)
{
    return std::abs(delta.x()) > threshold || std::abs(delta.y()) > threshold;
}

bool ViewerInputModel::forcesFastZoom(QSize viewport, int fastZoomArea)
{
    // Widened to 64 bits so the product cannot overflow int.
    return qint64(viewport.width()) * viewport.height() > fastZoomArea;
}

int ViewerInputModel::wheelZoomSteps(int &accumulator, int angleDelta)
{
    // A classic wheel sends 120 per notch: one step each. High-resolution wheels and
    // touchpads send small deltas that add up to the same steps.
    if ((angleDelta > 0 && accumulator < 0) || (angleDelta < 0 && accumulator > 0))
        accumulator = 0;
    accumulator += angleDelta;
    // Division truncates toward zero and the remainder is kept: deltas 60 then 60 give one step;
    // -130 gives -1, leaving -10.
    const int steps = accumulator / kWheelStep;
    accumulator -= steps * kWheelStep;
    return steps;
}
