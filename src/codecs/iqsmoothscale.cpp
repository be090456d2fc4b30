#include "codecs/iqsmoothscale.h"

#include "codecs/iqlanczosscaler.h"

#include <QColorSpace>

#include <algorithm>
#include <limits>

namespace {

// Qt's share of a shrunk pixel along one side, before it divides by the
// source side; it is held in an int.
bool qtShrinks(int from, int to)
{
    return to >= from || qint64(to) * 16384 + from - 1 <= std::numeric_limits<int>::max();
}

// A premultiplied pixel the filter's negative lobes pushed past its alpha
// would be drawn brighter than white; each colour is kept within it.
template <typename Word, int Shift, Word Mask>
void clampToAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<Word*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Word pixel = line[x];
            const Word alpha = (pixel >> (3 * Shift)) & Mask;
            Word kept = pixel & (Mask << (3 * Shift));
            for (int c = 0; c < 3; ++c)
                kept |= std::min<Word>((pixel >> (c * Shift)) & Mask, alpha) << (c * Shift);
            line[x] = kept;
        }
    }
}

// The image in a format Qt's smooth scale works in, and its bytes a pixel.
QImage workingCopy(const QImage& image, int* pixelBytes)
{
    QImage source = image;
    int bytes = 4;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        bytes = 8;
        break;
    case QImage::Format_RGBA64:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        source = image.convertToFormat(QImage::Format_RGBA64_Premultiplied);
        bytes = 8;
        break;
    default:
        source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
        break;
    }
    *pixelBytes = bytes;
    return source;
}

// Each result pixel the mean of a 2 x 2 block, as Qt's smooth scale makes a
// halving (an odd last row or column is left out); four samples a pixel.
template <typename Sample>
void halve(const QImage& source, QImage& result)
{
    const int samples = 4 * result.width();
    for (int y = 0; y < result.height(); ++y) {
        const auto* top = reinterpret_cast<const Sample*>(source.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const Sample*>(source.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<Sample*>(result.scanLine(y));
        for (int i = 0; i < samples; ++i) {
            const int left = 2 * (i & ~3) + (i & 3);
            out[i] = Sample((quint32(top[left]) + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
        }
    }
}

// Where Qt's smooth scale cannot: a halving through the 2 x 2 mean, any
// other size through the Lanczos filter.
QImage ownScaled(const QImage& image, const QSize& size)
{
    int bytes = 4;
    const QImage source = workingCopy(image, &bytes);
    if (source.isNull())
        return QImage();
    QImage result(size, source.format());
    if (result.isNull())
        return QImage();
    if (size.width() == source.width() / 2 && size.height() == source.height() / 2) {
        if (bytes == 8)
            halve<quint16>(source, result);
        else
            halve<quint8>(source, result);
    } else {
        IQLanczosScaler scaler(source.size(), size, bytes, IQLanczosScaler::RowSink());
        scaler.writeInto(result.bits(), result.bytesPerLine());
        for (int y = 0; y < source.height(); ++y)
            scaler.addRow(source.constScanLine(y));
        if (result.format() == QImage::Format_ARGB32_Premultiplied)
            clampToAlpha<quint32, 8, 0xff>(result);
        else if (result.format() == QImage::Format_RGBA64_Premultiplied)
            clampToAlpha<quint64, 16, 0xffff>(result);
    }
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys())
        result.setText(key, image.text(key));
    return result;
}

} // namespace

bool IQSmoothScale::qtScales(const QSize& from, const QSize& to)
{
    return qtShrinks(from.width(), to.width()) && qtShrinks(from.height(), to.height());
}

QImage IQSmoothScale::scaled(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    if (qtScales(image.size(), size))
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return ownScaled(image, size);
}

QImage IQSmoothScale::fitted(const QImage& image, const QSize& box)
{
    if (image.isNull() || box.isEmpty())
        return QImage();
    if (image.width() <= box.width() && image.height() <= box.height())
        return image;
    return scaled(image, image.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}
