#include "browser/iqimagefileitem.h"

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqsmoothscale.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqfilecost.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqfilethumbthread.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqshrunkread.h"

#include <QFileInfo>
#include <QImageReader>

IQImageFileItem::IQImageFileItem(const QString& path)
    : IQFileItem(path)
{
}

QImage IQImageFileItem::scaledImage(QSize box) const
{
    return thumbnailImage(box, nullptr);
}

QImage IQImageFileItem::thumbnailImage(QSize box, QString* refusal) const
{
    // Refused from the header, before any pixel: a pipe given as an image
    // would block the reader, a small file can declare gigabytes.
    const QString refused = IQFileThumbThread::refusalBeforeReading(storedPath());
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        return QImage();
    }
    // Read small where Qt's reader would decode gigabytes first.
    const QImage shrunk = readShrunkPicture(storedPath(), box);
    if (!shrunk.isNull())
        return shrunk;
    // Fitted into the box, a side of a long thin picture would round to 0,
    // which no reader makes: at least a pixel.
    const auto fitted = [&box](const QSize& size) {
        return size.isValid() ? size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : size;
    };
    const QSize png = IQPngRowReader::storedSize(storedPath());
    const QImage own = readPngAsQtScales(storedPath(), fitted(png));
    if (!own.isNull())
        return own;
    QFile file(storedPath());
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    // A finite limit: a file declaring a gigantic size reads as null (error
    // picture) instead of allocating gigabytes on the GUI thread.
    applyImageReaderLimit();
    const QSize size = storedSize(reader);
    if (!IQImageReadLimit::allowsThumbnailOf(size, reader.format())) {
        if (refusal)
            *refusal = IQAnimationBound::overReadLimitText();
        return QImage();
    }
    if (!size.isValid()) {
        // Without a known size a scaled read would squash the picture into the
        // box; read it whole and scale it here instead.
        const QImage image = reader.read();
        if (image.isNull())
            return image;
        return IQSmoothScale::scaled(image, image.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    // Palette, 1-bit and 16-bit straight-alpha pictures in full colour.
    return readScaled(reader, fitted(size));
}

QString IQImageFileItem::displayName()
{
    return QFileInfo(filePath()).fileName();
}

QImage IQImageFileItem::image()
{
    if (!IQFileCost::mayRead(filePath()))
        return QImage();
    QFile file(filePath());
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    applyImageReaderLimit();
    // What Qt's reader gets wrong, and an icon's PNG entry, by our own readers.
    if (const std::optional<QImage> own = readOwnFrame(reader, 0))
        return *own;
    return reader.read();
}
