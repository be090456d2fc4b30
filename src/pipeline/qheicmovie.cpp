/*
 * Plays the images of one file through a single Qt image reader, one frame each, wrapping to the
 * first image after the last. Every query but lastErrorString answers empty or zero until open
 * succeeds, and each currentImage call jumps the reader back to the current frame and decodes it
 * again.
 */
#include "pipeline/qheicmovie.h"

#include <QImageReader>

QHEICMovie::QHEICMovie() = default;

QHEICMovie::~QHEICMovie()
{
    delete m_reader;
}

bool QHEICMovie::open(const QString& path)
{
    m_valid = false;
    m_currentFrame = 0;
    delete m_reader;
    m_reader = new QImageReader(path);
    // Any earlier reader is deleted first, so a failed open leaves an invalid source rather than
    // the old one.
    m_valid = m_reader->canRead() && m_reader->imageCount() >= 1;
    return m_valid;
}

QRect QHEICMovie::frameRect() const
{
    return m_valid ? QRect(QPoint(0, 0), m_reader->size()) : QRect();
}

QImage QHEICMovie::currentImage() const
{
    if (!m_valid)
        return QImage();
    // Reading moves the reader on; go back so every call gives the current image.
    m_reader->jumpToImage(m_currentFrame);
    return m_reader->read();
}

QPixmap QHEICMovie::currentPixmap() const
{
    return QPixmap::fromImage(currentImage());
}

bool QHEICMovie::jumpToFrame(int frameNumber)
{
    if (!m_valid || frameNumber < 0 || frameNumber >= m_reader->imageCount())
        return false;
    m_reader->jumpToImage(frameNumber);
    m_currentFrame = frameNumber;
    return true;
}

int QHEICMovie::currentFrameNumber() const
{
    return m_valid ? m_currentFrame : 0;
}

int QHEICMovie::nextFrameDelay() const
{
    return 100;
}

int QHEICMovie::loopCount() const
{
    return -1;
}

int QHEICMovie::frameCount() const
{
    return m_valid ? m_reader->imageCount() : 0;
}

bool QHEICMovie::isValid() const
{
    return m_valid;
}

bool QHEICMovie::jumpToNextFrame()
{
    if (!m_valid)
        return false;
    // With three images, frame 2 goes on to frame 0.
    const int next = m_currentFrame + 1 == frameCount() ? 0 : m_currentFrame + 1;
    return jumpToFrame(next);
}

QString QHEICMovie::lastErrorString() const
{
    // The reader outlives a failed open, so its error stays readable.
    return m_reader ? m_reader->errorString() : QString();
}
