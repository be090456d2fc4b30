#include "imageviewerwidget.h"

#include "graphicsimageviewer.h"
#include "qmovieproxy.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Registered before main so that the read worker's queued signal can carry a source.
const int movieProxyTypeId = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

} // namespace

void ImageViewerWidget::registerMovieProxyType()
{
    qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
}

ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : QWidget(parent)
{
    init(nullptr);
}

ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *adopted, QWidget *parent)
    : QWidget(parent)
{
    init(adopted);
}

void ImageViewerWidget::init(GraphicsImageViewer *adopted)
{
    Q_UNUSED(movieProxyTypeId);
    viewerLayout = new QHBoxLayout;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    viewerLayout->setContentsMargins(0, 0, 0, 0);
    viewerLayout->setSpacing(0);
    setLayout(viewerLayout);

    viewer = adopted ? adopted : new GraphicsImageViewer(this);
    viewerLayout->addWidget(viewer);
    viewer->hide();

    connect(viewer, &GraphicsImageViewer::scalingRequested, this,
            &ImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this,
            &ImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::playbackFinished, this,
            &ImageViewerWidget::onAnimationPlaybackFinished);
    connect(this, &ImageViewerWidget::setFilterNearest, viewer,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, viewer,
            &GraphicsImageViewer::setFilterBilinear);
    connect(&cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor,
            Qt::UniqueConnection);

    showViewer();
    connectViewer();
}

ImageViewerWidget::~ImageViewerWidget()
{
    cursorTimer.stop();
    delete viewer;
}

void ImageViewerWidget::showViewer()
{
    if (!hidden)
        return;
    relayConnections = {
        connect(viewer, &GraphicsImageViewer::durationChanged, this,
                &ImageViewerWidget::durationChanged),
        connect(viewer, &GraphicsImageViewer::frameChanged, this,
                &ImageViewerWidget::frameChanged),
        connect(viewer, &GraphicsImageViewer::animationPaused, this,
                &ImageViewerWidget::animationPaused),
    };
    viewer->show();
    hidden = false;
}

void ImageViewerWidget::hideViewer()
{
    if (hidden)
        return;
    hidden = true;
    viewer->closeImage();
    viewer->hide();
    for (const auto &c : std::as_const(relayConnections))
        disconnect(c);
    relayConnections.clear();
}

void ImageViewerWidget::connectViewer()
{
    if (connected)
        return;
    // The lock toggles survive disableInteraction, so they are made only once.
    if (lockConnections.isEmpty()) {
        lockConnections = {
            connect(this, &ImageViewerWidget::toggleLockZoom, viewer,
                    &GraphicsImageViewer::toggleLockZoom),
            connect(this, &ImageViewerWidget::toggleLockView, viewer,
                    &GraphicsImageViewer::toggleLockView),
        };
    }
    commandConnections = {
        connect(this, &ImageViewerWidget::zoomIn, viewer, &GraphicsImageViewer::zoomIn),
        connect(this, &ImageViewerWidget::zoomOut, viewer, &GraphicsImageViewer::zoomOut),
        connect(this, &ImageViewerWidget::zoomInCursor, viewer,
                &GraphicsImageViewer::zoomInCursor),
        connect(this, &ImageViewerWidget::zoomOutCursor, viewer,
                &GraphicsImageViewer::zoomOutCursor),
        connect(this, &ImageViewerWidget::scrollUp, viewer, &GraphicsImageViewer::scrollUp),
        connect(this, &ImageViewerWidget::scrollDown, viewer, &GraphicsImageViewer::scrollDown),
        connect(this, &ImageViewerWidget::scrollLeft, viewer, &GraphicsImageViewer::scrollLeft),
        connect(this, &ImageViewerWidget::scrollRight, viewer, &GraphicsImageViewer::scrollRight),
        connect(this, &ImageViewerWidget::fitWindow, viewer, &GraphicsImageViewer::setFitWindow),
        connect(this, &ImageViewerWidget::fitWidth, viewer, &GraphicsImageViewer::setFitWidth),
        connect(this, &ImageViewerWidget::fitOriginal, viewer,
                &GraphicsImageViewer::setFitOriginal),
        connect(viewer, &GraphicsImageViewer::draggedOut, this, &ImageViewerWidget::draggedOut),
    };
    viewer->enableInteraction();
    connected = true;
}

void ImageViewerWidget::enableInteraction()
{
    connectViewer();
}

void ImageViewerWidget::disableInteraction()
{
    if (!connected)
        return;
    for (const auto &c : std::as_const(commandConnections))
        disconnect(c);
    commandConnections.clear();
    viewer->disableInteraction();
    connected = false;
}

// ---------------------------------------------------------------------------
// Pictures

void ImageViewerWidget::preamble()
{
    if (hidden)
        showViewer();
    else if (viewer->isAnimation())
        viewer->stopAnimation();
}

void ImageViewerWidget::startCursorTimer()
{
    if (!cursorTimer.isActive())
        cursorTimer.start(cursorTimeout);
}

bool ImageViewerWidget::showImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return false;
    preamble();
    viewer->showImage(std::move(pixmap));
    startCursorTimer();
    return true;
}

bool ImageViewerWidget::showImage(const QImage &image)
{
    return showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
}

void ImageViewerWidget::replaceImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    preamble();
    viewer->replaceImage(std::move(pixmap));
    startCursorTimer();
}

void ImageViewerWidget::showImageKeepingAnimation(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    preamble();
    viewer->showImageKeepingAnimation(std::move(pixmap));
    startCursorTimer();
}

bool ImageViewerWidget::showAnimation(std::unique_ptr<QMovieProxy> movie)
{
    // A source the viewer would refuse leaves the current picture and its playback alone.
    if (!movie || !movie->isValid())
        return false;
    preamble();
    const bool taken = viewer->showAnimation(std::move(movie));
    startCursorTimer();
    return taken;
}

void ImageViewerWidget::closeImage()
{
    viewer->closeImage();
    showCursor();
}

QImage ImageViewerWidget::currentImage() const
{
    return viewer->currentImage();
}

// ---------------------------------------------------------------------------
// Zoom and fit

void ImageViewerWidget::setFitMode(ImageFitMode mode)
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
    default:
        break;
    }
}

void ImageViewerWidget::slotZoomIn()
{
    emit zoomIn();
}

void ImageViewerWidget::slotZoomOut()
{
    emit zoomOut();
}

void ImageViewerWidget::slotZoom(double scale)
{
    viewer->zoom(float(scale));
}

double ImageViewerWidget::currentScale() const
{
    return hidden ? 1.0 : viewer->currentScale();
}

double ImageViewerWidget::minScale() const
{
    return viewer->minScale();
}

double ImageViewerWidget::maxScale() const
{
    return viewer->maxScale();
}

ImageFitMode ImageViewerWidget::fitMode() const
{
    return viewer->fitMode();
}

void ImageViewerWidget::setExpandImage(bool mode)
{
    viewer->setExpandImage(mode);
}

void ImageViewerWidget::setFrameFilter(FrameFilter fn, void *userData)
{
    viewer->setFrameFilter(fn, userData);
}

void ImageViewerWidget::setZoomStep(double step)
{
    viewer->setZoomStep(step);
}

QRect ImageViewerWidget::imageArea() const
{
    return hidden ? QRect() : viewer->scaledImageArea();
}

QSize ImageViewerWidget::sourceSize() const
{
    return hidden ? QSize(0, 0) : viewer->sourceSize();
}

bool ImageViewerWidget::hasImage() const
{
    return !hidden && viewer->hasImage();
}

bool ImageViewerWidget::lockZoomEnabled() const
{
    return viewer->lockZoomEnabled();
}

bool ImageViewerWidget::lockViewEnabled() const
{
    return viewer->lockViewEnabled();
}

ScalingFilter ImageViewerWidget::scalingFilter() const
{
    return viewer->scalingFilter();
}

void ImageViewerWidget::onScaleChanged(double scale)
{
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double minScale, double maxScale)
{
    if (isVisible())
        emit scaleRangeChanged(minScale, maxScale);
}

// ---------------------------------------------------------------------------
// Playback

void ImageViewerWidget::startPlayback()
{
    if (hidden || !viewer->isAnimation())
        return;
    viewer->startAnimation();
}

void ImageViewerWidget::stopPlayback()
{
    if (hidden || !viewer->isAnimation())
        return;
    viewer->stopAnimation();
}

void ImageViewerWidget::pauseResumePlayback()
{
    if (viewer->isAnimation())
        viewer->togglePlayback();
}

void ImageViewerWidget::seek(int pos)
{
    if (!viewer->isAnimation())
        return;
    viewer->stopAnimation();
    viewer->showAnimationFrame(pos);
}

void ImageViewerWidget::frameStep()
{
    if (!viewer->isAnimation())
        return;
    viewer->stopAnimation();
    viewer->nextFrame();
}

void ImageViewerWidget::frameStepBack()
{
    if (!viewer->isAnimation())
        return;
    viewer->stopAnimation();
    viewer->prevFrame();
}

void ImageViewerWidget::setLoopPlayback(bool mode)
{
    viewer->setLoopPlayback(mode);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    if (!hidden)
        emit playbackFinished();
}

// ---------------------------------------------------------------------------
// Cursor, mouse and keys

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    if (restartTimer || !cursorTimer.isActive())
        cursorTimer.start(cursorTimeout);
}

void ImageViewerWidget::hideCursor()
{
    // The cursor is never blanked: only the timer ends.
    cursorTimer.stop();
}

void ImageViewerWidget::showCursor()
{
    cursorTimer.stop();
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    startCursorTimer();
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!connected) {
        event->accept();
        return;
    }
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        cursorTimer.start(cursorTimeout);
    }
    event->ignore();
}

void ImageViewerWidget::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

bool ImageViewerWidget::focusNextPrevChild(bool)
{
    return false;
}

void ImageViewerWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void ImageViewerWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void ImageViewerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    viewer->onFullscreenModeChanged(mode);
    fullscreenMode = mode;
}

void ImageViewerWidget::showContextMenu()
{
    // No menu is offered.
    Q_UNUSED(mapFromGlobal(QCursor::pos()));
}

void ImageViewerWidget::showContextMenu(QPoint)
{
}

void ImageViewerWidget::hideContextMenu()
{
}
