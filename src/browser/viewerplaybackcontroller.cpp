#include "browser/viewerplaybackcontroller.h"

#include "pipeline/qmovieproxy.h"

#include <QImage>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
// How soon playback looks again for a frame still being decoded elsewhere.
constexpr int kFramePollMs = 10;
} // namespace

ViewerPlaybackController::ViewerPlaybackController(Present presentFrame, QObject *parent)
    : QObject(parent), present(std::move(presentFrame))
{
    frameTimer = new QTimer(this);
    frameTimer->setObjectName(QStringLiteral("frameTimer"));
    frameTimer->setSingleShot(true);
    connect(frameTimer, &QTimer::timeout, this, &ViewerPlaybackController::advance,
            Qt::UniqueConnection);
    requestTimer = new QTimer(this);
    requestTimer->setObjectName(QStringLiteral("requestTimer"));
    requestTimer->setSingleShot(true);
    connect(requestTimer, &QTimer::timeout, this, &ViewerPlaybackController::takeRequestedFrame);
}

ViewerPlaybackController::~ViewerPlaybackController()
{
    frameTimer->stop();
    requestTimer->stop();
}

void ViewerPlaybackController::take(std::unique_ptr<QMovieProxy> source)
{
    requestedFrame = -1;
    requestTimer->stop();
    movie = std::move(source);
    movie->jumpToFrame(0);
}

void ViewerPlaybackController::release()
{
    stop();
    requestedFrame = -1;
    requestTimer->stop();
    movie.reset();
}

QPixmap ViewerPlaybackController::filteredFrame()
{
    QPixmap frame = movie->currentPixmap();
    if (frameFilter)
        frameFilter(frame, frameFilterData);
    emit frameChanged(movie->currentFrameNumber(), frame.toImage());
    return frame;
}

int ViewerPlaybackController::frameDelay() const
{
    return movie ? movie->nextFrameDelay() : 0;
}

int ViewerPlaybackController::frameCount() const
{
    return movie ? movie->frameCount() : 0;
}

void ViewerPlaybackController::start()
{
    if (!movie || movie->frameCount() <= 1)
        return;
    stop();
    emit animationPaused(false);
    frameTimer->start(std::max(1, movie->nextFrameDelay()));
}

void ViewerPlaybackController::stop()
{
    if (!movie)
        return;
    emit animationPaused(true);
    frameTimer->stop();
}

void ViewerPlaybackController::toggle()
{
    if (!movie)
        return;
    if (frameTimer->isActive())
        stop();
    else
        start();
}

void ViewerPlaybackController::setLoop(bool mode)
{
    if (movie && !loopPlayback && mode)
        start();
    loopPlayback = mode;
}

void ViewerPlaybackController::presentCurrentFrame()
{
    present(filteredFrame());
}

void ViewerPlaybackController::advance()
{
    if (!movie)
        return;
    if (!movie->nextFrameReady()) {
        frameTimer->start(kFramePollMs);
        return;
    }
    // Played on from a frame asked for while paused: it comes first.
    if (requestedFrame >= 0) {
        takeRequestedFrame();
        frameTimer->start(std::max(1, movie->nextFrameDelay()));
        return;
    }
    if (movie->currentFrameNumber() >= movie->frameCount() - 1) {
        if (!loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        movie->jumpToFrame(0);
    } else if (!movie->jumpToNextFrame()) {
        stop();
        return;
    }
    presentCurrentFrame();
    frameTimer->start(std::max(1, movie->nextFrameDelay()));
}

bool ViewerPlaybackController::showFrame(int frame)
{
    if (!movie || frame < 0 || frame >= movie->frameCount())
        return false;
    if (frame == movie->currentFrameNumber() && requestedFrame < 0)
        return true;
    // A source that decodes elsewhere walks there itself; the click returns
    // at once and the frame on screen stays until the asked one is there.
    if (movie->requestFrame(frame)) {
        requestedFrame = frame;
        takeRequestedFrame();
        return true;
    }
    requestedFrame = -1;
    requestTimer->stop();
    walkTo(frame);
    presentCurrentFrame();
    return true;
}

void ViewerPlaybackController::takeRequestedFrame()
{
    if (!movie || requestedFrame < 0)
        return;
    if (!movie->nextFrameReady()) {
        requestTimer->start(kFramePollMs);
        return;
    }
    requestTimer->stop();
    const int frame = std::exchange(requestedFrame, -1);
    // At hand now: taken without a wait. A frame the source could not give
    // leaves the one shown.
    movie->jumpToFrame(frame);
    presentCurrentFrame();
}

void ViewerPlaybackController::walkTo(int frame)
{
    // Sources decode forwards only: an earlier frame is reached from the start.
    if (frame < movie->currentFrameNumber())
        movie->jumpToFrame(0);
    // A step that does not reach the following frame ends the walk: a damaged
    // file may count frames its source never gives.
    while (movie->currentFrameNumber() < frame) {
        const int from = movie->currentFrameNumber();
        if (!movie->jumpToNextFrame() || movie->currentFrameNumber() != from + 1)
            break;
    }
}

int ViewerPlaybackController::steppedFrom() const
{
    return requestedFrame >= 0 ? requestedFrame : movie->currentFrameNumber();
}

void ViewerPlaybackController::next()
{
    if (!movie)
        return;
    const int following = steppedFrom() + 1;
    showFrame(following >= movie->frameCount() ? 0 : following);
}

void ViewerPlaybackController::previous()
{
    if (!movie)
        return;
    const int current = steppedFrom();
    showFrame(current == 0 ? movie->frameCount() - 1 : current - 1);
}

void ViewerPlaybackController::setFrameFilter(FrameFilter fn, void *userData)
{
    frameFilter = fn;
    frameFilterData = userData;
}
