/*
 * Runs the viewer's two eased scroll timelines, which the scroller owns and which share one
 * duration, update interval and OutSine curve; scroll() retargets one axis and stop() halts both.
 */
#include "browser/viewerscroller.h"

#include "browser/viewerinputmodel.h"

#include <QTimeLine>

ViewerScroller::ViewerScroller(int duration, int updateInterval, QObject *parent)
    : QObject(parent)
{
    horizontalLine = new QTimeLine(duration, this);
    verticalLine = new QTimeLine(duration, this);
    horizontalLine->setObjectName(QStringLiteral("horizontalScroll"));
    verticalLine->setObjectName(QStringLiteral("verticalScroll"));
    for (QTimeLine *timeline : {horizontalLine, verticalLine}) {
        timeline->setUpdateInterval(updateInterval);
        timeline->setEasingCurve(QEasingCurve::OutSine);
    }
}

void ViewerScroller::scroll(Qt::Orientation axis, int value, int step, double speedFactor)
{
    QTimeLine *timeline = axis == Qt::Horizontal ? horizontalLine : verticalLine;
    // The running state and old end frame are read before stop(), which ends the run; stop() comes
    // before start() because start() does not restart a running timeline.
    const int target = ViewerInputModel::smoothScrollTarget(
        value, step, timeline->state() == QTimeLine::Running, timeline->endFrame(), speedFactor);
    timeline->stop();
    timeline->setFrameRange(value, target);
    timeline->start();
}

void ViewerScroller::stop()
{
    for (QTimeLine *timeline : {horizontalLine, verticalLine})
        if (timeline->state() == QTimeLine::Running)
            timeline->stop();
}
