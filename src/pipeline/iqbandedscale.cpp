#include "pipeline/iqbandedscale.h"

#include "codecs/iqsmoothscale.h"

#include <QColorSpace>
#include <QList>

#include <algorithm>

namespace {

// About 4 MB of a band in full colour, however wide the picture.
constexpr qint64 bandBytes = qint64(4) << 20;

// Where each source pixel along a side falls when `from` pixels become `to`
// (to <= from): source pixel i spans [i * to, (i + 1) * to) and result pixel
// x spans [x * from, (x + 1) * from), so a source pixel lies in one result
// pixel or straddles two; `share` is its part in the first, the rest goes to
// the next. The shares of each result pixel add up to `from`.
struct Spans
{
    QList<int> first;
    QList<quint32> share;
};

Spans spansOf(int from, int to)
{
    Spans spans;
    spans.first.resize(from);
    spans.share.resize(from);
    for (int i = 0; i < from; ++i) {
        const qint64 start = qint64(i) * to;
        const qint64 x = start / from;
        spans.first[i] = int(x);
        spans.share[i] = quint32(std::min((x + 1) * from, start + to) - start);
    }
    return spans;
}

} // namespace

bool IQBandedScale::takes(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    default:
        return false;
    }
}

QImage IQBandedScale::scaled(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (size.width() > image.width() || size.height() > image.height())
        return IQSmoothScale::scaled(image.convertToFormat(format), size);
    if (size == image.size())
        return image.convertToFormat(format);

    const int width = image.width();
    const int height = image.height();
    const int outWidth = size.width();
    const int outHeight = size.height();
    QImage result(size, format);
    if (result.isNull())
        return QImage();
    const Spans across = spansOf(width, outWidth);
    const Spans down = spansOf(height, outHeight);
    // Sums along a row, then down the result row being made and the next,
    // which a straddling source row reaches; one spare pixel past the end
    // takes the empty remainder of the last source pixel.
    QList<quint64> rowSums(4 * (qsizetype(outWidth) + 1));
    QList<quint64> current(4 * qsizetype(outWidth));
    QList<quint64> next(4 * qsizetype(outWidth));
    const quint64 whole = quint64(width) * quint64(height);
    int made = 0;
    const auto finishRow = [&] {
        uchar* out = result.scanLine(made);
        for (qsizetype i = 0; i < current.size(); ++i)
            out[i] = uchar((current[i] + whole / 2) / whole);
        std::swap(current, next);
        std::fill(next.begin(), next.end(), 0);
        ++made;
    };

    const int bandRows = int(std::clamp<qint64>(bandBytes / (qint64(width) * 4), 1, height));
    const QList<QRgb> colours = image.colorTable();
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        // The rows of the band as they are held, without a copy of them.
        QImage held(image.constScanLine(top), width, rows, image.bytesPerLine(), image.format());
        held.setColorTable(colours);
        const QImage band = held.convertToFormat(format);
        if (band.isNull())
            return QImage();
        for (int row = 0; row < rows; ++row) {
            const int y = top + row;
            while (down.first[y] > made)
                finishRow();
            std::fill(rowSums.begin(), rowSums.end(), 0);
            const uchar* in = band.constScanLine(row);
            for (int x = 0; x < width; ++x) {
                const quint64 share = across.share[x];
                const quint64 rest = quint64(outWidth) - share;
                quint64* sum = rowSums.data() + 4 * qsizetype(across.first[x]);
                for (int c = 0; c < 4; ++c) {
                    sum[c] += share * in[4 * x + c];
                    sum[4 + c] += rest * in[4 * x + c];
                }
            }
            const quint64 share = down.share[y];
            const quint64 rest = quint64(outHeight) - share;
            for (qsizetype i = 0; i < current.size(); ++i) {
                current[i] += share * rowSums[i];
                next[i] += rest * rowSums[i];
            }
        }
    }
    while (made < outHeight)
        finishRow();
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setColorSpace(image.colorSpace());
    return result;
}
