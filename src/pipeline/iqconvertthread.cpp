#include "pipeline/iqconvertthread.h"

#include <QImageReader>

#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/iqcomputepool.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqdecodedamage.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagereaderlimit.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputfile.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "pipeline/iqpngdeflatingdevice.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqshrinkingreader.h"
#include "pipeline/iqstoppablefile.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpframereader.h"
#include "pipeline/iqwebpsavinghelper.h"

namespace {

// Memory the images in flight, the buffers lanes keep and the encoders'
// work may take together, so a batch stays within 400 MB with the program
// itself, with any number of cores and files: what the heap holds beyond
// the pictures counted (freed strips of other sizes, libraries' own) measured
// up to 80 MB over it with 300 MB. A larger image waits until it can have all
// of it, so it is converted alone.
constexpr qint64 kBatchMemoryBudget = qint64(280) * 1024 * 1024;
// What libwebp's animation encoder holds besides the frame: its three
// canvases, the picture in YUV, its tokens and the encoded candidates; a
// 1080 x 1440 still measured about five frames' worth.
constexpr int kWebpEncoderFrames = 5;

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

// What writing one still picture of this size takes besides the picture:
// the encoders' canvases and work for VovU and GIF, the TIFF writer's
// converted strips, a large PNG's segments; the other writers go row by row.
qint64 writerBytes(IQOutputFormat format, const QSize& size)
{
    switch (format) {
    case IQOutputFormat::Webp:
    case IQOutputFormat::Gif:
        return kWebpEncoderFrames * imageBytes(size);
    case IQOutputFormat::Tif:
        return qMin(2 * imageBytes(size), qint64(32) * 1024 * 1024);
    case IQOutputFormat::Png:
        return IQPngDeflatingDevice::workingBytes(imageBytes(size, 1));
    default:
        return 0;
    }
}

// glibc gives every thread a heap of its own and keeps what is freed there
// for that thread: after a few pictures each lane sits on about 60 MB that
// no budget sees, and fresh memory faults in page by page. Threads sharing
// one heap reuse each other's freed pictures, so the budget is what is held.
// Pictures below 64 MB come from that heap and what is freed stays there for
// the next picture, instead of being unmapped and faulted in again.
void shareFreedPictures()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    });
#endif
}

// The heap kept for the batch's pictures goes back once the batch is done.
void returnFreedPictures()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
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
    // Names in list order; the batch's own sources are never replaced by
    // another source's output.
    IQOutputNaming naming;
    // Why each source failed; empty for those converted.
    QStringList failed;
    // The sources converted from damaged data.
    QList<bool> damaged;
    // The next source a lane takes.
    int nextSource = 0;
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
        this->batchOptions.format = batchOptions->outputFormat();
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

bool IQConvertThread::writeStill(const QImage& image, const QString& path, int index, QString* reason) const
{
    if (image.isNull())
        return false;
    if (batchOptions.format == IQOutputFormat::Tif)
        return IQTiffSavingHelper::saveTiff(image, path, batchOptions.tiffCompression != 0, reason,
                                            [this, index] { return stoppedAt(index); });
    IQImageSavingHelper writer;
    // A huge picture encodes for seconds: a stop ends it at its next write.
    writer.stopCheck = [this, index] { return stoppedAt(index); };
    const bool avifs = batchOptions.format == IQOutputFormat::Avifs;
    writer.quality = avifs ? batchOptions.avifQuality : batchOptions.quality;
    const bool ok = writer.save(image, path);
    if (!ok)
        *reason = writer.errorString();
    return ok;
}

bool IQConvertThread::writeAnimation(QImageReader& reader, IQWebpFrameReader* webpFrames, const QImage& first, const QSize& sourceSize,
                                     int frameCount, const QString& path, IQConvertEngine& engine, int index,
                                     QString* reason)
{
    const bool gif = batchOptions.format == IQOutputFormat::Gif;
    IQGifSkiSavingHelper gifWriter;
    IQWebpSavingHelper webpWriter;
    // A frame of a huge canvas encodes for seconds: the encoders look at the
    // stop request while they work, not only between frames, and leave out
    // the frame they were at.
    const auto stopped = [this, index] { return stoppedAt(index); };
    gifWriter.setStopCheck(stopped);
    webpWriter.setStopCheck(stopped);
    if (webpFrames)
        webpFrames->setStopCheck(stopped);
    // Let go of the converted frame as soon as the encoder has it: a huge
    // canvas must not be held once more for the whole animation.
    QImage converted = engine.convert(first, sourceSize);
    if (converted.isNull())
        return false;
    bool ok = gif ? gifWriter.begin(converted.width(), converted.height(), path, batchOptions.gifQuality)
                  : webpWriter.begin(converted.width(), converted.height(), path);
    if (!ok) {
        *reason = gif ? gifWriter.errorString() : webpWriter.errorString();
        return false;
    }
    ok = gif ? gifWriter.addFrame(converted, 0)
             : webpWriter.addFrame(converted, batchOptions.frameDuration, false, batchOptions.webpQuality);
    converted = QImage();
    for (int frame = 1; frame < frameCount; ++frame) {
        if (stoppedAt(index))
            break; // the file still gets the frames added so far
        // Each step of a frame on a huge canvas takes a while: looked at after each.
        const QImage read = webpFrames ? webpFrames->readNext() : readFrame(reader, frame);
        if (stoppedAt(index))
            break;
        const QImage image = engine.convert(read);
        if (stoppedAt(index))
            break;
        // An unreadable frame becomes a black one in a GIF; VovU leaves it
        // out, so that file lacks a frame.
        const bool added = gif ? gifWriter.addFrame(image, batchOptions.frameDuration)
                               : webpWriter.addFrame(image, batchOptions.frameDuration, false,
                                                     batchOptions.webpQuality);
        ok = ok && added;
    }
    const bool finished = gif ? gifWriter.finish() : webpWriter.finish();
    if (!finished)
        *reason = gif ? gifWriter.errorString() : webpWriter.errorString();
    return ok && finished;
}

bool IQConvertThread::stoppedAt(int index) const
{
    return stopIndex.load() <= index;
}

void IQConvertThread::convertSource(int index, Lane& lane)
{
    const IQOutputFormat format = batchOptions.format;
    const QString& source = files.at(index);

    // What the readers meet of damaged data while this source is read.
    const IQDecodeDamage damage;
    // A pipe or device is never opened: its reader would wait for ever.
    QString refusal = IQBatchSourceCheck::beforeOpening(source, settings);
    // Qt decodes a picture libvips cannot stream in one call: through this
    // file it gives up at its next read once the source is stopped.
    IQStoppableFile file([this, index] { return stoppedAt(index); });
    QImageReader reader;
    if (refusal.isEmpty()) {
        file.setFileName(source);
        if (file.open(QIODevice::ReadOnly))
            reader.setDevice(&file);
    }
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
    const bool animationFormat = format == IQOutputFormat::Gif || format == IQOutputFormat::Webp;
    const int outputCopies = animationFormat && frameCount > 1 ? 4 : 1;
    const QImageIOHandler::Transformations transformation = reader.transformation();
    qint64 cost = 0;
    // What a streamed source holds once its reader is done.
    qint64 costAfterRead = 0;
    int readThreads = 1;
    if (streamSize.isValid()) {
        // The reader's working memory is given back before the engine and the
        // writer start, and the engine hands the picture on as it is when it
        // neither scales, turns nor mirrors it, and paints on it in place (a
        // grey picture is copied into colour first).
        const bool handedOn = streamSize == outputSize && !IQConvertEngine::movesPixels(&settings)
            && (IQConvertEngine::isPaintable(reader.imageFormat())
                || !IQConvertEngine::hasOverlays(&settings, outputSize));
        const qint64 writing = (handedOn ? 0 : imageBytes(outputSize)) + writerBytes(format, outputSize);
        const auto streamCost = [&](int threads) {
            return imageBytes(decodeSize)
                + qMax(IQShrinkingReader::workingBytes(source, reader.size(), streamSize, transformation, threads),
                       writing);
        };
        // When the budget holds fewer pictures than there are cores (large
        // TIFFs), each shrinking read filters on a share of the cores left
        // idle; a plain decode has nothing to share out.
        const int cores = IQComputePool::instance().threadCount();
        const qint64 fit = qBound(qint64(1), kBatchMemoryBudget / qMax(qint64(1), streamCost(1)), qint64(cores));
        if (streamSize != reader.size() && streamSize != reader.size().transposed())
            readThreads = int((cores + fit - 1) / fit);
        cost = streamCost(readThreads);
        costAfterRead = imageBytes(decodeSize) + writing;
    } else {
        cost = imageBytes(decodeSize) + outputCopies * imageBytes(outputSize);
        if (format == IQOutputFormat::Webp)
            cost += kWebpEncoderFrames * imageBytes(outputSize);
    }
    if (!decodeSize.isValid())
        cost = kBatchMemoryBudget; // size unknown: converted alone
    // Refused before any frame is decoded, as the batch dialog forecasts.
    if (refusal.isEmpty())
        refusal = IQBatchSourceCheck::beforeReading(reader, frameCount);
    const bool refused = !refusal.isEmpty();
    if (refused)
        cost = 1;
    cost = qBound(qint64(1), cost, kBatchMemoryBudget);
    // A buffer this lane kept from its last source is counted as taken; it
    // is read into again when the size matches, else given back.
    const bool reuse = !streamSize.isValid() && lane.buffer.size() == decodeSize;

    {
        // When the budget holds at most half as many pictures as there are
        // cores, a source waiting for memory leaves its core to the pictures
        // in flight (a large PNG's segments); otherwise the waits are short,
        // and more work at once would only spread the heap.
        std::optional<IQComputePool::StandAside> waiting;
        if (2 * (kBatchMemoryBudget / cost) <= IQComputePool::instance().threadCount())
            waiting.emplace();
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
    // A VovU animation's frames are laid on the canvas by our own reader,
    // where a stop is seen within a frame; Qt's reader copies the whole
    // canvas for every frame, in one call.
    IQWebpFrameReader webpFrames;
    bool ownFrames = !refused && frameCount > 1 && webpFrames.open(source);
    if (ownFrames) {
        webpFrames.setStopCheck([this, index] { return stoppedAt(index); });
        first = webpFrames.readNext();
        ownFrames = !first.isNull();
    }
    if (!refused && streamSize.isValid()) {
        first = IQShrinkingReader::read(source, streamSize, transformation,
                                        [this, index] { return stoppedAt(index); }, readThreads);
        // The reader's strips are given back at once: the next source reads
        // while this one is written, instead of the pictures in flight all
        // reading, then all writing, in step.
        if (!first.isNull() && costAfterRead < cost) {
            {
                std::lock_guard<std::mutex> lock(batch->mutex);
                batch->memoryFree += cost - costAfterRead;
            }
            cost = costAfterRead;
            batch->changed.notify_all();
        }
    }
    // What the streaming readers could not read after all, Qt tries, if need be over budget.
    if (first.isNull() && !refused && !stoppedAt(index)) {
        if (!reader.read(&lane.buffer))
            lane.buffer = QImage();
        first = lane.buffer;
        // Where Qt gives up on a damaged PNG, what it decoded is still converted.
        if (first.isNull() && !stoppedAt(index))
            first = IQDecodeDamage::readDamagedPng(source);
    }
    // The engine sizes the output by the source, not by the smaller decode.
    const QSize convertSize = decodeSize != sourceSize && sourceSize.isValid() ? sourceSize : first.size();

    // Names are formed in list order, once the sources before have theirs.
    bool write = false;
    QString path;
    QStringList framePaths;
    {
        // While a source before this one is still being read, this core goes
        // to the pictures being written.
        std::optional<IQComputePool::StandAside> waiting;
        std::unique_lock<std::mutex> lock(batch->mutex);
        if (batch->nameTurn != index) {
            lock.unlock();
            waiting.emplace();
            lock.lock();
        }
        batch->changed.wait(lock, [&] { return batch->nameTurn == index; });
        if (first.isNull() || batchOptions.outputFolder.isEmpty()) {
            // Unreadable sources keep their number for the next one.
            if (batchOptions.outputFolder.isEmpty()) {
                batch->failed[index] = tr("No output folder is chosen.");
            } else if (stoppedAt(index)) {
                // Stopped before the first frame was read: no failure (a
                // stopped file also reads as no image).
            } else if (refused) {
                batch->failed[index] = refusal;
            } else if (imageBytes(decodeSize, bytesPerPixel(decodeFormat))
                       > qint64(IQImageReaderAllocationLimit) * 1024 * 1024) {
                batch->failed[index] = tr("The image needs more than %1 MB of memory to be read.")
                                           .arg(IQImageReaderAllocationLimit);
            } else {
                batch->failed[index] = IQBatchSourceCheck::unreadableText();
            }
        } else if (!stoppedAt(index)) {
            write = true;
            const QStringList paths = batch->naming.claimSource(source, frameCount);
            if (batch->naming.writesFramesAsStills(frameCount))
                framePaths = paths;
            else
                path = paths.value(0);
        }
        ++batch->nameTurn;
    }
    batch->changed.notify_all();

    bool written = false;
    QString reason;
    if (write) {
        IQConvertEngine& engine = *lane.engine;
        // Converting a huge picture takes seconds: a stop ends it between its
        // steps and the bands of a turn, and the null picture it leaves is not
        // a failure.
        engine.setStopCheck([this, index] { return stoppedAt(index); });
        switch (format) {
        case IQOutputFormat::Gif:
        case IQOutputFormat::Webp:
            written = writeAnimation(reader, ownFrames ? &webpFrames : nullptr, first, convertSize, frameCount, path, engine, index, &reason);
            break;
        case IQOutputFormat::Avif:
        case IQOutputFormat::Pdf:
            break; // no writer in a batch: nothing is written
        default:
            if (frameCount == 1) {
                // Handed over, so an unchanged picture is not copied.
                written = writeStill(engine.convert(std::move(first), convertSize), path, index, &reason);
            } else {
                bool ok = true;
                for (int k = 1; k <= frameCount; ++k) {
                    if (stoppedAt(index))
                        break;
                    // The first frame is let go of before the next is laid
                    // on the canvas it shares, or that canvas is copied.
                    const QImage image = k == 1 ? std::exchange(first, QImage())
                        : ownFrames       ? webpFrames.readNext()
                                          : readFrame(reader, k - 1);
                    if (stoppedAt(index))
                        break;
                    ok = writeStill(engine.convert(image), framePaths.at(k - 1), index, &reason) && ok;
                }
                written = ok;
            }
            break;
        }
    }

    first = QImage();
    std::lock_guard<std::mutex> lock(batch->mutex);
    // A source stopped half-way is not a failure: the user asked for it.
    if (write && !written && !stoppedAt(index)) {
        if (format == IQOutputFormat::Avif || format == IQOutputFormat::Pdf)
            batch->failed[index] = tr("This format is not written in a batch.");
        else if (reason.isEmpty())
            batch->failed[index] = tr("The converted file cannot be written.");
        else
            batch->failed[index] = tr("The converted file cannot be written: %1").arg(reason);
    }
    batch->damaged[index] = written && damage.found();
    // The decode buffer stays with the lane, and counted, for the next source.
    lane.kept = lane.buffer.isNull() ? 0 : qMin(cost, qint64(lane.buffer.sizeInBytes()));
    if (lane.kept == 0)
        lane.buffer = QImage();
    batch->memoryFree += cost - lane.kept;
    batch->changed.notify_all();
}

void IQConvertThread::run()
{
    Batch state;
    state.naming = IQOutputNaming(settings, batchOptions.format, batchOptions.outputFolder, batchOptions.overwrite,
                                  int(files.size()));
    state.naming.protect(files);
    for (int i = 0; i < files.size(); ++i)
        state.failed << QString();
    state.damaged.fill(false, files.size());

    // One source per pool thread at most; the memory budget may hold fewer.
    IQComputePool& computePool = IQComputePool::instance();
    const int threads = qBound(1, computePool.threadCount(), qMax(1, int(files.size())));
    std::vector<Lane> lanes(static_cast<size_t>(threads));
    lanes[0].engine = engine.get();
    for (size_t i = 1; i < lanes.size(); ++i) {
        lanes[i].ownEngine = std::make_unique<IQConvertEngine>(&settings);
        lanes[i].engine = lanes[i].ownEngine.get();
    }

    // Sources run on the shared pool, beside the GIF frames they hand it; this
    // thread runs sources too if the pool stops finishing them while it waits.
    IQComputePool::Group sources(computePool, "iqbatch");
    applyImageReaderLimit();
    shareFreedPictures();
    // What a killed earlier writer left in this folder goes before new files come.
    IQOutputFile::removeStaleTemporaries(batchOptions.outputFolder);
    batch = &state;
    // Each lane takes the next source as soon as it is done with one, so a
    // source is read while those before it are still being written.
    for (Lane& lane : lanes)
        sources.run([this, &lane] { runLane(lane); });
    sources.wait();
    batch = nullptr;
    returnFreedPictures();

    QStringList failedFiles;
    for (int i = 0; i < files.size(); ++i) {
        if (state.damaged.at(i))
            emit convertedDamaged(i, files.at(i), IQDecodeDamage::text());
        if (state.failed.at(i).isEmpty())
            continue;
        failedFiles << files.at(i);
        emit convertFailed(i, files.at(i), state.failed.at(i));
    }
    emit convertFinished(files, failedFiles);
}

void IQConvertThread::runLane(Lane& lane)
{
    for (;;) {
        int index = 0;
        {
            // Taken and shown in list order.
            std::lock_guard<std::mutex> lock(batch->mutex);
            if (stopRequested || batch->nextSource >= files.size())
                return;
            index = batch->nextSource++;
            started = index;
            emit converting(index, files.at(index));
        }
        convertSource(index, lane);
    }
}

void IQConvertThread::stop()
{
    // Sources started before the one shown last still finish, as they
    // would have one after another.
    int none = INT_MAX;
    stopIndex.compare_exchange_strong(none, qMax(0, started.load()));
    stopRequested = true;
}
