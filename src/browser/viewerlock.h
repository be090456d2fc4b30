#pragma once

#include <QPointF>

// The viewer's zoom and view locks: which one is on, the scale it keeps, and
// for the view lock the relative position the next picture is shown at.
class ViewerLock
{
public:
    enum class Mode { None, Zoom, View };

    Mode mode() const { return current; }
    bool isOn() const { return current != Mode::None; }
    double scale() const { return lockedScale; }
    QPointF position() const { return savedPosition; }

    // Switches the given lock off when it is on; otherwise on at scale, in
    // place of any other. Returns whether a lock is on afterwards.
    bool toggle(Mode mode, double scale);
    // Keeps position only while the view lock is on.
    void keepPosition(QPointF position);

private:
    Mode current = Mode::None;
    double lockedScale = 1.0;
    QPointF savedPosition;
};
