#include "codecs/iqimagereaderlimit.h"

#include <QImageReader>

#include <limits>
#include <mutex>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kLimitBytes = qint64(IQImageReaderAllocationLimit) * 1024 * 1024;
// Qt 6.4's GIF reader decodes screens of fewer pixels than this only.
constexpr qint64 kQtGifScreenPixels = qint64(16384) * 16384;

} // namespace

void applyImageReaderLimit()
{
    // The limit is one plain process-wide value: write it once, not per job.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(IQImageReaderAllocationLimit); });
}

namespace IQImageReadLimit {

qint64 pictureBytes(qint64 width, qint64 height, int bitsPerPixel)
{
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0)
        return 0;
    // Qt makes no picture whose row of bits overflows an int, whatever its bytes.
    if (width > (std::numeric_limits<int>::max() - 31) / bitsPerPixel)
        return kMax;
    const qint64 line = (width * bitsPerPixel + 31) / 32 * 4;
    return height > kMax / line ? kMax : line * height;
}

qint64 sum(qint64 a, qint64 b)
{
    a = qMax<qint64>(0, a);
    b = qMax<qint64>(0, b);
    return a > kMax - b ? kMax : a + b;
}

bool allows(qint64 pictureBytes, qint64 workingBytes)
{
    return sum(pictureBytes, workingBytes) <= kLimitBytes;
}

bool qtDecodes(const QByteArray& format, const QSize& size)
{
    if (!size.isValid() || format.compare("gif", Qt::CaseInsensitive) != 0)
        return true;
    return qint64(size.width()) * size.height() < kQtGifScreenPixels;
}

bool allowsThumbnailOf(const QSize& stored, const QByteArray& format)
{
    return !stored.isValid()
        || (allows(pictureBytes(stored.width(), stored.height(), 32)) && qtDecodes(format, stored));
}

qint64 remaining(qint64 pictureBytes, qint64 workingBytes)
{
    return qMax<qint64>(0, kLimitBytes - sum(pictureBytes, workingBytes));
}

} // namespace IQImageReadLimit
