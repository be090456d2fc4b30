#include "pipeline/qprefetchingmovie.h"

#include "codecs/iqleftoverwork.h"
#include "codecs/iqsmoothscale.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QtConcurrent>

#include <atomic>
#include <mutex>

namespace {

// A format a pixmap takes as it stands, given here on the worker: made on the
// GUI thread from any other, a pixmap of a huge frame would be searched for
// transparency and converted there.
QImage pixmapReady(QImage image)
{
    if (image.format() == QImage::Format_RGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32;
    return std::move(image).convertToFormat(format);
}

} // namespace

void QFrameWork::set(Work newWork)
{
    std::lock_guard<std::mutex> guard(lock);
    work = std::move(newWork);
    ++workVersion;
}

quint64 QFrameWork::version() const
{
    std::lock_guard<std::mutex> guard(lock);
    return workVersion;
}

QFrameWork::Work QFrameWork::current(quint64* version) const
{
    std::lock_guard<std::mutex> guard(lock);
    *version = workVersion;
    return work;
}

void QFrameWork::publish(const QImage& decoded, const QImage& worked, quint64 version)
{
    std::lock_guard<std::mutex> guard(lock);
    lastDecoded = decoded;
    lastWorked = worked;
    lastVersion = version;
}

bool QFrameWork::workedFor(const QImage& decoded, QImage* worked, quint64* version) const
{
    std::lock_guard<std::mutex> guard(lock);
    if (lastWorked.isNull() || lastDecoded.isNull() || lastDecoded.cacheKey() != decoded.cacheKey())
        return false;
    *worked = lastWorked;
    *version = lastVersion;
    return true;
}

// The wrapped source and what a decode needs; shared with a running job, so
// that the job may outlive the player.
struct QPrefetchingMovie::Source
{
    std::mutex mutex; // one decode at a time, on workers only
    std::unique_ptr<QMovieProxy> movie;
    QSize box;
    std::shared_ptr<QFrameWork> work;
    // The frame the player asked for last: a walk to another one is of no
    // use any more and ends at its next frame, so the newest request need
    // not wait for the rest of it. -1 once the player is gone.
    std::atomic<int> wanted{-1};

    // Brings the source to frameNumber the way a player would (from the start
    // for an earlier frame, then forwards) and gives that frame, fitted.
    Frame decode(int frameNumber)
    {
        // A frame whose decode runs out of memory is a frame that failed,
        // on whichever thread it was asked for.
        try {
            return decodeOnce(frameNumber);
        } catch (const std::bad_alloc&) {
            return Frame();
        }
    }

    Frame decodeOnce(int frameNumber)
    {
        std::lock_guard<std::mutex> lock(mutex);
        Frame frame;
        if (wanted.load() != frameNumber)
            return frame;
        if (frameNumber < movie->currentFrameNumber() && !movie->jumpToFrame(0))
            return frame;
        // Every step must reach the following frame: a source that starts
        // over or stays put short of it (a damaged file gives fewer frames
        // than it counts) would be walked for ever.
        while (movie->currentFrameNumber() < frameNumber) {
            if (wanted.load() != frameNumber)
                return frame;
            const int from = movie->currentFrameNumber();
            if (!movie->jumpToNextFrame() || movie->currentFrameNumber() != from + 1)
                return frame;
        }
        if (movie->currentFrameNumber() != frameNumber)
            return frame;
        frame.image = movie->currentImage();
        if (box.isValid() && (frame.image.width() > box.width() || frame.image.height() > box.height()))
            frame.image = IQSmoothScale::fitted(frame.image, box);
        frame.image = pixmapReady(std::move(frame.image));
        if (work && !frame.image.isNull()) {
            if (const QFrameWork::Work done = work->current(&frame.workVersion))
                frame.worked = pixmapReady(done(frame.image));
        }
        frame.number = frameNumber;
        frame.delay = movie->nextFrameDelay();
        frame.ok = !frame.image.isNull();
        return frame;
    }
};

QPrefetchingMovie::QPrefetchingMovie(std::unique_ptr<QMovieProxy> movie, const QSize& box,
                                     std::shared_ptr<QFrameWork> work)
    : source(std::make_shared<Source>())
{
    source->work = std::move(work);
    if (!movie || !movie->isValid())
        return;
    frames = movie->frameCount();
    rect = movie->frameRect();
    error = movie->lastErrorString();
    source->movie = std::move(movie);
    source->box = box;
    source->wanted = source->movie->currentFrameNumber();
    makeCurrent(source->decode(source->wanted));
    valid = shown.ok && frames > 0;
    if (valid)
        prefetchAfter(shown.number);
}

QPrefetchingMovie::~QPrefetchingMovie()
{
    if (!source->movie && !next.isValid())
        return;
    source->wanted = -1;
    // A huge source takes seconds to decode and a tenth of a second to free,
    // which the thread that lets it go (the GUI thread) must not wait for.
    IQLeftoverWork::start([source = std::move(source), next = std::move(next), shown = std::move(shown)]() mutable {
        next.waitForFinished();
        next = QFuture<Frame>();
        shown = Frame();
        source.reset();
    });
}

void QPrefetchingMovie::waitForLeftovers()
{
    IQLeftoverWork::waitForDone();
}

void QPrefetchingMovie::prefetchAfter(int frameNumber)
{
    if (frames <= 1)
        return;
    fetch(frameNumber + 1 < frames ? frameNumber + 1 : 0);
}

void QPrefetchingMovie::fetch(int frameNumber)
{
    // A decode still running for an older request is left to end on its own.
    nextNumber = frameNumber;
    source->wanted = frameNumber;
    next = QtConcurrent::run([source = source, number = frameNumber] {
        // A decode still queued when the program ends finds no application
        // left, and the source's reader would make a pixmap without one.
        if (QCoreApplication::closingDown())
            return Frame();
        return source->decode(number);
    });
}

QRect QPrefetchingMovie::frameRect() const
{
    return valid ? rect : QRect();
}

QImage QPrefetchingMovie::currentImage() const
{
    return valid ? shown.image : QImage();
}

QPixmap QPrefetchingMovie::currentPixmap() const
{
    // Already in a pixmap's format: taken over without a search or a copy.
    return valid ? QPixmap::fromImage(shown.image, Qt::NoOpaqueDetection) : QPixmap();
}

bool QPrefetchingMovie::jumpToFrame(int frameNumber)
{
    if (!valid || frameNumber < 0 || frameNumber >= frames)
        return false;
    if (frameNumber == shown.number) {
        // A request for another frame, overtaken by this one, left nothing ahead.
        if (!next.isValid())
            prefetchAfter(shown.number);
        return true;
    }
    if (!next.isValid() || nextNumber != frameNumber)
        fetch(frameNumber);
    // Waits only when the player did not ask first, or did not look.
    const Frame frame = next.result();
    next = QFuture<Frame>();
    nextNumber = -1;
    if (!frame.ok)
        return false;
    makeCurrent(frame);
    prefetchAfter(shown.number);
    return true;
}

void QPrefetchingMovie::makeCurrent(const Frame& frame)
{
    shown = frame;
    if (source->work && frame.ok)
        source->work->publish(frame.image, frame.worked, frame.workVersion);
}

int QPrefetchingMovie::currentFrameNumber() const
{
    return valid ? shown.number : 0;
}

int QPrefetchingMovie::nextFrameDelay() const
{
    return valid ? shown.delay : 100;
}

int QPrefetchingMovie::loopCount() const
{
    return valid ? -1 : 0;
}

int QPrefetchingMovie::frameCount() const
{
    return valid ? frames : 0;
}

bool QPrefetchingMovie::isValid() const
{
    return valid;
}

bool QPrefetchingMovie::jumpToNextFrame()
{
    if (!valid)
        return false;
    return jumpToFrame(shown.number + 1 < frames ? shown.number + 1 : 0);
}

QString QPrefetchingMovie::lastErrorString() const
{
    return valid ? error : QString();
}

bool QPrefetchingMovie::nextFrameReady() const
{
    return !next.isValid() || next.isFinished();
}

bool QPrefetchingMovie::requestFrame(int frameNumber)
{
    if (!valid || frameNumber < 0 || frameNumber >= frames)
        return false;
    if (next.isValid() && nextNumber == frameNumber)
        return true;
    if (frameNumber == shown.number) {
        // Back to the frame shown: whatever was asked before is of no use.
        source->wanted = frameNumber;
        next = QFuture<Frame>();
        nextNumber = -1;
        return true;
    }
    fetch(frameNumber);
    return true;
}
