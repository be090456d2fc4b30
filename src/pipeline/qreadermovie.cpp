/*
 * Reads the images of a file through Qt's image reader, keeping its own frame number. A frame is
 * read again on every currentImage call: first by the own readers, otherwise by Qt's reader after
 * a jump. openReader must run before any other call gives a frame.
 */
#include "pipeline/qreadermovie.h"

#include <QFile>
#include <QImageReader>

#include "pipeline/iqshrunkread.h"

QReaderMovie::QReaderMovie() = default;

QReaderMovie::~QReaderMovie()
{
    // The reader goes before the file it reads from is closed.
    m_reader.reset();
    if (m_file)
        m_file->close();
}

bool QReaderMovie::openReader(const QString& path, const QByteArray& format, HeaderTest test)
{
    m_reader.reset();
    m_currentFrame = 0;
    m_frameCount = 0;
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_reader = std::make_unique<QImageReader>(m_file.get(), format);
    // An image count of -1 (unknown) becomes 0, which leaves the source invalid.
    if (test == HeaderTest::Skip || m_reader->canRead())
        m_frameCount = qMax(0, m_reader->imageCount());
    return isValid();
}

QRect QReaderMovie::frameRect() const
{
    return QRect();
}

QImage QReaderMovie::currentImage() const
{
    if (!isValid())
        return QImage();
    // What our own readers read: an icon's PNG entry without Qt's reader
    // unpacking its texts, a page Qt's reader gets wrong.
    if (const std::optional<QImage> own = readOwnFrame(*m_reader, m_currentFrame))
        return *own;
    // A frame the reader cannot reach gives a null image.
    if (!m_reader->jumpToImage(m_currentFrame))
        return QImage();
    return m_reader->read();
}

QPixmap QReaderMovie::currentPixmap() const
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QReaderMovie::jumpToFrame(int frameNumber)
{
    // Only moves the number; the frame is read when currentImage asks for it.
    if (!isValid() || frameNumber < 0 || frameNumber >= m_frameCount)
        return false;
    m_currentFrame = frameNumber;
    return true;
}

int QReaderMovie::currentFrameNumber() const
{
    return isValid() ? m_currentFrame : 0;
}

int QReaderMovie::nextFrameDelay() const
{
    return 300;
}

int QReaderMovie::frameCount() const
{
    return isValid() ? m_frameCount : 0;
}

bool QReaderMovie::isValid() const
{
    return m_reader && m_frameCount > 0;
}

QString QReaderMovie::lastErrorString() const
{
    return QString();
}
