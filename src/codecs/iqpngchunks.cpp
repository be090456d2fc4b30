#include "codecs/iqpngchunks.h"

#include <QFile>

#include <csetjmp>
#include <limits>
#include <cstring>
#include <memory>
#include <vector>

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

namespace {

using IQPngChunks::Chunk;

// What libpng holds at most of a chunk it does not know, by default.
#ifdef PNG_USER_CHUNK_MALLOC_MAX
constexpr size_t kMostHeld = PNG_USER_CHUNK_MALLOC_MAX;
#else
constexpr size_t kMostHeld = 8000000;
#endif
// "IDAT" as libpng names chunks.
constexpr png_uint_32 kPictureData = 0x49444154u;

// Everything a walk holds that has a destructor, made before the jump
// point: libpng's errors jump past the destructors of anything made after.
struct Walk
{
    QFile file;
    // Where the PNG ends in the file.
    qint64 end = 0;
    const std::function<bool(const Chunk&)>* visit = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool afterPicture = false;
    bool ended = false;
    // The chunk's data were passed over unread (see readFile).
    bool passedOver = false;
    // The chunk libpng last warned of a wrong checksum in; it warns just
    // before it hands that chunk over.
    QByteArray damaged;

    ~Walk()
    {
        if (png)
            png_destroy_read_struct(&png, &info, nullptr);
    }
};

bool isWalked(const char* name)
{
    for (const char* kind : {"tEXt", "zTXt", "iTXt", "iCCP", "eXIf"}) {
        if (std::strcmp(name, kind) == 0)
            return true;
    }
    return false;
}

void failed(png_structp png, png_const_charp)
{
    std::longjmp(png_jmpbuf(png), 1);
}

// libpng names the chunk first: "zTXt: CRC error".
void warned(png_structp png, png_const_charp message)
{
    auto* walk = static_cast<Walk*>(png_get_error_ptr(png));
    const size_t length = std::strlen(message);
    const char* end = "CRC error";
    const size_t n = std::strlen(end);
    if (length >= 4 + n && std::strcmp(message + length - n, end) == 0)
        walk->damaged = QByteArray(message, 4);
}

// libpng reads each chunk it hands over whole, into memory of its size.
// The picture data and any chunk larger than libpng holds of one it does
// not know are passed over instead, their memory never touched.
void readFile(png_structp png, png_bytep data, size_t length)
{
    auto* walk = static_cast<Walk*>(png_get_io_ptr(png));
    if ((png_get_io_state(png) & PNG_IO_MASK_LOC) != PNG_IO_CHUNK_DATA) {
        // The chunk's checksum: libpng has decided by now whether to check it.
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
    } else if (png_get_io_chunk_type(png) == kPictureData || length > kMostHeld) {
        walk->passedOver = true;
        // libpng sums what it is handed after this call; for a chunk passed
        // over that is memory never read, as large as the chunk, which the
        // sum alone would fault in and pass over.
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        if (walk->file.pos() + qint64(length) > walk->end || !walk->file.seek(walk->file.pos() + qint64(length)))
            png_error(png, "cut short");
        return;
    }
    if (walk->file.pos() + qint64(length) > walk->end
        || walk->file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "cut short");
}

// Every chunk libpng does not read itself comes here, the picture data
// among them: those are dropped unread by any inflater.
int chunkRead(png_structp png, png_unknown_chunkp unknown)
{
    auto* walk = static_cast<Walk*>(png_get_user_chunk_ptr(png));
    const char* name = reinterpret_cast<const char*>(unknown->name);
    const bool damaged = walk->damaged == name;
    const bool passedOver = walk->passedOver;
    walk->damaged.clear();
    walk->passedOver = false;
    if (!isWalked(name) || walk->ended || (damaged && !passedOver))
        return 1;
    Chunk chunk;
    chunk.name = name;
    chunk.oversized = passedOver;
    chunk.data = passedOver ? nullptr : unknown->data;
    chunk.size = passedOver ? 0 : unknown->size;
    chunk.afterPicture = walk->afterPicture;
    if (!(*walk->visit)(chunk)) {
        walk->ended = true;
        png_error(png, "walked far enough");
    }
    return 1;
}

} // namespace

namespace IQPngChunks {

bool isSignature(const QByteArray& start)
{
    return start.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(start.constData()), 0, 8) == 0;
}

bool pictureComplete(png_structp png, png_infop info)
{
    // After the last row of the last pass libpng counts the pass past the
    // seventh, or, not interlaced, the row past the last.
    return png_get_current_pass_number(png) >= 7
        || (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE
            && png_get_current_row_number(png) >= png_get_image_height(png, info));
}

bool isPng(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && isSignature(file.read(8));
}

bool walk(const QString& path, const std::function<bool(const Chunk&)>& visit)
{
    return walk(path, 0, std::numeric_limits<qint64>::max(), visit);
}

bool walk(const QString& path, qint64 offset, qint64 length, const std::function<bool(const Chunk&)>& visit)
{
    const auto w = std::make_unique<Walk>();
    w->visit = &visit;
    w->file.setFileName(path);
    if (!w->file.open(QIODevice::ReadOnly) || !w->file.seek(offset) || !isSignature(w->file.read(8)))
        return false;
    w->end = qMin(w->file.size(), offset > std::numeric_limits<qint64>::max() - length ? w->file.size() : offset + length);
    w->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, w.get(), failed, warned);
    if (!w->png)
        return false;
    w->info = png_create_info_struct(w->png);
    if (!w->info)
        return false;
    if (setjmp(png_jmpbuf(w->png)))
        return w->ended;
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_MAXIMUM_INFLATE_WINDOW)
    png_set_option(w->png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
#endif
    png_set_read_fn(w->png, w.get(), readFile);
    png_set_sig_bytes(w->png, 8);
    // No checksum over the picture data, which nothing here reads; those of
    // texts and profiles are checked as libpng checks them for itself.
    png_set_crc_action(w->png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
    // Every chunk reaches chunkRead, however large: readFile passes over
    // what is too large to take.
    png_set_chunk_malloc_max(w->png, 0);
    static const png_byte kinds[] = "tEXt\0zTXt\0iTXt\0iCCP\0eXIf\0IDAT";
    png_set_keep_unknown_chunks(w->png, PNG_HANDLE_CHUNK_ALWAYS, kinds, 6);
    png_set_read_user_chunk_fn(w->png, w.get(), chunkRead);
    png_read_info(w->png, w->info);
    w->afterPicture = true;
    png_read_end(w->png, w->info);
    return !w->ended;
}

Unpacker::Unpacker() = default;

Unpacker::~Unpacker()
{
    if (m_decompressor)
        libdeflate_free_decompressor(m_decompressor);
}

std::optional<size_t> Unpacker::unpack(const unsigned char* data, size_t size, size_t most)
{
    if (!m_decompressor)
        m_decompressor = libdeflate_alloc_decompressor();
    if (!m_decompressor || most == 0)
        return std::nullopt;
    size_t room = qMin(most, qMax(size_t(m_out.size()), qMax(size_t(64 * 1024), size * 4)));
    for (;;) {
        if (size_t(m_out.size()) < room)
            m_out.resize(qsizetype(room));
        size_t unpacked = 0;
        const libdeflate_result result =
            libdeflate_zlib_decompress(m_decompressor, data, size, m_out.data(), room, &unpacked);
        if (result == LIBDEFLATE_SUCCESS)
            return unpacked;
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE)
            return std::nullopt;
        if (room >= most)
            return most + 1;
        room = qMin(most, room * 4);
    }
}

size_t Unpacker::weigh(const unsigned char* data, size_t size, size_t most)
{
    if (const std::optional<size_t> whole = unpack(data, size, most))
        return *whole;
    // Damaged: counted as zlib gives it until the damage, into nothing.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return 0;
    unsigned char scratch[16 * 1024];
    size_t unpacked = 0;
    z.next_in = const_cast<unsigned char*>(data);
    for (size_t left = size;;) {
        const uInt piece = uInt(qMin(left, size_t(1) << 30));
        z.avail_in = piece;
        left -= piece;
        int result = Z_OK;
        do {
            z.next_out = scratch;
            z.avail_out = sizeof scratch;
            result = inflate(&z, Z_NO_FLUSH);
            unpacked += sizeof scratch - z.avail_out;
        } while (result == Z_OK && z.avail_out == 0 && unpacked <= most);
        if (result != Z_OK || unpacked > most || left == 0)
            break;
    }
    inflateEnd(&z);
    return qMin(unpacked, most + 1);
}

namespace {

// The bytes of a picture's rows as the stream holds them, a filter byte
// before each row, every pass of an interlaced one.
qint64 rowBytes(quint32 width, quint32 height, int depth, int type, bool interlaced)
{
    const int channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
    const qint64 bits = qint64(depth) * channels;
    // A header may declare sides up to 2^32 - 1: the count stops at the
    // largest number rather than wrap.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const auto rows = [&](qint64 across, qint64 down) -> qint64 {
        qint64 row = 0;
        qint64 all = 0;
        if (across <= 0 || down <= 0)
            return 0;
        if (__builtin_mul_overflow(across, bits, &row) || __builtin_mul_overflow((row + 7) / 8 + 1, down, &all))
            return most;
        return all;
    };
    if (!interlaced)
        return rows(width, height);
    static const int x0[] = {0, 4, 0, 2, 0, 1, 0}, dx[] = {8, 8, 4, 4, 2, 2, 1};
    static const int y0[] = {0, 0, 4, 0, 2, 0, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
    qint64 bytes = 0;
    for (int pass = 0; pass < 7; ++pass)
        bytes = qMin(most - bytes, rows((qint64(width) - x0[pass] + dx[pass] - 1) / dx[pass],
                      (qint64(height) - y0[pass] + dy[pass] - 1) / dy[pass])) + bytes;
    return bytes;
}

} // namespace

qint64 unpackedPastRows(const QString& path, qint64 offset, qint64 length, qint64 most, bool everyKind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset) || !isSignature(file.read(8)))
        return -1;
    const qint64 end = qMin(file.size(), offset > std::numeric_limits<qint64>::max() - length ? file.size()
                                                                                              : offset + length);
    qint64 rows = -1;
    qint64 unpacked = 0;
    bool readByQt = everyKind;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return -1;
    std::vector<unsigned char> in(64 * 1024);
    std::vector<unsigned char> out(256 * 1024);
    bool ended = false;
    while (!ended && file.pos() + 8 <= end) {
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            break;
        const qint64 size = qint64(quint32((uchar(head[0]) << 24) | (uchar(head[1]) << 16) | (uchar(head[2]) << 8)
                                           | uchar(head[3])));
        const QByteArray kind = head.mid(4);
        const qint64 next = file.pos() + size + 4;
        if (kind == "IHDR" && rows < 0 && size >= 13) {
            const QByteArray h = file.read(13);
            if (h.size() != 13)
                break;
            const auto be = [&](int at) {
                return quint32((uchar(h[at]) << 24) | (uchar(h[at + 1]) << 16) | (uchar(h[at + 2]) << 8)
                               | uchar(h[at + 3]));
            };
            rows = rowBytes(be(0), be(4), uchar(h[8]), uchar(h[9]), h[12] != 0);
            readByQt = readByQt || uchar(h[8]) < 8 || uchar(h[9]) == 3 || h[12] != 0;
        } else if (kind == "tRNS") {
            readByQt = true;
        } else if (kind == "IDAT" && rows >= 0 && !readByQt) {
            break;
        } else if (kind == "IDAT" && rows >= 0) {
            for (qint64 left = qMin(size, end - file.pos()); left > 0 && !ended;) {
                const qint64 got = file.read(reinterpret_cast<char*>(in.data()), qMin(left, qint64(in.size())));
                if (got <= 0) {
                    ended = true;
                    break;
                }
                left -= got;
                z.next_in = in.data();
                z.avail_in = uInt(got);
                while (z.avail_in > 0 && !ended) {
                    z.next_out = out.data();
                    z.avail_out = uInt(out.size());
                    const int result = inflate(&z, Z_NO_FLUSH);
                    unpacked += qint64(out.size() - z.avail_out);
                    ended = result != Z_OK || unpacked - rows > most;
                }
            }
        } else if (kind == "IEND" || (kind == "IDAT" && rows < 0)) {
            break;
        }
        if (!file.seek(next))
            break;
    }
    inflateEnd(&z);
    return rows < 0 ? -1 : qMax(qint64(0), unpacked - rows);
}

} // namespace IQPngChunks
