/*
 * Sets libjpeg up on a file or device for the JPEG readers. prepare installs a Source that reads
 * the device 64 KB at a time, plus error, warning and message hooks held in Errors; start creates
 * the decompressor and reads the header; watch adds a progress hook. Every failure leaves libjpeg
 * by longjmp to the caller's setjmp point, and Errors' refusal and msg_code then tell why.
 * coefficientBytes and allowMemory size a decode against the reading limit before
 * jpeg_start_decompress allocates it.
 */
#include "codecs/iqjpegdecode.h"

#include <jerror.h>

#include "codecs/iqfilecost.h"

namespace {

// Bytes taken from the device on each fill; allowMemory also counts them as working memory.
constexpr int kInputBytes = 64 * 1024;

using IQJpegDecode::Errors;
using IQJpegDecode::Progress;
using IQJpegDecode::Source;
using IQImageReadLimit::Refusal;

// libjpeg's error_exit must not return. This one jumps to the caller's setjmp point, and msg_code
// stays set so that overLimit can read it.
void failed(j_common_ptr info)
{
    std::longjmp(static_cast<Errors*>(info->err)->jump, 1);
}

// libjpeg goes on past corrupt data with grey and only warns: counted, so a
// picture it gives is reported as damaged.
void warned(j_common_ptr info, int level)
{
    // A negative level is a warning; levels of 0 and above are trace messages and are ignored.
    if (level >= 0)
        return;
    ++info->err->num_warnings;
    // A premature end is kept apart from other warnings, so the readers fail the picture instead
    // of only reporting it as damaged.
    if (info->err->msg_code == JWRN_JPEG_EOF)
        static_cast<Errors*>(info->err)->cutShort = true;
}

void silent(j_common_ptr) {}

void progressed(j_common_ptr common)
{
    auto* errors = static_cast<Errors*>(common->err);
    const auto* progress = static_cast<const Progress*>(common->progress);
    // The hook runs while scans are taken in, so a file with more scans than its pixel count
    // allows is refused as TooCostly before any row is made.
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > progress->mostScans) {
        errors->refusal = Refusal::TooCostly;
        std::longjmp(errors->jump, 1);
    }
    // stopped points to a std::function that may be empty; it is only called when set.
    if (*progress->stopped && (*progress->stopped)())
        std::longjmp(errors->jump, 1);
}

// There is nothing to open or close here: the device belongs to the caller or to Decode.
void startSource(j_decompress_ptr) {}
void endSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info)
{
    auto* source = static_cast<Source*>(info->src);
    qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer.data()), qint64(source->buffer.size()));
    if (got <= 0) {
        // The end came before the picture's: libjpeg gets an end marker and a warning.
        WARNMS(info, JWRN_JPEG_EOF);
        // A two-byte end marker lets libjpeg finish with what it already has. Returning TRUE means
        // this source never suspends.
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
    // Skips whole buffers by refilling them. Past the end each fill gives two marker bytes and a
    // warning, so the loop still ends; a count of zero or less skips nothing.
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillSource(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= size_t(count);
    }
}

} // namespace

namespace IQJpegDecode {

Decode::~Decode()
{
    // The decompressor is destroyed only when start has created it.
    if (created)
        jpeg_destroy_decompress(&info);
}

bool prepare(Decode& d, const QString& path)
{
    d.file.setFileName(path);
    if (!d.file.open(QIODevice::ReadOnly))
        return false;
    // The file lives inside d, so it outlives the decode as the device overload requires.
    prepare(d, &d.file);
    return true;
}

void prepare(Decode& d, QIODevice* device)
{
    // jpeg_std_error fills in the defaults; the three hooks then replace exiting, warning and
    // printing.
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = failed;
    d.errors.emit_message = warned;
    d.errors.output_message = silent;
    d.source.device = device;
    d.source.buffer.resize(kInputBytes);
    d.source.init_source = startSource;
    d.source.fill_input_buffer = fillSource;
    d.source.skip_input_data = skipSource;
    d.source.resync_to_restart = jpeg_resync_to_restart;
    d.source.term_source = endSource;
    // With an empty buffer, libjpeg calls fillSource on its first read.
    d.source.bytes_in_buffer = 0;
    d.source.next_input_byte = nullptr;
}

void start(Decode& d, bool markers)
{
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.info.src = &d.source;
    if (markers) {
        // APP2 markers carry the ICC profile that jpeg_read_icc_profile joins back together; COM
        // markers carry comments. A length of 0xffff keeps each marker whole.
        jpeg_save_markers(&d.info, JPEG_APP0 + 2, 0xffff);
        jpeg_save_markers(&d.info, JPEG_COM, 0xffff);
    }
    // Passing TRUE requires an image, so a file holding only tables fails through failed.
    jpeg_read_header(&d.info, TRUE);
}

bool takes(const jpeg_decompress_struct& info)
{
#ifdef JCS_EXTENSIONS
    // No decode is taken without JCS_EXTENSIONS. With it, precision must be 8 bits.
    if (info.data_precision != 8)
        return false;
    return (info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE)
        || (info.num_components == 3 && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB));
#else
    Q_UNUSED(info);
    return false;
#endif
}

void watch(Decode& d, const std::function<bool()>& stopped)
{
    d.progress.stopped = &stopped;
    // The pixel count is computed in 64 bits, because 65535 x 65535 overflows an int.
    d.progress.mostScans = IQFileCost::mostScans(qint64(d.info.image_width) * qint64(d.info.image_height));
    d.progress.progress_monitor = progressed;
    d.info.progress = &d.progress;
}

qint64 coefficientBytes(const jpeg_decompress_struct& info)
{
    // A single-scan file is decoded row by row and keeps no coefficient arrays.
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info)))
        return 0;
    qint64 bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        // Block counts are rounded up to whole multiples of the sampling factor: 101 blocks at
        // factor 2 become 102. At 128 bytes per JBLOCK, 10 x 10 blocks take 12800 bytes.
        const qint64 across = (qint64(component.width_in_blocks) + component.h_samp_factor - 1)
            / component.h_samp_factor * component.h_samp_factor;
        const qint64 down = (qint64(component.height_in_blocks) + component.v_samp_factor - 1)
            / component.v_samp_factor * component.v_samp_factor;
        bytes += across * down * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

bool overLimit(const Errors& errors)
{
    // These codes mean libjpeg's memory manager refused memory; the readers report them as
    // OverLimit rather than as damage.
    return errors.msg_code == JERR_NO_BACKING_STORE || errors.msg_code == JERR_OUT_OF_MEMORY;
}

bool allowMemory(jpeg_decompress_struct& info, const QSize& size, int depth, qint64 workingBytes)
{
    const qint64 picture = IQImageReadLimit::pictureBytes(size.width(), size.height(), depth);
    // The input buffer counts against the limit too.
    const qint64 working = IQImageReadLimit::sum(workingBytes, kInputBytes);
    // A refusal comes before libjpeg allocates anything. Otherwise what remains becomes libjpeg's
    // own cap, so its arrays cannot push the total past the limit.
    if (!IQImageReadLimit::allows(picture, working))
        return false;
    // Nought would mean no limit at all.
    info.mem->max_memory_to_use = long(qMax<qint64>(1, IQImageReadLimit::remaining(picture, working)));
    return true;
}

} // namespace IQJpegDecode
