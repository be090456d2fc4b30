#pragma once

// Files whose cost hides where a weighing of their header could miss it, and
// ordinary files a careless weighing refuses: a TIFF page in JPEG strips of
// many scans each, a GIF of large frames on a screen of no pixels, an XBM
// declaring a huge picture in a few bytes, an ICO of very many entries, and
// TIFFs of many pages, each page with its own XMP packet or colour profile.
// The contents are letters and patterns, never zeros.

#include <QColorSpace>
#include <QSize>

#include "tests/testsupport/hostilefiles.h"

namespace weighing {

using hostile::le16;
using hostile::le32;
using hostile::TiffEntry;

// Directories placed one after the other after head, each linked to the
// next: a TIFF of as many pages.
inline QByteArray chainedTiff(QByteArray head, const QList<QList<TiffEntry>>& pages)
{
    qToLittleEndian(quint32(head.size() + head.size() % 2), head.data() + 4);
    if (head.size() % 2)
        head += char(0);
    for (int i = 0; i < pages.size(); ++i) {
        const quint32 at = quint32(head.size());
        QByteArray directory = hostile::tiffDirectory(pages[i], at);
        if (directory.size() % 2)
            directory += char(0);
        if (i + 1 < pages.size())
            qToLittleEndian(quint32(at + directory.size()), directory.data() + 2 + 12 * pages[i].size());
        head += directory;
    }
    return head;
}

// A page of width x height, grey or (samples 3) in colour, in strips of
// stripBytes from stripsAt, with the entries besides.
inline QList<TiffEntry> page(int width, int height, int samples, int compression, const QList<quint32>& stripsAt,
                             quint32 stripBytes, const QList<TiffEntry>& besides = {})
{
    QByteArray offsets;
    QByteArray counts;
    for (const quint32 at : stripsAt) {
        offsets += le32(at);
        counts += le32(stripBytes);
    }
    const quint32 strips = quint32(stripsAt.size());
    QList<TiffEntry> entries = {
        {256, 4, 1, le32(quint32(width))},
        {257, 4, 1, le32(quint32(height))},
        {258, 3, quint32(samples), samples == 3 ? le16(8) + le16(8) + le16(8) : le16(8)},
        {259, 3, 1, le16(quint16(compression))},
        {262, 3, 1, le16(samples == 3 ? 2 : 1)},
        {273, 4, strips, offsets},
        {277, 3, 1, le16(quint16(samples))},
        {278, 4, 1, le32(quint32(height) / strips)},
        {279, 4, strips, counts},
    };
    for (const TiffEntry& entry : besides) {
        int at = 0;
        while (at < entries.size() && entries[at].tag < entry.tag)
            ++at;
        entries.insert(at, entry);
    }
    return entries;
}

// One page of side x side in strips JPEG strips (compression 7), each a
// progressive JPEG of scans near-empty scans: each strip alone within what
// a JPEG of its size may have, all of them together past what a picture of
// the page's size may.
inline QByteArray jpegStripsTiff(int side, int strips, int scans)
{
    const QByteArray strip = hostile::manyScansJpeg(QSize(side, side / strips), scans);
    QByteArray head = QByteArray("II\x2a\0", 4) + le32(0);
    QList<quint32> stripsAt;
    // Each strip its own bytes, as a writer stores them.
    for (int i = 0; i < strips; ++i) {
        stripsAt.append(quint32(head.size()));
        head += strip;
    }
    return chainedTiff(head, {page(side, side, 1, 7, stripsAt, quint32(strip.size()))});
}

// A GIF whose logical screen is 0 x 0, of frames frames of side x side, a
// few bytes each: every frame decoded at its own size.
inline QByteArray largeFramesOnNoScreenGif(int side, int frames)
{
    QByteArray bytes("GIF89a", 6);
    bytes += le16(0) + le16(0) + QByteArray("\x80\x00\x00", 3);
    bytes += QByteArray("\x20\x40\x60\xe0\x90\x30", 6);
    bytes += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        bytes += QByteArray("\x21\xf9\x04\x04\x04\x00\x00\x00", 8);
        bytes += QByteArray(1, 0x2c) + le16(0) + le16(0) + le16(quint16(side)) + le16(quint16(side)) + char(0);
        bytes += QByteArray("\x02\x02\x4c\x01\x00", 5);
    }
    return bytes + char(0x3b);
}

// An XBM that declares side x side and holds a few values, all on one line
// as some tools write them.
inline QByteArray declaringXbm(int side)
{
    QByteArray bytes = QByteArray("#define huge_width ") + QByteArray::number(side) + "\n#define huge_height "
        + QByteArray::number(side) + "\nstatic unsigned char huge_bits[] = {";
    for (int i = 0; i < 80; ++i)
        bytes += " 0x" + QByteArray::number((i * 37 + 11) % 239 + 16, 16) + ",";
    return bytes + " 0x5a };\n";
}

// pages pages of 16 x 16 in colour, one strip each, each with a value of
// tag (type UNDEFINED): the same blob, named by every page.
inline QByteArray pagesNamingOneBlobTiff(int pages, quint16 tag, const QByteArray& blob)
{
    QByteArray rows(16 * 16 * 3, Qt::Uninitialized);
    for (int i = 0; i < rows.size(); ++i)
        rows[i] = char((i * 7) % 251 + 1);
    QByteArray head = QByteArray("II\x2a\0", 4) + le32(0) + rows;
    const quint32 blobAt = quint32(head.size());
    head += blob;
    QList<QList<TiffEntry>> list;
    for (int i = 0; i < pages; ++i)
        list.append(page(16, 16, 3, 1, {8}, quint32(rows.size()),
                             {{tag, 7, quint32(blob.size()), QByteArray(), blobAt}}));
    return chainedTiff(head, list);
}

// An XMP packet of bytes bytes, its text letters.
inline QByteArray xmpPacket(qint64 bytes)
{
    const QByteArray open = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><!-- ";
    const QByteArray close = " --></x:xmpmeta><?xpacket end=\"w\"?>";
    return open + hostile::letters(bytes - open.size() - close.size(), 3) + close;
}

// A colour profile of bytes bytes: sRGB's, its header stating the larger
// size, letters after its tags, as a scanner's large profile.
inline QByteArray largeProfile(qint64 bytes)
{
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    profile += hostile::letters(bytes - profile.size(), 4);
    qToBigEndian(quint32(profile.size()), profile.data());
    return profile;
}

} // namespace weighing
