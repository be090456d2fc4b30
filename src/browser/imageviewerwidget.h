#pragma once

#include "framefilter.h"
#include "imagefitmode.h"
#include "scalingfilter.h"

#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

class GraphicsImageViewer;
class QHBoxLayout;
class QMovieProxy;

// The widget that screens and dialogs embed to show a picture: one viewer filling
// it, command signals wired to the viewer, the viewer's signals relayed, and
// playback commands that stop the running animation first.
class ImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageViewerWidget(QWidget *parent = nullptr);
    // Takes over a viewer the caller made (a subclass, for instance).
    ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent = nullptr);
    ~ImageViewerWidget() override;

    GraphicsImageViewer *imageViewer() const { return viewer; }

    void enableInteraction();
    void disableInteraction();
    bool isConnected() const { return connected; }
    void showViewer();
    void hideViewer();

    bool showImage(std::unique_ptr<QPixmap> pixmap);
    bool showImage(const QImage &image);
    void replaceImage(std::unique_ptr<QPixmap> pixmap);
    void showImageKeepingAnimation(std::unique_ptr<QPixmap> pixmap);
    // Returns whether the viewer took the source; a refused source is destroyed here.
    bool showAnimation(std::unique_ptr<QMovieProxy> movie);
    QImage currentImage() const;

    double currentScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    void setExpandImage(bool mode);
    void setFrameFilter(FrameFilter fn, void *userData);
    void setZoomStep(double step);

    QRect imageArea() const;
    QSize sourceSize() const;
    bool hasImage() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;

    // Lets a source made on a worker thread travel through a queued signal.
    static void registerMovieProxyType();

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
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onAnimationPlaybackFinished();

public slots:
    void stopPlayback();
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void startPlayback();
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);
    void setLoopPlayback(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void init(GraphicsImageViewer *adopted);
    void connectViewer();
    void preamble();
    void startCursorTimer();

    QHBoxLayout *viewerLayout = nullptr;
    GraphicsImageViewer *viewer = nullptr;
    bool hidden = true;
    bool connected = false;
    QTimer cursorTimer;
    int cursorTimeout = 1000;
    bool fullscreenMode = false;
    QList<QMetaObject::Connection> relayConnections;
    QList<QMetaObject::Connection> commandConnections;
    QList<QMetaObject::Connection> lockConnections;
};
