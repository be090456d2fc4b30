/*
 * Reads one still picture with libwebp. A header read from the first 64 KB gives its size, alpha
 * and kind, and the reading limit is checked against these. Only then is the whole file read into
 * memory and fed to libwebp's incremental decoder in 256 KB pieces, with the stop request checked
 * between pieces. read decodes into a QImage in Qt's 32-bit layout and decode into plain R, G, B
 * (A) bytes; both add the colour profile from the file's ICCP chunk and report a failed allocation
 * as over the limit.
 */
#include "codecs/iqwebpstillreader.h"

#include <QColorSpace>
#include <QFile>

#include <limits>
#include <new>

#include <webp/decode.h>
#include <webp/demux.h>

namespace {

using IQImageReadLimit::Refusal;

// Bytes handed to the decoder between two looks at the stop request: a few
// tens of milliseconds of decoding.
constexpr qsizetype kPieceBytes = 256 * 1024;
// Enough for the header of any file whose colour profile is of usual size;
// the picture's size and kind come first.
constexpr qint64 kHeaderBytes = 64 * 1024;

struct Header
{
    QSize size;
    bool alpha = false;
    // Lossless pictures, and those libwebp cannot tell yet, are costed as
    // lossless: libwebp keeps their whole picture in its own words too.
    bool lossless = true;
    // The file's whole size, counted as held because libwebp decodes from memory.
    qint64 fileBytes = 0;
};

bool readHeader(QFile& file, Header* header)
{
    const QByteArray head = file.read(kHeaderBytes);
    WebPBitstreamFeatures features;
    // A header that runs past the bytes read is still taken, as long as the sizes came out
    // positive.
    const VP8StatusCode status
        = WebPGetFeatures(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &features);
    if (status != VP8_STATUS_OK && status != VP8_STATUS_NOT_ENOUGH_DATA)
        return false;
    if (features.width <= 0 || features.height <= 0 || features.has_animation)
        return false;
    header->size = QSize(features.width, features.height);
    header->alpha = features.has_alpha;
    // Format 1 is lossy in libwebp's features; any other value, or a header not fully read, is
    // costed as lossless.
    header->lossless = status != VP8_STATUS_OK || features.format != 1;
    header->fileBytes = file.size();
    return true;
}

bool readHeader(const QString& path, Header* header)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && readHeader(file, header);
}

qint64 pixels(const Header& header)
{
    return qint64(header.size.width()) * header.size.height();
}

// libwebp's own: a lossless picture's words, or a lossy one's alpha plane,
// besides a few macroblock rows; and the file, which it reads from memory.
qint64 decoderBytes(const Header& header)
{
    // For a 1000 × 800 lossless picture: 3200000 bytes, plus 1000 × 4 × 64 = 256000 for the rows,
    // plus the file. A lossy one without alpha counts only the rows and the file.
    qint64 bytes = header.lossless ? 4 * pixels(header) : header.alpha ? pixels(header) : 0;
    bytes = IQImageReadLimit::sum(bytes, qint64(header.size.width()) * 4 * 64);
    return IQImageReadLimit::sum(bytes, header.fileBytes);
}

QByteArray colourProfile(const QByteArray& bytes)
{
    const WebPData data = {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> demux(WebPDemux(&data), WebPDemuxDelete);
    // Without the profile flag in the file's header, no chunk is looked for.
    if (!demux || !(WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ICCP_FLAG))
        return QByteArray();
    WebPChunkIterator chunk;
    QByteArray profile;
    if (WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk))
        profile = QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    // Released whether or not the chunk was found.
    WebPDemuxReleaseChunkIterator(&chunk);
    return profile;
}

// The whole file in memory once its header is read and the reading limit
// allows the file and what the read holds besides.
bool readFile(const QString& path, const std::function<qint64(const Header&)>& besides, Header* header, QByteArray* bytes, Refusal* refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !readHeader(file, header))
        return false;
    // The caller's share and libwebp's go to the limit together, before the file is read whole.
    if (!IQImageReadLimit::allows(besides(*header), decoderBytes(*header))) {
        *refusal = Refusal::OverLimit;
        return false;
    }
    // Back to the start, since the header read took the first bytes.
    file.seek(0);
    *bytes = file.read(header->fileBytes);
    // A file that reads short is treated as damaged.
    return bytes->size() == header->fileBytes;
}

// Decodes the whole file into the lines given, a piece at a time.
bool decode(const QByteArray& bytes, WEBP_CSP_MODE mode, uchar* lines, int bytesPerLine, size_t size,
            const std::function<bool()>& stopped)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return false;
    config.output.colorspace = mode;
    // libwebp writes straight into the caller's lines, so stride and size must describe that
    // buffer.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = lines;
    config.output.u.RGBA.stride = bytesPerLine;
    config.output.u.RGBA.size = size;
    const std::unique_ptr<WebPIDecoder, decltype(&WebPIDelete)> decoder(WebPIDecode(nullptr, 0, &config),
                                                                        WebPIDelete);
    if (!decoder)
        return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    // Each round gives libwebp all the bytes so far plus one more piece: a 600 KB file is handed
    // over at 256, 512 and 600 KB. SUSPENDED means it wants more.
    for (qsizetype given = 0; status == VP8_STATUS_SUSPENDED && given < bytes.size();) {
        if (stopped && stopped())
            return false;
        given = qMin(bytes.size(), given + kPieceBytes);
        status = WebPIUpdate(decoder.get(), data, size_t(given));
    }
    // Only a finished decode counts: a file whose data ends while still suspended fails here.
    return status == VP8_STATUS_OK;
}

QImage readImage(const QString& path, const std::function<bool()>& stopped, Refusal* refusal)
{
    Header header;
    QByteArray bytes;
    // The QImage costs 32 bits per pixel.
    const auto picture = [](const Header& h) { return IQImageReadLimit::pictureBytes(h.size.width(), h.size.height(), 32); };
    if (!readFile(path, picture, &header, &bytes, refusal))
        return QImage();
    QImage image(header.size, header.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A null QImage means its pixels could not be allocated, which is reported as over the limit.
    if (image.isNull()) {
        *refusal = Refusal::OverLimit;
        return QImage();
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const WEBP_CSP_MODE mode = MODE_BGRA;
#else
    const WEBP_CSP_MODE mode = MODE_ARGB;
#endif
    if (!decode(bytes, mode, image.bits(), int(image.bytesPerLine()), size_t(image.sizeInBytes()), stopped))
        return QImage();
    const QByteArray profile = colourProfile(bytes);
    if (!profile.isEmpty())
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
    return image;
}

IQWebpStillReader::Samples decodeSamples(const QString& path, qint64 extra, const std::function<bool()>& stopped,
                                         Refusal* refusal)
{
    Header header;
    QByteArray bytes;
    // What the caller holds, plus the 3 or 4 bytes per pixel decoded here.
    const auto samples = [extra](const Header& h) {
        return IQImageReadLimit::sum(extra, (h.alpha ? 4 : 3) * pixels(h));
    };
    if (!readFile(path, samples, &header, &bytes, refusal))
        return {};
    IQWebpStillReader::Samples decoded;
    decoded.size = header.size;
    decoded.bands = header.alpha ? 4 : 3;
    const qint64 bytesPerLine = qint64(decoded.bands) * header.size.width();
    // libwebp takes the stride as an int, so a wider row is refused.
    if (bytesPerLine > std::numeric_limits<int>::max()) {
        *refusal = Refusal::OverLimit;
        return {};
    }
    const size_t size = size_t(bytesPerLine) * size_t(header.size.height());
    // A failed new throws bad_alloc, which decode below catches.
    decoded.bytes.reset(new uchar[size]);
    if (!decode(bytes, header.alpha ? MODE_RGBA : MODE_RGB, decoded.bytes.get(), int(bytesPerLine), size, stopped))
        return {};
    decoded.profile = colourProfile(bytes);
    return decoded;
}

} // namespace

namespace IQWebpStillReader {

bool isWebp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    // RIFF at byte 0 and WEBP at byte 8.
    return header.startsWith("RIFF") && header.mid(8, 4) == "WEBP";
}

QSize stillSize(const QString& path)
{
    Header header;
    return readHeader(path, &header) ? header.size : QSize();
}

bool hasAlpha(const QString& path)
{
    Header header;
    return readHeader(path, &header) && header.alpha;
}

QImage read(const QString& path, const std::function<bool()>& stopped, Refusal* refusal)
{
    Refusal refused = Refusal::None;
    QImage image;
    // Should memory run out all the same, the file is refused, and the
    // program goes on.
    try {
        image = readImage(path, stopped, &refused);
    } catch (const std::bad_alloc&) {
        image = QImage();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    return image;
}

Samples decode(const QString& path, qint64 extra, const std::function<bool()>& stopped, Refusal* refusal)
{
    Refusal refused = Refusal::None;
    Samples samples;
    try {
        samples = decodeSamples(path, extra, stopped, &refused);
    } catch (const std::bad_alloc&) {
        samples = Samples();
        refused = Refusal::OverLimit;
    }
    if (refusal)
        *refusal = refused;
    return samples;
}

qint64 workingBytes(const QString& path, bool samples)
{
    Header header;
    if (!readHeader(path, &header))
        return 0;
    // Header only: libwebp's share, plus 3 or 4 bytes per pixel when the caller asks for samples.
    return IQImageReadLimit::sum(decoderBytes(header), samples ? (header.alpha ? 4 : 3) * pixels(header) : 0);
}

} // namespace IQWebpStillReader
