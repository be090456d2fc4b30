#include "pipeline/iqwebpsavinghelper.h"

#include <QColorSpace>
#include <QtEndian>
#include <QtGlobal>

#include <webp/encode.h>

#include "pipeline/iqimagesavinghelper.h"
#include "pipeline/iqoutputfile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// libwebp's progress hook; the animation encoder copies it into the
// pictures it encodes, so a long frame can be left half-way.
int continueUnlessStopped(int, const WebPPicture* picture)
{
    const auto* check = static_cast<const std::function<bool()>*>(picture->user_data);
    return (*check)() ? 0 : 1;
}

// Whether every pixel's top byte is 0xff, so the words read as opaque ARGB.
bool opaqueWords(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xff000000;
        for (int x = 0; x < image.width(); ++x)
            all &= line[x];
        if ((all & 0xff000000) != 0xff000000)
            return false;
    }
    return true;
}

// libwebp's output callback: the encoded bytes go straight to the file.
int writeToFile(const uint8_t* data, size_t size, const WebPPicture* picture)
{
    auto* file = static_cast<IQOutputFile*>(picture->custom_ptr);
    return file->write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size) ? 1 : 0;
}

qint64 pixels(const QSize& size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// What libwebp's error means to the user; empty for a stop, which is no failure.
QString encoderFailure(WebPEncodingError error)
{
    switch (error) {
    case VP8_ENC_ERROR_USER_ABORT:
        return QString();
    case VP8_ENC_ERROR_OUT_OF_MEMORY:
    case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY:
        return QCoreApplication::translate("IQWebpSavingHelper", "There is not enough memory to encode the VovU file.");
    default:
        return QCoreApplication::translate("IQWebpSavingHelper", "The VovU encoder cannot encode this picture.");
    }
}

QByteArray profileOf(const QImage& image)
{
    return image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
}

// The chunks that carry a colour profile in front of a plain lossy picture:
// the extended header that announces it, then the profile itself.
QByteArray profileChunks(const QSize& size, const QByteArray& profile)
{
    QByteArray chunks;
    const auto put32 = [&chunks](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        chunks.append(bytes, 4);
    };
    const auto put24 = [&chunks](quint32 value) {
        for (int i = 0; i < 3; ++i)
            chunks.append(char((value >> (8 * i)) & 0xff));
    };
    chunks.append("VP8X", 4);
    put32(10);
    chunks.append(char(0x20)); // the profile flag
    chunks.append(3, '\0');
    put24(quint32(size.width() - 1));
    put24(quint32(size.height() - 1));
    chunks.append("ICCP", 4);
    put32(quint32(profile.size()));
    chunks.append(profile);
    if (profile.size() % 2)
        chunks.append('\0');
    return chunks;
}

// The encoder's bytes on their way to the file, with the profile's chunks
// put in after the RIFF header, which libwebp writes first and which counts
// the whole file: the picture is still written as it is encoded.
struct ProfiledOutput
{
    IQOutputFile* file = nullptr;
    QByteArray chunks;
    QByteArray head;
};

int writeProfiled(const uint8_t* data, size_t size, const WebPPicture* picture)
{
    auto* out = static_cast<ProfiledOutput*>(picture->custom_ptr);
    constexpr qsizetype riffHeader = 12;
    if (out->head.size() < riffHeader) {
        const size_t taken = std::min(size, size_t(riffHeader - out->head.size()));
        out->head.append(reinterpret_cast<const char*>(data), qsizetype(taken));
        data += taken;
        size -= taken;
        if (out->head.size() < riffHeader)
            return 1;
        if (!out->head.startsWith("RIFF") || out->head.mid(8, 4) != "WEBP")
            return 0;
        const quint32 riffSize = qFromLittleEndian<quint32>(out->head.constData() + 4) + quint32(out->chunks.size());
        qToLittleEndian(riffSize, out->head.data() + 4);
        const QByteArray start = out->head + out->chunks;
        if (out->file->write(start) != start.size())
            return 0;
    }
    return size == 0 || out->file->write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size) ? 1 : 0;
}

// The assembled file with the profile's chunk; the data as it was without a profile.
bool addProfile(WebPData* data, const QByteArray& profile)
{
    if (profile.isEmpty())
        return true;
    WebPMux* mux = WebPMuxCreate(data, 1);
    if (!mux)
        return false;
    WebPData chunk{reinterpret_cast<const uint8_t*>(profile.constData()), size_t(profile.size())};
    WebPData withProfile;
    WebPDataInit(&withProfile);
    const bool ok
        = WebPMuxSetChunk(mux, "ICCP", &chunk, 0) == WEBP_MUX_OK && WebPMuxAssemble(mux, &withProfile) == WEBP_MUX_OK;
    WebPMuxDelete(mux);
    if (!ok) {
        WebPDataClear(&withProfile);
        return false;
    }
    WebPDataClear(data);
    *data = withProfile;
    return true;
}

} // namespace

IQWebpSavingHelper::~IQWebpSavingHelper()
{
    // An output file destroyed before commit removes its temporary file.
    delete file;
    if (encoder)
        WebPAnimEncoderDelete(encoder);
}

bool IQWebpSavingHelper::begin(int width, int height, const QString& path)
{
    if (encoder)
        return false;
    failure = tooLargeText(QSize(width, height));
    if (!failure.isEmpty())
        return false;
    auto output = std::make_unique<IQOutputFile>(path);
    if (!output->begin()) {
        failure = output->reason();
        return false;
    }
    if (!WebPAnimEncoderOptionsInit(&options))
        return false;
    // The canvas a reader lays the frames on, where a frame cropped to what
    // it shows leaves it bare: clear, not libwebp's opaque white, or a
    // picture's clear margins come out white in Qt's reader and others.
    options.anim_params.bgcolor = 0x00000000;
    encoder = WebPAnimEncoderNew(width, height, &options);
    if (!encoder) {
        failure = encoderFailure(VP8_ENC_ERROR_OUT_OF_MEMORY);
        return false;
    }
    file = output.release();
    this->width = width;
    this->height = height;
    timestamp = 0;
    profile.clear();
    profileTaken = false;
    framesWithAlpha = false;
    return true;
}

bool IQWebpSavingHelper::addFrame(const QImage& image, int duration, bool lossless, int quality)
{
    if (!encoder || image.isNull())
        return false;
    if (!profileTaken) {
        profile = profileOf(image);
        profileTaken = true;
    }
    framesWithAlpha = framesWithAlpha || image.hasAlphaChannel();

    // ARGB32 is B, G, R, A in memory on the little-endian machines we build for.
    // RGB32 words are the same when their unused byte is 0xff, as Qt writes it.
    const bool argbWords = image.format() == QImage::Format_ARGB32
        || (image.format() == QImage::Format_RGB32 && opaqueWords(image));
    QImage frame = argbWords ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (frame.size() != QSize(width, height)) {
        frame = letterbox(width, height, frame.scaledToWidth(width, Qt::SmoothTransformation))
                    .convertToFormat(QImage::Format_ARGB32);
    }

    WebPConfig config;
    if (!WebPConfigInit(&config))
        return false;
    config.lossless = lossless ? 1 : 0;
    // A hand-edited quality outside 0-100 would make libwebp refuse every frame.
    config.quality = float(qBound(0, quality, 100));

    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return false;
    picture.use_argb = 1;
    picture.width = frame.width();
    picture.height = frame.height();
    // ARGB32 words are libwebp's ARGB words. The encoder copies the frame onto
    // a canvas of its own and only reads this one, so the picture points at
    // the frame instead of importing a second full copy of a huge canvas.
    picture.argb = reinterpret_cast<uint32_t*>(const_cast<uchar*>(frame.constBits()));
    picture.argb_stride = int(frame.bytesPerLine() / 4);
    if (stopCheck) {
        picture.progress_hook = continueUnlessStopped;
        picture.user_data = &stopCheck;
    }
    const bool added = WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    // Kept for a file that ends with no frame at all.
    if (!added)
        failure = encoderFailure(picture.error_code);
    WebPPictureFree(&picture); // frees nothing of the frame: the picture owns no pixels
    timestamp += duration;
    return added;
}

void IQWebpSavingHelper::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
}

bool IQWebpSavingHelper::finish()
{
    if (!encoder)
        return false;
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    bool written = WebPAnimEncoderAssemble(encoder, &data) && addProfile(&data, profile);
    // libwebp crops a frame to what it shows and then names no alpha when
    // the part kept is opaque; Qt's reader leaves the canvas of such a file
    // unfilled, and a picture's clear margins come out as leftover memory.
    constexpr size_t kFlagsAt = 20;
    constexpr uint8_t kAlphaFlag = 0x10;
    if (written && framesWithAlpha && data.size > kFlagsAt && std::memcmp(data.bytes + 12, "VP8X", 4) == 0)
        const_cast<uint8_t*>(data.bytes)[kFlagsAt] |= kAlphaFlag;
    if (written) {
        written = file->write(reinterpret_cast<const char*>(data.bytes), qint64(data.size))
                      == qint64(data.size)
                  && file->commit();
        if (!written)
            failure = file->reason();
    } else {
        failure = encoderFailure(VP8_ENC_ERROR_OUT_OF_MEMORY);
    }
    // What the encoder assembled is ours to free, also when it gave up half-way.
    WebPDataClear(&data);
    delete file;
    file = nullptr;
    WebPAnimEncoderDelete(encoder);
    encoder = nullptr;
    return written;
}

bool IQWebpSavingHelper::saveWebp(const QImage& image, const QString& path, int quality)
{
    if (image.isNull())
        return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888
                                                    : QImage::Format_RGB888);
    const int stride = int(rows.bytesPerLine());
    uint8_t* output = nullptr;
    size_t size = 0;
    if (quality == 100) {
        size = alpha ? WebPEncodeLosslessRGBA(rows.constBits(), rows.width(), rows.height(), stride,
                                              &output)
                     : WebPEncodeLosslessRGB(rows.constBits(), rows.width(), rows.height(), stride,
                                             &output);
    } else {
        const float factor = float(qBound(0, quality + 1, 100));
        size = alpha ? WebPEncodeRGBA(rows.constBits(), rows.width(), rows.height(), stride, factor,
                                      &output)
                     : WebPEncodeRGB(rows.constBits(), rows.width(), rows.height(), stride, factor,
                                     &output);
    }
    if (size == 0 || !output) {
        WebPFree(output);
        return false;
    }
    const bool written = IQOutputFile::writeAll(
        path, QByteArray::fromRawData(reinterpret_cast<const char*>(output), qsizetype(size)));
    WebPFree(output);
    return written;
}

bool IQWebpSavingHelper::writesStill(const QImage& image)
{
    if (image.isNull())
        return false;
    if (!image.hasAlphaChannel())
        return true;
    return image.format() == QImage::Format_ARGB32 && opaqueWords(image);
}

bool IQWebpSavingHelper::writeStill(QImage image, const QString& path, int quality, bool compact, QString* reason,
                                    const std::function<bool()>& stopCheck)
{
    if (!writesStill(image))
        return false;
    const QString tooLarge = tooLargeText(image.size());
    if (!tooLarge.isEmpty()) {
        if (reason)
            *reason = tooLarge;
        return false;
    }
    ProfiledOutput output;
    const QByteArray profile = profileOf(image);
    if (!profile.isEmpty())
        output.chunks = profileChunks(image.size(), profile);
    // The words the animation encoder would have been given; the copy
    // replaces the picture handed over.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    IQOutputFile file(path);
    if (stopCheck)
        file.setStopCheck(stopCheck);
    if (!file.begin()) {
        if (reason)
            *reason = file.reason();
        return false;
    }
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        return false;
    config.lossless = 0;
    config.quality = float(qBound(0, quality, 100));
    config.low_memory = compact ? 1 : 0;
    picture.width = image.width();
    picture.height = image.height();
    // Straight into the lossy encoder's planes, as the animation encoder
    // turns its canvas: the alpha byte is 0xff, or unused.
    picture.use_argb = 0;
    if (!WebPPictureImportBGRX(&picture, image.constBits(), int(image.bytesPerLine()))) {
        WebPPictureFree(&picture);
        return false;
    }
    image = QImage();
    output.file = &file;
    picture.writer = output.chunks.isEmpty() ? writeToFile : writeProfiled;
    picture.custom_ptr = output.chunks.isEmpty() ? static_cast<void*>(&file) : static_cast<void*>(&output);
    std::function<bool()> check = stopCheck;
    if (check) {
        picture.progress_hook = continueUnlessStopped;
        picture.user_data = &check;
    }
    const bool encoded = WebPEncode(&config, &picture);
    const WebPEncodingError error = picture.error_code;
    WebPPictureFree(&picture);
    if (!encoded || !file.commit()) {
        if (reason) {
            // A write the disk refused says so; the encoder's own failures in words.
            *reason = file.reason();
            if (reason->isEmpty() && !encoded)
                *reason = encoderFailure(error);
        }
        return false;
    }
    return true;
}

QString IQWebpSavingHelper::tooLargeText(const QSize& size)
{
    return IQImageSavingHelper::tooLargeText(size, "webp");
}

qint64 IQWebpSavingHelper::stillWorkingBytes(const QSize& size, bool converted, int quality, bool compact)
{
    // The picture's 32-bit copy goes before the encoding starts; the colour
    // planes take 1.5 bytes a pixel. The encoder keeps its tokens for the
    // whole picture, more the higher the quality and the finer the detail:
    // for noise 14 bytes a pixel at quality 75, 19 at 90, 27 at 100 (a
    // photograph: 3, 5 and 9); compact, 3 at most.
    const qint64 count = pixels(size);
    const qint64 planes = count * 3 / 2;
    const qint64 copy = converted ? 4 * count : 0;
    const qint64 q = qBound(0, quality, 100);
    const qint64 encoder = compact ? 3 * count : 2 * count + count * 26 * q * q / 10000;
    return planes + qMax(copy, encoder);
}

qint64 IQWebpSavingHelper::transparentStillWorkingBytes(const QSize& size)
{
    // Measured 31 bytes a pixel for a photograph, 36 for noise: three
    // canvases, the colour and alpha planes, the alpha's lossless encoding
    // and the tokens.
    return 36 * pixels(size);
}
