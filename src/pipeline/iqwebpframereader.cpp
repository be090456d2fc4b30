#include "pipeline/iqwebpframereader.h"

#include <QImageReader>
#include <QPainter>

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>

namespace {

// Compressed bytes handed to the decoder at a time: a stop is looked at
// after each such step.
constexpr size_t kDecodeStep = 16 * 1024;
// Rows of a new canvas cleared at a time.
constexpr int kClearRows = 64;

void deleteDecoder(WebPIDecoder* decoder)
{
    WebPIDelete(decoder);
}

// The area a frame disposes of goes transparent, whether or not the frame
// carries alpha: what libwebp's own animation decoder gives (Qt's reader
// keeps an opaque frame's area).
QRect disposedArea(const WebPIterator& frame)
{
    if (frame.dispose_method != WEBP_MUX_DISPOSE_BACKGROUND)
        return QRect();
    return QRect(frame.x_offset, frame.y_offset, frame.width, frame.height);
}

} // namespace

IQWebpFrameReader::IQWebpFrameReader() = default;

IQWebpFrameReader::~IQWebpFrameReader() = default;

bool IQWebpFrameReader::open(const QString& path)
{
    frames = 0;
    current = -1;
    canvas = QImage();
    if (!file.open(path))
        return false;
    canvasSides = file.canvasSize();
    frames = file.frameCount();
    alpha = file.hasAlpha();
    disposeRect = QRect();
    halted = false;
    return true;
}

void IQWebpFrameReader::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
}

int IQWebpFrameReader::frameCount() const
{
    return frames;
}

QSize IQWebpFrameReader::canvasSize() const
{
    return canvasSides;
}

int IQWebpFrameReader::nextFrame() const
{
    return current + 1;
}

int IQWebpFrameReader::lastDelay() const
{
    return delay;
}

int IQWebpFrameReader::loopCount() const
{
    // The file counts plays, 0 for ever.
    return file.isOpen() ? int(WebPDemuxGetI(file.demuxer(), WEBP_FF_LOOP_COUNT)) - 1 : 0;
}

bool IQWebpFrameReader::stopped()
{
    // Asked no more once it said yes.
    halted = halted || (stopCheck && stopCheck());
    return halted;
}

bool IQWebpFrameReader::decodeFragment(const uint8_t* bytes, size_t size, QImage* pixels)
{
    WebPDecoderConfig config;
    if (pixels->isNull() || !WebPInitDecoderConfig(&config))
        return false;
    // BGRA in memory is Qt's ARGB32 on the little-endian machines we build for.
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels->bits();
    config.output.u.RGBA.stride = int(pixels->bytesPerLine());
    config.output.u.RGBA.size = size_t(pixels->sizeInBytes());
    std::unique_ptr<WebPIDecoder, void (*)(WebPIDecoder*)> decoder(WebPIDecode(nullptr, 0, &config), deleteDecoder);
    if (!decoder)
        return false;
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    // The bytes stay where they are for the whole decode: each step passes
    // the longer prefix.
    for (size_t given = 0; status == VP8_STATUS_SUSPENDED && given < size;) {
        if (stopped())
            return false;
        given = std::min(size, given + kDecodeStep);
        status = WebPIUpdate(decoder.get(), bytes, given);
    }
    return status == VP8_STATUS_OK;
}

QImage IQWebpFrameReader::readNext()
{
    if (!file.isOpen() || current + 1 >= frames || stopped())
        return QImage();
    if (canvas.isNull()) {
        // Within the read limit, as with Qt's reader.
        if (qint64(canvasSides.width()) * canvasSides.height() * 4
            > qint64(qMax(0, QImageReader::allocationLimit())) * 1024 * 1024)
            return QImage();
        QImage empty(canvasSides, QImage::Format_ARGB32);
        if (empty.isNull())
            return QImage();
        // Touching a gigabyte of fresh memory takes seconds: in bands, with
        // a stop looked at between them.
        for (int y = 0; y < empty.height(); y += kClearRows) {
            if (stopped())
                return QImage();
            const int rows = qMin(kClearRows, empty.height() - y);
            memset(empty.scanLine(y), 0, size_t(empty.bytesPerLine()) * size_t(rows));
        }
        canvas = empty;
    }
    WebPIterator frame;
    if (!WebPDemuxGetFrame(file.demuxer(), current + 2, &frame))
        return QImage();
    // Decoded as Qt's reader does, so the frames come out the same.
    QImage pixels;
    const QSize size(frame.width, frame.height);
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const bool fits = qint64(size.width()) * size.height() * 4
        <= qint64(qMax(0, QImageReader::allocationLimit())) * 1024 * 1024;
    if (fits)
        pixels = QImage(size, format);
    const bool ok = fits && decodeFragment(frame.fragment.bytes, frame.fragment.size, &pixels) && !stopped();
    const QRect target(frame.x_offset, frame.y_offset, frame.width, frame.height);
    const bool blend = frame.blend_method != WEBP_MUX_NO_BLEND;
    const QRect dispose = disposedArea(frame);
    delay = frame.duration;
    WebPDemuxReleaseIterator(&frame);
    if (!ok) {
        // As in Qt's reader, a frame that cannot be decoded is passed over.
        if (!stopped()) {
            disposeRect = dispose;
            ++current;
        }
        return QImage();
    }
    QPainter painter(&canvas);
    if (!disposeRect.isEmpty()) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(disposeRect, Qt::black);
    }
    painter.setCompositionMode(alpha && blend ? QPainter::CompositionMode_SourceOver
                                              : QPainter::CompositionMode_Source);
    painter.drawImage(target, pixels);
    painter.end();
    disposeRect = dispose;
    ++current;
    return canvas;
}
