/*
 * Shared base for viewer-hosting widgets: it answers queries from one lead viewer, forwards the
 * viewer's scaling request and the filter commands, and lets mouse events fall through to the
 * parent while swallowing keys and Tab. viewCommands pairs each command signal with its viewer
 * slot so a subclass can connect or cut them; cut disconnects a saved list of connections.
 */
#include "browser/viewerrelaywidget.h"

#include "browser/graphicsimageviewer.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

ViewerRelayWidget::ViewerRelayWidget(QWidget *parent)
    : QWidget(parent)
{
    // Mouse tracking delivers moves with no button held; like every mouse event here they are
    // ignored and reach the parent.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
}

const QList<ViewerRelayWidget::Command> &ViewerRelayWidget::viewCommands()
{
    using W = ViewerRelayWidget;
    using V = GraphicsImageViewer;
    // Built once, on the first call, and shared by every instance.
    static const QList<Command> commands = {
        {&W::zoomIn, &V::zoomIn},
        {&W::zoomOut, &V::zoomOut},
        {&W::zoomInCursor, &V::zoomInCursor},
        {&W::zoomOutCursor, &V::zoomOutCursor},
        {&W::scrollUp, &V::scrollUp},
        {&W::scrollDown, &V::scrollDown},
        {&W::scrollLeft, &V::scrollLeft},
        {&W::scrollRight, &V::scrollRight},
        {&W::fitWindow, &V::setFitWindow},
        {&W::fitWidth, &V::setFitWidth},
        {&W::fitOriginal, &V::setFitOriginal},
    };
    return commands;
}

void ViewerRelayWidget::relayViewer(GraphicsImageViewer *viewer)
{
    // A signal-to-signal connection: the viewer's request is re-emitted from this widget
    // unchanged.
    connect(viewer, &GraphicsImageViewer::scalingRequested, this,
            &ViewerRelayWidget::scalingRequested);
    connect(this, &ViewerRelayWidget::setFilterNearest, viewer,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &ViewerRelayWidget::setFilterBilinear, viewer,
            &GraphicsImageViewer::setFilterBilinear);
}

void ViewerRelayWidget::cut(QList<QMetaObject::Connection> &connections)
{
    // Emptied afterwards, so the caller can refill the same list on the next connect.
    for (const auto &c : std::as_const(connections))
        disconnect(c);
    connections.clear();
}

// ---------------------------------------------------------------------------
// Commands

void ViewerRelayWidget::setFitMode(ImageFitMode mode)
{
    switch (mode) {
    case FitToWindow:
        emit fitWindow();
        break;
    case FitToWidth:
        emit fitWidth();
        break;
    case OriginalSize:
        emit fitOriginal();
        break;
    // Any other fit mode emits nothing.
    default:
        break;
    }
}

void ViewerRelayWidget::slotZoomIn()
{
    emit zoomIn();
}

void ViewerRelayWidget::slotZoomOut()
{
    emit zoomOut();
}

void ViewerRelayWidget::showContextMenu()
{
    // No menu is offered.
    Q_UNUSED(mapFromGlobal(QCursor::pos()));
}

void ViewerRelayWidget::showContextMenu(QPoint)
{
}

void ViewerRelayWidget::hideContextMenu()
{
}

// ---------------------------------------------------------------------------
// Queries

double ViewerRelayWidget::currentScale() const
{
    // While hidden, queries report scale 1, an empty area and zero size without consulting the
    // lead viewer.
    return hidden ? 1.0 : lead->currentScale();
}

double ViewerRelayWidget::minScale() const
{
    // Unlike the hidden-aware queries, these read the lead viewer in any state, so setLeadViewer
    // must have been called first.
    return lead->minScale();
}

double ViewerRelayWidget::maxScale() const
{
    return lead->maxScale();
}

ImageFitMode ViewerRelayWidget::fitMode() const
{
    return lead->fitMode();
}

QRect ViewerRelayWidget::imageArea() const
{
    return hidden ? QRect() : lead->scaledImageArea();
}

QSize ViewerRelayWidget::sourceSize() const
{
    return hidden ? QSize(0, 0) : lead->sourceSize();
}

bool ViewerRelayWidget::lockZoomEnabled() const
{
    return lead->lockZoomEnabled();
}

bool ViewerRelayWidget::lockViewEnabled() const
{
    return lead->lockViewEnabled();
}

ScalingFilter ViewerRelayWidget::scalingFilter() const
{
    return lead->scalingFilter();
}

// ---------------------------------------------------------------------------
// Mouse and keys: clicks go on to the parent, keys and Tab stop here.

void ViewerRelayWidget::mousePressEvent(QMouseEvent *event)
{
    // Ignored, the event goes on to the parent widget.
    event->ignore();
}

void ViewerRelayWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
}

void ViewerRelayWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
}

void ViewerRelayWidget::keyPressEvent(QKeyEvent *event)
{
    // Accepted so no key press propagates beyond this widget.
    event->accept();
}

bool ViewerRelayWidget::focusNextPrevChild(bool)
{
    // Returning false stops Tab and Backtab from moving focus out.
    return false;
}

void ViewerRelayWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void ViewerRelayWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ViewerRelayWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}
