#include "pipeline/iqconvertengine.h"

#include "codecs/iqleftoverwork.h"
#include "codecs/iqsmoothscale.h"
#include "core/iqcomputepool.h"
#include "pipeline/iqimagebuffers.h"

#include <QColorSpace>
#include <QFont>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const int kMaxSide = 65535;
const int kMaxTextSteps = 2000;

bool isQuarterTurn(double angle)
{
    return qFuzzyCompare(angle, 90.0) || qFuzzyCompare(angle, 270.0);
}

// 0-3 quarter turns clockwise for a rotation angle; other angles do not turn.
int quarterTurns(double angle)
{
    if (qFuzzyCompare(angle, 90.0))
        return 1;
    if (qFuzzyCompare(angle, 180.0))
        return 2;
    if (qFuzzyCompare(angle, 270.0))
        return 3;
    return 0;
}

// Rows done between two looks at a stop check: a few milliseconds of work.
constexpr int kStopRows = 256;

bool isStopped(const std::function<bool()>& stopped)
{
    return stopped && stopped();
}

// Folds a turn and mirrors into as few passes as give the same picture: both
// mirrors are a half turn, and a half turn with one mirror is the other mirror.
void foldTurn(int& turns, bool& flipHorizontal, bool& flipVertical)
{
    if (flipHorizontal && flipVertical) {
        turns = (turns + 2) % 4;
        flipHorizontal = flipVertical = false;
    }
    if (turns == 2 && (flipHorizontal || flipVertical)) {
        turns = 0;
        flipHorizontal = !flipHorizontal;
        flipVertical = !flipVertical;
    }
}

// Runs fn over [0, rows) split into bands, one per thread, on the shared
// pool; the calling thread takes bands too, so it never waits for a free one.
// With a stop check each band goes in pieces, and none starts once stopped.
void forEachBand(int rows, int threads, const std::function<void(int, int)>& fn,
                 const std::function<bool()>& stopped = {})
{
    const auto run = [&](int top, int bottom) {
        if (!stopped) {
            fn(top, bottom);
            return;
        }
        for (int y = top; y < bottom && !stopped(); y += kStopRows)
            fn(y, std::min(y + kStopRows, bottom));
    };
    threads = std::clamp(threads, 1, std::max(1, rows / 64));
    if (threads == 1) {
        run(0, rows);
        return;
    }
    const auto bandStart = [rows, threads](int i) { return int(qint64(rows) * i / threads); };
    IQComputePool::instance().forEach(threads, [&](int i) { run(bandStart(i), bandStart(i + 1)); }, threads);
}

// Quarter turns (clockwise) and then mirrors of an image of 32-bit pixels, as
// one pass that copies each output pixel from where it comes from. The output
// is walked in tiles, so the source is read a tile at a time too.
QImage permutePixels32(const QImage& image, int turns, bool flipHorizontal, bool flipVertical, int threads,
                       const std::function<bool()>& stopped)
{
    const int w = image.width();
    const int h = image.height();
    const QSize outSize = (turns % 2) ? QSize(h, w) : QSize(w, h);
    QImage result = IQImageBuffers::create(outSize, image.format());
    if (result.isNull())
        return result;
    const int ow = outSize.width();
    const int oh = outSize.height();
    // Where output pixel (x, y) comes from in the source.
    const auto sourceOf = [=](int x, int y) {
        const int rx = flipHorizontal ? ow - 1 - x : x;
        const int ry = flipVertical ? oh - 1 - y : y;
        switch (turns) {
        case 1:
            return QPoint(ry, h - 1 - rx);
        case 2:
            return QPoint(w - 1 - rx, h - 1 - ry);
        case 3:
            return QPoint(w - 1 - ry, rx);
        default:
            return QPoint(rx, ry);
        }
    };
    const qsizetype sourceStride = image.bytesPerLine() / 4;
    const auto offsetOf = [sourceStride](QPoint p) { return p.y() * sourceStride + p.x(); };
    // The map is affine, so stepping a pixel right or down in the output is a
    // fixed step in the source.
    const qsizetype origin = offsetOf(sourceOf(0, 0));
    const qsizetype stepX = offsetOf(sourceOf(1, 0)) - origin;
    const qsizetype stepY = offsetOf(sourceOf(0, 1)) - origin;
    const auto* source = reinterpret_cast<const quint32*>(image.constBits());
    const qsizetype targetStride = result.bytesPerLine() / 4;
    auto* target = reinterpret_cast<quint32*>(result.bits());

    constexpr int tile = 64;
    forEachBand(oh, threads, [&](int top, int bottom) {
        for (int ty = top; ty < bottom; ty += tile) {
            const int tyEnd = std::min(ty + tile, bottom);
            for (int tx = 0; tx < ow; tx += tile) {
                const int txEnd = std::min(tx + tile, ow);
                for (int y = ty; y < tyEnd; ++y) {
                    qsizetype from = origin + y * stepY + tx * stepX;
                    quint32* to = target + y * targetStride;
                    for (int x = tx; x < txEnd; ++x, from += stepX)
                        to[x] = source[from];
                }
            }
        }
    }, stopped);
    if (isStopped(stopped))
        return QImage();
    IQImageBuffers::copyMetadata(image, result);
    return result;
}

// QImage's smooth scale of a straight-alpha image: Qt premultiplies it into a
// fresh copy, scales that and converts the result back. With threads to spare
// the premultiplying runs on all of them, into recycled memory; qPremultiply is
// the very rounding Qt's conversion uses, so the result is the same.
// Premultiplied 16-bit samples. Qt 6.4's own conversion multiplies the
// alpha by itself too, so a smooth scale of a 16-bit straight-alpha picture
// from a megapixel up, which goes through it, washed out colour and alpha.
QImage premultiplied64(const QImage& image)
{
    QImage result = IQImageBuffers::create(image.size(), QImage::Format_RGBA64_Premultiplied);
    if (result.isNull())
        return result;
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgba64*>(result.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = from[x].premultiplied();
    }
    IQImageBuffers::copyMetadata(image, result);
    return result;
}

// Qt's smooth scale of a picture in a format it does not scale in converts
// the result back to that format from a megapixel up: a palette picture gets
// a new palette of its own (banded), a 1-bit one is dithered again. Such
// pictures are scaled in full colour and stay there, as Qt's scale of a
// smaller one leaves them.
QImage smoothScaled(const QImage& image, const QSize& size, int threads)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return smoothScaled(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32),
                            size, threads);
    case QImage::Format_RGBA64: {
        const QImage premultiplied = premultiplied64(image);
        if (premultiplied.isNull())
            return QImage();
        return IQSmoothScale::scaled(premultiplied, size).convertToFormat(QImage::Format_RGBA64);
    }
    default:
        break;
    }
    if (image.format() != QImage::Format_ARGB32 || threads <= 1)
        return IQSmoothScale::scaled(image, size);
    QImage premultiplied = IQImageBuffers::create(image.size(), QImage::Format_ARGB32_Premultiplied);
    if (premultiplied.isNull())
        return IQSmoothScale::scaled(image, size);
    const int width = image.width();
    const uchar* source = image.constBits();
    uchar* target = premultiplied.bits();
    forEachBand(image.height(), threads, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source + y * image.bytesPerLine());
            auto* to = reinterpret_cast<QRgb*>(target + y * premultiplied.bytesPerLine());
            for (int x = 0; x < width; ++x)
                to[x] = qPremultiply(from[x]);
        }
    });
    IQImageBuffers::copyMetadata(image, premultiplied);
    QImage scaled = IQSmoothScale::scaled(premultiplied, size);
    return std::move(scaled).convertToFormat(QImage::Format_ARGB32);
}

// Qt scales in one call that cannot stop part-way: with a stop check, a huge
// picture's scale runs where a stopped caller can walk away from it. The
// pixels are Qt's either way, as the preview's are.
QImage smoothScaled(const QImage& image, const QSize& size, int threads, const std::function<bool()>& stopped)
{
    const qsizetype bytes = std::max(image.sizeInBytes(), qsizetype(size.width()) * size.height() * 4);
    return IQLeftoverWork::unlessStopped(
        bytes, [image, size, threads] { return smoothScaled(image, size, threads); }, stopped);
}

} // namespace

void fitSizeInto(int& width, int& height, int boundWidth, int boundHeight)
{
    if (width == 0 || height == 0)
        return;
    const double r = std::min(double(boundWidth) / width, double(boundHeight) / height);
    width = int(width * r + 0.5);
    height = int(height * r + 0.5);
}

void coverSizeInto(int& width, int& height, int boundWidth, int boundHeight, bool enlarge)
{
    if (width == 0 || height == 0)
        return;
    const double r = std::max(double(boundWidth) / width, double(boundHeight) / height);
    if (r >= 1.0 && !enlarge)
        return;
    width = int(width * r + 0.5);
    height = int(height * r + 0.5);
}

double fitScaleFactor(const QSize& size, const QRect& bound, int* scaledWidth, int* scaledHeight)
{
    double factor = 1.0;
    if (size.width() > bound.width() || size.height() > bound.height()) {
        factor = std::min(double(bound.width()) / size.width(),
                          double(bound.height()) / size.height())
            - 0.001;
    }
    if (scaledWidth)
        *scaledWidth = int(size.width() * factor);
    if (scaledHeight)
        *scaledHeight = int(size.height() * factor);
    return factor;
}

IQConvertEngine::IQConvertEngine(IQConvertSettings* settings)
    : QObject(nullptr)
    , settings(settings)
{
}

IQConvertEngine::~IQConvertEngine() = default;

QSize IQConvertEngine::resizedSize(int width, int height, const IQConvertSettings* s)
{
    if (!s || !s->resizeEnabled)
        return QSize(width, height);
    int w = width;
    int h = height;
    switch (s->resizeMode) {
    case 0:
        if (s->resizeWidth > 0)
            fitSizeInto(w, h, s->resizeWidth, kMaxSide);
        break;
    case 1:
        if (s->resizeHeight > 0)
            fitSizeInto(w, h, kMaxSide, s->resizeHeight);
        break;
    case 2:
        if (s->resizePercent >= 1) {
            const double p = s->resizePercent / 100.0;
            w = int(width * p);
            h = int(height * p);
        }
        break;
    case 3:
        if (s->resizeWidth > 0 && s->resizeHeight > 0) {
            w = s->resizeWidth;
            h = s->resizeHeight;
        }
        break;
    default:
        break;
    }
    // A thin strip shrunk by its long side keeps a row: no side rounds to nothing.
    if (width > 0 && height > 0)
        return QSize(qMax(1, w), qMax(1, h));
    return QSize(w, h);
}

QSize IQConvertEngine::stagedSize(int width, int height, const IQConvertSettings* s, bool rotate,
                                  bool resize)
{
    int w = width;
    int h = height;
    if (!s)
        return QSize(w, h);
    if (rotate && s->rotateEnabled && isQuarterTurn(s->rotationAngle()))
        std::swap(w, h);
    if (resize && s->resizeEnabled) {
        const QSize n = resizedSize(w, h, s);
        if (s->enlarge || n.width() < w || n.height() < h)
            return n;
    }
    return QSize(w, h);
}

QSize IQConvertEngine::outputSize(int width, int height, const IQConvertSettings* s)
{
    return stagedSize(width, height, s, true, true);
}

bool IQConvertEngine::movesPixels(const IQConvertSettings* s)
{
    if (!s || !s->rotateEnabled)
        return false;
    int turns = quarterTurns(s->rotationAngle());
    bool flipHorizontal = s->flipHorizontal;
    bool flipVertical = s->flipVertical;
    foldTurn(turns, flipHorizontal, flipVertical);
    return turns || flipHorizontal || flipVertical;
}

QImage IQConvertEngine::transformImage(const QImage& image, double angle, bool flipHorizontal,
                                       bool flipVertical, const QSize& size, int threads,
                                       const std::function<bool()>& stopped)
{
    if (image.isNull() || size.isEmpty() || isStopped(stopped))
        return QImage();
    int turns = quarterTurns(angle);
    foldTurn(turns, flipHorizontal, flipVertical);
    const QSize turned = (turns % 2) ? image.size().transposed() : image.size();
    const bool scale = size != turned;
    if (!turns && !flipHorizontal && !flipVertical && !scale)
        return image;

    // Shrinking first lets the permutation move fewer pixels; growing last
    // does the same. Either way the scale lands on the exact size.
    const bool scaleFirst = scale
        && qint64(size.width()) * size.height() < qint64(image.width()) * image.height();
    QImage result = image;
    if (scaleFirst) {
        result = smoothScaled(result, (turns % 2) ? size.transposed() : size, threads, stopped);
        if (result.isNull() || isStopped(stopped))
            return QImage();
    }
    // Quarter turns and mirrors are pixel permutations; building them into a
    // single transform would resample and can be a pixel off in size.
    // Qt's own passes are as quick on one thread; spread over several, ours
    // are not. Ours also stop between bands, where Qt's run to the end.
    if ((threads > 1 || stopped) && result.depth() == 32 && (turns || flipHorizontal || flipVertical)) {
        result = permutePixels32(result, turns, flipHorizontal, flipVertical, threads, stopped);
    } else if (turns || flipHorizontal || flipVertical) {
        // Qt's own passes run to the end: a huge picture's go where a stopped
        // caller can walk away from them.
        const qsizetype bytes = result.sizeInBytes();
        result = IQLeftoverWork::unlessStopped(
            bytes,
            [result = std::move(result), turns, flipHorizontal, flipVertical]() mutable {
                if (turns)
                    result = result.transformed(QTransform().rotate(90.0 * turns));
                if (flipHorizontal || flipVertical)
                    result = result.mirrored(flipHorizontal, flipVertical);
                return result;
            },
            stopped);
    }
    if (isStopped(stopped))
        return QImage();
    if (scale && !scaleFirst && !result.isNull())
        result = smoothScaled(result, size, threads, stopped);
    if (result.isNull() || isStopped(stopped))
        return QImage();
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    // Qt's turns drop it; the profile describes the pixels wherever they moved.
    result.setColorSpace(image.colorSpace());
    return result;
}

QPoint IQConvertEngine::placeBox(int position, const QSize& image, const QSize& box,
                                 const QPoint& custom)
{
    const int W = image.width();
    const int H = image.height();
    const int bw = box.width();
    const int bh = box.height();
    switch (position) {
    case 1:
        return QPoint(0, H - bh);
    case 2:
        return QPoint((W - bw) / 2, (H - bh) / 2);
    case 3:
        return QPoint(W - bw, 0);
    case 4:
        return QPoint(W - bw, H - bh);
    case 5:
        return QPoint((W - bw) / 2, 0);
    case 6:
        return QPoint((W - bw) / 2, H - bh);
    case 7:
        return custom;
    default:
        return QPoint(0, 0);
    }
}

QPoint IQConvertEngine::boxCentre(const QRect& box)
{
    const int x = box.x();
    const int y = box.y();
    return QPoint((x + (x + box.width() - 1)) / 2, (y + (y + box.height() - 1)) / 2);
}

QList<QRect> IQConvertEngine::borderRects(const QSize& image, int b)
{
    const int W = image.width();
    const int H = image.height();
    if (b <= 0 || W <= 0 || H <= 0)
        return {};
    if (2 * qint64(b) >= std::min(W, H))
        return {QRect(0, 0, W, H)};
    // Four strips that never overlap, so a translucent colour blends evenly.
    return {QRect(0, 0, W, b), QRect(0, H - b, W, b), QRect(0, b, b, H - 2 * b),
            QRect(W - b, b, b, H - 2 * b)};
}

QSize IQConvertEngine::scaledStampSize(const IQConvertSettings* s, const QSize& image,
                                       const QSize& stamp)
{
    if (!s || stamp.isEmpty())
        return QSize();
    const int sw = stamp.width();
    const int sh = stamp.height();
    QSize size;
    switch (s->stampScaleMode) {
    case 0: {
        const int w = int(float(s->stampScale) / 100.0f * float(image.width()));
        size = QSize(w, qRound(qreal(w) / sw * sh));
        break;
    }
    case 1: {
        const int h = int(float(s->stampScale) / 100.0f * float(image.height()));
        size = QSize(qRound(qreal(h) / sh * sw), h);
        break;
    }
    case 2: {
        const QSize wanted(int(float(sw * s->stampPercent) / 100.0f),
                           int(float(sh * s->stampPercent) / 100.0f));
        size = stamp.scaled(wanted, Qt::KeepAspectRatio);
        break;
    }
    default:
        return QSize();
    }
    return size.isEmpty() ? QSize() : size;
}

QImage IQConvertEngine::scaledStamp(int width, int height, const QImage& stamp) const
{
    const QSize size = scaledStampSize(settings, QSize(width, height), stamp.size());
    if (size.isEmpty())
        return QImage();
    if (size == stamp.size())
        return stamp;
    return IQSmoothScale::scaled(stamp, size);
}

QImage IQConvertEngine::preparedStamp(const QImage& scaled, int opacity)
{
    if (scaled.isNull())
        return QImage();
    QImage prepared = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int alpha = qBound(0, opacity, 255);
    if (alpha < 255 && !prepared.isNull()) {
        QPainter p(&prepared);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(prepared.rect(), QColor(0, 0, 0, alpha));
    }
    return prepared;
}

int IQConvertEngine::outputDotsPerMeter(const IQConvertSettings* s)
{
    return s && s->resizeEnabled && s->resolution > 0 ? dotsPerMeter(s->resolution) : 0;
}

int IQConvertEngine::dotsPerMeter(int dotsPerInch)
{
    return int(float(dotsPerInch) / 0.0254f);
}

bool IQConvertEngine::hasOverlays(const IQConvertSettings* s, const QSize& image)
{
    if (!s)
        return false;
    return (s->borderEnabled && s->borderWidth > 0)
        || (s->textEnabled && !s->text.trimmed().isEmpty())
        || (s->stampEnabled && !s->stampImage.isNull()
            && !scaledStampSize(s, image, s->stampImage.size()).isEmpty());
}

QImage IQConvertEngine::scaledSmoothly(const QImage& image, const QSize& size)
{
    return image.size() == size ? image : smoothScaled(image, size, 1);
}

bool IQConvertEngine::misscaledByQt(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB
        || format == QImage::Format_RGBA64;
}

bool IQConvertEngine::isPaintable(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
        return false;
    default:
        return true;
    }
}

QImage IQConvertEngine::paintable(const QImage& image)
{
    if (image.isNull() || isPaintable(image.format()))
        return image;
    if (image.format() == QImage::Format_Grayscale16)
        return image.convertToFormat(QImage::Format_RGBX64);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage IQConvertEngine::convert(const QImage& image)
{
    return convert(image, image.size());
}

void IQConvertEngine::setStopCheck(std::function<bool()> stopped)
{
    this->stopped = std::move(stopped);
}

QImage IQConvertEngine::convert(QImage image, const QSize& sourceSize)
{
    if (image.isNull() || isStopped(stopped))
        return QImage();
    if (!settings)
        return image;
    const IQConvertSettings* s = settings;
    const QSize size = outputSize(sourceSize.width(), sourceSize.height(), s);
    if (size.isEmpty())
        return QImage();
    const bool turn = s->rotateEnabled;
    QImage result = transformImage(image, turn ? s->rotationAngle() : 0.0,
                                   turn && s->flipHorizontal, turn && s->flipVertical, size, 1, stopped);
    // Unshared, the result takes the resolution and overlays in place.
    image = QImage();
    if (result.isNull() || isStopped(stopped))
        return QImage();

    if (hasOverlays(s, result.size())) {
        if (!stopped || result.sizeInBytes() < IQLeftoverWork::kFromBytes) {
            result = withOverlays(std::move(result));
        } else {
            // QPainter paints in one call per overlay: a huge picture is painted
            // where a stopped caller can walk away from it, by an engine of its
            // own on a copy of the settings, since this one may be gone by then.
            const qsizetype bytes = result.sizeInBytes();
            result = IQLeftoverWork::unlessStopped(
                bytes,
                [settings = *s, image = std::move(result)]() mutable {
                    IQConvertEngine painter(&settings);
                    return painter.withOverlays(std::move(image));
                },
                stopped);
        }
        if (result.isNull() || isStopped(stopped))
            return QImage();
    }

    if (const int dpm = outputDotsPerMeter(s); dpm > 0) {
        // Pixels the caller still holds unchanged: a new resolution on them
        // would otherwise copy the whole picture.
        if (!result.isDetached() && (result.dotsPerMeterX() != dpm || result.dotsPerMeterY() != dpm))
            result = IQImageBuffers::sharedPixels(result);
        result.setDotsPerMeterX(dpm);
        result.setDotsPerMeterY(dpm);
    }
    return result;
}

QImage IQConvertEngine::withOverlays(QImage image)
{
    const IQConvertSettings* s = settings;
    image = paintable(image);
    QPainter painter;
    if (!painter.begin(&image))
        return QImage();
    if (s->borderEnabled && s->borderWidth > 0)
        drawBorder(&painter, image);
    if (s->textEnabled && !s->text.trimmed().isEmpty())
        drawTextStamp(&painter, image);
    if (s->stampEnabled && !s->stampImage.isNull())
        drawImageStamp(&painter, image);
    painter.end();
    return image;
}

void IQConvertEngine::drawBorder(QPainter* painter, QImage& image)
{
    if (!settings)
        return;
    painter->save();
    const QColor colour = settings->borderColor;
    for (const QRect& r : borderRects(image.size(), settings->borderWidth))
        painter->fillRect(r, colour);
    painter->restore();
}

void IQConvertEngine::fitTextToWidth(QPainter* painter, const QRect& area, int targetWidth,
                                     const QString& text, QFont& font)
{
    const int flags = Qt::TextWordWrap | Qt::TextDontClip;
    painter->setFont(font);
    QRect measured = painter->boundingRect(area, flags, text);
    for (int step = 0; step < kMaxTextSteps && measured.width() < targetWidth; ++step) {
        // A font held in points reports -1 here, so its first step gives 3 px.
        font.setPixelSize(font.pixelSize() + 4);
        painter->setFont(font);
        measured = painter->boundingRect(area, flags, text);
    }
}

void IQConvertEngine::drawTextStamp(QPainter* painter, QImage& image)
{
    if (!settings)
        return;
    const IQConvertSettings* s = settings;
    const int W = image.width();
    const int H = image.height();
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    QFont font = s->textFont;
    if (s->textStyle == 1)
        font.setWeight(QFont::Bold);
    else if (s->textStyle == 2)
        font.setItalic(true);
    if (s->textSizeMode == 1) {
        font.setPixelSize(std::max(1, s->textFontSize));
        painter->setFont(font);
    } else {
        fitTextToWidth(painter, QRect(0, 0, W, H), int(W * s->textScale), s->text, font);
    }
    painter->setPen(s->textColor);

    const QSize box =
        painter->boundingRect(QRect(0, 0, W, H), Qt::TextWordWrap | Qt::TextDontClip, s->text)
            .size();
    const QPoint at = placeBox(s->textPosition, QSize(W, H), box, QPoint(s->textX, s->textY));
    const QRect target(at, box);
    const QPoint c = boxCentre(target);
    painter->translate(c);
    painter->rotate(s->textAngle);
    painter->translate(-c);
    painter->drawText(target, Qt::TextWordWrap, s->text);
    painter->resetTransform();
    painter->restore();
}

void IQConvertEngine::paintStamp(QPainter* painter, const QImage& image,
                                 const QImage& prepared) const
{
    if (prepared.isNull())
        return;
    const QSize box = prepared.size();
    const QPoint at = placeBox(settings->stampPosition, image.size(), box,
                               QPoint(settings->stampX, settings->stampY));
    const QRect target(at, box);
    const QPoint c = boxCentre(target);
    painter->translate(c);
    painter->rotate(settings->stampAngle);
    painter->translate(-c);
    painter->drawImage(target, prepared);
    painter->resetTransform();
}

void IQConvertEngine::drawImageStamp(QPainter* painter, QImage& image)
{
    if (!settings)
        return;
    const IQConvertSettings* s = settings;
    const QSize wanted = scaledStampSize(s, image.size(), s->stampImage.size());
    if (wanted.isEmpty())
        return;
    const int opacity = qBound(0, s->stampOpacity, 255);
    // In a batch the images differ in size: a stamp prepared for one image
    // would be far too large or small on the next.
    if (stampPixmap.isNull() || wanted != stampSize || opacity != stampOpacity
        || s->stampImage.cacheKey() != stampKey) {
        stampPixmap = preparedStamp(scaledStamp(image.width(), image.height(), s->stampImage),
                                    opacity);
        stampSize = wanted;
        stampOpacity = opacity;
        stampKey = s->stampImage.cacheKey();
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    paintStamp(painter, image, stampPixmap);
    painter->restore();
}
