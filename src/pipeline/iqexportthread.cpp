#include "pipeline/iqexportthread.h"

#include <QImageReader>

#include "codecs/iqdecodedamage.h"
#include "codecs/iqgifstream.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqleftoverwork.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqshrinkingreader.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputfile.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "pipeline/iqownframereader.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqshrunkread.h"
#include "pipeline/iqstoppablefile.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "pipeline/iqwebpsavinghelper.h"

namespace {

// Qt's VovU reader reads the whole file before it decodes, in one call each;
// a still one is read again by a reader of its own (the same pixels), where a
// stopped export can walk away from it. Other formats read through the
// stoppable file and give up at their next read. A picture Qt's reader gets
// wrong is read by the streaming readers at its own size where they take it.
QImage readStill(QImageReader& reader, const std::function<bool()>& stopped)
{
    if (const std::optional<QImage> own = readOwnFrame(reader, 0, stopped))
        return *own;
    if (stopped())
        return QImage();
    if (reader.format() != "webp")
        return reader.read();
    const QSize size = reader.size();
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    return IQLeftoverWork::unlessStopped(
        bytes,
        [path = reader.fileName(), scaledSize = reader.scaledSize()] {
            QImageReader own(path, "webp");
            own.setAutoTransform(true);
            own.setScaledSize(scaledSize);
            return own.read();
        },
        stopped);
}

// Qt's GIF reader hands out a frame the file cuts short as if it were
// whole: once every frame is read, the blocks say whether one was.
void noteCutFrame(const QImageReader& reader)
{
    if (reader.format() == "gif" && IQGifStream::cutShort(reader.fileName()))
        IQDecodeDamage::report();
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
    engine.setStopCheck(stopCheck());
    return engine.convert(image, sourceSize.isValid() ? sourceSize : image.size());
}

bool IQExportThread::writeImage(const QImage& image, const QString& path) const
{
    if (image.isNull())
        return false;
    switch (options.outputFormat()) {
    case IQOutputFormat::Tif:
        return IQTiffSavingHelper::saveTiff(image, path, options.tiffCompression != 0, &writeFailure, stopCheck());
    case IQOutputFormat::Gif:
        return IQGifSkiSavingHelper::saveGif(image, path, options.gifQuality, &writeFailure, stopCheck());
    case IQOutputFormat::Pdf:
        return false; // nothing writes PDF here
    default: {
        IQImageSavingHelper writer;
        writer.stopCheck = stopCheck();
        if (options.outputFormat() == IQOutputFormat::Webp)
            writer.quality = options.webpQuality;
        else if (options.outputFormat() == IQOutputFormat::Avif || options.outputFormat() == IQOutputFormat::Avifs)
            writer.quality = options.avifQuality;
        else
            writer.quality = options.quality;
        const bool ok = writer.save(image, path);
        if (!ok)
            writeFailure = writer.errorString();
        else if (!writer.leftOut().isEmpty())
            leftOut = writer.leftOut();
        return ok;
    }
    }
}

bool IQExportThread::openReader(QImageReader& reader, IQStoppableFile& file) const
{
    // Refused with the reason before any reader sees the file (its texts,
    // profiles or scans cost past any picture).
    if (!imageFile || !IQFileCost::mayRead(imageFile->absoluteFilePath(), &writeFailure))
        return false;
    // Qt decodes a huge picture in one call: through this file it gives up
    // at its next read once stopped.
    file.setFileName(imageFile->absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    IQProbedFile::setSource(reader, file, imageFile->formatName().toUtf8());
    reader.setAutoTransform(true);
    return true;
}

bool IQExportThread::exportCurrent(QString& path)
{
    path = options.outputFolder + QLatin1Char('/') + options.fileName + QLatin1Char('.')
        + formatSuffix(options.format);
    if (stopRequested)
        return false;
    const QImage image = converted(currentImage);
    if (stopRequested)
        return false;
    const bool ok = writeImage(image, path);
    emit saving(1);
    return ok;
}

bool IQExportThread::exportFrames(QString& path)
{
    IQStoppableFile file(stopCheck());
    QImageReader reader;
    if (!openReader(reader, file))
        return false;
    // Counted before the first read: Qt's TIFF reader miscounts after one.
    int count = IQAnimationBound::frameCount(reader);
    if (count < 0)
        return false;
    count = qMax(count, 1);
    // A file a frame: past the batch's bound, refused as the batch refuses.
    if (count > IQBatchSourceCheck::kMostStillFrames) {
        writeFailure = IQBatchSourceCheck::tooManyStillsText(count);
        return false;
    }
    const QSize bounding = count > 1 ? IQAnimationBound::boundingCanvas(reader) : QSize();
    if (IQAnimationBound::exceeds(bounding, count))
        return false;
    if (!IQAnimationBound::withinReadLimit(bounding, IQAnimationBound::Held::ExportFrames)) {
        writeFailure = IQAnimationBound::overReadLimitText();
        return false;
    }
    // A still image that will be shrunk is decoded no larger than written.
    QSize sourceSize;
    QSize streamSize;
    if (count == 1 && options.applySettings) {
        streamSize = streamedDecodeSize(reader, &settings);
        sourceSize = prepareScaledRead(reader, &settings);
    }
    if (!reader.scaledSize().isValid() && !streamSize.isValid())
        sourceSize = QSize();
    // GIF and VovU frames are laid on the canvas here, where a stop is seen within a
    // frame, as for an animation.
    IQOwnFrameReader ownFrameReader;
    ownFrameReader.setStopCheck(stopCheck());
    const bool ownFrames = count > 1 && ownFrameReader.open(reader.fileName());
    const QString extension = formatSuffix(options.format);
    frameTotal = count;
    bool ok = true;
    QString lastWritten;
    for (int k = 1; k <= count; ++k) {
        if (stopRequested)
            return false;
        // The export dialog asked before any of these names was replaced.
        path = options.outputFolder + QLatin1Char('/')
            + IQOutputNaming::fileName(IQOutputNaming::frameStem(options.fileName, k), extension);
        QImage frame;
        IQImageReadLimit::Refusal refused = IQImageReadLimit::Refusal::None;
        // Streamed in strips and shrunk on the way; Qt reads what the streaming readers cannot.
        if (k == 1 && streamSize.isValid())
            frame = IQShrinkingReader::read(reader.fileName(), streamSize, reader.transformation(), stopCheck(), 1,
                                            &refused);
        // A read stopped half-way is not tried again with Qt's reader, nor a refused one.
        if (frame.isNull() && !stopRequested && refused == IQImageReadLimit::Refusal::None) {
            if (ownFrames)
                frame = ownFrameReader.readNext();
            else if (k > 1)
                frame = readFrameOf(reader, k - 1, stopCheck());
            else
                frame = count == 1 ? readStill(reader, stopCheck()) : readFrameOf(reader, 0, stopCheck());
        }
        if (stopRequested)
            return false;
        // An unreadable frame is left out; the others are still written, and
        // the export says what they lack.
        if (frame.isNull() && count > 1) {
            ++missingFrames;
            emit saving(k);
            continue;
        }
        const QImage image = converted(frame, sourceSize);
        if (stopRequested)
            return false;
        // Every frame read must be written for the export to count as done.
        if (writeImage(image, path))
            lastWritten = path;
        else
            ok = false;
        emit saving(k);
    }
    // The last file in place, when the last frames were left out.
    if (!lastWritten.isEmpty())
        path = lastWritten;
    noteCutFrame(reader);
    return ok && !lastWritten.isEmpty();
}

bool IQExportThread::exportAnimation(QString& path)
{
    path = options.outputFolder + QLatin1Char('/') + options.fileName + QLatin1Char('.')
        + formatSuffix(options.format);
    const bool gif = options.outputFormat() == IQOutputFormat::Gif;
    if (!gif && options.outputFormat() != IQOutputFormat::Webp)
        return false;
    const auto stopped = stopCheck();
    IQStoppableFile file(stopped);
    QImageReader reader;
    if (!openReader(reader, file))
        return false;
    const int count = IQAnimationBound::frameCount(reader); // before the first read, as in exportFrames
    const QSize canvas = count > 1 ? IQAnimationBound::canvasSize(reader) : QSize();
    const QSize bounding = count > 1 ? IQAnimationBound::boundingCanvas(reader) : QSize();
    if (IQAnimationBound::exceeds(bounding, count))
        return false;
    if (!IQAnimationBound::withinReadLimit(bounding, IQAnimationBound::Held::ExportAnimation)) {
        writeFailure = IQAnimationBound::overReadLimitText();
        return false;
    }
    // GIF and VovU frames are laid on the canvas here, where a stop is seen within a
    // frame; Qt's reader copies the whole canvas for every frame, in one call.
    IQOwnFrameReader ownFrameReader;
    ownFrameReader.setStopCheck(stopped);
    const bool ownFrames = count > 1 && ownFrameReader.open(reader.fileName());
    QImage first = ownFrames ? ownFrameReader.readNext()
        : count <= 1         ? readStill(reader, stopped)
                             : readFrameOf(reader, 0, stopped);
    const auto nextFrame
        = [&](int index) { return ownFrames ? ownFrameReader.readNext() : readFrameOf(reader, index, stopped); };
    // Let go as soon as the encoder has it: a huge canvas must not be held
    // twice over for the whole animation.
    const QSize firstRead = first.size();
    first = stopped() ? QImage() : converted(first);
    if (first.isNull() || stopped())
        return false;
    // The first frame's canvas would shrink an icon's largest entry to its first's size.
    const QSize written = IQAnimationBound::writtenCanvas(canvas, firstRead, first.size(),
                                                          options.applySettings ? &settings : nullptr);
    const int duration = options.frameDuration;
    frameTotal = count;
    // An unreadable frame, or one the encoder refuses, is left out, in a GIF
    // as in VovU: the file holds the others and is written, and the export
    // says what it lacks. A stop drops the unfinished file.
    int added = 0;

    if (gif) {
        emit saving(1);
        IQGifSkiSavingHelper writer;
        writer.setStopCheck(stopped);
        if (!writer.begin(written.width(), written.height(), path, options.gifQuality)) {
            writeFailure = writer.errorString();
            return false;
        }
        added += writer.addFrame(first, duration);
        missingFrames = 1 - added;
        first = QImage();
        for (int i = 1; i < count; ++i) {
            if (stopped())
                return false; // the unfinished file is dropped
            const QImage frame = nextFrame(i);
            const QImage image = stopped() || frame.isNull() ? QImage() : converted(frame);
            if (stopped())
                return false;
            const bool taken = !image.isNull() && writer.addFrame(image, duration);
            added += taken;
            missingFrames += !taken;
            if (taken)
                emit saving(i + 1);
        }
        if (stopped())
            return false;
        const bool finished = writer.finish();
        writeFailure = writer.errorString();
        noteCutFrame(reader);
        return finished && added > 0;
    }

    // A still picture without transparency: the same file from the still
    // encoder, without the animation encoder's three canvases of its size.
    if (count <= 1 && IQWebpSavingHelper::writesStill(first)) {
        const bool written
            = IQWebpSavingHelper::writeStill(std::move(first), path, options.webpQuality, false, &writeFailure, stopped);
        // In place is written, whenever a stop comes.
        if (written)
            emit saving(1);
        noteCutFrame(reader);
        return written;
    }
    IQWebpSavingHelper writer;
    writer.setStopCheck(stopped);
    if (!writer.begin(written.width(), written.height(), path)) {
        writeFailure = writer.errorString();
        return false;
    }
    added += writer.addFrame(first, duration, false, options.webpQuality);
    missingFrames = 1 - added;
    first = QImage();
    emit saving(1);
    for (int i = 1; i < count; ++i) {
        if (stopped())
            return false;
        const QImage frame = nextFrame(i);
        const QImage image = stopped() || frame.isNull() ? QImage() : converted(frame);
        if (stopped())
            return false;
        const bool taken = !image.isNull() && writer.addFrame(image, duration, false, options.webpQuality);
        added += taken;
        missingFrames += !taken;
        if (taken)
            emit saving(i + 1);
    }
    if (stopped())
        return false;
    const bool finished = writer.finish();
    writeFailure = writer.errorString();
    noteCutFrame(reader);
    return finished && added > 0;
}

std::function<bool()> IQExportThread::stopCheck() const
{
    return [this] { return stopRequested.load(); };
}

void IQExportThread::stop()
{
    stopRequested = true;
}

void IQExportThread::run()
{
    // What the readers meet of damaged data while the document is read again.
    const IQDecodeDamage damage;
    applyImageReaderLimit();
    QString path;
    bool ok = false;
    // An empty folder would put the file at the root of the file system, an
    // empty name would write ".png": refuse both rather than guess.
    if (options.outputFolder.isEmpty() || options.fileName.isEmpty()) {
        emit saveFinished(imageFile, path, false);
        return;
    }
    // What a killed earlier writer left in this folder goes before new files come.
    IQOutputFile::removeStaleTemporaries(options.outputFolder);
    // Should memory run out inside a reader or a writer after all, the
    // export fails for it and the program goes on.
    try {
        switch (options.mode()) {
        case IQExportMode::CurrentImage:
            ok = exportCurrent(path);
            break;
        case IQExportMode::EveryFrame:
            ok = exportFrames(path);
            break;
        case IQExportMode::Animation:
            ok = exportAnimation(path);
            break;
        default:
            break;
        }
    } catch (const std::bad_alloc&) {
        ok = false;
        writeFailure = IQConvertThread::outOfMemoryText();
    }
    // A stop is what the user asked for, not a failure to report.
    if (!ok && !writeFailure.isEmpty() && !stopRequested)
        emit saveFailed(writeFailure);
    if (ok && missingFrames > 0)
        emit savedDamaged(IQConvertThread::framesLeftOutText(missingFrames, frameTotal));
    else if (ok && (damage.found() || !leftOut.isEmpty())) {
        QStringList notes;
        if (damage.found())
            notes << IQDecodeDamage::text();
        if (!leftOut.isEmpty())
            notes << leftOut;
        emit savedDamaged(notes.join(QLatin1Char(' ')));
    }
    emit saveFinished(imageFile, path, ok);
}
