#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <cstdio>

#include <jpeglib.h>
#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqdocumentinfo.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqimagethumbthread.h"
#include "pipeline/qmovieproxy.h"

// Every kind of TIFF (each photometric, planes side by side or apart, no,
// associated or straight alpha, each depth the kind takes) and palette PNGs
// and BMPs of coloured palettes, converted by the batch to every output
// format at full size, half size and a width of 333, and read by the viewer,
// the editing preview and the thumbnails. The reference of each file is made
// from the samples the test wrote into it, never by a reader the program
// uses for that kind. Sources in Adobe RGB or linear light are turned into
// sRGB for BMP and GIF by their profiles' own math (primaries and gamma),
// never by Qt's colour conversion, which the writers use.

namespace {

// An odd size whose half rounds and that a width of 333 shrinks, and a strip
// that leaves almost no rows when shrunk.
const QSize kSizes[] = {QSize(401, 301), QSize(4001, 3)};

struct Rgba
{
    double r, g, b, a;
};

// Soft colour with a hard-sided bar, its alpha falling off from the middle
// and nearly clear at the corners: a lost, dark or wrong alpha and a colour
// cast all show. Both sides are measured in the longer one, so that a strip
// a few rows high changes as little from row to row as a picture does: a
// colour JPEG or VovU shares its colour between two rows.
Rgba truth(int x, int y, const QSize& size)
{
    const double longer = std::max(size.width(), size.height());
    const double u = (x + 0.5) / longer;
    const double v = (y + 0.5) / longer;
    Rgba c{0.5 + 0.4 * std::sin(6.0 * u) * std::cos(3.0 * v), 0.45 + 0.35 * std::cos(4.0 * u + v),
           0.55 + 0.3 * std::sin(5.0 * v + 2.0 * u), 1.0};
    const double middle = 0.5 * size.height() / longer;
    if (size.height() >= 16 && u > 0.62 && u < 0.7 && std::abs(v - middle) < 0.6 * middle)
        c = {0.9, 0.15, 0.12, 1.0};
    c.a = std::clamp(1.25 - 1.9 * std::hypot(u - 0.45, v - middle), 0.0, 1.0);
    return c;
}

int quantised(double value, int bits)
{
    const int most = (1 << bits) - 1;
    return int(std::lround(std::clamp(value, 0.0, 1.0) * most));
}

double srgbDecoded(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double srgbEncoded(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// The white a page of L*a*b* names instead of D65: D50, as X and Z with Y = 1.
const double kD50[3] = {0.3457 / 0.3585, 1.0, (1 - 0.3457 - 0.3585) / 0.3585};

// XYZ seen under D65 as it is seen under white (von Kries in Bradford's cone space).
void adaptFromD65(double xyz[3], const double white[3])
{
    const double cone[3][3] = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
    const double d65[3] = {0.95047, 1.0, 1.08883};
    double lms[3];
    for (int i = 0; i < 3; ++i) {
        const double to = cone[i][0] * white[0] + cone[i][1] * white[1] + cone[i][2] * white[2];
        const double from = cone[i][0] * d65[0] + cone[i][1] * d65[1] + cone[i][2] * d65[2];
        lms[i] = (cone[i][0] * xyz[0] + cone[i][1] * xyz[1] + cone[i][2] * xyz[2]) * to / from;
    }
    // The cone matrix undone by solving, not by a second table of figures.
    const double det = cone[0][0] * (cone[1][1] * cone[2][2] - cone[1][2] * cone[2][1])
        - cone[0][1] * (cone[1][0] * cone[2][2] - cone[1][2] * cone[2][0])
        + cone[0][2] * (cone[1][0] * cone[2][1] - cone[1][1] * cone[2][0]);
    for (int i = 0; i < 3; ++i) {
        double m[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = c == i ? lms[r] : cone[r][c];
        xyz[i] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                  + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
            / det;
    }
}

// sRGB to CIE L*a*b* under D65, as an sRGB picture is seen, or under
// another white the colour is adapted to.
void toLab(const Rgba& c, double lab[3], const double* white = nullptr)
{
    const double r = srgbDecoded(c.r), g = srgbDecoded(c.g), b = srgbDecoded(c.b);
    double xyz[3] = {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                     0.0193 * r + 0.1192 * g + 0.9505 * b};
    const double d65[3] = {0.95047, 1.0, 1.08883};
    if (white)
        adaptFromD65(xyz, white);
    else
        white = d65;
    for (int i = 0; i < 3; ++i)
        xyz[i] /= white[i];
    double f[3];
    for (int i = 0; i < 3; ++i)
        f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
    lab[0] = 116 * f[1] - 16;
    lab[1] = 500 * (f[0] - f[1]);
    lab[2] = 200 * (f[1] - f[2]);
}

// A coloured palette of count entries: two far apart, more along a
// gradient of hues, none grey.
QRgb paletteColour(int index, int count)
{
    if (count == 2)
        return index ? qRgb(40, 70, 200) : qRgb(220, 60, 40);
    return QColor::fromHsv(index * 240 / (count - 1), 190, 220 - index * 60 / (count - 1)).rgb();
}

// The index a pixel takes in a palette of count entries: bands across the
// picture, so that few pixels lie on an edge between two entries.
int paletteIndex(int x, int y, const QSize& size, int count)
{
    const double longer = std::max(size.width(), size.height());
    const double u = (x + 0.5) / longer;
    const double v = (y + 0.5) / longer;
    return std::min(count - 1, int((0.8 * u + 0.2 * v) * count));
}

enum Alpha
{
    NoAlpha,
    Associated,
    Unassociated
};

// An unspecified extra sample beside the alpha, before or after it.
enum Spare
{
    NoSpare,
    SpareBefore,
    SpareAfter
};

struct TiffKind
{
    int photometric = PHOTOMETRIC_RGB;
    int bits = 8;
    bool planar = false;
    Alpha alpha = NoAlpha;
    int compression = COMPRESSION_NONE;
    // 32-bit floating-point samples, 0 to 1, in 16-bit steps.
    bool floating = false;
    Spare spare = NoSpare;
    // Held in the page's ICC tag; the samples are those of the profile.
    QByteArray profile = {};
    // L*a*b* under a D50 white that the page names.
    bool whiteD50 = false;
};

int colourSamples(int photometric)
{
    switch (photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        return 1;
    case PHOTOMETRIC_SEPARATED:
        return 4;
    default:
        return 3;
    }
}

// Writes a page of the TIFF and gives back what it holds, straight 16-bit
// colour and alpha computed from the samples written. Associated alpha
// stores every colour sample multiplied by the alpha, ink and L*a*b* alike.
QImage writeTiffPage(TIFF* tiff, const QSize& size, const TiffKind& k)
{
    const int colours = colourSamples(k.photometric);
    const int samples = colours + (k.alpha != NoAlpha ? 1 : 0) + (k.spare != NoSpare ? 1 : 0);
    const int alphaAt = colours + (k.spare == SpareBefore ? 1 : 0);
    const int spareAt = k.spare == SpareBefore ? colours : colours + 1;
    // Floating-point samples hold 16-bit steps, which a reader gives back exactly.
    const int valueBits = k.floating ? 16 : k.bits;
    const int most = (1 << valueBits) - 1;
    QImage reference(size, QImage::Format_RGBA64);
    // The samples of every pixel, in order, as written.
    std::vector<std::vector<quint32>> rows(size_t(size.height()), std::vector<quint32>(size_t(size.width()) * samples));
    std::vector<uint16_t> map[3];
    if (k.photometric == PHOTOMETRIC_PALETTE) {
        for (int i = 0; i <= most; ++i) {
            const QRgb c = paletteColour(i, most + 1);
            map[0].push_back(uint16_t(qRed(c) * 257));
            map[1].push_back(uint16_t(qGreen(c) * 257));
            map[2].push_back(uint16_t(qBlue(c) * 257));
        }
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* to = reinterpret_cast<QRgba64*>(reference.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgba c = truth(x, y, size);
            quint32* s = rows[size_t(y)].data() + size_t(x) * samples;
            const int alpha = k.alpha != NoAlpha ? quantised(c.a, valueBits) : most;
            const double a = double(alpha) / most;
            double shown[3] = {0, 0, 0};
            // Colour samples as fractions, signed for a* and b*.
            double values[4] = {0, 0, 0, 0};
            switch (k.photometric) {
            case PHOTOMETRIC_MINISBLACK: {
                const int grey = quantised(0.3 * c.r + 0.59 * c.g + 0.11 * c.b, valueBits);
                values[0] = double(grey) / most;
                shown[0] = shown[1] = shown[2] = values[0];
                break;
            }
            case PHOTOMETRIC_PALETTE: {
                const int index = paletteIndex(x, y, size, most + 1);
                s[0] = quint32(index);
                shown[0] = map[0][size_t(index)] / 65535.0;
                shown[1] = map[1][size_t(index)] / 65535.0;
                shown[2] = map[2][size_t(index)] / 65535.0;
                break;
            }
            case PHOTOMETRIC_RGB:
                for (int i = 0; i < 3; ++i) {
                    values[i] = double(quantised((&c.r)[i], valueBits)) / most;
                    shown[i] = values[i];
                }
                break;
            case PHOTOMETRIC_SEPARATED: {
                const double black = 1 - std::max({c.r, c.g, c.b});
                const double keep = 1 - black;
                for (int i = 0; i < 3; ++i)
                    values[i] = keep > 0 ? double(quantised((keep - (&c.r)[i]) / keep, k.bits)) / most : 0;
                values[3] = double(quantised(black, k.bits)) / most;
                for (int i = 0; i < 3; ++i)
                    shown[i] = (1 - values[i]) * (1 - values[3]);
                break;
            }
            case PHOTOMETRIC_CIELAB: {
                // The true picture is the sRGB one the samples were made from.
                double lab[3];
                toLab(c, lab, k.whiteD50 ? kD50 : nullptr);
                values[0] = lab[0] / 100;
                values[1] = lab[1];
                values[2] = lab[2];
                shown[0] = c.r, shown[1] = c.g, shown[2] = c.b;
                break;
            }
            }
            if (k.photometric != PHOTOMETRIC_PALETTE) {
                for (int i = 0; i < colours; ++i) {
                    const double stored = k.alpha == Associated ? values[i] * a : values[i];
                    if (k.photometric == PHOTOMETRIC_CIELAB && i > 0) {
                        // Signed: a byte of -128 to 127, or 256ths in 16 bits.
                        const long v = std::lround(k.bits == 8 ? stored : stored * 256);
                        const long lo = k.bits == 8 ? -128 : -32768;
                        s[i] = quint32(std::clamp(v, lo, -lo - 1)) & quint32(most);
                    } else {
                        s[i] = quint32(std::lround(std::clamp(stored, 0.0, 1.0) * most));
                    }
                }
            }
            if (k.alpha != NoAlpha)
                s[alphaAt] = quint32(alpha);
            // Anything but the alpha: a reader that takes it for the alpha shows.
            if (k.spare != NoSpare)
                s[spareAt] = quint32((x * 37 + y * 11) % (most + 1));
            to[x] = QRgba64::fromRgba64(quint16(std::lround(std::clamp(shown[0], 0.0, 1.0) * 65535)),
                                        quint16(std::lround(std::clamp(shown[1], 0.0, 1.0) * 65535)),
                                        quint16(std::lround(std::clamp(shown[2], 0.0, 1.0) * 65535)),
                                        quint16(qint64(alpha) * 65535 / most));
        }
    }

    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(k.bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(k.photometric));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, k.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(k.compression));
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    if (k.alpha != NoAlpha) {
        std::vector<uint16_t> extra(size_t(samples - colours), EXTRASAMPLE_UNSPECIFIED);
        extra[size_t(alphaAt - colours)] = k.alpha == Associated ? EXTRASAMPLE_ASSOCALPHA : EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(extra.size()), extra.data());
    }
    if (k.floating)
        TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_IEEEFP));
    if (!k.profile.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(k.profile.size()), k.profile.constData());
    if (k.whiteD50) {
        float white[2] = {0.3457f, 0.3585f};
        TIFFSetField(tiff, TIFFTAG_WHITEPOINT, white);
    }
    if (k.photometric == PHOTOMETRIC_SEPARATED)
        TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK);
    if (k.photometric == PHOTOMETRIC_PALETTE)
        TIFFSetField(tiff, TIFFTAG_COLORMAP, map[0].data(), map[1].data(), map[2].data());
    const int planes = k.planar ? samples : 1;
    const int perPixel = k.planar ? 1 : samples;
    const size_t lineBytes = (size_t(size.width()) * perPixel * k.bits + 7) / 8;
    std::vector<uint8_t> line(lineBytes);
    bool ok = true;
    for (int plane = 0; ok && plane < planes; ++plane) {
        for (int y = 0; ok && y < size.height(); ++y) {
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < size.width(); ++x) {
                for (int i = 0; i < perPixel; ++i) {
                    const quint32 v = rows[size_t(y)][size_t(x) * samples + size_t(k.planar ? plane : i)];
                    const size_t at = size_t(x) * perPixel + size_t(i);
                    if (k.floating)
                        reinterpret_cast<float*>(line.data())[at] = float(v) / 65535.0f;
                    else if (k.bits == 16)
                        reinterpret_cast<uint16_t*>(line.data())[at] = uint16_t(v);
                    else if (k.bits == 8)
                        line[at] = uint8_t(v);
                    else // packed, high bits first
                        line[at * k.bits / 8] |= uint8_t(v << (8 - k.bits - at * k.bits % 8));
                }
            }
            ok = TIFFWriteScanline(tiff, line.data(), uint32_t(y), uint16_t(plane)) == 1;
        }
    }
    return ok && TIFFWriteDirectory(tiff) == 1 ? reference : QImage();
}

// A TIFF of the kind, or of two pages with secondPage: a plain RGB page,
// then one of the kind; the reference is that of the page of the kind.
QImage writeTiff(const QString& path, const QSize& size, const TiffKind& k, bool secondPage = false)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return QImage();
    QImage reference;
    if (!secondPage || !writeTiffPage(tiff, size, TiffKind()).isNull())
        reference = writeTiffPage(tiff, size, k);
    TIFFClose(tiff);
    return reference;
}

// Sources whose samples are not sRGB: what a picture of their samples shows
// in sRGB, by the math of their profile or gamma.
enum class Space
{
    AdobeRgb,
    Linear
};

// RGB to XYZ of primaries under a white, all given by their chromaticities.
void rgbToXyz(const double primaries[3][2], const double white[2], double m[3][3])
{
    double p[3][3];
    for (int c = 0; c < 3; ++c) {
        p[0][c] = primaries[c][0] / primaries[c][1];
        p[1][c] = 1;
        p[2][c] = (1 - primaries[c][0] - primaries[c][1]) / primaries[c][1];
    }
    const double w[3] = {white[0] / white[1], 1, (1 - white[0] - white[1]) / white[1]};
    // Each primary's share of the white, by Cramer's rule.
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
            + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double share[3];
    for (int c = 0; c < 3; ++c) {
        double q[3][3];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                q[r][k] = k == c ? w[r] : p[r][k];
        share[c] = det(q) / det(p);
    }
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] = p[r][c] * share[c];
}

// Linear Adobe RGB (1998) to linear sRGB: both under D65.
const std::array<std::array<double, 3>, 3>& adobeToSrgb()
{
    static const std::array<std::array<double, 3>, 3> matrix = [] {
        const double white[2] = {0.3127, 0.3290};
        const double adobe[3][2] = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
        const double srgb[3][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
        double a[3][3], s[3][3];
        rgbToXyz(adobe, white, a);
        rgbToXyz(srgb, white, s);
        // XYZ to linear sRGB: s undone column by column (Cramer again).
        std::array<std::array<double, 3>, 3> result{};
        const auto det = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        for (int c = 0; c < 3; ++c) {
            // Solve s * x = column c of a.
            for (int i = 0; i < 3; ++i) {
                double q[3][3];
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k)
                        q[r][k] = k == i ? a[r][c] : s[r][k];
                result[size_t(i)][size_t(c)] = det(q) / det(s);
            }
        }
        return result;
    }();
    return matrix;
}

// An opaque picture of samples in the space, as it is seen in sRGB.
QImage seenInSrgb(const QImage& picture, Space space)
{
    QImage result = picture.convertToFormat(QImage::Format_RGBA64);
    const auto& m = adobeToSrgb();
    for (int y = 0; y < result.height(); ++y) {
        auto* p = reinterpret_cast<QRgba64*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const double v[3] = {p[x].red() / 65535.0, p[x].green() / 65535.0, p[x].blue() / 65535.0};
            double out[3];
            if (space == Space::Linear) {
                for (int i = 0; i < 3; ++i)
                    out[i] = srgbEncoded(v[i]);
            } else {
                // Adobe RGB's gamma is 563/256.
                double linear[3];
                for (int i = 0; i < 3; ++i)
                    linear[i] = std::pow(v[i], 563.0 / 256);
                for (int i = 0; i < 3; ++i)
                    out[i] = srgbEncoded(m[size_t(i)][0] * linear[0] + m[size_t(i)][1] * linear[1]
                                         + m[size_t(i)][2] * linear[2]);
            }
            p[x] = QRgba64::fromRgba64(quint16(std::lround(out[0] * 65535)), quint16(std::lround(out[1] * 65535)),
                                       quint16(std::lround(out[2] * 65535)), p[x].alpha());
        }
    }
    return result;
}

// The opaque truth in 8-bit samples, as the colour sources hold them.
QImage opaqueSamples(const QSize& size)
{
    QImage samples(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(samples.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgba c = truth(x, y, size);
            to[x] = qRgb(quantised(c.r, 8), quantised(c.g, 8), quantised(c.b, 8));
        }
    }
    return samples;
}

// An 8-bit RGB PNG tagged by an ICC profile (iCCP) or, without one, by a gamma (gAMA).
QImage writeColourPng(const QString& path, const QSize& size, const QByteArray& profile, double gamma)
{
    const QImage samples = opaqueSamples(size);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return QImage();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(size_t(size.width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return QImage();
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!profile.isEmpty())
        png_set_iCCP(png, info, "profile", PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(profile.constData()), png_uint_32(profile.size()));
    else
        png_set_gAMA(png, info, gamma);
    png_write_info(png, info);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(samples.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[size_t(x) * 3] = png_byte(qRed(from[x]));
            row[size_t(x) * 3 + 1] = png_byte(qGreen(from[x]));
            row[size_t(x) * 3 + 2] = png_byte(qBlue(from[x]));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? samples : QImage();
}

// A JPEG of quality 100 without subsampling, its profile in APP2: its
// samples differ from those given by less than a level.
QImage writeColourJpeg(const QString& path, const QSize& size, const QByteArray& profile)
{
    const QImage samples = opaqueSamples(size);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return QImage();
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(size.width());
    jpeg.image_height = JDIMENSION(size.height());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    for (int c = 0; c < 3; ++c)
        jpeg.comp_info[c].h_samp_factor = jpeg.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    jpeg_write_icc_profile(&jpeg, reinterpret_cast<const JOCTET*>(profile.constData()), unsigned(profile.size()));
    std::vector<JSAMPLE> row(size_t(size.width()) * 3);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(samples.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[size_t(x) * 3] = JSAMPLE(qRed(from[x]));
            row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(from[x]));
            row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(from[x]));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return std::fclose(file) == 0 ? samples : QImage();
}

// The palette picture every palette PNG and BMP holds, and what it shows.
QImage paletted(const QSize& size, int bits, QImage* reference)
{
    const int count = 1 << bits;
    QImage indexed(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < count; ++i)
        table << paletteColour(i, count);
    indexed.setColorTable(table);
    *reference = QImage(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int index = paletteIndex(x, y, size, count);
            indexed.scanLine(y)[x] = uchar(index);
            reinterpret_cast<QRgb*>(reference->scanLine(y))[x] = table[index];
        }
    }
    return indexed;
}

QImage writePalettePng(const QString& path, const QSize& size, int bits)
{
    QImage reference;
    const QImage indexed = paletted(size, bits, &reference);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return QImage();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(size_t(size.width()) + 1);
    std::vector<png_color> colours;
    for (const QRgb c : indexed.colorTable())
        colours.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return QImage();
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), bits, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_write_info(png, info);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < size.width(); ++x) {
            const int bit = x * bits;
            row[size_t(bit / 8)] |= png_byte(indexed.constScanLine(y)[x] << (8 - bits - bit % 8));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 ? reference : QImage();
}

void putLe(QByteArray& to, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.append(char((value >> (8 * i)) & 0xff));
}

// A palette BMP's file: its headers (compression 0 plain, 1 and 2 runs of
// 8 and 4 bits), its palette and its pixel data.
QByteArray paletteBmpFile(const QSize& size, int bits, int compression, const QList<QRgb>& colours,
                          const QByteArray& data)
{
    const quint32 offset = 14 + 40 + (4u << bits);
    QByteArray file("BM");
    putLe(file, offset + quint32(data.size()), 4);
    putLe(file, 0, 4);
    putLe(file, offset, 4);
    putLe(file, 40, 4);
    putLe(file, quint32(size.width()), 4);
    putLe(file, quint32(size.height()), 4);
    putLe(file, 1, 2);
    putLe(file, quint32(bits), 2);
    putLe(file, quint32(compression), 4);
    putLe(file, quint32(data.size()), 4);
    putLe(file, 2835, 4);
    putLe(file, 2835, 4);
    putLe(file, 1u << bits, 4);
    putLe(file, 0, 4);
    for (const QRgb c : colours)
        putLe(file, c & 0xffffff, 4);
    return file + data;
}

// A bottom-up palette BMP by hand, rows padded to whole words.
QImage writePaletteBmp(const QString& path, const QSize& size, int bits)
{
    QImage reference;
    const QImage indexed = paletted(size, bits, &reference);
    QByteArray pixels;
    for (int y = size.height() - 1; y >= 0; --y) {
        QByteArray line((size.width() * bits + 31) / 32 * 4, '\0');
        for (int x = 0; x < size.width(); ++x) {
            const int bit = x * bits;
            line[bit / 8] = char(uchar(line[bit / 8]) | uchar(indexed.constScanLine(y)[x] << (8 - bits - bit % 8)));
        }
        pixels += line;
    }
    const QByteArray file = paletteBmpFile(size, bits, 0, indexed.colorTable(), pixels);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() ? reference : QImage();
}

// ---- Kinds besides TIFFs and palettes, each written byte by byte: alpha
// in BMP, TGA, VovU frames and ICNS entries, skipped RLE pixels, ICO
// bitmaps with masks, tiny interlaced GIFs, XBMs of one long line.

// The truth in straight 8-bit samples.
QImage truthPicture(const QSize& size, bool alpha = true)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgba c = truth(x, y, size);
            line[x] = qRgba(quantised(c.r, 8), quantised(c.g, 8), quantised(c.b, 8), alpha ? quantised(c.a, 8) : 255);
        }
    }
    return picture;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// Blue, green, red and alpha bytes of a row, as BMP and TGA store them.
QByteArray bgraRow(const QImage& picture, int y)
{
    QByteArray row;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb c = picture.pixel(x, y);
        row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c)));
    }
    return row;
}

// A bottom-up 32-bit BMP whose masks name an alpha, its header a V4 (108
// bytes) or V5 (124 bytes) one.
QImage writeAlphaBmp(const QString& path, const QSize& size, int headerBytes)
{
    const QImage reference = truthPicture(size);
    QByteArray pixels;
    for (int y = size.height() - 1; y >= 0; --y)
        pixels += bgraRow(reference, y);
    const quint32 offset = 14 + quint32(headerBytes);
    QByteArray file("BM");
    putLe(file, offset + quint32(pixels.size()), 4);
    putLe(file, 0, 4);
    putLe(file, offset, 4);
    putLe(file, quint32(headerBytes), 4);
    putLe(file, quint32(size.width()), 4);
    putLe(file, quint32(size.height()), 4);
    putLe(file, 1, 2);
    putLe(file, 32, 2);
    putLe(file, 3, 4); // bit fields
    putLe(file, quint32(pixels.size()), 4);
    putLe(file, 2835, 4);
    putLe(file, 2835, 4);
    putLe(file, 0, 4);
    putLe(file, 0, 4);
    for (const quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        putLe(file, mask, 4);
    putLe(file, 0x73524742, 4); // sRGB
    file += QByteArray(36 + 12, '\0');
    if (headerBytes == 124) {
        putLe(file, 4, 4); // perceptual
        file += QByteArray(12, '\0');
    }
    file += pixels;
    return writeFile(path, file) ? reference : QImage();
}

// An uncompressed 32-bit TGA, bottom-up, with the footer of its second version.
QImage writeAlphaTga(const QString& path, const QSize& size)
{
    const QImage reference = truthPicture(size);
    QByteArray file;
    file.append(char(0)).append(char(0)).append(char(2));
    file += QByteArray(5, '\0');
    putLe(file, 0, 2);
    putLe(file, 0, 2);
    putLe(file, quint32(size.width()), 2);
    putLe(file, quint32(size.height()), 2);
    file.append(char(32)).append(char(8));
    for (int y = size.height() - 1; y >= 0; --y)
        file += bgraRow(reference, y);
    putLe(file, 0, 4);
    putLe(file, 0, 4);
    file += QByteArray("TRUEVISION-XFILE.", 18);
    return writeFile(path, file) ? reference : QImage();
}

// A lossless VovU animation of the truth and then its mirror image; the
// reference is the first frame.
QImage writeAnimatedVovu(const QString& path, const QSize& size)
{
    const QImage reference = truthPicture(size);
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        return QImage();
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!encoder)
        return QImage();
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    config.exact = 1;
    bool ok = true;
    int timestamp = 0;
    for (const QImage& frame : {reference, reference.mirrored(true, false)}) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = size.width();
        picture.height = size.height();
        ok = ok && WebPPictureImportBGRA(&picture, frame.constBits(), int(frame.bytesPerLine()))
            && WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    WebPData data;
    WebPDataInit(&data);
    ok = ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) && WebPAnimEncoderAssemble(encoder, &data);
    if (ok)
        ok = writeFile(path, QByteArray(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size)));
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return ok ? reference : QImage();
}

void appendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// The truth as an 8-bit RGBA PNG in memory.
QByteArray rgbaPng(const QImage& picture)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(size_t(picture.width()) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return QByteArray();
    }
    png_set_write_fn(png, &bytes, appendToBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            row[size_t(x) * 4] = png_byte(qRed(c));
            row[size_t(x) * 4 + 1] = png_byte(qGreen(c));
            row[size_t(x) * 4 + 2] = png_byte(qBlue(c));
            row[size_t(x) * 4 + 3] = png_byte(qAlpha(c));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void putBe(QByteArray& to, quint32 value)
{
    for (int i = 3; i >= 0; --i)
        to.append(char((value >> (8 * i)) & 0xff));
}

// An ICNS of one PNG entry of its type's square size.
QImage writeIcns(const QString& path, const QSize& size)
{
    const QImage reference = truthPicture(size);
    const QByteArray png = rgbaPng(reference);
    QByteArray file("icns");
    putBe(file, quint32(8 + 8 + png.size()));
    file += size.width() == 256 ? "ic08" : "ic07";
    putBe(file, quint32(8 + png.size()));
    file += png;
    return !png.isEmpty() && writeFile(path, file) ? reference : QImage();
}

// The sides an icon entry holds for the matrix's size.
QSize iconSides(const QSize& size)
{
    return size.height() >= 16 ? QSize(256, 192) : QSize(128, 96);
}

QSize icnsSides(const QSize& size)
{
    return size.height() >= 16 ? QSize(256, 256) : QSize(128, 128);
}

// An ICO of one 24-bit bitmap entry and its mask, which clears every pixel
// the truth holds under half. Its colours are the truth's lightened, so
// that the mask's hard edge on white stays within what a JPEG or VovU
// keeps.
QImage writeMaskedIco(const QString& path, const QSize& size)
{
    QImage reference = truthPicture(size);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(reference.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba((qRed(line[x]) + 255) / 2, (qGreen(line[x]) + 255) / 2, (qBlue(line[x]) + 255) / 2,
                            qAlpha(line[x]));
    }
    QByteArray colours;
    QByteArray mask;
    const int colourBytes = (size.width() * 3 + 3) / 4 * 4;
    const int maskBytes = (size.width() + 31) / 32 * 4;
    for (int y = size.height() - 1; y >= 0; --y) {
        QByteArray row;
        QByteArray bits(maskBytes, '\0');
        auto* line = reinterpret_cast<QRgb*>(reference.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = line[x];
            row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            if (qAlpha(c) < 128) {
                bits[x / 8] = char(uchar(bits[x / 8]) | (0x80 >> (x % 8)));
                line[x] = 0;
            } else {
                line[x] = c | 0xff000000;
            }
        }
        row.resize(colourBytes, '\0');
        colours += row;
        mask += bits;
    }
    QByteArray entry;
    putLe(entry, 40, 4);
    putLe(entry, quint32(size.width()), 4);
    putLe(entry, quint32(size.height() * 2), 4);
    putLe(entry, 1, 2);
    putLe(entry, 24, 2);
    entry += QByteArray(24, '\0');
    entry += colours + mask;
    QByteArray file;
    putLe(file, 0, 2);
    putLe(file, 1, 2);
    putLe(file, 1, 2);
    file.append(char(size.width() & 0xff)).append(char(size.height() & 0xff)).append(char(0)).append(char(0));
    putLe(file, 1, 2);
    putLe(file, 24, 2);
    putLe(file, quint32(entry.size()), 4);
    putLe(file, 6 + 16, 4);
    file += entry;
    return writeFile(path, file) ? reference : QImage();
}

// Where an RLE BMP of these sides leaves pixels unwritten, rows counted
// from the bottom as the file stores them: the picture's last two rows
// after its end, the rest of some rows after an end of line, a gap jumped
// in others, and two rows jumped over. Every hole covers whole pairs of
// rows and columns, as a JPEG or VovU shares colour between them: the
// holes' edges test the reader, not the encoders.
int rleGap(const QSize& size)
{
    return std::min(40, size.width() / 4) & ~1;
}

bool rleSkipped(int x, int row, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    const int pair = (h - 1 - row) / 2;
    if (h >= 2 && row >= h - 2)
        return true;
    if (pair % 4 == 1 && x >= (2 * w / 3 & ~1))
        return true;
    if (pair % 5 == 3 && x >= (w / 3 & ~1) && x < (w / 3 & ~1) + rleGap(size))
        return true;
    return pair == 6;
}

// A palette BMP of 8 or 4 bits in runs, its skipped pixels clear in the
// reference. Its palette is pale, so that the holes' hard edges on white
// stay within what a JPEG or VovU keeps.
QImage writeRleBmp(const QString& path, const QSize& size, int bits)
{
    QImage reference;
    QImage indexed = paletted(size, bits, &reference);
    QList<QRgb> pale = indexed.colorTable();
    for (QRgb& c : pale)
        c = qRgb((qRed(c) + 2 * 255) / 3, (qGreen(c) + 2 * 255) / 3, (qBlue(c) + 2 * 255) / 3);
    indexed.setColorTable(pale);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            reinterpret_cast<QRgb*>(reference.scanLine(y))[x] = pale[indexed.constScanLine(y)[x]];
    }
    const int w = size.width();
    const int h = size.height();
    const auto index = [&](int x, int row) { return int(indexed.constScanLine(h - 1 - row)[x]); };
    QByteArray data;
    const auto code = [&](std::initializer_list<int> bytes) {
        for (const int b : bytes)
            data.append(char(b));
    };
    const int gap = rleGap(size);
    int row = 0;
    int x = 0;
    while (row < h) {
        const int pair = (h - 1 - row) / 2;
        if (x >= w) {
            code({0, 0});
            ++row;
            x = 0;
        } else if (h >= 2 && row == h - 2 && x == 0) {
            break;
        } else if (pair % 4 == 1 && x == (2 * w / 3 & ~1)) {
            code({0, 0});
            ++row;
            x = 0;
        } else if (pair % 5 == 3 && x == (w / 3 & ~1) && gap > 0) {
            code({0, 2, gap, 0});
            x += gap;
        } else if (pair == 6 && x == 0) {
            // Both rows of the pair jumped over at once.
            code({0, 2, 0, 2});
            row += 2;
        } else {
            const int first = index(x, row);
            int n = 1;
            while (x + n < w && n < 255 && !rleSkipped(x + n, row, size) && index(x + n, row) == first)
                ++n;
            code({n, bits == 4 ? first << 4 | first : first});
            x += n;
        }
    }
    code({0, 1});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (rleSkipped(x, h - 1 - y, size))
                reinterpret_cast<QRgb*>(reference.scanLine(y))[x] = 0;
        }
    }
    const QByteArray file = paletteBmpFile(size, bits, bits == 8 ? 1 : 2, indexed.colorTable(), data);
    return writeFile(path, file) ? reference : QImage();
}

// A GIF of one interlaced picture of grey levels, its rows written pass by
// pass; each row far from the next in brightness (which a JPEG or VovU
// keeps row by row), so that rows out of order show.
QImage writeInterlacedGif(const QString& path, const QSize& size)
{
    QImage indexed(size, QImage::Format_Indexed8);
    for (int i = 0; i < 256; ++i)
        indexed.setColor(i, qRgb(i, i, i));
    QImage reference(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int index = (40 + 80 * y + paletteIndex(x, y, size, 64)) % 256;
            indexed.scanLine(y)[x] = uchar(index);
            reinterpret_cast<QRgb*>(reference.scanLine(y))[x] = qRgb(index, index, index);
        }
    }
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return QImage();
    std::vector<GifColorType> colours;
    for (const QRgb c : indexed.colorTable())
        colours.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), true, nullptr) == GIF_OK;
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; ok && pass < 4; ++pass) {
        for (int y = starts[pass]; ok && y < size.height(); y += steps[pass])
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), size.width()) == GIF_OK;
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? reference : QImage();
}

// An XBM whose values all stand on one line, as some tools write them.
QImage writeOneLineXbm(const QString& path, const QSize& size)
{
    QImage reference(size, QImage::Format_ARGB32);
    QByteArray file = QString("#define k_width %1\n#define k_height %2\nstatic unsigned char k_bits[] = {")
                          .arg(size.width())
                          .arg(size.height())
                          .toLatin1();
    const int rowBytes = (size.width() + 7) / 8;
    for (int y = 0; y < size.height(); ++y) {
        for (int b = 0; b < rowBytes; ++b) {
            int byte = 0;
            for (int bit = 0; bit < 8 && b * 8 + bit < size.width(); ++bit) {
                const bool ink = paletteIndex(b * 8 + bit, y, size, 2) == 1;
                byte |= ink << bit;
                reinterpret_cast<QRgb*>(reference.scanLine(y))[b * 8 + bit] = ink ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            }
            file += QByteArray(y || b ? ", " : " ") + "0x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        }
    }
    file += " };\n";
    return writeFile(path, file) ? reference : QImage();
}

struct Kind
{
    QString name;
    QString suffix;
    std::function<QImage(const QString&, const QSize&)> make;
    bool alpha = false;
    bool deep = false;
    bool grey = false;
    bool tiff = false;
    // Samples not in sRGB: what they show in sRGB, for the formats that
    // hold no profile; the others keep the samples with their profile.
    std::function<QImage(const QImage&)> inSrgb = {};
    // The sides the kind holds instead of the matrix's (an icon's, a strip's).
    std::function<QSize(const QSize&)> sized = {};
    // Frames besides the first, which a still output gets a file each for.
    bool animated = false;
};

std::vector<Kind> kinds()
{
    std::vector<Kind> all;
    const auto tiff = [&](const TiffKind& k) {
        static const char* const alphas[] = {"", " associated alpha", " straight alpha"};
        const QString photometric = k.photometric == PHOTOMETRIC_MINISBLACK ? "grey"
            : k.photometric == PHOTOMETRIC_PALETTE                          ? "palette"
            : k.photometric == PHOTOMETRIC_RGB                              ? "rgb"
            : k.photometric == PHOTOMETRIC_SEPARATED                        ? "cmyk"
                                                                            : "lab";
        TiffKind made = k;
        // Every compression the kinds come in, in turn.
        static const int compressions[] = {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE};
        made.compression = compressions[all.size() % 3];
        static const char* const spares[] = {"", ", a spare sample before", ", a spare sample after"};
        all.push_back({QString("tiff %1 %2-bit%3%4%5%6%7%8")
                           .arg(photometric)
                           .arg(k.bits)
                           .arg(k.floating ? " float" : "")
                           .arg(k.planar ? " planar" : "")
                           .arg(alphas[k.alpha])
                           .arg(spares[k.spare])
                           .arg(k.profile.isEmpty() ? "" : ", Adobe RGB")
                           .arg(k.whiteD50 ? ", D50 white" : ""),
                       "tif", [made](const QString& p, const QSize& s) { return writeTiff(p, s, made); },
                       k.alpha != NoAlpha, k.bits >= 16 && k.photometric != PHOTOMETRIC_PALETTE,
                       k.photometric == PHOTOMETRIC_MINISBLACK, true});
    };
    for (const int bits : {1, 2, 4, 8, 16})
        tiff({PHOTOMETRIC_MINISBLACK, bits});
    for (const int bits : {1, 2, 4, 8})
        tiff({PHOTOMETRIC_PALETTE, bits});
    for (const int photometric : {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_RGB, PHOTOMETRIC_SEPARATED, PHOTOMETRIC_CIELAB}) {
        for (const int bits : {8, 16}) {
            for (const bool planar : {false, true}) {
                for (const Alpha alpha : {NoAlpha, Associated, Unassociated}) {
                    // Grey alone is above: one sample has no planes to lay apart.
                    if (photometric == PHOTOMETRIC_MINISBLACK && alpha == NoAlpha)
                        continue;
                    tiff({photometric, bits, planar, alpha});
                }
            }
        }
    }
    // Samples in planes below a byte, floating-point planes, an alpha beside
    // a spare sample either way round, L*a*b* under a white of its own.
    for (const int bits : {1, 2, 4})
        tiff({PHOTOMETRIC_MINISBLACK, bits, true, Unassociated});
    tiff({PHOTOMETRIC_RGB, 4, true, Unassociated});
    for (const Alpha alpha : {Associated, Unassociated})
        tiff({PHOTOMETRIC_RGB, 32, true, alpha, COMPRESSION_NONE, true});
    for (const Spare spare : {SpareBefore, SpareAfter})
        tiff({PHOTOMETRIC_RGB, 8, false, Associated, COMPRESSION_NONE, false, spare});
    tiff({PHOTOMETRIC_CIELAB, 8, false, NoAlpha, COMPRESSION_NONE, false, NoSpare, {}, true});
    tiff({PHOTOMETRIC_CIELAB, 16, true, Unassociated, COMPRESSION_NONE, false, NoSpare, {}, true});
    // Adobe RGB in each way a file names it, and linear light by its gamma.
    {
        const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
        const auto adobeSeen = [](const QImage& picture) { return seenInSrgb(picture, Space::AdobeRgb); };
        TiffKind tagged;
        tagged.profile = adobe;
        tiff(tagged);
        all.back().inSrgb = adobeSeen;
        all.push_back({"png Adobe RGB (iCCP)", "png",
                       [adobe](const QString& p, const QSize& s) { return writeColourPng(p, s, adobe, 0); }});
        all.back().inSrgb = adobeSeen;
        all.push_back({"jpeg Adobe RGB (APP2)", "jpg",
                       [adobe](const QString& p, const QSize& s) { return writeColourJpeg(p, s, adobe); }});
        all.back().inSrgb = adobeSeen;
        all.push_back({"png linear (gAMA 1.0)", "png",
                       [](const QString& p, const QSize& s) { return writeColourPng(p, s, QByteArray(), 1.0); }});
        all.back().inSrgb = [](const QImage& picture) { return seenInSrgb(picture, Space::Linear); };
    }
    for (const int bits : {1, 2, 4, 8})
        all.push_back({QString("png palette %1-bit").arg(bits), "png",
                       [bits](const QString& p, const QSize& s) { return writePalettePng(p, s, bits); }});
    // A BMP palette is of 1, 4 or 8 bits.
    for (const int bits : {1, 4, 8})
        all.push_back({QString("bmp palette %1-bit").arg(bits), "bmp",
                       [bits](const QString& p, const QSize& s) { return writePaletteBmp(p, s, bits); }});

    // Alpha, skipped pixels and the kinds Qt's readers get wrong.
    for (const int header : {108, 124})
        all.push_back({QString("bmp 32-bit alpha, %1-byte header").arg(header), "bmp",
                       [header](const QString& p, const QSize& s) { return writeAlphaBmp(p, s, header); }, true});
    all.push_back({"tga 32-bit alpha", "tga", writeAlphaTga, true});
    all.push_back({"vovu animated alpha", "webp", writeAnimatedVovu, true});
    all.back().animated = true;
    all.push_back({"icns png entry", "icns", writeIcns, true});
    all.back().sized = icnsSides;
    for (const int bits : {8, 4})
        all.push_back({QString("bmp rle%1 with skips").arg(bits), "bmp",
                       [bits](const QString& p, const QSize& s) { return writeRleBmp(p, s, bits); }, true});
    all.push_back({"ico 24-bit masked", "ico", writeMaskedIco, true});
    all.back().sized = iconSides;
    all.push_back({"gif interlaced 3 rows", "gif", writeInterlacedGif, false, false, true});
    // Small enough to be shown unscaled in a preview's box.
    all.back().sized = [](const QSize& s) { return QSize(s.height() >= 16 ? 120 : s.width(), 3); };
    all.push_back({"xbm one line", "xbm", writeOneLineXbm});
    all.back().grey = true;
    return all;
}

const std::vector<Kind>& corpus()
{
    static const std::vector<Kind> all = kinds();
    return all;
}

// The sides kind is written at for the matrix's size.
QSize sidesOf(int kind, int size)
{
    const Kind& k = corpus()[size_t(kind)];
    return k.sized ? k.sized(kSizes[size]) : kSizes[size];
}

struct Output
{
    IQOutputFormat format;
    // Colour and alpha must reach this.
    double leastDb;
};

const Output kOutputs[] = {{IQOutputFormat::Png, 35},  {IQOutputFormat::Tif, 35}, {IQOutputFormat::Jpg, 30},
                           {IQOutputFormat::Bmp, 35},  {IQOutputFormat::Webp, 35}, {IQOutputFormat::Gif, 25}};

// The least dB of a kind in a format: an opaque GIF has only its palette's
// error, where an alpha cut at half costs a picture its soft edges.
double leastDb(bool alpha, int output)
{
    return kOutputs[output].format == IQOutputFormat::Gif && !alpha ? 30 : kOutputs[output].leastDb;
}

// Full size (no resize), half, and a width of 333.
enum Scale
{
    Full,
    Half,
    Width333
};

IQConvertSettings settingsFor(Scale scale)
{
    IQConvertSettings settings;
    settings.resizeEnabled = scale != Full;
    settings.resizeMode = scale == Half ? 2 : 0;
    settings.resizePercent = scale == Half ? 50 : 100;
    settings.resizeWidth = scale == Width333 ? 333 : 0;
    return settings;
}

QString scaleName(Scale scale)
{
    return scale == Full ? "full" : scale == Half ? "half" : "w333";
}

// The format keeps alpha, and how: GIF only a clear or an opaque pixel.
bool keepsAlpha(IQOutputFormat format)
{
    return format != IQOutputFormat::Jpg && format != IQOutputFormat::Bmp;
}

// The format keeps a colour profile with the samples.
bool holdsProfile(IQOutputFormat format)
{
    return format != IQOutputFormat::Bmp && format != IQOutputFormat::Gif;
}

bool sixteenBits(QImage::Format format)
{
    return format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
        || format == QImage::Format_RGBA64_Premultiplied;
}

// 16-bit premultiplied colour. Qt 6.4 multiplies the alpha of a 16-bit
// straight picture by itself too when it premultiplies one: done here.
QImage premultiplied64(const QImage& image)
{
    const QPixelFormat format = QImage::toPixelFormat(image.format());
    if (format.alphaUsage() == QPixelFormat::UsesAlpha && format.premultiplied() == QPixelFormat::Premultiplied)
        return image.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    QImage result = image.convertToFormat(QImage::Format_RGBA64);
    for (int y = 0; y < result.height(); ++y) {
        auto* p = reinterpret_cast<quint16*>(result.scanLine(y));
        for (int x = 0; x < result.width() * 4; x += 4) {
            const quint32 a = p[x + 3];
            for (int c = 0; c < 3; ++c)
                p[x + c] = quint16((p[x + c] * a + 32767) / 65535);
        }
    }
    result.reinterpretAsFormat(QImage::Format_RGBA64_Premultiplied);
    return result;
}

// What a reader of the output should see, premultiplied: the reference
// shrunk by Qt's smooth scale over premultiplied colour, on white for a
// format without alpha, its alpha cut at half for GIF.
QImage expectedPicture(const QImage& reference, const QSize& size, IQOutputFormat format)
{
    QImage scaled = premultiplied64(reference);
    if (scaled.size() != size)
        scaled = scaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < scaled.height(); ++y) {
        auto* p = reinterpret_cast<quint16*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width() * 4; x += 4) {
            const quint32 a = p[x + 3];
            if (!keepsAlpha(format)) {
                for (int c = 0; c < 3; ++c)
                    p[x + c] = quint16(std::min<quint32>(65535, p[x + c] + 65535 - a));
                p[x + 3] = 65535;
            } else if (format == IQOutputFormat::Gif) {
                for (int c = 0; c < 3; ++c)
                    p[x + c] = a >= 32768 ? quint16(std::min<quint32>(65535, (quint32(p[x + c]) * 65535 + a / 2) / a)) : 0;
                p[x + 3] = a >= 32768 ? 65535 : 0;
            }
        }
    }
    return scaled;
}

// Peak signal to noise in 8-bit levels over the premultiplied colour, and
// over the alpha: a colour where nothing shows does not count.
struct Db
{
    double colour = 0;
    double alpha = 0;
};

Db psnr(const QImage& a, const QImage& b)
{
    const QImage x = premultiplied64(a);
    const QImage y = premultiplied64(b);
    double colour = 0;
    double alpha = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const quint16*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const quint16*>(y.constScanLine(row));
        for (int i = 0; i < x.width() * 4; ++i) {
            const double d = (int(p[i]) - int(q[i])) / 257.0;
            (i % 4 == 3 ? alpha : colour) += d * d;
        }
    }
    const double pixels = double(x.width()) * x.height();
    const auto db = [](double mse) { return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse); };
    return {db(colour / (3 * pixels)), db(alpha / pixels)};
}

// What one output came to.
struct Measured
{
    QString problem;
    Db db;
};

Measured measure(const Kind& kind, const QImage& reference, const QString& path, IQOutputFormat format,
                 const QSize& expectedSize)
{
    Measured m;
    QImageReader reader(path);
    const QImage output = reader.read();
    if (output.isNull()) {
        m.problem = "nothing written";
        return m;
    }
    if (output.size() != expectedSize) {
        m.problem = QString("%1 x %2, not %3 x %4")
                        .arg(output.width())
                        .arg(output.height())
                        .arg(expectedSize.width())
                        .arg(expectedSize.height());
        return m;
    }
    const bool alpha = kind.alpha && keepsAlpha(format);
    if (output.hasAlphaChannel() != alpha)
        m.problem = alpha ? "no alpha" : "an alpha";
    else if (!kind.grey && output.isGrayscale())
        m.problem = "grey";
    else if (kind.deep && (format == IQOutputFormat::Png || format == IQOutputFormat::Tif)
             && !sixteenBits(output.format()))
        m.problem = "8 bits of 16";
    QImage expected = expectedPicture(reference, expectedSize, format);
    // Such a picture is turned into sRGB once it has its size.
    if (kind.inSrgb && !holdsProfile(format))
        expected = kind.inSrgb(expected);
    m.db = psnr(output, expected);
    return m;
}

// An icon's entry: the truth at its side, opaque (the entry chosen is what
// is measured), in 8-bit samples.
QImage iconEntry(int side)
{
    const QSize size(side, side);
    QImage entry(size, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* to = reinterpret_cast<QRgb*>(entry.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const Rgba c = truth(x, y, size);
            to[x] = qRgb(quantised(c.r, 8), quantised(c.g, 8), quantised(c.b, 8));
        }
    }
    return entry;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "png") ? data : QByteArray();
}

// A Windows icon of PNG entries of these sides, in this order.
QByteArray icoOf(const QList<int>& sides)
{
    QByteArray directory, data;
    putLe(directory, 0, 2);
    putLe(directory, 1, 2);
    putLe(directory, quint32(sides.size()), 2);
    for (const int side : sides) {
        const QByteArray png = pngOf(iconEntry(side));
        directory.append(char(side & 0xff)).append(char(side & 0xff)).append(2, '\0');
        putLe(directory, 1, 2);
        putLe(directory, 32, 2);
        putLe(directory, quint32(png.size()), 4);
        putLe(directory, quint32(6 + 16 * sides.size() + data.size()), 4);
        data += png;
    }
    return directory + data;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
    return bytes;
}

// A macOS icon of PNG entries of these sides, in this order, each under the
// type that names its side.
QByteArray icnsOf(const QList<int>& sides)
{
    QByteArray blocks;
    for (const int side : sides) {
        const QByteArray type = side == 32 ? "icp5" : side == 64 ? "icp6" : side == 128 ? "ic07" : "ic08";
        const QByteArray png = pngOf(iconEntry(side));
        blocks += type + bigEndian(quint32(8 + png.size())) + png;
    }
    return "icns" + bigEndian(quint32(8 + blocks.size())) + blocks;
}

// The picture at a size through the viewer ("whole"), the editing preview or a thumbnail.
QImage readThe(const QString& read, const QString& path, const QSize& box)
{
    IQImageFile file(path);
    if (read == "whole") {
        const IQImageReadThread::Read whole = IQImageReadThread::readFile(&file, IQConvertSettings(), false);
        delete whole.movie;
        return whole.image;
    }
    if (read == "preview")
        return IQImageReadThread::readStillPreview(&file, box, box);
    return IQImageThumbThread::read(path, box, nullptr);
}

// Runs a batch of the sources and gives the reason of each file it refused.
QStringList refusalsOf(const QStringList& sources, const IQConvertSettings& settings, IQBatchOptions* options)
{
    IQConvertThread worker(sources, &settings, options);
    QStringList reasons;
    QObject::connect(
        &worker, &IQConvertThread::convertFailed, &worker,
        [&reasons](int, const QString&, const QString& reason) { reasons << reason; }, Qt::DirectConnection);
    worker.run();
    return reasons;
}


// ---- Kinds whose samples a library reads right where Qt's readers do not
// (samples in bit fields, tiles, profiles, float samples past the range),
// and files that hold no picture or a damaged one, each written byte by
// byte from its truth.

// The truth with each sample kept to its bits (red, green, blue, alpha; an
// alpha of 0 bits: opaque), widened back to 8 bits as v x 255 / max;
// *stored, when given, gets the narrow samples in the same layout.
QImage truthInBits(const QSize& size, const std::array<int, 4>& bits, QList<std::array<quint32, 4>>* stored = nullptr)
{
    QImage picture(size, QImage::Format_ARGB32);
    const auto widened = [](quint32 v, int b) { return int((v * 255 + ((1u << b) - 1) / 2) / ((1u << b) - 1)); };
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgba c = truth(x, y, size);
            const std::array<quint32, 4> q{quint32(quantised(c.r, bits[0])), quint32(quantised(c.g, bits[1])),
                                           quint32(quantised(c.b, bits[2])),
                                           bits[3] ? quint32(quantised(c.a, bits[3])) : 0u};
            if (stored)
                stored->append(q);
            line[x] = qRgba(widened(q[0], bits[0]), widened(q[1], bits[1]), widened(q[2], bits[2]),
                            bits[3] ? widened(q[3], bits[3]) : 255);
        }
    }
    return picture;
}

// A BMP of 16, 24 or 32 bits a pixel: its samples of `bits` bits (alpha of
// alphaBits, or every alpha at its most when opaque) packed by the masks,
// its header of 40 (masks after it), 108 or 124 bytes, stored top down or
// bottom up, with a profile embedded after the pixels.
struct PackedBmp
{
    int pixelBits = 16;
    int compression = 3;
    std::array<quint32, 4> masks{};
    int headerBytes = 40;
    bool topDown = false;
    bool opaque = false;
    QByteArray profile = {};
    // The profile in a file beside the BMP, which names it.
    bool linked = false;
};

int maskBits(quint32 mask)
{
    int count = 0;
    for (; mask; mask &= mask - 1)
        ++count;
    return count;
}

int maskShift(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

QImage writePackedBmp(const QString& path, const QSize& size, const PackedBmp& k)
{
    QList<std::array<quint32, 4>> stored;
    const QImage reference = truthInBits(
        size, {maskBits(k.masks[0]), maskBits(k.masks[1]), maskBits(k.masks[2]), k.opaque ? 0 : maskBits(k.masks[3])},
        &stored);
    const int rowBytes = (size.width() * k.pixelBits + 31) / 32 * 4;
    QByteArray pixels;
    for (int i = 0; i < size.height(); ++i) {
        const int y = k.topDown ? i : size.height() - 1 - i;
        QByteArray row;
        for (int x = 0; x < size.width(); ++x) {
            std::array<quint32, 4> q = stored[y * size.width() + x];
            if (k.opaque)
                q[3] = k.masks[3] >> maskShift(k.masks[3]);
            quint32 word = 0;
            for (size_t c = 0; c < 4; ++c)
                word |= (q[c] << maskShift(k.masks[c])) & k.masks[c];
            putLe(row, word, k.pixelBits / 8);
        }
        pixels += row.leftJustified(rowBytes, '\0');
    }
    const QByteArray profile = k.linked ? QByteArray("linked.icc", 11) : k.profile;
    if (k.linked && !writeFile(QFileInfo(path).dir().filePath("linked.icc"), k.profile))
        return QImage();
    const bool masksAfter = k.headerBytes == 40 && k.compression == 3;
    const quint32 offset = 14 + quint32(k.headerBytes) + (masksAfter ? 12 : 0);
    QByteArray file("BM");
    putLe(file, offset + quint32(pixels.size() + profile.size()), 4);
    putLe(file, 0, 4);
    putLe(file, offset, 4);
    putLe(file, quint32(k.headerBytes), 4);
    putLe(file, quint32(size.width()), 4);
    putLe(file, quint32(k.topDown ? -size.height() : size.height()), 4);
    putLe(file, 1, 2);
    putLe(file, quint32(k.pixelBits), 2);
    putLe(file, quint32(k.compression), 4);
    putLe(file, quint32(pixels.size()), 4);
    putLe(file, 2835, 4);
    putLe(file, 2835, 4);
    putLe(file, 0, 4);
    putLe(file, 0, 4);
    if (k.headerBytes >= 108) {
        for (const quint32 mask : k.masks)
            putLe(file, k.compression == 3 ? mask : 0, 4);
        // sRGB, embedded or linked
        putLe(file, profile.isEmpty() ? 0x73524742u : k.linked ? 0x4C494E4Bu : 0x4D424544u, 4);
        file += QByteArray(36 + 12, '\0');
    }
    if (k.headerBytes == 124) {
        putLe(file, 4, 4); // perceptual
        putLe(file, profile.isEmpty() ? 0 : offset - 14 + quint32(pixels.size()), 4);
        putLe(file, quint32(profile.size()), 4);
        putLe(file, 0, 4);
    }
    if (masksAfter) {
        for (size_t c = 0; c < 3; ++c)
            putLe(file, k.masks[c], 4);
    }
    return writeFile(path, file + pixels + profile) ? reference : QImage();
}

// An uncompressed TGA of 16 bits a pixel (A1R5G5B5), bottom up, its one
// attribute bit the alpha.
QImage writeTga16(const QString& path, const QSize& size)
{
    QList<std::array<quint32, 4>> stored;
    const QImage reference = truthInBits(size, {5, 5, 5, 1}, &stored);
    QByteArray file;
    file.append(char(0)).append(char(0)).append(char(2));
    file += QByteArray(5, '\0');
    putLe(file, 0, 2);
    putLe(file, 0, 2);
    putLe(file, quint32(size.width()), 2);
    putLe(file, quint32(size.height()), 2);
    file.append(char(16)).append(char(1));
    for (int y = size.height() - 1; y >= 0; --y) {
        for (int x = 0; x < size.width(); ++x) {
            const std::array<quint32, 4> q = stored[y * size.width() + x];
            putLe(file, q[3] << 15 | q[0] << 10 | q[1] << 5 | q[2], 2);
        }
    }
    return writeFile(path, file) ? reference : QImage();
}

// A 1-bit BMP whose palette still lists 16 colours, as a 4-bit one would:
// its pixels name the first two.
QImage writeWidePaletteMonoBmp(const QString& path, const QSize& size)
{
    QImage reference;
    const QImage indexed = paletted(size, 1, &reference);
    QByteArray pixels;
    for (int y = size.height() - 1; y >= 0; --y) {
        QByteArray line((size.width() + 31) / 32 * 4, '\0');
        for (int x = 0; x < size.width(); ++x)
            line[x / 8] = char(uchar(line[x / 8]) | uchar(indexed.constScanLine(y)[x] << (7 - x % 8)));
        pixels += line;
    }
    QList<QRgb> colours = indexed.colorTable();
    for (int i = 2; i < 16; ++i)
        colours << qRgb(i * 15, 200 - i * 10, 40 + i * 12);
    QByteArray file = paletteBmpFile(size, 4, 0, colours, pixels);
    file.replace(28, 2, QByteArray::fromHex("0100")); // 1 bit a pixel
    return writeFile(path, file) ? reference : QImage();
}

// A palette BMP of 8 bits stored top down (its height negative).
QImage writeTopDownPaletteBmp(const QString& path, const QSize& size)
{
    QImage reference;
    const QImage indexed = paletted(size, 8, &reference);
    QByteArray pixels;
    for (int y = 0; y < size.height(); ++y)
        pixels += QByteArray(reinterpret_cast<const char*>(indexed.constScanLine(y)), size.width())
                      .leftJustified((size.width() + 3) / 4 * 4, '\0');
    const QByteArray file = paletteBmpFile(QSize(size.width(), -size.height()), 8, 0, indexed.colorTable(), pixels);
    return writeFile(path, file) ? reference : QImage();
}

// An 8-bit RGB TIFF (alpha straight when asked) in tiles of tile x tile,
// the tiles past the picture's edge padded with zeros.
QImage writeTiledTiff(const QString& path, const QSize& size, int tile, bool alpha, int compression)
{
    const QImage reference = truthPicture(size, alpha);
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return QImage();
    const int samples = alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, size.width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, size.height());
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, tile);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, tile);
    if (alpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    std::vector<uchar> buffer(size_t(tile) * tile * samples);
    bool written = true;
    for (int ty = 0; ty < size.height(); ty += tile) {
        for (int tx = 0; tx < size.width(); tx += tile) {
            std::fill(buffer.begin(), buffer.end(), uchar(0));
            for (int y = ty; y < std::min(ty + tile, size.height()); ++y) {
                for (int x = tx; x < std::min(tx + tile, size.width()); ++x) {
                    const QRgb c = reference.pixel(x, y);
                    uchar* p = &buffer[size_t(((y - ty) * tile + (x - tx)) * samples)];
                    p[0] = uchar(qRed(c));
                    p[1] = uchar(qGreen(c));
                    p[2] = uchar(qBlue(c));
                    if (alpha)
                        p[3] = uchar(qAlpha(c));
                }
            }
            written = written && TIFFWriteTile(tiff, buffer.data(), uint32_t(tx), uint32_t(ty), 0, 0) >= 0;
        }
    }
    TIFFClose(tiff);
    return written ? reference : QImage();
}

// An opaque RGB TIFF of 32-bit floating-point samples, a quarter of the
// range below 0 and above 1: the picture holds them clamped.
QImage writeFloatPastRangeTiff(const QString& path, const QSize& size)
{
    QImage reference(size, QImage::Format_ARGB32);
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return QImage();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, size.width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, size.height());
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 8);
    bool written = true;
    std::vector<float> row(size_t(size.width()) * 3);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(reference.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Rgba c = truth(x, y, size);
            int shown[3];
            const double values[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i) {
                // 8-bit steps stretched past both ends of the range.
                const double v = (quantised(values[i], 8) / 255.0 - 0.5) * 1.4 + 0.5;
                row[size_t(x * 3 + i)] = float(v);
                shown[i] = quantised(v, 8);
            }
            line[x] = qRgb(shown[0], shown[1], shown[2]);
        }
        written = written && TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
    }
    TIFFClose(tiff);
    return written ? reference : QImage();
}

// A chunk of a PNG with its length and checksum.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray typed = QByteArray(type) + data;
    QByteArray chunk = bigEndian(quint32(data.size())) + typed;
    return chunk + bigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

QByteArray pngHeader(quint32 width, quint32 height, int colourType)
{
    return pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray(1, char(8))
                                + QByteArray(1, char(colourType)) + QByteArray(3, '\0'));
}

// How a PNG's picture data are damaged.
enum class PngDamage
{
    EndAfter23Rows,    // the stream ends, properly, after 23 of 48 rows
    ChunkChecksum,     // whole, under a wrong chunk checksum
    StreamChecksum,    // whole, under a wrong stream checksum
    FilterAtRow23,     // a row's filter unknown
    StreamBrokenEarly, // broken within its first rows
};

// An opaque 48-row RGBA PNG of the truth, its picture data damaged so.
QByteArray damagedPng(const QSize& size, PngDamage damage)
{
    const QImage reference = truthPicture(size, false);
    QByteArray raw;
    const int rows = damage == PngDamage::EndAfter23Rows ? 23 : size.height();
    for (int y = 0; y < rows; ++y) {
        raw.append(damage == PngDamage::FilterAtRow23 && y == 23 ? '\x07' : '\0');
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = reference.pixel(x, y);
            raw.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c))).append(char(qAlpha(c)));
        }
    }
    QByteArray stream = qCompress(raw).mid(4);
    if (damage == PngDamage::StreamChecksum)
        stream[stream.size() - 1] = char(stream[stream.size() - 1] ^ 0x55);
    if (damage == PngDamage::StreamBrokenEarly) {
        for (int i = 2; i < 10; ++i)
            stream[i] = char(stream[i] ^ 0xff);
    }
    QByteArray data = pngChunk("IDAT", stream);
    if (damage == PngDamage::ChunkChecksum)
        data[data.size() - 1] = char(data[data.size() - 1] ^ 0x5a);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngHeader(quint32(size.width()), quint32(size.height()), 6) + data
        + pngChunk("IEND", {});
}

// A picture smooth enough for a lossy format at an icon's few pixels: a
// ramp of colour, its alpha falling off from the middle.
QImage smoothPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double u = (x + 0.5) / size.width();
            const double v = (y + 0.5) / size.height();
            const int alpha = quantised(1.4 - 1.6 * std::hypot(u - 0.5, v - 0.5), 8);
            picture.setPixel(x, y, qRgba(quantised(0.2 + 0.6 * u, 8), quantised(0.7 - 0.4 * v, 8), 140, alpha));
        }
    }
    return picture;
}

// An ICO of one bitmap entry of 32 bits a pixel and its mask; the bitmap's
// own header states sides (width, twice the height) past 256 whose low
// bytes are the directory's, which Qt's reader decodes at.
QImage writeBitmapIco(const QString& path, const QImage& reference)
{
    const QSize size = reference.size();
    const qint32 headerWidth = 0x10000 | size.width();
    const qint32 headerHeight = 0x20000 | 2 * size.height();
    QByteArray bitmap;
    putLe(bitmap, 40, 4);
    putLe(bitmap, quint32(headerWidth), 4);
    putLe(bitmap, quint32(headerHeight), 4);
    putLe(bitmap, 1, 2);
    putLe(bitmap, 32, 2);
    bitmap += QByteArray(24, '\0');
    for (int y = size.height() - 1; y >= 0; --y)
        bitmap += bgraRow(reference, y);
    const int maskRow = (size.width() + 31) / 32 * 4;
    bitmap += QByteArray(maskRow * size.height(), '\0');
    QByteArray file;
    putLe(file, 0, 2);
    putLe(file, 1, 2);
    putLe(file, 1, 2);
    file.append(char(size.width())).append(char(size.height())).append(2, '\0');
    putLe(file, 1, 2);
    putLe(file, 32, 2);
    putLe(file, quint32(bitmap.size()), 4);
    putLe(file, 22, 4);
    return writeFile(path, file + bitmap) ? reference : QImage();
}

// A 4-bit BMP of 32 x 32 whose file ends with its header and palette: no
// picture at all (118 bytes).
QByteArray headerOnlyBmp()
{
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << qRgb(i * 16, 255 - i * 16, 128);
    QByteArray file = paletteBmpFile(QSize(32, 32), 4, 0, colours, QByteArray());
    // The size and the data's size as a whole file would state them.
    file.replace(2, 4, QByteArray::fromHex("f6020000"));
    file.replace(34, 4, QByteArray::fromHex("00020000"));
    return file;
}

// A PNG declaring a row of 2^32 - 1 pixels, its picture data past any row.
QByteArray endlessRowPng()
{
    QByteArray raw(4096, '\x5a');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngHeader(0xffffffffu, 2, 6) + pngChunk("IDAT", qCompress(raw).mid(4))
        + pngChunk("IEND", {});
}

// A 16-bit 5-6-5 BMP of 40 x 48 cut after this many of its rows.
QByteArray packedBmpCut(int rows)
{
    QTemporaryDir work;
    const QString path = work.filePath("whole.bmp");
    if (writePackedBmp(path, QSize(40, 48), {16, 3, {0xf800, 0x07e0, 0x001f, 0}, 40}).isNull())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().left(14 + 40 + 12 + rows * 80);
}

// The kinds read by their own library, at the sides each is tried at.
std::vector<Kind> ownReaderKinds()
{
    std::vector<Kind> all;
    const auto sides = [](const QSize& s) { return [s](const QSize&) { return s; }; };
    const auto bmp = [&](const QString& name, const PackedBmp& k, bool alpha) {
        all.push_back({name, "bmp", [k](const QString& p, const QSize& s) { return writePackedBmp(p, s, k); }, alpha});
    };
    // Within the thumbnails' box: a clear-or-opaque alpha shrunk by two
    // filters differs at every edge.
    all.push_back({"tga 16-bit A1R5G5B5", "tga", writeTga16, true});
    all.back().sized = sides(QSize(120, 90));
    bmp("bmp 16-bit 565 bit fields", {16, 3, {0xf800, 0x07e0, 0x001f, 0}, 40}, false);
    bmp("bmp 16-bit 555 plain", {16, 0, {0x7c00, 0x03e0, 0x001f, 0}, 40}, false);
    // An alpha field, every alpha at its most: opaque.
    bmp("bmp 16-bit opaque ARGB4444", {16, 3, {0x0f00, 0x00f0, 0x000f, 0xf000}, 108, false, true}, false);
    bmp("bmp 16-bit ARGB4444 top-down", {16, 3, {0x0f00, 0x00f0, 0x000f, 0xf000}, 124, true}, true);
    bmp("bmp 32-bit 10-10-10-2 bit fields", {32, 3, {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000}, 124, false, true},
        false);
    for (const bool linked : {false, true}) {
        PackedBmp adobe{24, 0, {0xff0000, 0xff00, 0xff, 0}, 124};
        adobe.profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
        adobe.linked = linked;
        bmp(linked ? "bmp V5 24-bit, linked Adobe RGB" : "bmp V5 24-bit, embedded Adobe RGB", adobe, false);
        all.back().inSrgb = [](const QImage& picture) { return seenInSrgb(picture, Space::AdobeRgb); };
    }
    all.push_back({"bmp palette 8-bit top-down", "bmp", writeTopDownPaletteBmp});
    all.push_back({"bmp 1-bit listing 16 colours", "bmp", writeWidePaletteMonoBmp});
    all.push_back({"tiff rgb alpha 31x7 in 16x16 tiles", "tif", [](const QString& p, const QSize& s) {
                       return writeTiledTiff(p, s, 16, true, COMPRESSION_ADOBE_DEFLATE);
                   }, true});
    all.back().sized = sides(QSize(31, 7));
    all.push_back({"tiff rgb in 16x16 tiles, uncompressed", "tif",
                   [](const QString& p, const QSize& s) { return writeTiledTiff(p, s, 16, false, COMPRESSION_NONE); }});
    all.back().sized = sides(QSize(401, 301));
    all.push_back({"tiff rgb in 64x64 tiles, larger than the picture", "tif", [](const QString& p, const QSize& s) {
                       return writeTiledTiff(p, s, 64, false, COMPRESSION_LZW);
                   }});
    all.back().sized = sides(QSize(61, 47));
    all.push_back({"tiff rgb float past 0-1", "tif", writeFloatPastRangeTiff});
    all.push_back({"ico 16x16, bitmap header past 256", "ico",
                   [](const QString& p, const QSize& s) { return writeBitmapIco(p, smoothPicture(s)); }, true});
    all.back().sized = sides(QSize(16, 16));
    // One half-clear pixel: 70 bytes.
    all.push_back({"ico 1x1, bitmap header past 256", "ico", [](const QString& p, const QSize& s) {
                       QImage pixel(s, QImage::Format_ARGB32);
                       pixel.fill(qRgba(200, 120, 40, 128));
                       return writeBitmapIco(p, pixel);
                   }, true});
    all.back().sized = sides(QSize(1, 1));
    return all;
}

const std::vector<Kind>& ownReaderCorpus()
{
    static const std::vector<Kind> all = ownReaderKinds();
    return all;
}

} // namespace

class TestKindMatrix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void convertedAsWritten_data();
    void convertedAsWritten();
    void shownAsWritten_data();
    void shownAsWritten();
    void secondPageAsWritten_data();
    void secondPageAsWritten();
    void largestIconAsWritten_data();
    void largestIconAsWritten();
    void sameFilesEveryRun();
    void readByItsLibrary_data();
    void readByItsLibrary();
    void noPictureRefused_data();
    void noPictureRefused();
    void cutPackedBmpDamaged();
    void damagedPngAgreed_data();
    void damagedPngAgreed();

private:
    QString source(int kind, int size) const
    {
        return dir.filePath(QString("in/k%1_%2.%3").arg(kind).arg(size).arg(corpus()[size_t(kind)].suffix));
    }
    QString converted(int kind, int size, int output, Scale scale) const
    {
        // An animation's first frame, where the output holds one picture a file.
        const IQOutputFormat format = kOutputs[output].format;
        const bool frames = corpus()[size_t(kind)].animated && format != IQOutputFormat::Gif
            && format != IQOutputFormat::Webp;
        return dir.filePath(QString("%1_%2/k%3_%4%5.%6")
                                .arg(int(format))
                                .arg(scaleName(scale))
                                .arg(kind)
                                .arg(size)
                                .arg(frames ? "_1" : "")
                                .arg(formatSuffix(format)));
    }

    QTemporaryDir dir;
    // By kind, then size.
    std::vector<QImage> references;
    // By kind, size, output, then scale.
    std::vector<Measured> measured;
    QHash<QString, QString> refused;
};

void TestKindMatrix::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("in"));
    const int kindCount = int(corpus().size());
    const int sizeCount = int(std::size(kSizes));
    const int outputCount = int(std::size(kOutputs));
    references.resize(size_t(kindCount * sizeCount));
    std::vector<int> jobs(references.size());
    std::iota(jobs.begin(), jobs.end(), 0);
    QtConcurrent::blockingMap(jobs, [&](int job) {
        references[size_t(job)] = corpus()[size_t(job / sizeCount)].make(source(job / sizeCount, job % sizeCount),
                                                                          sidesOf(job / sizeCount, job % sizeCount));
    });
    for (const int job : jobs)
        QVERIFY2(!references[size_t(job)].isNull(), qPrintable(source(job / sizeCount, job % sizeCount)));

    // Every source of a size in one batch per output and scale, as a user
    // converts a folder.
    for (int output = 0; output < outputCount; ++output) {
        for (const Scale scale : {Full, Half, Width333}) {
            QStringList sources;
            for (int kind = 0; kind < kindCount; ++kind) {
                for (int size = 0; size < sizeCount; ++size) {
                    // GIF holds no side below 16.
                    if (kOutputs[output].format == IQOutputFormat::Gif && sidesOf(kind, size).height() < 16)
                        continue;
                    sources << source(kind, size);
                }
            }
            const QString folder = QFileInfo(converted(0, 0, output, scale)).path();
            QVERIFY(QDir().mkpath(folder));
            const IQConvertSettings settings = settingsFor(scale);
            IQBatchOptions* options = IQBatchOptions::instance();
            options->reset();
            options->format = int(kOutputs[output].format);
            options->quality = 95;
            options->webpQuality = 95;
            options->outputFolder = folder;
            options->overwrite = true;
            IQConvertThread worker(sources, &settings, options);
            connect(
                &worker, &IQConvertThread::convertFailed, this,
                [this, output, scale](int, const QString& file, const QString& reason) {
                    refused[QString("%1 %2 %3").arg(output).arg(int(scale)).arg(file)] = reason;
                },
                Qt::DirectConnection);
            worker.run();
        }
    }

    measured.resize(size_t(kindCount * sizeCount * outputCount * 3));
    std::vector<int> cells(measured.size());
    std::iota(cells.begin(), cells.end(), 0);
    QtConcurrent::blockingMap(cells, [&](int cell) {
        const int scale = cell % 3;
        const int output = cell / 3 % outputCount;
        const int size = cell / 3 / outputCount % sizeCount;
        const int kind = cell / 3 / outputCount / sizeCount;
        if (kOutputs[output].format == IQOutputFormat::Gif && sidesOf(kind, size).height() < 16)
            return;
        const QImage& reference = references[size_t(kind * sizeCount + size)];
        const IQConvertSettings settings = settingsFor(Scale(scale));
        const QSize expected = scale == Full
            ? reference.size()
            : IQConvertEngine::outputSize(reference.width(), reference.height(), &settings);
        // A side the resize rounds to nothing is the sizes' own matter, not
        // the kinds': such a cell is not measured.
        if (expected.isEmpty()) {
            measured[size_t(cell)].db = {99, 99};
            return;
        }
        const QString why = refused.value(QString("%1 %2 %3").arg(output).arg(scale).arg(source(kind, size)));
        if (!why.isEmpty()) {
            measured[size_t(cell)].problem = why;
            return;
        }
        measured[size_t(cell)] = measure(corpus()[size_t(kind)], reference,
                                         converted(kind, size, output, Scale(scale)), kOutputs[output].format, expected);
    });
}

void TestKindMatrix::cleanupTestCase()
{
    IQBatchOptions::instance()->reset();
}

void TestKindMatrix::convertedAsWritten_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("output");
    for (int kind = 0; kind < int(corpus().size()); ++kind) {
        for (int size = 0; size < int(std::size(kSizes)); ++size) {
            for (int output = 0; output < int(std::size(kOutputs)); ++output) {
                if (kOutputs[output].format == IQOutputFormat::Gif && sidesOf(kind, size).height() < 16)
                    continue;
                QTest::addRow("%s %dx%d to %s", qPrintable(corpus()[size_t(kind)].name), sidesOf(kind, size).width(),
                              sidesOf(kind, size).height(), qPrintable(formatSuffix(kOutputs[output].format)))
                    << kind << size << output;
            }
        }
    }
}

// Each output at full size, half size and width 333: the right size and
// bands, and colour and alpha at least the format's least dB against the
// samples written.
void TestKindMatrix::convertedAsWritten()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(int, output);
    const int sizeCount = int(std::size(kSizes));
    const int outputCount = int(std::size(kOutputs));
    QStringList faults;
    QString line;
    for (const Scale scale : {Full, Half, Width333}) {
        const Measured& m = measured[size_t(((kind * sizeCount + size) * outputCount + output) * 3 + int(scale))];
        line += QString("%1 %2/%3 dB; ").arg(scaleName(scale)).arg(m.db.colour, 0, 'f', 1).arg(m.db.alpha, 0, 'f', 1);
        if (!m.problem.isEmpty())
            faults << scaleName(scale) + ": " + m.problem;
        else if (const double least = leastDb(corpus()[size_t(kind)].alpha, output);
                 m.db.colour < least || m.db.alpha < least)
            faults << scaleName(scale) + ": under " + QString::number(least) + " dB";
    }
    qInfo("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestKindMatrix::shownAsWritten_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("read");
    for (int kind = 0; kind < int(corpus().size()); ++kind) {
        for (const char* read : {"whole", "preview", "thumbnail"}) {
            // The viewer plays an animation, which it is given as such.
            if (corpus()[size_t(kind)].animated && QByteArray(read) == "whole")
                continue;
            QTest::addRow("%s, %s", qPrintable(corpus()[size_t(kind)].name), read) << kind << QString(read);
        }
    }
}

// The viewer shows the picture written at its own size, the preview and the
// thumbnail fitted into their box, each with its alpha.
void TestKindMatrix::shownAsWritten()
{
    QFETCH(int, kind);
    QFETCH(QString, read);
    const QImage& reference = references[size_t(kind * int(std::size(kSizes)))];
    const QSize box(120, 120);
    const QImage image = readThe(read, source(kind, 0), box);
    QVERIFY(!image.isNull());
    // Fitted into the box, each side within a pixel of the picture's shape.
    const QSize fitted = reference.size().scaled(box, Qt::KeepAspectRatio);
    if (read == "whole")
        QCOMPARE(image.size(), reference.size());
    else
        QVERIFY2(qAbs(image.width() - fitted.width()) <= 1 && qAbs(image.height() - fitted.height()) <= 1,
                 qPrintable(QString("%1 x %2").arg(image.width()).arg(image.height())));
    const QSize expected = image.size();
    QCOMPARE(image.hasAlphaChannel(), corpus()[size_t(kind)].alpha);
    const Db db = psnr(image, expectedPicture(reference, expected, IQOutputFormat::Png));
    qInfo("%.1f / %.1f dB", db.colour, db.alpha);
    QVERIFY2(db.colour >= 35 && db.alpha >= 35, qPrintable(QString("%1 / %2 dB").arg(db.colour).arg(db.alpha)));
}

void TestKindMatrix::secondPageAsWritten_data()
{
    QTest::addColumn<int>("photometric");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("planar");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 50}) {
        QTest::addRow("grey 16-bit planar straight alpha, %d%%", percent)
            << int(PHOTOMETRIC_MINISBLACK) << 16 << true << int(Unassociated) << percent;
        QTest::addRow("cmyk 8-bit straight alpha, %d%%", percent)
            << int(PHOTOMETRIC_SEPARATED) << 8 << false << int(Unassociated) << percent;
        QTest::addRow("cmyk 16-bit planar, %d%%", percent) << int(PHOTOMETRIC_SEPARATED) << 16 << true << 0 << percent;
        QTest::addRow("lab 8-bit associated alpha, %d%%", percent)
            << int(PHOTOMETRIC_CIELAB) << 8 << false << int(Associated) << percent;
    }
}

// A kind as the second page of a TIFF, after a plain one, converts as it
// does alone.
void TestKindMatrix::secondPageAsWritten()
{
    QFETCH(int, photometric);
    QFETCH(int, bits);
    QFETCH(bool, planar);
    QFETCH(int, alpha);
    QFETCH(int, percent);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir(work.path()).mkdir("out"));
    const QString path = work.filePath("pages.tif");
    TiffKind k{photometric, bits, planar, Alpha(alpha), COMPRESSION_LZW};
    const QImage reference = writeTiff(path, kSizes[0], k, true);
    QVERIFY(!reference.isNull());
    IQConvertSettings settings;
    settings.resizeEnabled = percent != 100;
    settings.resizeMode = 2;
    settings.resizePercent = percent;
    IQBatchOptions* options = IQBatchOptions::instance();
    options->reset();
    options->format = int(IQOutputFormat::Png);
    options->outputFolder = work.filePath("out");
    options->overwrite = true;
    const QStringList reasons = refusalsOf({path}, settings, options);
    QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join("; ")));
    const QImage written(work.filePath("out/pages_2.png"));
    QVERIFY(!written.isNull());
    const QSize expected = IQConvertEngine::outputSize(reference.width(), reference.height(), &settings);
    QCOMPARE(written.size(), percent == 100 ? reference.size() : expected);
    QCOMPARE(written.hasAlphaChannel(), alpha != NoAlpha);
    const Db db = psnr(written, expectedPicture(reference, written.size(), IQOutputFormat::Png));
    qInfo("%.1f / %.1f dB", db.colour, db.alpha);
    QVERIFY2(db.colour >= 35 && db.alpha >= 35, qPrintable(QString("%1 / %2 dB").arg(db.colour).arg(db.alpha)));
}

void TestKindMatrix::largestIconAsWritten_data()
{
    QTest::addColumn<bool>("icns");
    QTest::addColumn<int>("output");
    for (const bool icns : {false, true}) {
        for (int output = 0; output < int(std::size(kOutputs)); ++output)
            QTest::addRow("%s, largest in the middle, to %s", icns ? "icns" : "ico",
                          qPrintable(formatSuffix(kOutputs[output].format)))
                << icns << output;
    }
}

// An icon whose largest entry is not its last: each entry becomes a picture
// of its own, or a frame of an animation on the largest entry's canvas; the
// largest entry comes out at its size, at half size and at a width of 333,
// within the format's least dB.
void TestKindMatrix::largestIconAsWritten()
{
    QFETCH(bool, icns);
    QFETCH(int, output);
    const IQOutputFormat format = kOutputs[output].format;
    const QList<int> sides = icns ? QList<int>{128, 256, 32} : QList<int>{48, 160, 32};
    const int largest = sides[1];
    const QImage reference = iconEntry(largest);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath(icns ? "icon.icns" : "icon.ico");
    {
        QFile file(path);
        const QByteArray bytes = icns ? icnsOf(sides) : icoOf(sides);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    const bool animated = format == IQOutputFormat::Gif || format == IQOutputFormat::Webp;
    QStringList faults;
    QString line;
    for (const Scale scale : {Full, Half, Width333}) {
        const QString folder = work.filePath(scaleName(scale));
        QVERIFY(QDir().mkpath(folder));
        const IQConvertSettings settings = settingsFor(scale);
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = int(format);
        options->quality = 95;
        options->webpQuality = 95;
        options->outputFolder = folder;
        options->overwrite = true;
        const QStringList reasons = refusalsOf({path}, settings, options);
        QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join("; ")));
        const QSize expected = scale == Full ? reference.size()
                                             : IQConvertEngine::outputSize(largest, largest, &settings);
        // Every picture written, each frame of an animation: the one of the
        // largest entry is the closest to its reference.
        QList<QImage> pictures;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            QImageReader reader(QDir(folder).filePath(name));
            const int frames = std::max(1, reader.imageCount());
            for (int frame = 0; frame < frames; ++frame)
                pictures << reader.read();
        }
        if (pictures.size() != sides.size()) {
            faults << QString("%1: %2 pictures").arg(scaleName(scale)).arg(pictures.size());
            continue;
        }
        Db best{-1, -1};
        for (const QImage& picture : pictures) {
            if (picture.size() != expected && (animated || picture.width() >= expected.width())) {
                faults << QString("%1: %2 x %3, not %4 x %5")
                              .arg(scaleName(scale))
                              .arg(picture.width())
                              .arg(picture.height())
                              .arg(expected.width())
                              .arg(expected.height());
                break;
            }
            if (picture.size() != expected)
                continue;
            const Db db = psnr(picture, expectedPicture(reference, expected, format));
            if (std::min(db.colour, db.alpha) > std::min(best.colour, best.alpha))
                best = db;
        }
        line += QString("%1 %2/%3 dB; ").arg(scaleName(scale)).arg(best.colour, 0, 'f', 1).arg(best.alpha, 0, 'f', 1);
        if (best.colour < leastDb(false, output) || best.alpha < leastDb(false, output))
            faults << scaleName(scale) + ": under " + QString::number(leastDb(false, output)) + " dB";
    }
    qInfo("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// A kind whose file leaves pixels unwritten converts to the same files
// every time: nothing of the memory the reader was given shows.
void TestKindMatrix::sameFilesEveryRun()
{
    QStringList sources;
    for (int kind = 0; kind < int(corpus().size()); ++kind) {
        if (corpus()[size_t(kind)].name.contains("with skips")) {
            for (int size = 0; size < int(std::size(kSizes)); ++size)
                sources << source(kind, size);
        }
    }
    QVERIFY(!sources.isEmpty());
    for (int output = 0; output < int(std::size(kOutputs)); ++output) {
        if (kOutputs[output].format != IQOutputFormat::Png && kOutputs[output].format != IQOutputFormat::Bmp)
            continue;
        QTemporaryDir again;
        QVERIFY(again.isValid());
        const IQConvertSettings settings = settingsFor(Full);
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = int(kOutputs[output].format);
        options->outputFolder = again.path();
        options->overwrite = true;
        IQConvertThread worker(sources, &settings, options);
        worker.run();
        for (const QString& path : sources) {
            const QString name = QFileInfo(path).completeBaseName() + "." + formatSuffix(kOutputs[output].format);
            QFile first(dir.filePath(QString("%1_full/%2").arg(int(kOutputs[output].format)).arg(name)));
            QFile second(again.filePath(name));
            QVERIFY2(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(first.readAll() == second.readAll(), qPrintable(name));
        }
    }
}

void TestKindMatrix::readByItsLibrary_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < int(ownReaderCorpus().size()); ++kind)
        QTest::addRow("%s", qPrintable(ownReaderCorpus()[size_t(kind)].name)) << kind;
}

// Each kind through the batch to every format at its own size, the
// two thumbnails and the facts: the size exact, colour and alpha within
// 40 dB of the truth where nothing is lost, 30 dB where the output loses.
void TestKindMatrix::readByItsLibrary()
{
    QFETCH(int, kind);
    const Kind& k = ownReaderCorpus()[size_t(kind)];
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath("source." + k.suffix);
    const QSize sides(201, 151);
    const QImage reference = k.make(path, k.sized ? k.sized(sides) : sides);
    QVERIFY(!reference.isNull());
    QStringList faults;
    QString line;
    for (const IQOutputFormat format : {IQOutputFormat::Png, IQOutputFormat::Jpg, IQOutputFormat::Gif,
                                        IQOutputFormat::Webp, IQOutputFormat::Tif, IQOutputFormat::Bmp}) {
        // GIF holds no side below 16.
        if (format == IQOutputFormat::Gif && std::min(reference.width(), reference.height()) < 16)
            continue;
        const QString folder = work.filePath(formatSuffix(format));
        QVERIFY(QDir().mkpath(folder));
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = int(format);
        options->quality = 95;
        options->webpQuality = 95;
        options->outputFolder = folder;
        options->overwrite = true;
        const QStringList reasons = refusalsOf({path}, IQConvertSettings(), options);
        if (!reasons.isEmpty()) {
            faults << formatSuffix(format) + ": " + reasons.join("; ");
            continue;
        }
        const QString output = QDir(folder).filePath("source." + formatSuffix(format));
        const Measured m = measure(k, reference, output, format, reference.size());
        // Samples of another space keep their profile where the format holds one.
        if (k.inSrgb && holdsProfile(format)
            && QImage(output).colorSpace().primaries() != QColorSpace::Primaries::AdobeRgb)
            faults << formatSuffix(format) + ": no Adobe RGB profile";
        const bool lossless = format == IQOutputFormat::Png || format == IQOutputFormat::Tif
            || (format == IQOutputFormat::Bmp && !k.alpha && !k.inSrgb);
        const double least = lossless ? 40 : 30;
        line += QString("%1 %2/%3 dB; ")
                    .arg(formatSuffix(format))
                    .arg(m.db.colour, 0, 'f', 1)
                    .arg(m.db.alpha, 0, 'f', 1);
        if (!m.problem.isEmpty())
            faults << formatSuffix(format) + ": " + m.problem;
        else if (m.db.colour < least || m.db.alpha < least)
            faults << formatSuffix(format) + ": under " + QString::number(least) + " dB";
    }
    // A picture within the box is shown at its own size and must be exact;
    // a larger one is shrunk by the reader's filter, not Qt's.
    const QSize box(120, 120);
    const bool fits = reference.width() <= box.width() && reference.height() <= box.height();
    for (const char* read : {"preview", "thumbnail"}) {
        const QImage shown = readThe(read, path, box);
        const QSize fitted = fits ? reference.size() : reference.size().scaled(box, Qt::KeepAspectRatio);
        if (shown.isNull()) {
            faults << QString(read) + ": nothing shown";
            continue;
        }
        const int slack = fits ? 0 : 1;
        if (qAbs(shown.width() - fitted.width()) > slack || qAbs(shown.height() - fitted.height()) > slack) {
            faults << QString("%1: %2 x %3").arg(read).arg(shown.width()).arg(shown.height());
            continue;
        }
        const Db db = psnr(shown, expectedPicture(reference, shown.size(), IQOutputFormat::Png));
        line += QString("%1 %2/%3 dB; ").arg(read).arg(db.colour, 0, 'f', 1).arg(db.alpha, 0, 'f', 1);
        const double least = fits ? 40 : 35;
        if (db.colour < least || db.alpha < least)
            faults << QString(read) + ": under " + QString::number(least) + " dB";
    }
    const QSize facts = IQDocumentInfo::imageSize(path);
    if (facts != reference.size())
        faults << QString("facts: %1 x %2").arg(facts.width()).arg(facts.height());
    qInfo("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestKindMatrix::noPictureRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addRow("bmp of a header alone") << headerOnlyBmp() << "bmp";
    QTest::addRow("png of a 2^32 - 1 pixel row") << endlessRowPng() << "png";
    QTest::addRow("16-bit bmp of a header alone") << packedBmpCut(0) << "bmp";
}

// A file that holds no picture is refused by the batch to every format,
// which goes on to the next source, and shown by neither the viewer nor a
// thumbnail.
void TestKindMatrix::noPictureRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath("nothing." + suffix);
    QVERIFY(writeFile(path, bytes));
    const QString next = work.filePath("next.png");
    QVERIFY(truthPicture(QSize(20, 20)).save(next));
    for (int output = 0; output < int(std::size(kOutputs)); ++output) {
        const IQOutputFormat format = kOutputs[output].format;
        const QString folder = work.filePath(formatSuffix(format));
        QVERIFY(QDir().mkpath(folder));
        IQBatchOptions* options = IQBatchOptions::instance();
        options->reset();
        options->format = int(format);
        options->outputFolder = folder;
        options->overwrite = true;
        const QStringList reasons = refusalsOf({path, next}, IQConvertSettings(), options);
        QVERIFY2(reasons.size() == 1, qPrintable(formatSuffix(format) + ": " + reasons.join("; ")));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"next." + formatSuffix(format)});
    }
    for (const char* read : {"whole", "preview", "thumbnail"})
        QVERIFY2(readThe(read, path, QSize(120, 120)).isNull(), read);
}

// A BMP of samples in bit fields cut short is converted, what it holds in
// place, and listed as damaged.
void TestKindMatrix::cutPackedBmpDamaged()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath("cut.bmp");
    QVERIFY(writeFile(path, packedBmpCut(20)));
    QVERIFY(QDir(work.path()).mkdir("out"));
    IQBatchOptions* options = IQBatchOptions::instance();
    options->reset();
    options->format = int(IQOutputFormat::Png);
    options->outputFolder = work.filePath("out");
    options->overwrite = true;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    worker.run();
    QCOMPARE(written.size(), 1);
    QCOMPARE(damaged.size(), 1);
    // The rows held are the bottom 20, stored first.
    const QImage output(work.filePath("out/cut.png"));
    const QImage truth = truthInBits(QSize(40, 48), {5, 6, 5, 0});
    QCOMPARE(output.size(), truth.size());
    QCOMPARE(output.copy(0, 28, 40, 20).convertToFormat(QImage::Format_RGB32),
             truth.copy(0, 28, 40, 20).convertToFormat(QImage::Format_RGB32));
}

void TestKindMatrix::damagedPngAgreed_data()
{
    QTest::addColumn<int>("damage");
    QTest::addRow("picture data ending after 23 of 48 rows") << int(PngDamage::EndAfter23Rows);
    QTest::addRow("picture data under a wrong chunk checksum") << int(PngDamage::ChunkChecksum);
    QTest::addRow("picture data under a wrong stream checksum") << int(PngDamage::StreamChecksum);
    QTest::addRow("an unknown filter on row 23") << int(PngDamage::FilterAtRow23);
    QTest::addRow("picture data broken in the first rows") << int(PngDamage::StreamBrokenEarly);
}

// A damaged PNG is either refused by the batch as by the thumbnails, or
// converted and listed as damaged; never converted without a word.
void TestKindMatrix::damagedPngAgreed()
{
    QFETCH(int, damage);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath("damaged.png");
    const QSize size(40, 48);
    QVERIFY(writeFile(path, damagedPng(size, PngDamage(damage))));
    const bool shown = !readThe("thumbnail", path, QSize(120, 120)).isNull();
    QCOMPARE(!readThe("preview", path, QSize(120, 120)).isNull(), shown);
    IQBatchOptions* options = IQBatchOptions::instance();
    options->reset();
    options->format = int(IQOutputFormat::Png);
    QVERIFY(QDir(work.path()).mkdir("out"));
    options->outputFolder = work.filePath("out");
    options->overwrite = true;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy damaged(&worker, &IQConvertThread::convertedDamaged);
    QSignalSpy written(&worker, &IQConvertThread::convertWritten);
    worker.run();
    QCOMPARE(failed.size() + written.size(), 1);
    if (written.size() == 1)
        QCOMPARE(damaged.size(), 1);
}

QTEST_GUILESS_MAIN(TestKindMatrix)
#include "tst_kindmatrix.moc"
