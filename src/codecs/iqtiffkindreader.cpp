#include "codecs/iqtiffkindreader.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "codecs/iqlanczosscaler.h"
#include "codecs/iqtifffile.h"
#include "codecs/iqtiffpages.h"
#include "codecs/iqtiffrowreader.h"
#include "codecs/iquprightrows.h"

namespace {

// A TIFF page the readers here take, opened through the one way this
// program opens a TIFF.
bool openTiff(IQTiffFile& f, const QString& path)
{
    return IQTiffRowReader::isTiff(path) && f.open(path);
}

enum class Colour { Grey, Rgb, Cmyk, Lab };
enum class Alpha { None, Associated, Straight };

// How a page stores its samples, as far as this reader decodes it.
struct Layout
{
    Colour colour = Colour::Rgb;
    Alpha alpha = Alpha::None;
    int bits = 8;
    // 32-bit floating-point samples, 0 to 1.
    bool floating = false;
    int samples = 3;
    int colours = 3;
    // The sample that holds the alpha: the extra sample the file names, not
    // always the first one.
    int alphaAt = 3;
    bool planar = false;
    bool whiteIsZero = false;
    bool tiled = false;
    QSize size;
    // L*a*b*'s white, as X and Z with Y = 1.
    double whiteX = 0.95047;
    double whiteZ = 1.08883;

    bool deep() const { return bits >= 16; }
    int planes() const { return planar ? samples : 1; }
    // Samples in one row of one plane.
    int perPixel() const { return planar ? 1 : samples; }
    // CMYK and L*a*b* come as straight colour whatever their alpha: their
    // associated samples are divided out before the colour is turned.
    bool premultipliedOut() const
    {
        return alpha == Alpha::Associated && (colour == Colour::Grey || colour == Colour::Rgb);
    }
    QImage::Format format() const
    {
        if (alpha == Alpha::None)
            return deep() ? QImage::Format_RGBX64 : QImage::Format_RGB32;
        if (premultipliedOut())
            return deep() ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied;
        return deep() ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    }
    // The format the filter shrinks in: alpha premultiplied, so that clear
    // pixels do not bleed their colour.
    QImage::Format shrinkFormat() const
    {
        if (alpha == Alpha::None)
            return format();
        return deep() ? QImage::Format_RGBA64_Premultiplied : QImage::Format_ARGB32_Premultiplied;
    }
    // Whether Qt's reader or libvips gets the kind wrong: samples in planes,
    // grey with alpha, CMYK (with an opaque alpha of its own, without its
    // alpha, or none at all at 16 bits), L*a*b*, which both take under a D50
    // white, and extra samples beside the alpha, of which Qt's reader takes
    // the first for the alpha whichever the file names; and tiles, which
    // Qt's reader refuses in shapes it does not expect (tiles taller than
    // the picture, a picture shown small): RGB ones are read here.
    bool misread() const
    {
        return (planar && samples > 1) || (colour == Colour::Grey && alpha != Alpha::None) || colour == Colour::Cmyk
            || colour == Colour::Lab || samples > colours + (alpha != Alpha::None ? 1 : 0)
            || (tiled && colour == Colour::Rgb && !floating);
    }
};

bool layoutOf(TIFF* tiff, Layout& l)
{
    IQTiffTags t;
    if (!t.read(tiff))
        return false;
    const auto [width, height, photometric, bits, samples, planar, sampleFormat, compression, extraCount, extra] = t;
    switch (photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE:
        l.colour = Colour::Grey;
        l.colours = 1;
        l.whiteIsZero = photometric == PHOTOMETRIC_MINISWHITE;
        break;
    case PHOTOMETRIC_RGB:
        l.colour = Colour::Rgb;
        l.colours = 3;
        break;
    case PHOTOMETRIC_SEPARATED: {
        uint16_t inks = INKSET_CMYK;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inks);
        if (inks != INKSET_CMYK)
            return false;
        l.colour = Colour::Cmyk;
        l.colours = 4;
        break;
    }
    case PHOTOMETRIC_CIELAB: {
        l.colour = Colour::Lab;
        l.colours = 3;
        float* white = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_WHITEPOINT, &white) && white && white[1] > 0.01f) {
            l.whiteX = double(white[0]) / white[1];
            l.whiteZ = (1.0 - white[0] - white[1]) / white[1];
        }
        break;
    }
    default:
        return false;
    }
    // The alpha is the first extra sample named alpha; the others ride along unread.
    for (int i = 0; extra && i < extraCount && l.alpha == Alpha::None; ++i) {
        if (extra[i] == EXTRASAMPLE_ASSOCALPHA || extra[i] == EXTRASAMPLE_UNASSALPHA) {
            l.alpha = extra[i] == EXTRASAMPLE_ASSOCALPHA ? Alpha::Associated : Alpha::Straight;
            l.alphaAt = l.colours + i;
        }
    }
    if (l.alpha == Alpha::None)
        l.alphaAt = l.colours;
    l.bits = bits;
    l.floating = sampleFormat == SAMPLEFORMAT_IEEEFP;
    l.samples = samples;
    l.planar = planar == PLANARCONFIG_SEPARATE;
    l.tiled = TIFFIsTiled(tiff);
    l.size = QSize(int(width), int(height));
    const bool depthTaken = l.floating
        ? bits == 32 && (l.colour == Colour::Grey || l.colour == Colour::Rgb) && !l.whiteIsZero
        : l.colour == Colour::Lab ? bits == 8 || bits == 16
                                  : bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
    return width > 0 && height > 0 && width <= uint32_t(INT_MAX / 8) && height <= uint32_t(INT_MAX) && depthTaken
        && (sampleFormat == SAMPLEFORMAT_UINT || l.floating
            || (l.colour == Colour::Lab && sampleFormat == SAMPLEFORMAT_INT))
        && samples > l.alphaAt - (l.alpha == Alpha::None ? 1 : 0) && samples >= l.colours && samples <= 8
        && TIFFIsCODECConfigured(compression);
}

// Goes to the page (counted from 0) straight from where its directory lies,
// as the file's one walk found it: libtiff's own TIFFSetDirectory walks again
// from the first page, which makes reading every page cost pages squared.
bool toPage(TIFF* tiff, const QString& path, int page)
{
    if (page <= 0)
        return page == 0 && TIFFSetDirectory(tiff, 0);
    const std::shared_ptr<const IQTiffPages> pages = IQTiffPages::of(path);
    if (!pages || page >= pages->count())
        return false;
    return TIFFSetSubDirectory(tiff, pages->page(page).offset);
}

// The page's layout when this reader takes it.
bool takenPage(TIFF* tiff, const QString& path, int page, Layout& l)
{
    return toPage(tiff, path, page) && layoutOf(tiff, l) && l.misread();
}

// Bytes of n pixels' samples in one row of one plane.
qint64 rowBytes(const Layout& l, qint64 pixels)
{
    return (pixels * l.perPixel() * l.bits + 7) / 8;
}

// Sample i of a row of packed samples.
inline quint32 sampleAt(const uchar* row, qsizetype i, int bits)
{
    switch (bits) {
    case 32:
        return reinterpret_cast<const quint32*>(row)[i];
    case 16:
        return reinterpret_cast<const quint16*>(row)[i];
    case 8:
        return row[i];
    default: {
        const qsizetype bit = i * bits;
        return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    }
    }
}

// Encodes linear light as sRGB, in 16-bit steps.
const std::array<quint16, 65536>& srgbCurve()
{
    static const std::array<quint16, 65536> curve = [] {
        std::array<quint16, 65536> c{};
        for (int i = 0; i < 65536; ++i) {
            const double v = i / 65535.0;
            const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            c[size_t(i)] = quint16(std::lround(std::clamp(e, 0.0, 1.0) * 65535));
        }
        return c;
    }();
    return curve;
}

// Turns each decoded row of samples into Qt's pixels.
class RowMaker
{
public:
    RowMaker(const Layout& layout, bool premultiply) : l(layout), premultiply(premultiply)
    {
        most = l.bits >= 32 ? 0xffffffffu : (1u << l.bits) - 1;
        if (l.colour == Colour::Lab) {
            // XYZ under the file's white, adapted to D65 (Bradford), into linear sRGB.
            const double bradford[3][3] = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
            const double inverse[3][3] = {{0.9869929, -0.1470543, 0.1599627},
                                          {0.4323053, 0.5183603, 0.0492912},
                                          {-0.0085287, 0.0400428, 0.9684867}};
            const double from[3] = {l.whiteX, 1.0, l.whiteZ};
            const double to[3] = {0.95047, 1.0, 1.08883};
            double coneFrom[3], coneTo[3];
            for (int i = 0; i < 3; ++i) {
                coneFrom[i] = bradford[i][0] * from[0] + bradford[i][1] * from[1] + bradford[i][2] * from[2];
                coneTo[i] = bradford[i][0] * to[0] + bradford[i][1] * to[1] + bradford[i][2] * to[2];
            }
            double adapt[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    adapt[i][j] = 0;
                    for (int k = 0; k < 3; ++k)
                        adapt[i][j] += inverse[i][k] * coneTo[k] / coneFrom[k] * bradford[k][j];
                }
            const double toRgb[3][3] = {{3.2404542, -1.5371385, -0.4985314},
                                        {-0.9692660, 1.8760108, 0.0415560},
                                        {0.0556434, -0.2040259, 1.0572252}};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    matrix[i][j] = 0;
                    for (int k = 0; k < 3; ++k)
                        matrix[i][j] += toRgb[i][k] * adapt[k][j];
                }
        }
    }

    // planes: one row of each plane; to: a row of the picture's format.
    void make(const uchar* const* planes, uchar* to) const
    {
        const int width = l.size.width();
        const bool deep = l.deep();
        quint32 s[8] = {};
        const int taken = l.colours + (l.alpha != Alpha::None ? 1 : 0);
        for (int x = 0; x < width; ++x) {
            // Colours, then the alpha wherever it lies.
            for (int i = 0; i < taken; ++i) {
                const int at = i < l.colours ? i : l.alphaAt;
                s[i] = l.planar ? sampleAt(planes[at], x, l.bits)
                                : sampleAt(planes[0], qsizetype(x) * l.samples + at, l.bits);
            }
            quint32 rgba[4] = {0, 0, 0, 0};
            pixel(s, rgba);
            if (deep)
                reinterpret_cast<QRgba64*>(to)[x] = QRgba64::fromRgba64(quint16(rgba[0]), quint16(rgba[1]),
                                                                       quint16(rgba[2]), quint16(rgba[3]));
            else
                reinterpret_cast<QRgb*>(to)[x] = qRgba(int(rgba[0]), int(rgba[1]), int(rgba[2]), int(rgba[3]));
        }
    }

private:
    // One pixel's samples into R, G, B, A of the output's depth (16 bits for
    // 16-bit samples, 8 otherwise).
    void pixel(const quint32* s, quint32* rgba) const
    {
        const quint32 full = l.deep() ? 65535 : 255;
        // Samples of under 8 bits widen to bytes, scaled so that the most is
        // white; floating-point ones, 0 to 1, to 16 bits.
        const auto widen = [this, full](quint32 v) -> quint32 {
            if (l.floating) {
                float f;
                std::memcpy(&f, &v, sizeof f);
                return !(f > 0) ? 0 : f >= 1 ? full : quint32(std::lround(double(f) * full));
            }
            return l.bits >= 8 ? v : v * full / most;
        };
        const quint32 alpha = l.alpha != Alpha::None ? widen(s[l.colours]) : full;
        switch (l.colour) {
        case Colour::Grey: {
            const quint32 grey = widen(l.whiteIsZero ? most - s[0] : s[0]);
            rgba[0] = rgba[1] = rgba[2] = grey;
            break;
        }
        case Colour::Rgb:
            for (int i = 0; i < 3; ++i)
                rgba[i] = widen(s[i]);
            break;
        case Colour::Cmyk: {
            quint32 ink[4];
            for (int i = 0; i < 4; ++i)
                ink[i] = l.alpha == Alpha::Associated ? unpremultiplied(widen(s[i]), alpha, full) : widen(s[i]);
            // As Qt turns a CMYK JPEG: each colour is what neither its ink nor black takes away.
            for (int i = 0; i < 3; ++i)
                rgba[i] = (full - ink[i]) * (full - ink[3]) / full;
            break;
        }
        case Colour::Lab:
            lab(s, alpha, full, rgba);
            break;
        }
        rgba[3] = alpha;
        // Straight colour into a premultiplied picture, for the filter.
        if (premultiply && !l.premultipliedOut() && alpha != full)
            for (int i = 0; i < 3; ++i)
                rgba[i] = (rgba[i] * alpha + full / 2) / full;
    }

    static quint32 unpremultiplied(quint32 v, quint32 alpha, quint32 full)
    {
        return alpha == 0 ? 0 : std::min(full, (v * full + alpha / 2) / alpha);
    }

    void lab(const quint32* s, quint32 alpha, quint32 full, quint32* rgba) const
    {
        double L, a, b;
        if (l.deep()) {
            L = s[0] * (100.0 / 65535);
            a = qint16(quint16(s[1])) / 256.0;
            b = qint16(quint16(s[2])) / 256.0;
        } else {
            L = s[0] * (100.0 / 255);
            a = qint8(quint8(s[1]));
            b = qint8(quint8(s[2]));
        }
        if (l.alpha == Alpha::Associated) {
            const double share = double(alpha) / full;
            if (share <= 0) {
                rgba[0] = rgba[1] = rgba[2] = 0;
                return;
            }
            L /= share, a /= share, b /= share;
        }
        const double fy = (L + 16) / 116;
        const double f[3] = {fy + a / 500, fy, fy - b / 200};
        double xyz[3];
        for (int i = 0; i < 3; ++i)
            xyz[i] = f[i] > 6.0 / 29 ? f[i] * f[i] * f[i] : 3 * (6.0 / 29) * (6.0 / 29) * (f[i] - 4.0 / 29);
        xyz[0] *= l.whiteX;
        xyz[2] *= l.whiteZ;
        const auto& curve = srgbCurve();
        for (int i = 0; i < 3; ++i) {
            const double linear = matrix[i][0] * xyz[0] + matrix[i][1] * xyz[1] + matrix[i][2] * xyz[2];
            const quint32 encoded = curve[size_t(std::lround(std::clamp(linear, 0.0, 1.0) * 65535))];
            rgba[i] = full == 65535 ? encoded : (encoded * 255 + 32767) / 65535;
        }
    }

    Layout l;
    bool premultiply;
    quint32 most = 255;
    double matrix[3][3] = {};
};

// How the page is cut into bands: a strip, or a row of tiles, of every plane.
struct Bands
{
    bool tiled = false;
    uint32_t rows = 0;   // rows a band holds
    uint32_t tileWidth = 0;
    qint64 planeBytes = 0; // one band of one plane
    qint64 tileBytes = 0;

    qint64 bytes(const Layout& l) const { return l.planes() * planeBytes + tileBytes; }
};

bool bandsOf(TIFF* tiff, const Layout& l, Bands& b)
{
    b.tiled = TIFFIsTiled(tiff);
    if (b.tiled) {
        uint32_t th = 0;
        if (!TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &b.tileWidth) || !TIFFGetField(tiff, TIFFTAG_TILELENGTH, &th)
            || b.tileWidth == 0 || th == 0 || b.tileWidth % 8 != 0)
            return false;
        b.rows = th;
        b.tileBytes = qint64(TIFFTileSize64(tiff));
        if (b.tileBytes <= 0 || b.tileBytes < qint64(th) * rowBytes(l, b.tileWidth))
            return false;
    } else {
        uint32_t rows = 0;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
        b.rows = std::clamp<uint32_t>(rows, 1, uint32_t(l.size.height()));
    }
    // Whole rows of the page, tiles reaching past its right side included.
    const qint64 across = b.tiled ? (qint64(l.size.width()) + b.tileWidth - 1) / b.tileWidth * b.tileWidth
                                  : qint64(l.size.width());
    // A band past any reading limit is no band at all: its bytes would not
    // even add up.
    const qint64 row = rowBytes(l, across);
    if (row > (qint64(1) << 40) / b.rows)
        return false;
    b.planeBytes = qint64(b.rows) * row;
    return true;
}

// Decodes every band of every plane, and hands each row on with a pointer to
// its row in each plane. False for a damaged page or a stop.
bool readBands(IQTiffFile& f, const Layout& l, const Bands& b, const std::function<bool()>& stopped,
               const std::function<void(int y, const uchar* const* planes)>& row)
{
    TIFF* tiff = f.tiff;
    const int planes = l.planes();
    const qint64 stride = b.planeBytes / b.rows;
    std::vector<std::vector<uchar>> band(size_t(planes), std::vector<uchar>(size_t(b.planeBytes)));
    std::vector<uchar> tile(size_t(b.tileBytes));
    const uint32_t height = uint32_t(l.size.height());
    const uint32_t bandsPerPlane = (height + b.rows - 1) / b.rows;
    const qint64 tileRow = b.tiled ? rowBytes(l, b.tileWidth) : 0;
    std::vector<const uchar*> rows(static_cast<size_t>(planes), nullptr);
    for (uint32_t index = 0; index < bandsPerPlane; ++index) {
        if (stopped && stopped())
            return false;
        const uint32_t top = index * b.rows;
        const uint32_t count = std::min(b.rows, height - top);
        for (int p = 0; p < planes; ++p) {
            uchar* into = band[size_t(p)].data();
            if (!b.tiled) {
                const tmsize_t want = tmsize_t(count) * tmsize_t(stride);
                if (TIFFReadEncodedStrip(tiff, index + uint32_t(p) * bandsPerPlane, into, want) < want || f.damaged)
                    return false;
                continue;
            }
            for (uint32_t x = 0; x < uint32_t(l.size.width()); x += b.tileWidth) {
                if (TIFFReadTile(tiff, tile.data(), x, top, 0, uint16_t(p)) < 0 || f.damaged)
                    return false;
                const qint64 at = rowBytes(l, x);
                for (uint32_t r = 0; r < count; ++r)
                    std::memcpy(into + qint64(r) * stride + at, tile.data() + qint64(r) * tileRow, size_t(tileRow));
            }
        }
        for (uint32_t r = 0; r < count; ++r) {
            for (int p = 0; p < planes; ++p)
                rows[size_t(p)] = band[size_t(p)].data() + qint64(r) * stride;
            row(int(top + r), rows.data());
        }
    }
    return true;
}

int pixelBytes(const Layout& l)
{
    return l.deep() ? 8 : 4;
}

qint64 readingBytes(TIFF* tiff, const Layout& l, const QSize& target)
{
    Bands b;
    if (!bandsOf(tiff, l, b))
        return 0;
    const qint64 rowsHeld = 2 * qint64(l.size.width()) * pixelBytes(l);
    const qint64 scaler = target != l.size ? IQLanczosScaler::workingBytes(l.size, target, pixelBytes(l)) : 0;
    return IQImageReadLimit::sum(IQImageReadLimit::sum(b.bytes(l), rowsHeld), scaler);
}

// In a premultiplied picture out of the filter, no colour exceeds its alpha.
void boundByAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.depth() == 64) {
            auto* p = reinterpret_cast<QRgba64*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const quint16 a = p[x].alpha();
                p[x] = QRgba64::fromRgba64(std::min(p[x].red(), a), std::min(p[x].green(), a),
                                           std::min(p[x].blue(), a), a);
            }
        } else {
            auto* p = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(p[x]);
                p[x] = qRgba(std::min(qRed(p[x]), a), std::min(qGreen(p[x]), a), std::min(qBlue(p[x]), a), a);
            }
        }
    }
}

} // namespace

namespace IQTiffKindReader {

bool takesDirectory(TIFF* tiff)
{
    Layout l;
    return layoutOf(tiff, l) && l.misread();
}

bool takes(const QString& path, int page)
{
    // Told by the file's one walk of its pages, kept for the asks that follow.
    const std::shared_ptr<const IQTiffPages> pages = IQTiffPages::of(path);
    if (!pages)
        return false;
    if (page >= 0)
        return page < pages->count() && pages->page(page).kind;
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->page(index).kind)
            return true;
    }
    return false;
}

QImage::Format pageFormat(const QString& path, int page)
{
    IQTiffFile f;
    Layout l;
    return openTiff(f, path) && takenPage(f.tiff, path, page, l) ? l.format() : QImage::Format_Invalid;
}

qint64 workingBytes(const QString& path, const QSize& size, QImageIOHandler::Transformations transformation)
{
    IQTiffFile f;
    Layout l;
    if (!openTiff(f, path) || !takenPage(f.tiff, path, 0, l))
        return 0;
    const QSize target = transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
    return readingBytes(f.tiff, l, target.isValid() ? target : l.size);
}

QImage read(const QString& path, int page, const QSize& size, QImageIOHandler::Transformations transformation,
            const std::function<bool()>& stopped, IQImageReadLimit::Refusal* refusal)
{
    IQTiffFile f;
    Layout l;
    Bands b;
    if (page < 0 || !openTiff(f, path) || !takenPage(f.tiff, path, page, l) || !bandsOf(f.tiff, l, b))
        return QImage();
    const bool turned = transformation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = size.isValid() ? size : (turned ? l.size.transposed() : l.size);
    if (upright.isEmpty())
        return QImage();
    // The size before the turn that Qt applies at the end.
    const QSize target = turned ? upright.transposed() : upright;
    if (target.width() > l.size.width() || target.height() > l.size.height())
        return QImage();
    const bool shrunk = target != l.size;
    if (!IQImageReadLimit::allows(IQImageReadLimit::pictureBytes(upright.width(), upright.height(), pixelBytes(l) * 8),
                                  readingBytes(f.tiff, l, target))) {
        if (refusal)
            *refusal = IQImageReadLimit::Refusal::OverLimit;
        return QImage();
    }
    QImage image(upright, shrunk ? l.shrinkFormat() : l.format());
    if (image.isNull())
        return QImage();
    const IQUprightRows place(&image, transformation);
    std::unique_ptr<IQLanczosScaler> scaler;
    if (shrunk) {
        scaler = std::make_unique<IQLanczosScaler>(l.size, target, pixelBytes(l),
                                                   [&place](int y, const uchar* row) { place.place(y, row); });
        if (place.straight())
            scaler->writeInto(image.bits(), image.bytesPerLine());
    }
    const RowMaker maker(l, shrunk);
    std::vector<uchar> pixels(size_t(l.size.width()) * size_t(pixelBytes(l)));
    const bool read = readBands(f, l, b, stopped, [&](int y, const uchar* const* planes) {
        const bool inPlace = !scaler && place.straight();
        uchar* to = inPlace ? image.scanLine(y) : pixels.data();
        maker.make(planes, to);
        if (scaler)
            scaler->addRow(to);
        else if (!inPlace)
            place.place(y, to);
    });
    if (!read)
        return QImage();
    if (shrunk && l.alpha != Alpha::None) {
        boundByAlpha(image);
        if (image.format() != l.format())
            image.convertTo(l.format());
    }
    // The resolution and profile of the first page; an L*a*b* page is sRGB now.
    if (l.colour != Colour::Lab)
        IQTiffRowReader::setMetadata(path, image);
    return image;
}

} // namespace IQTiffKindReader
