/*
 * Writes a TIFF through libtiff onto a QIODevice the caller owns, by giving libtiff callbacks that
 * write to and seek the device but refuse reads and mapping. begin opens the writer and sets every
 * tag from the Layout. writeRow passes rows top to bottom to TIFFWriteScanline, and finish flushes
 * once the count of rows written reaches the height, so the calls must come in that order. State
 * holds the TIFF handle and the next row's index, and is dropped on finish or on the next begin.
 */
#include "codecs/iqtiffrowwriter.h"

#include <QIODevice>
#include <QtGlobal>

#include <tiffio.h>

namespace {

// Qt's writer cuts the picture into strips of this many bytes.
constexpr qint64 kStripBytes = 4 * 1024 * 1024;
// Room for LZW's code table, counted by workingBytes.
constexpr qint64 kLzwTableBytes = 64 * 1024;

// Bytes in one stored row: one per pixel for grey, three for RGB, so 2000 pixels wide in RGB gives
// 6000.
int rowBytes(const QSize& size, bool grey)
{
    return size.width() * (grey ? 1 : 3);
}

// The file is opened for writing only, so any read libtiff tries fails.
tsize_t readDevice(thandle_t, tdata_t, tsize_t)
{
    return -1;
}

tsize_t writeDevice(thandle_t handle, tdata_t data, tsize_t size)
{
    return static_cast<QIODevice*>(handle)->write(static_cast<const char*>(data), size);
}

// Turns libtiff's seek into an absolute device position: SEEK_CUR by 8 at position 100 seeks to
// 108. A negative target or a failed seek returns -1, libtiff's sign of failure.
toff_t seekDevice(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = qint64(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    if (to < 0 || !device->seek(to))
        return toff_t(-1);
    return toff_t(device->pos());
}

// Nothing to close: the device stays open and stays the caller's.
int closeDevice(thandle_t)
{
    return 0;
}

toff_t deviceSize(thandle_t handle)
{
    return toff_t(static_cast<QIODevice*>(handle)->size());
}

// Returning 0 tells libtiff the file is not mapped, so it keeps to the write and seek callbacks.
int mapDevice(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void unmapDevice(thandle_t, tdata_t, toff_t) {}

// A failed write is the caller's to tell in its own words: nothing is printed.
int silent(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Resolution as Qt's writer gives it: whole dots per centimetre where the
// density is one, else dots per inch.
void setResolution(TIFF* tiff, int dotsPerMeterX, int dotsPerMeterY)
{
    // Centimetres only when both densities are multiples of 100: 4000 dots per metre gives 40 per
    // centimetre, while 3780 gives qRound(3780 × 0.0254) = 96 per inch.
    if (dotsPerMeterX % 100 == 0 && dotsPerMeterY % 100 == 0) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(dotsPerMeterX / 100));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(dotsPerMeterY / 100));
    } else {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(qRound(dotsPerMeterX * 0.0254)));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(qRound(dotsPerMeterY * 0.0254)));
    }
}

} // namespace

// Exists only from a successful begin until finish; row is the number of scanlines written so far,
// which is also the index of the next one.
struct IQTiffRowWriter::State
{
    TIFF* tiff = nullptr;
    int height = 0;
    uint32_t row = 0;

    // Frees libtiff's handle, for a finished write and an abandoned one alike.
    ~State()
    {
        if (tiff)
            TIFFCleanup(tiff);
    }
};

IQTiffRowWriter::IQTiffRowWriter() = default;

IQTiffRowWriter::~IQTiffRowWriter() = default;

bool IQTiffRowWriter::begin(QIODevice* device, const Layout& layout)
{
    // Any earlier write is dropped first, so a failed begin leaves no writer open.
    state.reset();
    if (!device || layout.size.isEmpty())
        return false;
    // Built aside and moved into state only once every tag is set, so each failure below returns
    // with state still empty.
    auto made = std::make_unique<State>();
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        return false;
    TIFFOpenOptionsSetErrorHandlerExtR(options, silent, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, silent, nullptr);
    // The device is the client handle passed to every callback; the empty name only labels
    // libtiff's messages.
    made->tiff = TIFFClientOpenExt("", "w", device, readDevice, writeDevice, seekDevice, closeDevice, deviceSize,
                                   mapDevice, unmapDevice, options);
    TIFFOpenOptionsFree(options);
    if (!made->tiff)
        return false;
    TIFF* tiff = made->tiff;
    const QSize size = layout.size;
    // Keeps a strip within kStripBytes, with at least one row: rows of 6000 bytes give 4194304 /
    // 6000 = 699 rows per strip.
    const int perStrip = int(qMax<qint64>(1, kStripBytes / rowBytes(size, layout.grey)));
    bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()))
        && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()))
        && TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.lzw ? COMPRESSION_LZW : COMPRESSION_NONE)
        && TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT)
        && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(perStrip));
    // Grey sets an unsigned sample format as well; RGB sets three samples per pixel.
    if (layout.grey) {
        ok = ok && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK)
            && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8)
            && TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    } else {
        ok = ok && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
            && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3) && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    }
    if (ok)
        setResolution(tiff, layout.dotsPerMeterX, layout.dotsPerMeterY);
    // The colour profile tag is written only when the layout carries one.
    if (ok && !layout.iccProfile.isEmpty())
        ok = TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(layout.iccProfile.size()), layout.iccProfile.constData());
    if (!ok)
        return false;
    made->height = size.height();
    state = std::move(made);
    return true;
}

bool IQTiffRowWriter::writeRow(const uchar* row)
{
    // Refuses rows before begin, after finish, or past the height.
    if (!state || int(state->row) >= state->height)
        return false;
    // TIFFWriteScanline takes a non-const buffer; the row index goes in order, and sample 0
    // suffices as samples are contiguous.
    if (TIFFWriteScanline(state->tiff, const_cast<uchar*>(row), state->row, 0) != 1)
        return false;
    ++state->row;
    return true;
}

bool IQTiffRowWriter::finish()
{
    // Needs exactly height rows; with fewer it returns false and keeps state, so the missing rows
    // can still be written.
    if (!state || int(state->row) != state->height)
        return false;
    // The handle is freed whatever the flush returns.
    const bool ok = TIFFFlush(state->tiff) == 1;
    state.reset();
    return ok;
}

qint64 IQTiffRowWriter::workingBytes(const QSize& size, bool grey, bool lzw)
{
    // libtiff gathers a strip before it writes it, compressed or not; LZW
    // adds its code table.
    const qint64 row = rowBytes(size, grey);
    // For 2000 × 100 RGB: rows of 6000 bytes, a strip of min(4 MB, 600000) = 600000, so 606000 in
    // all, plus 65536 with LZW.
    const qint64 strip = qMin<qint64>(kStripBytes, row * size.height());
    return strip + row + (lzw ? kLzwTableBytes : 0);
}
