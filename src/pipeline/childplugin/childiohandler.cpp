/*
 * Implements a Qt image handler that gets a file's facts and frames from IQChildReader rather than
 * decoding them itself. facts() asks the reader at most once, lazily, and caches the answer in
 * m_facts. readUpTo fills m_read: a first need for frame 0 reads one frame, and any later need
 * reads every frame again from the start. read and jumpToImage both go through readUpTo, with
 * m_next holding the index the next read returns. A device that is an IQStopSource can stop the
 * reader's work through stopRequested.
 */
#include "pipeline/childplugin/childiohandler.h"

#include <QFile>
#include <QImage>
#include <QVariant>

#include "codecs/iqstopsource.h"

QString ChildIOHandler::path() const
{
    // A device that is not a QFile gives an empty path, which facts, canRead and readUpTo all
    // treat as nothing to read.
    const auto* file = qobject_cast<const QFile*>(device());
    return file ? file->fileName() : QString();
}

bool ChildIOHandler::stopRequested() const
{
    const auto* source = dynamic_cast<const IQStopSource*>(device());
    return source && source->stopRequested();
}

bool ChildIOHandler::isDocument() const
{
    return IQChildReader::kindOfKey(format()).startsWith("svg");
}

const IQChildReader::Outcome& ChildIOHandler::facts() const
{
    // The outcome is cached even when empty or refused, so the facts are asked for at most once
    // per handler.
    if (!m_facts) {
        const QString file = path();
        m_facts = file.isEmpty() ? IQChildReader::Outcome()
                                 : IQChildReader::facts(file, format(), [this] { return stopRequested(); });
    }
    return *m_facts;
}

bool ChildIOHandler::canRead() const
{
    if (!device() || path().isEmpty())
        return false;
    // True while read frames remain unreturned or the file may still give more.
    return m_next < m_read.frames.size() || !m_allRead;
}

bool ChildIOHandler::readUpTo(int index)
{
    if (index < m_read.frames.size())
        return true;
    if (m_allRead || path().isEmpty())
        return false;
    // A file whose facts passed a limit or failed the reader is not tried
    // again: its refusal stands.
    if (!facts().refusal.isEmpty()) {
        m_allRead = true;
        return false;
    }
    // The first frame alone for a still or a thumbnail; every frame once a
    // later one is wanted, read again from the first.
    const int asked = index == 0 ? 1 : 0;
    const IQChildReader::Outcome outcome =
        IQChildReader::run(path(), format(), IQChildReader::Ask::Read, m_scaledSize, asked,
                           [this] { return stopRequested(); });
    m_askedAll = asked == 0;
    // Reading ends for good when every frame was asked for, the kind is a document, the read
    // failed, or fewer frames came back than were asked for.
    m_allRead = m_askedAll || isDocument() || !outcome.read || outcome.picture.frames.size() < asked;
    // A failed read keeps the frames read earlier.
    if (outcome.read)
        m_read = outcome.picture;
    return index < m_read.frames.size();
}

bool ChildIOHandler::read(QImage* image)
{
    if (!image || !readUpTo(m_next))
        return false;
    *image = m_read.frames.at(m_next);
    ++m_next;
    return true;
}

QVariant ChildIOHandler::option(ImageOption option) const
{
    const IQChildReader::Outcome& told = facts();
    switch (option) {
    case Size:
        return told.read && told.picture.size.isValid() ? QVariant(told.picture.size) : QVariant();
    case ImageFormat:
        return told.read ? QVariant(int(told.picture.format)) : QVariant();
    case ScaledSize:
        return m_scaledSize;
    case Animation:
        return !isDocument();
    default:
        return QVariant();
    }
}

void ChildIOHandler::setOption(ImageOption option, const QVariant& value)
{
    if (option == ScaledSize)
        m_scaledSize = value.toSize();
}

bool ChildIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == ScaledSize || option == Animation;
}

int ChildIOHandler::imageCount() const
{
    if (isDocument())
        return 1;
    if (m_allRead)
        return int(m_read.frames.size());
    const IQChildReader::Outcome& told = facts();
    // Until every frame is read, this is the count the facts reported, or 0 if they failed.
    return told.read ? told.picture.frameCount : 0;
}

int ChildIOHandler::loopCount() const
{
    // Once frames are read, as the reader told it after them.
    if (!m_read.frames.isEmpty())
        return m_read.loopCount;
    const IQChildReader::Outcome& told = facts();
    return told.read ? told.picture.loopCount : 0;
}

int ChildIOHandler::nextImageDelay() const
{
    // The delay after the frame last read.
    const int last = m_next - 1;
    // After reading frame 0, m_next is 1, so frame 0's delay is returned; before any read it is 0.
    return last >= 0 && last < m_read.delays.size() ? m_read.delays.at(last) : 0;
}

int ChildIOHandler::currentImageNumber() const
{
    // Gives 0 both before any read and after the first one.
    return qMax(0, m_next - 1);
}

bool ChildIOHandler::jumpToImage(int imageNumber)
{
    if (imageNumber < 0 || !readUpTo(imageNumber))
        return false;
    // Only positions the handler; the next read returns imageNumber.
    m_next = imageNumber;
    return true;
}

// With m_next at 2, frame 2 is skipped and the next read returns frame 3.
bool ChildIOHandler::jumpToNextImage()
{
    // Past the frame a read would give.
    return jumpToImage(m_next + 1);
}
