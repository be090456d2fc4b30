#pragma once

#include <QImage>

// The image data of a PNG as Qt's writer makes it, for the formats it writes
// without converting them first: each row's bytes in the file's channel
// order, filtered as libpng filters them by default (of the five filters,
// the one whose bytes, read as signed, sum to the least; the earlier one on
// a tie). Any band of rows can be made on its own, so a large picture's
// rows are made on all cores.
class IQPngRows
{
public:
    // Whether rows of this format can be made here: 32-bit RGB and ARGB,
    // and their 16-bit-a-channel kin.
    static bool handles(QImage::Format format);

    // image must be in a format handles() takes.
    explicit IQPngRows(const QImage& image);

    int height() const { return image.height(); }
    // Bytes of one filtered row: the filter's byte, then the pixels'.
    qsizetype filteredRowBytes() const { return rowBytes + 1; }

    // Writes rows first to first + count - 1, filtered, to out
    // (count * filteredRowBytes() bytes).
    void filter(int first, int count, unsigned char* out) const;

private:
    void rowBytesAt(int y, unsigned char* out) const;

    QImage image;
    int channels = 3;
    int sampleBytes = 1;
    qsizetype rowBytes = 0;
};
