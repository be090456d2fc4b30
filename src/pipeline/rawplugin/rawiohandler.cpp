#include "pipeline/rawplugin/rawiohandler.h"

#include <QImage>
#include <QLoggingCategory>
#include <QSize>
#include <QTransform>
#include <QVariant>

#include <libraw/libraw.h>

#include "codecs/iqfilecost.h"

class RawIOHandlerPrivate
{
public:
    explicit RawIOHandlerPrivate(RawIOHandler* q)
        : q(q)
    {
    }

    ~RawIOHandlerPrivate()
    {
        delete raw;
        delete stream;
    }

    bool load(QIODevice* device);

    LibRaw* raw = nullptr;
    LibRaw_buffer_datastream* stream = nullptr;
    QByteArray data;
    QSize defaultSize { -1, -1 };
    QSize scaledSize { -1, -1 };
    RawIOHandler* q;
};

namespace {

Q_LOGGING_CATEGORY(lcRaw, "iq.raw", QtInfoMsg)

// Enough for the signature of every RAW container.
constexpr qint64 kHeadBytes = 16;

quint16 tiffShort(const QByteArray& bytes, qint64 at, bool bigEndian)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return bigEndian ? quint16((p[0] << 8) | p[1]) : quint16((p[1] << 8) | p[0]);
}

quint32 tiffLong(const QByteArray& bytes, qint64 at, bool bigEndian)
{
    const quint32 a = tiffShort(bytes, at, bigEndian);
    const quint32 b = tiffShort(bytes, at + 2, bigEndian);
    return bigEndian ? (a << 16) | b : (b << 16) | a;
}

// A TIFF file is a camera's when its first directory names a DNG version or
// the camera's maker; a plain TIFF is left to Qt's TIFF reader. The
// directory is read where it lies, a few hundred bytes.
bool isCameraTiff(QIODevice* device, const QByteArray& head, bool bigEndian)
{
    const quint32 offset = tiffLong(head, 4, bigEndian);
    if (offset < 8 || !device->seek(offset))
        return false;
    const QByteArray countBytes = device->read(2);
    if (countBytes.size() != 2)
        return false;
    const int count = tiffShort(countBytes, 0, bigEndian);
    if (count > 1000)
        return false;
    const QByteArray entries = device->read(qint64(count) * 12);
    for (qint64 entry = 0; entry + 12 <= entries.size(); entry += 12) {
        const quint16 tag = tiffShort(entries, entry, bigEndian);
        if (tag == 0xc612 || tag == 0x010f) // DNGVersion, Make
            return true;
    }
    return false;
}

// Whether the file starts like a RAW container LibRaw reads. Moves the device.
bool hasRawSignature(QIODevice* device)
{
    if (!device->seek(0))
        return false;
    const QByteArray head = device->read(kHeadBytes);
    if (head.size() < 16)
        return false;
    if (head.startsWith("FUJIFILMCCD-RAW") || head.startsWith("FOVb") || head.startsWith(QByteArray("\0MRM", 4)))
        return true;
    if (head.startsWith("IIRO") || head.startsWith("IIRS") || head.startsWith("MMOR")
        || head.startsWith(QByteArray("IIU\0", 4)))
        return true; // Olympus, Panasonic
    if (head.startsWith("II") && head.mid(6, 8) == "HEAPCCDR")
        return true; // Canon CRW
    if (head.mid(4, 8) == "ftypcrx ")
        return true; // Canon CR3
    const bool little = head.startsWith(QByteArray("II*\0", 4));
    const bool big = head.startsWith(QByteArray("MM\0*", 4));
    if (!little && !big)
        return false;
    if (head.mid(8, 2) == "CR")
        return true; // Canon CR2
    return isCameraTiff(device, head, big);
}

// Turns an embedded preview upright; LibRaw leaves that to the caller.
QImage orient(const QImage& image, int flip)
{
    int angle = 0;
    if (flip == 3)
        angle = 180;
    else if (flip == 5)
        angle = -90;
    else if (flip == 6)
        angle = 90;
    if (angle == 0)
        return image;
    QTransform rotation;
    rotation.rotate(angle);
    return image.transformed(rotation, Qt::FastTransformation);
}

// LibRaw's bitmap (8 or 16 bits a sample, 1 or 3 colours) as RGB32.
QImage bitmapImage(const libraw_processed_image_t* processed)
{
    const int width = processed->width;
    const int height = processed->height;
    const int colours = processed->colors;
    const int bytesPerSample = processed->bits == 16 ? 2 : 1;
    const qint64 needed = qint64(width) * height * colours * bytesPerSample;
    if (width <= 0 || height <= 0 || colours <= 0 || needed > qint64(processed->data_size))
        return QImage();

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const uchar* source = processed->data;
    // 16-bit samples come in the machine's order; their high byte is kept.
    auto sample = [bytesPerSample](const uchar* at, int index) -> int {
        if (bytesPerSample == 1)
            return at[index];
        return reinterpret_cast<const quint16*>(at)[index] >> 8;
    };
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (colours == 3) {
                line[x] = qRgb(sample(source, 0), sample(source, 1), sample(source, 2));
            } else {
                const int grey = sample(source, 0);
                line[x] = qRgb(grey, grey, grey);
            }
            source += colours * bytesPerSample;
        }
    }
    return image;
}

// LibRaw's own handlers print damaged-file complaints on stderr; the
// failure already shows as a read that returns false.
void ignoreDataError(void*, const char*, const int)
{
}

void ignoreMemoryError(void*, const char*, const char*)
{
}

} // namespace

bool RawIOHandlerPrivate::load(QIODevice* device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 position = device->pos();
    device->seek(0);
    if (raw)
        return true;

    data = device->readAll();
    // LibRaw reads straight from these bytes; they must not be shared.
    data.detach();
    stream = new LibRaw_buffer_datastream(data.data(), size_t(data.size()));
    raw = new LibRaw(0);
    raw->set_dataerror_handler(ignoreDataError, nullptr);
    raw->set_memerror_handler(ignoreMemoryError, nullptr);
    libraw_output_params_t& params = raw->imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1;
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;

    if (data.isEmpty() || raw->open_datastream(stream) != LIBRAW_SUCCESS) {
        device->seek(position);
        delete raw;
        raw = nullptr;
        delete stream;
        stream = nullptr;
        data.clear();
        return false;
    }

    defaultSize = QSize(raw->imgdata.sizes.width, raw->imgdata.sizes.height);
    const int flip = raw->imgdata.sizes.flip;
    if (flip == 5 || flip == 6)
        defaultSize.transpose();
    return true;
}

RawIOHandler::RawIOHandler()
    : d(new RawIOHandlerPrivate(this))
{
}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canRead() const
{
    if (!device())
        return false;
    if (!canRead(device()))
        return false;
    setFormat("raw");
    return true;
}

bool RawIOHandler::canRead(QIODevice* device)
{
    // Qt asks every plug-in about every file it cannot place: answer from a
    // look at the first bytes and leave the device where it was.
    if (!device || device->isSequential() || !device->isReadable())
        return false;
    const qint64 position = device->pos();
    const bool raw = hasRawSignature(device);
    device->seek(position);
    return raw;
}

bool RawIOHandler::read(QImage* image)
{
    if (!d->load(device()))
        return false;

    LibRaw* raw = d->raw;
    const QSize wanted = d->scaledSize.width() >= 0 && d->scaledSize.height() >= 0 ? d->scaledSize : d->defaultSize;

    libraw_processed_image_t* processed = nullptr;
    int error = LIBRAW_SUCCESS;
    const bool usePreview = wanted.width() < raw->imgdata.thumbnail.twidth
        || wanted.height() < raw->imgdata.thumbnail.theight;
    if (usePreview) {
        qCDebug(lcRaw, "Using thumbnail");
        if (raw->unpack_thumb() != LIBRAW_SUCCESS)
            return false;
        processed = raw->dcraw_make_mem_thumb(&error);
    } else {
        qCDebug(lcRaw, "Decoding raw data");
        if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
            return false;
        processed = raw->dcraw_make_mem_image(&error);
    }
    if (!processed)
        return false;

    QImage result;
    if (processed->type == LIBRAW_IMAGE_JPEG) {
        // Weighed as a JPEG file is: a preview of thousands of scans keeps
        // Qt's reader for minutes.
        const QByteArray jpeg =
            QByteArray::fromRawData(reinterpret_cast<const char*>(processed->data), qsizetype(processed->data_size));
        if (IQFileCost::weighJpeg(jpeg).verdict == IQFileCost::Verdict::Allowed) {
            result.loadFromData(jpeg, "JPEG");
            result = orient(result, raw->imgdata.sizes.flip);
        }
    } else {
        result = bitmapImage(processed);
        // The full decode comes out upright; bitmap previews do not.
        if (usePreview)
            result = orient(result, raw->imgdata.sizes.flip);
    }
    LibRaw::dcraw_clear_mem(processed);
    if (result.isNull())
        return false;

    if (result.size() != wanted && !wanted.isEmpty())
        result = result.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *image = result;
    return true;
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        d->load(device());
        return d->defaultSize;
    case ScaledSize:
        return d->scaledSize;
    case ImageFormat:
        return QImage::Format_RGB32;
    default:
        return QVariant();
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant& value)
{
    if (option == ScaledSize)
        d->scaledSize = value.toSize();
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}
