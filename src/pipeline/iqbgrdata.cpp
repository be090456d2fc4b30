/*
 * Owns a zero-filled blue, green, red pixel block and fills it from a QImage. Both constructors go
 * through allocate, which leaves a null buffer with zero size when the size is not positive or
 * memory fails. Clone builds a same-sized buffer and copies the bytes, and copyImageToBGR writes
 * each pixel at the buffer's own stride and pixel size.
 */
#include "pipeline/iqbgrdata.h"

#include <QImage>

#include <cstdlib>
#include <cstring>

IQBGRData::IQBGRData(int width, int height)
    : pixelBytes(3)
{
    // Rows of 24-bit pixels are padded to a multiple of 4 bytes: a width of 5 gives (120 + 31) /
    // 32 * 4 = 16 bytes.
    allocate(width, height, ((qsizetype(qMax(0, width)) * 24 + 31) / 32) * 4);
}

IQBGRData::IQBGRData(int width, int height, int pixelBytes, qsizetype bytesPerLine)
    : pixelBytes(pixelBytes)
{
    allocate(width, height, bytesPerLine);
}

IQBGRData::~IQBGRData()
{
    std::free(data);
}

void IQBGRData::allocate(int w, int h, qsizetype bpl)
{
    if (w <= 0 || h <= 0)
        return;
    // calloc checks the product for overflow and reports failure as null.
    data = static_cast<uchar*>(std::calloc(size_t(h), size_t(bpl)));
    if (!data)
        return;
    // Size fields are set only after memory is obtained, so a null buffer reports zero width,
    // height and stride.
    width = w;
    height = h;
    bytesPerLine = bpl;
}

std::unique_ptr<IQBGRData> IQBGRData::clone() const
{
    auto copy = std::make_unique<IQBGRData>(width, height);
    // A null source or a failed allocation yields a null copy with nothing copied.
    if (data && copy->data)
        std::memcpy(copy->data, data, size_t(height) * size_t(bytesPerLine));
    return copy;
}

void copyImageToBGR(const QImage& image, IQBGRData* buffer)
{
    // Sizes must match, since each image row goes into the buffer row of the same index.
    if (!buffer || buffer->isNull() || image.width() != buffer->width
        || image.height() != buffer->height)
        return;
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB888 && format != QImage::Format_BGR888
        && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        return;
    const int n = buffer->bytesPerPixel();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = image.constScanLine(y);
        uchar* out = buffer->data + y * buffer->bytesPerLine;
        for (int x = 0; x < image.width(); ++x, out += n) {
            // Alpha stays opaque for formats without one, including RGB32.
            uchar r, g, b, a = 255;
            if (format == QImage::Format_RGB888) {
                r = in[3 * x];
                g = in[3 * x + 1];
                b = in[3 * x + 2];
            } else if (format == QImage::Format_BGR888) {
                b = in[3 * x];
                g = in[3 * x + 1];
                r = in[3 * x + 2];
            } else {
                // Each 32-bit pixel is read as one QRgb, so the channel helpers pick red, green
                // and blue whatever the byte order.
                const QRgb p = reinterpret_cast<const QRgb*>(in)[x];
                r = uchar(qRed(p));
                g = uchar(qGreen(p));
                b = uchar(qBlue(p));
                if (format == QImage::Format_ARGB32)
                    a = uchar(qAlpha(p));
            }
            out[0] = b;
            out[1] = g;
            out[2] = r;
            // A 3-byte buffer drops alpha.
            if (n == 4)
                out[3] = a;
        }
    }
}
