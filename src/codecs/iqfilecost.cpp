#include "codecs/iqfilecost.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <csetjmp>
#include <cstring>
#include <mutex>
#include <vector>

#include <jerror.h>
#include <png.h>
#include <libdeflate.h>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqjpegdecode.h"

// The marker reader is libjpeg's own; reached through its internal header.
#include <jpegint.h>

namespace {

constexpr qint64 kLimitBytes = qint64(IQImageReaderAllocationLimit) * 1024 * 1024;
// Held at once while a reader takes them: a text unpacked by libpng and
// again as Qt's string of two bytes a character; a profile unpacked by
// libpng and again as the bytes the colour space is read from.
constexpr int kTextCopies = 3;
constexpr int kProfileCopies = 2;
// What libpng unpacks of one text or profile at most; it keeps nothing of
// one that unpacks to more, yet unpacks up to this much to find out.
#ifdef PNG_USER_CHUNK_MALLOC_MAX
constexpr qint64 kMostPerChunk = PNG_USER_CHUNK_MALLOC_MAX;
#else
constexpr qint64 kMostPerChunk = 8000000;
#endif

// What a zlib stream of one chunk unpacks to, counted as libpng takes it;
// libdeflate unpacks the long runs such streams are made of many times
// faster than zlib.
struct Unpacker
{
    Unpacker()
        : decompressor(libdeflate_alloc_decompressor())
    {
    }
    ~Unpacker() { libdeflate_free_decompressor(decompressor); }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    qint64 bytes(const unsigned char* data, size_t size)
    {
        if (!decompressor)
            return kMostPerChunk;
        // Grown only as far as the texts need: room for the most, made for
        // every file, grows the heap past what a batch keeps, which then
        // hands its free pages back after each picture.
        const size_t most = size_t(kMostPerChunk);
        size_t room = qMin(most, qMax(out.size(), qMax(size_t(64 * 1024), size * 4)));
        for (;;) {
            if (out.size() < room)
                out.resize(room);
            size_t unpacked = 0;
            switch (libdeflate_zlib_decompress(decompressor, data, size, out.data(), room, &unpacked)) {
            case LIBDEFLATE_SUCCESS:
                return qint64(unpacked);
            case LIBDEFLATE_INSUFFICIENT_SPACE:
                // Counted as the most libpng unpacks, every time a reader asks.
                if (room >= most)
                    return kMostPerChunk;
                room = qMin(most, room * 4);
                break;
            default:
                return 0; // damaged: libpng gives up on it too
            }
        }
    }

    libdeflate_decompressor* decompressor;
    std::vector<unsigned char> out;
};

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

struct PngCount
{
    QFile file;
    Unpacker unpacker;
    qint64 most = 0;
    qint64 unpacked = 0;
    std::jmp_buf jump;
};

void pngFailed(png_structp png, png_const_charp)
{
    std::longjmp(static_cast<PngCount*>(png_get_error_ptr(png))->jump, 1);
}

void pngWarned(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep data, png_size_t length)
{
    auto* count = static_cast<PngCount*>(png_get_io_ptr(png));
    if (count->file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "cut short");
}

// Each text and profile as libpng hands it over, packed; what it unpacks to
// is added up, as often as it is held. Past the most, the read ends.
int pngChunk(png_structp png, png_unknown_chunkp chunk)
{
    auto* count = static_cast<PngCount*>(png_get_user_chunk_ptr(png));
    const char* name = reinterpret_cast<const char*>(chunk->name);
    const size_t size = chunk->size;
    size_t left = 0;
    const unsigned char* packed = nullptr;
    qint64 bytes = 0;
    const int copies = std::strcmp(name, "iCCP") == 0 ? kProfileCopies : kTextCopies;
    if (std::strcmp(name, "tEXt") == 0) {
        bytes = qint64(size);
    } else if (std::strcmp(name, "zTXt") == 0 || std::strcmp(name, "iCCP") == 0) {
        // Name, zero, method, then the stream.
        packed = afterZeros(chunk->data, size, 1, &left);
        if (packed && left > 0) {
            ++packed;
            --left;
        }
    } else if (std::strcmp(name, "iTXt") == 0) {
        // Keyword, zero, flag, method, language, zero, translated keyword, zero, text.
        const unsigned char* flags = afterZeros(chunk->data, size, 1, &left);
        if (flags && left >= 2) {
            const bool compressed = flags[0] != 0;
            const unsigned char* text = afterZeros(flags + 2, left - 2, 2, &left);
            if (text && compressed)
                packed = text;
            else if (text)
                bytes = qint64(left);
        }
    }
    if (packed && left > 0)
        bytes = count->unpacker.bytes(packed, left);
    count->unpacked = IQImageReadLimit::sum(count->unpacked, copies * bytes);
    if (count->unpacked > count->most)
        png_error(png, "over the limit");
    return 1;
}

// Up to the picture data: what Qt's reader and ours unpack when asked for
// the header.
qint64 countPng(const QString& path, qint64 most)
{
    PngCount count;
    count.most = most;
    count.file.setFileName(path);
    if (!count.file.open(QIODevice::ReadOnly))
        return -1;
    png_byte signature[8];
    if (count.file.read(reinterpret_cast<char*>(signature), 8) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return -1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &count, pngFailed, pngWarned);
    if (!png)
        return 0;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(count.jump)) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return count.unpacked;
    }
    png_set_read_fn(png, &count, pngRead);
    png_set_sig_bytes(png, 8);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    // Texts and profiles come to pngChunk as they are, unpacked by no one.
    static const png_byte kinds[] = "tEXt\0zTXt\0iTXt\0iCCP";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, kinds, 4);
    png_set_read_user_chunk_fn(png, &count, pngChunk);
    png_read_info(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return count.unpacked;
}

// Counts the scans from libjpeg's own marker reader: after each start of
// scan it is asked for the next marker, which skips the scan's coded data
// without decoding any of it.
int countJpegScans(const QString& path, int most)
{
    IQJpegDecode::Decode d;
    if (!IQJpegDecode::prepare(d, path))
        return -1;
    volatile int scans = 0;
    if (setjmp(d.errors.jump))
        return scans == 0 ? -1 : scans;
    IQJpegDecode::start(d, false);
    scans = 1;
    if (!jpeg_has_multiple_scans(&d.info))
        return scans;
    while (scans <= most) {
        const int reached = (*d.info.marker->read_markers)(&d.info);
        if (reached != JPEG_REACHED_SOS)
            break;
        scans = scans + 1;
    }
    return scans;
}

bool isPng(QFile& file)
{
    return file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

bool isJpeg(QFile& file)
{
    return file.peek(3) == QByteArray("\xff\xd8\xff", 3);
}

struct Looked
{
    qint64 size = -1;
    QDateTime modified;
    IQFileCost::Verdict verdict = IQFileCost::Verdict::Allowed;
};

IQFileCost::Verdict judge(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IQFileCost::Verdict::Allowed;
    if (isPng(file)) {
        file.close();
        return countPng(path, kLimitBytes) > kLimitBytes ? IQFileCost::Verdict::OverLimit
                                                         : IQFileCost::Verdict::Allowed;
    }
    if (isJpeg(file)) {
        file.close();
        return countJpegScans(path, IQFileCost::kMostScans) > IQFileCost::kMostScans
            ? IQFileCost::Verdict::TooManyScans
            : IQFileCost::Verdict::Allowed;
    }
    return IQFileCost::Verdict::Allowed;
}

} // namespace

IQFileCost::Verdict IQFileCost::check(const QString& path)
{
    // Asked by every reader of a file (browser, viewer, thumbnails, batch):
    // answered from the last look while the file stays the same.
    static std::mutex mutex;
    static QHash<QString, Looked> looked;
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = looked.constFind(path);
        if (found != looked.constEnd() && found->size == size && found->modified == modified)
            return found->verdict;
    }
    const Verdict verdict = judge(path);
    std::lock_guard<std::mutex> lock(mutex);
    if (looked.size() >= 4096)
        looked.clear();
    looked.insert(path, Looked{size, modified, verdict});
    return verdict;
}

QString IQFileCost::text(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Allowed:
        break;
    case Verdict::OverLimit:
        return tr("The image needs more than %1 MB of memory to be read.").arg(IQImageReaderAllocationLimit);
    case Verdict::TooManyScans:
        return tr("The JPEG file is made of more than %1 scans, far more than a picture needs, so it is not read.")
            .arg(kMostScans);
    }
    return QString();
}

qint64 IQFileCost::pngMetadataBytes(const QString& path, qint64 mostBytes)
{
    return countPng(path, mostBytes);
}

int IQFileCost::jpegScans(const QString& path, int mostScans)
{
    return countJpegScans(path, mostScans);
}
