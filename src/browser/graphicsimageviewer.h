#pragma once

#include "browser/framefilter.h"
#include "browser/imagefitmode.h"
#include "browser/scalingfilter.h"

#include <QGraphicsView>
#include <QPixmap>

#include <memory>

class QGestureEvent;
class QGraphicsPixmapItem;
class QMovieProxy;
class QTimer;
class ViewerLevelsCache;
class ViewerPlaybackController;
class ViewerScroller;

// The one image view of the program: a single pixmap item in a very large scene,
// zoomed by scaling the item about its centre and moved by scrolling the view.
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
    virtual ImageFitMode fitMode() const;
    virtual QRect scaledImageArea() const;
    virtual double currentScale() const;
    virtual QSize sourceSize() const;
    virtual void showImage(std::unique_ptr<QPixmap> pixmap);
    virtual void replaceImage(std::unique_ptr<QPixmap> pixmap);
    virtual void showImageKeepingAnimation(std::unique_ptr<QPixmap> pixmap);
    // Takes the source only when it is valid; otherwise it stays with the caller.
    // Returns whether it was taken.
    virtual bool showAnimation(std::unique_ptr<QMovieProxy> &&movie);
    virtual bool hasImage() const;
    virtual bool imageFitsViewport() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *widget();

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void show();
    virtual void hide();
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(ScalingFilter filter);

public:
    virtual bool processGesture(QGestureEvent *event);
    virtual void applyScale(float scale);

    bool isAnimation() const;
    QImage currentImage() const;
    QPixmap currentPixmap() const;
    double minScale() const;
    double maxScale() const;
    double fitWindowScaleValue() const { return fitWindowScale; }
    void removeSceneItem(QGraphicsItem *item);
    void enableInteraction();
    void disableInteraction();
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
    void toggleLockZoom();
    bool lockZoomEnabled() const;
    void toggleLockView();
    bool lockViewEnabled() const;
    void setZoomStep(double step);
    void setZoomStep();
    ImageScrolling imageScrolling() const;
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

    double currentDevicePixelRatio() const;
    void setPixmapAndFit(std::unique_ptr<QPixmap> newPixmap);
    void setFramePixmap(std::unique_ptr<QPixmap> frame);
    void computeFitWindowScale();
    void updateScaleRange();
    void applyFitMode();
    void applyFitWindow();
    void applyFitWidth();
    void zoomWithFocus(float scale);
    void setZoomAnchor(QPoint viewportPoint);
    void zoomAtAnchor(float scale);
    Qt::TransformationMode currentTransformationMode() const;
    void centerOnImage();
    void centerImageIfSmaller();
    void keepImageEdgesInView();
    void saveViewPosition();
    void restoreViewPosition();
    QPointF viewCentre() const;
    QPoint viewportCentre() const;

    QGraphicsScene *imageScene = nullptr;
    std::unique_ptr<QPixmap> pixmap;
    QGraphicsPixmapItem *pixmapItem = nullptr; // owned by the scene
    QTimer *scaleTimer = nullptr;
    QPoint dragPoint;
    QPoint pressPoint;
    bool expandImage = false;
    bool smoothAnimation = true;
    bool smoothUpscaling = true;
    bool forceFastTransformation = false;
    bool keepFitMode = false;
    bool fullscreenMode = false;
    DragState dragState = DragNone;
    int scrollUpdateInterval = 7;
    int scrollStep = 220;
    double scrollSpeedFactor = 1.3;
    int scrollDuration = 150;
    float scalingThreshold = 1.0f;
    int fastZoomArea = 2073600;
    int dragOutThreshold = 10;
    double zoomStep = 0.05;
    double minScaleValue = 0.01;
    const double maxScaleValue = 10.0;
    double fitWindowScale = 0.125;
    double expandLimit = 4.0;
    double lockedScale = 1.0;
    double viewX = 0;
    double viewY = 0;
    ViewLockMode lockMode = NoLock;
    QPointF anchorItemPoint;
    QPoint anchorViewPoint;
    ImageFitMode fitModeValue = FitToWindow;
    ImageFitMode defaultFitMode = FitToWindow;
    ZoomFocus zoomFocus = FocusViewportCenter;
    ScalingFilter scalingFilterValue = BilinearFilter;
    bool interactionEnabled = true;

private:
    bool hasPixmap() const;
    void placeItem();
    // Puts a played frame on screen: in place, or refitted when its size differs.
    void presentFrame(const QPixmap &frame);
    void fitNewPicture();
    void zoomCursorBy(double factor);
    // Switches the given lock off, or on at the current scale in place of any other.
    void toggleLock(ViewLockMode mode);
    void finishZoomCommand();
    void refreshDevicePixelRatio();
    void dropScaledLevels();

    int wheelAccumulator = 0;
    // The two smooth-scroll animations.
    ViewerScroller *scroller = nullptr;
    // The halved copies the item draws from when the picture is shrunk far.
    ViewerLevelsCache *levels = nullptr;
    // The source being played, its frame timer and the frame filter.
    ViewerPlaybackController *playback = nullptr;
    // Shared by every viewer: a press on one viewer and a move over another count as one drag.
    static bool mousePressed;
};
