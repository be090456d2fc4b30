#pragma once

// Hostile files, composed: a payload (texts, comments, profiles, camera
// data, picture data past the last row, scans, pages, frames, a declared
// size) put into a carrier (a plain file, an ICO or ICNS entry, a TIFF page,
// stray bytes before a JPEG's first marker, streams with wrong checksums),
// just within its bound or just past it. The contents are letters and
// patterns, never zeros: libraries treat zeros specially.
//
// compose() makes one arrangement by name. Payloads: "texts" (zTXt before
// the picture data, iTXt and tEXt after them), "profiles", "camera data",
// "tail" (picture data past the last row), "comments", "segments" (APPn),
// "scans", "pages", "frames", "size" (a declared picture size) and "screen"
// (a GIF's). Carriers: "plain", "ico", "icns", "tiff" (a page), "stray"
// (bytes before a JPEG's first marker), "adler" (streams with a wrong
// Adler-32) and "crc" (chunks with a wrong CRC).
//
// Large unpacked sizes cost little to make: a zlib stream of gigabytes is
// one deflated block repeated, each block flushed whole so that it inflates
// on its own.
//
// Link ZLIB::ZLIB.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <limits>

#include <zlib.h>

#include "tests/pipeline/dngwriter.h"
#include "tests/testsupport/pngchunks.h"

namespace hostile {

inline QByteArray be16(quint16 value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// count letters that are not a simple run (libpng cuts a text at its first
// zero, so zeros would cost a reader nothing), which zlib still packs a
// thousand to one.
inline QByteArray letters(qint64 count, int seed = 0)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i)
        bytes[i] = char('a' + (i * 7 + i / 26 + seed) % 26);
    return bytes;
}

// count bytes of a short cycle that is not zeros: deflate packs it as
// tightly as it packs anything, a thousand to one.
inline QByteArray cycle(qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i)
        bytes[i] = char(1 + i % 7);
    return bytes;
}

// What z gives out for in, flushed as flush says.
inline QByteArray deflated(z_stream& z, const QByteArray& in, int flush)
{
    QByteArray out;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = uInt(buffer.size());
        deflate(&z, flush);
        out += buffer.left(buffer.size() - qsizetype(z.avail_out));
    } while (z.avail_out == 0 || z.avail_in > 0);
    return out;
}

// One zlib stream of head, then block repeats times; wrongAdler: its
// checksum is off by one bit, so a reader finds the damage only at its end.
// Empty when zlib does not flush each block alike (then the stream could
// not be repeated).
inline QByteArray zlibStream(const QByteArray& head, const QByteArray& block = QByteArray(), qint64 repeats = 0,
                             bool wrongAdler = false)
{
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        return QByteArray();
    const auto feed = [&z](const QByteArray& in, int flush) { return deflated(z, in, flush); };
    QByteArray stream = feed(head, repeats > 0 ? Z_FULL_FLUSH : Z_NO_FLUSH);
    if (repeats > 0) {
        // After a full flush nothing refers back: every further block
        // deflates to the same bytes.
        const QByteArray first = feed(block, Z_FULL_FLUSH);
        const QByteArray unit = repeats > 1 ? feed(block, Z_FULL_FLUSH) : first;
        if (repeats > 1 && unit != first) {
            deflateEnd(&z);
            return QByteArray();
        }
        stream.reserve(stream.size() + unit.size() * repeats + 64);
        stream += first;
        for (qint64 i = 1; i < repeats; ++i)
            stream += unit;
    }
    stream += feed(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    uLong adler = adler32(1, reinterpret_cast<const Bytef*>(head.constData()), uInt(head.size()));
    const uLong blockAdler = adler32(1, reinterpret_cast<const Bytef*>(block.constData()), uInt(block.size()));
    for (qint64 i = 0; i < repeats; ++i)
        adler = adler32_combine(adler, blockAdler, z_off_t(block.size()));
    qToBigEndian(quint32(adler ^ (wrongAdler ? 1u : 0u)), stream.data() + stream.size() - 4);
    return stream;
}

// A stream of count letters, made of blocks of at most a megabyte.
inline QByteArray deflatedLetters(qint64 count, bool wrongAdler = false)
{
    const qint64 block = qMin<qint64>(count, 1000 * 1000);
    const qint64 repeats = block > 0 ? count / block : 0;
    return zlibStream(letters(count - repeats * block), letters(block), repeats, wrongAdler);
}

// A chunk whose checksum is wrong: libpng drops it unread.
inline QByteArray brokenChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray bytes = pngchunks::chunk(type, data);
    bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5a);
    return bytes;
}

struct PngPicture
{
    int side = 16;
    // Colour type 3 with a palette of 16: Qt's reader reads such files
    // itself, not the program's row reader.
    bool palette = false;
    // The header's sides when they differ from the rows written.
    int declared = 0;
    QByteArray before; // chunks between the header and the picture data
    QByteArray after;  // chunks between the picture data and the end
    // Bytes of picture data after the last row, in the same stream.
    qint64 tail = 0;
    bool wrongAdler = false;
};

inline QByteArray png(const PngPicture& p)
{
    const int declared = p.declared > 0 ? p.declared : p.side;
    QByteArray header(13, 0);
    qToBigEndian(quint32(declared), header.data());
    qToBigEndian(quint32(declared), header.data() + 4);
    header[8] = 8;
    header[9] = char(p.palette ? 3 : 2);
    const int channels = p.palette ? 1 : 3;
    QByteArray rows;
    for (int y = 0; y < p.side; ++y) {
        rows += char(0);
        for (int x = 0; x < p.side * channels; ++x)
            rows += char(p.palette ? (x / 3 + y / 2) % 16 : (x * 29 + y * 53) % 251 + 1);
    }
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header);
    if (p.palette) {
        QByteArray palette;
        for (int i = 0; i < 16; ++i)
            palette += QByteArray(1, char(i * 16 + 8)) + char(255 - i * 13) + char((i * 97) % 256);
        bytes += pngchunks::chunk("PLTE", palette);
    }
    bytes += p.before;
    const qint64 block = qMin<qint64>(p.tail, 1000 * 1000);
    const qint64 repeats = block > 0 ? p.tail / block : 0;
    const QByteArray stream = zlibStream(rows + cycle(p.tail - repeats * block), cycle(block), repeats, p.wrongAdler);
    for (qsizetype at = 0; at < stream.size(); at += 1 << 20)
        bytes += pngchunks::chunk("IDAT", stream.mid(at, 1 << 20));
    return bytes + p.after + pngchunks::chunk("IEND", QByteArray());
}

// Texts of unpacked bytes each (count of them), alternately a zTXt before
// the picture data and an iTXt after them, and a plain tEXt of plainBytes
// after them. damaged: each packed text's stream ends with a wrong
// Adler-32; brokenCrc: each chunk's own checksum is wrong.
inline void addTexts(PngPicture& p, int count, qint64 unpacked, qint64 plainBytes, bool damaged, bool brokenCrc)
{
    const QByteArray stream = deflatedLetters(unpacked, damaged);
    const auto add = [&](QByteArray& to, const QByteArray& type, const QByteArray& data) {
        to += brokenCrc ? brokenChunk(type, data) : pngchunks::chunk(type, data);
    };
    for (int i = 0; i < count; ++i) {
        const QByteArray key = "note" + QByteArray::number(i);
        if (i % 2 == 0)
            add(p.before, "zTXt", key + QByteArray("\0\0", 2) + stream);
        else
            add(p.after, "iTXt", key + QByteArray("\0\1\0\0\0", 5) + stream);
    }
    if (plainBytes > 0)
        add(p.after, "tEXt", QByteArray("Comment\0", 8) + letters(plainBytes, 11));
}

// count colour profiles, each a header that claims its size and then
// letters, unpacking to about unpacked bytes. libpng keeps the first; Qt's
// reader and the weighing unpack each.
inline void addProfiles(PngPicture& p, int count, qint64 unpacked, bool damaged, bool brokenCrc)
{
    const qint64 block = qMax<qint64>(1, unpacked / 10);
    const qint64 repeats = unpacked / block;
    QByteArray profile(132, 0);
    qToBigEndian(quint32(132 + repeats * block), profile.data());
    profile[8] = 4;
    profile.replace(12, 12, "mntrRGB XYZ ");
    profile.replace(36, 4, "acsp");
    // The D50 white that libpng asks of the connection space.
    qToBigEndian(quint32(0xf6d6), profile.data() + 68);
    qToBigEndian(quint32(0x10000), profile.data() + 72);
    qToBigEndian(quint32(0xd32d), profile.data() + 76);
    const QByteArray stream = zlibStream(profile, letters(block, 7), repeats, damaged);
    for (int i = 0; i < count; ++i) {
        const QByteArray data = "icc" + QByteArray::number(i) + QByteArray("\0\0", 2) + stream;
        p.before += brokenCrc ? brokenChunk("iCCP", data) : pngchunks::chunk("iCCP", data);
    }
}

// Camera data of bytes bytes: a big-endian TIFF header, then a pattern.
inline void addCameraData(PngPicture& p, qint64 bytes, bool brokenCrc)
{
    QByteArray data = QByteArray("MM\0\x2a\0\0\0\x08", 8) + letters(bytes - 8, 13);
    p.before += brokenCrc ? brokenChunk("eXIf", data) : pngchunks::chunk("eXIf", data);
}

inline QByteArray jpegMarker(quint8 code, const QByteArray& body)
{
    return QByteArray(1, char(0xff)) + char(code) + be16(quint16(body.size() + 2)) + body;
}

// A real baseline JPEG of side x side in colour, stripes and a gradient.
inline QByteArray plainJpeg(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, qRgb((x * 255) / side, (y / 8 % 2) * 200 + 30, ((x + y) * 3) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.write(picture);
    return bytes;
}

// The JPEG with the segments right after its start of image.
inline QByteArray withSegments(const QByteArray& jpeg, const QByteArray& segments)
{
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// count segments of the most a segment holds: comments (COM), or by turns
// XMP (APP1), a colour profile's part (APP2) and a Photoshop block (APP13).
inline QByteArray jpegSegments(int count, bool comments)
{
    QByteArray bytes;
    constexpr int kMost = 65533;
    for (int i = 0; i < count; ++i) {
        if (comments) {
            bytes += jpegMarker(0xfe, letters(kMost, i));
            continue;
        }
        switch (i % 3) {
        case 0: {
            const QByteArray name("http://ns.adobe.com/xap/1.0/\0", 29);
            bytes += jpegMarker(0xe1, name + letters(kMost - name.size(), i));
            break;
        }
        case 1: {
            const QByteArray name = QByteArray("ICC_PROFILE\0", 12) + char(1 + (i / 3) % 255) + char(255);
            bytes += jpegMarker(0xe2, name + letters(kMost - name.size(), i));
            break;
        }
        default: {
            const QByteArray name("Photoshop 3.0\0", 14);
            bytes += jpegMarker(0xed, name + letters(kMost - name.size(), i));
        }
        }
    }
    return bytes;
}

// Entropy-coded bits with 0xff bytes stuffed as a JPEG wants them.
struct JpegBits
{
    QByteArray bytes;
    quint32 pending = 0;
    int count = 0;
    void put(quint32 value, int bits)
    {
        for (int b = bits - 1; b >= 0; --b) {
            pending = (pending << 1) | ((value >> b) & 1u);
            if (++count == 8) {
                bytes += char(pending);
                if (pending == 0xff)
                    bytes += char(0);
                pending = 0;
                count = 0;
            }
        }
    }
    void finish()
    {
        while (count != 0)
            put(1, 1);
    }
};

// A progressive JPEG of size, grey or (components 4) CMYK, made only of
// near-empty scans: each skips every block of a component in runs of
// end-of-band codes, a few bytes, yet libjpeg passes over each block of the
// picture once per scan.
inline QByteArray manyScansJpeg(const QSize& size, int scans, int components = 1)
{
    QByteArray bytes("\xff\xd8", 2);
    if (components == 4) // Adobe, no transform: CMYK, which Qt's reader decodes
        bytes += jpegMarker(0xee, QByteArray("Adobe\x00\x64\x00\x00\x00\x00\x00", 12));
    bytes += jpegMarker(0xdb, QByteArray(1, 0) + QByteArray(64, 1)); // quantisation table 0, all ones
    QByteArray frame(1, 8);
    frame += be16(quint16(size.height())) + be16(quint16(size.width())) + char(components);
    for (int c = 1; c <= components; ++c)
        frame += QByteArray(1, char(c)) + QByteArray("\x11\x00", 2);
    bytes += jpegMarker(0xc2, frame);
    // AC table 0 with one code, '0', for a run of 2^14 or more ends of band.
    QByteArray table(17, 0);
    table[0] = 0x10;
    table[1] = 1;
    bytes += jpegMarker(0xc4, table + QByteArray(1, char(0xe0)));
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    JpegBits bits;
    for (qint64 skipped = 0; skipped < blocks; skipped += 32767) {
        bits.put(0, 1);
        bits.put(0x3fff, 14); // 2^14 + 0x3fff = 32767 blocks
    }
    bits.finish();
    for (int i = 0; i < scans; ++i) {
        const char component = char(1 + i % components);
        bytes += jpegMarker(0xda, QByteArray(1, 1) + component + QByteArray("\x00\x01\x3f\x00", 4)) + bits.bytes;
    }
    return bytes + QByteArray("\xff\xd9", 2);
}

inline QByteArray manyScansJpeg(int side, int scans, int components = 1)
{
    return manyScansJpeg(QSize(side, side), scans, components);
}

// The JPEG with its frame header made to declare side x side.
inline QByteArray declaringJpeg(QByteArray jpeg, int side)
{
    for (const char* sof : {"\xff\xc0", "\xff\xc2"}) {
        const qsizetype frame = jpeg.indexOf(QByteArray(sof, 2));
        if (frame >= 0) {
            qToBigEndian(quint16(side), jpeg.data() + frame + 5);
            qToBigEndian(quint16(side), jpeg.data() + frame + 7);
            break;
        }
    }
    return jpeg;
}

struct TiffPage
{
    int width = 16;
    int height = 16;
    // 8-bit grey (1) or RGB (3).
    int samples = 1;
    // 1 none, 8 deflate.
    int compression = 1;
    // The page's one strip; pages may share the same bytes (same index).
    int strip = 0;
};

// A little-endian TIFF: the strips, then one directory per page, each
// linked to the next.
inline QByteArray tiff(const QList<TiffPage>& pages, const QList<QByteArray>& strips)
{
    QByteArray bytes = QByteArray("II\x2a\0", 4) + le32(0);
    QList<quint32> stripAt;
    for (const QByteArray& strip : strips) {
        stripAt.append(quint32(bytes.size()));
        bytes += strip;
        if (bytes.size() % 2)
            bytes += char(0);
    }
    qToLittleEndian(quint32(bytes.size()), bytes.data() + 4);
    for (int i = 0; i < pages.size(); ++i) {
        const TiffPage& page = pages[i];
        const quint32 bitsAt = quint32(bytes.size()) + 2 + 12 * 11 + 4;
        const auto entry = [](quint16 tag, quint16 type, quint32 count, quint32 value) {
            return le16(tag) + le16(type) + le32(count) + (type == 3 && count == 1 ? le16(quint16(value)) + le16(0)
                                                                                   : le32(value));
        };
        QByteArray ifd = le16(11);
        ifd += entry(256, 4, 1, quint32(page.width));
        ifd += entry(257, 4, 1, quint32(page.height));
        ifd += page.samples == 3 ? entry(258, 3, 3, bitsAt) : entry(258, 3, 1, 8);
        ifd += entry(259, 3, 1, quint32(page.compression));
        ifd += entry(262, 3, 1, page.samples == 3 ? 2 : 1);
        ifd += entry(273, 4, 1, stripAt.value(page.strip));
        ifd += entry(277, 3, 1, quint32(page.samples));
        ifd += entry(278, 4, 1, quint32(page.height));
        ifd += entry(279, 4, 1, quint32(strips.value(page.strip).size()));
        ifd += entry(284, 3, 1, 1);
        ifd += entry(296, 3, 1, 1); // resolution unit: none
        const bool last = i + 1 == pages.size();
        const quint32 next = last ? 0 : bitsAt + 6;
        ifd += le32(next);
        ifd += le16(8) + le16(8) + le16(8);
        bytes += ifd;
    }
    return bytes;
}

// pages pages of side x side grey, each its own rows of a pattern.
inline QByteArray manyPagesTiff(int pages, int side = 16)
{
    QList<TiffPage> list;
    QList<QByteArray> strips;
    for (int i = 0; i < pages; ++i) {
        list.append(TiffPage{side, side, 1, 1, i});
        QByteArray rows(side * side, Qt::Uninitialized);
        for (int j = 0; j < rows.size(); ++j)
            rows[j] = char((j * 7 + i * 13) % 251 + 1);
        strips.append(rows);
    }
    return tiff(list, strips);
}

// ---- Carriers a reader reads again and again or works at past the
// picture they declare: tags of a TIFF all naming one blob, a VovU's camera
// data whose entries all name one blob, a camera file's preview of many
// scans, a TIFF of a million strips. Each by name in budgetCarriers().

// A TIFF directory: entries (tag, type, count, values) sorted by tag,
// placed at offset, values of more than four bytes after its table.
struct TiffEntry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray values; // or, with count * size past four bytes and no values, at
    quint32 at = 0;
};

inline QByteArray tiffDirectory(const QList<TiffEntry>& entries, quint32 offset, bool bigEndian = false)
{
    const auto u16 = [bigEndian](quint16 v) { return bigEndian ? be16(v) : le16(v); };
    const auto u32 = [bigEndian](quint32 v) {
        QByteArray bytes(4, Qt::Uninitialized);
        if (bigEndian)
            qToBigEndian(v, bytes.data());
        else
            qToLittleEndian(v, bytes.data());
        return bytes;
    };
    QByteArray table = u16(quint16(entries.size()));
    QByteArray overflow;
    const quint32 overflowAt = offset + 2 + 12 * quint32(entries.size()) + 4;
    for (const TiffEntry& e : entries) {
        table += u16(e.tag) + u16(e.type) + u32(e.count);
        if (e.values.isEmpty()) {
            table += u32(e.at);
        } else if (e.values.size() <= 4) {
            table += e.values + QByteArray(4 - e.values.size(), '\0');
        } else {
            table += u32(overflowAt + quint32(overflow.size()));
            overflow += e.values;
            if (overflow.size() % 2)
                overflow += '\0';
        }
    }
    return table + u32(0) + overflow;
}

// A 16 x 16 grey TIFF whose directory has tags more entries of kinds no
// reader knows, each naming the same blob of blobBytes letters: libtiff
// takes each entry's bytes whole when it reads the directory.
inline QByteArray tagsNamingOneBlobTiff(int tags, qint64 blobBytes)
{
    QByteArray rows(256, Qt::Uninitialized);
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = char((i * 7) % 251 + 1);
    const quint32 stripAt = 8;
    const quint32 blobAt = stripAt + quint32(rows.size());
    const QByteArray blob = letters(blobBytes, 5);
    const quint32 directoryAt = blobAt + quint32(blob.size() + blob.size() % 2);
    QList<TiffEntry> entries = {
        {256, 3, 1, le16(16)}, {257, 3, 1, le16(16)}, {258, 3, 1, le16(8)}, {259, 3, 1, le16(1)},
        {262, 3, 1, le16(1)},  {273, 4, 1, le32(stripAt)}, {277, 3, 1, le16(1)}, {278, 3, 1, le16(16)},
        {279, 4, 1, le32(quint32(rows.size()))},
    };
    for (int i = 0; i < tags; ++i)
        entries.append({quint16(60000 + i), 7, quint32(blobBytes), QByteArray(), blobAt});
    QByteArray bytes = QByteArray("II\x2a\0", 4) + le32(directoryAt) + rows + blob;
    if (bytes.size() % 2)
        bytes += char(0);
    return bytes + tiffDirectory(entries, directoryAt);
}

// Camera data (a big-endian TIFF structure) whose first directory has
// entries entries, each naming the same blob of blobBytes letters.
inline QByteArray exifNamingOneBlob(int entries, qint64 blobBytes)
{
    QList<TiffEntry> list;
    const quint32 blobAt = 8 + 2 + 12 * quint32(entries) + 4;
    for (int i = 0; i < entries; ++i)
        list.append({quint16(0xc000 + i), 7, quint32(blobBytes), QByteArray(), blobAt});
    return QByteArray("MM\0\x2a\0\0\0\x08", 8) + tiffDirectory(list, 8, true) + letters(blobBytes, 3);
}

// A 16 x 16 VovU (lossless, Qt's writer) with the camera data as its EXIF
// chunk; empty when Qt cannot write VovU.
inline QByteArray vovuWithExif(const QByteArray& exif)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, qRgb(x * 16, y * 16, (x * y) % 256));
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(100);
    if (!writer.write(picture) || plain.size() < 20 || plain.mid(12, 4) != "VP8L")
        return QByteArray();
    const auto chunk = [](const QByteArray& kind, const QByteArray& data) {
        QByteArray bytes = kind + le32(quint32(data.size())) + data;
        return data.size() % 2 ? bytes + char(0) : bytes;
    };
    // Extended: the flag for camera data, the canvas's sides less one.
    QByteArray extended = QByteArray("\x08\0\0\0", 4) + QByteArray("\x0f\0\0\x0f\0\0", 6);
    QByteArray body = QByteArray("WEBP") + chunk("VP8X", extended) + plain.mid(12) + chunk("EXIF", exif);
    return "RIFF" + le32(quint32(body.size())) + body;
}

// A DNG of a 64 x 64 raw picture carrying the JPEG as its preview of
// side x side: as its second directory's strip, or named by offset and
// length (byOffset).
inline QByteArray cameraFileWithPreview(const QByteArray& jpeg, int side, bool byOffset)
{
    DngWriter::Options options;
    options.size = QSize(64, 64);
    options.previewJpeg = jpeg;
    options.previewSize = QSize(side, side);
    options.previewByOffset = byOffset;
    return DngWriter::dngBytes(options);
}

// A grey TIFF of 1 x height in strips of a row, each deflated; every strip
// names the same few bytes.
inline QByteArray rowStripsTiff(quint32 height)
{
    const QByteArray strip = zlibStream(QByteArray(1, char(0x7b)));
    const quint32 stripAt = 8;
    const quint32 directoryAt = stripAt + quint32(strip.size() + strip.size() % 2);
    QByteArray offsets;
    QByteArray counts;
    offsets.reserve(qsizetype(height) * 4);
    counts.reserve(qsizetype(height) * 4);
    for (quint32 i = 0; i < height; ++i) {
        offsets += le32(stripAt);
        counts += le32(quint32(strip.size()));
    }
    const QList<TiffEntry> entries = {
        {256, 3, 1, le16(1)}, {257, 4, 1, le32(height)}, {258, 3, 1, le16(8)}, {259, 3, 1, le16(8)},
        {262, 3, 1, le16(1)}, {273, 4, height, offsets}, {277, 3, 1, le16(1)}, {278, 4, 1, le32(1)},
        {279, 4, height, counts},
    };
    QByteArray bytes = QByteArray("II\x2a\0", 4) + le32(directoryAt) + strip;
    if (bytes.size() % 2)
        bytes += char(0);
    return bytes + tiffDirectory(entries, directoryAt);
}

struct BudgetCarrier
{
    QString name;
    QByteArray bytes;
    QString suffix;
    // Read on every path, or refused on every path with its reason.
    bool refused = false;
    // The batch (to JPEG) refuses it, other paths may read it.
    bool batchRefused = false;
    // What its entries name, each counted: what a reader that takes their
    // values takes besides the file.
    qint64 named = 0;
};

inline const QStringList& budgetCarriers()
{
    static const QStringList names = {
        "tags naming one blob-within", "tags naming one blob-20", "tags naming one blob-240",
        "tags naming one blob-4000", "vovu exif overlap-within", "vovu exif overlap-past",
        "png exif overlap-past", "raw preview scans-within", "raw preview scans-past",
        "raw preview scans-past by offset", "million strips-past",
    };
    return names;
}

// The carrier by its name in budgetCarriers(); no bytes for another name.
inline BudgetCarrier composeBudget(const QString& name)
{
    BudgetCarrier made{name, QByteArray(), "tif"};
    const qint64 blob = 8 * 1024 * 1024;
    const qint64 million = 1000 * 1000;
    if (name == "tags naming one blob-within") {
        made.bytes = tagsNamingOneBlobTiff(20, million);
        made.named = 20 * million;
    } else if (name.startsWith("tags naming one blob-")) {
        made.bytes = tagsNamingOneBlobTiff(name.section('-', -1).toInt(), blob);
        made.refused = true;
    } else if (name.startsWith("vovu exif overlap-")) {
        made.suffix = "webp";
        const bool past = name.endsWith("past");
        made.bytes = vovuWithExif(exifNamingOneBlob(250, past ? blob : 40 * 1000));
        made.refused = past;
        made.named = past ? 0 : 250 * 40 * 1000;
    } else if (name == "png exif overlap-past") {
        PngPicture picture;
        picture.before += pngchunks::chunk("eXIf", exifNamingOneBlob(250, 4 * million));
        made.bytes = png(picture);
        made.suffix = "png";
        made.refused = true;
    } else if (name.startsWith("raw preview scans-")) {
        made.suffix = "dng";
        const bool past = name.contains("past");
        made.bytes = past ? cameraFileWithPreview(manyScansJpeg(8000, 3000), 8000, name.endsWith("by offset"))
                          : cameraFileWithPreview(manyScansJpeg(256, 20), 256, false);
        made.refused = past;
    } else if (name == "million strips-past") {
        made.bytes = rowStripsTiff(quint32(million));
        made.batchRefused = true;
    }
    return made;
}

// A GIF of frames one-pixel frames wandering over a side x side screen:
// a few bytes a frame, yet every frame is decoded onto the whole screen.
inline QByteArray manyFramesGif(int side, int frames)
{
    QByteArray bytes("GIF89a", 6);
    // A global table of two colours.
    bytes += le16(quint16(side)) + le16(quint16(side)) + QByteArray("\x80\x00\x00", 3);
    bytes += QByteArray("\x20\x40\x60\xe0\x90\x30", 6);
    bytes += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        bytes += QByteArray("\x21\xf9\x04\x04\x04\x00\x00\x00", 8); // keep, 40 ms
        bytes += QByteArray(1, 0x2c) + le16(quint16((i * 7) % side)) + le16(quint16((i * 13) % side)) + le16(1)
            + le16(1) + char(0);
        // Minimum code size 2; clear, pixel 1, end of information.
        bytes += QByteArray("\x02\x02\x4c\x01\x00", 5);
    }
    return bytes + char(0x3b);
}

// An ICO of one entry holding the PNG (count copies of the entry, all
// pointing at the same bytes).
inline QByteArray inIco(const QByteArray& png, int side, int count = 1)
{
    const quint8 dim = side >= 256 ? 0 : quint8(side);
    QByteArray bytes = le16(0) + le16(1) + le16(quint16(count));
    const quint32 dataAt = quint32(6 + 16 * count);
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(1, char(dim)) + char(dim) + QByteArray(2, 0) + le16(1) + le16(32)
            + le32(quint32(png.size())) + le32(dataAt);
    return bytes + png;
}

// An ICNS with the PNG as its entry for that side.
inline QByteArray inIcns(const QByteArray& png, int side)
{
    const char* type = side <= 16 ? "icp4" : side <= 32 ? "icp5" : side <= 64 ? "icp6" : side <= 128 ? "ic07"
                     : side <= 256 ? "ic08" : side <= 512 ? "ic09" : "ic10";
    QByteArray entry = QByteArray(type, 4) + QByteArray(4, 0) + png;
    qToBigEndian(quint32(entry.size()), entry.data() + 4);
    QByteArray bytes = QByteArray("icns", 4) + QByteArray(4, 0) + entry;
    qToBigEndian(quint32(bytes.size()), bytes.data() + 4);
    return bytes;
}

// Stray bytes between the JPEG's start of image and its first marker:
// libjpeg skips them with a warning and reads on.
inline QByteArray behindStrayBytes(const QByteArray& jpeg)
{
    return jpeg.left(2) + QByteArray("\x00\x5a\xa5", 3) + jpeg.mid(2);
}

constexpr qint64 kMB = 1000 * 1000;

// What a read of a composed file may end in.
enum class Expect {
    Read,
    Refused,
    // Read within the bounds or refused with a reason, as the path chooses.
    Either,
    // Only within the bounds: a damaged file may fail without a reason.
    Bounded,
};

struct Composed
{
    QByteArray bytes;
    QString suffix;
    Expect expect = Expect::Read;
    // The batch writes every frame or page: past a bound, it refuses
    // where a preview may read the first only.
    bool everyFrameRefused = false;
    // A thumbnail is read shrunk, within any memory bound: of a file whose
    // picture data are missing, it fails as for any damaged file.
    bool thumbnailBounded = false;
};

// Each payload with the carriers it fits: a new arrangement is one line
// here and its making in compose().
inline const QList<QPair<QString, QStringList>>& arrangements()
{
    static const QList<QPair<QString, QStringList>> list = {
    {"texts", {"plain", "ico", "icns", "adler", "crc"}},
    {"profiles", {"plain", "ico", "icns", "adler"}},
    {"camera data", {"plain", "ico", "icns"}},
    {"tail", {"plain", "ico", "icns", "tiff", "adler"}},
    {"comments", {"plain", "stray"}},
    {"segments", {"plain", "stray"}},
    {"scans", {"plain", "stray"}},
    {"pages", {"plain"}},
    {"frames", {"plain", "ico"}},
    {"size", {"plain", "ico", "icns", "stray", "tiff"}},
    {"screen", {"plain"}},
    };
    return list;
}

// A PNG payload put into a carrier of PNGs; empty for a carrier it does
// not fit.
inline QByteArray carryPng(PngPicture picture, const QString& carrier)
{
    if (carrier == "plain" || carrier == "adler" || carrier == "crc")
        return png(picture);
    if (carrier == "ico")
        return inIco(png(picture), picture.side);
    if (carrier == "icns")
        return inIcns(png(picture), picture.side);
    return QByteArray();
}

inline QByteArray carryJpeg(const QByteArray& jpeg, const QString& carrier)
{
    if (carrier == "plain")
        return jpeg;
    if (carrier == "stray")
        return behindStrayBytes(jpeg);
    return QByteArray();
}

// The payload, within its bound or just past it, in the carrier; no bytes
// for an arrangement that does not fit.
inline Composed composeStream(const QString& payload, bool past);
inline bool isStreamPayload(const QString& payload);

inline Composed compose(const QString& payload, bool past, const QString& carrier)
{
    if (isStreamPayload(payload))
        return carrier == "plain" ? composeStream(payload, past) : Composed();
    Composed made;
    const bool adler = carrier == "adler";
    const bool crc = carrier == "crc";
    // What the program reads itself is read; a carrier that Qt's readers
    // unpack may be refused with a reason instead.
    const bool ownReader = carrier == "plain" || adler || crc || carrier == "stray";
    made.expect = past ? Expect::Refused : ownReader ? Expect::Read : Expect::Either;
    made.suffix = carrier == "ico" ? "ico" : carrier == "icns" ? "icns" : carrier == "tiff" ? "tif" : "png";
    PngPicture picture;
    // The bound on texts, profiles and camera data is 64 MB unpacked.
    if (payload == "texts") {
        addTexts(picture, past ? 9 : 7, 7900 * 1000, 200 * 1000, adler, crc);
        made.bytes = carryPng(picture, carrier);
    } else if (payload == "profiles") {
        if (!crc)
            addProfiles(picture, past ? 9 : 7, 7900 * 1000, adler, false);
        made.bytes = crc ? QByteArray() : carryPng(picture, carrier);
    } else if (payload == "camera data") {
        // Past what libpng keeps of one chunk, which it yet reads whole.
        addCameraData(picture, past ? 8100 * 1000 : 4 * kMB, false);
        made.bytes = adler || crc ? QByteArray() : carryPng(picture, carrier);
    } else if (payload == "tail") {
        // Never a bound: picture data past the last row are not inflated,
        // here 12 GB, seconds of work for a reader that does.
        picture.palette = true;
        picture.tail = past ? 12000 * kMB : kMB;
        picture.wrongAdler = adler;
        made.expect = past ? Expect::Either : made.expect;
        if (carrier == "tiff") {
            QByteArray rows;
            for (int i = 0; i < 256; ++i)
                rows += char(i % 251 + 1);
            const QByteArray strip = zlibStream(rows, cycle(kMB), picture.tail / kMB);
            made.bytes = tiff({TiffPage{16, 16, 1, 8, 0}}, {strip});
        } else if (!crc) {
            made.bytes = carryPng(picture, carrier);
        }
    } else if (payload == "comments" || payload == "segments") {
        // 64 MB of them is the bound, as for texts.
        const QByteArray jpeg = withSegments(plainJpeg(64),
                                                      jpegSegments(past ? 1030 : 300, payload == "comments"));
        made.bytes = carryJpeg(jpeg, carrier);
        made.suffix = "jpg";
    } else if (payload == "scans") {
        // A picture of a megapixel may have 500 scans.
        made.bytes = carryJpeg(manyScansJpeg(1024, past ? 520 : 500, 4), carrier);
        made.suffix = "jpg";
    } else if (payload == "pages" && carrier == "plain") {
        // Pages times their size fall under the bound of frames times the
        // canvas: 2048 megapixels of 1024 x 1024, 2 147 483 648 pixels.
        // 135 pages of 4000 x 4000 (130 would be within) share one strip.
        made.suffix = "tif";
        made.expect = past ? Expect::Either : Expect::Read;
        made.everyFrameRefused = past;
        if (past) {
            const QByteArray strip = zlibStream(QByteArray(), letters(kMB, 9), 16);
            made.bytes = tiff(QList<TiffPage>(135, TiffPage{4000, 4000, 1, 8, 0}), {strip});
        } else {
            made.bytes = manyPagesTiff(1000);
        }
    } else if (payload == "frames" && (carrier == "plain" || carrier == "ico")) {
        made.expect = past ? Expect::Either : Expect::Read;
        made.everyFrameRefused = past;
        if (carrier == "plain") {
            made.suffix = "gif";
            made.bytes = past ? manyFramesGif(4000, 135) : manyFramesGif(64, 100);
        } else {
            picture.side = 256;
            made.bytes = inIco(png(picture), 256, past ? 33000 : 16);
        }
    } else if (payload == "size") {
        // Past the reading limit of 2048 MB, its picture data a few rows;
        // within, a whole picture of a megapixel.
        made.thumbnailBounded = past;
        // 26 000 x 26 000 in colour; a grey TIFF page needs 60 000.
        const int side = !past ? 1024 : carrier == "tiff" ? 60000 : 26000;
        if (carrier == "stray") {
            made.bytes = behindStrayBytes(past ? declaringJpeg(plainJpeg(64), 65500)
                                                        : plainJpeg(side));
            made.suffix = "jpg";
        } else if (carrier == "tiff") {
            QByteArray rows;
            for (int i = 0; i < side; ++i)
                rows += char(i % 251 + 1);
            const QByteArray strip = zlibStream(QByteArray(), rows, past ? 16 : side);
            made.bytes = tiff({TiffPage{side, side, 1, 8, 0}}, {strip});
        } else {
            picture.side = past ? 16 : side;
            picture.declared = past ? side : 0;
            made.bytes = carryPng(picture, carrier);
        }
    } else if (payload == "screen" && carrier == "plain") {
        // A GIF's screen is the size of every frame.
        made.suffix = "gif";
        made.bytes = manyFramesGif(past ? 22000 : 2000, 1);
    }
    // libpng drops a chunk whose checksum is wrong before it unpacks it.
    if (crc)
        made.expect = Expect::Read;
    return made;
}

// ---------------------------------------------------------------------------
// Streams a library unpacks from the file on its own: a GIF frame's LZW
// codes, a compressed SVG, an MNG's loops and objects, an ICNS of very many
// blocks, and a GIF of very many frames written to a still format. Payloads:
// "lzw", "svgz", "mng loops", "mng object", "icns blocks", "gif frames";
// each in the one carrier "plain".

// LZW codes packed as a GIF wants them: low bits first, in sub-blocks of
// at most 255 bytes, after the minimum code size.
struct GifCodes
{
    int minimumCodeSize = 2;
    int width = 3;
    int next = 6;
    bool first = true;
    QByteArray bytes;
    quint32 pending = 0;
    int count = 0;

    void put(int code)
    {
        pending |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            bytes += char(pending & 0xff);
            pending >>= 8;
            count -= 8;
        }
    }
    // A code after the first adds an entry, as the decoder does.
    void add(int code)
    {
        put(code);
        if (first) {
            first = false;
            return;
        }
        if (next < 4096) {
            ++next;
            if (next == (1 << width) && width < 12)
                ++width;
        }
    }
    QByteArray finish()
    {
        put((1 << minimumCodeSize) + 1);
        if (count > 0)
            bytes += char(pending & 0xff);
        QByteArray out(1, char(minimumCodeSize));
        for (qsizetype at = 0; at < bytes.size(); at += 255) {
            const QByteArray piece = bytes.mid(at, 255);
            out += char(piece.size()) + piece;
        }
        return out + char(0);
    }
};

// A side x side GIF of one frame whose codes stand for at least pixels
// pixels: pixel 1, then each code the entry about to be made (its string one
// longer than the last), then, with the table full, its last entry over
// and over, 4 091 pixels a code, 1.5 bytes each.
inline QByteArray expandingGif(int side, qint64 pixels, bool pastTable = false)
{
    QByteArray bytes("GIF89a", 6);
    bytes += le16(quint16(side)) + le16(quint16(side)) + QByteArray("\x81\x00\x00", 3);
    bytes += QByteArray("\x20\x40\x60\xe0\x90\x30\x10\xc0\x50\x70\x70\x70", 12);
    bytes += QByteArray(1, 0x2c) + le16(0) + le16(0) + le16(quint16(side)) + le16(quint16(side)) + char(0);
    GifCodes codes;
    codes.add(1);
    qint64 stood = 1;
    while (stood < pixels) {
        // pastTable: a code one past the entry about to be made, where it
        // fits, which decoders take as that entry.
        const bool past = pastTable && codes.next + 1 < (1 << codes.width) && codes.next < 4095;
        const int code = qMin(codes.next, 4095);
        codes.add(past ? code + 1 : code);
        stood += code - 4;
    }
    return bytes + codes.finish() + char(0x3b);
}

// One gzip member of head, block repeats times, then tail: each flushed
// whole, so the block repeats as the same bytes; the trailer's checksum
// and size are then set for all of it.
inline QByteArray gzipStream(const QByteArray& head, const QByteArray& block, qint64 repeats, const QByteArray& tail)
{
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    const auto feed = [&z](const QByteArray& in, int flush) { return deflated(z, in, flush); };
    QByteArray bytes = feed(head, Z_FULL_FLUSH);
    const QByteArray first = feed(block, Z_FULL_FLUSH);
    const QByteArray unit = feed(block, Z_FULL_FLUSH);
    if (unit != first) {
        deflateEnd(&z);
        return QByteArray();
    }
    bytes.reserve(bytes.size() + unit.size() * repeats + 1024);
    for (qint64 i = 0; i < repeats; ++i)
        bytes += unit;
    bytes += feed(tail, Z_FINISH);
    deflateEnd(&z);
    const auto crcOf = [](const QByteArray& data) {
        return crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    };
    uLong crc = crcOf(head);
    const uLong blockCrc = crcOf(block);
    for (qint64 i = 0; i < repeats; ++i)
        crc = crc32_combine(crc, blockCrc, z_off_t(block.size()));
    crc = crc32_combine(crc, crcOf(tail), z_off_t(tail.size()));
    const qint64 size = head.size() + block.size() * repeats + tail.size();
    qToLittleEndian(quint32(crc), bytes.data() + bytes.size() - 8);
    qToLittleEndian(quint32(size & 0xffffffff), bytes.data() + bytes.size() - 4);
    return bytes;
}

// A 64 x 64 SVG, compressed, whose comment is commentBytes of letters.
inline QByteArray commentedSvgz(qint64 commentBytes)
{
    const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                            "<rect width=\"64\" height=\"40\" fill=\"#3a7\"/><circle cx=\"32\" cy=\"48\" r=\"12\" "
                            "fill=\"#c52\"/><!--";
    const qint64 block = qMin<qint64>(commentBytes, 1000 * 1000);
    const qint64 repeats = block > 0 ? commentBytes / block : 0;
    // A short cycle of words: deflate packs it a thousand to one.
    const auto words = [](qint64 count) { return QByteArray("a note ").repeated(count / 7 + 1).left(count); };
    return gzipStream(head + words(commentBytes - repeats * block), words(block), repeats, "--></svg>");
}

// An MNG: its signature, header (frame of width x height, ticks a second
// given), then the chunks, then its end.
inline QByteArray mng(int width, int height, int ticks, const QByteArray& chunks)
{
    QByteArray header = pngchunks::bigEndian(quint32(width)) + pngchunks::bigEndian(quint32(height))
        + pngchunks::bigEndian(quint32(ticks));
    header += pngchunks::bigEndian(0) + pngchunks::bigEndian(0) + pngchunks::bigEndian(0)
        + pngchunks::bigEndian(0);
    return QByteArray("\x8aMNG\r\n\x1a\n", 8) + pngchunks::chunk("MHDR", header) + chunks
        + pngchunks::chunk("MEND", QByteArray());
}

// A grey picture of width x height as PNG chunks within an MNG, rows of a
// pattern (seed picks it); rows beyond the first few repeat them (packed
// once).
inline QByteArray mngObject(int width, int height, int seed = 1)
{
    QByteArray header = pngchunks::bigEndian(quint32(width)) + pngchunks::bigEndian(quint32(height));
    header += QByteArray("\x08\x00\x00\x00\x00", 5);
    const QByteArray row = QByteArray(1, 0) + letters(width, seed);
    const QByteArray stream = zlibStream(QByteArray(), row, height);
    QByteArray idat;
    for (qsizetype at = 0; at < stream.size(); at += 1 << 20)
        idat += pngchunks::chunk("IDAT", stream.mid(at, 1 << 20));
    return pngchunks::chunk("IHDR", header) + idat + pngchunks::chunk("IEND", QByteArray());
}

// loops loops nested, each of iterations, around a 16 x 16 picture shown
// delay ticks (of a thousand a second); terminate: the whole repeated so
// many times over once it ends.
inline QByteArray loopingMng(int loops, quint32 iterations, quint32 delay = 0, quint32 terminate = 0)
{
    QByteArray chunks;
    if (terminate > 0) // repeat, then show the last frame
        chunks += pngchunks::chunk("TERM", QByteArray("\x03\x00", 2) + pngchunks::bigEndian(0)
                                               + pngchunks::bigEndian(terminate));
    for (int i = 0; i < loops; ++i)
        chunks += pngchunks::chunk("LOOP", QByteArray(1, char(i)) + pngchunks::bigEndian(iterations));
    // Framing mode 1, no name, the delay for every frame from here on.
    chunks += pngchunks::chunk("FRAM", QByteArray("\x01\x00\x02\x00\x00\x00", 6) + pngchunks::bigEndian(delay));
    chunks += mngObject(16, 16);
    for (int i = loops - 1; i >= 0; --i)
        chunks += pngchunks::chunk("ENDL", QByteArray(1, char(i)));
    return mng(16, 16, 1000, chunks);
}

// An ICNS of a 16 x 16 PNG icon, then blocks empty blocks of an unknown type.
inline QByteArray manyBlocksIcns(int blocks)
{
    PngPicture picture;
    QByteArray bytes = inIcns(png(picture), 16);
    bytes.reserve(bytes.size() + qsizetype(blocks) * 8);
    for (int i = 0; i < blocks; ++i)
        bytes += QByteArray("xtra\x00\x00\x00\x08", 8);
    qToBigEndian(quint32(bytes.size()), bytes.data() + 4);
    return bytes;
}

// frames frames of 1 x 1 on a 1 x 1 screen, no extensions: 15 bytes a frame.
inline QByteArray onePixelFramesGif(int frames)
{
    QByteArray bytes("GIF89a", 6);
    bytes += le16(1) + le16(1) + QByteArray("\x80\x00\x00", 3) + QByteArray("\x20\x40\x60\xe0\x90\x30", 6);
    const QByteArray frame = QByteArray(1, 0x2c) + le16(0) + le16(0) + le16(1) + le16(1) + char(0)
        + QByteArray("\x02\x02\x4c\x01\x00", 5);
    bytes.reserve(bytes.size() + qsizetype(frames) * frame.size() + 1);
    for (int i = 0; i < frames; ++i)
        bytes += frame;
    return bytes + char(0x3b);
}

inline const QList<QPair<QString, QStringList>>& streamArrangements()
{
    static const QList<QPair<QString, QStringList>> list = {
        {"lzw", {"plain"}},         {"svgz", {"plain"}},        {"mng loops", {"plain"}},
        {"mng object", {"plain"}},  {"icns blocks", {"plain"}}, {"gif frames", {"plain"}},
    };
    return list;
}

inline bool isStreamPayload(const QString& payload)
{
    for (const auto& arrangement : streamArrangements())
        if (arrangement.first == payload)
            return true;
    return false;
}

inline Composed composeStream(const QString& payload, bool past)
{
    Composed made;
    made.expect = past ? Expect::Refused : Expect::Read;
    if (payload == "lzw") {
        // Within: codes standing for a few pixels past a 64 x 64 frame, as
        // careless writers leave; past: 9 MB of codes, 4 091 pixels each,
        // for 16 x 16.
        made.suffix = "gif";
        made.bytes = past ? expandingGif(16, qint64(6) * 1000 * 1000 * 4091) : expandingGif(64, 64 * 64 + 90);
    } else if (payload == "svgz") {
        // A comment of 4 MB, or of 3 GB in 3 MB of gzip.
        made.suffix = "svgz";
        made.bytes = commentedSvgz(past ? qint64(3000) * kMB : 4 * kMB);
    } else if (payload == "mng loops") {
        // Ten times over one frame, or five loops of 2^31 - 1 over it.
        made.suffix = "mng";
        made.bytes = past ? loopingMng(5, 0x7fffffff) : loopingMng(1, 10);
    } else if (payload == "mng object") {
        made.suffix = "mng";
        made.bytes = past ? mng(16, 16, 1, mngObject(16000, 16000)) : mng(64, 64, 1, mngObject(64, 64));
    } else if (payload == "icns blocks") {
        made.suffix = "icns";
        made.bytes = manyBlocksIcns(past ? 900 * 1000 : 100);
    } else if (payload == "gif frames") {
        // Within the animation bound either way: a frame a file is many
        // files, and the batch refuses them past a count.
        made.suffix = "gif";
        made.expect = past ? Expect::Either : Expect::Read;
        made.everyFrameRefused = past;
        made.bytes = onePixelFramesGif(past ? 500 * 1000 : 100);
    }
    return made;
}

// ---- Extreme headers: sides of zero, one and past what a reader holds, and
// frame counts of zero, one and several, each header with a little data.

// A GIF of frames frames of frameSide x frameSide on a width x height
// screen (which may be 0), each frame a few bytes.
inline QByteArray gifOnScreen(int width, int height, int frames, int frameSide = 1)
{
    QByteArray bytes("GIF89a", 6);
    bytes += le16(quint16(width)) + le16(quint16(height)) + QByteArray("\x80\x00\x00", 3);
    bytes += QByteArray("\x20\x40\x60\xe0\x90\x30", 6);
    if (frames > 1)
        bytes += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        bytes += QByteArray("\x21\xf9\x04\x04\x04\x00\x00\x00", 8);
        bytes += QByteArray(1, 0x2c) + le16(quint16(i % 3)) + le16(quint16(i % 2)) + le16(quint16(frameSide))
            + le16(quint16(frameSide)) + char(0);
        bytes += QByteArray("\x02\x02\x4c\x01\x00", 5);
    }
    return bytes + char(0x3b);
}

// A grey PNG whose header declares width x height (up to 2^32 - 1 each),
// with rows of width bytes (at most 4 096) for the first rows rows.
inline QByteArray pngDeclaring(quint32 width, quint32 height, int rows)
{
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;
    QByteArray data;
    const int across = int(qMin<quint32>(width, 4096));
    for (int y = 0; y < rows; ++y) {
        data += char(0);
        for (int x = 0; x < across; ++x)
            data += char((x * 29 + y * 53) % 251 + 1);
    }
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header)
        + pngchunks::chunk("IDAT", zlibStream(data)) + pngchunks::chunk("IEND", QByteArray());
}

// A 24-bit BMP whose header declares width x height (a negative height is
// stored top down), followed by dataBytes of a pattern.
inline QByteArray bmpDeclaring(qint32 width, qint32 height, int dataBytes)
{
    QByteArray bytes = QByteArray("BM", 2) + le32(quint32(54 + dataBytes)) + le32(0) + le32(54);
    bytes += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(24) + le32(0) + le32(0)
        + le32(2835) + le32(2835) + le32(0) + le32(0);
    for (int i = 0; i < dataBytes; ++i)
        bytes += char((i * 37) % 251 + 1);
    return bytes;
}

struct ExtremeHeader
{
    QString name;
    QString suffix;
    QByteArray bytes;
    // A whole picture every path reads; otherwise read or refused with a reason.
    bool picture = false;
};

inline QList<ExtremeHeader> extremeHeaders()
{
    constexpr quint32 kLargestSigned = 0x7fffffff;
    constexpr quint32 kLargest = 0xffffffff;
    QList<ExtremeHeader> list = {
        {"gif screen 0 x 0, 3 frames", "gif", gifOnScreen(0, 0, 3)},
        {"gif screen 0 x 64, 3 frames", "gif", gifOnScreen(0, 64, 3)},
        {"gif screen 64 x 0, 3 frames", "gif", gifOnScreen(64, 0, 3)},
        {"gif screen 0 x 0, 3 frames of 64", "gif", gifOnScreen(0, 0, 3, 64)},
        {"gif screen 0 x 0, 1 frame", "gif", gifOnScreen(0, 0, 1)},
        {"gif screen 65535 x 65535, 2 frames", "gif", gifOnScreen(65535, 65535, 2)},
        {"gif screen 65535 x 1, 3 frames", "gif", gifOnScreen(65535, 1, 3)},
        {"gif screen 1 x 1, no frame", "gif", gifOnScreen(1, 1, 0)},
        {"gif screen 1 x 1, 1 frame", "gif", gifOnScreen(1, 1, 1), true},
        {"png 2^31-1 x 2^31-1", "png", pngDeclaring(kLargestSigned, kLargestSigned, 2)},
        {"png 2^32-1 x 2^32-1", "png", pngDeclaring(kLargest, kLargest, 2)},
        {"png 2^31-1 x 1", "png", pngDeclaring(kLargestSigned, 1, 1)},
        {"png 1 x 2^31-1", "png", pngDeclaring(1, kLargestSigned, 3)},
        {"png 0 x 0", "png", pngDeclaring(0, 0, 0)},
        {"png 1 x 1", "png", pngDeclaring(1, 1, 1), true},
        {"bmp 0 x 0", "bmp", bmpDeclaring(0, 0, 16)},
        {"bmp 1 x 1", "bmp", bmpDeclaring(1, 1, 4), true},
        {"bmp 2^31-1 x 1", "bmp", bmpDeclaring(0x7fffffff, 1, 64)},
        {"bmp 1 x 2^31-1", "bmp", bmpDeclaring(1, 0x7fffffff, 64)},
        {"bmp 1 x -2^31", "bmp", bmpDeclaring(1, std::numeric_limits<qint32>::min(), 64)},
        {"bmp 65535 x 65535", "bmp", bmpDeclaring(65535, 65535, 64)},
        {"tiff 0 x 16", "tif", tiff({TiffPage{0, 16, 1, 1, 0}}, {QByteArray(256, 'p')})},
        {"tiff 2^32-1 x 1", "tif", tiff({TiffPage{-1, 1, 1, 1, 0}}, {QByteArray(256, 'p')})},
        {"tiff 1 x 2^31-1", "tif", tiff({TiffPage{1, 0x7fffffff, 1, 1, 0}}, {QByteArray(256, 'p')})},
        {"jpeg 0 x 0", "jpg", declaringJpeg(plainJpeg(16), 0)},
        {"ico of no entry", "ico", le16(0) + le16(1) + le16(0)},
    };
    return list;
}

// ---- Documents and drawing programs no header bounds: SVGs whose parse or
// drawing costs what their size does not tell, MNGs whose chunks draw,
// copy or repeat objects, and a JNG of very many scans inside an MNG. Each
// file is a few megabytes at most.

inline QByteArray be32(quint32 value)
{
    return pngchunks::bigEndian(value);
}

inline QByteArray svgDocument(int width, int height, const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        + QByteArray::number(width) + "\" height=\"" + QByteArray::number(height) + "\">" + body + "</svg>";
}

// links groups, each using the one before: drawing the last recurses
// through them all.
inline QByteArray useChainSvg(int links)
{
    QByteArray body = "<defs><rect id=\"g0\" width=\"8\" height=\"8\" fill=\"#a40\"/>";
    body.reserve(links * 48);
    for (int i = 1; i < links; ++i)
        body += "<g id=\"g" + QByteArray::number(i) + "\"><use xlink:href=\"#g" + QByteArray::number(i - 1)
            + "\"/></g>";
    return svgDocument(16, 16, body + "</defs><use xlink:href=\"#g" + QByteArray::number(links - 1) + "\"/>");
}

// The bytes gzipped, as a compressed SVG holds them.
inline QByteArray gzipped(const QByteArray& bytes)
{
    return gzipStream(bytes, QByteArray("x"), 0, QByteArray());
}

// A grey PNG of side x side (a multiple of 100), every row alike.
inline QByteArray largePng(int side)
{
    QByteArray header = be32(quint32(side)) + be32(quint32(side)) + QByteArray("\x08\x00\x00\x00\x00", 5);
    // Runs of one value, a hundred rows a block: the stream stays small.
    const QByteArray rows = (QByteArray(1, 0) + QByteArray(side, char(0x5a))).repeated(100);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header)
        + pngchunks::chunk("IDAT", zlibStream(QByteArray(), rows, side / 100)) + pngchunks::chunk("IEND", QByteArray());
}

inline QByteArray dataUriImages(const QByteArray& mime, const QByteArray& bytes, int count)
{
    QByteArray body;
    const QByteArray uri = "data:" + mime + ";base64," + bytes.toBase64();
    for (int i = 0; i < count; ++i)
        body += "<image x=\"0\" y=\"0\" width=\"16\" height=\"16\" xlink:href=\"" + uri + "\"/>";
    return svgDocument(16, 16, body);
}

inline QByteArray manyRectsSvg(int side, int rects)
{
    QByteArray body;
    body.reserve(rects * 64);
    for (int i = 0; i < rects; ++i)
        body += "<rect width=\"" + QByteArray::number(side) + "\" height=\"" + QByteArray::number(side)
            + "\" fill=\"#" + QByteArray::number(0x100000 + (i * 7919) % 0xefffff, 16) + "\"/>";
    return svgDocument(side, side, body);
}

inline QByteArray emptyGroupsSvg(int groups)
{
    return svgDocument(16, 16, QByteArray("<g/>").repeated(groups));
}

inline QByteArray thickPolylineSvg(int points, int stroke)
{
    QByteArray list;
    list.reserve(points * 10);
    for (int i = 0; i < points; ++i)
        list += QByteArray::number((i * 37) % 1000) + ',' + QByteArray::number((i * 91) % 1000) + ' ';
    return svgDocument(1000, 1000, "<polyline fill=\"none\" stroke=\"#248\" stroke-width=\""
                                       + QByteArray::number(stroke) + "\" points=\"" + list + "\"/>");
}

// Object id, shown or not, concrete, at (0, 0).
inline QByteArray mngDefi(quint16 id, bool hidden)
{
    return pngchunks::chunk("DEFI", be16(id) + char(hidden ? 1 : 0) + char(0) + be32(0) + be32(0));
}

// A 2 x 2 object magnified by factor each way, then shown on a 64 x 64 frame.
inline QByteArray magnifiedMng(int factor)
{
    const QByteArray magn = be16(1) + be16(1) + char(1) + be16(quint16(factor)) + be16(quint16(factor))
        + be16(quint16(factor)) + be16(quint16(factor)) + be16(quint16(factor)) + be16(quint16(factor)) + char(1);
    return mng(64, 64, 1000,
               mngDefi(1, true) + mngObject(2, 2) + pngchunks::chunk("MAGN", magn)
                   + pngchunks::chunk("SHOW", be16(1) + be16(1) + char(0)));
}

// clones full copies of a hidden side x side object, each shown.
inline QByteArray clonesMng(int side, int clones)
{
    QByteArray chunks = mngDefi(1, true) + mngObject(side, side);
    for (int i = 0; i < clones; ++i)
        chunks += pngchunks::chunk("CLON", be16(1) + be16(quint16(2 + i)) + char(0) + char(0) + char(1) + char(0)
                                               + be32(0) + be32(0));
    return mng(side, side, 1000, chunks);
}

// A hidden side x side object shown iterations times in a loop, without delay.
inline QByteArray loopedShowMng(int side, quint32 iterations)
{
    return mng(side, side, 1000,
               mngDefi(1, true) + mngObject(side, side)
                   + pngchunks::chunk("FRAM", QByteArray("\x01\x00\x02\x00\x00\x00", 6) + be32(0))
                   + pngchunks::chunk("LOOP", QByteArray(1, 0) + be32(iterations))
                   + pngchunks::chunk("SHOW", be16(1) + be16(1) + char(0))
                   + pngchunks::chunk("ENDL", QByteArray(1, 0)));
}

// objects 2 x 2 objects, each defined afresh.
inline QByteArray manyObjectsMng(int objects)
{
    const QByteArray object = mngObject(2, 2);
    QByteArray chunks;
    chunks.reserve(qsizetype(objects) * (object.size() + 32));
    for (int i = 0; i < objects; ++i)
        chunks += mngDefi(quint16(1 + i % 65000), false) + object;
    return mng(64, 64, 1000, chunks);
}

// A JNG of a grey progressive JPEG of side x side and scans scans, inside
// an MNG.
inline QByteArray jngInMng(int side, int scans)
{
    const QByteArray jhdr = be32(quint32(side)) + be32(quint32(side)) + char(8) + char(8) + char(8) + char(8)
        + char(0) + char(0) + char(0) + char(0);
    return mng(side, side, 1000,
               pngchunks::chunk("JHDR", jhdr) + pngchunks::chunk("JDAT", manyScansJpeg(side, scans))
                   + pngchunks::chunk("IEND", QByteArray()));
}

struct ChildCarrier
{
    QString name;
    QString suffix;
    QByteArray bytes;
};

// The carriers, by name, each made when asked.
inline const QStringList& childCarriers()
{
    static const QStringList names = {
        "svg use chain",     "svgz use chain",    "svg large data images", "svg many-scans jpeg image",
        "svg full rects",    "svg empty groups",  "svg thick polyline",    "mng magnified",
        "mng clones",        "mng looped show",   "mng many objects",      "jng many scans in mng",
    };
    return names;
}

inline ChildCarrier composeChild(const QString& name)
{
    ChildCarrier made{name, "svg", QByteArray()};
    if (name == "svg use chain") {
        made.bytes = useChainSvg(60000);
    } else if (name == "svgz use chain") {
        made.suffix = "svgz";
        made.bytes = gzipped(useChainSvg(60000));
    } else if (name == "svg large data images") {
        made.bytes = dataUriImages("image/png", largePng(12000), 3);
    } else if (name == "svg many-scans jpeg image") {
        made.bytes = dataUriImages("image/jpeg", manyScansJpeg(2000, 3000), 1);
    } else if (name == "svg full rects") {
        made.bytes = manyRectsSvg(4000, 30000);
    } else if (name == "svg empty groups") {
        made.bytes = emptyGroupsSvg(1200 * 1000);
    } else if (name == "svg thick polyline") {
        made.bytes = thickPolylineSvg(200 * 1000, 400);
    } else if (name == "mng magnified") {
        made.suffix = "mng";
        made.bytes = magnifiedMng(10000);
    } else if (name == "mng clones") {
        made.suffix = "mng";
        made.bytes = clonesMng(2000, 150);
    } else if (name == "mng looped show") {
        made.suffix = "mng";
        made.bytes = loopedShowMng(2000, 100000);
    } else if (name == "mng many objects") {
        made.suffix = "mng";
        made.bytes = manyObjectsMng(50000);
    } else if (name == "jng many scans in mng") {
        made.suffix = "mng";
        made.bytes = jngInMng(2000, 3000);
    }
    return made;
}

} // namespace hostile
