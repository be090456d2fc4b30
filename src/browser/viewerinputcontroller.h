#pragma once

#include "browser/imagefitmode.h"

#include <QPoint>
#include <QSize>

#include <optional>

// Decides what the mouse, the wheel and touchpad gestures ask of the viewer;
// the viewer carries it out. Holds the drag in progress: a left drag on a
// picture that fits is a drag-out candidate, on a larger one it pans; a right
// drag past a small threshold zooms about the press point.
class ViewerInputController
{
public:
    enum class Drag { None, OutCandidate, Pan, Zoom, Wheel };

    // What the viewer looks like when a move arrives.
    struct View
    {
        QSize picture;  // scaled, in viewport pixels
        QSize viewport;
        double dpr = 1.0;
        double scale = 1.0;
    };

    // What a mouse move asks for.
    struct Move
    {
        enum class Kind { Nothing, NotOurs, DraggedOut, Pan, Zoom };
        Kind kind = Kind::Nothing;
        QPoint scrollBy;             // Pan
        double scale = 0;            // Zoom: the new scale, about the press point
        bool panStarted = false;     // the closed-hand cursor
        bool zoomStarted = false;    // the vertical-resize cursor
        bool fastDrawing = false;    // zoom on a large viewport: draw fast until release
    };

    static constexpr int dragOutThreshold = 10;
    static constexpr int fastZoomArea = 2073600;

    // A press no scene item took. Shared by every viewer: a press on one and
    // a move over another count as one drag.
    void press(QPoint position);
    Move move(QPoint position, Qt::MouseButtons buttons, const View &view);
    // Returns whether a drag was in progress; the pressed flag clears either way.
    bool release();
    static void clearPressed() { pressed = false; }

    // Zoom steps for a wheel event (positive: in); the drag state is Wheel until wheelDone.
    int wheel(Qt::ScrollPhase phase, int angleDelta);
    void wheelDone()
    {
        if (drag == Drag::Wheel)
            drag = Drag::None;
    }

    // A pinch's incremental delta as a factor on the scale, if it is one.
    static std::optional<double> magnifyFactor(double delta);
    // A two-finger double tap toggles between fitting the window and 1:1.
    static std::optional<ImageFitMode> smartMagnifyTarget(ImageFitMode mode);

    Drag state() const { return drag; }
    QPoint pressPoint() const { return pressedAt; }
    void setPressPoint(QPoint position) { pressedAt = position; }

private:
    Drag drag = Drag::None;
    QPoint pressedAt;
    QPoint lastPoint;
    int wheelAccumulator = 0;
    static bool pressed;
};
