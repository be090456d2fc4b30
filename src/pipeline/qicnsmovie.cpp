#include "qicnsmovie.h"

#include <QFile>
#include <QImageReader>

QIcnsMovie::QIcnsMovie() = default;

QIcnsMovie::~QIcnsMovie()
{
    delete m_handler;
    if (m_file)
        m_file->close();
    delete m_file;
}

bool QIcnsMovie::open(const QString& path, const QByteArray& format)
{
    // Opened once by its creator; a second open starts afresh instead of leaking.
    delete m_handler;
    m_handler = nullptr;
    delete m_file;
    m_currentFrame = 0;
    m_frameCount = 0;
    m_file = new QFile(path);
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_handler = new QImageReader(m_file, format);
    m_frameCount = qMax(0, m_handler->imageCount());
    return isValid();
}

QRect QIcnsMovie::frameRect() const
{
    return QRect();
}

QImage QIcnsMovie::currentImage() const
{
    if (!isValid() || !m_handler->jumpToImage(m_currentFrame))
        return QImage();
    return m_handler->read();
}

QPixmap QIcnsMovie::currentPixmap() const
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QIcnsMovie::jumpToFrame(int frameNumber)
{
    if (!isValid() || frameNumber < 0 || frameNumber >= m_frameCount)
        return false;
    m_currentFrame = frameNumber;
    return true;
}

int QIcnsMovie::currentFrameNumber() const
{
    return isValid() ? m_currentFrame : 0;
}

int QIcnsMovie::nextFrameDelay() const
{
    return 300;
}

int QIcnsMovie::loopCount() const
{
    return isValid() ? -1 : 0;
}

int QIcnsMovie::frameCount() const
{
    return isValid() ? m_frameCount : 0;
}

bool QIcnsMovie::isValid() const
{
    return m_handler && m_frameCount > 0;
}

bool QIcnsMovie::jumpToNextFrame()
{
    return isValid() && jumpToFrame(m_currentFrame + 1);
}

QString QIcnsMovie::lastErrorString() const
{
    return QString();
}
