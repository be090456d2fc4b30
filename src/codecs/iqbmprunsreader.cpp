/*
 * Decodes palette BMPs in runs (RLE8, RLE4) into an image whose unwritten pixels stay transparent.
 * Both takes() and read() load the whole file through contents() and parse it with readHeader();
 * walk() then steps through the codes, handing every in-picture pixel to a callback, which takes()
 * leaves empty to learn whether any pixel went unwritten and read() uses to store palette colours.
 */
#include "codecs/iqbmprunsreader.h"

#include <QFile>
#include <QtEndian>

#include <vector>

namespace {

constexpr int kFileHeaderBytes = 14;
// Runs of a file larger than this are left to Qt's reader.
constexpr qint64 kMostFileBytes = qint64(256) * 1024 * 1024;

struct Header
{
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bits = 0;
    QList<QRgb> palette;
    qint64 dataOffset = 0;
};

quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The file's header when it is a palette BMP in runs.
bool readHeader(const QByteArray& file, Header* header)
{
    if (file.size() < kFileHeaderBytes + 40 || !file.startsWith("BM"))
        return false;
    const int infoBytes = int(le32(file, kFileHeaderBytes));
    if (infoBytes < 40 || kFileHeaderBytes + qint64(infoBytes) > file.size())
        return false;
    const qint32 width = qint32(le32(file, 18));
    const qint32 height = qint32(le32(file, 22));
    const int bits = le16(file, 28);
    const quint32 compression = le32(file, 30);
    // Only RLE8 (compression 1 at 8 bits) and RLE4 (2 at 4 bits).
    if (!((compression == 1 && bits == 8) || (compression == 2 && bits == 4)))
        return false;
    if (width <= 0 || height == 0 || height == INT_MIN)
        return false;
    header->width = width;
    header->height = height < 0 ? -height : height;
    header->bottomUp = height > 0;
    header->bits = bits;
    header->dataOffset = le32(file, 10);
    // A count of zero or beyond the bit depth's range means the full table, 256 or 16 colours.
    quint32 colours = le32(file, 46);
    if (colours == 0 || colours > (1u << bits))
        colours = 1u << bits;
    const qint64 table = kFileHeaderBytes + infoBytes;
    // Entries are read as little-endian words so their low 24 bits are already 0xRRGGBB; the
    // unused top byte becomes opaque alpha. The loop stops at the file's end.
    for (quint32 i = 0; i < colours && table + 4 * qint64(i) + 4 <= file.size(); ++i)
        header->palette << (0xff000000 | (le32(file, int(table + 4 * i)) & 0xffffff));
    // Padding with black to the full 2^bits entries keeps every index a code can hold within the
    // palette.
    while (header->palette.size() < (1 << bits))
        header->palette << qRgb(0, 0, 0);
    return header->dataOffset > 0 && header->dataOffset < file.size();
}

// Walks the codes, calling put (x, row from the top, index) for every pixel
// written. Returns whether any pixel was left unwritten; *damaged when the
// codes run past the file or the picture.
template <typename Put>
bool walk(const QByteArray& file, const Header& h, Put put, bool* damaged)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const qint64 size = file.size();
    qint64 at = h.dataOffset;
    qint64 x = 0;
    qint64 row = 0;
    qint64 written = 0;
    *damaged = false;
    const auto shown = [&](qint64 r) { return int(h.bottomUp ? h.height - 1 - r : r); };
    const auto pixel = [&](int index) {
        // Pixels past the width or height are dropped, but x still advances.
        if (x < h.width && row < h.height) {
            put(int(x), shown(row), index);
            ++written;
        }
        ++x;
    };
    while (row < h.height) {
        if (at + 2 > size) {
            *damaged = true;
            break;
        }
        const int count = data[at];
        const int value = data[at + 1];
        at += 2;
        if (count > 0) {
            // An encoded run repeats value; at 4 bits it alternates high and low nibble, so count
            // 5 with 0x12 writes 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i)
                pixel(h.bits == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0f));
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++row;
        } else if (value == 1) { // end of picture
            break;
        } else if (value == 2) { // a jump right and up
            if (at + 2 > size) {
                *damaged = true;
                break;
            }
            // Rows skipped by a jump are never written.
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else { // value pixels as they are, padded to whole words
            // An absolute run stores value pixels; at 4 bits, value 5 takes 3 bytes, and the
            // position then moves on by the even 4.
            const qint64 bytes = h.bits == 8 ? value : (value + 1) / 2;
            if (at + bytes > size) {
                *damaged = true;
                break;
            }
            for (int i = 0; i < value; ++i) {
                const int byte = data[at + (h.bits == 8 ? i : i / 2)];
                pixel(h.bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0f));
            }
            at += (bytes + 1) / 2 * 2;
        }
    }
    // x and row only ever move forward, so no pixel is counted twice: fewer writes than width ×
    // height means some pixel was left unwritten.
    return written < qint64(h.width) * h.height;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A larger file gives an empty array, which readHeader() then refuses.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostFileBytes)
        return QByteArray();
    return file.readAll();
}

} // namespace

namespace IQBmpRunsReader {

bool takes(const QString& path)
{
    // Only a BMP in runs is read whole to walk its codes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // 34 bytes reach the compression word at 30, enough to turn other files away before loading
    // the whole.
    const QByteArray start = file.read(kFileHeaderBytes + 20);
    if (start.size() < kFileHeaderBytes + 20 || !start.startsWith("BM"))
        return false;
    const quint32 compression = le32(start, 30);
    if (compression != 1 && compression != 2)
        return false;
    file.close();
    const QByteArray bytes = contents(path);
    Header header;
    if (!readHeader(bytes, &header))
        return false;
    bool damaged = false;
    // takes() is true only for runs that leave pixels unwritten; the damaged flag is not
    // consulted.
    return walk(bytes, header, [](int, int, int) {}, &damaged);
}

QImage read(const QString& path, IQImageReadLimit::Refusal* refusal)
{
    const QByteArray bytes = contents(path);
    Header header;
    if (!readHeader(bytes, &header))
        return QImage();
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(header.width, header.height, 32), bytes.size())) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    QImage image(header.width, header.height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // What the codes do not write stays clear.
    image.fill(Qt::transparent);
    uchar* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    bool damaged = false;
    walk(
        bytes, header,
        [&](int x, int y, int index) {
            // x and y are within the image by walk()'s bounds check, and index is within the
            // padded palette.
            reinterpret_cast<QRgb*>(bits + y * bpl)[x] = header.palette[index];
        },
        &damaged);
    // Density comes from the info header; both values must be positive.
    const qint32 xPerMetre = qint32(le32(bytes, 38));
    const qint32 yPerMetre = qint32(le32(bytes, 42));
    if (xPerMetre > 0 && yPerMetre > 0) {
        image.setDotsPerMeterX(xPerMetre);
        image.setDotsPerMeterY(yPerMetre);
    }
    return image;
}

} // namespace IQBmpRunsReader
