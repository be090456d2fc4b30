#include "pipeline/iqimagereadthread.h"

#include <QImageReader>

#include <cmath>
#include <memory>

#include "codecs/iqchildreader.h"
#include "codecs/iqfilecost.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqpngrowreader.h"
#include "codecs/iqprobedfile.h"
#include "codecs/iqshrinkingreader.h"
#include "codecs/iqtiffpages.h"
#include "codecs/iqtiffrowreader.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqshrunkread.h"
#include "pipeline/iqstoppablefile.h"
#include "pipeline/qicnsmovie.h"
#include "pipeline/qicomovie.h"
#include "pipeline/qownframesmovie.h"
#include "pipeline/qstdmovie.h"

namespace {

// A picture larger than the preview on both sides is read at about the
// preview's size. One larger on a single side is read whole, so a panorama
// keeps its detail, but never past a few megapixels: a thin picture of a
// hundred megapixels would otherwise reach the screen whole and hold the
// window for seconds while it is made a pixmap.
QSize previewReadSize(const QSize& size, const QSize& shownSize, const QSize& box)
{
    if (shownSize.width() < size.width() && shownSize.height() < size.height())
        return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    constexpr qint64 kWholePixels = qint64(4) << 20;
    constexpr int kLongestSide = 16384;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels <= kWholePixels && size.width() <= kLongestSide && size.height() <= kLongestSide)
        return size;
    const double byPixels = std::sqrt(double(kWholePixels) / double(pixels));
    const double bySide = double(kLongestSide) / double(qMax(size.width(), size.height()));
    const double factor = qMin(1.0, qMin(byPixels, bySide));
    return QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
}

int imageCount(const QString& path, const std::function<bool()>& stopped)
{
    // An icon's count reads its whole directory.
    IQStoppableFile file(stopped, path);
    QImageReader probe;
    IQProbedFile::setSource(probe, file);
    return probe.imageCount();
}

} // namespace

IQImageReadThread::IQImageReadThread(IQImageFile* imageFile, IQConvertSettings* settings, int index, bool convert)
    : imageFile(imageFile)
    , settings(convert && settings ? *settings : IQConvertSettings())
    , index(index)
    , convert(convert)
{
    registerPipelineTypes();
}

IQImageReadThread::~IQImageReadThread() = default;

void IQImageReadThread::setStillPreview(const QSize& shownSize, const QSize& box)
{
    previewShownSize = shownSize;
    previewBox = box;
}

QImage IQImageReadThread::readStillPreview(IQImageFile* imageFile, const QSize& shownSize, const QSize& box,
                                          QString* refusal, const std::function<bool()>& stopped)
{
    // Should memory run out inside a reader after all, the file is refused
    // for it and the program goes on.
    try {
        return readStillPreviewOnce(imageFile, shownSize, box, refusal, stopped);
    } catch (const std::bad_alloc&) {
        if (refusal)
            *refusal = IQAnimationBound::overReadLimitText();
        return QImage();
    }
}

QImage IQImageReadThread::readStillPreviewOnce(IQImageFile* imageFile, const QSize& shownSize, const QSize& box,
                                              QString* refusal, const std::function<bool()>& stopped)
{
    QString refused;
    if (!imageFile || !IQFileCost::mayRead(imageFile->absoluteFilePath(), &refused)) {
        if (refusal)
            *refusal = refused;
        return QImage();
    }
    applyImageReaderLimit();
    const QString path = imageFile->absoluteFilePath();
    const QImage shrunk = readShrunkPicture(path, box, nullptr, stopped);
    if (stopped && stopped())
        return QImage();
    if (!shrunk.isNull()) {
        imageFile->exifInfo();
        return shrunk;
    }
    // A PNG our reader takes, without Qt's reader unpacking its texts.
    const QSize png = IQPngRowReader::storedSize(path);
    const bool reduced = shownSize.width() < png.width() && shownSize.height() < png.height();
    const QImage own =
        readPngAsQtScales(path, reduced ? png.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : png);
    if (!own.isNull()) {
        imageFile->exifInfo();
        return own;
    }
    IQStoppableFile file(stopped, path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    const QSize size = storedSize(reader);
    if (!IQImageReadLimit::allowsThumbnailOf(size, reader.format())) {
        if (refusal)
            *refusal = IQAnimationBound::overReadLimitText();
        return QImage();
    }
    const QSize wanted = previewReadSize(size, shownSize, box);
    const std::optional<QImage> icon = readOwnScaled(reader, wanted);
    const QImage image = icon ? *icon : wanted == size ? reader.read() : readScaled(reader, wanted);
    // A file that is no picture, or a damaged one, says so as the batch does.
    if (image.isNull() && refusal)
        *refusal = IQBatchSourceCheck::unreadableText();
    // The camera data is shown beside the preview; reading it can take
    // as long as the picture for a large file, so it is read here too.
    imageFile->exifInfo();
    return image;
}

void IQImageReadThread::run()
{
    if (previewBox.isValid()) {
        emit readStaticFinished(imageFile, readStillPreview(imageFile, previewShownSize, previewBox), QImage(),
                                update);
        return;
    }
    const Read read = readFile(imageFile, settings, convert);
    if (read.movie)
        emit readAnimationFinished(imageFile, read.movie);
    else
        emit readStaticFinished(imageFile, read.image, read.convertedImage, update);
}

IQImageReadThread::Read IQImageReadThread::readFile(IQImageFile* imageFile, IQConvertSettings settings,
                                                    bool convert, const std::function<bool()>& stopped)
{
    try {
        return readFileOnce(imageFile, std::move(settings), convert, stopped);
    } catch (const std::bad_alloc&) {
        Read refused;
        refused.refusal = IQAnimationBound::overReadLimitText();
        return refused;
    }
}

IQImageReadThread::Read IQImageReadThread::readFileOnce(IQImageFile* imageFile, IQConvertSettings settings,
                                                        bool convert, const std::function<bool()>& stopped)
{
    const auto isStopped = [&stopped] { return stopped && stopped(); };
    // A pipe or device would keep the reader waiting for ever: refused at once.
    Read refused;
    // The editing screen lists a file before its kind is found; only a
    // regular file's first bytes are read for it.
    if (imageFile && !imageFile->formatFound())
        imageFile->setFormat(IQDocumentInfo::formatOf(imageFile->absoluteFilePath()));
    if (!imageFile || !IQFileCost::mayRead(imageFile->absoluteFilePath(), &refused.refusal))
        return refused;
    applyImageReaderLimit();
    const QString path = imageFile->absoluteFilePath();
    const QByteArray format = imageFile->formatName().toUtf8();
    const QByteArray mime = imageFile->mimeType().name().toUtf8();
    // A TIFF's pages are walked once, here where the walk sees the stop;
    // every question about its pages that follows is answered from it.
    if (IQTiffRowReader::isTiff(path) && !IQTiffPages::of(path, stopped) && isStopped())
        return Read();

    if (mime == "image/x-icns" && imageCount(path, stopped) > 1 && !isStopped()) {
        imageFile->setKind(IQDocumentInfo::Animation);
        auto movie = std::make_unique<QIcnsMovie>();
        movie->open(path, format); // an unopenable file gives an invalid source the viewer refuses
        return {QImage(), QImage(), movie.release(), QString()};
    }
    if (mime == "image/vnd.microsoft.icon" && imageCount(path, stopped) > 1 && !isStopped()) {
        imageFile->setKind(IQDocumentInfo::Animation);
        auto movie = std::make_unique<QIcoMovie>();
        // Not a proper icon header: the movie reader tries.
        if (movie->open(path))
            return {QImage(), QImage(), movie.release(), QString()};
    }
    // A still GIF Qt's movie reader would lay out wrong is read as a still
    // by our own reader.
    const bool ownStill = IQShrinkingReader::choose(path).reader == IQShrinkingReader::Choice::Reader::GifInterlaced;
    if (imageFile->kind() == IQDocumentInfo::Animation && !ownStill) {
        // Past the bound before a frame is made: a few kilobytes can declare
        // gigabytes of canvas, which the editing screen plays at full size.
        refused.refusal = IQAnimationBound::checkFile(path, IQAnimationBound::Held::Play, stopped);
        if (isStopped())
            return Read();
        if (!refused.refusal.isEmpty())
            return refused;
        // Frames the reading choice gives to our own readers, a GIF's among them.
        auto own = std::make_unique<QOwnFramesMovie>();
        if (own->open(path))
            return {QImage(), QImage(), own.release(), QString()};
        auto movie = std::make_unique<QStdMovie>();
        movie->open(path, format);
        return {QImage(), QImage(), movie.release(), QString()};
    }

    // Qt's reader decodes in one call, but reads the file in pieces: a
    // stop fails its next read.
    IQStoppableFile file(stopped, path);
    if (!file.open(QIODevice::ReadOnly))
        return Read();
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    reader.setAutoTransform(true);
    // Shown at full size: a picture past the reading limit is refused with
    // its reason rather than failing to decode as if it were damaged.
    if (!IQImageReadLimit::allowsThumbnailOf(storedSize(reader), reader.format())) {
        refused.refusal = IQAnimationBound::overReadLimitText();
        return refused;
    }
    Read read;
    // What Qt's reader gets wrong, and an icon's PNG entry, by our own readers.
    const std::optional<QImage> own = readOwnFrame(reader, 0, stopped);
    if (own)
        read.image = *own;
    // A PNG our reader takes gives Qt's picture without Qt's reader unpacking its texts.
    if (!own && !isStopped())
        read.image = readPngAsQtScales(path, IQPngRowReader::storedSize(path), nullptr, stopped);
    if (!own && read.image.isNull() && !isStopped())
        read.image = reader.read();
    if (isStopped())
        return Read();
    // A reader in a child process that failed or passed a limit says which.
    if (read.image.isNull())
        read.refusal = IQChildReader::lastRefusal();
    if (!read.image.isNull() && convert) {
        IQConvertEngine engine(&settings);
        engine.setStopCheck(stopped);
        read.convertedImage = engine.convert(read.image);
        if (isStopped())
            return Read();
    }
    return read;
}
