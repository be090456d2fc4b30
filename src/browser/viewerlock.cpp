/*
 * Toggling the active mode clears it; any other mode replaces it and records the scale.
 */
#include "browser/viewerlock.h"

bool ViewerLock::toggle(Mode mode, double scale)
{
    if (current == mode) {
        current = Mode::None;
        return false;
    }
    current = mode;
    lockedScale = scale;
    return true;
}

void ViewerLock::keepPosition(QPointF position)
{
    if (current == Mode::View)
        savedPosition = position;
}
