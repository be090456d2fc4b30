#pragma once

#include <QObject>

class QTimeLine;

// The viewer's two smooth-scroll animations, one per scroll bar. Each step
// restarts its axis's animation from the bar's current value, so a new command
// always starts from where the view is; steps the same way as a running one
// aim beyond its end and so accelerate.
class ViewerScroller : public QObject
{
    Q_OBJECT

public:
    ViewerScroller(int duration, int updateInterval, QObject *parent);

    // Their frames are the bar values to set.
    QTimeLine *horizontal() const { return horizontalLine; }
    QTimeLine *vertical() const { return verticalLine; }

    // One step (negative: up or left) on the axis whose bar stands at value.
    void scroll(Qt::Orientation axis, int value, int step, double speedFactor);
    void stop();

private:
    QTimeLine *horizontalLine = nullptr;
    QTimeLine *verticalLine = nullptr;
};
