#include "pipeline/iqpngrowreader.h"

#include "pipeline/iqpngfilter.h"
#include "pipeline/iqpixelrows.h"

#include <QColorSpace>
#include <QFile>

#include <zlib.h>

#include <climits>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Rows decoded between two looks at the stop check.
constexpr int kStopRows = 16;
// Compressed bytes read from the file at a time.
constexpr qint64 kInputBytes = 64 * 1024;
// A colour profile larger than this is no profile.
constexpr uLong kMaxProfileBytes = 16 * 1024 * 1024;

constexpr uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

enum class ColourType : uchar
{
    Grey = 0,
    Rgb = 2,
    Palette = 3,
    GreyAlpha = 4,
    Rgba = 6
};

quint32 bigEndian32(const uchar* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

constexpr quint32 chunkType(const char (&name)[5])
{
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 | quint32(uchar(name[2])) << 8
        | uchar(name[3]);
}

// What the chunks before the image data say.
struct Header
{
    QSize size;
    int channels = 0;
    qint64 dotsPerMeterX = 0;
    qint64 dotsPerMeterY = 0;
    QByteArray profile;
};

// A PNG file read chunk by chunk; every chunk it uses is checked against its CRC.
class ChunkFile
{
public:
    explicit ChunkFile(const QString& path)
        : file(path)
    { }

    bool open()
    {
        uchar signature[8];
        return file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char*>(signature), 8) == 8
            && std::memcmp(signature, kSignature, 8) == 0;
    }

    // Moves to the next chunk's data; false at a damaged or missing header.
    bool next()
    {
        uchar head[8];
        if (file.read(reinterpret_cast<char*>(head), 8) != 8)
            return false;
        length = bigEndian32(head);
        type = bigEndian32(head + 4);
        left = length;
        crc = crc32(crc32(0L, Z_NULL, 0), head + 4, 4);
        return length <= 0x7fffffffu;
    }

    // Up to maxBytes of the chunk's data; false when the file ends first.
    qint64 readData(uchar* to, qint64 maxBytes)
    {
        const qint64 n = qMin(maxBytes, left);
        if (n > 0 && file.read(reinterpret_cast<char*>(to), n) != n)
            return -1;
        crc = crc32(crc, to, uInt(n));
        left -= n;
        return n;
    }

    // The whole chunk's data, checked.
    bool readAll(QByteArray* data)
    {
        // A length past the end of the file allocates nothing.
        if (length > file.size() - file.pos())
            return false;
        data->resize(qsizetype(length));
        return readData(reinterpret_cast<uchar*>(data->data()), length) == length && checkCrc();
    }

    // After the chunk's data: whether it came as written.
    bool checkCrc()
    {
        uchar stored[4];
        return left == 0 && file.read(reinterpret_cast<char*>(stored), 4) == 4 && bigEndian32(stored) == crc;
    }

    // Passes over the rest of a chunk this reader does not use.
    bool skip() { return file.seek(file.pos() + left + 4); }

    quint32 type = 0;
    qint64 length = 0;
    qint64 left = 0;

private:
    QFile file;
    uLong crc = 0;
};

// An iCCP chunk: name, a zero, method 0, then the zlib-compressed profile.
bool inflateProfile(const QByteArray& chunk, QByteArray* profile)
{
    const qsizetype nameEnd = chunk.indexOf('\0');
    if (nameEnd < 1 || nameEnd + 2 > chunk.size() || chunk.at(nameEnd + 1) != 0)
        return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.constData() + nameEnd + 2));
    stream.avail_in = uInt(chunk.size() - nameEnd - 2);
    int result = Z_OK;
    profile->clear();
    while (result == Z_OK && uLong(profile->size()) < kMaxProfileBytes) {
        const qsizetype done = profile->size();
        profile->resize(done + 64 * 1024);
        stream.next_out = reinterpret_cast<Bytef*>(profile->data() + done);
        stream.avail_out = 64 * 1024;
        result = inflate(&stream, Z_NO_FLUSH);
        profile->resize(profile->size() - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

// Reads the chunks up to the first image data; false for a file this reader
// does not take. The file is left at the start of that data.
bool readHeader(ChunkFile& file, Header* header)
{
    if (!file.open() || !file.next() || file.type != chunkType("IHDR") || file.length != 13)
        return false;
    QByteArray ihdr;
    if (!file.readAll(&ihdr))
        return false;
    const auto* p = reinterpret_cast<const uchar*>(ihdr.constData());
    const quint32 width = bigEndian32(p);
    const quint32 height = bigEndian32(p + 4);
    const auto colourType = ColourType(p[9]);
    // Deeper samples, palettes and grey with alpha come out of libvips in
    // other layouts; interlaced rows come in seven passes.
    if (width == 0 || height == 0 || width > 0x3fffffffu / 4 || height > 0x7fffffffu || p[8] != 8 || p[10] != 0
        || p[11] != 0 || p[12] != 0)
        return false;
    switch (colourType) {
    case ColourType::Grey:
        header->channels = 1;
        break;
    case ColourType::Rgb:
        header->channels = 3;
        break;
    case ColourType::Rgba:
        header->channels = 4;
        break;
    default:
        return false;
    }
    header->size = QSize(int(width), int(height));
    for (;;) {
        if (!file.next())
            return false;
        if (file.type == chunkType("IDAT"))
            return true;
        QByteArray data;
        if (file.type == chunkType("pHYs") || file.type == chunkType("iCCP")) {
            if (file.length > qint64(kMaxProfileBytes) || !file.readAll(&data))
                return false;
            if (file.type == chunkType("pHYs") && data.size() == 9 && data.at(8) == 1) {
                const auto* phys = reinterpret_cast<const uchar*>(data.constData());
                header->dotsPerMeterX = bigEndian32(phys);
                header->dotsPerMeterY = bigEndian32(phys + 4);
            } else if (file.type == chunkType("iCCP") && !inflateProfile(data, &header->profile)) {
                return false;
            }
            continue;
        }
        // A transparent colour makes grey or RGB pictures translucent;
        // IEND or another critical chunk before any data is a damaged file.
        // A suggested palette is allowed in colour pictures.
        const bool critical = !(file.type & 0x20000000u);
        if (file.type == chunkType("tRNS") || (critical && !(file.type == chunkType("PLTE") && header->channels > 1)))
            return false;
        if (!file.skip())
            return false;
    }
}

#ifdef __SSE2__
// One pixel of Bytes bytes in the low 16-bit lanes.
template <int Bytes> inline __m128i loadPixel(const uchar* p)
{
    quint32 v = 0;
    std::memcpy(&v, p, Bytes);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i absolute(__m128i v)
{
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// Paeth for pixels of three or four bytes, all bytes of a pixel at once: each
// pixel needs the one before it, so the bytes go across, not along, the row.
template <int Bytes> void paethPixels(uchar* row, const uchar* prior, int bytes)
{
    const __m128i low = _mm_set1_epi16(0xff);
    __m128i a = _mm_setzero_si128();
    __m128i c = _mm_setzero_si128();
    for (int i = 0; i < bytes; i += Bytes) {
        const __m128i b = loadPixel<Bytes>(prior + i);
        const __m128i x = loadPixel<Bytes>(row + i);
        const __m128i bc = _mm_sub_epi16(b, c);
        const __m128i ac = _mm_sub_epi16(a, c);
        const __m128i pa = absolute(bc);
        const __m128i pb = absolute(ac);
        const __m128i pc = absolute(_mm_add_epi16(bc, ac));
        const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        const __m128i predicted = select(_mm_cmpeq_epi16(pa, least), a, select(_mm_cmpeq_epi16(pb, least), b, c));
        a = _mm_and_si128(_mm_add_epi16(predicted, x), low);
        const quint32 v = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(a, a)));
        std::memcpy(row + i, &v, Bytes);
        c = b;
    }
}
#endif

// Undoes a row's filter in place; prior is the row above, unfiltered (zeros
// above the first row).
bool unfilter(IQPngFilter filter, uchar* row, const uchar* prior, int bytes, int pixelBytes)
{
    switch (filter) {
    case IQPngFilter::None:
        return true;
    case IQPngFilter::Sub:
        for (int i = pixelBytes; i < bytes; ++i)
            row[i] = uchar(row[i] + row[i - pixelBytes]);
        return true;
    case IQPngFilter::Up:
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(row[i] + prior[i]);
        return true;
    case IQPngFilter::Average:
        for (int i = 0; i < pixelBytes; ++i)
            row[i] = uchar(row[i] + (prior[i] >> 1));
        for (int i = pixelBytes; i < bytes; ++i)
            row[i] = uchar(row[i] + ((row[i - pixelBytes] + prior[i]) >> 1));
        return true;
    case IQPngFilter::Paeth:
#ifdef __SSE2__
        if (pixelBytes == 3 || pixelBytes == 4) {
            if (pixelBytes == 3)
                paethPixels<3>(row, prior, bytes);
            else
                paethPixels<4>(row, prior, bytes);
            return true;
        }
#endif
        for (int i = 0; i < pixelBytes; ++i)
            row[i] = uchar(row[i] + prior[i]);
        for (int i = pixelBytes; i < bytes; ++i)
            row[i] = uchar(row[i] + pngPaethPredictor(row[i - pixelBytes], prior[i], prior[i - pixelBytes]));
        return true;
    }
    return false;
}

// One unfiltered row into the picture's row, as Qt lays out its pixels.
void layRow(const uchar* from, uchar* line, int width, int channels)
{
    auto* words = reinterpret_cast<quint32*>(line);
    switch (channels) {
    case 1:
        std::memcpy(line, from, size_t(width));
        break;
    case 3:
        IQPixelRows::rgbToRgb32(from, words, width);
        break;
    default:
        for (int x = 0; x < width; ++x, from += 4)
            words[x] = quint32(from[3]) << 24 | quint32(from[0]) << 16 | quint32(from[1]) << 8 | from[2];
        break;
    }
}

// Inflates the image data chunk by chunk into rows and lays each into image.
class RowInflater
{
public:
    RowInflater(ChunkFile& file, QImage& image, int channels)
        : file(file)
        , image(image)
        , channels(channels)
        , width(image.width())
        , bytes(image.width() * channels)
    {
        // One filter byte, then the row; the row above is the other buffer.
        current.assign(size_t(bytes) + 1, 0);
        prior.assign(size_t(bytes) + 1, 0);
        input.resize(size_t(kInputBytes));
    }

    ~RowInflater()
    {
        if (started)
            inflateEnd(&stream);
    }

    bool run(const std::function<bool()>& stopped)
    {
        if (inflateInit(&stream) != Z_OK)
            return false;
        started = true;
        const int height = image.height();
        for (int y = 0; y < height; ++y) {
            if (y % kStopRows == 0 && stopped && stopped())
                return false;
            if (!inflateRow())
                return false;
            uchar* row = current.data() + 1;
            if (current[0] > uchar(IQPngFilter::Paeth)
                || !unfilter(IQPngFilter(current[0]), row, prior.data() + 1, bytes, channels))
                return false;
            layRow(row, image.scanLine(y), width, channels);
            current.swap(prior);
        }
        return finishStream();
    }

private:
    // Fills the current row with its filter byte and bytes.
    bool inflateRow()
    {
        stream.next_out = current.data();
        stream.avail_out = uInt(bytes + 1);
        while (stream.avail_out > 0) {
            if (stream.avail_in == 0 && !refill())
                return false;
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                return stream.avail_out == 0 && (ended = true);
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
        }
        return true;
    }

    // After the last row the stream must end there, its checksum right.
    bool finishStream()
    {
        uchar spare[1];
        while (!ended) {
            if (stream.avail_in == 0 && !refill())
                return false;
            stream.next_out = spare;
            stream.avail_out = 1;
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END)
                ended = stream.avail_out == 1;
            else if (result != Z_OK || stream.avail_out == 0)
                return false;
        }
        return chunkDone() || file.checkCrc();
    }

    bool chunkDone() const { return file.left == 0 && checked; }

    // More compressed bytes: the rest of this IDAT chunk, else the next one.
    bool refill()
    {
        while (file.left == 0) {
            if (!checked && !file.checkCrc())
                return false;
            checked = false;
            if (!file.next() || file.type != chunkType("IDAT"))
                return false;
        }
        const qint64 n = file.readData(input.data(), kInputBytes);
        if (n <= 0)
            return false;
        if (file.left == 0) {
            if (!file.checkCrc())
                return false;
            checked = true;
        }
        stream.next_in = input.data();
        stream.avail_in = uInt(n);
        return true;
    }

    ChunkFile& file;
    QImage& image;
    const int channels;
    const int width;
    const int bytes;
    std::vector<uchar> current;
    std::vector<uchar> prior;
    std::vector<uchar> input;
    z_stream stream{};
    bool started = false;
    bool ended = false;
    // Whether the current chunk's CRC has been read and found right.
    bool checked = false;
};

} // namespace

namespace IQPngRowReader {

QSize plainSize(const QString& path)
{
    ChunkFile file(path);
    Header header;
    return readHeader(file, &header) ? header.size : QSize();
}

qint64 workingBytes(int width)
{
    // Two rows, the input buffer and zlib's window and tables.
    return 2 * 4 * qint64(qMax(0, width)) + kInputBytes + 64 * 1024;
}

QImage read(const QString& path, const std::function<bool()>& stopped, IQImageReadLimit::Refusal* refusal)
{
    ChunkFile file(path);
    Header header;
    if (!readHeader(file, &header))
        return QImage();
    const QImage::Format format = header.channels == 1 ? QImage::Format_Grayscale8
        : header.channels == 3                         ? QImage::Format_RGB32
                                                       : QImage::Format_ARGB32;
    const int depth = header.channels == 1 ? 8 : 32;
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(header.size.width(), header.size.height(), depth),
                                  workingBytes(header.size.width()))) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    QImage image(header.size, format);
    if (image.isNull())
        return QImage();
    RowInflater rows(file, image, header.channels);
    if (!rows.run(stopped))
        return QImage();
    if (header.dotsPerMeterX > 0 && header.dotsPerMeterY > 0 && header.dotsPerMeterX <= INT_MAX
        && header.dotsPerMeterY <= INT_MAX) {
        image.setDotsPerMeterX(int(header.dotsPerMeterX));
        image.setDotsPerMeterY(int(header.dotsPerMeterY));
    }
    if (!header.profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(header.profile));
    return image;
}

} // namespace IQPngRowReader
