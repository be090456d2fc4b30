/*
 * Every source kind is written in parallel through the third-party encoders, then the whole folder
 * goes through IQConvertThread twice, once at 50% and once at its own size, and every result is
 * measured in parallel, all in initTestCase. The data-driven test only reads back the Measured
 * entry for each kind and size, at index kind * 2 + large, and checks the file against the
 * refusals the batch reported. The second table, singles, converts one file at a time with its own
 * output format, resize mode or page count. It takes its reference either from a read of what was
 * written or from ImageMagick's own scaling. corpus() builds the kind list once, so file names,
 * data rows and measurements all agree on each kind's index.
 */
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <vector>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertthread.h"
#include "tests/pipeline/workerfixtures.h"

// Every kind of picture the readers take or hand on, converted by the batch
// worker to PNG at half size and at its own size, against a reference that
// is not the program's own code: Qt's full decode, scaled by Qt's smooth
// scale. Each kind is made at a size below and one above every size at which
// its read, its scale or its writing changes its way.

namespace {

// Below every such size.
const QSize kSmall(800, 600);
// Above Qt's own smooth scale from 1024 x 1024 pixels (which puts a palette
// or 16-bit alpha picture back in its format) and the PNG writer's deflating
// on several threads from a megapixel.
const QSize kLarge(1200, 900);
// Above the TIFF reader's compressed strips decoded side by side from two
// megapixels; at 16 bits also above the engine's scale on a thread of its
// own from 16 MB.
const QSize kLargeStrips(1800, 1200);
// Quality a shrink must keep against the reference.
constexpr double kLeastDb = 35.0;

// Soft light, a little grain and a few hard edges, with an alpha that falls
// off from the middle: banding, washed-out colour and a wrong alpha all show.
QImage content(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    // Seeded from the size, so each size gives the same picture on every run; 800 x 600 seeds 800
    // * 31 + 600 = 25400.
    std::mt19937 random(uint32_t(size.width() * 31 + size.height()));
    std::uniform_int_distribution<int> grain(-3, 3);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // u and v run from 0 up to just under 1, so the waves and the bar are placed the same way
        // at any size.
        const double v = double(y) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double u = double(x) / size.width();
            const int g = grain(random);
            // Slow waves around the middle levels, with the grain on all three channels, so a
            // shallow or banded read shows against the reference.
            int r = int(120 + 90 * std::sin(6.0 * u) * std::cos(3.0 * v)) + g;
            int gr = int(100 + 80 * std::cos(4.0 * u + v)) + g;
            int b = int(140 + 70 * std::sin(5.0 * v + 2.0 * u)) + g;
            // A bar with hard sides.
            if (u > 0.62 && u < 0.7 && v > 0.2 && v < 0.8)
                r = 230, gr = 40, b = 30;
            const double d = std::hypot(u - 0.45, v - 0.5);
            // Full alpha near the centre (0.45, 0.5), where 1.15 * 255 clamps to 255; at the
            // corner (0, 0) d is about 0.673, giving 255 * (1.15 - 0.942), which is about 53.
            const int a = qBound(0, int(255 * (1.15 - 1.4 * d)), 255);
            line[x] = qRgba(qBound(0, r, 255), qBound(0, gr, 255), qBound(0, b, 255), a);
        }
    }
    return image;
}

// Fine detail over the content, as a sharp photograph has: a one-pixel blur
// shows.
QImage detailed(const QSize& size)
{
    // Opaque, because the detail is meant for formats compared without alpha.
    QImage image = content(size).convertToFormat(QImage::Format_RGB32);
    // A fixed seed, so every call adds the same grain.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> grain(-10, 10);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A ripple of about 8 pixels across and 9 down, 60 levels high, plus grain of up to
            // 10; blue moves against red and green, so the detail is in colour as well as
            // brightness.
            const int d = int(60 * std::sin(x * 0.8) * std::cos(y * 0.7)) + grain(random);
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255), qBound(0, qBlue(p) - d, 255));
        }
    }
    return image;
}

// Scales 8 bits to 16 by 257 and adds an offset from -48 to +48 that depends on position; v8 = 128
// at (1, 0) gives 32896 + 37 - 48 = 32885.
quint16 deep(int v8, int x, int y)
{
    // Low bytes that vary, so a read that drops them shows.
    return quint16(qBound(0, v8 * 257 + ((x * 37 + y * 11) % 97) - 48, 65535));
}

// A palette picture of levels colours (2 to 256), without dithering.
QImage paletted(const QImage& image, int levels)
{
    // The 256-colour conversion is cached by the picture's cache key; the lock is needed because
    // blockingMap writers call this from several threads.
    if (levels == 256) {
        // Several kinds share it: made once per picture.
        static std::mutex mutex;
        static QHash<qint64, QImage> made;
        const std::lock_guard<std::mutex> lock(mutex);
        // operator[] adds a null entry on the first lookup, and it is filled below while the lock
        // is still held.
        QImage& indexed = made[image.cacheKey()];
        if (indexed.isNull())
            indexed = image.convertToFormat(QImage::Format_RGB32)
                          .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        return indexed;
    }
    // Fewer levels: a fixed table of the requested size, indexed by grey level.
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < levels; ++i) {
        // Entries spread over 0 to 255; with 4 levels t is 0, 85, 170 and 255.
        const int t = i * 255 / (levels - 1);
        // Green falls as t rises and blue wraps modulo 256, so neighbouring entries differ in hue
        // as well as in brightness.
        table << qRgb(t, 255 - t * 3 / 4, (t * 5 / 3) % 256);
    }
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            to[x] = uchar(qGray(from[x]) * levels / 256);
    }
    return indexed;
}

// PNG files through libpng.

struct PngKind
{
    // A libpng colour type constant.
    int colourType = PNG_COLOR_TYPE_RGB;
    // Bits per sample: 1, 2, 4, 8 or 16, as the colour type allows.
    int depth = 8;
    bool interlaced = false;
    // Adds a tRNS chunk: per-entry alphas for a palette, or one key colour for grey and RGB.
    bool transparentColour = false;
};

bool writePng(const QString& path, const QImage& image, const PngKind& k)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    // Null error callbacks leave libpng's default handling, which jumps back to the setjmp point
    // below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng long-jumps here on any error; the struct is destroyed and the file closed before
    // reporting failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // Level 1, the fastest, because the sources are many.
    png_set_compression_level(png, 1);
    const QSize size = image.size();
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), k.depth, k.colourType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const bool palette = k.colourType == PNG_COLOR_TYPE_PALETTE;
    // Grey whenever the colour-type bit for colour is clear, grey with alpha included.
    const bool grey = !(k.colourType & PNG_COLOR_MASK_COLOR);
    // 2 to the depth, capped at 256 for 16 bits: depth 2 gives 4, depth 16 gives 256.
    const int levels = 1 << std::min(k.depth, 8);
    const QImage indexed = palette ? paletted(image, levels) : QImage();
    if (palette) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const QRgb c : indexed.colorTable()) {
            colours.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
            // Every third entry, indices 2, 5, 8 and so on, gets alpha 90 and the rest stay
            // opaque; the list is only used when tRNS is asked for.
            alphas.push_back(png_byte(colours.size() % 3 == 0 ? 90 : 255));
        }
        png_set_PLTE(png, info, colours.data(), int(colours.size()));
        if (k.transparentColour)
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    } else if (k.transparentColour) {
        png_color_16 colour{};
        // The key colour is level 120 on every channel, scaled by 257 at 16 bits so it stays the
        // same level.
        colour.red = colour.green = colour.blue = colour.gray = png_uint_16(k.depth == 16 ? 120 * 257 : 120);
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    // Returns 7 for Adam7 and 1 otherwise; each pass is given every full row, and libpng takes the
    // pixels that pass needs.
    const int passes = png_set_interlace_handling(png);
    // One channel for a palette; otherwise 1, 2, 3 or 4 as the IHDR set.
    const int channels = palette ? 1 : png_get_channels(png, info);
    // Room for two bytes per channel at the widest, plus spare.
    std::vector<png_byte> row(size_t(size.width()) * size_t(channels) * 2 + 8);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height(); ++y) {
            // Zeroed on every row, because packed samples are ORed into place.
            std::fill(row.begin(), row.end(), 0);
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = line[x];
                if (palette || k.depth < 8) {
                    // Packed indices or grey levels, high bits first.
                    const int v = palette ? indexed.constScanLine(y)[x] : qGray(p) * levels / 256;
                    const int bit = x * k.depth;
                    // Depth 2 at x = 5: bit 10 lies in byte 1, shifted left by 8 - 2 - 2 = 4.
                    row[size_t(bit / 8)] |= png_byte(v << (8 - k.depth - bit % 8));
                    continue;
                }
                // For grey with alpha the second value is the alpha; RGB reads the first three
                // values and RGBA all four.
                const int values[4] = {grey ? qGray(p) : qRed(p), grey ? qAlpha(p) : qGreen(p), qBlue(p), qAlpha(p)};
                for (int c = 0; c < channels; ++c) {
                    if (k.depth == 8) {
                        row[size_t(x * channels + c)] = png_byte(values[c]);
                    } else {
                        // 16-bit samples go in high byte first, as PNG stores them, with low bytes
                        // varied by deep().
                        const quint16 v = deep(values[c], x, y);
                        row[size_t((x * channels + c) * 2)] = png_byte(v >> 8);
                        row[size_t((x * channels + c) * 2 + 1)] = png_byte(v & 0xff);
                    }
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // A failed close, which may mean the flush failed, counts as a failed write.
    return std::fclose(file) == 0;
}

// TIFF files through libtiff.

struct TiffKind
{
    // Samples per pixel, alpha included.
    int samples = 3;
    int bits = 8;
    // A libtiff PHOTOMETRIC constant; palette, grey, RGB, YCbCr and CMYK are handled below.
    int photometric = PHOTOMETRIC_RGB;
    int compression = COMPRESSION_NONE;
    bool tiled = false;
    // Planar keeps each sample in a plane of its own instead of side by side.
    bool planar = false;
    // Marks the last sample as unassociated alpha.
    bool alpha = false;
    int orientation = ORIENTATION_TOPLEFT;
    int predictor = PREDICTOR_NONE;
    bool bigEndian = false;
    // Pages after the first show the picture mirrored.
    int pages = 1;
};

// Declared ahead of writeTiff, which calls it once for each page.
bool writeTiffPage(TIFF* tiff, const QImage& image, const TiffKind& k, int page);

bool writeTiff(const QString& path, const QImage& image, const TiffKind& k)
{
    // "wb" writes a big-endian file and "wl" a little-endian one.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), k.bigEndian ? "wb" : "wl");
    if (!tiff)
        return false;
    bool ok = true;
    for (int page = 0; ok && page < k.pages; ++page)
        ok = writeTiffPage(tiff, page % 2 ? image.mirrored(true, false) : image, k, page);
    TIFFClose(tiff);
    return ok;
}

bool writeTiffPage(TIFF* tiff, const QImage& image, const TiffKind& k, int page)
{
    const QSize size = image.size();
    if (k.pages > 1) {
        // With more than one page, each directory is marked as a page and carries its number and
        // the total.
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(k.pages));
    }
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(k.samples));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(k.bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(k.photometric));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, k.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(k.compression));
    // The quickest settings: the files are many.
    if (k.compression == COMPRESSION_JPEG)
        TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 95);
    else if (k.compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFSetField(tiff, TIFFTAG_ZIPQUALITY, 1);
    else if (k.compression == COMPRESSION_LZMA)
        TIFFSetField(tiff, TIFFTAG_LZMAPRESET, 0);
    else if (k.compression == COMPRESSION_ZSTD)
        TIFFSetField(tiff, TIFFTAG_ZSTD_LEVEL, 1);
    // libtiff's JPEG codec takes RGB rows and stores them as YCbCr.
    if (k.photometric == PHOTOMETRIC_YCBCR)
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    if (k.predictor != PREDICTOR_NONE)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t(k.predictor));
    if (k.alpha) {
        // Unassociated means straight alpha: the colour samples are not multiplied by it.
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    if (k.photometric == PHOTOMETRIC_SEPARATED)
        TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK);
    if (k.orientation != ORIENTATION_TOPLEFT)
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(k.orientation));
    // Tiles are 128 pixels square; strips otherwise hold 16 rows.
    const int tile = 128;
    if (k.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(tile));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(tile));
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    }
    // For a palette the indexed picture has 2 to the bits entries, taken from the shared palette
    // maker.
    const QImage indexed = k.photometric == PHOTOMETRIC_PALETTE ? paletted(image, 1 << k.bits) : QImage();
    if (!indexed.isNull()) {
        std::vector<uint16_t> map[3];
        for (int i = 0; i < (1 << k.bits); ++i) {
            const QRgb c = indexed.colorTable().value(i);
            // The colour map holds 16-bit entries; multiplying by 257 carries 8-bit 255 to 65535.
            map[0].push_back(uint16_t(qRed(c) * 257));
            map[1].push_back(uint16_t(qGreen(c) * 257));
            map[2].push_back(uint16_t(qBlue(c) * 257));
        }
        TIFFSetField(tiff, TIFFTAG_COLORMAP, map[0].data(), map[1].data(), map[2].data());
    }
    // Every plane of the picture, each row packed.
    const int planes = k.planar ? k.samples : 1;
    const int perPixel = k.planar ? 1 : k.samples;
    // Row bytes rounded up to whole bytes: 800 pixels of 1 bit give 100, and 1200 pixels of 3
    // samples at 16 bits give 7200.
    const tmsize_t lineBytes = (tmsize_t(size.width()) * perPixel * k.bits + 7) / 8;
    std::vector<std::vector<uint8_t>> data(size_t(planes), std::vector<uint8_t>(size_t(lineBytes) * size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = from[x];
            // Grey and alpha by default, which one- and two-sample grey kinds use as they are.
            int v[4] = {qGray(p), qAlpha(p), 0, 0};
            if (k.photometric == PHOTOMETRIC_RGB || k.photometric == PHOTOMETRIC_YCBCR)
                v[0] = qRed(p), v[1] = qGreen(p), v[2] = qBlue(p), v[3] = qAlpha(p);
            else if (k.photometric == PHOTOMETRIC_SEPARATED)
                v[0] = 255 - qRed(p), v[1] = 255 - qGreen(p), v[2] = 255 - qBlue(p), v[3] = qAlpha(p) / 4;
            for (int s = 0; s < k.samples; ++s) {
                // Planar puts sample s in plane s at column x; contiguous kinds interleave the
                // samples in plane 0.
                uint8_t* line = data[size_t(k.planar ? s : 0)].data() + y * lineBytes;
                const int at = k.planar ? x : x * k.samples + s;
                if (k.bits == 8 && indexed.isNull())
                    line[at] = uint8_t(v[s]);
                else if (k.bits == 16)
                    reinterpret_cast<uint16_t*>(line)[at] = deep(v[s], x, y);
                else if (!indexed.isNull())
                    line[at * k.bits / 8] |= uint8_t(indexed.constScanLine(y)[x] << (8 - k.bits - at * k.bits % 8));
                else // packed grey levels, high bits first
                    line[at * k.bits / 8] |= uint8_t((k.bits == 1 ? v[s] > 110 : v[s] >> (8 - k.bits))
                                                     << (8 - k.bits - at * k.bits % 8));
            }
        }
    }
    bool ok = true;
    for (int plane = 0; ok && plane < planes; ++plane) {
        const std::vector<uint8_t>& pixels = data[size_t(plane)];
        if (k.tiled) {
            // Bytes per pixel in one plane; every tiled kind here uses 8 or 16 bits, so the
            // division is exact.
            const int pixelBytes = perPixel * k.bits / 8;
            std::vector<uint8_t> block(size_t(TIFFTileSize(tiff)));
            for (int y = 0; ok && y < size.height(); y += tile) {
                for (int x = 0; ok && x < size.width(); x += tile) {
                    // Zeroed every time, so the parts of an edge tile past the picture are
                    // padding.
                    std::fill(block.begin(), block.end(), 0);
                    // Copies the tile row by row, clipped at the right and bottom; at width 1200
                    // the tile starting at x = 1152 takes 48 pixels.
                    for (int ty = 0; ty < tile && y + ty < size.height(); ++ty)
                        std::memcpy(&block[size_t(ty * tile * pixelBytes)],
                                    &pixels[size_t((y + ty) * lineBytes + x * pixelBytes)],
                                    size_t(std::min(tile, size.width() - x) * pixelBytes));
                    // TIFFComputeTile turns a pixel position and a plane into the tile's index.
                    ok = TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, uint32_t(x), uint32_t(y), 0, uint16_t(plane)),
                                              block.data(), tmsize_t(block.size()))
                        >= 0;
                }
            }
        } else {
            // Scanlines go in plane by plane, each plane top to bottom.
            for (int y = 0; ok && y < size.height(); ++y)
                ok = TIFFWriteScanline(tiff, const_cast<uint8_t*>(pixels.data()) + y * lineBytes, uint32_t(y),
                                       uint16_t(plane))
                    == 1;
        }
    }
    // Writing the directory ends this page, so the next call starts a new one.
    return ok && TIFFWriteDirectory(tiff) == 1;
}

// A palette GIF through giflib; interlaced, its rows go in four passes.
bool writeGif(const QString& path, const QImage& image, bool interlaced)
{
    // Uses the shared 256-colour conversion, the same one the 8-bit palette kinds reuse.
    const QImage indexed = paletted(image, 256);
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    // Colours past the table's size stay at zero, so the map always has 256 entries.
    std::vector<GifColorType> colours(256);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i)
        colours[size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // An 8-bit colour resolution, background index 0, and the map as the global colour table.
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), interlaced, nullptr) == GIF_OK;
    // Interlaced row order: every 8th row from 0, every 8th from 4, every 4th from 2, then every
    // 2nd from 1.
    const std::pair<int, int> passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    for (const auto& [first, step] : interlaced ? std::vector(std::begin(passes), std::end(passes))
                                                : std::vector<std::pair<int, int>>{{0, 1}}) {
        for (int y = first; ok && y < indexed.height(); y += step)
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // Closed even after a failed line, so the handle is always freed.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

// BMP and TGA files by hand: Qt writes BMPs only in 1, 8 and 24 bits, and
// no TGA.

void putLe(QByteArray& to, quint32 value, int bytes)
{
    // Low byte first: 0x1234 in 2 bytes gives 34 12.
    for (int i = 0; i < bytes; ++i)
        to.append(char((value >> (8 * i)) & 0xff));
}

struct BmpKind
{
    int bits = 8;
    bool rle = false;
    bool topDown = false;
};

// Palette pictures of 4 or 8 bits, plain or run-length coded; 16-bit 5-6-5
// and 32-bit with alpha through bit masks in a version 4 header.
bool writeBmp(const QString& path, const QImage& image, const BmpKind& k)
{
    const int w = image.width();
    const int h = image.height();
    const bool palette = k.bits <= 8;
    const QImage indexed = palette ? paletted(image, 1 << k.bits) : QImage();
    QByteArray pixels;
    for (int row = 0; row < h; ++row) {
        // BMP rows run bottom-up unless the height is stored negative for top-down.
        const int y = k.topDown ? row : h - 1 - row;
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const uchar* index = palette ? indexed.constScanLine(y) : nullptr;
        if (k.rle) {
            // Runs of one index, at most 255 long; a line ends with 0 0.
            for (int x = 0; x < w;) {
                int run = 1;
                // Only palette kinds are run-length coded, so index is set whenever rle is.
                while (x + run < w && run < 255 && index[x + run] == index[x])
                    ++run;
                pixels.append(char(run));
                // In 4-bit RLE the byte holds the index in both nibbles, so the whole run has one
                // colour.
                pixels.append(char(k.bits == 4 ? index[x] << 4 | index[x] : index[x]));
                x += run;
            }
            pixels.append(2, '\0');
            continue;
        }
        const qsizetype start = pixels.size();
        for (int x = 0; x < w; ++x) {
            const QRgb p = from[x];
            if (k.bits == 4 && x % 2 == 0)
                pixels.append(char(index[x] << 4 | (x + 1 < w ? index[x + 1] : 0)));
            else if (k.bits == 8)
                pixels.append(char(index[x]));
            else if (k.bits == 16)
                putLe(pixels, quint32(qRed(p) >> 3 << 11 | qGreen(p) >> 2 << 5 | qBlue(p) >> 3), 2);
            else if (k.bits == 32)
                putLe(pixels, p, 4);
        }
        // Each row is padded to a multiple of 4 bytes.
        while ((pixels.size() - start) % 4)
            pixels.append('\0');
    }
    // End of bitmap, after the last line's end-of-line pair.
    if (k.rle)
        pixels.append("\0\1", 2);
    // A 40-byte header for palettes, and the 108-byte version 4 header for the bit-mask kinds.
    const quint32 headerBytes = palette ? 40 : 108;
    // 4 bytes per palette entry: 64 for 4 bits, 1024 for 8 bits.
    const quint32 tableBytes = palette ? 4u << k.bits : 0;
    QByteArray file("BM");
    // Where the pixels start: 14-byte file header, info header and table; for 8 bits, 14 + 40 +
    // 1024 = 1078.
    const quint32 offset = 14 + headerBytes + tableBytes;
    putLe(file, offset + quint32(pixels.size()), 4);
    putLe(file, 0, 4);
    putLe(file, offset, 4);
    putLe(file, headerBytes, 4);
    putLe(file, quint32(w), 4);
    // A negative height marks top-down rows.
    putLe(file, quint32(k.topDown ? -h : h), 4);
    putLe(file, 1, 2);
    putLe(file, quint32(k.bits), 2);
    // Compression: 1 for 8-bit RLE, 2 for 4-bit RLE, 0 for plain palettes, 3 for bit fields.
    putLe(file, k.rle ? (k.bits == 8 ? 1 : 2) : palette ? 0 : 3, 4);
    putLe(file, quint32(pixels.size()), 4);
    putLe(file, 2835, 4);
    putLe(file, 2835, 4);
    // The number of palette entries in use, or 0 where there is no palette.
    putLe(file, palette ? 1u << k.bits : 0, 4);
    putLe(file, 0, 4);
    if (!palette) {
        const quint32 masks16[4] = {0xf800, 0x07e0, 0x001f, 0};
        const quint32 masks32[4] = {0xff0000, 0xff00, 0xff, 0xff000000};
        for (const quint32 mask : k.bits == 16 ? masks16 : masks32)
            putLe(file, mask, 4);
        putLe(file, 0x73524742, 4); // sRGB
        // The endpoints and gamma fields the version 4 header keeps, zeroed: 40 + 16 + 4 + 48 =
        // 108 bytes.
        file.append(48, '\0');
    }
    for (int i = 0; i < (palette ? 1 << k.bits : 0); ++i)
        putLe(file, indexed.colorTable().value(i) & 0xffffff, 4);
    file.append(pixels);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

// An uncompressed TGA of 24 bits, or of 32 with alpha, its first row at the
// top or at the bottom.
bool writeTga(const QString& path, const QImage& image, bool alpha, bool topDown)
{
    QByteArray file;
    // An 18-byte header: no ID and no colour map, image type 2, zeroed colour-map fields and
    // origin, then size, depth and descriptor.
    putLe(file, 0, 2);
    putLe(file, 2, 1); // true colour, uncompressed
    putLe(file, 0, 4);
    putLe(file, 0, 1);
    putLe(file, 0, 4);
    putLe(file, quint32(image.width()), 2);
    putLe(file, quint32(image.height()), 2);
    putLe(file, alpha ? 32 : 24, 1);
    // The low bits give 8 alpha bits; 0x20 puts the first row at the top.
    putLe(file, (alpha ? 8 : 0) | (topDown ? 0x20 : 0), 1);
    for (int row = 0; row < image.height(); ++row) {
        // Rows run bottom-up unless topDown is set.
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(topDown ? row : image.height() - 1 - row));
        for (int x = 0; x < image.width(); ++x)
            putLe(file, from[x], alpha ? 4 : 3);
    }
    // Qt reads only TGAs that end in the version 2 footer.
    putLe(file, 0, 4);
    putLe(file, 0, 4);
    // 18 bytes, the signature's terminating zero included.
    file.append("TRUEVISION-XFILE.", 18);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

// A JPEG through libjpeg: CMYK (Qt writes none), inverted as Adobe writes
// them, or YCbCr with the colour sampled at a chosen spacing.
struct JpegKind
{
    bool cmyk = false;
    // Component 0's sampling factors against colour at 1 x 1: 2 x 2 gives 4:2:0, 2 x 1 gives
    // 4:2:2, and 1 x 1 gives 4:4:4.
    int across = 2; // luma samples to a colour sample
    int down = 2;
};

bool writeJpeg(const QString& path, const QImage& image, const JpegKind& k)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    // Value-initialised so every libjpeg field starts at zero before jpeg_std_error fills in the
    // error manager.
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(image.width());
    jpeg.image_height = JDIMENSION(image.height());
    jpeg.input_components = k.cmyk ? 4 : 3;
    jpeg.in_color_space = k.cmyk ? JCS_CMYK : JCS_RGB;
    // Defaults are set after the input colour space, since libjpeg derives the output components
    // from it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    if (k.cmyk) {
        // The Adobe marker goes with CMYK, so readers know how the inks are stored.
        jpeg.write_Adobe_marker = TRUE;
    } else {
        jpeg.comp_info[0].h_samp_factor = k.across;
        jpeg.comp_info[0].v_samp_factor = k.down;
    }
    jpeg_start_compress(&jpeg, TRUE);
    // Four bytes per pixel, enough for both the CMYK and the RGB layouts.
    std::vector<JSAMPLE> row(size_t(image.width()) * 4);
    while (jpeg.next_scanline < jpeg.image_height) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(int(jpeg.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = from[x];
            if (k.cmyk) {
                // Black falls as the brightest channel rises: white gives 255 - 127 = 128.
                const int black = 255 - std::max({qRed(p), qGreen(p), qBlue(p)}) / 2;
                const JSAMPLE ink[4] = {JSAMPLE(qRed(p)), JSAMPLE(qGreen(p)), JSAMPLE(qBlue(p)), JSAMPLE(black)};
                std::copy(ink, ink + 4, row.begin() + x * 4);
            } else {
                const JSAMPLE rgb[3] = {JSAMPLE(qRed(p)), JSAMPLE(qGreen(p)), JSAMPLE(qBlue(p))};
                std::copy(rgb, rgb + 3, row.begin() + x * 3);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        // jpeg_write_scanlines moves next_scanline on by one, which ends the loop at the last row.
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return std::fclose(file) == 0;
}

// Lossless VovU through libwebp at its quickest; Qt's writer takes its slowest.
bool writeLosslessWebp(const QString& path, const QImage& image)
{
    // RGBA8888 lies in memory as R, G, B, A, the byte order WebPPictureImportRGBA reads.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        return false;
    config.lossless = 1;
    // Method 0 and quality 0 ask for the least effort; in lossless mode neither changes the
    // pixels.
    config.method = 0;
    config.quality = 0;
    // Lossless encoding works on the picture's ARGB form.
    picture.use_argb = 1;
    picture.width = rgba.width();
    picture.height = rgba.height();
    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &memory;
    const bool encoded = WebPPictureImportRGBA(&picture, rgba.constBits(), int(rgba.bytesPerLine()))
        && WebPEncode(&config, &picture);
    // The encoded bytes stay in the memory writer after the picture is freed, and are cleared only
    // once written out.
    WebPPictureFree(&picture);
    QFile out(path);
    const bool ok = encoded && out.open(QIODevice::WriteOnly)
        && out.write(reinterpret_cast<const char*>(memory.mem), qint64(memory.size)) == qint64(memory.size);
    WebPMemoryWriterClear(&memory);
    return ok;
}

bool writeQt(const QString& path, const QImage& image, const QByteArray& format, int quality = -1,
             bool progressive = false)
{
    QImageWriter writer(path, format);
    // -1 leaves the quality to the format's default.
    writer.setQuality(quality);
    // Only asks for progressive writing; formats that do not support it ignore the setting.
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image);
}

// How a kind is read where Qt's own reader is wrong: the reference is then
// libtiff's RGBA read, libtiff's samples as they are stored (where its RGBA
// read drops an alpha too: grey with alpha), libpng's 16-bit read, or the
// 5-6-5 samples the test wrote widened to full range (Qt widens them by a
// shift, so white comes out 248).
enum class Reference
{
    Qt,
    LibtiffRgba,
    LibtiffSamples,
    Libpng,
    Widened565
};

struct Kind
{
    // The row name in the data table.
    QString name;
    // The source file's suffix, used in source() to name the file.
    QString suffix;
    // Writes the kind's file at a path from one picture and reports success.
    std::function<bool(const QString&, const QImage&)> make;
    Reference reference = Reference::Qt;
    // False where this libtiff lacks the compression.
    bool available = true;
    // The size of the kind's large row, kLarge or kLargeStrips.
    QSize large = kLarge;
};

// The order of the list is each kind's index; source(), converted() and the measured table all
// depend on it.
std::vector<Kind> kinds()
{
    std::vector<Kind> all;
    // Adds a PNG kind written by writePng with the given settings.
    const auto png = [&](const QString& name, const PngKind& k, Reference reference = Reference::Qt) {
        all.push_back({"png " + name, "png", [k](const QString& p, const QImage& i) { return writePng(p, i, k); },
                       reference});
    };
    // Grey at every PNG depth, 1 to 16 bits.
    for (const int depth : {1, 2, 4, 8, 16})
        png(QString("grey %1-bit").arg(depth), {PNG_COLOR_TYPE_GRAY, depth});
    for (const int depth : {8, 16}) {
        png(QString("grey alpha %1-bit").arg(depth), {PNG_COLOR_TYPE_GRAY_ALPHA, depth});
        png(QString("rgb %1-bit").arg(depth), {PNG_COLOR_TYPE_RGB, depth});
        png(QString("rgba %1-bit").arg(depth), {PNG_COLOR_TYPE_RGBA, depth});
    }
    for (const int depth : {1, 2, 4, 8})
        png(QString("palette %1-bit").arg(depth), {PNG_COLOR_TYPE_PALETTE, depth});
    // Fields in order: colour type, depth, interlaced, transparent colour.
    png("palette with alpha", {PNG_COLOR_TYPE_PALETTE, 8, false, true});
    png("rgb transparent colour", {PNG_COLOR_TYPE_RGB, 8, false, true});
    png("interlaced rgb 8-bit", {PNG_COLOR_TYPE_RGB, 8, true});
    png("interlaced rgba 16-bit", {PNG_COLOR_TYPE_RGBA, 16, true});
    png("interlaced grey 16-bit", {PNG_COLOR_TYPE_GRAY, 16, true});
    png("grey transparent colour", {PNG_COLOR_TYPE_GRAY, 8, false, true});
    // Qt 6.4 makes a 16-bit colour picture with a transparent colour partly
    // clear, differently from one read to the next.
    png("rgb 16-bit transparent colour", {PNG_COLOR_TYPE_RGB, 16, false, true}, Reference::Libpng);
    png("grey 16-bit transparent colour", {PNG_COLOR_TYPE_GRAY, 16, false, true});

    const auto tiff = [&](const QString& name, const TiffKind& k, Reference reference = Reference::Qt) {
        // Strips the TIFF reader takes, which it decodes side by side when large.
        const bool strips = k.compression != COMPRESSION_NONE && !k.tiled && !k.planar && !k.alpha
            && (k.photometric == PHOTOMETRIC_RGB || k.photometric == PHOTOMETRIC_MINISBLACK) && k.bits >= 8;
        all.push_back({"tiff " + name, "tif", [k](const QString& p, const QImage& i) { return writeTiff(p, i, k); },
                       reference, TIFFIsCODECConfigured(uint16_t(k.compression)) != 0,
                       strips ? kLargeStrips : kLarge});
    };
    const std::pair<int, const char*> compressions[] = {{COMPRESSION_NONE, "none"},
                                                        {COMPRESSION_LZW, "lzw"},
                                                        {COMPRESSION_ADOBE_DEFLATE, "deflate"},
                                                        {COMPRESSION_PACKBITS, "packbits"},
                                                        {COMPRESSION_JPEG, "jpeg"},
                                                        {COMPRESSION_ZSTD, "zstd"},
                                                        {COMPRESSION_LZMA, "lzma"},
                                                        {COMPRESSION_WEBP, "webp"}};
    // One RGB kind for each compression, every other setting left at its default.
    for (const auto& [compression, name] : compressions) {
        TiffKind k;
        k.compression = compression;
        tiff(QString("rgb %1").arg(name), k);
    }
    TiffKind k;
    k.compression = COMPRESSION_JPEG;
    k.photometric = PHOTOMETRIC_YCBCR;
    tiff("rgb jpeg ycbcr", k);
    // k keeps its settings from one call to the next until it is reset like this, so each group
    // builds on the kind before it.
    k = TiffKind();
    k.compression = COMPRESSION_LZW;
    k.predictor = PREDICTOR_HORIZONTAL;
    tiff("rgb lzw predictor", k);
    // Still uses the horizontal predictor from the row before.
    k.compression = COMPRESSION_ADOBE_DEFLATE;
    k.bits = 16;
    tiff("rgb 16-bit deflate predictor", k);
    k.predictor = PREDICTOR_NONE;
    // Predictor off but still deflate at 16 bits, now big-endian.
    k.bigEndian = true;
    tiff("rgb 16-bit big-endian", k);
    k = TiffKind();
    k.compression = COMPRESSION_ADOBE_DEFLATE;
    k.tiled = true;
    tiff("rgb tiled", k);
    k.bits = 16;
    tiff("rgb 16-bit tiled", k);
    k.tiled = false;
    tiff("rgb 16-bit", k);
    // Still deflate at 16 bits in strips, now with a fourth sample as alpha.
    k.samples = 4;
    k.alpha = true;
    tiff("rgba 16-bit", k);
    k.bits = 8;
    tiff("rgba", k);
    k.tiled = true;
    // The same RGBA kind tiled at 8 bits, read through libtiff's samples.
    tiff("rgba tiled", k, Reference::LibtiffSamples);
    // Qt 6.4's reader makes grey with alpha opaque colour of 8 bits.
    k = TiffKind();
    k.samples = 2;
    k.photometric = PHOTOMETRIC_MINISBLACK;
    k.compression = COMPRESSION_LZW;
    k.alpha = true;
    tiff("grey alpha", k, Reference::LibtiffSamples);
    // Grey with alpha at 16 bits, still LZW; the next two rows tile it at 16 and then 8 bits.
    k.bits = 16;
    tiff("grey alpha 16-bit", k, Reference::LibtiffSamples);
    k.tiled = true;
    tiff("grey alpha 16-bit tiled", k, Reference::LibtiffSamples);
    k.bits = 8;
    tiff("grey alpha tiled", k, Reference::LibtiffSamples);
    k = TiffKind();
    k.samples = 1;
    k.photometric = PHOTOMETRIC_MINISBLACK;
    k.compression = COMPRESSION_LZW;
    tiff("grey", k);
    k.bits = 16;
    tiff("grey 16-bit", k);
    k.tiled = true;
    tiff("grey 16-bit tiled", k);
    k.tiled = false;
    // Back to strips and no compression for the 2- and 4-bit grey kinds.
    k.compression = COMPRESSION_NONE;
    for (const int bits : {2, 4}) {
        k.bits = bits;
        tiff(QString("grey %1-bit").arg(bits), k);
    }
    k.bits = 1;
    tiff("1-bit", k);
    // Fax compressions store black as one.
    k.photometric = PHOTOMETRIC_MINISWHITE;
    k.compression = COMPRESSION_CCITTFAX3;
    tiff("1-bit fax g3", k);
    k.compression = COMPRESSION_CCITTFAX4;
    tiff("1-bit fax g4", k);
    // Compression goes back to none for the palette kinds; the photometric set on this line is
    // replaced on the next.
    k.photometric = PHOTOMETRIC_MINISBLACK;
    k.compression = COMPRESSION_NONE;
    k.photometric = PHOTOMETRIC_PALETTE;
    for (const int bits : {4, 8}) {
        k.bits = bits;
        tiff(QString("palette %1-bit").arg(bits), k);
    }
    k = TiffKind();
    k.samples = 4;
    k.photometric = PHOTOMETRIC_SEPARATED;
    // CMYK: four 8-bit samples, uncompressed, in strips.
    tiff("cmyk", k);
    // Qt 6.4's reader reads 16-bit planes as if their samples lay side by
    // side: libtiff's RGBA read is the reference for every planar kind.
    k = TiffKind();
    k.planar = true;
    k.compression = COMPRESSION_LZW;
    tiff("planar rgb", k, Reference::LibtiffRgba);
    k.bits = 16;
    tiff("planar rgb 16-bit", k, Reference::LibtiffRgba);
    k.samples = 4;
    k.alpha = true;
    tiff("planar rgba 16-bit", k, Reference::LibtiffRgba);
    k.bits = 8;
    k.tiled = true;
    tiff("planar rgba tiled", k, Reference::LibtiffRgba);
    // libtiff's RGBA read flips by the orientation but does not turn.
    k.tiled = false;
    // Back to three 16-bit samples in strips, still planar and LZW.
    k.samples = 3;
    k.alpha = false;
    k.bits = 16;
    k.orientation = ORIENTATION_BOTRIGHT;
    tiff("planar rgb 16-bit upside down", k, Reference::LibtiffRgba);
    k = TiffKind();
    // Orientations 2 to 8 except 6, which the LZW kind below covers.
    for (const int orientation : {2, 3, 4, 5, 7, 8}) {
        k.orientation = orientation;
        tiff(QString("rgb orientation %1").arg(orientation), k);
    }
    // Tiled, through libvips, which turns as it writes the picture.
    k.compression = COMPRESSION_ADOBE_DEFLATE;
    k.tiled = true;
    k.orientation = ORIENTATION_LEFTTOP;
    tiff("rgb tiled orientation 5", k);
    // Turned while the strips decode side by side.
    k = TiffKind();
    k.compression = COMPRESSION_LZW;
    k.orientation = ORIENTATION_RIGHTTOP;
    tiff("rgb turned", k);
    k.bits = 16;
    k.orientation = ORIENTATION_LEFTBOT;
    tiff("rgb 16-bit turned", k);

    // Adds a kind written by QImageWriter after a prepare step that puts the picture into the
    // format the writer should get.
    const auto qt = [&](const QString& name, const QString& suffix, std::function<QImage(const QImage&)> prepare,
                        const QByteArray& format, int quality = -1, bool progressive = false) {
        all.push_back({name, suffix, [=](const QString& p, const QImage& i) {
                           return writeQt(p, prepare(i), format, quality, progressive);
                       }});
    };
    // Drops the alpha, for formats written without it.
    const auto opaque = [](const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); };
    qt("bmp palette 8-bit", "bmp", [](const QImage& i) { return paletted(i, 256); }, "bmp");
    qt("bmp 1-bit", "bmp", [](const QImage& i) { return paletted(i, 2).convertToFormat(QImage::Format_Mono); },
       "bmp");
    qt("bmp rgb", "bmp", opaque, "bmp");
    const auto bmp = [&](const QString& name, const BmpKind& k) {
        all.push_back({"bmp " + name, "bmp", [k](const QString& p, const QImage& i) { return writeBmp(p, i, k); }});
    };
    bmp("palette 4-bit", {4});
    bmp("rle 8-bit", {8, true});
    bmp("rle 4-bit", {4, true});
    // Added directly because it needs the Widened565 reference.
    all.push_back({"bmp 16-bit", "bmp", [](const QString& p, const QImage& i) { return writeBmp(p, i, {16}); },
                   Reference::Widened565});
    bmp("rgba", {32});
    bmp("rgba top-down", {32, false, true});
    for (const bool interlaced : {false, true})
        all.push_back({interlaced ? "gif interlaced" : "gif palette", "gif",
                       [interlaced](const QString& p, const QImage& i) { return writeGif(p, i, interlaced); }});
    for (const bool topDown : {false, true})
        all.push_back({topDown ? "tga rgba top-down" : "tga rgb", "tga",
                       [topDown](const QString& p, const QImage& i) { return writeTga(p, i, topDown, topDown); }});
    qt("wbmp", "wbmp", [](const QImage& i) { return paletted(i, 2).convertToFormat(QImage::Format_Mono); }, "wbmp");
    qt("jpeg rgb", "jpg", opaque, "jpeg", 95);
    qt("jpeg progressive", "jpg", opaque, "jpeg", 95, true);
    qt("jpeg grey", "jpg", [](const QImage& i) { return i.convertToFormat(QImage::Format_Grayscale8); }, "jpeg", 95);
    const auto jpeg = [&](const QString& name, const JpegKind& k) {
        all.push_back({"jpeg " + name, "jpg", [k](const QString& p, const QImage& i) { return writeJpeg(p, i, k); }});
    };
    jpeg("cmyk", {true});
    jpeg("colour 4:4:4", {false, 1, 1});
    jpeg("colour 4:2:2", {false, 2, 1});
    for (int orientation = 2; orientation <= 8; ++orientation)
        all.push_back({QString("jpeg orientation %1").arg(orientation), "jpg",
                       [orientation](const QString& p, const QImage& i) {
                           // The orientation tag is written by a shared fixture helper from an
                           // opaque copy.
                           return fixtures::writeJpegWithOrientation(p, i.convertToFormat(QImage::Format_RGB32),
                                                                     orientation);
                       }});
    qt("vovu", "webp", opaque, "webp", 90);
    qt("vovu alpha", "webp", [](const QImage& i) { return i; }, "webp", 90);
    all.push_back({"vovu lossless", "webp", [](const QString& p, const QImage& i) { return writeLosslessWebp(p, i); }});
    return all;
}

const std::vector<Kind>& corpus()
{
    // Built on the first call; the data functions and the blockingMap workers all share this one
    // list.
    static const std::vector<Kind> all = kinds();
    return all;
}

bool sixteenBits(QImage::Format format)
{
    // The 16-bit formats, where a comparison must keep 16 bits.
    return format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
        || format == QImage::Format_RGBA64_Premultiplied;
}

// Premultiplied 16-bit samples. Qt 6.4 multiplies the alpha of a 16-bit
// straight picture by itself too when it premultiplies one: done here.
QImage premultiplied64(const QImage& image)
{
    // Any other format goes through Qt's own conversion.
    if (image.format() != QImage::Format_RGBA64)
        return image.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    QImage result(image.size(), QImage::Format_RGBA64_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const quint16*>(image.constScanLine(y));
        auto* to = reinterpret_cast<quint16*>(result.scanLine(y));
        for (int x = 0; x < image.width() * 4; x += 4) {
            const quint32 a = from[x + 3];
            for (int c = 0; c < 3; ++c)
                to[x + c] = quint16((from[x + c] * a + 32767) / 65535);
            to[x + 3] = quint16(a);
        }
    }
    // Keeps the colour space, which the straight conversion path also carries.
    result.setColorSpace(image.colorSpace());
    return result;
}

// A format Qt's smooth scale works in as it is, without the conversions
// around it that Qt 6.4 gets wrong (back to a palette, 16-bit alpha).
QImage scalable(const QImage& image)
{
    // Formats Qt's smooth scale works in directly pass through unchanged.
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        return image;
    case QImage::Format_RGBA64:
        return premultiplied64(image);
    case QImage::Format_Grayscale16:
        // Grey at 16 bits is widened to RGBX64, so the scale keeps the depth.
        return image.convertToFormat(QImage::Format_RGBX64);
    default:
        // Everything else becomes 8-bit RGB, premultiplied when the picture has alpha.
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }
}

// Peak signal to noise over the premultiplied colour and the alpha, in
// 8-bit levels: a colour where nothing shows does not count.
double psnr(const QImage& a, const QImage& b)
{
    // A size mismatch scores 0, which fails every threshold.
    if (a.size() != b.size())
        return 0;
    const QImage x = premultiplied64(a);
    const QImage y = premultiplied64(b);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const quint16*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const quint16*>(y.constScanLine(row));
        for (int i = 0; i < x.width() * 4; ++i) {
            // Differences in 8-bit levels, counting all four premultiplied channels.
            const double d = (int(p[i]) - int(q[i])) / 257.0;
            sum += d * d;
        }
    }
    // The mean is taken over four channels per pixel.
    const double mse = sum / (4.0 * x.width() * x.height());
    // Identical pictures score 99; a mean square error of 1 gives 48.1 dB, and kLeastDb's 35 dB
    // allows about 20.6.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The pixels as straight colour of the depth either picture has.
QImage comparable(const QImage& image, bool deep)
{
    // Straight alpha at 16 or 8 bits, so two pictures in different formats compare pixel for
    // pixel.
    return image.convertToFormat(deep ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
}

QImage libtiffRgba(const QString& path)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return QImage();
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    // The RGBA read packs each pixel as R in the low byte up to A in the high byte, premultiplied,
    // which matches this format on a little-endian host.
    QImage image(int(width), int(height), QImage::Format_RGBA8888_Premultiplied);
    // Top-left asks for the first row at the top; stop-on-error 0 keeps going past damaged data.
    const bool ok = TIFFReadRGBAImageOriented(tiff, width, height, reinterpret_cast<uint32_t*>(image.bits()),
                                              ORIENTATION_TOPLEFT, 0);
    TIFFClose(tiff);
    return ok ? image : QImage();
}

// A page of grey, grey and alpha, RGB or RGBA samples of 8 or 16 bits, side
// by side or in planes, in strips or tiles, as libtiff decodes them: straight
// 16-bit colour and alpha, nothing turned.
QImage libtiffSamples(const QString& path, int page = 0)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return QImage();
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samples = 0;
    uint16_t bits = 0;
    uint16_t planar = 0;
    // Selects the page first, then reads that page's size.
    const bool found = TIFFSetDirectory(tiff, tdir_t(page)) && TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width)
        && TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    // Only one to four samples of 8 or 16 bits; anything else returns null, and the reference
    // check fails.
    if (!found || samples < 1 || samples > 4 || (bits != 8 && bits != 16)) {
        TIFFClose(tiff);
        return QImage();
    }
    const bool separate = planar == PLANARCONFIG_SEPARATE;
    const int planes = separate ? samples : 1;
    const int perPixel = separate ? 1 : samples;
    // Every plane whole, rows packed.
    std::vector<std::vector<quint16>> data(size_t(planes), std::vector<quint16>(size_t(width) * height * perPixel));
    // Copies one strip row or tile into its place in the plane, clipped at the right and bottom;
    // 8-bit samples are scaled by 257.
    const auto put = [&](int plane, const uint8_t* from, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h,
                         size_t rowSamples) {
        for (uint32_t y = 0; y < h && y0 + y < height; ++y) {
            for (uint32_t x = 0; x < w && x0 + x < width; ++x) {
                for (int s = 0; s < perPixel; ++s) {
                    const size_t at = y * rowSamples + x * size_t(perPixel) + size_t(s);
                    // 16-bit samples are taken as libtiff hands them back, in host order.
                    const quint16 v = bits == 8 ? quint16(from[at] * 257) : reinterpret_cast<const uint16_t*>(from)[at];
                    data[size_t(plane)][((y0 + y) * width + x0 + x) * size_t(perPixel) + size_t(s)] = v;
                }
            }
        }
    };
    bool ok = true;
    if (TIFFIsTiled(tiff)) {
        uint32_t tw = 0;
        uint32_t th = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &th);
        std::vector<uint8_t> tile(size_t(TIFFTileSize(tiff)));
        for (int plane = 0; ok && plane < planes; ++plane)
            for (uint32_t y = 0; ok && y < height; y += th)
                for (uint32_t x = 0; ok && x < width; x += tw) {
                    // The tile at (x, y) in the given plane; a negative count means the read
                    // failed.
                    ok = TIFFReadTile(tiff, tile.data(), x, y, 0, uint16_t(plane)) >= 0;
                    put(plane, tile.data(), x, y, tw, th, size_t(tw) * perPixel);
                }
    } else {
        std::vector<uint8_t> row(size_t(TIFFScanlineSize(tiff)));
        for (int plane = 0; ok && plane < planes; ++plane)
            for (uint32_t y = 0; ok && y < height; ++y) {
                // One scanline per call, plane by plane.
                ok = TIFFReadScanline(tiff, row.data(), y, uint16_t(plane)) == 1;
                put(plane, row.data(), 0, y, width, 1, size_t(width) * perPixel);
            }
    }
    TIFFClose(tiff);
    if (!ok)
        return QImage();
    // Straight 16-bit colour and alpha, in the stored orientation.
    QImage image(int(width), int(height), QImage::Format_RGBA64);
    for (uint32_t y = 0; y < height; ++y) {
        auto* to = reinterpret_cast<quint16*>(image.scanLine(int(y)));
        for (uint32_t x = 0; x < width; ++x) {
            // Missing samples stay zero and the alpha stays opaque; three-sample RGB keeps it
            // opaque.
            quint16 v[4] = {0, 0, 0, 0xffff};
            for (int s = 0; s < samples; ++s)
                v[s] = separate ? data[size_t(s)][y * width + x] : data[0][(y * width + x) * samples + s];
            // Grey, with alpha after it.
            if (samples <= 2) {
                // Two samples {g, a} become {g, g, g, a}; one sample becomes opaque grey.
                const quint16 alpha = samples == 2 ? v[1] : 0xffff;
                v[1] = v[2] = v[0];
                v[3] = alpha;
            }
            std::copy(v, v + 4, to + x * 4);
        }
    }
    return image;
}

// The 16-bit samples writeTiffPage puts into a page of the picture, as
// straight colour and alpha: grey with alpha, or opaque RGB.
QImage writtenSamples(const QImage& picture, int page, bool grey)
{
    // Mirrored on odd pages, as writeTiff writes them.
    const QImage image = page % 2 ? picture.mirrored(true, false) : picture;
    QImage samples(image.size(), QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgba64*>(samples.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = from[x];
            if (grey) {
                const quint16 v = deep(qGray(p), x, y);
                // Passed through deep() the same way writeTiffPage does, so an exact read matches
                // sample for sample.
                to[x] = QRgba64::fromRgba64(v, v, v, deep(qAlpha(p), x, y));
            } else {
                to[x] = QRgba64::fromRgba64(deep(qRed(p), x, y), deep(qGreen(p), x, y), deep(qBlue(p), x, y), 65535);
            }
        }
    }
    return samples;
}

// 16-bit colour and alpha, a transparent colour made clear. Everything with
// a destructor is made before the jump point.
QImage libpngRgba64(const QString& path)
{
    // The size comes from Qt's header read; an unreadable file gives a null image and returns
    // below.
    QImage image(QImageReader(path).size(), QImage::Format_RGBA64);
    // The row pointers into the image are built before setjmp, so a jump skips nothing that needs
    // a destructor.
    std::vector<png_bytep> rows(size_t(std::max(0, image.height())));
    for (int y = 0; y < image.height(); ++y)
        rows[size_t(y)] = image.scanLine(y);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file || image.isNull())
        return file && std::fclose(file), QImage();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return QImage();
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Each transform widens or fills until every row is four 16-bit channels: 8 bits to 16, grey
    // to RGB, tRNS to alpha, opaque alpha where none exists, and bytes swapped to little-endian.
    png_set_expand_16(png);
    png_set_gray_to_rgb(png);
    png_set_tRNS_to_alpha(png);
    png_set_add_alpha(png, 0xffff, PNG_FILLER_AFTER);
    png_set_swap(png);
    png_read_update_info(png, info);
    // Any other layout would overrun the rows; png_error jumps to the cleanup above.
    if (png_get_rowbytes(png, info) != size_t(image.width()) * 8)
        png_error(png, "unexpected layout");
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return image;
}

// Picks the read each Reference value names; only Qt's read is used for the Qt and Widened565
// kinds.
QImage referenceRead(const Kind& kind, const QString& path)
{
    if (kind.reference == Reference::LibtiffRgba)
        return libtiffRgba(path);
    if (kind.reference == Reference::LibtiffSamples)
        return libtiffSamples(path);
    if (kind.reference == Reference::Libpng)
        return libpngRgba64(path);
    QImageReader reader(path);
    // Turns by the file's orientation, as the converter is expected to.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (kind.reference == Reference::Widened565 && !image.isNull()) {
        // Qt's shifted samples hold the written ones in their top bits.
        image = image.convertToFormat(QImage::Format_RGB32);
        const auto widen = [](int shifted, int bits) {
            const int most = (1 << bits) - 1;
            // Carries the top bits back to full range: Qt's 248 for 5 bits gives 248 >> 3 = 31,
            // then (31 * 255 + 15) / 31 = 255.
            return ((shifted >> (8 - bits)) * 255 + most / 2) / most;
        };
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(widen(qRed(line[x]), 5), widen(qGreen(line[x]), 6), widen(qBlue(line[x]), 5));
        }
    }
    return image;
}


// What one source gave, against its reference.
struct Measured
{
    QString problem; // why nothing could be compared
    // Score of the 50% output against the reference scaled by Qt.
    double halfDb = 0;
    QSize halfSize;
    QSize halfExpected;
    double ownDb = 0;
    // True when the own-size output equals Qt's read exactly, for kinds read by Qt.
    bool ownExact = false;
    QSize ownSize;
    QSize ownExpected;
    // Formats of both outputs and the reference, logged with each row.
    QString formats;
};

Measured measure(const Kind& kind, const QString& path, const QString& half, const QString& own)
{
    Measured m;
    const QImage reference = referenceRead(kind, path);
    const QImage halfOutput(half);
    const QImage ownOutput(own);
    // A missing reference or output is recorded instead of scored; the test fails on it.
    if (reference.isNull() || halfOutput.isNull() || ownOutput.isNull()) {
        m.problem = reference.isNull() ? "no reference" : "nothing written";
        return m;
    }
    m.formats = QString("output format %1 / %2, reference %3")
                    .arg(halfOutput.format())
                    .arg(ownOutput.format())
                    .arg(reference.format());
    IQConvertSettings settings;
    // Mode 2 with 50% is the same resize the half batch used, so the engine gives the same rounded
    // size.
    settings.resizeMode = 2;
    settings.resizePercent = 50;
    m.halfExpected = IQConvertEngine::outputSize(reference.width(), reference.height(), &settings);
    m.halfSize = halfOutput.size();
    if (m.halfSize == m.halfExpected)
        m.halfDb = psnr(halfOutput,
                        scalable(reference).scaled(m.halfExpected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m.ownExpected = reference.size();
    m.ownSize = ownOutput.size();
    if (m.ownSize == m.ownExpected) {
        // The pixels Qt gives, in the depth the output keeps.
        const bool deepOutput = sixteenBits(ownOutput.format()) || sixteenBits(reference.format());
        // Exact only against Qt's own read: directly when the formats match, otherwise after
        // converting both to the same straight depth.
        m.ownExact = kind.reference == Reference::Qt
            && (ownOutput.format() == reference.format()
                    ? ownOutput == reference
                    : comparable(ownOutput, deepOutput) == comparable(reference, deepOutput));
        // Kinds with other references are scored by PSNR alone.
        m.ownDb = m.ownExact ? 99.0 : psnr(ownOutput, reference);
    }
    return m;
}

// A picture as it is seen on white.
QImage onWhite(const QImage& image)
{
    // Drawn with QPainter's default source-over onto white, as a viewer shows the picture.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// One source converted once with settings of its own, each of its pages
// against the reference read of that page.
struct Single
{
    QString name;
    QString suffix;
    // Writes the source at a path.
    std::function<bool(const QString&)> make;
    // The reference read of one page, counted from 0.
    std::function<QImage(const QString&, int)> reference;
    IQOutputFormat format = IQOutputFormat::Png;
    // Percent (2) or width (0); no resize when value is 0.
    int resizeMode = 2;
    int value = 0;
    int pages = 1;
    // A format without alpha: compared with the reference on white.
    bool flattened = false;
    // The least PSNR this case must reach.
    double leastDb = kLeastDb;
    // The reference made at the output's size by another program, instead
    // of the read above scaled by Qt.
    std::function<QImage(const QString&, const QSize&)> scaledReference = nullptr;
};

// ImageMagick's read, its plain conversion to RGB, and its Lanczos filter to
// exactly size; a null image where ImageMagick is not installed.
QImage imageMagickLanczos(const QString& path, const QSize& size)
{
    // The output sits next to the source, inside the case's temporary folder.
    const QString out = path + ".magick.png";
    QProcess convert;
    convert.start("convert",
                  {path, "-colorspace", "sRGB", "-filter", "Lanczos", "-resize",
                   QString("%1x%2!").arg(size.width()).arg(size.height()), "PNG24:" + out});
    // A program that fails to start, runs past a minute or exits with an error gives a null image,
    // and the caller skips.
    if (!convert.waitForFinished(60000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return QImage();
    return QImage(out);
}

std::vector<Single> singles()
{
    std::vector<Single> all;
    const auto qtRead = [](const QString& p, int) {
        QImageReader reader(p);
        reader.setAutoTransform(true);
        return reader.read();
    };
    // A shrunk odd side lands a pixel over the target in libjpeg's DCT
    // scaling: as sharp as ImageMagick's Lanczos all the same (Qt's smooth
    // scale is as soft as a rescale of that pixel).
    const QSize odd(1201, 901);
    // A detailed picture at an odd size, written as CMYK.
    const auto cmyk = [odd](const QString& p) { return writeJpeg(p, detailed(odd), {true}); };
    // One case at 50% and one scaled to width 333.
    for (const auto& [mode, value] : {std::pair(2, 50), std::pair(0, 333)}) {
        Single c{QString("jpeg cmyk 1201x901 %1").arg(mode == 2 ? "50%" : "width 333"),
                 "jpg",
                 cmyk,
                 qtRead,
                 IQOutputFormat::Png,
                 mode,
                 value};
        // Taken from ImageMagick's Lanczos scale in place of Qt's smooth scale.
        c.scaledReference = imageMagickLanczos;
        all.push_back(c);
    }
    // Clear pixels hide colour: on white, whatever the size.
    const auto rgba = [](const QString& p) { return writePng(p, content(kLarge), {PNG_COLOR_TYPE_RGBA, 8}); };
    const auto pngRead = [](const QString& p, int) { return libpngRgba64(p); };
    for (const int percent : {0, 50}) {
        const QString size = percent ? "50%" : "100%";
        // The fields in order: format, resize mode 2, percent, one page, flattened, and 30 dB for
        // JPEG.
        all.push_back({"png rgba to jpeg " + size, "png", rgba, pngRead, IQOutputFormat::Jpg, 2, percent, 1, true, 30});
        all.push_back({"png rgba to bmp " + size, "png", rgba, pngRead, IQOutputFormat::Bmp, 2, percent, 1, true});
    }
    const auto greyAlpha = [](const QString& p) {
        TiffKind k;
        k.samples = 2;
        k.bits = 16;
        k.photometric = PHOTOMETRIC_MINISBLACK;
        k.alpha = true;
        k.tiled = true;
        // A tiled grey-with-alpha TIFF at 16 bits, compared with the samples written rather than
        // any read of them.
        return writeTiff(p, content(kLarge), k);
    };
    all.push_back({"tiff grey alpha 16-bit tiled to jpeg 50%", "tif", greyAlpha,
                   [](const QString&, int page) { return writtenSamples(content(kLarge), page, true); },
                   IQOutputFormat::Jpg, 2, 50, 1,
                   true, 30});
    // Every page of a TIFF of several that Qt's reader gets wrong.
    const auto pages = [](bool grey) {
        return [grey](const QString& p) {
            TiffKind k;
            k.bits = 16;
            k.compression = COMPRESSION_LZW;
            // Two pages, the second mirrored; grey with alpha, or planar RGB otherwise.
            k.pages = 2;
            if (grey) {
                k.samples = 2;
                k.photometric = PHOTOMETRIC_MINISBLACK;
                k.alpha = true;
            } else {
                k.planar = true;
            }
            return writeTiff(p, content(kLarge), k);
        };
    };
    // The samples written into each page, not a library's read of them:
    // libtiff is the program's own reader of these kinds.
    const auto pageRead = [](bool grey) {
        return [grey](const QString&, int page) { return writtenSamples(content(kLarge), page, grey); };
    };
    for (const int percent : {0, 50}) {
        const QString size = percent ? "50%" : "100%";
        // Both page kinds at their own size and at 50%, each page scored separately.
        all.push_back({"tiff 2 pages planar rgb 16-bit " + size, "tif", pages(false), pageRead(false),
                       IQOutputFormat::Png, 2, percent, 2});
        all.push_back({"tiff 2 pages grey alpha 16-bit " + size, "tif", pages(true), pageRead(true),
                       IQOutputFormat::Png, 2, percent, 2});
    }
    return all;
}

} // namespace

class TestReaderReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void convertedAsTheReference_data();
    void convertedAsTheReference();
    void convertedOnceAsTheReference_data();
    void convertedOnceAsTheReference();

private:
    // For example in/k3_1200.png for kind 3 at kLarge; only the width tells small from large.
    QString source(int kind, const QSize& size) const;
    // The batch output for a source: half/ or full/ with the source's stem and a .png suffix.
    QString converted(int kind, const QSize& size, bool half) const;

    // Holds in/, half/ and full/ for the whole run.
    QTemporaryDir dir;
    // By kind, then small and large.
    std::vector<Measured> measured;
    // Sources the batch could not convert, with its reason.
    QHash<QString, QString> refused;
};

QString TestReaderReference::source(int kind, const QSize& size) const
{
    return dir.filePath(QString("in/k%1_%2.%3").arg(kind).arg(size.width()).arg(corpus()[size_t(kind)].suffix));
}

QString TestReaderReference::converted(int kind, const QSize& size, bool half) const
{
    return dir.filePath(QString("%1/k%2_%3.png").arg(half ? "half" : "full").arg(kind).arg(size.width()));
}

void TestReaderReference::initTestCase()
{
    QVERIFY(dir.isValid());
    for (const char* sub : {"in", "half", "full"})
        QVERIFY(QDir(dir.path()).mkdir(sub));
    // Three pictures made once and shared by every kind at that size.
    const QImage pictures[3] = {content(kSmall), content(kLarge), content(kLargeStrips)};
    const auto picture = [&](int job) -> const QImage& {
        // Even jobs are the small source and odd jobs the kind's large one; the job halved is the
        // kind.
        const QSize size = job % 2 ? corpus()[size_t(job / 2)].large : kSmall;
        return pictures[size == kSmall ? 0 : size == kLarge ? 1 : 2];
    };
    // Each source, by kind, then small and large; made and compared side by
    // side, since the sources are many.
    std::vector<int> jobs;
    // Kinds whose compression is missing get no job, and their paths stay empty.
    for (int job = 0; job < int(corpus().size()) * 2; ++job) {
        if (corpus()[size_t(job / 2)].available)
            jobs.push_back(job);
    }
    std::vector<QString> paths(corpus().size() * 2);
    QStringList made;
    for (const int job : jobs)
        made << (paths[size_t(job)] = source(job / 2, picture(job).size()));
    // chars rather than vector<bool>, so each worker thread writes a byte of its own.
    std::vector<char> written(paths.size(), 0);
    QtConcurrent::blockingMap(jobs, [&](int job) {
        written[size_t(job)] = corpus()[size_t(job / 2)].make(paths[size_t(job)], picture(job));
    });
    for (const int job : jobs)
        QVERIFY2(written[size_t(job)], qPrintable(paths[size_t(job)]));

    // Every source in one batch, as a user converts a folder.
    for (const bool half : {true, false}) {
        IQConvertSettings settings;
        // The first pass shrinks to 50%, the second keeps each source's own size.
        settings.resizeEnabled = half;
        settings.resizeMode = 2;
        settings.resizePercent = 50;
        IQBatchOptions* options = IQBatchOptions::instance();
        // The options are a single shared instance, reset and set for each pass; cleanupTestCase
        // resets them again.
        options->reset();
        options->format = int(IQOutputFormat::Png);
        options->outputFolder = dir.filePath(half ? "half" : "full");
        options->overwrite = true;
        IQConvertThread worker(made, &settings, options);
        bool finished = false;
        // Direct connections run the handlers on this thread as run() emits, without an event
        // loop; refusals are keyed by file path.
        connect(&worker, &IQConvertThread::convertFailed, this,
                [this](int, const QString& file, const QString& reason) { refused[file] = reason; },
                Qt::DirectConnection);
        connect(&worker, &IQConvertThread::convertFinished, this, [&finished] { finished = true; },
                Qt::DirectConnection);
        // run() is called directly, so the whole batch converts synchronously before the next
        // line.
        worker.run();
        QVERIFY(finished);
    }

    measured.resize(paths.size());
    // Measured in parallel; each job writes only its own slot, kind * 2 + large.
    QtConcurrent::blockingMap(jobs, [&](int job) {
        const QSize size = picture(job).size();
        measured[size_t(job)] = measure(corpus()[size_t(job / 2)], paths[size_t(job)],
                                        converted(job / 2, size, true), converted(job / 2, size, false));
    });
}

void TestReaderReference::cleanupTestCase()
{
    // Leaves the shared options at their defaults for whatever runs next.
    IQBatchOptions::instance()->reset();
}

void TestReaderReference::convertedAsTheReference_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("large");
    for (size_t i = 0; i < corpus().size(); ++i) {
        for (const int large : {0, 1}) {
            const QSize size = large ? corpus()[i].large : kSmall;
            // Rows are named by kind and size, like "png grey 1-bit 800x600"; large picks the slot
            // in measured.
            QTest::addRow("%s %dx%d", qPrintable(corpus()[i].name), size.width(), size.height()) << int(i) << large;
        }
    }
}

// Half size: at least kLeastDb against the reference scaled by Qt. Own size:
// the pixels Qt gives, or where Qt is wrong, kLeastDb against libtiff's or
// libpng's read.
void TestReaderReference::convertedAsTheReference()
{
    QFETCH(int, kind);
    QFETCH(int, large);
    if (!corpus()[size_t(kind)].available)
        QSKIP("This libtiff does not have the compression");
    // Guards the index into the table initTestCase filled.
    QVERIFY(size_t(kind * 2 + large) < measured.size());
    const Measured& m = measured[size_t(kind * 2 + large)];
    const QString path = source(kind, large ? corpus()[size_t(kind)].large : kSmall);
    // The path is rebuilt the same way initTestCase built it, so it matches the key in refused.
    QVERIFY2(!refused.contains(path), qPrintable(refused.value(path)));
    QVERIFY2(m.problem.isEmpty(), qPrintable(m.problem));
    qInfo("50%%: %.1f dB; own size: %.1f dB; %s", m.halfDb, m.ownDb, qPrintable(m.formats));
    QCOMPARE(m.halfSize, m.halfExpected);
    QCOMPARE(m.ownSize, m.ownExpected);
    // Every kind must reach kLeastDb at 50%.
    QVERIFY2(m.halfDb >= kLeastDb, qPrintable(QString("50%: %1 dB").arg(m.halfDb, 0, 'f', 1)));
    // Kinds read by Qt must give Qt's pixels exactly at their own size; the rest must reach
    // kLeastDb against their own reference.
    if (corpus()[size_t(kind)].reference == Reference::Qt)
        QVERIFY2(m.ownExact, qPrintable(QString("own size: not Qt's pixels, %1 dB").arg(m.ownDb, 0, 'f', 1)));
    else
        QVERIFY2(m.ownDb >= kLeastDb, qPrintable(QString("own size: %1 dB").arg(m.ownDb, 0, 'f', 1)));
}

void TestReaderReference::convertedOnceAsTheReference_data()
{
    QTest::addColumn<int>("single");
    // singles() is built here and again in the test; its order is fixed, so row i is the same case
    // both times.
    const std::vector<Single> all = singles();
    for (size_t i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i].name)) << int(i);
}

// Sizes, output formats and pages the table above does not reach: each page
// written against its reference read, scaled by Qt, on white where the
// output keeps no alpha.
void TestReaderReference::convertedOnceAsTheReference()
{
    QFETCH(int, single);
    const Single c = singles()[size_t(single)];
    // A folder of its own per case, so outputs never mix between cases.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QDir(work.path()).mkdir("out"));
    const QString path = work.filePath("in." + c.suffix);
    QVERIFY(c.make(path));
    IQConvertSettings settings;
    // A value of 0 turns resizing off entirely.
    settings.resizeEnabled = c.value > 0;
    settings.resizeMode = c.resizeMode;
    // Mode 2 takes the value as a percent and mode 0 as a width; the setting left unused is
    // neutral.
    settings.resizePercent = c.resizeMode == 2 ? c.value : 100;
    settings.resizeWidth = c.resizeMode == 0 ? c.value : 0;
    IQBatchOptions* options = IQBatchOptions::instance();
    options->reset();
    options->format = int(c.format);
    // Quality 95 for the lossy outputs.
    options->quality = 95;
    options->outputFolder = work.filePath("out");
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    QStringList reasons;
    connect(
        &worker, &IQConvertThread::convertFailed, this,
        [&reasons](int, const QString&, const QString& reason) { reasons << reason; }, Qt::DirectConnection);
    worker.run();
    QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join("; ")));
    for (int page = 0; page < c.pages; ++page) {
        // With several pages the outputs are numbered from 1, as in_1 and in_2.
        const QString stem = c.pages > 1 ? QString("in_%1").arg(page + 1) : QString("in");
        const QImage written(work.filePath("out/" + stem + "." + formatSuffix(c.format)));
        QImage reference = c.reference(path, page);
        QVERIFY2(!written.isNull(), qPrintable(stem));
        QVERIFY(!reference.isNull());
        // Expected from the reference's size through the engine's own rounding, so the check
        // follows its rules.
        const QSize expected = settings.resizeEnabled
            ? IQConvertEngine::outputSize(reference.width(), reference.height(), &settings)
            : reference.size();
        QCOMPARE(written.size(), expected);
        if (c.scaledReference) {
            reference = c.scaledReference(path, expected);
            // Skips this case rather than failing it where ImageMagick is missing.
            if (reference.isNull())
                QSKIP("ImageMagick's convert is not installed");
        } else if (expected != reference.size()) {
            // Only scaled when the sizes differ; at own size the reference is compared unscaled.
            reference = scalable(reference).scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // For outputs without alpha, the reference is flattened onto white.
        if (c.flattened)
            reference = onWhite(reference);
        const double db = psnr(written, reference);
        qInfo("page %d: %.1f dB", page + 1, db);
        QVERIFY2(db >= c.leastDb, qPrintable(QString("page %1: %2 dB").arg(page + 1).arg(db, 0, 'f', 1)));
    }
}

// Runs both tables without a GUI application; the QImage and QPainter work here runs on images
// only.
QTEST_GUILESS_MAIN(TestReaderReference)
#include "tst_readerreference.moc"
