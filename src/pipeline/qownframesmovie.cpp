/*
 * Plays frames composed by IQOwnFrameReader, keeping only the newest frame in memory. readFrame is
 * the single step forward. jumpToFrame reads forward to a later frame and rewinds the reader for
 * an earlier one, so a backward jump decodes every frame up to the target again. Every query
 * returns data only after open has opened the reader and read its first frame.
 */
#include "pipeline/qownframesmovie.h"

#include <QPixmap>

namespace {
// A frame that carries no delay is shown at this pace, as by Qt's movie.
constexpr int kDefaultDelay = 100;
} // namespace

QOwnFramesMovie::QOwnFramesMovie() = default;

QOwnFramesMovie::~QOwnFramesMovie() = default;

bool QOwnFramesMovie::open(const QString& path)
{
    current = QImage();
    currentFrame = -1;
    valid = reader.open(path) && readFrame();
    return valid;
}

bool QOwnFramesMovie::readFrame()
{
    // The canvas the reader draws on is let go of first, or the read copies it.
    current = QImage();
    current = reader.readNext();
    if (current.isNull())
        return false;
    // The reader's next frame number less one is the frame just read: after the first read this
    // gives 0.
    currentFrame = reader.nextFrame() - 1;
    delay = reader.lastDelay();
    return true;
}

QRect QOwnFramesMovie::frameRect() const
{
    return valid ? QRect(QPoint(0, 0), reader.canvasSize()) : QRect();
}

QImage QOwnFramesMovie::currentImage() const
{
    return valid ? current : QImage();
}

QPixmap QOwnFramesMovie::currentPixmap() const
{
    return valid ? QPixmap::fromImage(current) : QPixmap();
}

bool QOwnFramesMovie::jumpToFrame(int frameNumber)
{
    if (!valid || frameNumber < 0 || frameNumber >= reader.frameCount())
        return false;
    if (frameNumber == currentFrame)
        return true;
    if (frameNumber < currentFrame) {
        current = QImage();
        if (!reader.rewind())
            return false;
        // Set to -1, the loop below reads frame 0 first, just as open does.
        currentFrame = -1;
    }
    while (currentFrame < frameNumber) {
        if (!readFrame())
            return false;
    }
    return currentFrame == frameNumber;
}

int QOwnFramesMovie::currentFrameNumber() const
{
    return valid ? currentFrame : 0;
}

int QOwnFramesMovie::nextFrameDelay() const
{
    return valid && delay > 0 ? delay : kDefaultDelay;
}

int QOwnFramesMovie::loopCount() const
{
    return valid ? -1 : 0;
}

int QOwnFramesMovie::frameCount() const
{
    return valid ? reader.frameCount() : 0;
}

bool QOwnFramesMovie::isValid() const
{
    return valid;
}

bool QOwnFramesMovie::jumpToNextFrame()
{
    if (!valid)
        return false;
    // From the last frame the jump goes to 0, which rewinds.
    return jumpToFrame(currentFrame + 1 < reader.frameCount() ? currentFrame + 1 : 0);
}

QString QOwnFramesMovie::lastErrorString() const
{
    return QString();
}
