#pragma once

#include "browser/imagefitmode.h"
#include "browser/scalingfilter.h"

#include <QList>
#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QWidget>

class GraphicsImageViewer;

// What the widgets that host viewers have in common: the command signals a
// screen sends, the viewer signals relayed, the queries answered by one lead
// viewer, and the mouse and key rules of an embedded view. How the commands
// reach the viewers is each widget's own.
class ViewerRelayWidget : public QWidget
{
    Q_OBJECT

public:
    double currentScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    QRect imageArea() const;
    QSize sourceSize() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;
    bool isConnected() const { return connected; }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);

public slots:
    void setFitMode(ImageFitMode mode);
    void slotZoomIn();
    void slotZoomOut();
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);

protected:
    // A command signal of this widget and the viewer slot it stands for.
    struct Command
    {
        void (ViewerRelayWidget::*signal)();
        void (GraphicsImageViewer::*slot)();
    };
    // The eleven commands that disabling interaction cuts, zoomIn to fitOriginal.
    static const QList<Command> &viewCommands();

    explicit ViewerRelayWidget(QWidget *parent);

    // The viewer the queries read.
    void setLeadViewer(GraphicsImageViewer *viewer) { lead = viewer; }
    // Relays the viewer's scaling request and passes the filter commands on.
    void relayViewer(GraphicsImageViewer *viewer);
    static void cut(QList<QMetaObject::Connection> &connections);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    bool hidden = true;
    bool connected = false;
    bool fullscreenMode = false;

private:
    GraphicsImageViewer *lead = nullptr;
};
