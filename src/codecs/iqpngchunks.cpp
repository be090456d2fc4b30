#include "codecs/iqpngchunks.h"

#include <QFile>

#include <csetjmp>
#include <cstring>
#include <memory>

#include <libdeflate.h>
#include <png.h>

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
        if (!walk->file.seek(walk->file.pos() + qint64(length)) || walk->file.pos() > walk->file.size())
            png_error(png, "cut short");
        return;
    }
    if (walk->file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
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
    const auto w = std::make_unique<Walk>();
    w->visit = &visit;
    w->file.setFileName(path);
    if (!w->file.open(QIODevice::ReadOnly) || !isSignature(w->file.read(8)))
        return false;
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

} // namespace IQPngChunks
