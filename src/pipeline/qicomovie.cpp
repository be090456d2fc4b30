#include "qicomovie.h"

#include <QFile>
#include <QImageReader>

QIcoMovie::QIcoMovie() = default;

QIcoMovie::~QIcoMovie()
{
    delete m_reader;
    if (m_file)
        m_file->close();
    delete m_file;
}

bool QIcoMovie::open(const QString& path)
{
    m_valid = false;
    // Opened once by its creator; a second open starts afresh instead of leaking.
    delete m_reader;
    m_reader = nullptr;
    delete m_file;
    m_currentFrame = 0;
    m_frameCount = 0;
    m_file = new QFile(path);
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_reader = new QImageReader(m_file, QByteArrayLiteral("ico"));
    m_frameCount = m_reader->canRead() ? qMax(0, m_reader->imageCount()) : 0;
    m_valid = m_frameCount > 0;
    return m_valid;
}

QRect QIcoMovie::frameRect() const
{
    return QRect();
}

QImage QIcoMovie::currentImage() const
{
    if (!m_valid || !m_reader->jumpToImage(m_currentFrame))
        return QImage();
    return m_reader->read();
}

QPixmap QIcoMovie::currentPixmap() const
{
    return QPixmap::fromImage(currentImage());
}

bool QIcoMovie::jumpToFrame(int frameNumber)
{
    if (!m_valid || frameNumber < 0 || frameNumber >= m_frameCount)
        return false;
    m_currentFrame = frameNumber;
    return true;
}

int QIcoMovie::currentFrameNumber() const
{
    return m_valid ? m_currentFrame : 0;
}

int QIcoMovie::nextFrameDelay() const
{
    return 300;
}

int QIcoMovie::loopCount() const
{
    return -1;
}

int QIcoMovie::frameCount() const
{
    return m_valid ? m_frameCount : 0;
}

bool QIcoMovie::isValid() const
{
    return m_valid;
}

bool QIcoMovie::jumpToNextFrame()
{
    if (!m_valid)
        return false;
    const int next = m_currentFrame + 1 == m_frameCount ? 0 : m_currentFrame + 1;
    return jumpToFrame(next);
}

QString QIcoMovie::lastErrorString() const
{
    return QString();
}
