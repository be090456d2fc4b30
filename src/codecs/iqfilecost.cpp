#include "codecs/iqfilecost.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <csetjmp>
#include <cstring>
#include <limits>
#include <mutex>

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
        if (over())
            return;
        if (unpacked > IQFileCost::kMostMetadataBytes || weight.heldBytes > IQFileCost::kMostHeldBytes) {
            weight.verdict = IQFileCost::Verdict::TooMuchMetadata;
            weight.mostMetadataMb =
                qMin(IQFileCost::kMostMetadataBytes, IQFileCost::kMostHeldBytes / copies) / (1024 * 1024);
        }
    }
};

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
        if (chunk.oversized)
            tally.hold(IQFileCost::kMostMetadataBytes + 1, IQFileCost::kTextCopies);
        else
            tally.hold(unpackedBytes(unpacker, chunk), IQFileCost::kTextCopies);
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
void weighJpeg(const QString& path, Tally& tally)
{
    IQJpegDecode::Decode d;
    if (!IQJpegDecode::prepare(d, path))
        return;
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
        weighJpeg(path, tally);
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
    }
    return tally.weight;
}

} // namespace

int IQFileCost::mostScans(qint64 pixels)
{
    const qint64 bySize = pixels > 0 ? kMostScanPixels / pixels : kMostScans;
    return int(qBound(qint64(kFewestMostScans), bySize, qint64(kMostScans)));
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

int IQFileCost::walksOnThisThread()
{
    return walks;
}

bool IQFileCost::mayRead(const QString& path, QString* reason)
{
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
        return tr("The image carries more than %1 MB of texts, colour profiles and camera data, far more than a "
                  "picture needs, so it is not read.")
            .arg(weight.mostMetadataMb > 0 ? weight.mostMetadataMb : kMostMetadataBytes / (1024 * 1024));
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
