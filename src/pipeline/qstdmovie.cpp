#include "pipeline/qstdmovie.h"

#include <QCoreApplication>
#include <QMovie>
#include <QThread>

namespace {
// Formats that carry no delay for a frame are shown at this pace.
const int defaultDelay = 100;
} // namespace

QStdMovie::QStdMovie() = default;

QStdMovie::~QStdMovie()
{
    delete m_movie;
}

bool QStdMovie::open(const QString& path, const QByteArray& format)
{
    delete m_movie;
    m_movie = new QMovie;
    m_movie->setFileName(path);
    m_movie->setFormat(format);
    m_movie->jumpToFrame(0);
    // A file that decodes to no frame would show as an empty view.
    m_valid = m_movie->isValid() && !m_movie->currentImage().isNull();

    // Sources are often opened on a reader thread that ends right after the
    // hand-over; the viewer drives the movie from the GUI thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && m_movie->thread() != app->thread())
        m_movie->moveToThread(app->thread());
    return m_valid;
}

QRect QStdMovie::frameRect() const
{
    return m_valid ? m_movie->frameRect() : QRect();
}

QImage QStdMovie::currentImage() const
{
    return m_valid ? m_movie->currentImage() : QImage();
}

QPixmap QStdMovie::currentPixmap() const
{
    return m_valid ? m_movie->currentPixmap() : QPixmap();
}

bool QStdMovie::jumpToFrame(int frameNumber)
{
    return m_valid && m_movie->jumpToFrame(frameNumber);
}

int QStdMovie::currentFrameNumber() const
{
    return m_valid ? m_movie->currentFrameNumber() : 0;
}

int QStdMovie::nextFrameDelay() const
{
    if (!m_valid)
        return defaultDelay;
    const int delay = m_movie->nextFrameDelay();
    return delay == 0 ? defaultDelay : delay;
}

int QStdMovie::loopCount() const
{
    return m_valid ? -1 : 0;
}

int QStdMovie::frameCount() const
{
    return m_valid ? m_movie->frameCount() : 0;
}

bool QStdMovie::isValid() const
{
    return m_valid;
}

bool QStdMovie::jumpToNextFrame()
{
    if (!m_valid)
        return false;
    const int from = m_movie->currentFrameNumber();
    if (!m_movie->jumpToNextFrame())
        return false;
    // Qt's movie starts over when the next frame it counted cannot be read (a
    // cut or damaged file), and says it went on: that is no step, or a walk
    // to the frame would go round for ever.
    const int to = m_movie->currentFrameNumber();
    return to == from + 1 || (to == 0 && from == m_movie->frameCount() - 1);
}

QString QStdMovie::lastErrorString() const
{
    return m_movie ? m_movie->lastErrorString() : QString();
}
