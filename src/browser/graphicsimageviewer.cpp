/*
 * A QGraphicsView that shows one picture, or an animation's frames, as a single pixmap item on a
 * large fixed scene, and zooms, pans and fits it to the viewport. Geometry is left to the camera,
 * scale arithmetic to ViewerFitModel, mouse reading to the input controller, frame timing to the
 * playback controller, smooth scrolling to the scroller and reduced copies to the levels cache.
 * The shared state is the owned pixmap, the item's scale and fitModeValue. Picture changes go
 * through setPixmapAndFit, setFramePixmap or replaceImage: each swaps the pixmap, sets its device
 * pixel ratio and places the item, and only setPixmapAndFit then recomputes the scale range and
 * refits. A replaced pixmap is handed to letGo.
 */
#include "browser/graphicsimageviewer.h"

#include "browser/viewercamera.h"
#include "browser/viewerfitmodel.h"
#include "browser/viewerinputcontroller.h"
#include "browser/viewerlevelscache.h"
#include "browser/viewerpixmapitem.h"
#include "browser/viewerplaybackcontroller.h"
#include "browser/viewerscroller.h"
#include "pipeline/iqbackgroundrelease.h"
#include "pipeline/qmovieproxy.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Side of the fixed square scene. placeItem passes the scene size to the fit model to place the
// item inside it, and closeImage centres the view on its middle.
constexpr double kSceneSize = 200000.0;
const QColor kBackground(34, 34, 34);

// Rounds each coordinate to the nearest integer, halves away from zero: (2.5, -1.5) becomes (3,
// -2).
QPoint roundedPoint(QPointF p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and settings

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
{
    // Only changed regions are repainted. The opaque attribute tells Qt the viewport paints all of
    // itself, so it is not cleared first. The view takes no focus, and the pinch grab makes the
    // Gesture events that event() handles.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    grabGesture(Qt::PinchGesture);

    // Each scroller timeline moves one scroll bar per frame, and when either finishes the view
    // position is stored for the lock.
    scroller = new ViewerScroller(scrollDuration, scrollUpdateInterval, this);
    for (QTimeLine *timeline : {scroller->horizontal(), scroller->vertical()})
        connect(timeline, &QTimeLine::finished, this,
                &GraphicsImageViewer::onScrollTimelineFinished);
    connect(scroller->horizontal(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(scroller->vertical(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);

    // The controller hands each frame it steps to presentFrame, and its signals are passed on
    // unchanged.
    playback = new ViewerPlaybackController(
        [this](const QPixmap &frame) { presentFrame(frame); }, this);
    connect(playback, &ViewerPlaybackController::frameChanged, this,
            &GraphicsImageViewer::frameChanged);
    connect(playback, &ViewerPlaybackController::animationPaused, this,
            &GraphicsImageViewer::animationPaused);
    connect(playback, &ViewerPlaybackController::playbackFinished, this,
            &GraphicsImageViewer::playbackFinished);
    // Single shot of 80 ms: resizeEvent restarts it on each resize, so a run of resizes asks for a
    // rescaled copy only once they pause.
    scaleTimer = new QTimer(this);
    scaleTimer->setObjectName(QStringLiteral("scaleTimer"));
    scaleTimer->setSingleShot(true);
    scaleTimer->setInterval(80);
    connect(scaleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);

    // The item is made first because both the camera and the levels cache take it.
    auto *item = new ViewerPixmapItem;
    pixmapItem = item;
    camera = std::make_unique<ViewerCamera>(this, item);
    input = std::make_unique<ViewerInputController>();
    // Animation frames change too often for halved copies to be worth making.
    levels = new ViewerLevelsCache(
        item, [this]() -> const QPixmap * { return playback->hasSource() ? nullptr : pixmap.get(); }, this);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    pixmapItem->setScale(1.0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // One scene for the view's whole life: pictures come and go only as the item's pixmap.
    imageScene = new QGraphicsScene(0, 0, kSceneSize, kSceneSize, this);
    imageScene->setBackgroundBrush(kBackground);
    // One item: an index only costs time.
    imageScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    imageScene->addItem(pixmapItem);
    setFrameShape(QFrame::NoFrame);
    setScene(imageScene);

    // Either scroll bar moving reports both positions as a pair.
    auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    // Qualified, so this class's version runs, as any call made from a constructor would.
    GraphicsImageViewer::readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    levels->drop();
    scroller->stop();
}

void GraphicsImageViewer::readSettings()
{
    // Fixed defaults. setFitMode comes last so that the first fit already uses the expand settings
    // set here.
    expandLimit = 4.0;
    expandImage = true;
    smoothAnimation = true;
    smoothUpscaling = true;
    keepFitMode = false;
    zoomStep = 0.2;
    defaultFitMode = FitToWindow;
    zoomFocus = FocusViewportCenter;
    onFullscreenModeChanged(fullscreenMode);
    // computeFitWindowScale needs a pixmap, so the range is only recomputed when there is one.
    if (hasPixmap())
        updateScaleRange();
    setScalingFilter(BilinearFilter);
    setFitMode(defaultFitMode);
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    // The fit-to-window scale depends on expandImage, so the range is recomputed before the refit
    // that uses it.
    expandImage = mode;
    if (hasPixmap())
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    // An unchanged filter returns early and asks for no rescaled copy.
    if (filter == scalingFilterValue)
        return;
    scalingFilterValue = filter;
    pixmapItem->setTransformationMode(currentTransformationMode());
    if (filter == NearestFilter && hasPixmap())
        pixmapItem->setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    fullscreenMode = mode;
    imageScene->setBackgroundBrush(kBackground);
}

void GraphicsImageViewer::setBackgroundColor(const QColor &color)
{
    imageScene->setBackgroundBrush(color);
    viewport()->update();
}

// The playback controller runs the filter on each frame before it is shown.
void GraphicsImageViewer::setFrameFilter(FrameFilter fn, void *userData)
{
    playback->setFrameFilter(fn, userData);
}

void GraphicsImageViewer::show()
{
    // Mouse tracking is off while the view is being shown and on after it; hide leaves it off.
    setMouseTracking(false);
    QGraphicsView::show();
    setMouseTracking(true);
}

void GraphicsImageViewer::hide()
{
    setMouseTracking(false);
    QGraphicsView::hide();
}

// ---------------------------------------------------------------------------
// Showing pictures

namespace {

// The shown picture, once replaced, is usually held by nothing else: a huge
// one is freed off the GUI thread, so the next frame is not held up by it.
void letGo(std::unique_ptr<QPixmap> replaced)
{
    // Nothing to release when there was no picture.
    if (replaced)
        IQBackgroundRelease::release(std::move(*replaced));
}

} // namespace

void GraphicsImageViewer::placeItem()
{
    // An empty size is passed when there is no pixmap. The origin at the item's centre makes
    // setScale grow and shrink the picture about its middle.
    pixmapItem->setOffset(ViewerFitModel::itemOffsetFor(pixmap ? pixmap->size() : QSize(),
                                        currentDevicePixelRatio(), imageScene->sceneRect().size()));
    pixmapItem->setTransformOriginPoint(pixmapItem->boundingRect().center());
}

void GraphicsImageViewer::showImage(std::unique_ptr<QPixmap> newPixmap)
{
    // Closing first means a null or empty pixmap leaves the view empty, with any animation
    // released.
    GraphicsImageViewer::closeImage();
    if (newPixmap && !newPixmap->isNull())
        setPixmapAndFit(std::move(newPixmap));
}

void GraphicsImageViewer::replaceImage(std::unique_ptr<QPixmap> newPixmap)
{
    if (!newPixmap || newPixmap->isNull())
        return;
    // Swaps only the pixels: scale, fit mode and playback are kept, so a replacement of another
    // size shows at the current scale. The item is pointed at the new pixmap before the old one is
    // let go.
    std::unique_ptr<QPixmap> replaced = std::exchange(pixmap, std::move(newPixmap));
    pixmap->setDevicePixelRatio(currentDevicePixelRatio());
    pixmapItem->setPixmap(*pixmap);
    letGo(std::move(replaced));
    placeItem();
    levels->pictureReplaced();
    pixmapItem->update();
}

void GraphicsImageViewer::showImageKeepingAnimation(std::unique_ptr<QPixmap> newPixmap)
{
    // Unlike showImage this does not call closeImage, so playback, the scroller and the cached
    // levels are left alone. Only the item is emptied and recentred before the new picture is
    // fitted.
    if (!newPixmap || newPixmap->isNull())
        return;
    pixmapItem->setPixmap(QPixmap());
    pixmapItem->setScale(1.0);
    letGo(std::move(pixmap));
    centerOn(sceneRect().center());
    viewport()->update();
    setPixmapAndFit(std::move(newPixmap));
}

void GraphicsImageViewer::setPixmapAndFit(std::unique_ptr<QPixmap> newPixmap)
{
    // Same swap as replaceImage, followed by a full refit.
    std::unique_ptr<QPixmap> replaced = std::exchange(pixmap, std::move(newPixmap));
    pixmap->setDevicePixelRatio(currentDevicePixelRatio());
    pixmapItem->setPixmap(*pixmap);
    letGo(std::move(replaced));
    // Chosen from the filter alone. applyScale, which the fit usually reaches, replaces it with
    // currentTransformationMode once the scale is known.
    pixmapItem->setTransformationMode(scalingFilterValue == BilinearFilter
                                          ? Qt::SmoothTransformation
                                          : Qt::FastTransformation);
    pixmapItem->setVisible(true);
    placeItem();

    // Order matters: the range needs the new picture's size, the fit clamps against that range,
    // and the scaling request needs the fitted scale.
    updateScaleRange();
    fitNewPicture();
    levels->pictureShown();
    requestScaling();
    viewport()->update();
}

// A new picture takes the default fit, or keeps the lock's scale and place.
void GraphicsImageViewer::fitNewPicture()
{
    // The default fit is taken unless keepFitMode is on and the mode is not FreeZoom. With
    // keepFitMode on, FitToWidth carries over to the next picture, while FreeZoom falls back to
    // the default.
    if (!(keepFitMode && fitModeValue != FreeZoom))
        fitModeValue = defaultFitMode;
    // A lock forces FreeZoom at the locked scale; only the View mode also restores the stored
    // position.
    if (lock.isOn()) {
        fitModeValue = FreeZoom;
        zoomWithFocus(float(lock.scale()));
        if (lock.mode() == ViewerLock::Mode::View) {
            camera->showViewPosition(lock.position());
            keepImageInView();
        }
    } else {
        applyFitMode();
    }
}

void GraphicsImageViewer::closeImage()
{
    // Stops the scroll and drops the cached levels, empties the item at scale 1, lets the pixmap
    // go and releases any animation source, then recentres on the scene.
    scroller->stop();
    dropScaledLevels();
    pixmapItem->setPixmap(QPixmap());
    pixmapItem->setScale(1.0);
    letGo(std::move(pixmap));
    playback->release();
    centerOn(sceneRect().center());
    viewport()->update();
}

bool GraphicsImageViewer::isAnimation() const
{
    return playback->hasSource();
}

QImage GraphicsImageViewer::currentImage() const
{
    return pixmap ? pixmap->toImage() : QImage();
}

double GraphicsImageViewer::currentScale() const
{
    return pixmapItem->scale();
}

void GraphicsImageViewer::removeSceneItem(QGraphicsItem *item)
{
    imageScene->removeItem(item);
}

void GraphicsImageViewer::dropScaledLevels()
{
    levels->drop();
}

// ---------------------------------------------------------------------------
// Scale range and fitting

bool GraphicsImageViewer::imageFitsViewport() const
{
    // No picture counts as fitting.
    if (!pixmap)
        return true;
    return ViewerFitModel::fitsViewport(pixmap->size(), viewport()->size(), currentDevicePixelRatio());
}

void GraphicsImageViewer::computeFitWindowScale()
{
    // Without a picture the previous fit scale is kept.
    if (!pixmap)
        return;
    fitWindowScale = ViewerFitModel::fitWindowScaleFor(pixmap->size(), viewport()->size(),
                                       currentDevicePixelRatio(), expandImage, expandLimit);
}

void GraphicsImageViewer::updateScaleRange()
{
    // The fit scale is computed first because the minimum scale depends on it. The range is
    // emitted even when it has not changed.
    computeFitWindowScale();
    minScaleValue = ViewerFitModel::minimumScaleFor(imageFitsViewport(), fitWindowScale, lock.isOn(),
                                                    lock.scale());
    emit scaleRangeChanged(minScaleValue, maxScaleValue);
}

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    // A pending rescale and a running scroll are stopped so neither acts on the view after the new
    // fit.
    scaleTimer->stop();
    scroller->stop();
    fitModeValue = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::applyFitMode()
{
    switch (fitModeValue) {
    case FitToWindow:
        applyFitWindow();
        break;
    case FitToWidth:
        applyFitWidth();
        break;
    case OriginalSize:
        zoomWithFocus(1.0f);
        break;
    // FreeZoom leaves the scale and position as they are.
    case FreeZoom:
        break;
    }
}

void GraphicsImageViewer::applyFitWindow()
{
    if (!hasPixmap())
        return;
    // A picture that fits, with expansion off, is shown 1:1 through zoomWithFocus, which also
    // keeps it in view. Otherwise the fit scale is set only when it differs, and the picture is
    // always recentred.
    if (imageFitsViewport() && !expandImage) {
        zoomWithFocus(1.0f);
        return;
    }
    if (currentScale() != fitWindowScale) {
        pixmapItem->setVisible(true);
        applyScale(float(fitWindowScale));
    }
    camera->centerOnImage();
}

void GraphicsImageViewer::applyFitWidth()
{
    if (!hasPixmap())
        return;
    // After scaling, a narrower picture is centred, the top is shown at the current horizontal
    // centre and the edges are kept in view.
    const double scale = ViewerFitModel::fitWidthScaleFor(pixmap->size(), viewport()->width(),
                                          currentDevicePixelRatio(), expandImage, expandLimit);
    if (currentScale() != scale) {
        pixmapItem->setVisible(true);
        applyScale(float(scale));
    }
    centerImageIfSmaller();
    camera->showTopAt(camera->viewCentre().x());
    keepImageEdgesInView();
}

void GraphicsImageViewer::zoomWithFocus(float scale)
{
    if (!hasPixmap())
        return;
    // readSettings sets FocusViewportCenter. The cursor case anchors on the cursor even when it is
    // outside the view.
    switch (zoomFocus) {
    case FocusNone:
        applyScale(scale);
        centerImageIfSmaller();
        camera->showTopAt(sceneRect().center().x());
        break;
    case FocusViewportCenter:
        camera->setAnchor(camera->viewportCentre());
        zoomAtAnchor(scale);
        break;
    case FocusCursor:
        camera->setAnchor(viewport()->mapFromGlobal(QCursor::pos()));
        zoomAtAnchor(scale);
        break;
    }
    // Runs after every focus case, so the scaled picture never drifts out of view.
    keepImageInView();
}

void GraphicsImageViewer::applyScale(float scale)
{
    if (!hasPixmap())
        return;
    // The scale is clamped to the range, and the clamped value is the one emitted. The
    // transformation mode is recomputed because it depends on whether the scale is above 1.
    const double s = ViewerFitModel::clampScale(scale, minScaleValue, maxScaleValue);
    pixmapItem->setScale(s);
    pixmapItem->setTransformationMode(currentTransformationMode());
    pixmapItem->setVisible(true);
    emit scaleChanged(s);
}

Qt::TransformationMode GraphicsImageViewer::currentTransformationMode() const
{
    // Precedence: a drag forces fast drawing. Animations then follow smoothAnimation, and
    // smoothUpscaling above 1. Stills upscaled without smoothUpscaling are fast; otherwise the
    // filter decides. Example: a still at 2.0 with smoothUpscaling on and the nearest filter is
    // drawn fast.
    if (forceFastTransformation)
        return Qt::FastTransformation;
    const bool above = currentScale() > 1.0;
    if (playback->hasSource()) {
        if (!smoothAnimation)
            return Qt::FastTransformation;
        if (above)
            return smoothUpscaling ? Qt::SmoothTransformation : Qt::FastTransformation;
        return Qt::SmoothTransformation;
    }
    if (above && !smoothUpscaling)
        return Qt::FastTransformation;
    return scalingFilterValue == BilinearFilter ? Qt::SmoothTransformation
                                                : Qt::FastTransformation;
}

void GraphicsImageViewer::requestScaling()
{
    // Animations and empty views get no reduced copies.
    if (!hasPixmap() || playback->hasSource())
        return;
    const double scale = currentScale();
    // At exactly 1, or at or above scalingThreshold, the item is drawn as it is. Below, the
    // request size comes from the item's scaled scene rectangle and the device pixel ratio.
    if (scale == 1.0 || scale >= scalingThreshold)
        return;
    const QRectF area = pixmapItem->sceneBoundingRect();
    emit scalingRequested(ViewerFitModel::scalingRequestSize(area.size(), currentDevicePixelRatio()),
                          scalingFilterValue);
}

// ---------------------------------------------------------------------------
// Zooming, geometry and locks (the view's geometry is the camera's)

void GraphicsImageViewer::zoomAtAnchor(float scale)
{
    // An unchanged scale returns early, so it asks for no rescaled copy either. The centre is read
    // before scaling so the camera can move the anchored point back under the anchor.
    if (currentScale() == double(scale))
        return;
    const QPointF centre = camera->viewCentre();
    applyScale(scale);
    camera->followAnchor(centre);
    requestScaling();
}

// A zoom command: the anchored point stays, and the fit mode follows the scale it lands on.
void GraphicsImageViewer::zoomCommand(QPoint anchor, float scale)
{
    camera->setAnchor(anchor);
    zoomAtAnchor(scale);
    keepImageInView();
    // The fit mode follows where the clamped scale landed, as the fit model judges it against the
    // fit-to-window scale.
    fitModeValue = ViewerFitModel::fitModeAfterZoom(currentScale(), fitWindowScale);
}

QPoint GraphicsImageViewer::cursorAnchor() const
{
    return underMouse() ? viewport()->mapFromGlobal(QCursor::pos()) : camera->viewportCentre();
}

void GraphicsImageViewer::zoomIn()
{
    // With zoomStep 0.2, scale 1.0 goes to 1.2 on zoom in and 0.8 on zoom out. The steps do not
    // undo each other: 1.0 × 0.8 × 1.2 is 0.96.
    zoomCommand(camera->viewportCentre(), float(currentScale() * (1 + zoomStep)));
}

void GraphicsImageViewer::zoomOut()
{
    zoomCommand(camera->viewportCentre(), float(currentScale() * (1 - zoomStep)));
}

void GraphicsImageViewer::zoomInCursor()
{
    // With the cursor outside the view, the zoom anchors on the viewport centre.
    if (!underMouse())
        zoomIn();
    else
        zoomCommand(cursorAnchor(), float(currentScale() * (1 + zoomStep)));
}

void GraphicsImageViewer::zoomOutCursor()
{
    if (!underMouse())
        zoomOut();
    else
        zoomCommand(cursorAnchor(), float(currentScale() * (1 - zoomStep)));
}

void GraphicsImageViewer::zoom(float scale)
{
    zoomCommand(camera->viewportCentre(), scale);
}

QSize GraphicsImageViewer::scaledImageSize() const
{
    return camera->scaledImageSize();
}

QRect GraphicsImageViewer::scaledImageArea() const
{
    return camera->scaledImageArea();
}

void GraphicsImageViewer::centerImageIfSmaller()
{
    if (hasPixmap())
        camera->centerImageIfSmaller();
}

void GraphicsImageViewer::keepImageEdgesInView()
{
    camera->keepImageEdgesInView();
}

void GraphicsImageViewer::keepViewPosition()
{
    lock.keepPosition(camera->viewPosition());
}

void GraphicsImageViewer::toggleLock(ViewerLock::Mode mode)
{
    // Only with an image. When toggle returns true, the view switches to FreeZoom and the current
    // position is stored for the lock.
    if (hasImage() && lock.toggle(mode, currentScale())) {
        fitModeValue = FreeZoom;
        keepViewPosition();
    }
}

// ---------------------------------------------------------------------------
// Resize, show and screen changes

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The press point is reset to the cursor, in this widget's coordinates.
    input->setPressPoint(mapFromGlobal(QCursor::pos()));
    const QWidget *parent = parentWidget();
    // While the parent, or this view when it has none, is hidden, only the base class and the
    // press point see the resize.
    if (!(parent ? parent->isVisible() : isVisible()))
        return;
    scroller->stop();
    if (hasPixmap())
        updateScaleRange();
    // OriginalSize and FreeZoom keep their scale and only clamp the position. The fit modes refit
    // to the new size.
    switch (fitModeValue) {
    case OriginalSize:
    case FreeZoom:
        keepImageInView();
        break;
    case FitToWindow:
        applyFitWindow();
        break;
    case FitToWidth:
        applyFitWidth();
        break;
    }
    viewport()->update();
    // Restarted on each resize, so the rescaled copy is asked for once the resizes pause.
    scaleTimer->start();
    keepViewPosition();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // The 1:1 view is re-centred once the pending layout has settled. Not by running
    // the event loop here: a show is often nested in a parent's loop over its children,
    // and a child deleted meanwhile (a layout animation, a deleteLater) crashes that loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The ratio is refreshed first, so the 1:1 view uses the current screen's ratio.
            refreshDevicePixelRatio();
            if (fitModeValue == OriginalSize)
                zoomWithFocus(1.0f);
        },
        Qt::QueuedConnection);
}

void GraphicsImageViewer::refreshDevicePixelRatio()
{
    // Moved to a screen with another ratio: one image pixel must stay one device pixel.
    if (!hasPixmap() || pixmap->devicePixelRatio() == currentDevicePixelRatio())
        return;
    pixmap->setDevicePixelRatio(currentDevicePixelRatio());
    pixmapItem->setPixmap(*pixmap);
    placeItem();
    updateScaleRange();
    // FreeZoom reapplies its own scale, clamped against the new range. Other modes refit.
    if (fitModeValue == FreeZoom)
        applyScale(float(currentScale()));
    else
        applyFitMode();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Smooth and immediate scrolling

void GraphicsImageViewer::smoothScroll(int dx, int dy)
{
    // Only the sign counts: each command is one step.
    if (dx != 0)
        scroller->scroll(Qt::Horizontal, horizontalScrollBar()->value(),
                         dx > 0 ? scrollStep : -scrollStep, scrollSpeedFactor);
    if (dy != 0)
        scroller->scroll(Qt::Vertical, verticalScrollBar()->value(),
                         dy > 0 ? scrollStep : -scrollStep, scrollSpeedFactor);
    // The position is stored as the scroll starts; onScrollTimelineFinished stores it again when
    // the scroll ends.
    keepViewPosition();
}

void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    showScrollStep();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    showScrollStep();
}

void GraphicsImageViewer::showScrollStep()
{
    // Each step is clamped, so a scroll stops at the picture's edges.
    keepImageInView();
    viewport()->update();
    // Each step is painted before the next: the scroll is seen, not jumped.
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    keepViewPosition();
}

void GraphicsImageViewer::scrollToPosition(int x, int y)
{
    // A running smooth scroll is stopped so its timelines do not move the view back. The view is
    // then clamped and the position stored for the lock.
    scroller->stop();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    keepImageInView();
    keepViewPosition();
}

void GraphicsImageViewer::scrollByPixels(int dx, int dy)
{
    // Relative to the current scroll bar values, and clamped as a jump would be.
    scrollToPosition(horizontalScrollBar()->value() + dx, verticalScrollBar()->value() + dy);
}

// ---------------------------------------------------------------------------
// Animation playback (the stepping and timing are the controller's)

bool GraphicsImageViewer::showAnimation(std::unique_ptr<QMovieProxy> &&source)
{
    // A null or invalid source returns false before anything is closed, so the previous picture
    // stays shown.
    if (!source || !source->isValid())
        return false;
    GraphicsImageViewer::closeImage();
    playback->take(std::move(source));
    pixmapItem->setTransformationMode(smoothAnimation ? Qt::SmoothTransformation
                                                      : Qt::FastTransformation);
    // The first filtered frame is shown before the range is computed, because the range needs the
    // frame's size.
    setFramePixmap(std::make_unique<QPixmap>(playback->filteredFrame()));
    emit durationChanged(playback->frameDelay(), playback->frameCount());
    updateScaleRange();
    fitNewPicture();
    startAnimation();
    return true;
}

void GraphicsImageViewer::setFramePixmap(std::unique_ptr<QPixmap> frame)
{
    // Runs on every frame: the cached levels are dropped and there is no refit, so scale and
    // position stay as they were.
    dropScaledLevels();
    std::unique_ptr<QPixmap> replaced = std::exchange(pixmap, std::move(frame));
    pixmap->setDevicePixelRatio(currentDevicePixelRatio());
    pixmapItem->setPixmap(*pixmap);
    letGo(std::move(replaced));
    pixmapItem->setVisible(true);
    placeItem();
    pixmapItem->update();
}

void GraphicsImageViewer::startAnimation()
{
    playback->start();
}

void GraphicsImageViewer::stopAnimation()
{
    playback->stop();
}

void GraphicsImageViewer::togglePlayback()
{
    playback->toggle();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    playback->setLoop(mode);
}

void GraphicsImageViewer::presentFrame(const QPixmap &frame)
{
    // A frame of the current size only swaps pixels. A non-null frame of another size refits, so
    // 320×240 frames followed by a 640×480 one change the fit. A null frame replaces the picture
    // with nothing.
    if (pixmap && frame.size() == pixmap->size())
        setFramePixmap(std::make_unique<QPixmap>(frame));
    else if (!frame.isNull())
        setPixmapAndFit(std::make_unique<QPixmap>(frame));
    else
        setFramePixmap(std::make_unique<QPixmap>(frame)); // damaged frame: shows nothing
}

void GraphicsImageViewer::onAnimationTimer()
{
    playback->advance();
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    return playback->showFrame(frame);
}

void GraphicsImageViewer::nextFrame()
{
    playback->next();
}

void GraphicsImageViewer::prevFrame()
{
    playback->previous();
}

// ---------------------------------------------------------------------------
// Mouse, wheel, gestures and keys

bool GraphicsImageViewer::event(QEvent *event)
{
    // Pinch gestures and native zoom gestures are consumed here. Other native gestures, and a
    // screen change once the ratio is refreshed, go on to the base class.
    switch (event->type()) {
    case QEvent::Gesture:
        return processGesture(static_cast<QGestureEvent *>(event));
    case QEvent::NativeGesture: {
        // Touchpad pinch as delivered by the X11 and Wayland back ends.
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            nativeMagnifyEvent(float(gesture->value()), 0, 0);
        else if (gesture->gestureType() == Qt::SmartZoomNativeGesture)
            nativeSmartMagnifyEvent(float(gesture->value()), 0, 0);
        else
            break;
        return true;
    }
    case QEvent::ScreenChangeInternal:
        refreshDevicePixelRatio();
        break;
    default:
        break;
    }
    return QGraphicsView::event(event);
}

bool GraphicsImageViewer::processGesture(QGestureEvent *event)
{
    // Only a pinch under the mouse whose scale changed is taken. The factor is the step since the
    // last event, so 1.05 becomes a magnify delta of 0.05.
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch || !underMouse()
        || !(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return false;
    event->accept(pinch);
    // The incremental factor: one gesture event is a small part of the pinch.
    if (pinch->scaleFactor() != 1.0)
        GraphicsImageViewer::nativeMagnifyEvent(float(pinch->scaleFactor() - 1), 0, 0);
    return true;
}

bool GraphicsImageViewer::nativeMagnifyEvent(float delta, float, float)
{
    // False only when interaction is off. A delta that yields no factor is still consumed.
    if (!interactionEnabled)
        return false;
    if (const auto factor = ViewerInputController::magnifyFactor(delta))
        zoomCommand(cursorAnchor(), float(currentScale() * *factor));
    return true;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent(float, float, float)
{
    if (!interactionEnabled)
        return false;
    // The fit mode to switch to comes from the input controller, given the current mode.
    if (const auto mode = ViewerInputController::smartMagnifyTarget(fitModeValue))
        setFitMode(*mode);
    return true;
}

bool GraphicsImageViewer::nativeSwipeEvent(float, float, float)
{
    // Swipes are consumed and do nothing.
    return true;
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    // The base class goes first, and the press is recorded only if no item accepted it.
    if (!interactionEnabled || !hasPixmap() || event->isAccepted())
        return;
    input->press(roundedPoint(event->position()));
    // A right press also sets the zoom anchor at the press point.
    if (event->button() == Qt::RightButton)
        camera->setAnchor(input->pressPoint());
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!interactionEnabled || !hasPixmap())
        return;
    using Kind = ViewerInputController::Move::Kind;
    const ViewerInputController::Move step =
        input->move(roundedPoint(event->position()), event->buttons(),
                    {scaledImageSize(), viewport()->size(), currentDevicePixelRatio(), currentScale()});
    // The cursor changes when a pan or a drag zoom begins. Fast drawing stays forced until the
    // release.
    if (step.panStarted || step.zoomStarted)
        viewport()->setCursor(step.panStarted ? Qt::ClosedHandCursor : Qt::SizeVerCursor);
    if (step.fastDrawing)
        forceFastTransformation = true;
    if (step.kind == Kind::NotOurs) {
        event->ignore();
    } else if (step.kind == Kind::DraggedOut) {
        emit draggedOut();
    } else if (step.kind == Kind::Pan) {
        scrollByPixels(step.scrollBy.x(), step.scrollBy.y());
        keepViewPosition();
    } else if (step.kind == Kind::Zoom) {
        fitModeValue = FreeZoom;
        zoomAtAnchor(float(step.scale));
        keepImageInView();
        // A drag zoom that lands exactly on the fit scale returns the view to FitToWindow.
        if (currentScale() == fitWindowScale)
            fitModeValue = FitToWindow;
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    if (!interactionEnabled) {
        // With interaction off, the controller's pressed state is still cleared before the base
        // class sees the release.
        ViewerInputController::clearPressed();
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    viewport()->unsetCursor();
    // The drawing mode that the drag forced to fast is restored to the one the current scale calls
    // for.
    if (forceFastTransformation) {
        forceFastTransformation = false;
        pixmapItem->setTransformationMode(currentTransformationMode());
    }
    // When the controller did not handle the release, or there is no picture, the event goes to
    // the base class and is then ignored, so it reaches the parent.
    if (!input->release() || !hasPixmap()) {
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    }
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    // Accepted in every case: the wheel never scrolls the view.
    event->accept();
    if (!interactionEnabled)
        return;
    // Each step is one cursor zoom. Steps of -2 zoom out twice: 1.0, then 0.8, then 0.64.
    const int steps = input->wheel(event->phase(), event->angleDelta().y());
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0)
            zoomInCursor();
        else
            zoomOutCursor();
    }
    // Called after the steps are applied, even when there were none.
    input->wheelDone();
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    // Keys never move the view.
    event->accept();
}
