/*
 * Draws each frame of an animation onto a canvas scaled down to fit a box. open works out the
 * scale once, jumpToFrame walks the frames in order through renderFrame, and renderFrame decodes
 * each frame straight to its scaled rectangle and lays it onto the canvas. The canvas holds the
 * result of every frame so far, so going back means starting again from frame 0. currentImage
 * hands out the canvas itself.
 */
#include "pipeline/qscaledwebpmovie.h"

#include <QPainter>

#include <webp/decode.h>
#include <webp/demux.h>

#include <cmath>

namespace {

// Formats that carry no delay for a frame are shown at this pace, as by the
// movie reader.
const int defaultDelay = 100;

} // namespace

QScaledWebpMovie::QScaledWebpMovie() = default;

QScaledWebpMovie::~QScaledWebpMovie() = default;

bool QScaledWebpMovie::open(const QString& path, const QSize& box)
{
    frames = 0;
    current = -1;
    if (!file.open(path, &error))
        return false;
    canvasSize = file.canvasSize();
    if (box.isEmpty()) {
        file.close();
        return false;
    }
    // Fitted into the box but never enlarged: a 4000 x 3000 canvas in an 800 x 800 box shows at
    // 800 x 600, scale 0.2, while a 400 x 300 canvas stays at 400 x 300, scale 1.
    const QSize shown = canvasSize.scaled(box, Qt::KeepAspectRatio).boundedTo(canvasSize);
    scale = qMin(double(shown.width()) / canvasSize.width(), double(shown.height()) / canvasSize.height());
    // Kept at least 1 x 1 so that a tiny scale still gives an image.
    canvas = QImage(shown.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    frames = file.frameCount();
    // Drawing frame 0 is what makes the source valid; if that fails, the file is closed.
    if (canvas.isNull() || !jumpToFrame(0)) {
        file.close();
        frames = 0;
        return false;
    }
    return true;
}

QImage QScaledWebpMovie::firstFrame(const QString& path, const QSize& box, QSize* canvasSize)
{
    QScaledWebpMovie movie;
    if (!movie.open(path, box))
        return QImage();
    if (canvasSize)
        *canvasSize = movie.canvasSize;
    return movie.currentImage();
}

QRect QScaledWebpMovie::scaledRect(int x, int y, int width, int height) const
{
    // Outward rounding: neighbouring frames meet without a seam.
    const int left = int(std::floor(x * scale));
    const int top = int(std::floor(y * scale));
    // At scale 0.5, x 3 and width 10 give left 1 and right ceil(6.5) = 7, so width 6; a frame
    // never shrinks below one pixel.
    const int right = int(std::ceil((x + width) * scale));
    const int bottom = int(std::ceil((y + height) * scale));
    return QRect(left, top, qMax(1, right - left), qMax(1, bottom - top));
}

bool QScaledWebpMovie::renderFrame(int index)
{
    WebPIterator frame;
    // The demuxer counts frames from 1, this class from 0.
    if (!WebPDemuxGetFrame(file.demuxer(), index + 1, &frame)) {
        error = QStringLiteral("frame %1 is missing").arg(index + 1);
        return false;
    }
    const QRect target = scaledRect(frame.x_offset, frame.y_offset, frame.width, frame.height);
    QImage pixels(target.size(), QImage::Format_ARGB32_Premultiplied);
    WebPDecoderConfig config;
    bool ok = !pixels.isNull() && WebPInitDecoderConfig(&config);
    if (ok) {
        config.options.use_scaling = 1;
        config.options.scaled_width = target.width();
        config.options.scaled_height = target.height();
        // Premultiplied BGRA in memory is Qt's premultiplied ARGB32 on the
        // little-endian machines we build for.
        config.output.colorspace = MODE_bgrA;
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba = pixels.bits();
        config.output.u.RGBA.stride = int(pixels.bytesPerLine());
        config.output.u.RGBA.size = size_t(pixels.sizeInBytes());
        // The decoder scales while it decodes, writing into the QImage's own pixels, so no
        // full-size frame is ever held.
        ok = WebPDecode(frame.fragment.bytes, frame.fragment.size, &config) == VP8_STATUS_OK;
        WebPFreeDecBuffer(&config.output);
    }
    if (ok) {
        QPainter painter(&canvas);
        // First clears what the previous frame left to be cleared, then draws this one, blending
        // or replacing according to its blend method.
        if (!disposeRect.isEmpty()) {
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(disposeRect, Qt::transparent);
        }
        painter.setCompositionMode(frame.blend_method == WEBP_MUX_BLEND ? QPainter::CompositionMode_SourceOver
                                                                        : QPainter::CompositionMode_Source);
        painter.drawImage(target.topLeft(), pixels);
        disposeRect = frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND ? target : QRect();
        delay = frame.duration;
        // current moves only on success, so a failed walk stops at the last frame drawn.
        current = index;
    } else {
        error = QStringLiteral("frame %1 cannot be decoded").arg(index + 1);
    }
    WebPDemuxReleaseIterator(&frame);
    return ok;
}

QRect QScaledWebpMovie::frameRect() const
{
    return isValid() ? QRect(QPoint(), canvasSize) : QRect();
}

QImage QScaledWebpMovie::currentImage() const
{
    return isValid() ? canvas : QImage();
}

QPixmap QScaledWebpMovie::currentPixmap() const
{
    return isValid() ? QPixmap::fromImage(canvas) : QPixmap();
}

bool QScaledWebpMovie::jumpToFrame(int frameNumber)
{
    if (!file.isOpen() || frameNumber < 0 || frameNumber >= frames)
        return false;
    if (frameNumber == current)
        return true;
    // Going back, or starting, clears the canvas: from frame 5 to 3, frames 0 to 3 are drawn
    // again; from 5 to 8, only 6 to 8.
    if (frameNumber < current || current < 0) {
        // Frames build on one another: start again from an empty canvas.
        canvas.fill(Qt::transparent);
        disposeRect = QRect();
        current = -1;
    }
    while (current < frameNumber) {
        if (!renderFrame(current + 1))
            return false;
    }
    return true;
}

int QScaledWebpMovie::currentFrameNumber() const
{
    return isValid() ? current : 0;
}

int QScaledWebpMovie::nextFrameDelay() const
{
    // A frame with a delay of 0 ms or less shows for 100 ms.
    return isValid() && delay > 0 ? delay : defaultDelay;
}

int QScaledWebpMovie::loopCount() const
{
    // -1: the movie loops for ever.
    return isValid() ? -1 : 0;
}

int QScaledWebpMovie::frameCount() const
{
    return isValid() ? frames : 0;
}

bool QScaledWebpMovie::isValid() const
{
    return file.isOpen() && current >= 0;
}

bool QScaledWebpMovie::jumpToNextFrame()
{
    // Like the movie reader: the last frame leads back to the first.
    if (!isValid())
        return false;
    return jumpToFrame(current + 1 < frames ? current + 1 : 0);
}

QString QScaledWebpMovie::lastErrorString() const
{
    return error;
}
