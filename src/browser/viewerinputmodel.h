#pragma once

#include <QPoint>
#include <QSize>

// The viewer's scrolling, dragging and wheel arithmetic as pure functions.
class ViewerInputModel
{
public:
    // Where a smooth scroll of one step aims: beyond a running scroll's end
    // when it runs the same way, so repeated commands accelerate.
    static int smoothScrollTarget(int value, int step, bool running, int runningEnd,
                                  double speedFactor);
    static bool rightDragStarted(int distance, double dpr);
    static double rightDragScale(double scale, int dy, double dpr);
    static bool dragOutReached(QPoint delta, int threshold);
    static bool forcesFastZoom(QSize viewport, int fastZoomArea);
    static int wheelZoomSteps(int &accumulator, int angleDelta);
};
