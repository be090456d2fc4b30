#include "codecs/iqpngrowreader.h"

#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqlanczosscaler.h"
#include "codecs/iqpngchunks.h"

#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kWholeFile = std::numeric_limits<qint64>::max();
// Rows decoded between two looks at the stop request.
constexpr int kRowsBetweenStops = 16;
// What libpng may read of the file after the last row: the end of the
// stream, its chunk's checksum, the next chunk's header; two of its reads
// of picture data, each unpacking to 8 MB at most.
constexpr qint64 kMostReadPastRows = 16 * 1024;

void failed(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

// A damaged file is left to Qt's reader and its messages.
void warned(png_structp, png_const_charp) {}

// The picture a header describes, and how this reader lays its rows.
struct Layout
{
    QSize stored;
    bool interlaced = false;
    bool deep = false;        // 16 bits a sample
    bool indexed = false;     // palette, or fewer than 8 bits a sample
    bool transparent = false; // a tRNS chunk
    bool grey = false;
    bool alpha = false;
    // 16-bit colour with a transparent colour, which Qt 6.4's reader makes
    // partly clear at random.
    bool deepColourKey = false;
};

// The texts of a file as libpng would keep them, unpacked by libdeflate:
// libpng unpacks each text twice through zlib, which for a file of texts
// unpacking to hundreds of megabytes takes seconds.
struct Texts
{
    void add(const char* key, const QString& value) { keysAndValues.emplace_back(QString::fromLatin1(key), value); }

    // The text unpacked and cut at its first zero byte, or nothing when it is
    // damaged or unpacks to more than libpng allocates for it besides its
    // prefix.
    std::optional<QByteArray> unpack(const char* data, size_t size, qsizetype prefix)
    {
        const qsizetype most = kMostChunkBytes - prefix - 1;
        if (most <= 0)
            return std::nullopt;
        const std::optional<size_t> unpacked =
            unpacker.unpack(reinterpret_cast<const unsigned char*>(data), size, size_t(most));
        if (!unpacked || *unpacked > size_t(most))
            return std::nullopt;
        return QByteArray(unpacker.bytes(), qsizetype(qstrnlen(unpacker.bytes(), *unpacked)));
    }

    // What libpng allocates for one text at most, with its prefix and
    // terminating zero; and how many texts it keeps.
#ifdef PNG_USER_CHUNK_MALLOC_MAX
    static constexpr qsizetype kMostChunkBytes = PNG_USER_CHUNK_MALLOC_MAX;
#else
    static constexpr qsizetype kMostChunkBytes = 8000000;
#endif
#ifdef PNG_USER_CHUNK_CACHE_MAX
    static constexpr int kMostTexts = PNG_USER_CHUNK_CACHE_MAX - 2;
#else
    static constexpr int kMostTexts = 998;
#endif

    IQPngChunks::Unpacker unpacker;
    int seen = 0;
    std::vector<std::pair<QString, QString>> keysAndValues;
};

// Everything a read holds that has a destructor, made before the jump point:
// libpng's errors jump past the destructors of anything made after.
struct Decode
{
    QFile file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Layout layout;
    QImage image;
    // Shrinking: one decoded row and the filter it goes through.
    std::vector<png_byte> row;
    std::unique_ptr<IQLanczosScaler> scaler;
    // Rows are being decoded; once the last one is whole, libpng reads
    // little more (see readFile).
    bool decoding = false;
    qint64 readPastRows = 0;
    bool whole = false;

    Decode() = default;
    Decode(const Decode&) = delete;
    Decode& operator=(const Decode&) = delete;
    ~Decode()
    {
        if (png)
            png_destroy_read_struct(&png, &info, nullptr);
    }
};

// libpng goes on unpacking the picture data after the last row, however
// long they run: a stream of a few megabytes can unpack to gigabytes. A
// picture's own stream ends within a few bytes, where libpng checks it as
// Qt's reader does; past that the decode ends, the picture whole.
void readFile(png_structp png, png_bytep data, size_t length)
{
    auto* d = static_cast<Decode*>(png_get_io_ptr(png));
    if (d->decoding && IQPngChunks::pictureComplete(png, d->info)) {
        d->readPastRows += qint64(length);
        if (d->readPastRows > kMostReadPastRows) {
            d->whole = true;
            png_error(png, "the picture is whole");
        }
    }
    if (d->file.read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "cut short");
}

// Opens the file and sets libpng up on it as Qt's reader does; false when it
// is no PNG.
bool prepare(Decode& d, const QString& path)
{
    d.file.setFileName(path);
    if (!d.file.open(QIODevice::ReadOnly) || !IQPngChunks::isSignature(d.file.read(8)))
        return false;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned);
    if (!d.png)
        return false;
    d.info = png_create_info_struct(d.png);
    return d.info != nullptr;
}

// Bytes up to the next zero byte, or null when there is none before the end.
const char* pastZero(const char* at, const char* end)
{
    const void* zero = std::memchr(at, 0, size_t(end - at));
    return zero ? static_cast<const char*>(zero) + 1 : nullptr;
}

// A text chunk as libpng takes it: a keyword of 1 to 79 bytes (any length
// in a plain text), the compression method 0, a text cut at its first zero
// byte; a damaged one, or one that unpacks to more than libpng allocates,
// is left out. Qt's reader reads international texts as UTF-8, the others
// as Latin-1.
void addText(Texts& texts, const IQPngChunks::Chunk& chunk)
{
    const char* name = chunk.name;
    if (std::strcmp(name, "tEXt") != 0 && std::strcmp(name, "zTXt") != 0 && std::strcmp(name, "iTXt") != 0)
        return;
    if (++texts.seen > Texts::kMostTexts || chunk.oversized)
        return;
    const char* data = reinterpret_cast<const char*>(chunk.data);
    const char* end = data + chunk.size;
    const char* afterKey = data ? pastZero(data, end) : nullptr;
    const qsizetype keyBytes = afterKey ? afterKey - data - 1 : qsizetype(chunk.size);
    const auto cut = [](const QByteArray& bytes) {
        return bytes.left(qsizetype(qstrnlen(bytes.constData(), size_t(bytes.size()))));
    };
    if (std::strcmp(name, "tEXt") == 0) {
        if (chunk.size == 0)
            return;
        const QByteArray key(data, keyBytes);
        const QByteArray text = afterKey ? cut(QByteArray(afterKey, end - afterKey)) : QByteArray();
        texts.add(key.constData(), QString::fromLatin1(text));
        return;
    }
    if (!afterKey || keyBytes < 1 || keyBytes > 79)
        return;
    if (std::strcmp(name, "zTXt") == 0) {
        if (end - afterKey < 1 || afterKey[0] != 0)
            return;
        const std::optional<QByteArray> text = texts.unpack(afterKey + 1, size_t(end - afterKey - 1), keyBytes + 2);
        if (text)
            texts.add(data, QString::fromLatin1(*text));
        return;
    }
    if (std::strcmp(name, "iTXt") == 0) {
        // Flag, method and two zeros at least.
        if (end - afterKey < 4 || (afterKey[0] != 0 && afterKey[0] != 1))
            return;
        const bool compressed = afterKey[0] == 1;
        if (compressed && afterKey[1] != 0)
            return;
        const char* language = afterKey + 2;
        const char* translated = pastZero(language, end);
        const char* body = translated ? pastZero(translated, end) : nullptr;
        if (!body)
            return;
        std::optional<QByteArray> text = QByteArray(body, end - body);
        if (compressed)
            text = texts.unpack(body, size_t(end - body), body - data);
        if (text)
            texts.add(data, QString::fromUtf8(cut(*text)));
    }
}

// The texts of the whole PNG at offset set on image in its order, those
// after the picture data last, as Qt's reader sets them; a text whose
// checksum is wrong is left out, as libpng leaves it out. False for a file
// cut short or damaged after the picture data, which Qt's reader fails on.
bool setTextsOf(const QString& path, qint64 offset, qint64 length, QImage& image)
{
    Texts texts;
    const bool whole = IQPngChunks::walk(path, offset, length, [&](const IQPngChunks::Chunk& chunk) {
        addText(texts, chunk);
        return true;
    });
    for (const auto& [key, value] : texts.keysAndValues)
        image.setText(key, value);
    return whole;
}

// Called after the jump point is set; may jump back. Texts and camera
// data are skipped unread (setTextsOf reads the texts), and so are colour
// profiles unless the picture is decoded.
void readHeader(Decode& d, bool decoding = true)
{
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_MAXIMUM_INFLATE_WINDOW)
    // Qt's reader takes streams that overstate their window; so does this one.
    png_set_option(d.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
#endif
    // libpng reads camera data a byte at a time.
    static const png_byte kinds[] = "tEXt\0zTXt\0iTXt\0eXIf\0iCCP";
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, kinds, decoding ? 4 : 5);
    png_set_read_fn(d.png, &d, readFile);
    png_set_sig_bytes(d.png, 8);
    png_read_info(d.png, d.info);
    Layout& l = d.layout;
    l.stored = QSize(int(png_get_image_width(d.png, d.info)), int(png_get_image_height(d.png, d.info)));
    l.interlaced = png_get_interlace_type(d.png, d.info) != PNG_INTERLACE_NONE;
    const int depth = png_get_bit_depth(d.png, d.info);
    const int type = png_get_color_type(d.png, d.info);
    l.deep = depth == 16;
    l.indexed = type == PNG_COLOR_TYPE_PALETTE || depth < 8;
    l.transparent = png_get_valid(d.png, d.info, PNG_INFO_tRNS);
    l.alpha = (type & PNG_COLOR_MASK_ALPHA) || l.transparent;
    l.grey = !(type & PNG_COLOR_MASK_COLOR) && !l.alpha;
    l.deepColourKey = l.deep && type == PNG_COLOR_TYPE_RGB && l.transparent;
}

// Shrunk, only an opaque 16-bit picture whose rows come top to bottom once:
// the filter would bleed clear pixels' colours and interlaced rows come in
// passes; 8-bit pictures stay with libvips, which holds twice the rows for
// 16-bit samples.
bool takesAt(const Layout& l, const QSize& size)
{
    if (l.stored.isEmpty() || l.indexed || l.transparent || size.isEmpty())
        return false;
    if (size == l.stored)
        return true;
    return size.width() <= l.stored.width() && size.height() <= l.stored.height() && l.deep && !l.interlaced
        && !l.alpha;
}

// libpng's two rows of the widest samples and zlib's window.
qint64 rowBytes(int width)
{
    return 2 * 8 * qint64(width) + 64 * 1024;
}

// Besides the picture: libpng's rows, and when shrunk our decoded row and
// the filter's.
qint64 readingBytes(const Layout& l, const QSize& size, int pixelBytes)
{
    if (size == l.stored)
        return rowBytes(l.stored.width());
    return IQImageReadLimit::sum(rowBytes(l.stored.width()) + qint64(l.stored.width()) * pixelBytes,
                                 IQLanczosScaler::workingBytes(l.stored, size, pixelBytes));
}

// Qt's format for the picture.
QImage::Format formatOf(const Layout& l)
{
    if (l.grey)
        return l.deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
    if (l.deep)
        return l.alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return l.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Asks libpng for rows in the picture's layout: grey bytes or words, or
// 32-bit words of Qt's RGB32/ARGB32, or 16-bit R, G, B, A in the machine's
// order. Returns the number of interlace passes.
int setTransforms(Decode& d)
{
    const Layout& l = d.layout;
    png_structp png = d.png;
    if (!l.grey)
        png_set_gray_to_rgb(png);
    if (l.deep) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_swap(png);
#endif
        if (!l.grey && !l.alpha)
            png_set_filler(png, 0xffff, PNG_FILLER_AFTER);
    } else if (!l.grey) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(png);
        if (!l.alpha)
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
        if (!l.alpha)
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
        else
            png_set_swap_alpha(png);
#endif
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, d.info);
    return passes;
}

// The row loop, after the jump point: no object here has a destructor.
bool decodeRows(Decode& d, int passes, const std::function<bool()>& stopped)
{
    const int height = d.layout.stored.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            if (y % kRowsBetweenStops == 0 && stopped && stopped())
                return false;
            // Each pass fills in the pixels of its own on the rows before.
            png_read_row(d.png, d.image.scanLine(y), nullptr);
        }
    }
    return true;
}

// The same, each row through the filter, whose rows land in the picture.
bool decodeShrunk(Decode& d, const std::function<bool()>& stopped)
{
    const int height = d.layout.stored.height();
    for (int y = 0; y < height; ++y) {
        if (y % kRowsBetweenStops == 0 && stopped && stopped())
            return false;
        png_read_row(d.png, d.row.data(), nullptr);
        d.scaler->addRow(d.row.data());
    }
    return true;
}

// The colour space Qt's reader takes from the chunks: an embedded profile
// over an sRGB chunk over a gamma with or without chromaticities.
QColorSpace colourSpaceOf(png_structp png, png_infop info)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileBytes = 0;
    if (png_get_valid(png, info, PNG_INFO_iCCP)
        && png_get_iCCP(png, info, &name, &compression, &profile, &profileBytes) && profile) {
        const QColorSpace embedded = QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char*>(profile), qsizetype(profileBytes)));
        if (embedded.isValid())
            return embedded;
    }
    int intent = -1;
    if (png_get_valid(png, info, PNG_INFO_sRGB) && png_get_sRGB(png, info, &intent) && intent >= 0 && intent <= 3)
        return QColorSpace::SRgb;
    double gamma = 0;
    if (!png_get_valid(png, info, PNG_INFO_gAMA) || !png_get_gAMA(png, info, &gamma) || !(gamma > 0))
        return QColorSpace();
    const float exponent = float(1.0 / gamma);
    double wx = 0, wy = 0, rx = 0, ry = 0, gx = 0, gy = 0, bx = 0, by = 0;
    if (png_get_valid(png, info, PNG_INFO_cHRM) && png_get_cHRM(png, info, &wx, &wy, &rx, &ry, &gx, &gy, &bx, &by)) {
        const QColorSpace chromatic(QPointF(wx, wy), QPointF(rx, ry), QPointF(gx, gy), QPointF(bx, by),
                                    QColorSpace::TransferFunction::Gamma, exponent);
        if (chromatic.isValid())
            return chromatic;
    }
    return QColorSpace(QColorSpace::Primaries::SRgb, QColorSpace::TransferFunction::Gamma, exponent);
}

// Resolution, offset and colour space as Qt's reader sets them; a
// resolution in no unit leaves Qt's default.
void setMetadata(Decode& d)
{
    QImage& image = d.image;
    const png_uint_32 x = png_get_x_pixels_per_meter(d.png, d.info);
    const png_uint_32 y = png_get_y_pixels_per_meter(d.png, d.info);
    if (x > 0 && x <= png_uint_32(INT_MAX))
        image.setDotsPerMeterX(int(x));
    if (y > 0 && y <= png_uint_32(INT_MAX))
        image.setDotsPerMeterY(int(y));
    png_int_32 offsetX = 0;
    png_int_32 offsetY = 0;
    int unit = 0;
    if (png_get_oFFs(d.png, d.info, &offsetX, &offsetY, &unit) && unit == PNG_OFFSET_PIXEL)
        image.setOffset(QPoint(offsetX, offsetY));
    const QColorSpace space = colourSpaceOf(d.png, d.info);
    if (space.isValid())
        image.setColorSpace(space);
}

// After the jump point: the picture at size, each row decoded into its
// place or through the filter. Whatever has a destructor is d's, so that a
// jump back from libpng frees it.
bool decode(Decode& d, const QSize& size, bool narrow, const std::function<bool()>& stopped,
            IQImageReadLimit::Refusal* refusal)
{
    if (narrow && d.layout.deep && size != d.layout.stored) {
        // Rounded to 8 bits as Qt converts 16-bit pictures.
        png_set_scale_16(d.png);
        d.layout.deep = false;
    }
    const QImage::Format format = formatOf(d.layout);
    const int pixelBytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    const QSize& stored = d.layout.stored;
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(size.width(), size.height(), pixelBytes * 8),
                                  readingBytes(d.layout, size, pixelBytes))) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return false;
    }
    const int passes = setTransforms(d);
    if (png_get_rowbytes(d.png, d.info) != size_t(stored.width()) * size_t(pixelBytes))
        return false;
    d.image = QImage(size, format);
    if (d.image.isNull())
        return false;
    const bool shrunk = size != stored;
    if (shrunk) {
        d.row.resize(size_t(stored.width()) * size_t(pixelBytes));
        d.scaler = std::make_unique<IQLanczosScaler>(stored, size, pixelBytes, IQLanczosScaler::RowSink());
        d.scaler->writeInto(d.image.bits(), d.image.bytesPerLine());
    }
    d.decoding = true;
    if (!(shrunk ? decodeShrunk(d, stopped) : decodeRows(d, passes, stopped)))
        return false;
    setMetadata(d);
    return true;
}

// After the decode ended on the picture's last row: what decode() had left
// to do. The last row is whole in its place, or in d.row for the filter.
QImage finishWhole(Decode& d)
{
    if (d.scaler)
        d.scaler->addRow(d.row.data());
    setMetadata(d);
    return std::move(d.image);
}

std::optional<Layout> readLayout(const QString& path)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return std::nullopt;
    if (setjmp(png_jmpbuf(d->png)))
        return std::nullopt;
    readHeader(*d, false);
    return d->layout;
}

// The header alone; none when the file cannot be opened or its header read.
// A conversion asks a file's header several questions on one thread before
// it decodes it: the last file's answer is kept while it stays the same.
std::optional<Layout> header(const QString& path)
{
    struct Known
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        std::optional<Layout> layout;
    };
    thread_local Known known;
    const QFileInfo file(path);
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    if (known.path != path || known.size != size || known.modified != modified || !file.exists())
        known = Known{path, size, modified, readLayout(path)};
    return known.layout;
}

// The picture alone, without its texts.
QImage decodePicture(const QString& path, const QSize& size, const std::function<bool()>& stopped,
                     IQImageReadLimit::Refusal* refusal, bool narrow)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return QImage();
    if (setjmp(png_jmpbuf(d->png)))
        return d->whole ? finishWhole(*d) : QImage();
    readHeader(*d);
    if (!takesAt(d->layout, size) || !decode(*d, size, narrow, stopped, refusal))
        return QImage();
    return std::move(d->image);
}

} // namespace

namespace IQPngRowReader {

QSize storedSize(const QString& path)
{
    const std::optional<Layout> layout = header(path);
    return layout ? layout->stored : QSize();
}

QImage::Format headerFormat(const QString& path)
{
    const std::optional<Layout> layout = header(path);
    return layout && !layout->stored.isEmpty() && !layout->indexed && !layout->transparent ? formatOf(*layout)
                                                                                           : QImage::Format_Invalid;
}

bool takes(const QString& path, const QSize& size)
{
    const std::optional<Layout> layout = header(path);
    return layout && takesAt(*layout, size);
}

qint64 workingBytes(const QString& path, const QSize& size)
{
    const std::optional<Layout> layout = header(path);
    if (!layout || !takesAt(*layout, size))
        return 0;
    return readingBytes(*layout, size, QImage::toPixelFormat(formatOf(*layout)).bitsPerPixel() / 8);
}

bool misreadByQt(const QString& path)
{
    const std::optional<Layout> layout = header(path);
    return layout && layout->deepColourKey;
}

bool narrows(const QString& path, const QSize& size)
{
    const std::optional<Layout> layout = header(path);
    return layout && takesAt(*layout, size) && size != layout->stored && layout->deep;
}

void setMetadata(const QString& path, QImage& image)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return;
    if (setjmp(png_jmpbuf(d->png)))
        return;
    readHeader(*d);
    d->image = image;
    setMetadata(*d);
    image = d->image;
    setTexts(path, 0, kWholeFile, image);
}

QImage read(const QString& path, const QSize& size, const std::function<bool()>& stopped,
            IQImageReadLimit::Refusal* refusal, bool narrow)
{
    QImage image = decodePicture(path, size, stopped, refusal, narrow);
    if (!image.isNull() && !setTexts(path, 0, kWholeFile, image))
        return QImage();
    return image;
}

bool setTexts(const QString& path, qint64 offset, qint64 length, QImage& image)
{
    return setTextsOf(path, offset, length, image);
}

} // namespace IQPngRowReader
