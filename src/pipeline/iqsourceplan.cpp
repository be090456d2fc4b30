#include "pipeline/iqsourceplan.h"

#include <QImageReader>

#include "codecs/iqfilecost.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegrowreader.h"
#include "codecs/iqpngdeflatingdevice.h"
#include "codecs/iqshrinkingreader.h"
#include "codecs/iqtiffrowwriter.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iqwebpsavinghelper.h"

namespace {

// What libwebp's animation encoder holds besides the frame: its three
// canvases, the picture in YUV, its tokens and the encoded candidates; a
// 1080 x 1440 still measured about five frames' worth.
constexpr int kWebpEncoderFrames = 5;

qint64 imageBytes(const QSize& size, int bytesPerPixel = 4)
{
    // Sides up to 2^31 - 1 from a header: the count stops at 2^50 bytes,
    // far past any budget, so that the sums and multiples below never wrap.
    constexpr qint64 kMost = qint64(1) << 50;
    if (!size.isValid() || bytesPerPixel <= 0)
        return 0;
    return qMin(qint64(size.width()) * size.height(), kMost / bytesPerPixel) * bytesPerPixel;
}

// What a decode in this format takes a pixel; 4 when the reader cannot tell.
int bytesPerPixel(QImage::Format format)
{
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return 4;
    return qMax(1, int(QImage::toPixelFormat(format).bitsPerPixel() / 8));
}

// Whether a picture decoded in this format reaches the VovU writer without
// transparency, so the still encoder takes it.
bool opaqueFormat(QImage::Format format)
{
    return format != QImage::Format_Invalid && QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::IgnoresAlpha;
}

// What writing one still picture of this size takes besides the picture:
// the encoders' canvases and work for VovU and GIF, the TIFF writer's
// converted strips, a large PNG's segments; the other writers go row by row.
// decoded: the picture's format; quality and compact: VovU's encoding.
qint64 writerBytes(IQOutputFormat format, const QSize& size, QImage::Format decoded, int quality, bool compact)
{
    switch (format) {
    case IQOutputFormat::Webp:
        if (!opaqueFormat(decoded))
            return IQWebpSavingHelper::transparentStillWorkingBytes(size);
        return IQWebpSavingHelper::stillWorkingBytes(
            size, decoded != QImage::Format_RGB32 && decoded != QImage::Format_ARGB32, quality, compact);
    case IQOutputFormat::Gif:
        return kWebpEncoderFrames * imageBytes(size);
    case IQOutputFormat::Tif:
        return qMin(2 * imageBytes(size), qint64(32) * 1024 * 1024);
    case IQOutputFormat::Png:
        return IQPngDeflatingDevice::workingBytes(imageBytes(size, 1));
    case IQOutputFormat::Jpg:
    case IQOutputFormat::Bmp:
        // A picture with alpha goes onto white, in place when it has 8-bit
        // samples, in a copy of its own otherwise.
        return opaqueFormat(decoded) || decoded == QImage::Format_ARGB32
                || decoded == QImage::Format_ARGB32_Premultiplied
            ? 0
            : imageBytes(size);
    default:
        return 0;
    }
}

bool sixteenBits(QImage::Format format)
{
    return format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
        || format == QImage::Format_RGBA64_Premultiplied;
}

// Formats written with more than 8 bits a sample from a 16-bit picture.
bool keepsDeepSamples(IQOutputFormat format)
{
    return format == IQOutputFormat::Png || format == IQOutputFormat::Tif || format == IQOutputFormat::Avif
        || format == IQOutputFormat::Avifs;
}

} // namespace

IQSourcePlan IQSourcePlan::prepare(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format,
                                   qint64 budget, int cores, int quality)
{
    IQSourcePlan plan;
    plan.quality = quality;
    // Counted before the first read: Qt's TIFF reader miscounts after one.
    plan.frameCount = qMax(1, IQAnimationBound::frameCount(reader));
    const bool still = plan.frameCount == 1;
    // Still pictures stream through libvips in strips, shrunk on the way
    // where the engine would shrink them: a large picture never sits in
    // memory whole, so many convert at once, and the shrink is sharper.
    plan.streamSize = still ? streamedDecodeSize(reader, &settings) : QSize();
    // A still source is decoded no larger than it is written.
    plan.sourceSize = still ? prepareScaledRead(reader, &settings) : storedSize(reader);
    plan.decodeSize = plan.streamSize.isValid() ? plan.streamSize
        : reader.scaledSize().isValid()         ? reader.scaledSize()
                                                : plan.sourceSize;
    if (plan.sourceSize.isValid())
        plan.outputSize = IQConvertEngine::outputSize(plan.sourceSize.width(), plan.sourceSize.height(), &settings);
    plan.transformation = reader.transformation();
    plan.decodeFormat = storedFormat(reader);
    // Qt decodes at the scaled size when one is set, at the file's otherwise.
    const QSize qtDecode = reader.scaledSize().isValid() ? reader.scaledSize() : plan.sourceSize;
    const QImage::Format qtFormat = plan.decodeFormat;
    plan.wholeCost = plan.decodedCost(format, qtDecode, qtFormat);
    // Refused before any frame is decoded.
    plan.canvas = still ? QSize() : IQAnimationBound::canvasSize(reader);
    plan.tooLarge = IQAnimationBound::exceeds(plan.canvas, plan.frameCount);

    if (plan.tooLarge)
        plan.reader = Reader::None;
    else if (plan.streamSize.isValid())
        plan.reader = Reader::Streamed;
    else if (!still && IQShrinkingReader::choose(reader.fileName()).frames != IQShrinkingReader::Choice::Frames::Qt)
        plan.reader = Reader::OwnFrames;
    else
        plan.reader = Reader::Qt;

    if (plan.reader == Reader::Streamed && sixteenBits(plan.decodeFormat) && !keepsDeepSamples(format)
        && IQShrinkingReader::narrows(reader.fileName(), plan.streamSize, plan.transformation)) {
        plan.narrow = true;
        plan.decodeFormat = plan.decodeFormat == QImage::Format_Grayscale16 ? QImage::Format_Grayscale8
                                                                            : QImage::Format_RGB32;
    }
    // Nought when the JPEG reader does not take the file after all.
    const qint64 copyRows = plan.reader == Reader::Streamed && plan.copiesRows(reader, settings, format)
        ? IQJpegRowReader::workingBytes(reader.fileName(), plan.streamSize)
        : 0;
    if (copyRows > 0) {
        plan.reader = Reader::RowCopy;
        plan.cost = copyRows + IQTiffRowWriter::workingBytes(plan.streamSize, false, true);
        plan.costAfterRead = plan.cost;
    } else if (plan.reader == Reader::Streamed) {
        plan.costStreamed(reader, settings, format, budget, cores);
    } else {
        plan.costDecoded(format);
    }
    // A still VovU too large for the budget with the encoder's usual work
    // would be converted alone past it: its encoder bounds its memory instead.
    if (format == IQOutputFormat::Webp && still && opaqueFormat(plan.decodeFormat) && plan.cost > budget) {
        plan.compactWrite = true;
        if (plan.reader == Reader::Streamed)
            plan.costStreamed(reader, settings, format, budget, cores);
        else if (plan.reader == Reader::Qt)
            plan.costDecoded(format);
        plan.wholeCost = plan.decodedCost(format, qtDecode, qtFormat);
    }
    // Frames of other sizes (an icon's entries, a TIFF's pages) are each
    // decoded whole: the largest is held at some point.
    if (plan.reader == Reader::Qt && plan.canvas.isValid() && plan.decodeSize.isValid()
        && imageBytes(plan.canvas) > imageBytes(plan.decodeSize)) {
        const qint64 largest = plan.decodedCost(format, plan.canvas, plan.decodeFormat);
        plan.cost = qMax(plan.cost, largest);
        plan.costAfterRead = qMax(plan.costAfterRead, largest);
        plan.wholeCost = qMax(plan.wholeCost, largest);
    }
    // Texts, comments, profiles and camera data the reader keeps with the
    // picture until it is written: eight files of them would hold gigabytes.
    const qint64 held = IQFileCost::weigh(reader.fileName()).heldBytes;
    plan.cost += held;
    plan.costAfterRead += held;
    plan.wholeCost += held;
    // Size unknown: converted alone, unless no reader takes the file at all.
    if (!plan.decodeSize.isValid())
        plan.cost = reader.canRead() ? budget : 1;
    if (plan.tooLarge)
        plan.cost = 1;
    plan.cost = qBound(qint64(1), plan.cost, budget);
    plan.wholeCost = qBound(plan.cost, plan.wholeCost, budget);
    return plan;
}

IQSourcePlan IQSourcePlan::refused()
{
    IQSourcePlan plan;
    plan.reader = Reader::None;
    return plan;
}

bool IQSourcePlan::overReadLimit() const
{
    return imageBytes(decodeSize, bytesPerPixel(decodeFormat)) > qint64(IQImageReaderAllocationLimit) * 1024 * 1024;
}

void IQSourcePlan::costStreamed(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format,
                                qint64 budget, int cores)
{
    // The reader's working memory is given back before the engine and the
    // writer start, and the engine hands the picture on as it is when it
    // neither scales, turns nor mirrors it, and paints on it in place (a
    // grey picture is copied into colour first).
    const bool handedOn = streamSize == outputSize && !IQConvertEngine::movesPixels(&settings)
        && (IQConvertEngine::isPaintable(decodeFormat) || !IQConvertEngine::hasOverlays(&settings, outputSize));
    // 16-bit samples stay 16-bit through the reader's strips, the picture
    // and the engine.
    const int depth = bytesPerPixel(decodeFormat);
    const int deep = qMax(1, depth / 4);
    const qint64 writing = (handedOn ? 0 : imageBytes(outputSize, qMax(4, depth)))
        + writerBytes(format, outputSize, decodeFormat, quality, compactWrite);
    const QString path = reader.fileName();
    const QSize stored = storedSize(reader);
    const auto streamCost = [&](int threads) {
        return imageBytes(decodeSize, qMax(4, depth))
            + qMax(deep * IQShrinkingReader::workingBytes(path, stored, streamSize, transformation, threads), writing);
    };
    // When the budget holds fewer pictures than there are cores (large
    // TIFFs), each shrinking read filters on a share of the cores left
    // idle; a plain decode has nothing to share out.
    const qint64 oneThread = streamCost(1);
    const qint64 fit = qBound(qint64(1), budget / qMax(qint64(1), oneThread), qint64(cores));
    if (streamSize != stored && streamSize != stored.transposed())
        readThreads = int((cores + fit - 1) / fit);
    // Asked again only when it differs: a row reader's answer opens the file.
    cost = readThreads == 1 ? oneThread : streamCost(readThreads);
    costAfterRead = imageBytes(decodeSize, qMax(4, depth)) + writing;
}

// A JPEG that goes to TIFF at its own size, upright as stored, with nothing
// the engine would change but the resolution.
bool IQSourcePlan::copiesRows(QImageReader& reader, const IQConvertSettings& settings, IQOutputFormat format) const
{
    return format == IQOutputFormat::Tif && transformation == QImageIOHandler::TransformationNone
        && streamSize == storedSize(reader) && outputSize == streamSize && !IQConvertEngine::movesPixels(&settings)
        && !IQConvertEngine::hasOverlays(&settings, outputSize)
        && IQShrinkingReader::choose(reader.fileName(), streamSize, transformation).reader
        == IQShrinkingReader::Choice::Reader::Jpeg;
}

void IQSourcePlan::costDecoded(IQOutputFormat format)
{
    // Qt decodes a 16-bit file into 8 bytes a pixel, and the engine keeps
    // that depth.
    cost = decodedCost(format, decodeSize, decodeFormat);
    costAfterRead = cost;
}

qint64 IQSourcePlan::decodedCost(IQOutputFormat format, const QSize& decoded, QImage::Format pictureFormat) const
{
    const int depth = bytesPerPixel(pictureFormat);
    // An encoder keeps a few frames of an animation besides the one in hand.
    const bool animationFormat = format == IQOutputFormat::Gif || format == IQOutputFormat::Webp;
    const int outputCopies = animationFormat && frameCount > 1 ? 4 : 1;
    qint64 bytes = imageBytes(decoded, depth) + outputCopies * imageBytes(outputSize, depth);
    if (format == IQOutputFormat::Webp && frameCount > 1)
        bytes += kWebpEncoderFrames * imageBytes(outputSize);
    else if (format == IQOutputFormat::Webp)
        bytes += writerBytes(format, outputSize, pictureFormat, quality, compactWrite);
    return bytes;
}
