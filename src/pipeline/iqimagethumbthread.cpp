#include "pipeline/iqimagethumbthread.h"

#include <QImageReader>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqprobedfile.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqshrunkread.h"

IQImageThumbThread::IQImageThumbThread(const QString& file, int row, const QSize& boxSize)
    : IQFileThumbThread(file, row, boxSize)
{
}

QSize IQImageThumbThread::scaledReadSize(const QSize& size, const QSize& boxSize)
{
    if (!size.isValid() || (size.width() <= boxSize.width() && size.height() <= boxSize.height()))
        return size;
    const double s = qMin(double(boxSize.width()) / size.width(), double(boxSize.height()) / size.height());
    // A very long, thin image would otherwise ask for a side of 0 and fail.
    return QSize(qMax(1, int(size.width() * s)), qMax(1, int(size.height() * s)));
}

QImage IQImageThumbThread::readImage(const QString& file, const QSize& boxSize, QSize* imageOriginalSize)
{
    return read(file, boxSize, imageOriginalSize);
}

IQFileThumbThread::Thumbnail IQImageThumbThread::thumbnailOf(const QString& file, const QSize& boxSize)
{
    QSize imageOriginalSize(-1, -1);
    QString refusal;
    QImage image = read(file, boxSize, &imageOriginalSize, &refusal);
    return thumbnail(std::move(image), imageOriginalSize, boxSize, refusal);
}

QImage IQImageThumbThread::read(const QString& file, const QSize& boxSize, QSize* imageOriginalSize,
                                QString* refusal)
{
    // Should memory run out inside a reader after all, the file gets the
    // error icon with the reason, and the program goes on.
    try {
        return readOnce(file, boxSize, imageOriginalSize, refusal);
    } catch (const std::bad_alloc&) {
        if (refusal)
            *refusal = IQAnimationBound::overReadLimitText();
        return QImage();
    }
}

QImage IQImageThumbThread::readOnce(const QString& file, const QSize& boxSize, QSize* imageOriginalSize,
                                    QString* refusal)
{
    // The error icon at once, with the reason, before any pixel is made.
    const QString refused = refusalBeforeReading(file);
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        return QImage();
    }
    // Never a whole decode of what is shown this small where it can be
    // avoided: a tiny file can stand for gigabytes of pixels.
    QSize stored;
    const QImage shrunk = readShrunkPicture(file, boxSize, &stored);
    if (!shrunk.isNull()) {
        if (imageOriginalSize)
            *imageOriginalSize = stored;
        return shrunk;
    }
    const QSize png = IQPngRowReader::storedSize(file);
    const QImage own = readPngAsQtScales(file, scaledReadSize(png, boxSize), imageOriginalSize);
    if (!own.isNull())
        return own;
    applyImageReaderLimit();
    QFile device(file);
    QImageReader reader;
    IQProbedFile::setSource(reader, device);
    reader.setAutoTransform(true);
    const QSize size = storedSize(reader);
    if (imageOriginalSize)
        *imageOriginalSize = size;
    if (!IQImageReadLimit::allowsThumbnailOf(size, reader.format())) {
        if (refusal)
            *refusal = IQAnimationBound::overReadLimitText();
        return QImage();
    }
    const QSize shown = scaledReadSize(size, boxSize);
    if (const std::optional<QImage> icon = readOwnScaled(reader, shown))
        return *icon;
    return readScaled(reader, shown);
}
