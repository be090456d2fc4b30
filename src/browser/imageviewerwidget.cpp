/*
 * Wraps one GraphicsImageViewer in a zero-margin layout and passes picture, zoom, playback and
 * cursor requests on to it, checking first whether the viewer is shown and whether it holds an
 * animation. Two flags carry the state. `hidden` is switched by showViewer and hideViewer, which
 * make and cut the relays for duration, frame and pause signals. `connected` is switched by
 * connectViewer and disableInteraction, which make and cut the command connections and turn the
 * viewer's interaction on or off. Picture calls go through preamble, then start the cursor timer.
 */
#include "browser/imageviewerwidget.h"

#include "browser/graphicsimageviewer.h"
#include "pipeline/qmovieproxy.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace {

// Registered before main so that the read worker's queued signal can carry a source.
const int movieProxyTypeId = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");

} // namespace

void ImageViewerWidget::registerMovieProxyType()
{
    // Repeats the load-time registration; Qt returns the same type id for a name that is already
    // registered.
    qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
}

ImageViewerWidget::ImageViewerWidget(QWidget *parent)
    : ViewerRelayWidget(parent)
{
    // A null argument makes init build the widget's own viewer.
    init(nullptr);
}

ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *adopted, QWidget *parent)
    : ViewerRelayWidget(parent)
{
    init(adopted);
}

void ImageViewerWidget::init(GraphicsImageViewer *adopted)
{
    // The constant is only referenced here; its registration already ran when it was initialised.
    Q_UNUSED(movieProxyTypeId);
    viewerLayout = new QHBoxLayout;
    viewerLayout->setContentsMargins(0, 0, 0, 0);
    viewerLayout->setSpacing(0);
    setLayout(viewerLayout);

    // An adopted viewer is used as given, and the destructor deletes it just like one created
    // here.
    viewer = adopted ? adopted : new GraphicsImageViewer(this);
    viewerLayout->addWidget(viewer);
    viewer->hide();
    setLeadViewer(viewer);

    relayViewer(viewer);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this,
            &ImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::playbackFinished, this,
            &ImageViewerWidget::onAnimationPlaybackFinished);
    // UniqueConnection keeps a second init from connecting hideCursor twice.
    connect(&cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor,
            Qt::UniqueConnection);

    showViewer();
    connectViewer();
}

ImageViewerWidget::~ImageViewerWidget()
{
    // Stopped before the viewer is deleted, so no timeout arrives during teardown.
    cursorTimer.stop();
    delete viewer;
}

void ImageViewerWidget::showViewer()
{
    // The hidden guard makes the relays once per shown period; without it, each call would add
    // duplicate connections and repeat every signal.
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
    // Closing the image before hiding leaves the viewer empty, and cutting the relays stops its
    // frame and pause signals from reaching listeners while hidden.
    hidden = true;
    viewer->closeImage();
    viewer->hide();
    cut(relayConnections);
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
    // Command connections are rebuilt on every connect and cut by disableInteraction, unlike the
    // lock connections above.
    for (const Command &command : viewCommands())
        commandConnections << connect(this, command.signal, viewer, command.slot);
    commandConnections << connect(viewer, &GraphicsImageViewer::draggedOut, this,
                                  &ImageViewerWidget::draggedOut);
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
    cut(commandConnections);
    viewer->disableInteraction();
    connected = false;
}

// ---------------------------------------------------------------------------
// Pictures

void ImageViewerWidget::preamble()
{
    // A hidden viewer only needs showing; a visible one has any running animation stopped before
    // the next picture is handed over.
    if (hidden)
        showViewer();
    else if (viewer->isAnimation())
        viewer->stopAnimation();
}

void ImageViewerWidget::startCursorTimer()
{
    // An active timer is left running, unlike hideCursorTimed(true) and mouse moves, which restart
    // it.
    if (!cursorTimer.isActive())
        cursorTimer.start(cursorTimeout);
}

bool ImageViewerWidget::showImage(std::unique_ptr<QPixmap> pixmap)
{
    // A null pixmap is refused before preamble, so the current picture and its playback stay
    // untouched.
    if (!pixmap)
        return false;
    preamble();
    viewer->showImage(std::move(pixmap));
    startCursorTimer();
    return true;
}

bool ImageViewerWidget::showImage(const QImage &image)
{
    // make_unique never yields null, so even a null QImage passes the check in the overload above.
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
    // The viewer reports whether it kept the source; the cursor timer starts either way.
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
// Zoom

void ImageViewerWidget::slotZoom(double scale)
{
    // The scale is narrowed from double to float for the viewer.
    viewer->zoom(float(scale));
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

bool ImageViewerWidget::hasImage() const
{
    // Reports no image while hidden, matching hideViewer, which closes the image.
    return !hidden && viewer->hasImage();
}

void ImageViewerWidget::onScaleChanged(double scale)
{
    // Scale changes from a widget that is not visible are dropped rather than queued.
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
    // Start and stop also check hidden; pause, seek and the frame steps check only isAnimation.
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
    // Playback is stopped first, then the requested frame is shown.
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
// Cursor and mouse

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // With restartTimer false, a running countdown keeps its remaining time.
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
    // Only a blank cursor is reset, so any other shape set elsewhere stays.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    startCursorTimer();
    // Ignored so the release also reaches the parent widget.
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!connected) {
        // While disconnected, moves are accepted and stop here, leaving the cursor and its timer
        // alone.
        event->accept();
        return;
    }
    // While the left or right button is held, as in a drag, the cursor timer is not restarted.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        cursorTimer.start(cursorTimeout);
    }
    event->ignore();
}

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    // The viewer is told first; the widget's own flag is updated after.
    viewer->onFullscreenModeChanged(mode);
    fullscreenMode = mode;
}
