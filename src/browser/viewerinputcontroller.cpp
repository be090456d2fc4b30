/*
 * Turns mouse, wheel and pinch input into steps for the viewer through a small drag state: the
 * first move after a press picks pan, drag-out candidate or right-button zoom, a wheel event marks
 * the press as a wheel gesture, and release resets it. The pressed flag is static, shared by every
 * controller, and press must come first or move returns an empty step. Thresholds and zoom factors
 * come from ViewerInputModel.
 */
#include "browser/viewerinputcontroller.h"

#include "browser/viewerinputmodel.h"

#include <cstdlib>

bool ViewerInputController::pressed = false;

void ViewerInputController::press(QPoint position)
{
    lastPoint = pressedAt = position;
    pressed = true;
}

ViewerInputController::Move ViewerInputController::move(QPoint position, Qt::MouseButtons buttons,
                                                         const View &view)
{
    Move step;
    // Once a wheel event has been seen, moves are ignored until release.
    if (!pressed || drag == Drag::Wheel)
        return step;
    const bool larger =
        view.picture.width() > view.viewport.width() || view.picture.height() > view.viewport.height();
    if (buttons & Qt::LeftButton) {
        if (drag == Drag::None) {
            // Pan is chosen only if the picture exceeds the viewport on at least one axis.
            drag = larger ? Drag::Pan : Drag::OutCandidate;
            step.panStarted = larger;
        }
        if (drag == Drag::OutCandidate) {
            // The button stays held: every further move is a new drag-out.
            if (ViewerInputModel::dragOutReached(position - pressedAt, dragOutThreshold)) {
                drag = Drag::None;
                step.kind = Move::Kind::DraggedOut;
            }
        } else if (drag == Drag::Pan && larger) {
            step.kind = Move::Kind::Pan;
            // Opposite to the mouse motion: moving 10 pixels right gives a scroll of (-10, 0).
            step.scrollBy = lastPoint - position;
            lastPoint = position;
        }
    } else if (buttons & Qt::RightButton) {
        if (drag != Drag::Zoom) {
            // Zoom waits until the vertical distance from the press passes the start threshold;
            // until then the step stays empty.
            if (!ViewerInputModel::rightDragStarted(position.y() - pressedAt.y(), view.dpr))
                return step;
            drag = Drag::Zoom;
            step.zoomStarted = true;
            step.fastDrawing = ViewerInputModel::forcesFastZoom(view.viewport, fastZoomArea);
        }
        step.kind = Move::Kind::Zoom;
        // Moving up gives a positive delta.
        step.scale = ViewerInputModel::rightDragScale(view.scale, lastPoint.y() - position.y(), view.dpr);
        lastPoint = position;
    } else {
        step.kind = Move::Kind::NotOurs;
    }
    return step;
}

bool ViewerInputController::release()
{
    pressed = false;
    // Tells the caller whether any drag mode was entered, so a plain click can be told apart.
    const bool dragged = drag != Drag::None;
    drag = Drag::None;
    return dragged;
}

int ViewerInputController::wheel(Qt::ScrollPhase phase, int angleDelta)
{
    // Clearing at gesture bounds keeps partial deltas from carrying into the next gesture.
    if (phase == Qt::ScrollBegin || phase == Qt::ScrollEnd) {
        wheelAccumulator = 0;
        return 0;
    }
    drag = Drag::Wheel;
    return ViewerInputModel::wheelZoomSteps(wheelAccumulator, angleDelta);
}

std::optional<double> ViewerInputController::magnifyFactor(double delta)
{
    // The delta is incremental: scale by it rather than by a whole zoom step per event.
    if (delta != 0 && delta > -1)
        return 1.0 + delta;
    return std::nullopt;
}

std::optional<ImageFitMode> ViewerInputController::smartMagnifyTarget(ImageFitMode mode)
{
    switch (mode) {
    case OriginalSize:
    case FreeZoom:
        return FitToWindow;
    case FitToWindow:
        return OriginalSize;
    // Fit-to-width has no smart-magnify target.
    case FitToWidth:
        break;
    }
    return std::nullopt;
}
