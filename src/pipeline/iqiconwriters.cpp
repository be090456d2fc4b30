/*
 * Builds ICO and ICNS icon files from lists of images. writeIcoImages builds one directory entry,
 * one bitmap header and one bitmap per image, and works out each image's file offset before
 * anything is written. writeIcnsImages first encodes each image as a PNG, so the total length is
 * known before the big-endian header goes out. The save functions run either writer through an
 * output file that commits only when the writer succeeds, and they pass its failure reason out.
 */
#include "pipeline/iqiconwriters.h"

#include "pipeline/iqoutputfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

// These are the byte sizes of the ICO file header, of each directory entry and of the bitmap info
// header that every image carries.
constexpr int icoDirectorySize = 6;
constexpr int icoEntrySize = 16;
constexpr int icoHeaderSize = 40;
// The directory stores sides as one byte, 0 meaning 256.
constexpr int icoMaxSide = 256;

// Writes value little-endian at out and advances out past it, so the caller must have sized the
// buffer for every field.
template <typename T>
void put(char*& out, T value)
{
    qToLittleEndian(value, out);
    out += sizeof(T);
}

struct IcoImage
{
    QByteArray entry;
    QByteArray header;
    QByteArray data;  // colour rows, then the mask
};

// Colour rows and mask of one image, both bottom row first.
QByteArray icoBitmap(const QImage& source, int maskStride)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const qsizetype colourSize = qsizetype(h) * 4 * w;
    // The mask starts all zero, so only fully transparent pixels set bits in it.
    QByteArray data(colourSize + qsizetype(h) * maskStride, '\0');
    uchar* colour = reinterpret_cast<uchar*>(data.data());
    uchar* mask = colour + colourSize;
    // Rows are walked from the last one, so the first row stored is the picture's bottom row.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = line[x];
            *colour++ = uchar(qBlue(pixel));
            *colour++ = uchar(qGreen(pixel));
            *colour++ = uchar(qRed(pixel));
            *colour++ = uchar(qAlpha(pixel));
            // Pixel x owns bit 0x80 >> (x % 8) of mask byte x / 8, so x = 9 sets bit 0x40 of byte
            // 1.
            if (qAlpha(pixel) == 0)
                mask[x / 8] |= uchar(0x80 >> (x % 8));
        }
        mask += maskStride;
    }
    return data;
}

bool writeAll(QIODevice* device, const QByteArray& bytes)
{
    return device->write(bytes) == bytes.size();
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

// The square an ICNS element holds: a power of two from 16 to 1024 no larger
// than the smaller side (at least 16).
int icnsSide(const QImage& image)
{
    // For a 300x200 image, s is 200 and a goes 16, 32, 64, 128; 256 exceeds 200, so the result is
    // 128.
    const int s = qMax(16, qMin(image.width(), image.height()));
    int a = 16;
    while (a * 2 <= s && a < 1024)
        a *= 2;
    return a;
}

template <typename Write>
bool saveThroughTemporary(const QString& path, Write write, QString* reason)
{
    IQOutputFile file(path);
    // The steps run in order and stop at the first failure, so commit is reached only after a
    // complete write.
    const bool ok = file.begin() && write(&file) && file.commit();
    if (!ok && reason)
        *reason = file.reason();
    return ok;
}

} // namespace

bool writeIcoImages(QIODevice* device, const QList<QImage>& images)
{
    const qsizetype n = images.size();
    if (!device || !device->isWritable() || n == 0 || n > std::numeric_limits<quint16>::max())
        return false;
    for (const QImage& image : images) {
        if (image.isNull() || image.width() > icoMaxSide || image.height() > icoMaxSide)
            return false;
    }

    QList<IcoImage> blocks;
    blocks.reserve(n);
    // The first image's data follows the file header and all entries, counted from the device's
    // current position: two images at position 0 start at 6 + 32 = 38.
    quint32 offset = quint32(device->pos() + icoDirectorySize + icoEntrySize * n);
    for (const QImage& image : images) {
        const qint32 w = image.width();
        const qint32 h = image.height();
        // Mask rows are padded to whole 32-bit words, so w = 33 gives 8 bytes per row.
        const qint32 maskStride = ((w + 31) / 32) * 4;
        const quint32 bitmapSize = quint32(h * 4 * w + h * maskStride);
        const quint32 size = icoHeaderSize + bitmapSize;

        IcoImage block;
        block.entry.resize(icoEntrySize);
        char* out = block.entry.data();
        // A side of 256 is stored as 0.
        put<quint8>(out, w < icoMaxSide ? quint8(w) : 0);
        put<quint8>(out, h < icoMaxSide ? quint8(h) : 0);
        put<quint8>(out, 0);  // no palette
        put<quint8>(out, 0);  // reserved
        put<quint16>(out, 1);  // planes
        put<quint16>(out, 32);  // bits per pixel
        put<quint32>(out, size);
        put<quint32>(out, offset);

        block.header.resize(icoHeaderSize);
        out = block.header.data();
        put<quint32>(out, icoHeaderSize);
        put<qint32>(out, w);
        // The height counts the colour rows and the mask rows together.
        put<qint32>(out, 2 * h);  // colour bitmap and mask together
        put<quint16>(out, 1);
        put<quint16>(out, 32);
        put<quint32>(out, 0);  // no compression
        put<quint32>(out, bitmapSize);
        put<qint32>(out, 0);
        put<qint32>(out, 0);
        put<quint32>(out, 0);
        put<quint32>(out, 0);

        block.data = icoBitmap(image, maskStride);
        blocks.append(block);
        // The next image's data follows this image's header and bitmap.
        offset += size;
    }

    QByteArray directory(icoDirectorySize, '\0');
    char* out = directory.data();
    put<quint16>(out, 0);
    put<quint16>(out, 1);  // icon, not cursor
    put<quint16>(out, quint16(n));
    // Every block is built before this first write, so an image refused above leaves the device
    // untouched.
    if (!writeAll(device, directory))
        return false;
    for (const IcoImage& block : blocks) {
        if (!writeAll(device, block.entry))
            return false;
    }
    for (const IcoImage& block : blocks) {
        if (!writeAll(device, block.header) || !writeAll(device, block.data))
            return false;
    }
    return true;
}

bool writeIcnsImages(QIODevice* device, const QList<QImage>& images, const QList<quint32>& types)
{
    if (!device || !device->isWritable() || types.size() < images.size())
        return false;

    QList<QByteArray> pngs;
    pngs.reserve(images.size());
    // The 16 bytes cover the file header and the TOC element's header, 8 bytes each.
    quint64 total = 16;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images.at(i);
        if (image.isNull() || types.at(i) == 0)
            return false;
        const int side = icnsSide(image);
        // An image is encoded unscaled only if it is square and its width, raised to at least 16,
        // equals side; any other image is scaled to side x side.
        const bool keep = image.width() == image.height() && qMax(16, image.width()) == side;
        const QByteArray png = pngBytes(
            keep ? image : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (png.isEmpty())
            return false;
        // Each image adds 8 bytes to the TOC, plus its own 8-byte element header and its PNG.
        total += 16 + quint64(png.size());
        pngs.append(png);
    }
    if (total > std::numeric_limits<quint32>::max())
        return false;

    const quint32 count = quint32(pngs.size());
    QDataStream stream(device);  // big-endian
    stream.writeRawData("icns", 4);
    stream << quint32(total);
    stream.writeRawData("TOC ", 4);
    // The TOC length counts its own 8-byte header plus 8 bytes (type and length) per element.
    stream << quint32(8 + 8 * count);
    for (qsizetype i = 0; i < pngs.size(); ++i)
        stream << types.at(i) << quint32(pngs.at(i).size() + 8);
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        stream << types.at(i) << quint32(pngs.at(i).size() + 8);
        stream.writeRawData(pngs.at(i).constData(), int(pngs.at(i).size()));
    }
    // A failed write shows up in the stream's status rather than in any earlier return.
    return stream.status() == QDataStream::Ok;
}

bool saveIcoFile(const QString& path, const QList<QImage>& images, QString* reason)
{
    return saveThroughTemporary(path, [&](QIODevice* file) { return writeIcoImages(file, images); }, reason);
}

bool saveIcnsFile(const QString& path, const QList<QImage>& images, const QList<quint32>& types, QString* reason)
{
    return saveThroughTemporary(
        path, [&](QIODevice* file) { return writeIcnsImages(file, images, types); }, reason);
}
