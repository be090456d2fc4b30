#include "pipeline/iqjpegshrinkingreader.h"

#include <QColorSpace>
#include <QFile>
#include <QList>
#include <QPair>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "pipeline/iqlanczosscaler.h"
#include "pipeline/iqscaledread.h"
#include "pipeline/iquprightrows.h"

namespace {

constexpr int kInputBytes = 64 * 1024;
// Rows decoded between two looks at the stop request.
constexpr int kRowsBetweenStops = 16;

// libjpeg's errors jump back to the reader; a file cut short is a failure,
// as libvips reads one, and nothing is printed.
struct Errors : jpeg_error_mgr
{
    std::jmp_buf jump;
    bool cutShort = false;
};

void failed(j_common_ptr info)
{
    std::longjmp(static_cast<Errors*>(info->err)->jump, 1);
}

void warned(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        static_cast<Errors*>(info->err)->cutShort = true;
}

void silent(j_common_ptr) {}

// Reads the file in large pieces, not the 4 KB of libjpeg's own file source.
struct Source : jpeg_source_mgr
{
    QFile* file = nullptr;
    std::vector<JOCTET> buffer;
};

void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info)
{
    auto* source = static_cast<Source*>(info->src);
    qint64 got = source->file->read(reinterpret_cast<char*>(source->buffer.data()), qint64(source->buffer.size()));
    if (got <= 0) {
        // The end came before the picture's: libjpeg gets an end marker and a warning.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xff;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->next_input_byte = source->buffer.data();
    source->bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count)
{
    auto* source = static_cast<Source*>(info->src);
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillSource(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= size_t(count);
    }
}

// Everything a decode holds that has a destructor, made before the jump
// point: libjpeg's errors jump past the destructors of anything made after.
struct Decode
{
    QFile file;
    Source source;
    Errors errors;
    jpeg_decompress_struct info{};
    bool created = false;
    QImage image;
    std::vector<uchar> row;
    std::unique_ptr<IQLanczosScaler> scaler;
    QByteArray profile;
    QList<QPair<QString, QString>> texts;
    // Where the stored picture's rows go in the upright one.
    IQUprightRows upright;

    ~Decode()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

// Opens the file and sets libjpeg up on it; false when it cannot be opened.
bool prepare(Decode& d, const QString& path)
{
    d.file.setFileName(path);
    if (!d.file.open(QIODevice::ReadOnly))
        return false;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = failed;
    d.errors.emit_message = warned;
    d.errors.output_message = silent;
    d.source.file = &d.file;
    d.source.buffer.resize(kInputBytes);
    d.source.init_source = startSource;
    d.source.fill_input_buffer = fillSource;
    d.source.skip_input_data = skipSource;
    d.source.resync_to_restart = jpeg_resync_to_restart;
    d.source.term_source = endSource;
    d.source.bytes_in_buffer = 0;
    d.source.next_input_byte = nullptr;
    return true;
}

// Called after the jump point is set; may jump back.
void start(Decode& d, bool profile)
{
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.info.src = &d.source;
    if (profile) {
        jpeg_save_markers(&d.info, JPEG_APP0 + 2, 0xffff);
        jpeg_save_markers(&d.info, JPEG_COM, 0xffff);
    }
    jpeg_read_header(&d.info, TRUE);
}

bool takes(const jpeg_decompress_struct& info)
{
#ifdef JCS_EXTENSIONS
    if (info.data_precision != 8)
        return false;
    return (info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE)
        || (info.num_components == 3 && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB));
#else
    Q_UNUSED(info);
    return false;
#endif
}

// The comments as Qt's reader takes them: "key: value", or a plain
// description.
void readTexts(const jpeg_decompress_struct& info, QList<QPair<QString, QString>>* texts)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_COM)
            continue;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length));
        const qsizetype colon = text.indexOf(QLatin1String(": "));
        if (colon < 0 || text.indexOf(QLatin1Char(' ')) < colon)
            texts->append({QStringLiteral("Description"), text});
        else
            texts->append({text.left(colon), text.mid(colon + 2)});
    }
}

// The row loop, after the jump point: no object here has a destructor.
bool decodeRows(Decode& d, const std::function<bool()>& stopped)
{
    jpeg_decompress_struct& info = d.info;
    const bool straight = !d.scaler && d.upright.straight();
    while (info.output_scanline < info.output_height) {
        if (info.output_scanline % kRowsBetweenStops == 0 && stopped && stopped())
            return false;
        const int y = int(info.output_scanline);
        JSAMPROW row = straight ? d.image.scanLine(y) : d.row.data();
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return false;
        if (d.scaler)
            d.scaler->addRow(row);
        else if (!straight)
            d.upright.place(y, row);
    }
    jpeg_finish_decompress(&info);
    return !d.errors.cutShort;
}

} // namespace

namespace IQJpegShrinkingReader {

bool isJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(3);
    return head.size() == 3 && uchar(head[0]) == 0xff && uchar(head[1]) == 0xd8 && uchar(head[2]) == 0xff;
}

bool canRead(const QString& path)
{
    const auto d = std::make_unique<Decode>();
    if (!prepare(*d, path))
        return false;
    if (setjmp(d->errors.jump))
        return false;
    start(*d, false);
    return takes(d->info);
}

QImage read(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped)
{
    const auto d = std::make_unique<Decode>();
    if (size.isEmpty() || !prepare(*d, path))
        return QImage();
    if (setjmp(d->errors.jump))
        return QImage();
    start(*d, true);
    jpeg_decompress_struct& info = d->info;
    if (!takes(info))
        return QImage();
    // Read while the header is fresh; the markers go with the decode.
    JOCTET* profile = nullptr;
    unsigned int profileBytes = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileBytes) && profile) {
        d->profile = QByteArray(reinterpret_cast<const char*>(profile), qsizetype(profileBytes));
        std::free(profile);
    }
    readTexts(info, &d->texts);
    // The size before the turn that Qt applies at the end.
    const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize target = turned ? size.transposed() : size;
    const QSize stored(int(info.image_width), int(info.image_height));
    if (target.width() > stored.width() || target.height() > stored.height())
        return QImage();
    // libjpeg shrinks by 2, 4 or 8 while it decodes; the largest that still
    // leaves no less than the target, so the filter below makes the pixels.
    const QSize scaled = jpegScaledDecodeSize(stored, target);
    int divisor = 1;
    if (scaled.isValid()) {
        divisor = (stored.width() + scaled.width() - 1) / scaled.width();
        info.scale_num = 1;
        info.scale_denom = unsigned(divisor);
    }
    const bool grey = info.num_components == 1;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
#else
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&info);
    const QSize decoded(int(info.output_width), int(info.output_height));
    if (decoded.width() < target.width() || decoded.height() < target.height())
        return QImage();
    d->image = QImage(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (d->image.isNull())
        return QImage();
    d->upright = IQUprightRows(&d->image, transformation);
    d->row.resize(size_t(decoded.width()) * size_t(info.output_components));
    if (decoded != target) {
        const IQUprightRows* upright = &d->upright;
        d->scaler = std::make_unique<IQLanczosScaler>(decoded, target, info.output_components,
                                                      [upright](int y, const uchar* row) { upright->place(y, row); },
                                                      QSizeF(stored) / divisor);
        if (upright->straight())
            d->scaler->writeInto(d->image.bits(), d->image.bytesPerLine());
    }
    if (!decodeRows(*d, stopped))
        return QImage();

    // As Qt's reader counts the file's density.
    if (info.density_unit == 1 || info.density_unit == 2) {
        const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : 100.0;
        d->image.setDotsPerMeterX(int(perMetre * info.X_density));
        d->image.setDotsPerMeterY(int(perMetre * info.Y_density));
    }
    if (!d->profile.isEmpty())
        d->image.setColorSpace(QColorSpace::fromIccProfile(d->profile));
    for (const auto& [key, value] : std::as_const(d->texts))
        d->image.setText(key, value);
    return std::move(d->image);
}

} // namespace IQJpegShrinkingReader
