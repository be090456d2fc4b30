#pragma once

#include "browser/framefilter.h"
#include "browser/viewerrelaywidget.h"

#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QTimer>

#include <memory>

class GraphicsImageViewer;
class QHBoxLayout;
class QMovieProxy;

// The widget that screens and dialogs embed to show a picture: one viewer filling
// it, command signals wired to the viewer, the viewer's signals relayed, and
// playback commands that stop the running animation first.
class ImageViewerWidget : public ViewerRelayWidget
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
    void showViewer();
    void hideViewer();

    bool showImage(std::unique_ptr<QPixmap> pixmap);
    bool showImage(const QImage &image);
    void replaceImage(std::unique_ptr<QPixmap> pixmap);
    void showImageKeepingAnimation(std::unique_ptr<QPixmap> pixmap);
    // Returns whether the viewer took the source; a refused source is destroyed here.
    bool showAnimation(std::unique_ptr<QMovieProxy> movie);
    QImage currentImage() const;

    void setExpandImage(bool mode);
    void setFrameFilter(FrameFilter fn, void *userData);
    void setZoomStep(double step);

    bool hasImage() const;

    // Lets a source made on a worker thread travel through a queued signal.
    static void registerMovieProxyType();

signals:
    // The rest of the command and relayed signals are the shared ones.
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onAnimationPlaybackFinished();

public slots:
    void stopPlayback();
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoom(double scale);
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void startPlayback();
    void onFullscreenModeChanged(bool mode);
    void setLoopPlayback(bool mode);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void init(GraphicsImageViewer *adopted);
    void connectViewer();
    void preamble();
    void startCursorTimer();

    QHBoxLayout *viewerLayout = nullptr;
    GraphicsImageViewer *viewer = nullptr;
    QTimer cursorTimer;
    int cursorTimeout = 1000;
    QList<QMetaObject::Connection> relayConnections;
    QList<QMetaObject::Connection> commandConnections;
    QList<QMetaObject::Connection> lockConnections;
};
