#include "codecs/iqfilecost.h"

#include "codecs/iqchildreader.h"

#include <QBuffer>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

#include <png.h>
#include <zlib.h>

#include "codecs/iqgifstream.h"
#include "codecs/iqiconfile.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegdecode.h"
#include "codecs/iqmngstream.h"
#include "codecs/iqpngchunks.h"
#include "codecs/iqreadablefile.h"
#include "codecs/iqxbmreader.h"

// The marker reader is libjpeg's own; reached through its internal header.
#include <jpegint.h>

namespace {

// What libpng unpacks of one text or profile at most; it keeps nothing of
// one that unpacks to more, yet unpacks up to this much to find out.
#ifdef PNG_USER_CHUNK_MALLOC_MAX
constexpr size_t kMostPerChunk = PNG_USER_CHUNK_MALLOC_MAX;
#else
constexpr size_t kMostPerChunk = 8000000;
#endif

// The bytes after the n-th zero byte of a chunk, or null when it has fewer.
const unsigned char* afterZeros(const unsigned char* data, size_t size, int n, size_t* left)
{
    const unsigned char* at = data;
    size_t rest = size;
    for (int i = 0; i < n; ++i) {
        const void* zero = std::memchr(at, 0, rest);
        if (!zero)
            return nullptr;
        const size_t skipped = size_t(static_cast<const unsigned char*>(zero) - at) + 1;
        at += skipped;
        rest -= skipped;
    }
    *left = rest;
    return at;
}

// What one chunk unpacks to, as libpng takes it; a damaged stream as far
// as libpng unpacks it before it drops the text.
qint64 unpackedBytes(IQPngChunks::Unpacker& unpacker, const IQPngChunks::Chunk& chunk)
{
    const char* name = chunk.name;
    size_t left = 0;
    const unsigned char* packed = nullptr;
    if (std::strcmp(name, "tEXt") == 0 || std::strcmp(name, "eXIf") == 0)
        return qint64(chunk.size);
    if (std::strcmp(name, "zTXt") == 0 || std::strcmp(name, "iCCP") == 0) {
        // Name, zero, method, then the stream.
        packed = afterZeros(chunk.data, chunk.size, 1, &left);
        if (packed && left > 0) {
            ++packed;
            --left;
        }
    } else if (std::strcmp(name, "iTXt") == 0) {
        // Keyword, zero, flag, method, language, zero, translated keyword, zero, text.
        const unsigned char* flags = afterZeros(chunk.data, chunk.size, 1, &left);
        if (!flags || left < 2)
            return 0;
        const bool compressed = flags[0] != 0;
        const unsigned char* text = afterZeros(flags + 2, left - 2, 2, &left);
        if (text && !compressed)
            return qint64(left);
        packed = text;
    }
    if (!packed || left == 0)
        return 0;
    return qint64(unpacker.weigh(packed, left, kMostPerChunk));
}

// What the weighing found so far in all the parts of one file.
struct Tally
{
    IQFileCost::Weight weight;
    // Texts, comments, profiles and camera data, as their readers unpack them.
    qint64 unpacked = 0;

    bool over() const { return weight.verdict != IQFileCost::Verdict::Allowed; }

    // bytes more of metadata, held copies times over; past the bound on
    // what they unpack to or on what they cost held, the file is refused.
    void hold(qint64 bytes, int copies)
    {
        unpacked += bytes;
        weight.heldBytes += bytes * copies;
        judge();
    }

    // What another part holds, added to this.
    void add(const Tally& other)
    {
        unpacked += other.unpacked;
        weight.heldBytes += other.weight.heldBytes;
        judge();
    }

private:
    void judge()
    {
        if (weight.verdict == IQFileCost::Verdict::TooMuchMetadata)
            weight.weighedMb = unpacked / (1024 * 1024);
        if (over())
            return;
        if (unpacked > IQFileCost::kMostMetadataBytes || weight.heldBytes > IQFileCost::kMostHeldBytes) {
            // The copies a byte costs on average: comments cost more than texts.
            const qint64 copies = unpacked > 0 ? qMax<qint64>(1, (weight.heldBytes + unpacked - 1) / unpacked)
                                               : IQFileCost::kTextCopies;
            weight.verdict = IQFileCost::Verdict::TooMuchMetadata;
            weight.mostMetadataMb =
                qMin(IQFileCost::kMostMetadataBytes, IQFileCost::kMostHeldBytes / copies) / (1024 * 1024);
            weight.weighedMb = unpacked / (1024 * 1024);
        }
    }
};

// Comments and application segments as libjpeg meets them: their length is
// read and their bytes skipped unread, wherever they are in the file.
struct Segments
{
    qint64 comments = 0;
    qint64 others = 0;

    qint64 held() const { return comments * IQFileCost::kCommentCopies + others * IQFileCost::kTextCopies; }
    bool over() const
    {
        return comments + others > IQFileCost::kMostMetadataBytes || held() > IQFileCost::kMostHeldBytes;
    }
};

// What a JPEG stream asks of libjpeg, found by its marker reader alone.
struct JpegFacts
{
    // OverLimit, TooManyScans, or Allowed.
    IQFileCost::Verdict verdict = IQFileCost::Verdict::Allowed;
    // Scans counted, up to one past most.
    int scans = 0;
    // The scans its size allows it as a file; 0 for a single scan.
    int most = 0;
    qint64 pixels = 0;
    Segments segments;
};

JpegFacts jpegFacts(QIODevice* device);

// The bytes a TIFF structure asks its readers to take: libtiff takes the
// values of every entry of a directory it reads, Exiv2 those of every
// directory it finds, each whole and again for every entry that names the
// same bytes. Walked along the chain of directories and into the camera's,
// the location's and the sub-pictures' directories, each once, without
// reading a value: what they come to counts as metadata, the tables too.
// libtiff holds one page's directories at a time and Exiv2 the first few
// pages', so the metadata counted is the most of those a reading holds,
// not the sum over every page. In a file (previews set), each picture kept
// as a JPEG in one piece (a camera file's preview) is handed to previews
// by offset and length, each JPEG strip or tile of a page is weighed as a
// JPEG stream, and a page of far more strips or tiles than its pixels need
// is refused.
class TiffWalk
{
public:
    using Previews = std::function<void(qint64 offset, qint64 length)>;

    TiffWalk(QIODevice& device, qint64 base, qint64 length, Tally& tally, Previews previews = {})
        : device(device)
        , base(base)
        , length(length)
        , tally(tally)
        , previews(std::move(previews))
    {
    }

    void walk()
    {
        const QByteArray head = read(0, 16);
        if (head.size() < 8)
            return;
        little = head.startsWith("II");
        big = value(head.constData() + 2, 2) == 43;
        if (!little && !head.startsWith("MM"))
            return;
        if (big && head.size() < 16)
            return;
        // Page by page along the chain, each with the directories it names.
        qint64 next = qint64(big ? value(head.constData() + 8, 8) : value(head.constData() + 4, 4));
        Tally first;
        Tally most;
        for (int page = 0; next > 0 && !tally.over() && visited.size() < kMostDirectories; ++page) {
            Tally held;
            QList<qint64> pending{next};
            next = 0;
            for (bool chain = true; !pending.isEmpty() && !held.over() && !tally.over()
                 && visited.size() < kMostDirectories;
                 chain = false) {
                const qint64 at = pending.takeFirst();
                if (at < 8 || at >= length || visited.contains(at))
                    continue;
                visited.insert(at);
                directory(at, held, pending, chain ? &next : nullptr);
            }
            // One page past the bound is past it in every reading of it.
            if (held.over()) {
                tally.add(held);
                return;
            }
            if (page < kExiv2Pages)
                first.add(held);
            if (held.weight.heldBytes > most.weight.heldBytes)
                most = held;
        }
        if (!tally.over())
            tally.add(first.weight.heldBytes > most.weight.heldBytes ? first : most);
    }

private:
    // libtiff reads no more of a file.
    static constexpr int kMostDirectories = 1 << 20;
    // Sub-pictures followed of one entry; Exiv2 reads a few.
    static constexpr int kMostSubDirectories = 16;
    // Pages along the chain whose directories Exiv2 reads together.
    static constexpr int kExiv2Pages = 4;
    // Bytes of strips or tiles weighed, in lengths of the file: pieces
    // that name the same bytes again and again ask a reader as much.
    static constexpr qint64 kMostPieceReads = 4;

    // The values of an entry that lists offsets or lengths: how many, of
    // what size each, and where they lie (in the entry, or at an offset).
    struct List
    {
        quint64 values = 0;
        int size = 0;
        QByteArray field;
    };

    QByteArray read(qint64 at, qint64 bytes)
    {
        if (at < 0 || bytes <= 0 || at + bytes > length || !device.seek(base + at))
            return QByteArray();
        return device.read(bytes);
    }

    quint64 value(const char* at, int bytes) const
    {
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int index = little ? bytes - 1 - i : i;
            v = (v << 8) | uchar(at[index]);
        }
        return v;
    }

    static int typeSize(int type)
    {
        switch (type) {
        case 1: case 2: case 6: case 7:
            return 1;
        case 3: case 8:
            return 2;
        case 4: case 9: case 11: case 13:
            return 4;
        case 5: case 10: case 12: case 16: case 17: case 18:
            return 8;
        default:
            return 0;
        }
    }

    QList<quint64> listed(const List& list)
    {
        QList<quint64> values;
        const int inlineBytes = big ? 8 : 4;
        if (list.size == 0 || list.values == 0)
            return values;
        const qint64 bytes = qint64(list.values) * list.size;
        const QByteArray data =
            bytes <= inlineBytes ? list.field.left(bytes) : read(qint64(value(list.field.constData(), inlineBytes)), bytes);
        for (qsizetype n = 0; n + list.size <= data.size(); n += list.size)
            values.append(value(data.constData() + n, list.size));
        return values;
    }

    // Each JPEG strip or tile of a page of pagePixels as the stream it is:
    // its scans, comments and segments. libtiff decodes one at a time, so
    // each is bound by its own size for what it keeps; the page by its
    // size for the scans of all its pieces together, each pass over a
    // piece's blocks weighed by the piece's pixels: eight strips of 99 scans
    // cost what one picture of 99 scans costs.
    void weighJpegPieces(Tally& held, qint64 pagePixels, const List& offsets, const List& lengths)
    {
        const QList<quint64> at = listed(offsets);
        const QList<quint64> bytes = listed(lengths);
        const qint64 mostScans = IQFileCost::mostScans(pagePixels);
        qint64 scanPixels = 0;
        qint64 weighed = 0;
        QHash<QPair<quint64, quint64>, JpegFacts> known;
        for (qsizetype i = 0; i < qMin(at.size(), bytes.size()) && !tally.over(); ++i) {
            const QPair<quint64, quint64> range(at[i], bytes[i]);
            auto found = known.constFind(range);
            if (found == known.constEnd()) {
                weighed += qint64(qMin<quint64>(bytes[i], quint64(length)));
                if (weighed > kMostPieceReads * length + 1024 * 1024) {
                    tally.weight.verdict = IQFileCost::Verdict::TooMuchPictureData;
                    return;
                }
                QByteArray piece = read(qint64(at[i]), qint64(bytes[i]));
                QBuffer buffer(&piece);
                if (piece.isEmpty() || !buffer.open(QIODevice::ReadOnly))
                    continue;
                found = known.insert(range, jpegFacts(&buffer));
            }
            const JpegFacts& facts = *found;
            if (facts.verdict == IQFileCost::Verdict::OverLimit) {
                tally.weight.verdict = facts.verdict;
                return;
            }
            held.hold(facts.segments.comments, IQFileCost::kCommentCopies);
            held.hold(facts.segments.others, IQFileCost::kTextCopies);
            scanPixels += qint64(facts.scans) * facts.pixels;
            if (facts.verdict == IQFileCost::Verdict::TooManyScans
                || (pagePixels > 0 && scanPixels / mostScans > pagePixels)) {
                tally.weight.verdict = IQFileCost::Verdict::TooManyPieceScans;
                tally.weight.mostScans = int(mostScans);
                return;
            }
        }
    }

    // The directory at, its metadata held in held; the directories it names
    // go to pending, the next along the chain to next when it is a page's
    // (else to pending too).
    void directory(qint64 at, Tally& held, QList<qint64>& pending, qint64* next)
    {
        const int countBytes = big ? 8 : 2;
        const int entryBytes = big ? 20 : 12;
        const int inlineBytes = big ? 8 : 4;
        const QByteArray countField = read(at, countBytes);
        if (countField.size() != countBytes)
            return;
        const qint64 count = qint64(qMin<quint64>(value(countField.constData(), countBytes), quint64(length)));
        const QByteArray table = read(at + countBytes, qMin(count * entryBytes + inlineBytes, length - at - countBytes));
        held.hold(table.size(), IQFileCost::kTextCopies);
        List pieceOffsets;
        List pieceLengths;
        qint64 compression = 0;
        qint64 width = 0;
        qint64 height = 0;
        qint64 pieces = 0;
        qint64 strip = -1;
        qint64 stripBytes = -1;
        qint64 jpeg = -1;
        qint64 jpegBytes = -1;
        for (qint64 i = 0; i + entryBytes <= table.size(); i += entryBytes) {
            const char* entry = table.constData() + i;
            const int tag = int(value(entry, 2));
            const int type = int(value(entry + 2, 2));
            const quint64 values = big ? value(entry + 4, 8) : value(entry + 4, 4);
            const char* field = entry + 4 + (big ? 8 : 4);
            const int size = typeSize(type);
            if (size == 0 || values == 0 || values > quint64(length))
                continue;
            const qint64 bytes = qint64(values) * size;
            const quint64 single = values == 1 && size <= inlineBytes ? value(field, size) : 0;
            if (bytes > inlineBytes) {
                const quint64 offset = value(field, inlineBytes);
                // Values past the end are not read; libtiff drops the entry.
                if (offset + quint64(bytes) <= quint64(length))
                    held.hold(bytes, IQFileCost::kTextCopies);
            }
            switch (tag) {
            case 256:
                width = qint64(single);
                break;
            case 257:
                height = qint64(single);
                break;
            case 259:
                compression = qint64(single);
                break;
            case 273:
                strip = values == 1 ? qint64(single) : -1;
                pieces = qMax(pieces, qint64(values));
                pieceOffsets = List{values, size, QByteArray(field, inlineBytes)};
                break;
            case 324: // tiles
                pieces = qMax(pieces, qint64(values));
                pieceOffsets = List{values, size, QByteArray(field, inlineBytes)};
                break;
            case 279:
                stripBytes = values == 1 ? qint64(single) : -1;
                pieceLengths = List{values, size, QByteArray(field, inlineBytes)};
                break;
            case 325: // tiles' lengths
                pieceLengths = List{values, size, QByteArray(field, inlineBytes)};
                break;
            case 513:
                jpeg = qint64(single);
                break;
            case 514:
                jpegBytes = qint64(single);
                break;
            case 0x8769: // camera
            case 0x8825: // location
            case 0xa005: // interoperability
                if (values == 1)
                    pending.append(qint64(single));
                break;
            case 0x14a: // sub-pictures
                if (bytes <= inlineBytes) {
                    for (quint64 n = 0; n < values; ++n)
                        pending.append(qint64(value(field + n * size, size)));
                } else {
                    const QByteArray offsets =
                        read(qint64(value(field, inlineBytes)), qMin<qint64>(values, kMostSubDirectories) * size);
                    for (qsizetype n = 0; n + size <= offsets.size(); n += size)
                        pending.append(qint64(value(offsets.constData() + n, size)));
                }
                break;
            default:
                break;
            }
        }
        if (table.size() == count * entryBytes + inlineBytes) {
            const qint64 following = qint64(value(table.constData() + count * entryBytes, inlineBytes));
            if (next)
                *next = following;
            else
                pending.append(following);
        }
        if (!previews || tally.over() || held.over())
            return;
        // Each strip or tile costs a reader a seek, a read and a fresh
        // start of its decoder, however few pixels it holds.
        if (pieces > IQFileCost::mostPieces(width * height)) {
            tally.weight.verdict = IQFileCost::Verdict::TooManyPieces;
            tally.weight.pieces = pieces;
            return;
        }
        // A page in one JPEG piece is a JPEG file as it stands (a camera
        // file's preview among them); one of several pieces is weighed with
        // the others of its page.
        if ((compression == 6 || compression == 7) && strip > 0 && stripBytes > 0)
            previews(strip, stripBytes);
        else if (compression == 7)
            weighJpegPieces(held, width * height, pieceOffsets, pieceLengths);
        if (tally.over())
            return;
        if (jpeg > 0 && jpegBytes > 0 && jpeg != strip)
            previews(jpeg, jpegBytes);
    }

    QIODevice& device;
    qint64 base;
    qint64 length;
    Tally& tally;
    Previews previews;
    bool little = false;
    bool big = false;
    QSet<qint64> visited;
};

// Camera data held in memory (a PNG's or a VovU's chunk): a TIFF structure
// that Exiv2 reads from memory.
void weighCameraData(const QByteArray& exif, Tally& tally)
{
    QByteArray bytes = exif;
    QBuffer buffer(&bytes);
    if (buffer.open(QIODevice::ReadOnly))
        TiffWalk(buffer, 0, bytes.size(), tally).walk();
}

constexpr qint64 kToTheEnd = std::numeric_limits<qint64>::max();

// Every text, profile and camera data of the PNG at offset, before the
// picture data and after them, up to its end: what Qt's reader and ours
// unpack. Stops once past the most. Then the picture data past the last
// row where a reader that unpacks them to their end reads the PNG: Qt's,
// for every PNG inside an icon file (everyKind) and for the kinds it reads
// of a plain one.
void weighPng(const QString& path, qint64 offset, qint64 length, bool everyKind, Tally& tally)
{
    IQPngChunks::Unpacker unpacker;
    IQPngChunks::walk(path, offset, length, [&](const IQPngChunks::Chunk& chunk) {
        // Larger than libpng holds of one, yet Qt's reader takes it whole.
        if (chunk.oversized) {
            tally.weight.verdict = IQFileCost::Verdict::TooLargePiece;
            tally.weight.heldBytes += (IQFileCost::kMostMetadataBytes + 1) * IQFileCost::kTextCopies;
            return false;
        }
        tally.hold(unpackedBytes(unpacker, chunk), IQFileCost::kTextCopies);
        // Exiv2 takes the values each entry of camera data names, however
        // many entries name the same bytes.
        if (!tally.over() && std::strcmp(chunk.name, "eXIf") == 0)
            weighCameraData(QByteArray::fromRawData(reinterpret_cast<const char*>(chunk.data), qsizetype(chunk.size)),
                            tally);
        return !tally.over();
    });
    if (!tally.over()
        && IQPngChunks::unpackedPastRows(path, offset, length, IQFileCost::kMostPastRows, everyKind)
            > IQFileCost::kMostPastRows)
        tally.weight.verdict = IQFileCost::Verdict::TooMuchPictureData;
}

boolean countSegment(j_decompress_ptr info)
{
    jpeg_source_mgr* source = info->src;
    int length = 0;
    for (int i = 0; i < 2; ++i) {
        if (source->bytes_in_buffer == 0 && !(*source->fill_input_buffer)(info))
            return FALSE;
        length = (length << 8) | *source->next_input_byte++;
        --source->bytes_in_buffer;
    }
    auto* segments = static_cast<Segments*>(info->client_data);
    const long bytes = qMax(0, length - 2);
    (info->unread_marker == JPEG_COM ? segments->comments : segments->others) += bytes;
    if (bytes > 0)
        (*source->skip_input_data)(info, bytes);
    return TRUE;
}

// Counts the scans from libjpeg's own marker reader, from the file's first
// two bytes on as libjpeg takes it (stray bytes after them are skipped):
// after each start of scan it is asked for the next marker, which skips
// the scan's coded data without decoding any of it. A file of several
// scans keeps every block's coefficients until the last: past the reading
// limit alone, no reader can take it at any size. Comments and application
// segments count wherever they are, between scans too, at what the readers
// that keep them (Qt's, libvips, ours) hold of them.
JpegFacts jpegFacts(QIODevice* device)
{
    IQJpegDecode::Decode d;
    IQJpegDecode::prepare(d, device);
    JpegFacts facts;
    volatile int scans = 0;
    volatile int most = 0;
    if (setjmp(d.errors.jump) == 0) {
        jpeg_create_decompress(&d.info);
        d.created = true;
        d.info.src = &d.source;
        d.info.client_data = &facts.segments;
        jpeg_set_marker_processor(&d.info, JPEG_COM, countSegment);
        for (int n = 0; n < 16; ++n)
            jpeg_set_marker_processor(&d.info, JPEG_APP0 + n, countSegment);
        jpeg_read_header(&d.info, TRUE);
        scans = 1;
        facts.pixels = qint64(d.info.image_width) * qint64(d.info.image_height);
        if (jpeg_has_multiple_scans(&d.info)) {
            if (!IQImageReadLimit::allows(0, IQJpegDecode::coefficientBytes(d.info))) {
                facts.verdict = IQFileCost::Verdict::OverLimit;
                return facts;
            }
            most = IQFileCost::mostScans(facts.pixels);
        }
        while ((most == 0 || scans <= most) && !facts.segments.over()
               && (*d.info.marker->read_markers)(&d.info) == JPEG_REACHED_SOS)
            scans = scans + 1;
    }
    facts.scans = scans;
    facts.most = most;
    if (most > 0 && scans > most)
        facts.verdict = IQFileCost::Verdict::TooManyScans;
    return facts;
}

void weighJpeg(QIODevice* device, Tally& tally)
{
    const JpegFacts facts = jpegFacts(device);
    if (facts.verdict != IQFileCost::Verdict::Allowed) {
        tally.weight.verdict = facts.verdict;
        tally.weight.mostScans = facts.most;
        return;
    }
    tally.hold(facts.segments.comments, IQFileCost::kCommentCopies);
    tally.hold(facts.segments.others, IQFileCost::kTextCopies);
}

// Each entry of an ICO or ICNS as the file it is: a PNG weighed as one
// (Qt's reader reads it whole), by the picture its header declares too,
// and an ICO's bitmap by the picture its header declares. An entry that
// many records point at is walked once and counted for each.
void weighIcon(const QString& path, Tally& tally)
{
    struct Walked
    {
        qint64 unpacked = 0;
        IQFileCost::Verdict verdict = IQFileCost::Verdict::Allowed;
    };
    QHash<QPair<qint64, qint64>, Walked> walked;
    const QList<IQIconFile::Entry> entries = IQIconFile::entries(path);
    // Qt's reader goes through an ICNS block by block, a read of the file
    // each: a million empty blocks take it minutes.
    if (entries.size() > IQIconFile::kMostIcnsBlocks) {
        tally.weight.verdict = IQIconFile::kindOf(path) == IQIconFile::Kind::Ico ? IQFileCost::Verdict::TooManyEntries
                                                                                : IQFileCost::Verdict::TooManyBlocks;
        return;
    }
    for (const IQIconFile::Entry& entry : entries) {
        if (tally.over())
            return;
        const QSize declared = entry.declared;
        if (declared.isValid() && (entry.png || entry.type.isEmpty())
            && !IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(declared.width(), declared.height(), 32))) {
            tally.weight.verdict = IQFileCost::Verdict::OverLimit;
            return;
        }
        if (!entry.png)
            continue;
        const QPair<qint64, qint64> range(entry.offset, entry.length);
        const auto known = walked.constFind(range);
        if (known != walked.constEnd()) {
            tally.hold(known->unpacked, IQFileCost::kTextCopies);
            if (known->verdict != IQFileCost::Verdict::Allowed)
                tally.weight.verdict = known->verdict;
            continue;
        }
        // What this entry alone adds.
        Tally alone;
        weighPng(path, entry.offset, entry.length, true, alone);
        walked.insert(range, Walked{alone.unpacked, alone.weight.verdict});
        tally.hold(alone.unpacked, IQFileCost::kTextCopies);
        if (alone.over() && !tally.over()) {
            tally.weight.verdict = alone.weight.verdict;
            tally.weight.mostMetadataMb = alone.weight.mostMetadataMb;
            tally.weight.weighedMb = alone.weight.weighedMb;
        }
    }
}

// A VovU's profile, camera data and XMP, which its readers keep.
void weighWebp(QFile& file, Tally& tally)
{
    for (qint64 at = 12; at + 8 <= file.size() && !tally.over();) {
        if (!file.seek(at))
            break;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            break;
        const qint64 size = qFromLittleEndian<quint32>(head.constData() + 4);
        const QByteArray kind = head.left(4);
        if (kind == "ICCP" || kind == "EXIF" || kind == "XMP ")
            tally.hold(size, IQFileCost::kTextCopies);
        if (kind == "EXIF" && !tally.over() && size <= file.size()) {
            // Exiv2 reads the file's camera data from memory, every value
            // each entry names.
            QByteArray exif = file.read(size);
            if (exif.startsWith(QByteArray("Exif\0\0", 6)))
                exif.remove(0, 6);
            weighCameraData(exif, tally);
        }
        at += 8 + size + (size & 1);
    }
}

// What gzip members from the file's start unpack to, one after the
// other as Qt's SVG reader takes them; stops once past most.
qint64 gunzippedBytes(QFile& file, qint64 most)
{
    z_stream z{};
    if (!file.seek(0) || inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return 0;
    QByteArray in(64 * 1024, Qt::Uninitialized);
    QByteArray out(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    bool ended = false;
    while (!ended && total <= most) {
        const qint64 count = file.read(in.data(), in.size());
        if (count <= 0)
            break;
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(count);
        while (z.avail_in > 0 && total <= most) {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            const int result = inflate(&z, Z_NO_FLUSH);
            total += out.size() - qint64(z.avail_out);
            if (result == Z_STREAM_END) {
                if (inflateReset(&z) != Z_OK)
                    ended = true;
            } else if (result != Z_OK) {
                ended = true;
                break;
            }
        }
    }
    inflateEnd(&z);
    return total;
}

// An MNG's pictures and loops, by what libmng draws before it returns, and
// its frame and largest picture by the reading limit.
void weighMng(const QString& path, Tally& tally)
{
    const IQMngStream::Weight mng = IQMngStream::weigh(path, IQFileCost::kMostMngPixels);
    const auto bytes = [](const QSize& size) {
        return size.isValid() ? IQImageReadLimit::pictureBytes(size.width(), size.height(), 32) : 0;
    };
    if (!IQImageReadLimit::allows(bytes(mng.frame), bytes(mng.largestObject)))
        tally.weight.verdict = IQFileCost::Verdict::OverLimit;
    else if (mng.undelayedPixels > IQFileCost::kMostMngPixels)
        tally.weight.verdict = IQFileCost::Verdict::TooMuchMngDrawing;
}

thread_local int walks = 0;

struct Weighed
{
    qint64 size = -1;
    QDateTime modified;
    IQFileCost::Weight weight;
};

// What the file is by its first bytes, as the readers take it.
IQFileCost::Weight weighFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IQFileCost::Weight();
    const QByteArray start = file.read(12);
    Tally tally;
    if (IQPngChunks::isSignature(start)) {
        weighPng(path, 0, kToTheEnd, false, tally);
    } else if (start.startsWith(QByteArray("\xff\xd8", 2))) {
        // libjpeg wants these two bytes first and skips whatever stray
        // bytes follow them up to the next marker; so does Qt's reader.
        file.seek(0);
        weighJpeg(&file, tally);
    } else if (IQIconFile::kindOf(start) != IQIconFile::Kind::None) {
        weighIcon(path, tally);
    } else if (start.startsWith("RIFF") && start.mid(8, 4) == "WEBP") {
        weighWebp(file, tally);
    } else if (start.startsWith("GIF87a") || start.startsWith("GIF89a")) {
        if (IQGifStream::pixelsPastFrames(path, IQFileCost::kMostPixelsPastFrames)
            > IQFileCost::kMostPixelsPastFrames)
            tally.weight.verdict = IQFileCost::Verdict::TooMuchPictureData;
    } else if (start.startsWith("\x1f\x8b")) {
        // Qt's SVG reader takes any gzip stream for a compressed SVG.
        if (gunzippedBytes(file, IQFileCost::kMostSvgBytes) > IQFileCost::kMostSvgBytes)
            tally.weight.verdict = IQFileCost::Verdict::TooLargeSvg;
    } else if (start.startsWith("\x8aMNG") || start.startsWith("\x8bJNG")) {
        weighMng(path, tally);
    } else if (start.startsWith("#define")) {
        // An XBM's header declares a picture of one bit a pixel, yet every
        // path shows and writes it at 32: weighed so, whichever reader
        // would take it.
        const QSize declared = IQXbmReader::declaredSize(path);
        if (declared.isValid()
            && !IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(declared.width(), declared.height(), 32)))
            tally.weight.verdict = IQFileCost::Verdict::OverLimit;
    } else if (start.startsWith(QByteArray("II*\0", 4)) || start.startsWith(QByteArray("MM\0*", 4))
               || start.startsWith(QByteArray("II+\0", 4)) || start.startsWith(QByteArray("MM\0+", 4))) {
        // A TIFF, and the camera files made as one.
        TiffWalk(file, 0, file.size(), tally, [&path, &tally](qint64 offset, qint64 length) {
            Q_UNUSED(length);
            QFile jpeg(path);
            if (jpeg.open(QIODevice::ReadOnly) && jpeg.seek(offset))
                weighJpeg(&jpeg, tally);
        }).walk();
    }
    return tally.weight;
}

} // namespace

int IQFileCost::mostScans(qint64 pixels)
{
    const qint64 bySize = pixels > 0 ? kMostScanPixels / pixels : kMostScans;
    return int(qBound(qint64(kFewestMostScans), bySize, qint64(kMostScans)));
}

qint64 IQFileCost::mostPieces(qint64 pixels)
{
    return qMax(kFewestMostPieces, pixels / kLeastPiecePixels);
}

IQFileCost::Weight IQFileCost::weigh(const QString& path)
{
    // Asked by every reader of a file (browser, viewer, thumbnails, batch):
    // answered from the last weighing while the file stays the same.
    static std::mutex mutex;
    static QHash<QString, Weighed> weighed;
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = weighed.constFind(path);
        if (found != weighed.constEnd() && found->size == size && found->modified == modified)
            return found->weight;
    }
    ++walks;
    Weight weight;
    // Every path weighs before its own reading guards: memory that runs
    // out here refuses the file too. Not kept, as memory may come back.
    try {
        weight = weighFile(path);
    } catch (const std::bad_alloc&) {
        weight.verdict = Verdict::OverLimit;
        return weight;
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (weighed.size() >= 4096)
        weighed.clear();
    weighed.insert(path, Weighed{size, modified, weight});
    return weight;
}

IQFileCost::Weight IQFileCost::weighJpeg(const QByteArray& jpeg)
{
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    Tally tally;
    if (buffer.open(QIODevice::ReadOnly))
        ::weighJpeg(&buffer, tally);
    return tally.weight;
}

int IQFileCost::walksOnThisThread()
{
    return walks;
}

bool IQFileCost::mayRead(const QString& path, QString* reason)
{
    // A new file: what a child said of the last one no longer stands.
    IQChildReader::forgetRefusal();
    if (!IQReadableFile::isRegularFile(path, reason))
        return false;
    const Weight weight = weigh(path);
    if (weight.verdict == Verdict::Allowed)
        return true;
    if (reason)
        *reason = text(weight);
    return false;
}

QString IQFileCost::text(const Weight& weight)
{
    switch (weight.verdict) {
    case Verdict::Allowed:
        break;
    case Verdict::OverLimit:
        return tr("The image needs more than %1 MB of memory to be read.").arg(IQImageReaderAllocationLimit);
    case Verdict::TooMuchMetadata:
        return tr("The image's texts, colour profiles and camera data come to at least %1 MB as they are read, "
                  "more than the %2 MB a picture may carry, so it is not read.")
            .arg(QLocale().toString(weight.weighedMb),
                 QLocale().toString(weight.mostMetadataMb > 0 ? weight.mostMetadataMb
                                                              : kMostMetadataBytes / (1024 * 1024)));
    case Verdict::TooManyPieces:
        return tr("The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is "
                  "not read.")
            .arg(QLocale().toString(weight.pieces));
    case Verdict::TooLargePiece:
        return tr("One of the image's texts or camera data is larger than the %1 MB a reader takes in one piece, "
                  "so it is not read.")
            .arg(QLocale().toString(double(kMostPerChunk) / (1024 * 1024), 'f', 1));
    case Verdict::TooMuchPictureData:
        return tr("The image holds far more picture data than its size needs, so it is not read.");
    case Verdict::TooLargeSvg:
        return tr("The compressed SVG file unpacks to more than %1 MB, so it is not read.")
            .arg(kMostSvgBytes / (1024 * 1024));
    case Verdict::TooMuchMngDrawing:
        return tr("The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), "
                  "so it is not read.")
            .arg(kMostMngPixels / (1024 * 1024));
    case Verdict::TooManyBlocks:
        return tr("The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.",
                  nullptr, IQIconFile::kMostIcnsBlocks);
    case Verdict::TooManyEntries:
        return tr("The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.",
                  nullptr, IQIconFile::kMostIcnsBlocks);
    case Verdict::TooManyPieceScans:
        return tr("A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the "
                  "%n a picture of its size may have, so it is not read.",
                  nullptr, weight.mostScans);
    case Verdict::TooManyScans:
        return tr("The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.",
                  nullptr, weight.mostScans);
    }
    return QString();
}
