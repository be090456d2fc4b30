#include "codecs/iqjpegshrinkingreader.h"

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

#include "codecs/iqdecodedamage.h"
#include "codecs/iqimagereaderlimit.h"
#include "codecs/iqlanczosscaler.h"
#include "codecs/iquprightrows.h"

namespace {

constexpr int kInputBytes = 64 * 1024;
// Rows decoded between two looks at the stop request.
constexpr int kRowsBetweenStops = 16;
// A picture needs a dozen scans; thousands only make each pass over every
// block cost again (libjpeg-turbo advises a cap for files from anywhere).
constexpr int kMostScans = 500;

using IQImageReadLimit::Refusal;

// libjpeg's errors jump back to the reader; a file cut short is a failure,
// as libvips reads one, and nothing is printed.
struct Errors : jpeg_error_mgr
{
    std::jmp_buf jump;
    bool cutShort = false;
    Refusal refusal = Refusal::None;
};

// Looked at by libjpeg between the pieces of its work, also while it takes
// in every scan of a progressive file before the first row.
struct Progress : jpeg_progress_mgr
{
    const std::function<bool()>* stopped = nullptr;
};

void failed(j_common_ptr info)
{
    std::longjmp(static_cast<Errors*>(info->err)->jump, 1);
}

// libjpeg goes on past corrupt data with grey and only warns: counted, so a
// picture it gives is reported as damaged.
void warned(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    ++info->err->num_warnings;
    if (info->err->msg_code == JWRN_JPEG_EOF)
        static_cast<Errors*>(info->err)->cutShort = true;
}

void silent(j_common_ptr) {}

void progressed(j_common_ptr common)
{
    auto* errors = static_cast<Errors*>(common->err);
    const auto* progress = static_cast<const Progress*>(common->progress);
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostScans) {
        errors->refusal = Refusal::TooCostly;
        std::longjmp(errors->jump, 1);
    }
    if (*progress->stopped && (*progress->stopped)())
        std::longjmp(errors->jump, 1);
}

// A failure that was the memory libjpeg was allowed running out.
bool overLimit(const Errors& errors)
{
    return errors.msg_code == JERR_NO_BACKING_STORE || errors.msg_code == JERR_OUT_OF_MEMORY;
}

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
    Progress progress;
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

// A progressive or multi-scan file is decoded from coefficients of every
// block, kept whole until the last scan: two bytes a coefficient, 64 a block.
qint64 coefficientBytes(const jpeg_decompress_struct& info)
{
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info)))
        return 0;
    qint64 bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const qint64 across = (qint64(component.width_in_blocks) + component.h_samp_factor - 1)
            / component.h_samp_factor * component.h_samp_factor;
        const qint64 down = (qint64(component.height_in_blocks) + component.v_samp_factor - 1)
            / component.v_samp_factor * component.v_samp_factor;
        bytes += across * down * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

// libjpeg shrinks by 2, 4 or 8 while it decodes: the most that still leaves
// no less than the target, so the filter makes the pixels. libjpeg's own
// sizes follow.
void chooseScale(jpeg_decompress_struct& info, const QSize& stored, const QSize& target)
{
    const QSize scaled = IQJpegShrinkingReader::scaledDecodeSize(stored, target);
    for (const unsigned divisor : {8u, 4u, 2u}) {
        const QSize by((stored.width() + int(divisor) - 1) / int(divisor),
                       (stored.height() + int(divisor) - 1) / int(divisor));
        if (scaled.isValid() && by == scaled) {
            info.scale_num = 1;
            info.scale_denom = divisor;
            break;
        }
    }
    jpeg_calc_output_dimensions(&info);
}

// Whether the picture, our rows and the filter fit in the reading limit; what
// is left of it is all libjpeg may take (a progressive file's coefficients
// for the whole picture), so a header declaring a gigantic picture fails
// before libjpeg allocates.
bool allowMemory(jpeg_decompress_struct& info, const QSize& size, const QSize& decoded, const QSize& target)
{
    const qint64 picture = IQImageReadLimit::pictureBytes(size.width(), size.height(), info.output_components * 8);
    qint64 working = qint64(decoded.width()) * info.output_components + kInputBytes;
    if (decoded != target)
        working = IQImageReadLimit::sum(working, IQLanczosScaler::workingBytes(decoded, target, info.output_components));
    if (!IQImageReadLimit::allows(picture, working))
        return false;
    // Nought would mean no limit at all.
    info.mem->max_memory_to_use = long(qMax<qint64>(1, IQImageReadLimit::remaining(picture, working)));
    return true;
}

} // namespace

namespace IQJpegShrinkingReader {

QSize scaledDecodeSize(const QSize& stored, const QSize& wanted)
{
    if (stored.isEmpty() || wanted.isEmpty())
        return QSize();
    for (int divisor : {8, 4, 2}) {
        const QSize scaled((stored.width() + divisor - 1) / divisor,
                           (stored.height() + divisor - 1) / divisor);
        // The sizes libjpeg's DCT scaling lands on, so the reader adds no
        // resample of its own. Taken only where the picture itself spans the
        // wanted size: a last pixel of an odd size is partly padding.
        if (qint64(stored.width()) >= qint64(wanted.width()) * divisor
            && qint64(stored.height()) >= qint64(wanted.height()) * divisor)
            return scaled;
    }
    return QSize();
}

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
            const std::function<bool()>& stopped, IQImageReadLimit::Refusal* refusal)
{
    const auto d = std::make_unique<Decode>();
    if (size.isEmpty() || !prepare(*d, path))
        return QImage();
    if (setjmp(d->errors.jump)) {
        if (refusal)
            *refusal = overLimit(d->errors) ? Refusal::OverLimit : d->errors.refusal;
        return QImage();
    }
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
    const bool grey = info.num_components == 1;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
#else
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_XRGB;
#endif
    chooseScale(info, stored, target);
    // The decode's size and the share of the picture it spans as libjpeg
    // makes them: a last pixel of a scaled odd size is only partly picture.
    const QSize decoded(int(info.output_width), int(info.output_height));
    const QSizeF covered = QSizeF(stored) * info.min_DCT_scaled_size / DCTSIZE;
    if (decoded.width() < target.width() || decoded.height() < target.height())
        return QImage();
    if (!allowMemory(info, size, decoded, target)) {
        if (refusal)
            *refusal = Refusal::OverLimit;
        return QImage();
    }
    d->progress.stopped = &stopped;
    d->progress.progress_monitor = progressed;
    info.progress = &d->progress;
    jpeg_start_decompress(&info);
    d->image = QImage(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (d->image.isNull())
        return QImage();
    d->upright = IQUprightRows(&d->image, transformation);
    d->row.resize(size_t(decoded.width()) * size_t(info.output_components));
    if (decoded != target) {
        const IQUprightRows* upright = &d->upright;
        d->scaler = std::make_unique<IQLanczosScaler>(decoded, target, info.output_components,
                                                      [upright](int y, const uchar* row) { upright->place(y, row); },
                                                      covered);
        if (upright->straight())
            d->scaler->writeInto(d->image.bits(), d->image.bytesPerLine());
    }
    if (!decodeRows(*d, stopped))
        return QImage();
    if (d->errors.num_warnings > 0)
        IQDecodeDamage::report();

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

qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    const auto d = std::make_unique<Decode>();
    if (size.isEmpty() || !prepare(*d, path))
        return 0;
    if (setjmp(d->errors.jump))
        return 0;
    start(*d, false);
    const jpeg_decompress_struct& info = d->info;
    if (!takes(info))
        return 0;
    const QSize target = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    const QSize stored(int(info.image_width), int(info.image_height));
    chooseScale(d->info, stored, target);
    const QSize decoded(int(info.output_width), int(info.output_height));
    // libjpeg's sample rows (a few block rows of each component, before and
    // after upsampling) and our own row.
    const qint64 rows = qint64(decoded.width()) * 4 * (1 + 4 * 8 * info.max_v_samp_factor);
    const qint64 filter = decoded == target ? 0 : IQLanczosScaler::workingBytes(decoded, target, 4);
    return coefficientBytes(info) + rows + filter;
}

} // namespace IQJpegShrinkingReader
