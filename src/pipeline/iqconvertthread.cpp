#include "pipeline/iqconvertthread.h"

#include <QImageReader>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "codecs/iqdecodedamage.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqgifstream.h"
#include "codecs/iqchildreader.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegrowreader.h"
#include "codecs/iqreadablefile.h"
#include "codecs/iqshrinkingreader.h"
#include "core/iqcomputepool.h"
#include "core/iqheapsettings.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputfile.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "pipeline/iqownframereader.h"
#include "pipeline/iqshrunkread.h"
#include "pipeline/iqsourceplan.h"
#include "pipeline/iqstoppablefile.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"

// What the threads of one batch share.
struct IQConvertThread::Batch
{
    // Sources take memory and then their names strictly in list order, so
    // numbers and names are those of a batch run one source at a time.
    // Guarded by the worker's turnMutex, as is failed.
    int memoryTurn = 0;
    int nameTurn = 0;
    // Names in list order, used only in the name turn; the batch's own
    // sources are never replaced by another source's output.
    IQOutputNaming naming;
    // Why each source failed; empty for those converted.
    QStringList failed;
    // The files each source left, whole and in place, and whether its
    // animation holds only the frames written before a stop.
    QList<QStringList> written;
    QList<bool> partial;
    // What was missing from the sources converted from damaged data, in
    // the user's words; empty for the others.
    QStringList damaged;
    // The next source a lane takes; its converting signal goes out under
    // this lock, so the signals come in list order.
    std::mutex takeMutex;
    int nextSource = 0;
};

// One thread's engine: each prepares the stamp picture once.
struct IQConvertThread::Lane
{
    IQConvertEngine* engine = nullptr;
    std::unique_ptr<IQConvertEngine> ownEngine;
};

// One source on its way through the steps.
struct IQConvertThread::Source
{
    Source(int index, const QString& path, std::function<bool()> stopped)
        : index(index)
        , path(path)
        , file(std::move(stopped))
    {
    }

    const int index;
    const QString path;
    // Qt decodes a picture the streaming readers cannot in one call: through
    // this file it gives up at its next read once the source is stopped.
    IQStoppableFile file;
    QImageReader reader;
    // Why the file is not read at all (a pipe or a device, no image, an
    // animation past the bound), as the batch dialog forecasts it.
    QString refusal;
    IQSourcePlan plan;
    // Goes back last, after the pictures below.
    IQMemoryBudget::Share memory;
    // A JPEG copied into a TIFF row by row, opened when it is read.
    std::unique_ptr<IQJpegRowReader> rows;
    IQOwnFrameReader frames;
    bool ownFrames = false;
    // Set when a streaming reader refused the file as Qt's reader would.
    IQImageReadLimit::Refusal readRefusal = IQImageReadLimit::Refusal::None;
    QImage first;
    // The engine sizes the output by the source, not by a smaller decode.
    QSize convertSize;
    bool write = false;
    bool failed = false;
    // The names given, one per frame when frames are written as stills.
    QStringList targets;
    // Those of them written whole: each file goes in place as soon as it is
    // complete, so a stop keeps what is done.
    QStringList written;
    // An animation that a stop finished before its last frame.
    bool partial = false;
    // What the files were written without that the output format cannot hold.
    QString leftOut;
    // Frames left out of the files written because they could not be read
    // or added.
    int missingFrames = 0;
    // Why the output refuses the converted picture, in the user's words.
    QString outputRefusal;
    // Known before the read: Qt's reader names no format once it has read the last frame.
    bool gif = false;
};

// A source's turn in list order: waited for when made, until it comes or
// the source is stopped, and passed on when destroyed.
class IQConvertThread::Turn
{
public:
    // leaveCore: while a source before this one is still being read, this
    // core goes to the pictures being written.
    Turn(IQConvertThread& worker, int& counter, int index, bool leaveCore = false)
        : worker(worker)
        , counter(counter)
    {
        const auto ready = [&] { return counter == index || worker.stopped(); };
        std::optional<IQComputePool::StandAside> waiting;
        std::unique_lock<std::mutex> lock(worker.turnMutex);
        if (leaveCore && !ready()) {
            lock.unlock();
            waiting.emplace();
            lock.lock();
        }
        worker.turnChanged.wait(lock, ready);
        held = counter == index;
    }
    ~Turn()
    {
        if (!held)
            return;
        {
            std::lock_guard<std::mutex> lock(worker.turnMutex);
            ++counter;
        }
        worker.turnChanged.notify_all();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    bool isHeld() const { return held; }

private:
    IQConvertThread& worker;
    int& counter;
    bool held = false;
};

IQConvertThread::IQConvertThread(const QStringList& files, const IQConvertSettings* settings,
                                 const IQBatchOptions* batchOptions, IQConvertEngine* engine)
    : files(files)
    , settings(settings ? *settings : IQConvertSettings())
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

void IQConvertThread::setMemoryBudget(qint64 bytes)
{
    budget.setTotal(bytes);
}

void IQConvertThread::setLaneCount(int lanes)
{
    laneCount = qMax(0, lanes);
}

bool IQConvertThread::writeStill(QImage image, const QString& path, QString* reason, QString* leftOut) const
{
    if (image.isNull())
        return false;
    if (batchOptions.format == IQOutputFormat::Tif)
        return IQTiffSavingHelper::saveTiff(image, path, batchOptions.tiffCompression != 0, reason, stopCheck());
    IQImageSavingHelper writer;
    // A huge picture encodes for seconds: a stop ends it at its next write.
    writer.stopCheck = stopCheck();
    const bool avifs = batchOptions.format == IQOutputFormat::Avifs;
    writer.quality = avifs ? batchOptions.avifQuality : batchOptions.quality;
    // Moved on, so that a picture going onto white needs no copy.
    const bool ok = writer.save(std::move(image), path);
    if (!ok)
        *reason = writer.errorString();
    else if (!writer.leftOut().isEmpty())
        *leftOut = writer.leftOut();
    return ok;
}

bool IQConvertThread::writeFrames(Source& source, IQConvertEngine& engine, QString* reason)
{
    bool ok = true;
    // Stopped among its frames, the frames written so far stay, whole.
    for (int k = 1; k <= source.plan.frameCount; ++k) {
        if (stopped())
            return false;
        // The first frame is let go of before the next is laid on the canvas
        // it shares, or that canvas is copied.
        QImage image = k == 1 ? std::exchange(source.first, QImage())
            : source.ownFrames      ? source.frames.readNext()
                                    : readFrameOf(source.reader, k - 1, stopCheck());
        if (stopped())
            return false;
        // An unreadable page is left out; the others are still written.
        if (image.isNull()) {
            ++source.missingFrames;
            continue;
        }
        const QString& target = source.targets.at(k - 1);
        const QSize size = image.size();
        if (writeStill(engine.convert(std::move(image), size), target, reason, &source.leftOut))
            source.written << target;
        else
            ok = false;
    }
    return ok;
}

bool IQConvertThread::writeRows(Source& source, IQConvertEngine& engine, QString* reason)
{
    const QString target = source.targets.value(0);
    bool unreadable = false;
    const bool copied = IQTiffSavingHelper::copyJpeg(*source.rows, target, batchOptions.tiffCompression != 0,
                                                     IQConvertEngine::outputDotsPerMeter(&settings), reason,
                                                     stopCheck(), &unreadable);
    source.rows.reset();
    if (copied || !unreadable || stopped())
        return copied;
    // Damaged past its first rows: read by Qt, as the streaming readers leave
    // such a file, with the share of a whole decode.
    reason->clear();
    if (!takeWholeShare(source))
        return false;
    QImage image = IQDecodeDamage::readWhole(source.reader);
    source.memory.settle();
    if (image.isNull()) {
        *reason = IQBatchSourceCheck::unreadableText();
        return false;
    }
    const QSize size = image.size();
    return writeStill(engine.convert(std::move(image), size), target, reason, &source.leftOut);
}

bool IQConvertThread::writeAnimation(Source& source, IQConvertEngine& engine, QString* reason)
{
    const bool gif = batchOptions.format == IQOutputFormat::Gif;
    const QString path = source.targets.value(0);
    IQGifSkiSavingHelper gifWriter;
    IQWebpSavingHelper webpWriter;
    // A frame of a huge canvas encodes for seconds: the encoders look at the
    // stop request while they work, not only between frames, and leave out
    // the frame they were at.
    gifWriter.setStopCheck(stopCheck());
    webpWriter.setStopCheck(stopCheck());
    // Let go of the frames as soon as the encoder has them: a huge canvas
    // must not be held once more for the whole animation.
    QImage converted = engine.convert(std::exchange(source.first, QImage()), source.convertSize);
    if (converted.isNull())
        return false;
    // A still picture without transparency: the same file from the still
    // encoder, which holds no canvases of its size and lets go of the picture
    // once it has its colour planes.
    if (!gif && source.plan.frameCount == 1 && IQWebpSavingHelper::writesStill(converted))
        return IQWebpSavingHelper::writeStill(std::move(converted), path, batchOptions.webpQuality,
                                              source.plan.compactWrite, reason, stopCheck());
    // The first frame's canvas would shrink an icon's largest entry to its first's size.
    const QSize canvas
        = IQAnimationBound::writtenCanvas(source.plan.canvas, source.convertSize, converted.size(), &settings);
    // The GIF writer's smallest canvas.
    if (gif && (canvas.width() < 16 || canvas.height() < 16)) {
        source.outputRefusal = tr("A GIF needs at least 16 pixels on each side.");
        return false;
    }
    bool ok = gif ? gifWriter.begin(canvas.width(), canvas.height(), path, batchOptions.gifQuality)
                  : webpWriter.begin(canvas.width(), canvas.height(), path);
    if (!ok) {
        *reason = gif ? gifWriter.errorString() : webpWriter.errorString();
        return false;
    }
    int added = gif ? gifWriter.addFrame(converted, 0)
                    : webpWriter.addFrame(converted, batchOptions.frameDuration, false, batchOptions.webpQuality);
    source.missingFrames = 1 - added;
    converted = QImage();
    int frame = 1;
    for (; frame < source.plan.frameCount; ++frame) {
        if (stopped())
            break; // the file still gets the frames added so far
        // Each step of a frame on a huge canvas takes a while: looked at after each.
        const QImage read
            = source.ownFrames ? source.frames.readNext() : readFrameOf(source.reader, frame, stopCheck());
        if (stopped())
            break;
        // An unreadable frame is left out, in a GIF as in VovU, and the file
        // holds the others, reported with what it lacks.
        if (read.isNull()) {
            ++source.missingFrames;
            continue;
        }
        const QImage image = engine.convert(read);
        if (stopped())
            break;
        // A frame the stop cut short is left out too, as a stop's.
        const bool taken = gif
            ? gifWriter.addFrame(image, batchOptions.frameDuration)
            : webpWriter.addFrame(image, batchOptions.frameDuration, false, batchOptions.webpQuality);
        if (!taken && stopped())
            break;
        added += taken;
        source.missingFrames += !taken;
    }
    source.partial = frame < source.plan.frameCount;
    const bool finished = gif ? gifWriter.finish() : webpWriter.finish();
    // A file of no frame says why its frames were refused.
    if (!finished || added == 0)
        *reason = gif ? gifWriter.errorString() : webpWriter.errorString();
    // A file in place is written, whatever frames it lacks.
    return finished && added > 0;
}

QString IQConvertThread::framesLeftOutText(int missing, int count)
{
    return tr("%n of %1 frames cannot be read and are left out.", nullptr, missing).arg(count);
}

bool IQConvertThread::stopped() const
{
    return stopRequested.load();
}

std::function<bool()> IQConvertThread::stopCheck() const
{
    return [this] { return stopped(); };
}

void IQConvertThread::convertSource(int index, Lane& lane)
{
    // What the readers meet of damaged data while this source is read.
    const IQDecodeDamage damage;
    Source source(index, files.at(index), stopCheck());
    // Qt's reader keeps a file's texts and comments from its first look at
    // the header, which the plan takes: a file that keeps much takes that
    // share of the memory, in turn, before it is planned.
    const bool planned = admitHeader(source);
    // Every buffer is weighed before it is made; should memory still run out
    // inside a reader, the source is refused for it and the batch goes on.
    try {
        if (planned)
            planSource(source);
        else
            source.plan = IQSourcePlan::refused();
        // A source stopped before it has its memory reads nothing.
        if (planned && admitSource(source))
            readSource(source);
    } catch (const std::bad_alloc&) {
        source.first = QImage();
        source.rows.reset();
        source.readRefusal = IQImageReadLimit::Refusal::OverLimit;
    }
    // From here on the source waits for those before it, holding its share.
    source.memory.settle();
    nameSource(source);
    bool written = false;
    QString reason;
    if (source.write) {
        // The frames after the first are read while the file is written.
        try {
            written = writeSource(source, *lane.engine, &reason);
        } catch (const std::bad_alloc&) {
            written = false;
            source.outputRefusal = outOfMemoryText();
        }
    }
    if (written && source.written.isEmpty())
        source.written = source.targets;
    // Every frame was read, the one the file cuts short too.
    if (!source.written.isEmpty() && !source.partial && source.gif && IQGifStream::cutShort(source.path))
        IQDecodeDamage::report();
    reportSource(source, written, reason);
    std::lock_guard<std::mutex> lock(turnMutex);
    batch->written[index] = source.written;
    batch->partial[index] = source.partial && !source.written.isEmpty();
    if (!source.written.isEmpty() && source.missingFrames > 0)
        batch->damaged[index] = framesLeftOutText(source.missingFrames, source.plan.frameCount);
    else if (!source.written.isEmpty() && damage.found())
        batch->damaged[index] = IQDecodeDamage::text();
    else if (!source.written.isEmpty() && !source.leftOut.isEmpty())
        batch->damaged[index] = source.leftOut;
}

void IQConvertThread::planSource(Source& source) const
{
    // A pipe or device is never opened: its reader would wait for ever.
    source.plan = IQSourcePlan::refused();
    source.refusal = IQBatchSourceCheck::beforeOpening(source.path, settings);
    if (!source.refusal.isEmpty())
        return;
    source.file.setFileName(source.path);
    if (!source.file.open(QIODevice::ReadOnly))
        return;
    source.reader.setDevice(&source.file);
    // A kind no header bounds is read in a child process, through the handler
    // that asks it; every other kind keeps the reading route it detects.
    const QByteArray detected = source.reader.format();
    const QByteArray key = IQChildReader::readerKey(detected);
    if (key != detected) {
        source.reader.setDevice(&source.file);
        source.reader.setFormat(key);
        source.reader.setAutoDetectImageFormat(false);
    }
    // Output looks like the preview: photos turned by their Exif orientation.
    source.reader.setAutoTransform(true);
    // Asked first: Qt's ICO reader looks for its header where the file
    // stands, and the plan's questions move it.
    const bool readable = source.reader.canRead();
    source.gif = source.reader.format() == "gif";
    source.plan = IQSourcePlan::prepare(source.reader, settings, batchOptions.format, budget.total(),
                                        IQComputePool::instance().threadCount(), batchOptions.webpQuality);
    // Refused before any frame is decoded.
    source.refusal
        = IQBatchSourceCheck::beforeReading(source.reader, readable, source.plan.frameCount, batchOptions.format);
    // A picture too large for the output is refused before its rows are read.
    if (source.refusal.isEmpty())
        source.refusal = IQBatchSourceCheck::beforeWriting(source.plan.outputSize, source.plan.frameCount,
                                                           batchOptions.format);
    if (!source.refusal.isEmpty())
        source.plan = IQSourcePlan::refused();
}

bool IQConvertThread::admitHeader(Source& source)
{
    // A few megabytes are within what the budget leaves for the heap.
    constexpr qint64 kKeptAlongside = qint64(4) * 1024 * 1024;
    if (!IQReadableFile::isRegularFile(source.path))
        return true;
    const qint64 kept = IQFileCost::weigh(source.path).heldBytes;
    if (kept <= kKeptAlongside)
        return true;
    const Turn turn(*this, batch->memoryTurn, source.index);
    if (!turn.isHeld())
        return false;
    source.memory = budget.take(qMin(kept, budget.total()), stopCheck(), source.index, IQMemoryBudget::Use::Reading);
    return source.memory.isHeld();
}

bool IQConvertThread::admitSource(Source& source)
{
    // Planned within the share its header's texts took: grown to the plan's.
    if (source.memory.isHeld()) {
        if (source.memory.bytes() < source.plan.cost)
            source.memory = budget.take(source.plan.cost, stopCheck(), source.index, IQMemoryBudget::Use::Reading,
                                        &source.memory);
        return source.memory.isHeld();
    }
    // When the budget holds at most half as many pictures as there are
    // cores, a source waiting for memory leaves its core to the pictures in
    // flight (a large PNG's segments); otherwise the waits are short, and
    // more work at once would only spread the heap.
    std::optional<IQComputePool::StandAside> waiting;
    if (2 * (budget.total() / qMax(qint64(1), source.plan.cost)) <= IQComputePool::instance().threadCount())
        waiting.emplace();
    const Turn turn(*this, batch->memoryTurn, source.index);
    if (!turn.isHeld())
        return false;
    // Transient while it is read: the read waits for no other source.
    source.memory = budget.take(source.plan.cost, stopCheck(), source.index, IQMemoryBudget::Use::Reading);
    return source.memory.isHeld();
}

bool IQConvertThread::takeWholeShare(Source& source)
{
    const qint64 whole = source.plan.wholeCost;
    if (source.memory.isHeld() && source.memory.bytes() >= whole)
        return true;
    // Given back as the take starts: a source that held part of it while
    // waiting for the rest could hold what another waits for. The core goes
    // to the pictures in flight meanwhile.
    const IQComputePool::StandAside waiting;
    // Past the budget only once the sources still reading have shrunk to
    // what they keep, and after the second decode of any source before this
    // one; then the failed read's strips and the heap kept for others go
    // back before the whole picture, which the heap does not hold.
    source.memory = budget.take(whole, stopCheck(), source.index, IQMemoryBudget::Use::ReadingAgain, &source.memory);
    if (!source.memory.isHeld())
        return false;
    IQHeapSettings::returnFreePages(budget.total() - whole);
    return true;
}

void IQConvertThread::readSource(Source& source)
{
    const IQSourcePlan& plan = source.plan;
    const auto stopped = stopCheck();
    switch (plan.reader) {
    case IQSourcePlan::Reader::None:
        return;
    case IQSourcePlan::Reader::OwnFrames:
        // Laid on the canvas by our own reader, where a stop is seen within a
        // frame; Qt's reader copies the whole canvas for every frame, in one call.
        source.frames.setStopCheck(stopped);
        source.ownFrames = source.frames.open(source.path);
        if (source.ownFrames) {
            source.first = source.frames.readNext();
            source.ownFrames = !source.first.isNull();
        }
        break;
    case IQSourcePlan::Reader::Streamed:
        source.first = IQShrinkingReader::read(source.path, plan.streamSize, plan.transformation, stopped,
                                               plan.readThreads, &source.readRefusal, plan.narrow);
        // The reader's strips are given back at once: the next source reads
        // while this one is written, instead of the pictures in flight all
        // reading, then all writing, in step.
        if (!source.first.isNull())
            source.memory.shrinkTo(plan.costAfterRead);
        break;
    case IQSourcePlan::Reader::RowCopy:
        // Only the header and, for a progressive file, its scans now; the
        // rows come as the TIFF is written.
        source.rows = std::make_unique<IQJpegRowReader>(stopped);
        if (source.rows->open(source.path, &source.readRefusal))
            return;
        source.rows.reset();
        break;
    case IQSourcePlan::Reader::Qt:
        // The first page of a TIFF of several that Qt's reader gets wrong, an
        // icon's PNG entry.
        if (const std::optional<QImage> own = readOwnFrame(source.reader, 0, stopped, &source.readRefusal))
            source.first = *own;
        break;
    }
    // What the streaming readers could not read after all (a damaged file),
    // Qt decodes whole, once, with the share of a whole decode; not what they
    // refused as Qt's own limit would. Where Qt gives up on a damaged PNG,
    // what it decoded is still converted.
    if (source.first.isNull() && source.readRefusal == IQImageReadLimit::Refusal::None && !stopped()
        && takeWholeShare(source)) {
        source.first = IQDecodeDamage::readWhole(source.reader);
        // What the others' reads gave back meanwhile stays in the heap beside it.
        IQHeapSettings::returnFreePages(budget.total() - source.memory.bytes());
    }
    const bool decodedSmaller = plan.decodeSize != plan.sourceSize && plan.sourceSize.isValid();
    source.convertSize = decodedSmaller ? plan.sourceSize : source.first.size();
}

QString IQConvertThread::outOfMemoryText()
{
    return tr("The image needs more than %1 MB of memory to be read.").arg(IQImageReaderAllocationLimit);
}

QString IQConvertThread::readFailure(const Source& source) const
{
    if (batchOptions.outputFolder.isEmpty())
        return tr("No output folder is chosen.");
    // Stopped before the first frame was read: no failure (a stopped file
    // also reads as no image).
    if (stopped())
        return QString();
    if (!source.refusal.isEmpty())
        return source.refusal;
    if (source.plan.overReadLimit() || source.readRefusal == IQImageReadLimit::Refusal::OverLimit)
        return outOfMemoryText();
    return IQBatchSourceCheck::unreadableText();
}

void IQConvertThread::nameSource(Source& source)
{
    // Names are formed in list order, once the sources before have theirs.
    const Turn turn(*this, batch->nameTurn, source.index, true);
    if (!turn.isHeld())
        return;
    if ((source.first.isNull() && !source.rows) || batchOptions.outputFolder.isEmpty()) {
        // Unreadable sources keep their number for the next one.
        const QString reason = readFailure(source);
        if (!reason.isEmpty())
            fail(source, reason);
        return;
    }
    if (stopped())
        return;
    source.write = true;
    // Each file goes in place as soon as it is written; its name and number
    // are its own whatever becomes of the sources before it.
    source.targets = batch->naming.claimSource(source.path, source.plan.frameCount);
}

bool IQConvertThread::writeSource(Source& source, IQConvertEngine& engine, QString* reason)
{
    // Converting a huge picture takes seconds: a stop ends it between its
    // steps and the bands of a turn, and the null picture it leaves is not
    // a failure.
    engine.setStopCheck(stopCheck());
    switch (batchOptions.format) {
    case IQOutputFormat::Gif:
    case IQOutputFormat::Webp:
        return writeAnimation(source, engine, reason);
    case IQOutputFormat::Avif:
    case IQOutputFormat::Pdf:
        return false; // no writer in a batch: nothing is written
    default:
        if (source.rows)
            return writeRows(source, engine, reason);
        if (source.plan.frameCount > 1)
            return writeFrames(source, engine, reason);
        // Handed over, so an unchanged picture is not copied.
        return writeStill(engine.convert(std::move(source.first), source.convertSize), source.targets.value(0),
                          reason, &source.leftOut);
    }
}

void IQConvertThread::reportSource(Source& source, bool written, const QString& reason)
{
    // A source stopped half-way is not a failure: the user asked for it.
    if (!source.write || written || stopped())
        return;
    if (batchOptions.format == IQOutputFormat::Avif || batchOptions.format == IQOutputFormat::Pdf)
        fail(source, tr("This format is not written in a batch."));
    else if (!source.outputRefusal.isEmpty())
        fail(source, source.outputRefusal);
    else if (reason.isEmpty())
        fail(source, tr("The converted file cannot be written."));
    else
        fail(source, tr("The converted file cannot be written: %1").arg(reason));
}

void IQConvertThread::fail(Source& source, const QString& reason)
{
    source.failed = true;
    std::lock_guard<std::mutex> lock(turnMutex);
    batch->failed[source.index] = reason;
}

void IQConvertThread::run()
{
    Batch state;
    state.naming = IQOutputNaming(settings, batchOptions.format, batchOptions.outputFolder, batchOptions.overwrite,
                                  int(files.size()));
    state.naming.protect(files);
    for (int i = 0; i < files.size(); ++i)
        state.failed << QString();
    state.written.resize(files.size());
    state.partial.fill(false, files.size());
    state.damaged.fill(QString(), files.size());

    // One source per pool thread at most; the memory budget may hold fewer.
    IQComputePool& computePool = IQComputePool::instance();
    const int wanted = laneCount > 0 ? laneCount : computePool.threadCount();
    const int threads = qBound(1, wanted, qMax(1, int(files.size())));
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
    // What a killed earlier writer left in this folder goes before new files come.
    IQOutputFile::removeStaleTemporaries(batchOptions.outputFolder);
    batch = &state;
    // Each lane takes the next source as soon as it is done with one, so a
    // source is read while those before it are still being written.
    for (Lane& lane : lanes)
        sources.run([this, &lane] { runLane(lane); });
    sources.wait();
    batch = nullptr;
    // Past the budget only, as after each source: giving back every free page
    // holds the heap's lock while the kernel frees them (a third of a second
    // for a large batch), and the GUI thread, which allocates from the same
    // heap, would wait as long under the progress dialog. Below the budget
    // the pages stay for the next pictures.
    IQHeapSettings::returnFreePages(budget.total());
    reportBatch(state);
}

void IQConvertThread::reportBatch(const Batch& state)
{
    QStringList failedFiles;
    for (int i = 0; i < files.size(); ++i) {
        if (!state.written.at(i).isEmpty())
            emit convertWritten(i, files.at(i), state.written.at(i), state.partial.at(i));
        if (!state.damaged.at(i).isEmpty())
            emit convertedDamaged(i, files.at(i), state.damaged.at(i));
        const QString& reason = state.failed.at(i);
        if (reason.isEmpty())
            continue;
        failedFiles << files.at(i);
        emit convertFailed(i, files.at(i), reason);
    }
    emit convertFinished(files, failedFiles);
}

void IQConvertThread::runLane(Lane& lane)
{
    for (;;) {
        int index = 0;
        {
            // Taken and shown in list order.
            std::lock_guard<std::mutex> lock(batch->takeMutex);
            if (stopRequested || batch->nextSource >= files.size())
                return;
            index = batch->nextSource++;
            emit converting(index, files.at(index));
        }
        convertSource(index, lane);
        // A heap grown past the budget holds holes no picture fits in.
        IQHeapSettings::returnFreePages(budget.total());
    }
}

void IQConvertThread::stop()
{
    // Every source in flight ends at once and leaves nothing half-written;
    // the files already written stay.
    stopRequested = true;
    // Every wait of the batch looks at the stop again: a turn, memory.
    {
        std::lock_guard<std::mutex> lock(turnMutex);
    }
    turnChanged.notify_all();
    budget.wake();
}
