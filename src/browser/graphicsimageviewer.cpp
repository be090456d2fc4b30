#include "browser/graphicsimageviewer.h"

#include "browser/viewerfitmodel.h"
#include "browser/viewerinputmodel.h"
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

constexpr double kSceneSize = 200000.0;
const QColor kBackground(34, 34, 34);

QPoint roundedPoint(QPointF p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

} // namespace

bool GraphicsImageViewer::mousePressed = false;

// ---------------------------------------------------------------------------
// Construction and settings

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent)
    : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    grabGesture(Qt::PinchGesture);

    scroller = new ViewerScroller(scrollDuration, scrollUpdateInterval, this);
    for (QTimeLine *timeline : {scroller->horizontal(), scroller->vertical()})
        connect(timeline, &QTimeLine::finished, this,
                &GraphicsImageViewer::onScrollTimelineFinished);
    connect(scroller->horizontal(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(scroller->vertical(), &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);

    playback = new ViewerPlaybackController(
        [this](const QPixmap &frame) { presentFrame(frame); }, this);
    connect(playback, &ViewerPlaybackController::frameChanged, this,
            &GraphicsImageViewer::frameChanged);
    connect(playback, &ViewerPlaybackController::animationPaused, this,
            &GraphicsImageViewer::animationPaused);
    connect(playback, &ViewerPlaybackController::playbackFinished, this,
            &GraphicsImageViewer::playbackFinished);
    scaleTimer = new QTimer(this);
    scaleTimer->setObjectName(QStringLiteral("scaleTimer"));
    scaleTimer->setSingleShot(true);
    scaleTimer->setInterval(80);
    connect(scaleTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);

    auto *item = new ViewerPixmapItem;
    pixmapItem = item;
    // Animation frames change too often for halved copies to be worth making.
    levels = new ViewerLevelsCache(
        item, [this]() -> const QPixmap * { return playback->hasSource() ? nullptr : pixmap.get(); }, this);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    pixmapItem->setScale(1.0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    imageScene = new QGraphicsScene(0, 0, kSceneSize, kSceneSize, this);
    imageScene->setBackgroundBrush(kBackground);
    // One item: an index only costs time.
    imageScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    imageScene->addItem(pixmapItem);
    setFrameShape(QFrame::NoFrame);
    setScene(imageScene);

    auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    GraphicsImageViewer::readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    levels->drop();
    scroller->stop();
}

void GraphicsImageViewer::readSettings()
{
    expandLimit = 4.0;
    expandImage = true;
    smoothAnimation = true;
    smoothUpscaling = true;
    keepFitMode = false;
    zoomStep = 0.2;
    defaultFitMode = FitToWindow;
    zoomFocus = FocusViewportCenter;
    onFullscreenModeChanged(fullscreenMode);
    if (hasPixmap())
        updateScaleRange();
    setScalingFilter(BilinearFilter);
    setFitMode(defaultFitMode);
}

void GraphicsImageViewer::setExpandImage(bool mode)
{
    expandImage = mode;
    if (hasPixmap())
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setZoomStep(double step)
{
    zoomStep = step;
}

void GraphicsImageViewer::setZoomStep()
{
    zoomStep = 0.05;
}

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    if (filter == scalingFilterValue)
        return;
    scalingFilterValue = filter;
    pixmapItem->setTransformationMode(currentTransformationMode());
    if (filter == NearestFilter && hasPixmap())
        pixmapItem->setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::setFilterNearest()
{
    setScalingFilter(NearestFilter);
}

void GraphicsImageViewer::setFilterBilinear()
{
    setScalingFilter(BilinearFilter);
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

void GraphicsImageViewer::enableInteraction()
{
    interactionEnabled = true;
}

void GraphicsImageViewer::disableInteraction()
{
    interactionEnabled = false;
}

void GraphicsImageViewer::setFrameFilter(FrameFilter fn, void *userData)
{
    playback->setFrameFilter(fn, userData);
}

void GraphicsImageViewer::show()
{
    setMouseTracking(false);
    QGraphicsView::show();
    setMouseTracking(true);
}

void GraphicsImageViewer::hide()
{
    setMouseTracking(false);
    QGraphicsView::hide();
}

double GraphicsImageViewer::currentDevicePixelRatio() const
{
    return devicePixelRatioF();
}

// ---------------------------------------------------------------------------
// Showing pictures

bool GraphicsImageViewer::hasPixmap() const
{
    return pixmap && !pixmap->isNull();
}

namespace {

// The shown picture, once replaced, is usually held by nothing else: a huge
// one is freed off the GUI thread, so the next frame is not held up by it.
void letGo(std::unique_ptr<QPixmap> replaced)
{
    if (replaced)
        IQBackgroundRelease::release(std::move(*replaced));
}

} // namespace

void GraphicsImageViewer::placeItem()
{
    pixmapItem->setOffset(ViewerFitModel::itemOffsetFor(pixmap ? pixmap->size() : QSize(),
                                        currentDevicePixelRatio(), imageScene->sceneRect().size()));
    pixmapItem->setTransformOriginPoint(pixmapItem->boundingRect().center());
}

void GraphicsImageViewer::showImage(std::unique_ptr<QPixmap> newPixmap)
{
    GraphicsImageViewer::closeImage();
    if (newPixmap && !newPixmap->isNull())
        setPixmapAndFit(std::move(newPixmap));
}

void GraphicsImageViewer::replaceImage(std::unique_ptr<QPixmap> newPixmap)
{
    if (!newPixmap || newPixmap->isNull())
        return;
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
    std::unique_ptr<QPixmap> replaced = std::exchange(pixmap, std::move(newPixmap));
    pixmap->setDevicePixelRatio(currentDevicePixelRatio());
    pixmapItem->setPixmap(*pixmap);
    letGo(std::move(replaced));
    pixmapItem->setTransformationMode(scalingFilterValue == BilinearFilter
                                          ? Qt::SmoothTransformation
                                          : Qt::FastTransformation);
    pixmapItem->setVisible(true);
    placeItem();

    updateScaleRange();
    fitNewPicture();
    levels->pictureShown();
    requestScaling();
    viewport()->update();
}

// A new picture takes the default fit, or keeps the lock's scale and place.
void GraphicsImageViewer::fitNewPicture()
{
    if (!(keepFitMode && fitModeValue != FreeZoom))
        fitModeValue = defaultFitMode;
    if (lockMode != NoLock) {
        fitModeValue = FreeZoom;
        zoomWithFocus(lockedScale);
        if (lockMode == LockView)
            restoreViewPosition();
    } else {
        applyFitMode();
    }
}

void GraphicsImageViewer::closeImage()
{
    scroller->stop();
    dropScaledLevels();
    pixmapItem->setPixmap(QPixmap());
    pixmapItem->setScale(1.0);
    letGo(std::move(pixmap));
    playback->release();
    centerOn(sceneRect().center());
    viewport()->update();
}

bool GraphicsImageViewer::hasImage() const
{
    return hasPixmap();
}

bool GraphicsImageViewer::isAnimation() const
{
    return playback->hasSource();
}

QImage GraphicsImageViewer::currentImage() const
{
    return pixmap ? pixmap->toImage() : QImage();
}

QPixmap GraphicsImageViewer::currentPixmap() const
{
    return pixmap ? *pixmap : QPixmap();
}

QSize GraphicsImageViewer::sourceSize() const
{
    return pixmap ? pixmap->size() : QSize(0, 0);
}

double GraphicsImageViewer::currentScale() const
{
    return pixmapItem->scale();
}

double GraphicsImageViewer::minScale() const
{
    return minScaleValue;
}

double GraphicsImageViewer::maxScale() const
{
    return maxScaleValue;
}

ImageFitMode GraphicsImageViewer::fitMode() const
{
    return fitModeValue;
}

ScalingFilter GraphicsImageViewer::scalingFilter() const
{
    return scalingFilterValue;
}

QWidget *GraphicsImageViewer::widget()
{
    return this;
}

void GraphicsImageViewer::removeSceneItem(QGraphicsItem *item)
{
    imageScene->removeItem(item);
}

GraphicsImageViewer::ImageScrolling GraphicsImageViewer::imageScrolling() const
{
    return ScrollingDefault;
}

void GraphicsImageViewer::dropScaledLevels()
{
    levels->drop();
}

// ---------------------------------------------------------------------------
// Scale range and fitting

bool GraphicsImageViewer::imageFitsViewport() const
{
    if (!pixmap)
        return true;
    return ViewerFitModel::fitsViewport(pixmap->size(), viewport()->size(), currentDevicePixelRatio());
}

void GraphicsImageViewer::computeFitWindowScale()
{
    if (!pixmap)
        return;
    fitWindowScale = ViewerFitModel::fitWindowScaleFor(pixmap->size(), viewport()->size(),
                                       currentDevicePixelRatio(), expandImage, expandLimit);
}

void GraphicsImageViewer::updateScaleRange()
{
    computeFitWindowScale();
    minScaleValue = ViewerFitModel::minimumScaleFor(imageFitsViewport(), fitWindowScale, lockMode != NoLock,
                                    lockedScale);
    emit scaleRangeChanged(minScaleValue, maxScaleValue);
}

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    scaleTimer->stop();
    scroller->stop();
    fitModeValue = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal()
{
    setFitMode(OriginalSize);
}

void GraphicsImageViewer::setFitWidth()
{
    setFitMode(FitToWidth);
}

void GraphicsImageViewer::setFitWindow()
{
    setFitMode(FitToWindow);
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
    case FreeZoom:
        break;
    }
}

void GraphicsImageViewer::applyFitWindow()
{
    if (!hasPixmap())
        return;
    if (imageFitsViewport() && !expandImage) {
        zoomWithFocus(1.0f);
        return;
    }
    if (currentScale() != fitWindowScale) {
        pixmapItem->setVisible(true);
        applyScale(float(fitWindowScale));
    }
    centerOnImage();
}

void GraphicsImageViewer::applyFitWidth()
{
    if (!hasPixmap())
        return;
    const double scale = ViewerFitModel::fitWidthScaleFor(pixmap->size(), viewport()->width(),
                                          currentDevicePixelRatio(), expandImage, expandLimit);
    if (currentScale() != scale) {
        pixmapItem->setVisible(true);
        applyScale(float(scale));
    }
    centerImageIfSmaller();
    if (scaledImageSize().height() > viewport()->height())
        centerOn(viewCentre().x(), 0);
    keepImageEdgesInView();
}

void GraphicsImageViewer::zoomWithFocus(float scale)
{
    if (!hasPixmap())
        return;
    switch (zoomFocus) {
    case FocusNone:
        applyScale(scale);
        centerImageIfSmaller();
        if (scaledImageSize().height() > viewport()->height())
            centerOn(sceneRect().center().x(), 0);
        break;
    case FocusViewportCenter:
        setZoomAnchor(viewportCentre());
        zoomAtAnchor(scale);
        break;
    case FocusCursor:
        setZoomAnchor(viewport()->mapFromGlobal(QCursor::pos()));
        zoomAtAnchor(scale);
        break;
    }
    centerImageIfSmaller();
    keepImageEdgesInView();
}

void GraphicsImageViewer::applyScale(float scale)
{
    if (!hasPixmap())
        return;
    const double s = ViewerFitModel::clampScale(scale, minScaleValue, maxScaleValue);
    pixmapItem->setScale(s);
    pixmapItem->setTransformationMode(currentTransformationMode());
    pixmapItem->setVisible(true);
    emit scaleChanged(s);
}

Qt::TransformationMode GraphicsImageViewer::currentTransformationMode() const
{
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
    if (!hasPixmap() || playback->hasSource())
        return;
    const double scale = currentScale();
    if (scale == 1.0 || scale >= scalingThreshold)
        return;
    const QRectF area = pixmapItem->sceneBoundingRect();
    emit scalingRequested(ViewerFitModel::scalingRequestSize(area.size(), currentDevicePixelRatio()),
                          scalingFilterValue);
}

// ---------------------------------------------------------------------------
// Zooming

QPoint GraphicsImageViewer::viewportCentre() const
{
    return QPoint((viewport()->width() - 1) / 2, (viewport()->height() - 1) / 2);
}

QPointF GraphicsImageViewer::viewCentre() const
{
    return mapToScene(viewport()->rect()).boundingRect().center();
}

void GraphicsImageViewer::setZoomAnchor(QPoint viewportPoint)
{
    anchorViewPoint = viewportPoint;
    anchorItemPoint = pixmapItem->mapFromScene(mapToScene(viewportPoint));
}

void GraphicsImageViewer::zoomAtAnchor(float scale)
{
    if (currentScale() == double(scale))
        return;
    const QPointF centre = viewCentre();
    applyScale(scale);
    const QPointF anchorScene = pixmapItem->mapToScene(anchorItemPoint);
    const QPointF q = anchorScene - mapToScene(QPoint(0, 0));
    // centerOn truncates; rounding keeps the anchored point from creeping on repeated steps.
    centerOn(centre - (QPointF(anchorViewPoint) - q) + QPointF(0.5, 0.5));
    requestScaling();
}

void GraphicsImageViewer::finishZoomCommand()
{
    centerImageIfSmaller();
    keepImageEdgesInView();
    fitModeValue = ViewerFitModel::fitModeAfterZoom(currentScale(), fitWindowScale);
}

void GraphicsImageViewer::zoomIn()
{
    setZoomAnchor(viewportCentre());
    zoomAtAnchor(float(currentScale() * (1 + zoomStep)));
    finishZoomCommand();
}

void GraphicsImageViewer::zoomOut()
{
    setZoomAnchor(viewportCentre());
    zoomAtAnchor(float(currentScale() * (1 - zoomStep)));
    finishZoomCommand();
}

void GraphicsImageViewer::zoomCursorBy(double factor)
{
    setZoomAnchor(underMouse() ? viewport()->mapFromGlobal(QCursor::pos()) : viewportCentre());
    zoomAtAnchor(float(currentScale() * factor));
    finishZoomCommand();
}

void GraphicsImageViewer::zoomInCursor()
{
    if (!underMouse()) {
        zoomIn();
        return;
    }
    zoomCursorBy(1 + zoomStep);
}

void GraphicsImageViewer::zoomOutCursor()
{
    if (!underMouse()) {
        zoomOut();
        return;
    }
    zoomCursorBy(1 - zoomStep);
}

void GraphicsImageViewer::zoom(float scale)
{
    setZoomAnchor(viewportCentre());
    zoomAtAnchor(scale);
    finishZoomCommand();
}

// ---------------------------------------------------------------------------
// Geometry helpers

QSize GraphicsImageViewer::scaledImageSize() const
{
    const QRectF area = pixmapItem->sceneBoundingRect();
    return QSize(int(std::lround(area.width())), int(std::lround(area.height())));
}

QRect GraphicsImageViewer::scaledImageArea() const
{
    const QRectF area = pixmapItem->sceneBoundingRect();
    return QRect(mapFromScene(area.topLeft()), mapFromScene(area.bottomRight()));
}

void GraphicsImageViewer::centerOnImage()
{
    centerOn(pixmapItem->sceneBoundingRect().center());
}

void GraphicsImageViewer::centerImageIfSmaller()
{
    if (!hasPixmap())
        return;
    QPointF centre = viewCentre();
    const QSize size = scaledImageSize();
    if (viewport()->width() >= size.width())
        centre.setX(sceneRect().center().x());
    if (viewport()->height() >= size.height())
        centre.setY(sceneRect().center().y());
    centerOn(centre);
}

void GraphicsImageViewer::keepImageEdgesInView()
{
    const QRect area = scaledImageArea();
    const int dx = ViewerFitModel::edgeShift(area.left(), area.right(), viewport()->width());
    const int dy = ViewerFitModel::edgeShift(area.top(), area.bottom(), viewport()->height());
    if (dx == 0 && dy == 0)
        return;
    centerOn(viewCentre() + QPointF(dx, dy));
}

// ---------------------------------------------------------------------------
// Locks

void GraphicsImageViewer::toggleLockZoom()
{
    toggleLock(LockZoom);
}

void GraphicsImageViewer::toggleLockView()
{
    toggleLock(LockView);
}

void GraphicsImageViewer::toggleLock(ViewLockMode mode)
{
    if (!hasImage())
        return;
    if (lockMode == mode) {
        lockMode = NoLock;
        return;
    }
    lockMode = mode;
    lockedScale = currentScale();
    fitModeValue = FreeZoom;
    if (mode == LockView)
        saveViewPosition();
}

bool GraphicsImageViewer::lockZoomEnabled() const
{
    return lockMode == LockZoom;
}

bool GraphicsImageViewer::lockViewEnabled() const
{
    return lockMode == LockView;
}

void GraphicsImageViewer::saveViewPosition()
{
    const QPointF position = ViewerFitModel::viewPositionFor(mapToScene(viewportCentre()),
                                             pixmapItem->sceneBoundingRect());
    viewX = position.x();
    viewY = position.y();
}

void GraphicsImageViewer::restoreViewPosition()
{
    centerOn(ViewerFitModel::sceneCentreFor(QPointF(viewX, viewY), pixmapItem->sceneBoundingRect()));
    centerImageIfSmaller();
    keepImageEdgesInView();
}

// ---------------------------------------------------------------------------
// Resize, show and screen changes

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    pressPoint = mapFromGlobal(QCursor::pos());
    const QWidget *parent = parentWidget();
    if (!(parent ? parent->isVisible() : isVisible()))
        return;
    scroller->stop();
    if (hasPixmap())
        updateScaleRange();
    switch (fitModeValue) {
    case OriginalSize:
    case FreeZoom:
        centerImageIfSmaller();
        keepImageEdgesInView();
        break;
    case FitToWindow:
        applyFitWindow();
        break;
    case FitToWidth:
        applyFitWidth();
        break;
    }
    viewport()->update();
    scaleTimer->start();
    if (lockMode == LockView)
        saveViewPosition();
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
    if (fitModeValue == FreeZoom)
        applyScale(float(currentScale()));
    else
        applyFitMode();
    viewport()->update();
}

// ---------------------------------------------------------------------------
// Smooth and immediate scrolling

void GraphicsImageViewer::scrollUp()
{
    smoothScroll(0, -scrollStep);
}

void GraphicsImageViewer::scrollDown()
{
    smoothScroll(0, scrollStep);
}

void GraphicsImageViewer::scrollLeft()
{
    smoothScroll(-scrollStep, 0);
}

void GraphicsImageViewer::scrollRight()
{
    smoothScroll(scrollStep, 0);
}

void GraphicsImageViewer::smoothScroll(int dx, int dy)
{
    // Only the sign counts: each command is one step.
    if (dx != 0)
        scroller->scroll(Qt::Horizontal, horizontalScrollBar()->value(),
                         dx > 0 ? scrollStep : -scrollStep, scrollSpeedFactor);
    if (dy != 0)
        scroller->scroll(Qt::Vertical, verticalScrollBar()->value(),
                         dy > 0 ? scrollStep : -scrollStep, scrollSpeedFactor);
    if (lockMode == LockView)
        saveViewPosition();
}

void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    centerImageIfSmaller();
    keepImageEdgesInView();
    viewport()->update();
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    centerImageIfSmaller();
    keepImageEdgesInView();
    viewport()->update();
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (lockMode == LockView)
        saveViewPosition();
}

void GraphicsImageViewer::scrollToPosition(int x, int y)
{
    scroller->stop();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centerImageIfSmaller();
    keepImageEdgesInView();
    if (lockMode == LockView)
        saveViewPosition();
}

void GraphicsImageViewer::scrollByPixels(int dx, int dy)
{
    scrollToPosition(horizontalScrollBar()->value() + dx, verticalScrollBar()->value() + dy);
}

// ---------------------------------------------------------------------------
// Animation playback (the stepping and timing are the controller's)

bool GraphicsImageViewer::showAnimation(std::unique_ptr<QMovieProxy> &&source)
{
    if (!source || !source->isValid())
        return false;
    GraphicsImageViewer::closeImage();
    playback->take(std::move(source));
    pixmapItem->setTransformationMode(smoothAnimation ? Qt::SmoothTransformation
                                                      : Qt::FastTransformation);
    setFramePixmap(std::make_unique<QPixmap>(playback->filteredFrame()));
    emit durationChanged(playback->frameDelay(), playback->frameCount());
    updateScaleRange();
    fitNewPicture();
    startAnimation();
    return true;
}

void GraphicsImageViewer::setFramePixmap(std::unique_ptr<QPixmap> frame)
{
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
    switch (event->type()) {
    case QEvent::Gesture:
        return processGesture(static_cast<QGestureEvent *>(event));
    case QEvent::NativeGesture: {
        // Touchpad pinch as delivered by the X11 and Wayland back ends.
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            nativeMagnifyEvent(float(gesture->value()), 0, 0);
            return true;
        }
        if (gesture->gestureType() == Qt::SmartZoomNativeGesture) {
            nativeSmartMagnifyEvent(float(gesture->value()), 0, 0);
            return true;
        }
        break;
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
    if (!interactionEnabled)
        return false;
    // The delta is incremental: scale by it rather than by a whole zoom step per event.
    if (delta != 0 && delta > -1)
        zoomCursorBy(1.0 + delta);
    return true;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent(float, float, float)
{
    if (!interactionEnabled)
        return false;
    switch (fitModeValue) {
    case OriginalSize:
    case FreeZoom:
        setFitWindow();
        break;
    case FitToWindow:
        setFitOriginal();
        break;
    case FitToWidth:
        break;
    }
    return true;
}

bool GraphicsImageViewer::nativeSwipeEvent(float, float, float)
{
    return true;
}

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (!interactionEnabled || !hasPixmap()) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted())
        return;
    dragPoint = pressPoint = roundedPoint(event->position());
    if (event->button() == Qt::RightButton)
        setZoomAnchor(pressPoint);
    mousePressed = true;
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    if (!interactionEnabled || !hasPixmap() || !mousePressed || dragState == DragWheel)
        return;
    const QPoint position = roundedPoint(event->position());
    if (event->buttons() & Qt::LeftButton) {
        if (dragState == DragNone) {
            const QSize size = scaledImageSize();
            if (size.width() <= viewport()->width() && size.height() <= viewport()->height()) {
                dragState = DragOutCandidate;
            } else {
                dragState = DragPan;
                viewport()->setCursor(Qt::ClosedHandCursor);
            }
        }
        if (dragState == DragOutCandidate) {
            if (ViewerInputModel::dragOutReached(position - pressPoint, dragOutThreshold)) {
                dragState = DragNone;
                emit draggedOut();
            }
        } else if (dragState == DragPan) {
            const QSize size = scaledImageSize();
            if (size.width() > viewport()->width() || size.height() > viewport()->height()) {
                const QPoint delta = dragPoint - position;
                scrollByPixels(delta.x(), delta.y());
                dragPoint = position;
                if (lockMode == LockView)
                    saveViewPosition();
            }
        }
    } else if (event->buttons() & Qt::RightButton) {
        const double dpr = currentDevicePixelRatio();
        if (dragState != DragZoom) {
            if (!ViewerInputModel::rightDragStarted(position.y() - pressPoint.y(), dpr))
                return;
            viewport()->setCursor(Qt::SizeVerCursor);
            dragState = DragZoom;
            if (ViewerInputModel::forcesFastZoom(viewport()->size(), fastZoomArea))
                forceFastTransformation = true;
        }
        const int dy = dragPoint.y() - position.y();
        const double scale = ViewerInputModel::rightDragScale(currentScale(), dy, dpr);
        fitModeValue = FreeZoom;
        dragPoint = position;
        zoomAtAnchor(float(scale));
        centerImageIfSmaller();
        keepImageEdgesInView();
        if (currentScale() == fitWindowScale)
            fitModeValue = FitToWindow;
    } else {
        event->ignore();
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    mousePressed = false;
    if (!interactionEnabled) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    viewport()->unsetCursor();
    if (forceFastTransformation) {
        forceFastTransformation = false;
        pixmapItem->setTransformationMode(currentTransformationMode());
    }
    if (!hasPixmap() || dragState == DragNone) {
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    }
    dragState = DragNone;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!interactionEnabled)
        return;
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd) {
        wheelAccumulator = 0;
        return;
    }
    dragState = DragWheel;
    const int steps = ViewerInputModel::wheelZoomSteps(wheelAccumulator, event->angleDelta().y());
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0)
            zoomInCursor();
        else
            zoomOutCursor();
    }
    dragState = DragNone;
}

void GraphicsImageViewer::keyPressEvent(QKeyEvent *event)
{
    // Keys never move the view.
    event->accept();
}
