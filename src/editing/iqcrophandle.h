#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <QVariant>

// Keys of the crop rectangle's nine handles; stored in each handle and passed
// with every position request to the crop item.
enum CropHandlePosition {
    LeftEdge = 0,
    RightEdge = 1,
    TopEdge = 2,
    BottomEdge = 3,
    TopLeftCorner = 4,
    TopRightCorner = 5,
    BottomLeftCorner = 6,
    BottomRightCorner = 7,
    Center = 8
};

// Colour of the edge lines and corner discs.
QColor cropHandleColor();
// The 4-pixel cosmetic pen of the edge lines and corner discs.
QPen cropHandlePen();
// Side of a corner handle in item units: 32 device pixels, fixed at the first call.
int cropCornerSize();

// The position protocol shared by the handles: while a handle is in a
// scene, a proposed position goes to the parent crop item's moving slot,
// whose answer becomes the position, and a completed move to its moved slot.
bool isCropHandleMove(const QGraphicsItem* handle, QGraphicsItem::GraphicsItemChange change);
QVariant askCropItem(QGraphicsItem* handle, int position, QGraphicsItem::GraphicsItemChange change,
                     const QVariant& value, const char* movingSlot, const char* movedSlot);
