#include "codecs/iqpngrows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The filters' loops are simple enough for the compiler to run them on
// vectors, which it does at its higher level only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
// After the line above, so that the predictor is compiled as the loops are.
#include "codecs/iqpngfilter.h"

namespace {

// Bytes weighed between looks at whether a filter can still win; a filter
// given up early is one that could not have been chosen.
constexpr size_t kWeighBlock = 512;

// How far a filtered byte is from zero, read as signed.
inline unsigned weight(unsigned char v)
{
    return v < 128 ? v : 256u - v;
}

// The filtered byte at i of a row, given the row above; the first bpp bytes
// have no left neighbour (taken as zero).
template<IQPngFilter filter, size_t bpp>
inline unsigned char filtered(const unsigned char* row, const unsigned char* up, size_t i)
{
    const unsigned char left = i >= bpp ? row[i - bpp] : 0;
    const unsigned char upLeft = i >= bpp ? up[i - bpp] : 0;
    switch (filter) {
    case IQPngFilter::None:
        return row[i];
    case IQPngFilter::Sub:
        return static_cast<unsigned char>(row[i] - left);
    case IQPngFilter::Up:
        return static_cast<unsigned char>(row[i] - up[i]);
    case IQPngFilter::Average:
        return static_cast<unsigned char>(row[i] - ((up[i] + left) >> 1));
    case IQPngFilter::Paeth:
        return static_cast<unsigned char>(row[i] - pngPaethPredictor(left, up[i], upLeft));
    }
    return 0;
}

// The weight of a filter's bytes for a row, or some value above best once
// it passes best.
template<IQPngFilter filter, size_t bpp>
size_t weigh(const unsigned char* row, const unsigned char* up, size_t size, size_t best)
{
    size_t sum = 0;
    for (size_t i = 0; i < bpp && i < size; ++i)
        sum += weight(filtered<filter, bpp>(row, up, i));
    for (size_t from = bpp; from < size; from += kWeighBlock) {
        const size_t to = std::min(size, from + kWeighBlock);
        unsigned block = 0;
        for (size_t i = from; i < to; ++i) {
            const unsigned char left = row[i - bpp];
            const unsigned char upLeft = up[i - bpp];
            unsigned char v = 0;
            switch (filter) {
            case IQPngFilter::None: v = row[i]; break;
            case IQPngFilter::Sub: v = static_cast<unsigned char>(row[i] - left); break;
            case IQPngFilter::Up: v = static_cast<unsigned char>(row[i] - up[i]); break;
            case IQPngFilter::Average: v = static_cast<unsigned char>(row[i] - ((up[i] + left) >> 1)); break;
            case IQPngFilter::Paeth: v = static_cast<unsigned char>(row[i] - pngPaethPredictor(left, up[i], upLeft)); break;
            }
            block += weight(v);
        }
        sum += block;
        if (sum > best)
            break;
    }
    return sum;
}

template<IQPngFilter filter, size_t bpp>
void apply(const unsigned char* row, const unsigned char* up, size_t size, unsigned char* out)
{
    for (size_t i = 0; i < bpp && i < size; ++i)
        out[i] = filtered<filter, bpp>(row, up, i);
    for (size_t i = bpp; i < size; ++i) {
        const unsigned char left = row[i - bpp];
        const unsigned char upLeft = up[i - bpp];
        switch (filter) {
        case IQPngFilter::None: out[i] = row[i]; break;
        case IQPngFilter::Sub: out[i] = static_cast<unsigned char>(row[i] - left); break;
        case IQPngFilter::Up: out[i] = static_cast<unsigned char>(row[i] - up[i]); break;
        case IQPngFilter::Average: out[i] = static_cast<unsigned char>(row[i] - ((up[i] + left) >> 1)); break;
        case IQPngFilter::Paeth: out[i] = static_cast<unsigned char>(row[i] - pngPaethPredictor(left, up[i], upLeft)); break;
        }
    }
}

// Filters one row to out: the filter's byte, then the row's bytes.
template<size_t bpp>
void filterRow(const unsigned char* row, const unsigned char* up, size_t size, unsigned char* out)
{
    // The first filter of the least weight; a later one must weigh less.
    size_t best = weigh<IQPngFilter::None, bpp>(row, up, size, SIZE_MAX);
    IQPngFilter chosen = IQPngFilter::None;
    const auto consider = [&](IQPngFilter filter, size_t sum) {
        if (sum < best) {
            best = sum;
            chosen = filter;
        }
    };
    consider(IQPngFilter::Sub, weigh<IQPngFilter::Sub, bpp>(row, up, size, best));
    consider(IQPngFilter::Up, weigh<IQPngFilter::Up, bpp>(row, up, size, best));
    consider(IQPngFilter::Average, weigh<IQPngFilter::Average, bpp>(row, up, size, best));
    consider(IQPngFilter::Paeth, weigh<IQPngFilter::Paeth, bpp>(row, up, size, best));
    out[0] = static_cast<unsigned char>(chosen);
    switch (chosen) {
    case IQPngFilter::None: std::memcpy(out + 1, row, size); break;
    case IQPngFilter::Sub: apply<IQPngFilter::Sub, bpp>(row, up, size, out + 1); break;
    case IQPngFilter::Up: apply<IQPngFilter::Up, bpp>(row, up, size, out + 1); break;
    case IQPngFilter::Average: apply<IQPngFilter::Average, bpp>(row, up, size, out + 1); break;
    case IQPngFilter::Paeth: apply<IQPngFilter::Paeth, bpp>(row, up, size, out + 1); break;
    }
}

} // namespace

bool IQPngRows::handles(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_RGBX64
        || format == QImage::Format_RGBA64;
}

IQPngRows::IQPngRows(const QImage& image)
    : image(image)
    , channels(image.hasAlphaChannel() ? 4 : 3)
    , sampleBytes(image.depth() == 64 ? 2 : 1)
    , rowBytes(qsizetype(image.width()) * channels * sampleBytes)
{
}

void IQPngRows::rowBytesAt(int y, unsigned char* out) const
{
    const int width = image.width();
    if (sampleBytes == 2) {
        // 16-bit samples, most significant byte first.
        const auto put = [&out](quint16 sample) {
            *out++ = static_cast<unsigned char>(sample >> 8);
            *out++ = static_cast<unsigned char>(sample);
        };
        const auto* line = reinterpret_cast<const QRgba64*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            put(line[x].red());
            put(line[x].green());
            put(line[x].blue());
            if (channels == 4)
                put(line[x].alpha());
        }
        return;
    }
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (channels == 4) {
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = static_cast<unsigned char>(qRed(line[x]));
            out[1] = static_cast<unsigned char>(qGreen(line[x]));
            out[2] = static_cast<unsigned char>(qBlue(line[x]));
            out[3] = static_cast<unsigned char>(qAlpha(line[x]));
        }
    } else {
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<unsigned char>(qRed(line[x]));
            out[1] = static_cast<unsigned char>(qGreen(line[x]));
            out[2] = static_cast<unsigned char>(qBlue(line[x]));
        }
    }
}

void IQPngRows::filter(int first, int count, unsigned char* out) const
{
    const size_t size = size_t(rowBytes);
    // The row above the first is unfiltered again; above the picture, zeros.
    std::vector<unsigned char> previous(size, 0);
    std::vector<unsigned char> current(size);
    if (first > 0)
        rowBytesAt(first - 1, previous.data());
    for (int y = first; y < first + count; ++y) {
        rowBytesAt(y, current.data());
        switch (channels * sampleBytes) {
        case 8: filterRow<8>(current.data(), previous.data(), size, out); break;
        case 6: filterRow<6>(current.data(), previous.data(), size, out); break;
        case 4: filterRow<4>(current.data(), previous.data(), size, out); break;
        default: filterRow<3>(current.data(), previous.data(), size, out); break;
        }
        out += size + 1;
        previous.swap(current);
    }
}
