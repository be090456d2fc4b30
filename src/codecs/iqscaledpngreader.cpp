#include "codecs/iqscaledpngreader.h"

#include <QFile>

#include <png.h>

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqpngchunks.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

void failed(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

void warned(png_structp, png_const_charp) {}

struct FileCloser
{
    void operator()(FILE* file) const { fclose(file); }
};

// Sums of premultiplied channels of the source pixels that fall on one row
// of the result.
struct RowSums
{
    std::vector<quint64> channels; // r, g, b, a per output column
    std::vector<quint32> counts;   // source pixels per output column
};

// What the decode allocates and where it is. Owned by the caller from
// before its setjmp: libpng's errors jump past the destructors of anything
// made in between.
struct DecodeBuffers
{
    QImage image;
    std::vector<png_byte> row;
    RowSums sums;
    std::vector<int> column;
    int outRow = 0;
    FILE* file = nullptr;
    png_infop info = nullptr;
    // Rows are being decoded; once the last one is whole, libpng reads
    // little more (see readFile).
    bool decoding = false;
    qint64 readPastRows = 0;
    bool whole = false;
};

// What libpng may read of the file after the last row: the end of the
// stream, its chunk's checksum, the next chunk's header.
constexpr qint64 kMostReadPastRows = 16 * 1024;

// libpng goes on unpacking the picture data after the last row, however
// long they run: past the few bytes a picture's own stream ends in, the
// decode ends, the picture whole.
void readFile(png_structp png, png_bytep data, size_t length)
{
    auto* buffers = static_cast<DecodeBuffers*>(png_get_io_ptr(png));
    if (buffers->decoding && IQPngChunks::pictureComplete(png, buffers->info)) {
        buffers->readPastRows += qint64(length);
        if (buffers->readPastRows > kMostReadPastRows) {
            buffers->whole = true;
            png_error(png, "the picture is whole");
        }
    }
    if (fread(data, 1, length, buffers->file) != length)
        png_error(png, "cut short");
}

// Adds source row y, in buffers->row, to the sums of its result row, and
// writes that result row once its last source row is in.
void addRow(DecodeBuffers& buffers, png_uint_32 y, png_uint_32 width, png_uint_32 height)
{
    QImage& image = buffers.image;
    const int tw = image.width();
    const int th = image.height();
    RowSums& sums = buffers.sums;
    const png_byte* p = buffers.row.data();
    for (png_uint_32 x = 0; x < width; ++x, p += 4) {
        quint64* s = &sums.channels[size_t(buffers.column[x]) * 4];
        const quint32 a = p[3];
        s[0] += quint32(p[0]) * a;
        s[1] += quint32(p[1]) * a;
        s[2] += quint32(p[2]) * a;
        s[3] += a;
        ++sums.counts[size_t(buffers.column[x])];
    }
    // The source rows of one result row end where the next one's begin.
    if (y + 1 < height && int(quint64(y + 1) * quint64(th) / height) == buffers.outRow)
        return;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(buffers.outRow));
    for (int x = 0; x < tw; ++x) {
        const quint64* s = &sums.channels[size_t(x) * 4];
        const quint64 n = qMax<quint64>(1, sums.counts[size_t(x)]);
        // Colours were weighted by alpha (0-255): premultiplied, as stored.
        out[x] = qRgba(int(s[0] / (n * 255)), int(s[1] / (n * 255)), int(s[2] / (n * 255)), int(s[3] / n));
    }
    std::fill(sums.channels.begin(), sums.channels.end(), 0);
    std::fill(sums.counts.begin(), sums.counts.end(), 0);
    ++buffers.outRow;
}

// The rows of an opened, non-interlaced PNG averaged into a picture of the
// box's size. libpng's errors jump out of here to the caller's setjmp.
void decodeShrunk(png_structp png, png_infop info, const QSize& box, DecodeBuffers* buffers, QImage* result,
                  QSize* stored)
{
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (qint64(width) * height <= IQScaledPngReader::minPixels
        || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return;
    // Every kind of PNG as 8-bit RGBA rows.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        return;

    *stored = QSize(int(width), int(height));
    const QSize target = stored->scaled(box, Qt::KeepAspectRatio).boundedTo(*stored).expandedTo(QSize(1, 1));
    const int tw = target.width();
    const int th = target.height();
    // A source row, a column index per source pixel, the sums of a result row.
    const qint64 working = qint64(width) * (4 + qint64(sizeof(int))) + qint64(tw) * (4 * 8 + 4);
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(tw, th, 32), working))
        return;
    QImage& image = buffers->image;
    image = QImage(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    std::vector<png_byte>& row = buffers->row;
    row.assign(size_t(width) * 4, 0);
    RowSums& sums = buffers->sums;
    sums.channels.assign(size_t(tw) * 4, 0);
    sums.counts.assign(size_t(tw), 0);
    std::vector<int>& column = buffers->column;
    column.assign(width, 0);
    for (png_uint_32 x = 0; x < width; ++x)
        column[x] = int(quint64(x) * quint64(tw) / width);

    buffers->decoding = true;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        addRow(*buffers, y, width, height);
    }
    *result = image;
}

} // namespace

QImage IQScaledPngReader::read(const QString& path, const QSize& box, QSize* storedSize)
{
    if (box.isEmpty())
        return QImage();
    std::unique_ptr<FILE, FileCloser> file(fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return QImage();
    QByteArray signature(8, Qt::Uninitialized);
    if (fread(signature.data(), 1, 8, file.get()) != 8 || !IQPngChunks::isSignature(signature))
        return QImage();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned);
    if (!png)
        return QImage();
    png_infop info = png_create_info_struct(png);
    QImage result;
    QSize stored;
    const auto buffers = std::make_unique<DecodeBuffers>();
    if (!info || setjmp(png_jmpbuf(png))) {
        // Ended on the last row, which is whole in its buffer.
        if (buffers->whole) {
            addRow(*buffers, png_uint_32(stored.height() - 1), png_uint_32(stored.width()),
                   png_uint_32(stored.height()));
            result = buffers->image;
        }
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (!result.isNull() && storedSize)
            *storedSize = stored;
        return result;
    }
    buffers->file = file.get();
    buffers->info = info;
    png_set_read_fn(png, buffers.get(), readFile);
    png_set_sig_bytes(png, 8);
    // A thumbnail has no use for texts and profiles, which libpng would
    // unpack, each of them twice, nor for camera data, which it reads a byte
    // at a time.
    static const png_byte kinds[] = "tEXt\0zTXt\0iTXt\0iCCP\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kinds, 5);
    try {
        decodeShrunk(png, info, box, buffers.get(), &result, &stored);
    } catch (const std::bad_alloc&) {
        result = QImage(); // a failed read, not the end of the program
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!result.isNull() && storedSize)
        *storedSize = stored;
    return result;
}
