#include "iqexportthread.h"

#include <QImageReader>

#include "iqconvertengine.h"
#include "iqgifskisavinghelper.h"
#include "iqimagefile.h"
#include "iqimagereaderlimit.h"
#include "iqimagesavinghelper.h"
#include "iqoutputformat.h"
#include "iqpipelinetypes.h"
#include "iqscaledread.h"
#include "iqshrinkingreader.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"

namespace {

// Qt's GIF and VovU readers refuse to jump and step on every read; the
// others move only when told to. Either way frames come once, in order.
QImage readFrame(QImageReader& reader, int index)
{
    reader.jumpToImage(index);
    return reader.read();
}

} // namespace

IQExportThread::IQExportThread(IQImageFile* imageFile, IQConvertSettings* settings, const QImage& currentImage,
                               const IQExportOptions& options)
    : imageFile(imageFile)
    , settings(settings ? *settings : IQConvertSettings())
    , options(options)
    , currentImage(currentImage)
{
    registerPipelineTypes();
    setAutoDelete(true);
}

IQExportThread::~IQExportThread() = default;

QImage IQExportThread::converted(const QImage& image, const QSize& sourceSize)
{
    if (!options.applySettings || image.isNull())
        return image;
    // A new engine per image: each frame gets its own stamp preparation.
    IQConvertEngine engine(&settings);
    return engine.convert(image, sourceSize.isValid() ? sourceSize : image.size());
}

bool IQExportThread::writeImage(const QImage& image, const QString& path) const
{
    if (image.isNull())
        return false;
    switch (options.format) {
    case 3:
        return IQTiffSavingHelper::saveTiff(image, path, options.tiffCompression != 0);
    case 4:
        return IQGifSkiSavingHelper::saveGif(image, path, options.gifQuality);
    case 8:
        return false; // nothing writes PDF here
    default: {
        IQImageSavingHelper writer;
        if (options.format == 5)
            writer.quality = options.webpQuality;
        else if (options.format == 6 || options.format == 7)
            writer.quality = options.avifQuality;
        else
            writer.quality = options.quality;
        return writer.save(image, path);
    }
    }
}

bool IQExportThread::openReader(QImageReader& reader) const
{
    if (!imageFile)
        return false;
    reader.setFileName(imageFile->absoluteFilePath());
    reader.setFormat(imageFile->formatName().toUtf8());
    reader.setAutoTransform(true);
    return true;
}

bool IQExportThread::exportCurrent(QString& path)
{
    path = options.outputFolder + QLatin1Char('/') + options.fileName + QLatin1Char('.')
        + formatSuffix(options.format);
    const bool ok = writeImage(converted(currentImage), path);
    emit saving(1);
    return ok;
}

bool IQExportThread::exportFrames(QString& path)
{
    QImageReader reader;
    if (!openReader(reader))
        return false;
    // Counted before the first read: Qt's TIFF reader miscounts after one.
    int count = reader.imageCount();
    if (count < 0)
        return false;
    count = qMax(count, 1);
    // A still image that will be shrunk is decoded no larger than written.
    QSize sourceSize;
    QSize streamSize;
    if (count == 1 && options.applySettings) {
        streamSize = streamedDecodeSize(reader, &settings);
        sourceSize = prepareScaledRead(reader, &settings);
    }
    if (!reader.scaledSize().isValid() && !streamSize.isValid())
        sourceSize = QSize();
    const QString extension = formatSuffix(options.format);
    bool ok = true;
    for (int k = 1; k <= count; ++k) {
        // The export dialog asked before any of these names was replaced.
        path = options.outputFolder + QLatin1Char('/') + options.fileName + QLatin1Char('_') + QString::number(k)
            + QLatin1Char('.') + extension;
        QImage frame;
        // Streamed in strips and shrunk on the way; Qt reads what libvips cannot.
        if (k == 1 && streamSize.isValid())
            frame = IQShrinkingReader::read(reader.fileName(), streamSize, reader.transformation());
        if (frame.isNull())
            frame = k == 1 ? reader.read() : readFrame(reader, k - 1);
        // Every frame must be written for the export to count as done.
        ok = writeImage(converted(frame, sourceSize), path) && ok;
        emit saving(k);
    }
    return ok;
}

bool IQExportThread::exportAnimation(QString& path)
{
    path = options.outputFolder + QLatin1Char('/') + options.fileName + QLatin1Char('.')
        + formatSuffix(options.format);
    const bool gif = options.format == 4;
    if (!gif && options.format != 5)
        return false;
    QImageReader reader;
    if (!openReader(reader))
        return false;
    const int count = reader.imageCount(); // before the first read, as in exportFrames
    // Let go as soon as the encoder has it: a huge canvas must not be held
    // twice over for the whole animation.
    QImage first = converted(reader.read());
    if (first.isNull())
        return false;
    const int duration = options.frameDuration;

    if (gif) {
        emit saving(1);
        IQGifSkiSavingHelper writer;
        if (!writer.begin(first.width(), first.height(), path, options.gifQuality))
            return false;
        bool ok = writer.addFrame(first, duration);
        first = QImage();
        bool complete = true;
        for (int i = 1; ok && i < count; ++i) {
            const QImage frame = readFrame(reader, i);
            if (frame.isNull()) {
                complete = false; // left out; the others still go in
                continue;
            }
            ok = writer.addFrame(converted(frame), duration);
            if (ok)
                emit saving(i + 1);
        }
        // The file keeps what was added, but a missing frame is a failure.
        return writer.finish() && ok && complete;
    }

    IQWebpSavingHelper writer;
    if (!writer.begin(first.width(), first.height(), path))
        return false;
    bool ok = writer.addFrame(first, duration, false, options.webpQuality);
    first = QImage();
    emit saving(1);
    for (int i = 1; ok && i < count; ++i) {
        const QImage frame = readFrame(reader, i);
        // The animation ends at the first unreadable frame, reported as a failure.
        ok = !frame.isNull() && writer.addFrame(converted(frame), duration, false, options.webpQuality);
        if (ok)
            emit saving(i + 1);
    }
    return writer.finish() && ok;
}

void IQExportThread::run()
{
    applyImageReaderLimit();
    QString path;
    bool ok = false;
    // An empty folder would put the file at the root of the file system, an
    // empty name would write ".png": refuse both rather than guess.
    if (options.outputFolder.isEmpty() || options.fileName.isEmpty()) {
        emit saveFinished(imageFile, path, false);
        return;
    }
    switch (options.exportMode) {
    case 0:
        ok = exportCurrent(path);
        break;
    case 1:
        ok = exportFrames(path);
        break;
    case 2:
        ok = exportAnimation(path);
        break;
    default:
        break;
    }
    emit saveFinished(imageFile, path, ok);
}
