#pragma once

#include "browser/framefilter.h"
#include "browser/imagefitmode.h"
#include "browser/scalingfilter.h"
#include "browser/viewerlock.h"

#include <QGraphicsView>
#include <QPixmap>

#include <memory>

class QGestureEvent;
class QGraphicsPixmapItem;
class QMovieProxy;
class QTimer;
class ViewerCamera;
class ViewerInputController;
class ViewerLevelsCache;
class ViewerPlaybackController;
class ViewerScroller;

// The one image view of the program: a single pixmap item in a very large scene,
// zoomed by scaling the item about its centre and moved by scrolling the view.
// The rules live in small helpers (fit geometry, the camera, input decisions,
// the locks, halved copies, scrolling, playback); this class carries them out.
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT

public:
    enum ImageScrolling { ScrollingDefault = 1 };
    enum ViewLockMode { NoLock = 0, LockZoom = 1, LockView = 2 };
    enum ZoomFocus { FocusNone = 0, FocusViewportCenter = 1, FocusCursor = 2 };
    enum DragState { DragNone, DragOutCandidate, DragPan, DragZoom, DragWheel };

    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    ~GraphicsImageViewer() override;

    // Virtual operations, in this order.
    virtual ImageFitMode fitMode() const { return fitModeValue; }
    virtual QRect scaledImageArea() const;
    virtual double currentScale() const;
    virtual QSize sourceSize() const { return pixmap ? pixmap->size() : QSize(0, 0); }
    virtual void showImage(std::unique_ptr<QPixmap> pixmap);
    virtual void replaceImage(std::unique_ptr<QPixmap> pixmap);
    virtual void showImageKeepingAnimation(std::unique_ptr<QPixmap> pixmap);
    // Takes the source only when it is valid; otherwise it stays with the caller.
    // Returns whether it was taken.
    virtual bool showAnimation(std::unique_ptr<QMovieProxy> &&movie);
    virtual bool hasImage() const { return hasPixmap(); }
    virtual bool imageFitsViewport() const;
    virtual ScalingFilter scalingFilter() const { return scalingFilterValue; }
    virtual QWidget *widget() { return this; }

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal() { setFitMode(OriginalSize); }
    virtual void setFitWidth() { setFitMode(FitToWidth); }
    virtual void setFitWindow() { setFitMode(FitToWindow); }
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp() { smoothScroll(0, -scrollStep); }
    virtual void scrollDown() { smoothScroll(0, scrollStep); }
    virtual void scrollLeft() { smoothScroll(-scrollStep, 0); }
    virtual void scrollRight() { smoothScroll(scrollStep, 0); }
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void setFilterNearest() { setScalingFilter(NearestFilter); }
    virtual void setFilterBilinear() { setScalingFilter(BilinearFilter); }
    virtual void setScalingFilter(ScalingFilter filter);

public:
    virtual bool processGesture(QGestureEvent *event);
    virtual void applyScale(float scale);

    bool isAnimation() const;
    QImage currentImage() const;
    QPixmap currentPixmap() const { return pixmap ? *pixmap : QPixmap(); }
    double minScale() const { return minScaleValue; }
    double maxScale() const { return maxScaleValue; }
    double fitWindowScaleValue() const { return fitWindowScale; }
    void removeSceneItem(QGraphicsItem *item);
    void enableInteraction() { interactionEnabled = true; }
    void disableInteraction() { interactionEnabled = false; }
    bool interactionIsEnabled() const { return interactionEnabled; }
    void setFrameFilter(FrameFilter fn, void *userData);
    void togglePlayback();
    void smoothScroll(int dx, int dy);
    void scrollToPosition(int x, int y);
    void scrollByPixels(int dx, int dy);
    void setBackgroundColor(const QColor &color);
    QSize scaledImageSize() const;

public slots:
    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom() { toggleLock(ViewerLock::Mode::Zoom); }
    bool lockZoomEnabled() const { return lock.mode() == ViewerLock::Mode::Zoom; }
    void toggleLockView() { toggleLock(ViewerLock::Mode::View); }
    bool lockViewEnabled() const { return lock.mode() == ViewerLock::Mode::View; }
    void setZoomStep(double step) { zoomStep = step; }
    void setZoomStep() { zoomStep = 0.05; }
    ImageScrolling imageScrolling() const { return ScrollingDefault; }
    bool nativeMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSmartMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSwipeEvent(float delta, float deltaX, float deltaY);

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect area);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);
    void positionChanged(int x, int y);

protected slots:
    void onAnimationTimer();

private slots:
    void requestScaling();
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    double currentDevicePixelRatio() const { return devicePixelRatioF(); }
    void setPixmapAndFit(std::unique_ptr<QPixmap> newPixmap);
    void setFramePixmap(std::unique_ptr<QPixmap> frame);
    void computeFitWindowScale();
    void updateScaleRange();
    void applyFitMode();
    void applyFitWindow();
    void applyFitWidth();
    void zoomWithFocus(float scale);
    // Zooms keeping the point set with the camera's anchor still.
    void zoomAtAnchor(float scale);
    Qt::TransformationMode currentTransformationMode() const;
    void centerImageIfSmaller();
    void keepImageEdgesInView();

    QGraphicsScene *imageScene = nullptr;
    std::unique_ptr<QPixmap> pixmap;
    QGraphicsPixmapItem *pixmapItem = nullptr; // owned by the scene
    QTimer *scaleTimer = nullptr;
    bool expandImage = false;
    bool smoothAnimation = true;
    bool smoothUpscaling = true;
    bool forceFastTransformation = false;
    bool keepFitMode = false;
    bool fullscreenMode = false;
    int scrollUpdateInterval = 7;
    int scrollStep = 220;
    double scrollSpeedFactor = 1.3;
    int scrollDuration = 150;
    float scalingThreshold = 1.0f;
    double zoomStep = 0.05;
    double minScaleValue = 0.01;
    const double maxScaleValue = 10.0;
    double fitWindowScale = 0.125;
    double expandLimit = 4.0;
    ImageFitMode fitModeValue = FitToWindow;
    ImageFitMode defaultFitMode = FitToWindow;
    ZoomFocus zoomFocus = FocusViewportCenter;
    ScalingFilter scalingFilterValue = BilinearFilter;
    bool interactionEnabled = true;

private:
    bool hasPixmap() const { return pixmap && !pixmap->isNull(); }
    void placeItem();
    // Puts a played frame on screen: in place, or refitted when its size differs.
    void presentFrame(const QPixmap &frame);
    void fitNewPicture();
    void zoomCommand(QPoint anchor, float scale);
    // The pointer while it is over the view, else the viewport's centre.
    QPoint cursorAnchor() const;
    // Switches the given lock off, or on at the current scale in place of any other.
    void toggleLock(ViewerLock::Mode mode);
    // The view lock carries the view's place to the next picture.
    void keepViewPosition();
    void keepImageInView()
    {
        centerImageIfSmaller();
        keepImageEdgesInView();
    }
    void showScrollStep();
    void refreshDevicePixelRatio();
    void dropScaledLevels();

    // Where the picture sits in the view, and the point zooms keep still.
    std::unique_ptr<ViewerCamera> camera;
    // The drag in progress and what mouse, wheel and gestures ask for.
    std::unique_ptr<ViewerInputController> input;
    ViewerLock lock;
    // The two smooth-scroll animations.
    ViewerScroller *scroller = nullptr;
    // The halved copies the item draws from when the picture is shrunk far.
    ViewerLevelsCache *levels = nullptr;
    // The source being played, its frame timer and the frame filter.
    ViewerPlaybackController *playback = nullptr;
};
