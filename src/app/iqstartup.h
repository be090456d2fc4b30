#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given size goes to be centred on the screen area;
// a window larger than the area extends equally beyond both edges.
inline QPoint centredTopLeft(const QRect& area, const QSize& window)
{
    return area.topLeft() + QPoint((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}
