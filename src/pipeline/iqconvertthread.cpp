#include "iqconvertthread.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QThreadPool>

#include <climits>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "iqbatchoptions.h"
#include "iqconvertengine.h"
#include "iqgifskisavinghelper.h"
#include "iqimagereaderlimit.h"
#include "iqimagesavinghelper.h"
#include "iqoutputformat.h"
#include "iqscaledread.h"
#include "iqshrinkingreader.h"
#include "iqtiffsavinghelper.h"
#include "iqwebpsavinghelper.h"

namespace {

// Memory the images in flight, the buffers lanes keep and the encoders'
// work may take together, so a batch stays within 400 MB with the program
// itself, with any number of cores and files. A larger image waits until it
// can have all of it, so it is converted alone.
constexpr qint64 kBatchMemoryBudget = qint64(240) * 1024 * 1024;
// What libwebp's animation encoder holds besides the frame: its canvases
// and the encoded candidates, about four frames' worth.
constexpr int kWebpEncoderFrames = 4;

// The image after the first: Qt's GIF and VovU readers refuse to jump and
// step on every read, others (TIFF) only move when told to.
QImage readFrame(QImageReader& reader, int index)
{
    reader.jumpToImage(index);
    return reader.read();
}

qint64 imageBytes(const QSize& size, int bytesPerPixel = 4)
{
    return size.isValid() ? qint64(size.width()) * size.height() * bytesPerPixel : 0;
}

// What a decode in this format takes a pixel; 4 when the reader cannot tell.
int bytesPerPixel(QImage::Format format)
{
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return 4;
    return qMax(1, int(QImage::toPixelFormat(format).bitsPerPixel() / 8));
}

QString comparablePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// What the threads of one batch share; every field is guarded by mutex.
struct IQConvertThread::Batch
{
    std::mutex mutex;
    std::condition_variable changed;
    // Sources take memory and then their names strictly in list order, so
    // numbers and names are those of a batch run one source at a time.
    int memoryTurn = 0;
    int nameTurn = 0;
    qint64 memoryFree = kBatchMemoryBudget;
    int number = 1;
    // Paths this batch writes or will write, and the batch's own sources:
    // neither is ever replaced by another source's output.
    QSet<QString> claimed;
    QSet<QString> sources;
    // Why each source failed; empty for those converted.
    QStringList failed;
    std::vector<Lane*> idleLanes;
};

// One thread's tools: its engine, and the decode buffer the next source of
// the same size reads into instead of touching fresh memory.
struct IQConvertThread::Lane
{
    IQConvertEngine* engine = nullptr;
    std::unique_ptr<IQConvertEngine> ownEngine;
    QImage buffer;
    // Budget bytes the kept buffer holds.
    qint64 kept = 0;
};

IQConvertThread::IQConvertThread(const QStringList& files, const IQConvertSettings* settings,
                                 const IQBatchOptions* batchOptions, IQConvertEngine* engine)
    : files(files)
    , settings(settings ? *settings : IQConvertSettings())
    , stopIndex(INT_MAX)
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
    // The first thread's engine, over the worker's own copy; every other
    // thread gets one of its own, so each prepares the stamp picture once.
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

QString IQConvertThread::freePath(const QString& first, const QString& stem, const QString& extension,
                                  const QString& source) const
{
    const QString folder = batchOptions.outputFolder;
    const QString self = source.isEmpty() ? QString() : comparablePath(source);
    auto taken = [&](const QString& path) {
        if (!batch)
            return !batchOptions.overwrite && QFileInfo::exists(path);
        const QString key = comparablePath(path);
        // Overwriting replaces files from before the batch, and a source by
        // its own output (through a temporary file); never another output
        // of this batch nor another of its sources.
        if (batch->claimed.contains(key) || (key != self && batch->sources.contains(key)))
            return true;
        return !batchOptions.overwrite && QFileInfo::exists(path);
    };
    QString path = first;
    for (int n = 1; taken(path); ++n)
        path = folder + QLatin1Char('/') + stem + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + extension;
    if (batch)
        batch->claimed.insert(comparablePath(path));
    return path;
}

QString IQConvertThread::outputFilePath(const QString& baseName, const QString& extension, bool ownName,
                                        int number, const IQConvertSettings& settings) const
{
    const QString name = outputName(baseName, ownName, number, settings);
    return freePath(batchOptions.outputFolder + QLatin1Char('/') + name + QLatin1Char('.') + extension, name,
                    extension, QString());
}

QString IQConvertThread::frameOutputFilePath(const QString& baseName, const QString& extension, bool ownName,
                                             int number, int frameNumber, const IQConvertSettings& settings) const
{
    const QString name = outputName(baseName, ownName, number, settings) + QLatin1Char('_')
        + QString::number(frameNumber);
    return freePath(batchOptions.outputFolder + QLatin1Char('/') + name + QLatin1Char('.') + extension, name,
                    extension, QString());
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

bool IQConvertThread::writeAnimation(QImageReader& reader, const QImage& first, const QSize& sourceSize,
                                     int frameCount, const QString& path, IQConvertEngine& engine, int index)
{
    const bool gif = batchOptions.format == 4;
    IQGifSkiSavingHelper gifWriter;
    IQWebpSavingHelper webpWriter;
    // Let go of the converted frame as soon as the encoder has it: a huge
    // canvas must not be held once more for the whole animation.
    QImage converted = engine.convert(first, sourceSize);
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
        if (stoppedAt(index))
            break; // the file still gets the frames added so far
        const QImage image = engine.convert(readFrame(reader, frame));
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

bool IQConvertThread::stoppedAt(int index) const
{
    return stopIndex.load() <= index;
}

void IQConvertThread::convertSource(int index, Lane& lane)
{
    const int format = batchOptions.format;
    const QString extension = formatSuffix(format);
    const bool useNewName = settings.renameEnabled && !settings.renameNewName.isEmpty();
    const QString& source = files.at(index);

    QImageReader reader(source);
    // Output looks like the preview: photos turned by their Exif orientation.
    reader.setAutoTransform(true);
    // Counted before the first read: Qt's TIFF reader miscounts after one.
    const int frameCount = qMax(1, reader.imageCount());
    // Still pictures stream through libvips in strips, shrunk on the way
    // where the engine would shrink them: a large picture never sits in
    // memory whole, so many convert at once, and the shrink is sharper.
    const QSize streamSize = frameCount == 1 ? streamedDecodeSize(reader, &settings) : QSize();
    // A still source is decoded no larger than it is written.
    const QSize sourceSize = frameCount == 1 ? prepareScaledRead(reader, &settings) : reader.size();
    const QSize decodeSize = streamSize.isValid() ? streamSize
        : reader.scaledSize().isValid()           ? reader.scaledSize()
                                                  : sourceSize;
    const QSize outputSize = sourceSize.isValid()
        ? IQConvertEngine::outputSize(sourceSize.width(), sourceSize.height(), &settings)
        : QSize();
    // An encoder keeps a few frames of an animation besides the one in hand.
    const int outputCopies = (format == 4 || format == 5) && frameCount > 1 ? 4 : 1;
    qint64 cost = imageBytes(decodeSize) + outputCopies * imageBytes(outputSize);
    if (format == 5)
        cost += kWebpEncoderFrames * imageBytes(outputSize);
    const QImageIOHandler::Transformations transformation = reader.transformation();
    if (streamSize.isValid())
        cost += IQShrinkingReader::workingBytes(reader.size(), streamSize, transformation);
    if (!decodeSize.isValid())
        cost = kBatchMemoryBudget; // size unknown: converted alone
    cost = qBound(qint64(1), cost, kBatchMemoryBudget);
    // A buffer this lane kept from its last source is counted as taken; it
    // is read into again when the size matches, else given back.
    const bool reuse = !streamSize.isValid() && lane.buffer.size() == decodeSize;

    {
        std::unique_lock<std::mutex> lock(batch->mutex);
        batch->changed.wait(lock, [&] { return batch->memoryTurn == index; });
        if (!reuse || batch->memoryFree < cost - lane.kept) {
            // A lane that has to wait for memory does not sit on its old buffer.
            lane.buffer = QImage();
            batch->memoryFree += lane.kept;
            lane.kept = 0;
        }
        const qint64 need = cost - lane.kept;
        batch->changed.wait(lock, [&] { return batch->memoryFree >= need; });
        batch->memoryFree -= need;
        lane.kept = 0;
        ++batch->memoryTurn;
    }
    batch->changed.notify_all();

    const QImage::Format decodeFormat = reader.imageFormat();
    QImage first;
    if (streamSize.isValid())
        first = IQShrinkingReader::read(source, streamSize, transformation);
    // What libvips could not read after all, Qt tries, if need be over budget.
    if (first.isNull()) {
        if (!reader.read(&lane.buffer))
            lane.buffer = QImage();
        first = lane.buffer;
    }
    // The engine sizes the output by the source, not by the smaller decode.
    const QSize convertSize = decodeSize != sourceSize && sourceSize.isValid() ? sourceSize : first.size();

    // Names are formed in list order, once the sources before have theirs.
    bool write = false;
    QString path;
    QStringList framePaths;
    {
        std::unique_lock<std::mutex> lock(batch->mutex);
        batch->changed.wait(lock, [&] { return batch->nameTurn == index; });
        if (first.isNull() || batchOptions.outputFolder.isEmpty()) {
            // Unreadable sources keep their number for the next one.
            if (batchOptions.outputFolder.isEmpty())
                batch->failed[index] = tr("No output folder is chosen.");
            else if (imageBytes(decodeSize, bytesPerPixel(decodeFormat))
                     > qint64(IQImageReaderAllocationLimit) * 1024 * 1024)
                batch->failed[index] = tr("The image needs more than %1 MB of memory to be read.")
                                           .arg(IQImageReaderAllocationLimit);
            else
                batch->failed[index] = tr("The file cannot be read as an image.");
        } else if (!stoppedAt(index)) {
            write = true;
            const int number = batch->number++;
            const QString baseName = useNewName ? settings.renameNewName : QFileInfo(source).completeBaseName();
            const QString ownName = outputName(baseName, !useNewName, number, settings);
            const QString folder = batchOptions.outputFolder + QLatin1Char('/');
            if (format == 4 || format == 5 || frameCount == 1) {
                path = freePath(folder + ownName + QLatin1Char('.') + extension, ownName, extension, source);
            } else if (format != 6 && format != 8) {
                for (int k = 1; k <= frameCount; ++k) {
                    const QString name = ownName + QLatin1Char('_') + QString::number(k);
                    framePaths << freePath(folder + name + QLatin1Char('.') + extension, name, extension, source);
                }
            }
        }
        ++batch->nameTurn;
    }
    batch->changed.notify_all();

    bool written = false;
    if (write) {
        IQConvertEngine& engine = *lane.engine;
        switch (format) {
        case 4:
        case 5:
            written = writeAnimation(reader, first, convertSize, frameCount, path, engine, index);
            break;
        case 6:
        case 8:
            break; // no writer in a batch: nothing is written
        default:
            if (frameCount == 1) {
                // Handed over, so an unchanged picture is not copied.
                written = writeStill(engine.convert(std::move(first), convertSize), path);
            } else {
                bool ok = true;
                for (int k = 1; k <= frameCount; ++k) {
                    if (stoppedAt(index))
                        break;
                    const QImage image = k == 1 ? first : readFrame(reader, k - 1);
                    ok = writeStill(engine.convert(image), framePaths.at(k - 1)) && ok;
                }
                written = ok;
            }
            break;
        }
    }

    first = QImage();
    std::lock_guard<std::mutex> lock(batch->mutex);
    if (write && !written) {
        batch->failed[index] = format == 6 || format == 8 ? tr("This format is not written in a batch.")
                                                          : tr("The converted file cannot be written.");
    }
    // The decode buffer stays with the lane, and counted, for the next source.
    lane.kept = lane.buffer.isNull() ? 0 : qMin(cost, qint64(lane.buffer.sizeInBytes()));
    if (lane.kept == 0)
        lane.buffer = QImage();
    batch->memoryFree += cost - lane.kept;
    batch->idleLanes.push_back(&lane);
    batch->changed.notify_all();
}

void IQConvertThread::run()
{
    Batch state;
    state.number = settings.renameEnabled ? settings.renameStart : 1;
    for (int i = 0; i < files.size(); ++i)
        state.failed << QString();
    for (const QString& source : files)
        state.sources.insert(comparablePath(source));

    const int threads = qBound(1, QThread::idealThreadCount(), qMax(1, int(files.size())));
    std::vector<Lane> lanes(static_cast<size_t>(threads));
    lanes[0].engine = engine.get();
    for (size_t i = 1; i < lanes.size(); ++i) {
        lanes[i].ownEngine = std::make_unique<IQConvertEngine>(&settings);
        lanes[i].engine = lanes[i].ownEngine.get();
    }
    for (Lane& lane : lanes)
        state.idleLanes.push_back(&lane);

    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    applyImageReaderLimit();
    batch = &state;
    for (int i = 0; i < files.size(); ++i) {
        if (stopRequested)
            break;
        Lane* lane = nullptr;
        {
            std::unique_lock<std::mutex> lock(state.mutex);
            state.changed.wait(lock, [&] { return !state.idleLanes.empty(); });
            lane = state.idleLanes.back();
            state.idleLanes.pop_back();
        }
        if (stopRequested) {
            std::lock_guard<std::mutex> lock(state.mutex);
            state.idleLanes.push_back(lane);
            break;
        }
        started = i;
        emit converting(i, files.at(i));
        pool.start([this, i, lane] { convertSource(i, *lane); });
    }
    pool.waitForDone();
    batch = nullptr;

    QStringList failedFiles;
    for (int i = 0; i < files.size(); ++i) {
        if (state.failed.at(i).isEmpty())
            continue;
        failedFiles << files.at(i);
        emit convertFailed(i, files.at(i), state.failed.at(i));
    }
    emit convertFinished(files, failedFiles);
}

void IQConvertThread::stop()
{
    // Sources started before the one shown last still finish, as they
    // would have one after another.
    int none = INT_MAX;
    stopIndex.compare_exchange_strong(none, qMax(0, started.load()));
    stopRequested = true;
}
