/*
 * Decodes a JPEG at its stored size, one row per call. open prepares libjpeg, reads the header,
 * ICC profile and density, checks the picture against the reading limit and starts the decode;
 * readRow then gives rows in order, and finish reads what follows the picture and reports damage.
 * All decode state lives in State, which open creates and resets on any failure, so the getters
 * return empty values then. Each method that calls libjpeg sets its own setjmp point, because a
 * longjmp may only return into a function that is still running.
 */
#include "codecs/iqjpegrowreader.h"

#include <QColorSpace>

#include <cstdlib>

#include "codecs/iqdecodedamage.h"
#include "codecs/iqjpegdecode.h"
#include "codecs/iqjpegshrinkingreader.h"

using IQImageReadLimit::Refusal;

// Deriving from Decode means the file, hooks and libjpeg struct exist before any jump point and
// are freed by state.reset().
struct IQJpegRowReader::State : IQJpegDecode::Decode
{
    QByteArray profile;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    // Set from jpeg_start_decompress until a failure or finish; readRow and finish require it.
    bool open = false;
};

IQJpegRowReader::IQJpegRowReader(std::function<bool()> stopped)
    : stopped(std::move(stopped))
{
}

IQJpegRowReader::~IQJpegRowReader() = default;

bool IQJpegRowReader::open(const QString& path, Refusal* refusal)
{
    // A new State on each open drops any earlier decode.
    state = std::make_unique<State>();
    State& d = *state;
    if (!IQJpegDecode::prepare(d, path)) {
        state.reset();
        return false;
    }
    // On a jump, overLimit catches a memory-manager failure; otherwise the refusal the progress
    // hook set is used, which is None for damage or a stop.
    if (setjmp(d.errors.jump)) {
        if (refusal)
            *refusal = IQJpegDecode::overLimit(d.errors) ? Refusal::OverLimit : d.errors.refusal;
        state.reset();
        return false;
    }
    IQJpegDecode::start(d, true);
    jpeg_decompress_struct& info = d.info;
    // CMYK, 12-bit and other layouts fail without touching refusal, so they can still go to Qt's
    // reader.
    if (!IQJpegDecode::takes(info)) {
        state.reset();
        return false;
    }
    JOCTET* profile = nullptr;
    unsigned int profileBytes = 0;
    // jpeg_read_icc_profile allocates the profile with malloc, so it is freed with std::free.
    if (jpeg_read_icc_profile(&info, &profile, &profileBytes) && profile) {
        // Only a profile Qt takes goes with the picture, as it does with Qt's.
        const QColorSpace space = QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char*>(profile), qsizetype(profileBytes)));
        std::free(profile);
        if (space.isValid())
            d.profile = space.iccProfile();
    }
    // As Qt's reader counts the file's density.
    if (info.density_unit == 1 || info.density_unit == 2) {
        // Unit 1 is per inch and unit 2 per centimetre: 72 dpi gives int(72 * 39.37...) = 2834
        // dots per metre.
        const double perMetre = info.density_unit == 1 ? 100.0 / 2.54 : 100.0;
        d.dotsPerMeterX = int(perMetre * info.X_density);
        d.dotsPerMeterY = int(perMetre * info.Y_density);
    }
    const bool grey = info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    // Held to the limit Qt's reader keeps for the whole picture it would
    // make, 32 bits a pixel in colour, so that a file refused there is refused here.
    const QSize size(int(info.output_width), int(info.output_height));
    // Our row buffer counts as working memory: an RGB picture 4000 wide needs 12000 bytes.
    const qint64 row = qint64(size.width()) * info.output_components;
    if (!IQJpegDecode::allowMemory(info, size, grey ? 8 : 32, row)) {
        if (refusal)
            *refusal = Refusal::OverLimit;
        state.reset();
        return false;
    }
    // stopped is a member, so it outlives the decode as watch requires.
    IQJpegDecode::watch(d, stopped);
    // This may take in every scan of a progressive file, and the progress hook may jump back to
    // the point above.
    jpeg_start_decompress(&info);
    d.open = true;
    return true;
}

QSize IQJpegRowReader::size() const
{
    return state ? QSize(int(state->info.output_width), int(state->info.output_height)) : QSize();
}

bool IQJpegRowReader::isGrey() const
{
    return state && state->info.output_components == 1;
}

int IQJpegRowReader::dotsPerMeterX() const
{
    return state ? state->dotsPerMeterX : 0;
}

int IQJpegRowReader::dotsPerMeterY() const
{
    return state ? state->dotsPerMeterY : 0;
}

QByteArray IQJpegRowReader::iccProfile() const
{
    return state ? state->profile : QByteArray();
}

bool IQJpegRowReader::readRow(uchar* row)
{
    if (!state || !state->open)
        return false;
    State& d = *state;
    jpeg_decompress_struct& info = d.info;
    // The stop is checked at rows 0, 16, 32 and so on, once every kRowsBetweenStops rows.
    if (info.output_scanline % IQJpegDecode::kRowsBetweenStops == 0 && stopped && stopped())
        return false;
    // A jump here closes the decode, so later reads and finish return false; the State is kept.
    if (setjmp(d.errors.jump)) {
        d.open = false;
        return false;
    }
    JSAMPROW rows = row;
    // No read is made past the last row.
    if (info.output_scanline >= info.output_height || jpeg_read_scanlines(&info, &rows, 1) != 1)
        return false;
    // A file cut short is left to Qt's reader, as the shrinking read leaves it.
    return !d.errors.cutShort;
}

bool IQJpegRowReader::finish()
{
    // Every row must have been read first, meaning output_scanline has reached output_height.
    if (!state || !state->open || state->info.output_scanline < state->info.output_height)
        return false;
    State& d = *state;
    // Cleared first, so a repeated or failing finish leaves no decode open.
    d.open = false;
    if (setjmp(d.errors.jump))
        return false;
    jpeg_finish_decompress(&d.info);
    if (d.errors.cutShort)
        return false;
    // If there were warnings but no cut, the picture is kept and reported as damaged.
    if (d.errors.num_warnings > 0)
        IQDecodeDamage::report();
    return true;
}

qint64 IQJpegRowReader::workingBytes(const QString& path, const QSize& size)
{
    // With the wanted size equal to the stored one, no divisor fits, so libjpeg's rows and any
    // progressive coefficients are counted and no filter is.
    return IQJpegShrinkingReader::workingBytes(path, size, QImageIOHandler::TransformationNone);
}
