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
        if (weight.verdict == IQFileCost::Verdict::TooMuchMetadata)
            weight.weighedMb = unpacked / (1024 * 1024);
        if (over())
            return;
        if (unpacked > IQFileCost::kMostMetadataBytes || weight.heldBytes > IQFileCost::kMostHeldBytes) {
            weight.verdict = IQFileCost::Verdict::TooMuchMetadata;
            weight.mostMetadataMb =
                qMin(IQFileCost::kMostMetadataBytes, IQFileCost::kMostHeldBytes / copies) / (1024 * 1024);
            weight.weighedMb = unpacked / (1024 * 1024);
        }
    }
};

// The bytes a TIFF structure asks its readers to take: libtiff takes the
// values of every entry of a directory it reads, Exiv2 those of every
// directory it finds, each whole and again for every entry that names the
// same bytes. Walked along the chain of directories and into the camera's,
// the location's and the sub-pictures' directories, each once, without
// reading a value: what they come to counts as metadata, the tables too.
// In a file (previews set), each picture kept as a JPEG in one piece (a
// camera file's preview) is handed to previews by offset and length, and a
// page of far more strips or tiles than its pixels need is refused.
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
        QList<qint64> pending{qint64(big ? value(head.constData() + 8, 8) : value(head.constData() + 4, 4))};
        while (!pending.isEmpty() && !tally.over() && visited.size() < kMostDirectories) {
            const qint64 at = pending.takeFirst();
            if (at < 8 || at >= length || visited.contains(at))
                continue;
            visited.insert(at);
            directory(at, pending);
        }
    }

private:
    // libtiff reads no more of a file.
    static constexpr int kMostDirectories = 1 << 20;
    // Sub-pictures followed of one entry; Exiv2 reads a few.
    static constexpr int kMostSubDirectories = 16;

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

    void directory(qint64 at, QList<qint64>& pending)
    {
        const int countBytes = big ? 8 : 2;
        const int entryBytes = big ? 20 : 12;
        const int inlineBytes = big ? 8 : 4;
        const QByteArray countField = read(at, countBytes);
        if (countField.size() != countBytes)
            return;
        const qint64 count = qint64(qMin<quint64>(value(countField.constData(), countBytes), quint64(length)));
        const QByteArray table = read(at + countBytes, qMin(count * entryBytes + inlineBytes, length - at - countBytes));
        tally.hold(table.size(), IQFileCost::kTextCopies);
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
                    tally.hold(bytes, IQFileCost::kTextCopies);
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
                break;
            case 324: // tiles
                pieces = qMax(pieces, qint64(values));
                break;
            case 279:
                stripBytes = values == 1 ? qint64(single) : -1;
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
        if (table.size() == count * entryBytes + inlineBytes)
            pending.append(qint64(value(table.constData() + count * entryBytes, inlineBytes)));
        if (!previews || tally.over())
            return;
        // Each strip or tile costs a reader a seek, a read and a fresh
        // start of its decoder, however few pixels it holds.
        if (pieces > IQFileCost::mostPieces(width * height)) {
            tally.weight.verdict = IQFileCost::Verdict::TooManyPieces;
            tally.weight.pieces = pieces;
            return;
        }
        if ((compression == 6 || compression == 7) && strip > 0 && stripBytes > 0)
            previews(strip, stripBytes);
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
void weighJpeg(QIODevice* device, Tally& tally)
{
    IQJpegDecode::Decode d;
    IQJpegDecode::prepare(d, device);
    Segments segments;
    volatile int scans = 0;
    volatile int most = 0;
    if (setjmp(d.errors.jump) == 0) {
        jpeg_create_decompress(&d.info);
        d.created = true;
        d.info.src = &d.source;
        d.info.client_data = &segments;
        jpeg_set_marker_processor(&d.info, JPEG_COM, countSegment);
        for (int n = 0; n < 16; ++n)
            jpeg_set_marker_processor(&d.info, JPEG_APP0 + n, countSegment);
        jpeg_read_header(&d.info, TRUE);
        scans = 1;
        if (jpeg_has_multiple_scans(&d.info)) {
            if (!IQImageReadLimit::allows(0, IQJpegDecode::coefficientBytes(d.info))) {
                tally.weight.verdict = IQFileCost::Verdict::OverLimit;
                return;
            }
            most = IQFileCost::mostScans(qint64(d.info.image_width) * qint64(d.info.image_height));
        }
        while ((most == 0 || scans <= most) && !segments.over()
               && (*d.info.marker->read_markers)(&d.info) == JPEG_REACHED_SOS)
            scans = scans + 1;
    }
    if (most > 0 && scans > most) {
        tally.weight.verdict = IQFileCost::Verdict::TooManyScans;
        tally.weight.mostScans = most;
        return;
    }
    tally.hold(segments.comments, IQFileCost::kCommentCopies);
    tally.hold(segments.others, IQFileCost::kTextCopies);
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
        tally.weight.verdict = IQFileCost::Verdict::TooManyBlocks;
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
    const Weight weight = weighFile(path);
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
    case Verdict::TooManyScans:
        return tr("The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.",
                  nullptr, weight.mostScans);
    }
    return QString();
}
