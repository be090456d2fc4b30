#include "pipeline/iqshrunkread.h"

#include <QImageReader>

#include "codecs/iqiconfile.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqscaledpngreader.h"
#include "codecs/iqshrinkingreader.h"
#include "codecs/iqsmoothscale.h"
#include "codecs/iqtiffpages.h"
#include "codecs/iqtiffrowreader.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/qscaledwebpmovie.h"

namespace {

// A picture Qt's reader gets wrong, read by the streaming readers fitted
// into the box (never enlarged) and turned as Qt turns it.
QImage readMisreadPicture(const QString& path, const QSize& box, QSize* storedSize)
{
    QFile file(path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    const QSize stored = ::storedSize(reader);
    if (stored.isEmpty() || box.isEmpty())
        return QImage();
    const QImageIOHandler::Transformations transformation = reader.transformation();
    const QSize upright = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                                          : stored;
    const QSize fitted = upright.width() <= box.width() && upright.height() <= box.height()
        ? upright
        : upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image = IQShrinkingReader::read(path, fitted, transformation);
    if (!image.isNull() && storedSize)
        *storedSize = stored;
    return image;
}

} // namespace

QImage readShrunkPicture(const QString& path, const QSize& box, QSize* storedSize,
                         const std::function<bool()>& stopped)
{
    // Whether Qt's reader gets a TIFF wrong is told by a walk of all its
    // pages, kept for the asks that follow.
    if (IQTiffRowReader::isTiff(path) && !IQTiffPages::of(path, stopped))
        return QImage();
    // An animated VovU's first frame straight at the box's size.
    if (IQShrinkingReader::choose(path).frames == IQShrinkingReader::Choice::Frames::Webp) {
        const QImage frame = QScaledWebpMovie::firstFrame(path, box, storedSize);
        if (!frame.isNull())
            return frame;
    }
    if (IQShrinkingReader::misreadByQt(path))
        return readMisreadPicture(path, box, storedSize);
    return IQScaledPngReader::read(path, box, storedSize);
}

QImage readMisreadFrame(QImageReader& reader, int frame, const std::function<bool()>& stopped,
                        IQImageReadLimit::Refusal* refusal)
{
    const QString path = reader.fileName();
    if (path.isEmpty() || !IQShrinkingReader::misreadByQt(path, frame))
        return QImage();
    return IQShrinkingReader::readPage(path, frame, reader.transformation(), stopped, refusal);
}

std::optional<QImage> readOwnFrame(QImageReader& reader, int frame, const std::function<bool()>& stopped,
                                   IQImageReadLimit::Refusal* refusal, bool texts)
{
    IQImageReadLimit::Refusal refused = IQImageReadLimit::Refusal::None;
    QImage page = readMisreadFrame(reader, frame, stopped, &refused);
    if (refusal)
        *refusal = refused;
    if (!page.isNull() || (stopped && stopped()) || refused != IQImageReadLimit::Refusal::None)
        return page;
    // A BMP or TGA of samples in bit fields whose reader finds no picture in
    // it holds none for Qt's reader either, which would make one up.
    if (IQShrinkingReader::choose(reader.fileName(), QSize(), QImageIOHandler::TransformationNone, frame).reader
        == IQShrinkingReader::Choice::Reader::Bitfields)
        return page;
    // An icon's PNG entry without Qt's reader unpacking its texts; one that
    // gives no picture here gives none to Qt's reader either, only after it
    // has unpacked them.
    std::optional<QImage> icon = IQIconFile::readPng(reader, frame, texts);
    if (icon && icon->isNull() && refusal)
        *refusal = IQImageReadLimit::Refusal::TooCostly;
    return icon;
}

QImage readFrameOf(QImageReader& reader, int frame, const std::function<bool()>& stopped)
{
    if (const std::optional<QImage> own = readOwnFrame(reader, frame, stopped))
        return *own;
    if (stopped && stopped())
        return QImage();
    const auto pages = IQTiffPages::of(reader.fileName(), stopped);
    if (pages && pages->count() > 1)
        return pages->readWithQt(frame, reader.autoTransform(), stopped);
    // Qt's GIF and VovU readers refuse to jump and step on every read; the
    // others move only when told to.
    reader.jumpToImage(frame);
    return reader.read();
}

QImage readPngAsQtScales(const QString& path, const QSize& size, QSize* storedSize,
                         const std::function<bool()>& stopped)
{
    const QSize stored = IQPngRowReader::storedSize(path);
    // Qt's reader reduces a PNG its own way.
    if (stored.isEmpty() || size.width() < stored.width() || size.height() < stored.height()
        || !IQPngRowReader::takes(path, stored))
        return QImage();
    QImage image = IQPngRowReader::read(path, stored, stopped);
    if (image.isNull())
        return image;
    if (storedSize)
        *storedSize = stored;
    return size == stored ? image : IQSmoothScale::scaled(image, size);
}
