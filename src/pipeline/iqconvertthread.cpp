#include "iqconvertthread.h"

#include <QFileInfo>
#include <QImageReader>

#include "iqbatchoptions.h"
#include "iqconvertengine.h"
#include "iqgifskisavinghelper.h"
#include "iqimagereaderlimit.h"
#include "iqimagesavinghelper.h"
#include "iqoutputformat.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"

namespace {

// The image after the first: Qt's GIF and VovU readers refuse to jump and
// step on every read, others (TIFF) only move when told to.
QImage readFrame(QImageReader& reader, int index)
{
    reader.jumpToImage(index);
    return reader.read();
}

} // namespace

IQConvertThread::IQConvertThread(const QStringList& files, const IQConvertSettings* settings,
                                 const IQBatchOptions* batchOptions, IQConvertEngine* engine)
    : files(files)
    , settings(settings ? *settings : IQConvertSettings())
{
    if (batchOptions) {
        this->batchOptions.format = batchOptions->format;
        this->batchOptions.quality = batchOptions->quality;
        this->batchOptions.gifQuality = batchOptions->gifQuality;
        this->batchOptions.webpQuality = batchOptions->webpQuality;
        this->batchOptions.avifQuality = batchOptions->avifQuality;
        this->batchOptions.frameDuration = batchOptions->frameDuration;
        this->batchOptions.tiffCompression = batchOptions->tiffCompression;
        this->batchOptions.outputFolder = batchOptions->outputFolder;
        this->batchOptions.overwrite = batchOptions->overwrite;
    }
    // One engine for the whole batch, over the worker's own copy, so the
    // stamp picture is prepared once.
    this->engine = std::make_unique<IQConvertEngine>(&this->settings);
    delete engine;
    setAutoDelete(true);
}

IQConvertThread::~IQConvertThread() = default;

QString IQConvertThread::outputName(const QString& baseName, bool ownName, int number,
                                    const IQConvertSettings& settings) const
{
    const QString prefix = settings.renameEnabled ? settings.renamePrefix : QString();
    const QString suffix = settings.renameEnabled ? settings.renameSuffix : QString();
    QString name = prefix + baseName + suffix;
    if (!ownName)
        name += QLatin1Char('_') + QString::number(number);
    return name;
}

QString IQConvertThread::outputFilePath(const QString& baseName, const QString& extension, bool ownName,
                                        int number, const IQConvertSettings& settings) const
{
    const QString folder = batchOptions.outputFolder;
    const QString name = outputName(baseName, ownName, number, settings);
    QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
    for (int n = 1; !batchOptions.overwrite && QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + extension;
    return path;
}

QString IQConvertThread::frameOutputFilePath(const QString& baseName, const QString& extension, bool ownName,
                                             int number, int frameNumber, const IQConvertSettings& settings) const
{
    const QString folder = batchOptions.outputFolder;
    const QString name = outputName(baseName, ownName, number, settings) + QLatin1Char('_')
        + QString::number(frameNumber);
    QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
    for (int n = 1; !batchOptions.overwrite && QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + extension;
    return path;
}

bool IQConvertThread::writeStill(const QImage& image, const QString& path) const
{
    if (image.isNull())
        return false;
    if (batchOptions.format == 3)
        return IQTiffSavingHelper::saveTiff(image, path, batchOptions.tiffCompression != 0);
    IQImageSavingHelper writer;
    writer.quality = batchOptions.format == 7 ? batchOptions.avifQuality : batchOptions.quality;
    return writer.save(image, path);
}

bool IQConvertThread::writeAnimation(QImageReader& reader, QImage first, int frameCount,
                                     const QString& path)
{
    const bool gif = batchOptions.format == 4;
    IQGifSkiSavingHelper gifWriter;
    IQWebpSavingHelper webpWriter;
    // Frames are let go as soon as the encoder has them: a huge canvas
    // must not be held two or three times over for the whole animation.
    QImage converted = engine->convert(first);
    first = QImage();
    if (converted.isNull())
        return false;
    bool ok = gif ? gifWriter.begin(converted.width(), converted.height(), path, batchOptions.gifQuality)
                  : webpWriter.begin(converted.width(), converted.height(), path);
    if (!ok)
        return false;
    ok = gif ? gifWriter.addFrame(converted, 0)
             : webpWriter.addFrame(converted, batchOptions.frameDuration, false, batchOptions.webpQuality);
    converted = QImage();
    for (int frame = 1; frame < frameCount; ++frame) {
        if (stopRequested)
            break; // the file still gets the frames added so far
        const QImage image = engine->convert(readFrame(reader, frame));
        // An unreadable frame becomes a black one in a GIF; VovU leaves it
        // out, so that file lacks a frame.
        const bool added = gif ? gifWriter.addFrame(image, batchOptions.frameDuration)
                               : webpWriter.addFrame(image, batchOptions.frameDuration, false,
                                                     batchOptions.webpQuality);
        ok = ok && added;
    }
    const bool finished = gif ? gifWriter.finish() : webpWriter.finish();
    return ok && finished;
}

void IQConvertThread::run()
{
    const int format = batchOptions.format;
    const QString extension = formatSuffix(format);
    const bool useNewName = settings.renameEnabled && !settings.renameNewName.isEmpty();
    int number = settings.renameEnabled ? settings.renameStart : 1;
    QStringList failedFiles;

    applyImageReaderLimit();
    for (int i = 0; i < files.size(); ++i) {
        if (stopRequested)
            break;
        const QString& source = files.at(i);
        emit converting(i, source);

        const QString baseName = useNewName ? settings.renameNewName : QFileInfo(source).completeBaseName();
        QImageReader reader(source);
        // Output looks like the preview: photos turned by their Exif orientation.
        reader.setAutoTransform(true);
        // Counted before the first read: Qt's TIFF reader miscounts after one.
        const int frameCount = qMax(1, reader.imageCount());
        QImage first = reader.read();
        if (first.isNull() || batchOptions.outputFolder.isEmpty()) {
            // Unreadable sources keep their number for the next one.
            failedFiles << source;
            continue;
        }
        if (stopRequested)
            break;

        bool written = false;
        switch (format) {
        case 4:
        case 5:
            written = writeAnimation(reader, std::move(first), frameCount,
                                    outputFilePath(baseName, extension, !useNewName, number, settings));
            break;
        case 6:
        case 8:
            break; // no writer in a batch: nothing is written
        default:
            if (frameCount == 1) {
                const QString path = outputFilePath(baseName, extension, !useNewName, number, settings);
                written = writeStill(engine->convert(first), path);
            } else {
                // Each frame path is formed when its frame is written, so the
                // step past existing files sees the frames written before it.
                bool ok = true;
                for (int k = 1; k <= frameCount; ++k) {
                    if (stopRequested)
                        break;
                    const QImage image = k == 1 ? first : readFrame(reader, k - 1);
                    const QString path = frameOutputFilePath(baseName, extension, !useNewName, number, k, settings);
                    ok = writeStill(engine->convert(image), path) && ok;
                }
                written = ok;
            }
            break;
        }
        if (!written)
            failedFiles << source;
        ++number;
        if (stopRequested)
            break;
    }

    emit convertFinished(files, failedFiles);
}

void IQConvertThread::stop()
{
    stopRequested = true;
}
