/*
 * Builds a little-endian DNG in memory for tests. The file holds an 8-byte header, the 16-bit raw
 * samples and the optional preview bytes, then the first directory, and a second directory chained
 * from the first when there is a preview. The detail helpers turn each tag's values into an Entry
 * of encoded bytes, and ifd() lays the entries out, moving values longer than four bytes after the
 * table. dngBytes() works out every offset in advance from the sizes of the pieces, so they must
 * be appended in exactly that order.
 */
#pragma once

// Writes tiny DNG files that LibRaw opens: a 16-bit linear RGB image and,
// optionally, a preview (JPEG or uncompressed RGB) in a second IFD.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>

#include "tests/testsupport/testfiles.h"

namespace DngWriter {

// size sets the raw image, and rawValue fills every sample of every channel.
struct Options {
    QSize size { 64, 48 };
    int orientation = 1;
    QImage preview; // none when null
    // Chooses between a JPEG and an uncompressed RGB888 preview; a non-empty previewJpeg always
    // counts as JPEG.
    bool jpegPreview = true;
    quint16 rawValue = 30000;
    // A JPEG written as the preview as it is, of previewSize, in place of
    // preview.
    QByteArray previewJpeg;
    // Written as the preview's dimensions only when previewJpeg is non-empty; the JPEG's real size
    // is not checked against it.
    QSize previewSize;
    // The JPEG preview named by its offset and length, as many cameras name
    // theirs, rather than as the second directory's strip.
    bool previewByOffset = false;
};

namespace detail {

// One directory entry before layout: value holds the bytes already encoded, and count is the
// number of values, not of bytes.
struct Entry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

inline Entry shorts(quint16 tag, const QList<quint16>& values)
{
    QByteArray b;
    for (quint16 v : values)
        b += le16(v);
    // Type 3 holds two bytes per value, so three values make 6 bytes, too many for the inline
    // slot.
    return { tag, 3, quint32(values.size()), b };
}

inline Entry longs(quint16 tag, const QList<quint32>& values)
{
    QByteArray b;
    for (quint32 v : values)
        b += le32(v);
    return { tag, 4, quint32(values.size()), b };
}

inline Entry ascii(quint16 tag, const QByteArray& text)
{
    // The count includes the terminating zero, so "ab" gives a count of 3 and three value bytes.
    return { tag, 2, quint32(text.size() + 1), text + '\0' };
}

inline Entry bytes(quint16 tag, const QByteArray& values)
{
    return { tag, 1, quint32(values.size()), values };
}

inline Entry rationals(quint16 tag, quint16 type, const QList<qint32>& pairs)
{
    QByteArray b;
    for (qint32 v : pairs)
        b += le32(quint32(v));
    // pairs alternates numerator and denominator, so the count is half the list's length.
    return { tag, type, quint32(pairs.size() / 2), b };
}

// Only values longer than four bytes live outside the table, each padded to an even length, so a
// 5-byte value takes 6.
inline int overflowSize(const QList<Entry>& entries)
{
    int size = 0;
    for (const Entry& e : entries) {
        if (e.value.size() > 4)
            size += (e.value.size() + 1) & ~1;
    }
    return size;
}

inline int ifdSize(const QList<Entry>& entries)
{
    // A 2-byte entry count, 12 bytes per entry and a 4-byte next offset, then the overflow. This
    // must match what ifd() emits, because the second directory is placed this many bytes after
    // the first.
    return 2 + 12 * entries.size() + 4 + overflowSize(entries);
}

inline QByteArray ifd(const QList<Entry>& entries, quint32 offset, quint32 next)
{
    QByteArray table = le16(quint16(entries.size()));
    QByteArray overflow;
    // Overflow values begin right after the table and its next pointer, so their offsets are
    // absolute file positions derived from the directory's own offset.
    const quint32 overflowStart = offset + 2 + 12 * entries.size() + 4;
    for (const Entry& e : entries) {
        table += le16(e.tag) + le16(e.type) + le32(e.count);
        if (e.value.size() <= 4) {
            // Short values sit inline, left-aligned and zero-padded to four bytes.
            table += e.value + QByteArray(4 - e.value.size(), '\0');
        } else {
            table += le32(overflowStart + overflow.size());
            overflow += e.value;
            // Keeps every overflow value on an even offset, matching overflowSize().
            if (overflow.size() % 2)
                overflow += '\0';
        }
    }
    return table + le32(next) + overflow;
}

} // namespace detail

inline QByteArray dngBytes(const Options& options)
{
    using namespace detail;
    const int width = options.size.width();
    const int height = options.size.height();

    QByteArray raw;
    // Three 16-bit samples per pixel, so the default 64×48 image takes 18432 bytes.
    raw.reserve(width * height * 6);
    for (int i = 0; i < width * height * 3; ++i)
        raw += le16(options.rawValue);

    QByteArray preview = options.previewJpeg;
    // A supplied previewJpeg wins. Otherwise a non-null image is encoded, and with neither the
    // preview stays empty and no second directory is written.
    if (preview.isEmpty() && !options.preview.isNull()) {
        if (options.jpegPreview) {
            QBuffer buffer(&preview);
            buffer.open(QIODevice::WriteOnly);
            options.preview.save(&buffer, "JPG", 95);
        } else {
            const QImage rgb = options.preview.convertToFormat(QImage::Format_RGB888);
            for (int y = 0; y < rgb.height(); ++y)
                preview += QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
        }
    }

    // The raw samples start right after the 8-byte header.
    const quint32 rawOffset = 8;
    const quint32 previewOffset = rawOffset + raw.size();
    quint32 ifd0Offset = previewOffset + preview.size();
    // Rounds an odd offset up to even. Example: 8 + 18432 raw bytes + a 1001-byte JPEG gives
    // 19441, so the directory starts at 19442.
    ifd0Offset += ifd0Offset % 2;

    // Tags are listed in ascending order, as TIFF requires within a directory; 273 and 279 carry
    // the raw block's offset and byte size.
    QList<Entry> ifd0 = {
        longs(254, { 0 }),
        longs(256, { quint32(width) }),
        longs(257, { quint32(height) }),
        shorts(258, { 16, 16, 16 }),
        shorts(259, { 1 }),
        shorts(262, { 34892 }),
        ascii(271, "Pelvora"),
        ascii(272, "Test Camera"),
        longs(273, { rawOffset }),
        shorts(274, { quint16(options.orientation) }),
        shorts(277, { 3 }),
        longs(278, { quint32(height) }),
        longs(279, { quint32(raw.size()) }),
        shorts(284, { 1 }),
        bytes(50706, QByteArray("\x01\x04\x00\x00", 4)),
        bytes(50707, QByteArray("\x01\x01\x00\x00", 4)),
        ascii(50708, "Pelvora Test Camera"),
        longs(50717, { 65535 }),
        rationals(50721, 10, { 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1 }),
        rationals(50728, 5, { 1, 1, 1, 1, 1, 1 }),
        shorts(50778, { 21 }),
    };

    QList<Entry> ifd1;
    // A supplied JPEG counts as JPEG whatever options.jpegPreview says.
    const bool jpegPreview = options.jpegPreview || !options.previewJpeg.isEmpty();
    const QSize size = options.previewJpeg.isEmpty() ? options.preview.size() : options.previewSize;
    // With previewByOffset the JPEG is located by tags 513 and 514 instead of a strip; an
    // uncompressed preview ignores previewByOffset and takes the strip form below.
    if (!preview.isEmpty() && options.previewByOffset && jpegPreview) {
        ifd1 = {
            longs(254, { 1 }),
            longs(256, { quint32(size.width()) }),
            longs(257, { quint32(size.height()) }),
            shorts(258, { 8, 8, 8 }),
            shorts(259, { 6 }),
            shorts(262, { 6 }),
            shorts(277, { 3 }),
            longs(513, { previewOffset }),
            longs(514, { quint32(preview.size()) }),
        };
    } else if (!preview.isEmpty()) {
        ifd1 = {
            longs(254, { 1 }),
            longs(256, { quint32(size.width()) }),
            longs(257, { quint32(size.height()) }),
            shorts(258, { 8, 8, 8 }),
            shorts(259, { quint16(jpegPreview ? 7 : 1) }),
            shorts(262, { quint16(jpegPreview ? 6 : 2) }),
            longs(273, { previewOffset }),
            shorts(277, { 3 }),
            longs(278, { quint32(size.height()) }),
            longs(279, { quint32(preview.size()) }),
            shorts(284, { 1 }),
        };
    }

    // The second directory follows the first directly, and ifdSize() gives the first's exact
    // length, padding included.
    const quint32 ifd1Offset = ifd0Offset + ifdSize(ifd0);
    QByteArray file = "II" + le16(42) + le32(ifd0Offset) + raw + preview;
    // Appends the zero byte that evening out ifd0Offset added, so the first directory lands where
    // the header points.
    if (file.size() < int(ifd0Offset))
        file += '\0';
    // A next offset of 0 ends the chain when there is no preview.
    file += ifd(ifd0, ifd0Offset, ifd1.isEmpty() ? 0 : ifd1Offset);
    if (!ifd1.isEmpty())
        file += ifd(ifd1, ifd1Offset, 0);
    return file;
}

} // namespace DngWriter
