/*
 * Builds a corpus of PNG, TIFF, JPEG and VovU files from recipes, written through libpng, libtiff
 * and Qt's writers, and reads each one both with IQShrinkingReader and with QImageReader. corpus()
 * builds the list of cases once, and make() writes a case's file into the shared temporary folder
 * only on its first request, so every slot and row reuses one file per case. At the file's own
 * size the fast read must equal Qt's read in pixels, format and metadata. Shrunk, it must keep the
 * alpha, the bit-depth class and the metadata, and reach a per-case PSNR floor against Qt's image
 * scaled smoothly. Two more slots check IQTiffSavingHelper::copyJpeg against saveTiff byte for
 * byte, and that it writes nothing for a cut file.
 */
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <array>
#include <functional>
#include <vector>

#include "codecs/iqjpegrowreader.h"
#include "codecs/iqshrinkingreader.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqtiffsavinghelper.h"
#include "tests/pipeline/workerfixtures.h"

// Every fast read against Qt's read of the same file, over a corpus made here
// from recipes: at the file's own size the same picture (pixels, format,
// colour space, resolution, offset, texts); shrunk, the same metadata and
// format class, and a picture at least as close to Qt's full decode scaled
// smoothly as the readers gave before they read through libpng. A file a
// fast reader hands to Qt is read as Qt reads it, so it counts as equal.

namespace {

// Soft colour, a translucent ramp and a few hard edges, so that both the
// pixel layout and the filter show.
QImage picture(const QSize& size, bool alpha)
{
    // The picture is converted to ARGB32 so that each scan line can be addressed as an array of
    // QRgb below.
    QImage image = fixtures::photoLike(size).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Cells of 9 columns by 7 rows: one diagonal of cells in five is solid blue. For
            // example x=0,y=0 gives 0, so the corner is blue; x=9,y=0 gives 1, so it is not.
            if ((x / 9 + y / 7) % 5 == 0)
                line[x] = qRgb(20, 30, 200);
            // Alpha rises with x from 0 at the left column to 255 at the right, and qMax keeps a
            // one-column picture from dividing by zero. For width 61, x=30 gives 255*30/60 = 127.
            if (alpha)
                line[x] = (line[x] & 0x00ffffffu) | quint32(qBound(0, 255 * x / qMax(1, size.width() - 1), 255)) << 24;
        }
    }
    return image;
}

// PNG files, written through libpng.

struct PngRecipe
{
    // A libpng colour type. A palette, or any depth under 8, goes through the packed-bits branch
    // of writePng.
    int colourType = PNG_COLOR_TYPE_RGB;
    int depth = 8;
    bool interlaced = false;
    // For a palette this writes one alpha per entry; for grey or RGB it writes one colour value
    // that readers treat as transparent.
    bool transparentColour = false;
    std::function<void(png_structp, png_infop)> chunks; // before the image data
    // Receives the end info struct, which png_write_end writes, so chunks set here come after the
    // image data.
    std::function<void(png_structp, png_infop)> after;  // after it
};

// Multiplying by 257 spreads 8 bits over 16 (255 gives 65535). The XOR with a 0..127 pattern only
// touches the low byte. For example v8=255, x=1, y=0 gives 65535 ^ 31 = 65504.
quint16 sample16(int v8, int x, int y)
{
    // Low bytes that differ, so a 16-bit read that drops them shows.
    return quint16(v8 * 257 ^ ((x * 31 + y * 17) & 0x7f));
}

// Returns false if the file cannot be opened or libpng reports an error. The default 61 x 37 is
// not a multiple of 8 or 16 in either direction.
bool writePng(const QString& path, const PngRecipe& r, const QSize& size = QSize(61, 37))
{
    FILE* file = fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_infop end = png_create_info_struct(png);
    // libpng's errors jump back here, so this must be armed before any other libpng call. It
    // destroys both info structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_info_struct(png, &end);
        png_destroy_write_struct(&png, &info);
        fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), r.depth, r.colourType,
                 r.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const bool palette = r.colourType == PNG_COLOR_TYPE_PALETTE;
    // The number of grey levels or palette entries the depth allows: depth 1 gives 2, depth 4
    // gives 16, depth 8 gives 256. The min keeps depth 16 from shifting to 65536.
    const int levels = 1 << std::min(r.depth, 8);
    if (palette) {
        // Entry i gets red rising with the index, green falling, blue i*97 mod 256, and alpha
        // falling from 255 to 0. For example levels 4, i=1 gives red 85, green 189, blue 97, alpha
        // 170.
        std::vector<png_color> colours(static_cast<size_t>(levels));
        std::vector<png_byte> alphas(static_cast<size_t>(levels));
        for (int i = 0; i < levels; ++i) {
            colours[size_t(i)] = {png_byte(i * 255 / (levels - 1)), png_byte(255 - i * 200 / (levels - 1)),
                                  png_byte((i * 97) & 0xff)};
            alphas[size_t(i)] = png_byte(255 - i * 255 / (levels - 1));
        }
        png_set_PLTE(png, info, colours.data(), levels);
        if (r.transparentColour)
            png_set_tRNS(png, info, alphas.data(), levels, nullptr);
    } else if (r.transparentColour) {
        // The transparent value is 20 at 8 bits and 0 at 16 bits; it goes into the grey and all
        // three colour fields, whichever the colour type uses.
        png_color_16 colour{};
        colour.red = colour.green = colour.blue = colour.gray = png_uint_16(r.depth == 16 ? 0 : 20);
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (r.chunks)
        r.chunks(png, info);
    png_write_info(png, info);
    // This returns 7 for Adam7 and 1 otherwise. Each pass hands libpng every full row again, and
    // libpng picks out the pixels of that pass.
    const int passes = png_set_interlace_handling(png);
    // The source always carries the alpha ramp. For colour types without an alpha channel, only
    // the first channels of values are written, so the alpha is dropped.
    const QImage source = picture(size, true);
    const int channels = palette ? 1 : png_get_channels(png, info);
    const int bytes = r.depth == 16 ? 2 : 1;
    // Two bytes per channel plus slack, so the same buffer serves 8 and 16 bits. It is zeroed for
    // each row because packed pixels are ORed into it.
    std::vector<png_byte> row(size_t(size.width()) * size_t(channels) * 2 + 8);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < size.height(); ++y) {
            std::fill(row.begin(), row.end(), 0);
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = line[x];
                // The default order (grey, then alpha) is the grey and grey-alpha layout. The
                // colour types overwrite it with red, green, blue, alpha.
                int values[4] = {qGray(p), qAlpha(p), 0, 0};
                if (r.colourType & PNG_COLOR_MASK_COLOR && !palette)
                    values[0] = qRed(p), values[1] = qGreen(p), values[2] = qBlue(p), values[3] = qAlpha(p);
                // Palette rows at 8 bits also take this branch: bit = x*8 and the shift is 0, so
                // each pixel's index fills one whole byte.
                if (r.depth < 8 || palette) {
                    // Packed indices or grey levels, high bits first.
                    const int v = qGray(p) * (levels - 1) / 255;
                    const int bit = x * r.depth;
                    // The shift puts the first pixel in the high bits. At depth 2, x=1 gives bit 2
                    // and shift 8-2-2 = 4, so the value lands in bits 5 and 4 of byte 0.
                    row[size_t(bit / 8)] |= png_byte(v << (8 - r.depth - bit % 8));
                    continue;
                }
                for (int c = 0; c < channels; ++c) {
                    if (bytes == 1) {
                        row[size_t(x * channels + c)] = png_byte(values[c]);
                    } else {
                        // PNG stores 16-bit samples high byte first, hence the explicit split.
                        const quint16 v = sample16(values[c], x, y);
                        row[size_t((x * channels + c) * 2)] = png_byte(v >> 8);
                        row[size_t((x * channels + c) * 2 + 1)] = png_byte(v & 0xff);
                    }
                }
            }
            png_write_row(png, row.data());
        }
    }
    // Texts added here are set on the end info struct, which png_write_end writes after the image
    // data.
    if (r.after)
        r.after(png, end);
    png_write_end(png, end);
    png_destroy_info_struct(png, &end);
    png_destroy_write_struct(&png, &info);
    fclose(file);
    return true;
}

// One text chunk. The compression value picks tEXt, zTXt or iTXt, and iTXt gets empty language
// fields. The const_casts are needed because png_text's fields are non-const char pointers.
void addText(png_structp png, png_infop info, int compression, const char* key, const char* value)
{
    png_text text{};
    text.compression = compression;
    text.key = const_cast<char*>(key);
    text.text = const_cast<char*>(value);
    text.lang = const_cast<char*>("");
    text.lang_key = const_cast<char*>("");
    png_set_text(png, info, &text, 1);
}

// TIFF files, written through libtiff.

struct TiffRecipe
{
    int samples = 3;
    int bits = 8;
    // Selects how writeTiff maps pixels: RGB takes the channels, SEPARATED takes inverted RGB plus
    // a fourth ink, and any other value takes grey then alpha.
    int photometric = PHOTOMETRIC_RGB;
    int compression = COMPRESSION_NONE;
    int predictor = 0;
    bool tiled = false;
    bool alpha = false;
    int unit = RESUNIT_INCH; // 0: no resolution at all
    QByteArray description;
};

// Builds the whole picture in one buffer of packed lines, then writes it as 16 x 16 tiles or as
// scanlines in strips of 8 rows. Returns false if opening, any tile or line, or the directory
// fails.
bool writeTiff(const QString& path, const TiffRecipe& r, const QSize& size = QSize(61, 37))
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(r.samples));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(r.bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(r.photometric));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(r.compression));
    if (r.predictor)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t(r.predictor));
    if (r.alpha) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        // Marks the one extra sample as unassociated alpha, so the fourth sample of an RGBA recipe
        // reads as alpha.
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    if (r.photometric == PHOTOMETRIC_SEPARATED)
        TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK);
    if (r.unit) {
        // The X and Y resolutions differ, so a reader that swaps the axes gives different metadata
        // from Qt.
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 150.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 75.0f);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(r.unit));
    }
    if (!r.description.isEmpty())
        TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, r.description.constData());
    if (r.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(16));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(16));
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(8));
    }
    const QImage source = picture(size, r.alpha);
    // Bits per line rounded up to whole bytes: 61 pixels of 1 bit give (61+7)/8 = 8 bytes; RGB at
    // 8 bits gives 183.
    const tmsize_t lineBytes = (tmsize_t(size.width()) * r.samples * r.bits + 7) / 8;
    std::vector<uint8_t> image(size_t(lineBytes) * size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        uint8_t* line = image.data() + y * lineBytes;
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = from[x];
            int v[4] = {qGray(p), qAlpha(p), 0, 0};
            if (r.photometric == PHOTOMETRIC_RGB)
                v[0] = qRed(p), v[1] = qGreen(p), v[2] = qBlue(p), v[3] = qAlpha(p);
            else if (r.photometric == PHOTOMETRIC_SEPARATED)
                v[0] = 255 - qRed(p), v[1] = 255 - qGreen(p), v[2] = 255 - qBlue(p), v[3] = x % 40;
            // Bits are set high first when grey is over 120. With MINISBLACK, a set bit is white.
            if (r.bits == 1) {
                if (qGray(p) > 120)
                    line[x / 8] |= uint8_t(0x80 >> (x % 8));
                continue;
            }
            // 16-bit samples are stored in host order, which libtiff records in the file header.
            for (int c = 0; c < r.samples; ++c) {
                if (r.bits == 8)
                    line[x * r.samples + c] = uint8_t(v[c]);
                else
                    reinterpret_cast<uint16_t*>(line)[x * r.samples + c] = sample16(v[c], x, y);
            }
        }
    }
    bool ok = true;
    if (r.tiled) {
        for (int y = 0; ok && y < size.height(); y += 16) {
            for (int x = 0; ok && x < size.width(); x += 16) {
                // Each tile starts zero-filled, so the parts of edge tiles that lie beyond the
                // picture stay zero. Only the pixels inside the picture are copied in.
                std::vector<uint8_t> tile(size_t(TIFFTileSize(tiff)), 0);
                const int pixelBytes = r.samples * r.bits / 8;
                for (int ty = 0; ty < 16 && y + ty < size.height(); ++ty)
                    for (int tx = 0; tx < 16 && x + tx < size.width(); ++tx)
                        std::memcpy(&tile[size_t((ty * 16 + tx) * pixelBytes)],
                                    &image[size_t((y + ty) * lineBytes + (x + tx) * pixelBytes)], size_t(pixelBytes));
                // TIFFComputeTile turns the tile's pixel origin into its tile index.
                ok = TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, uint32_t(x), uint32_t(y), 0, 0), tile.data(),
                                          tmsize_t(tile.size()))
                    >= 0;
            }
        }
    } else {
        for (int y = 0; ok && y < size.height(); ++y)
            ok = TIFFWriteScanline(tiff, image.data() + y * lineBytes, uint32_t(y), 0) == 1;
    }
    // The directory is written only if all the data went in; the file is closed either way.
    ok = ok && TIFFWriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    return ok;
}

// JPEG and VovU files, written through Qt's writers.

bool writeQt(const QString& path, const QImage& image, const QByteArray& format, int quality = 90,
             bool progressive = false)
{
    // The quality applies to both JPEG and VovU; progressive scans only to JPEG.
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (progressive)
        writer.setProgressiveScanWrite(true);
    return writer.write(image);
}

using Maker = std::function<bool(const QString&)>;

// name labels the test rows and is the key into floorFor; suffix is the extension of the written
// file; make writes the file at a path and returns whether it succeeded.
struct Case
{
    QString name;
    QString suffix;
    Maker make;
};

PngRecipe png(int colourType, int depth)
{
    PngRecipe r;
    r.colourType = colourType;
    r.depth = depth;
    return r;
}

// Takes the recipe by value and returns the changed copy, so a base recipe can be reused.
PngRecipe withChunks(PngRecipe r, std::function<void(png_structp, png_infop)> chunks)
{
    r.chunks = std::move(chunks);
    return r;
}

// The names built here must match the keys of floorFor exactly. A name that is not there is held
// to 20 dB.
void pngCases(std::vector<Case>& cases)
{
    const auto add = [&](const QString& name, const PngRecipe& r) {
        // Captures r by value, so each case keeps its own recipe even though r is reused below.
        cases.push_back({"png " + name, "png", [r](const QString& path) { return writePng(path, r); }});
    };
    for (const int depth : {1, 2, 4, 8, 16})
        add(QString("grey %1-bit").arg(depth), png(PNG_COLOR_TYPE_GRAY, depth));
    // PNG allows palettes of at most 8 bits and takes grey-alpha, RGB and RGBA only at 8 or 16,
    // hence these depth lists.
    for (const int depth : {1, 2, 4, 8})
        add(QString("palette %1-bit").arg(depth), png(PNG_COLOR_TYPE_PALETTE, depth));
    for (const int depth : {8, 16}) {
        add(QString("grey alpha %1-bit").arg(depth), png(PNG_COLOR_TYPE_GRAY_ALPHA, depth));
        add(QString("rgb %1-bit").arg(depth), png(PNG_COLOR_TYPE_RGB, depth));
        add(QString("rgba %1-bit").arg(depth), png(PNG_COLOR_TYPE_RGBA, depth));
    }
    PngRecipe r = png(PNG_COLOR_TYPE_PALETTE, 8);
    r.transparentColour = true;
    add("palette with alpha", r);
    for (const int type : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB}) {
        r = png(type, 8);
        r.transparentColour = true;
        add(QString("%1 transparent colour").arg(type == PNG_COLOR_TYPE_GRAY ? "grey" : "rgb"), r);
    }
    for (const int type : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
        for (const int depth : {8, 16}) {
            r = png(type, depth);
            r.interlaced = true;
            // Names use the numeric colour type (0 grey, 2 RGB, 6 RGBA), as the floor table's keys
            // do.
            add(QString("interlaced type %1 %2-bit").arg(type).arg(depth), r);
        }
    }
    add("srgb", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_sRGB(p, i, PNG_sRGB_INTENT_PERCEPTUAL);
        }));
    add("gamma", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) { png_set_gAMA(p, i, 0.5); }));
    add("gamma and chromaticities", withChunks(png(PNG_COLOR_TYPE_RGBA, 8), [](png_structp p, png_infop i) {
            png_set_gAMA(p, i, 1 / 2.2);
            png_set_cHRM(p, i, 0.3127, 0.3290, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06);
        }));
    add("chromaticities alone", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_cHRM(p, i, 0.3127, 0.3290, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06);
        }));
    const auto profile = [](png_structp p, png_infop i) {
        // A Display P3 profile from QColorSpace, embedded uncompressed in an iCCP chunk named
        // "P3".
        const QByteArray icc = QColorSpace(QColorSpace::DisplayP3).iccProfile();
        png_set_iCCP(p, i, "P3", 0, reinterpret_cast<png_const_bytep>(icc.constData()), png_uint_32(icc.size()));
    };
    add("profile", withChunks(png(PNG_COLOR_TYPE_RGB, 8), profile));
    add("grey gamma", withChunks(png(PNG_COLOR_TYPE_GRAY, 8), [](png_structp p, png_infop i) {
            png_set_gAMA(p, i, 1 / 1.8);
        }));
    add("pixels per metre", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_pHYs(p, i, 5905, 2835, PNG_RESOLUTION_METER);
        }));
    add("unknown unit", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_pHYs(p, i, 3, 2, PNG_RESOLUTION_UNKNOWN);
        }));
    add("offset in pixels", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_oFFs(p, i, 12, -7, PNG_OFFSET_PIXEL);
        }));
    add("offset in micrometres", withChunks(png(PNG_COLOR_TYPE_RGB, 8), [](png_structp p, png_infop i) {
            png_set_oFFs(p, i, 1200, 700, PNG_OFFSET_MICROMETER);
        }));
    // Three kinds of text chunk go before the image data and one after it. The two spaces and the
    // newline check that whitespace comes through unchanged.
    r = withChunks(png(PNG_COLOR_TYPE_RGBA, 8), [](png_structp p, png_infop i) {
        addText(p, i, PNG_TEXT_COMPRESSION_NONE, "Title", "two  spaces\nand a line");
        addText(p, i, PNG_TEXT_COMPRESSION_zTXt, "Comment", "squeezed text");
        addText(p, i, PNG_ITXT_COMPRESSION_NONE, "Author", "Zoë Ünal");
    });
    r.after = [](png_structp p, png_infop i) { addText(p, i, PNG_TEXT_COMPRESSION_NONE, "Software", "after the data"); };
    add("texts", r);
}

void tiffCases(std::vector<Case>& cases)
{
    const auto add = [&](const QString& name, const TiffRecipe& r) {
        cases.push_back({"tiff " + name, "tif", [r](const QString& path) { return writeTiff(path, r); }});
    };
    const std::pair<int, const char*> compressions[] = {
        {COMPRESSION_NONE, "none"},          {COMPRESSION_LZW, "lzw"},   {COMPRESSION_ADOBE_DEFLATE, "deflate"},
        {COMPRESSION_PACKBITS, "packbits"},  {COMPRESSION_JPEG, "jpeg"}, {COMPRESSION_LZMA, "lzma"},
        {COMPRESSION_ZSTD, "zstd"},          {COMPRESSION_WEBP, "webp"},
    };
    for (const auto& [compression, name] : compressions) {
        // Codecs missing from this libtiff build are skipped, so the set of rows depends on the
        // build.
        if (!TIFFIsCODECConfigured(uint16_t(compression)))
            continue;
        TiffRecipe r;
        r.compression = compression;
        add(QString("rgb %1").arg(name), r);
        // Qt's reader takes no uncompressed tiles that end off the picture.
        r.tiled = compression != COMPRESSION_NONE;
        if (r.tiled)
            add(QString("rgb tiles %1").arg(name), r);
    }
    // From here the recipe is changed step by step and each add copies its current state. So "grey
    // tiles" is grey deflate without a predictor, written as tiles.
    TiffRecipe r;
    r.compression = COMPRESSION_LZW;
    r.predictor = PREDICTOR_HORIZONTAL;
    add("rgb lzw predictor", r);
    r.samples = 1;
    r.photometric = PHOTOMETRIC_MINISBLACK;
    add("grey lzw predictor", r);
    r.predictor = 0;
    r.compression = COMPRESSION_ADOBE_DEFLATE;
    add("grey deflate", r);
    r.tiled = true;
    add("grey tiles", r);
    r = TiffRecipe();
    r.samples = 4;
    r.alpha = true;
    add("rgba", r);
    r.samples = 4;
    r.alpha = false;
    r.photometric = PHOTOMETRIC_SEPARATED;
    add("cmyk", r);
    r = TiffRecipe();
    r.bits = 16;
    add("rgb 16-bit", r);
    r.samples = 1;
    r.photometric = PHOTOMETRIC_MINISBLACK;
    add("grey 16-bit", r);
    // 1-bit keeps the single sample and MINISBLACK from "grey 16-bit".
    r.bits = 1;
    add("1-bit", r);
    r.compression = COMPRESSION_CCITTFAX4;
    add("1-bit fax", r);
    r = TiffRecipe();
    r.unit = RESUNIT_CENTIMETER;
    add("resolution in centimetres", r);
    r.unit = RESUNIT_NONE;
    add("resolution in no unit", r);
    r.unit = 0;
    add("no resolution", r);
    r.description = "two  spaces\nand a line";
    add("description", r);
    // "tiles no resolution" keeps unit 0 and the description from the two cases before it.
    r.compression = COMPRESSION_LZW;
    r.tiled = true;
    add("tiles no resolution", r);
}

void jpegCases(std::vector<Case>& cases)
{
    const auto add = [&](const QString& name, const Maker& make) { cases.push_back({"jpeg " + name, "jpg", make}); };
    // Opaque RGB32 for every JPEG case except the grey and small ones, which derive their own
    // images.
    const QImage colour = picture(QSize(61, 37), false).convertToFormat(QImage::Format_RGB32);
    add("baseline", [colour](const QString& p) { return writeQt(p, colour, "jpeg"); });
    add("progressive", [colour](const QString& p) { return writeQt(p, colour, "jpeg", 90, true); });
    add("grey", [colour](const QString& p) {
        return writeQt(p, colour.convertToFormat(QImage::Format_Grayscale8), "jpeg");
    });
    QImage dense = colour;
    dense.setDotsPerMeterX(11811);
    dense.setDotsPerMeterY(5906);
    add("resolution", [dense](const QString& p) { return writeQt(p, dense, "jpeg"); });
    QImage metric = colour;
    metric.setDotsPerMeterX(11800);
    metric.setDotsPerMeterY(11800);
    add("resolution in centimetres", [metric](const QString& p) { return writeQt(p, metric, "jpeg"); });
    QImage described = colour;
    described.setText("Title", "two  spaces\nand a line");
    described.setText("Description", "plain");
    add("texts", [described](const QString& p) { return writeQt(p, described, "jpeg"); });
    QImage tagged = colour;
    tagged.setColorSpace(QColorSpace::AdobeRgb);
    add("profile", [tagged](const QString& p) { return writeQt(p, tagged, "jpeg"); });
    // Degenerate and small sizes: one pixel wide, one pixel tall, and sizes that do not fill or
    // only just fill an 8 x 8 block.
    for (const QSize size : {QSize(1, 13), QSize(13, 1), QSize(7, 5), QSize(20, 20)}) {
        const QImage small = picture(size, false).convertToFormat(QImage::Format_RGB32);
        add(QString("%1x%2").arg(size.width()).arg(size.height()),
            [small](const QString& p) { return writeQt(p, small, "jpeg"); });
    }
    // Several of the TIFF writers' strips.
    const QImage tall = picture(QSize(1500, 2100), false).convertToFormat(QImage::Format_RGB32);
    add("1500x2100", [tall](const QString& p) { return writeQt(p, tall, "jpeg"); });
    const QImage turned = picture(QSize(40, 24), false).convertToFormat(QImage::Format_RGB32);
    // All eight EXIF orientations, written by fixtures::writeJpegWithOrientation on a 40 x 24
    // picture.
    for (int orientation = 1; orientation <= 8; ++orientation)
        add(QString("orientation %1").arg(orientation), [turned, orientation](const QString& p) {
            return fixtures::writeJpegWithOrientation(p, turned, orientation);
        });
}

void webpCases(std::vector<Case>& cases)
{
    const QImage opaque = picture(QSize(61, 37), false).convertToFormat(QImage::Format_RGB32);
    const QImage translucent = picture(QSize(61, 37), true);
    cases.push_back({"vovu lossless", "webp", [opaque](const QString& p) { return writeQt(p, opaque, "webp", 100); }});
    cases.push_back({"vovu lossy", "webp", [opaque](const QString& p) { return writeQt(p, opaque, "webp", 80); }});
    cases.push_back({"vovu alpha", "webp", [translucent](const QString& p) {
                         return writeQt(p, translucent, "webp", 100);
                     }});
    QImage tagged = opaque;
    tagged.setColorSpace(QColorSpace::DisplayP3);
    cases.push_back({"vovu profile", "webp", [tagged](const QString& p) { return writeQt(p, tagged, "webp", 100); }});
}

const std::vector<Case>& corpus()
{
    // Built once on the first call. The data slots and make() index into the same list, so a row's
    // index always names the same case.
    static const std::vector<Case> cases = [] {
        std::vector<Case> all;
        pngCases(all);
        tiffCases(all);
        jpegCases(all);
        webpCases(all);
        return all;
    }();
    return cases;
}

// Qt's upright picture, with the transformation the reader reported, so the fast read can be asked
// to apply the same turn.
struct QtRead
{
    QImage image;
    QImageIOHandler::Transformations transformation;
};

QtRead readWithQt(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QtRead read;
    // The transformation is taken before read() and handed to IQShrinkingReader::read, which then
    // applies the same turn itself.
    read.transformation = reader.transformation();
    read.image = reader.read();
    // Qt 6.4 gives a CMYK TIFF without alpha an alpha band of its own, every
    // pixel opaque: the picture is the same without it, as the program reads it.
    if (reader.format() == "tiff" && read.image.format() == QImage::Format_ARGB32) {
        uint16_t photometric = 0;
        uint16_t samples = 0;
        // Qt's result alone cannot tell CMYK apart, so the file is opened again with libtiff to
        // check its photometric and sample count.
        if (TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r")) {
            TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
            // The Defaulted form yields the tag's default when SamplesPerPixel is absent.
            TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
            TIFFClose(tiff);
        }
        if (photometric == PHOTOMETRIC_SEPARATED && samples == 4)
            read.image = read.image.convertToFormat(QImage::Format_RGB32);
    }
    return read;
}

// Used only in failure messages, to show both reads' metadata side by side.
QString describe(const QImage& image)
{
    QStringList texts;
    const QStringList keys = image.textKeys();
    for (const QString& key : keys)
        texts << key + '=' + image.text(key);
    return QString("dpm %1x%2, offset %3,%4, colour space %5, texts [%6]")
        .arg(image.dotsPerMeterX())
        .arg(image.dotsPerMeterY())
        .arg(image.offset().x())
        .arg(image.offset().y())
        .arg(image.colorSpace().isValid() ? image.colorSpace().description() : QString("none"))
        .arg(texts.join("; "));
}

// Metadata that must come through every read, shrunk or not.
bool sameMetadata(const QImage& a, const QImage& b)
{
    // Equal key counts plus every key of a having the same text in b make the two text sets match
    // for non-empty values.
    if (a.dotsPerMeterX() != b.dotsPerMeterX() || a.dotsPerMeterY() != b.dotsPerMeterY() || a.offset() != b.offset()
        || a.colorSpace() != b.colorSpace() || a.textKeys().size() != b.textKeys().size())
        return false;
    const QStringList keys = a.textKeys();
    for (const QString& key : keys) {
        if (a.text(key) != b.text(key))
            return false;
    }
    return true;
}

// The 16-bit-per-channel formats. A shrunk read must land in the same class as Qt's read.
bool sixteenBits(QImage::Format format)
{
    return format == QImage::Format_Grayscale16 || format == QImage::Format_RGBX64 || format == QImage::Format_RGBA64
        || format == QImage::Format_RGBA64_Premultiplied;
}

// The shrunk sizes, upright.
QSize shrunkSize(const QSize& own, int kind)
{
    // Kind 0 is 2 x 2 bounded by the picture, kind 1 a third, kind 2 a seventh, never under 1. 61
    // x 37 gives 2 x 2, 20 x 12 and 8 x 5; 1 x 13 gives 1 x 2, 1 x 4 and 1 x 1.
    if (kind == 0)
        return QSize(2, 2).boundedTo(own);
    const int divisor = kind == 1 ? 3 : 7;
    return QSize(qMax(1, own.width() / divisor), qMax(1, own.height() / divisor));
}

} // namespace

class TestFastReaderParity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void atOwnSizeAsQtReads_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < corpus().size(); ++i)
            QTest::newRow(qPrintable(corpus()[i].name)) << int(i);
    }

    void atOwnSizeAsQtReads()
    {
        QFETCH(int, index);
        const QString path = make(index);
        QVERIFY(!path.isEmpty());
        const QtRead qt = readWithQt(path);
        QVERIFY(!qt.image.isNull());
        // A file the fast reader declines goes to Qt's reader, so it counts as equal; the row only
        // notes that.
        if (!IQShrinkingReader::canRead(path, qt.image.size())) {
            qInfo("handed to Qt at its own size");
            return;
        }
        // Asked for Qt's size after the auto-transform, so orientations 5 to 8 request width and
        // height swapped relative to the stored ones.
        const QImage fast = IQShrinkingReader::read(path, qt.image.size(), qt.transformation);
        QVERIFY(!fast.isNull());
        QCOMPARE(fast.format(), qt.image.format());
        QCOMPARE(fast.size(), qt.image.size());
        QVERIFY(fast == qt.image);
        QVERIFY2(sameMetadata(fast, qt.image),
                 qPrintable("fast: " + describe(fast) + "\nQt:   " + describe(qt.image)));
    }

    void shrunkAsQtAndTheEngineScale_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        for (size_t i = 0; i < corpus().size(); ++i) {
            for (const int kind : {0, 1, 2}) {
                const char* names[] = {"2x2", "1/3", "1/7"};
                QTest::addRow("%s %s", qPrintable(corpus()[i].name), names[kind]) << int(i) << kind;
            }
        }
    }

    void shrunkAsQtAndTheEngineScale()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        const QString path = make(index);
        QVERIFY(!path.isEmpty());
        const QtRead qt = readWithQt(path);
        QVERIFY(!qt.image.isNull());
        const QSize size = shrunkSize(qt.image.size(), kind);
        // Nothing to compare when the shrunk size equals the picture's own (kind 0 on a picture of
        // 2 x 2 or smaller) or when the fast reader declines.
        if (size == qt.image.size() || !IQShrinkingReader::canRead(path, size)) {
            qInfo("handed to Qt shrunk");
            return;
        }
        const QImage fast = IQShrinkingReader::read(path, size, qt.transformation);
        QVERIFY(!fast.isNull());
        QCOMPARE(fast.size(), size);
        // Qt 6.4's smooth scale of 16-bit translucent pictures mixes up their
        // colours; the reference is taken from 8 bits instead.
        const bool translucentDeep = sixteenBits(qt.image.format()) && qt.image.hasAlphaChannel();
        // The reference is Qt's full decode scaled smoothly to the exact target size, with the
        // aspect ratio ignored as the fast read's size does.
        const QImage reference = (translucentDeep ? qt.image.convertToFormat(QImage::Format_ARGB32) : qt.image)
                                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double psnr = fixtures::psnr(fast, reference);
        qInfo("PSNR %.2f dB", psnr);
        QCOMPARE(fast.hasAlphaChannel(), qt.image.hasAlphaChannel());
        QCOMPARE(sixteenBits(fast.format()), sixteenBits(qt.image.format()));
        QVERIFY2(sameMetadata(fast, qt.image),
                 qPrintable("fast: " + describe(fast) + "\nQt:   " + describe(qt.image)));
        // Checked last, after format and metadata, against the case's floor for this kind.
        QVERIFY2(psnr >= floorFor(corpus()[size_t(index)].name, kind),
                 qPrintable(QString("%1 dB, below %2").arg(psnr).arg(floorFor(corpus()[size_t(index)].name, kind))));
    }

    void jpegCopiedToTiffAsQtWrites_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("lzw");
        QTest::addColumn<int>("dotsPerInch"); // the resize module's resolution, 0 for none
        // Only JPEG cases: each gives three rows, plain, LZW, and 300 dpi without LZW.
        for (size_t i = 0; i < corpus().size(); ++i) {
            if (corpus()[i].suffix != "jpg")
                continue;
            for (const bool lzw : {false, true})
                QTest::addRow("%s%s", qPrintable(corpus()[i].name), lzw ? ", lzw" : "") << int(i) << lzw << 0;
            QTest::addRow("%s, 300 dpi", qPrintable(corpus()[i].name)) << int(i) << false << 300;
        }
    }

    // A JPEG copied row by row into a TIFF gives, byte for byte, the file
    // Qt's reader and the TIFF writer give, as stored (the copy is taken
    // only where nothing turns the picture).
    void jpegCopiedToTiffAsQtWrites()
    {
        QFETCH(int, index);
        QFETCH(bool, lzw);
        QFETCH(int, dotsPerInch);
        const QString path = make(index);
        QVERIFY(!path.isEmpty());
        QImage qt = QImageReader(path).read();
        QVERIFY(!qt.isNull());
        if (dotsPerInch > 0) {
            // The same dots-per-metre value goes to Qt's image and to copyJpeg, so both TIFFs
            // carry the same resolution.
            qt.setDotsPerMeterX(IQConvertEngine::dotsPerMeter(dotsPerInch));
            qt.setDotsPerMeterY(IQConvertEngine::dotsPerMeter(dotsPerInch));
        }
        const QString expected = dir.filePath("expected.tif");
        const QString copied = dir.filePath("copied.tif");
        // The expected file is what saveTiff writes from Qt's decode of the JPEG.
        QVERIFY(IQTiffSavingHelper::saveTiff(qt, expected, lzw));
        IQJpegRowReader rows;
        QVERIFY(rows.open(path));
        // The row reader must report the size of Qt's decode before any row is copied.
        QCOMPARE(rows.size(), qt.size());
        QString reason;
        QVERIFY2(IQTiffSavingHelper::copyJpeg(rows, copied, lzw,
                                              dotsPerInch > 0 ? IQConvertEngine::dotsPerMeter(dotsPerInch) : 0,
                                              &reason),
                 qPrintable(reason));
        QFile a(expected);
        QFile b(copied);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray want = a.readAll();
        const QByteArray got = b.readAll();
        // Sizes are compared first so that a mismatch gives a readable message before the full
        // byte comparison.
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    }

    // What the copy cannot read to its end it leaves to Qt's reader, and
    // writes nothing; a file it does not take it does not open.
    void jpegCopyHandsOnWhatItCannotRead()
    {
        const QString whole = make(caseIndex("jpeg baseline"));
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString cut = dir.filePath("cut.jpg");
        QFile out(cut);
        // Keeps only the first two thirds of the baseline JPEG, so the headers survive and the
        // image data ends early.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes.left(bytes.size() * 2 / 3)) > 0);
        out.close();
        IQJpegRowReader rows;
        // Opening must still succeed: only the headers are read at this point.
        QVERIFY(rows.open(cut));
        const QString target = dir.filePath("cut.tif");
        bool unreadable = false;
        // The copy must fail and report through unreadable that the data could not be read to its
        // end.
        QVERIFY(!IQTiffSavingHelper::copyJpeg(rows, target, false, 0, nullptr, {}, &unreadable));
        QVERIFY(unreadable);
        QVERIFY(!QFile::exists(target));
        // Also checks, hidden files included, that no partly written file is left under any name
        // containing cut.tif.
        QVERIFY(QDir(dir.path()).entryList({"*cut.tif*"}, QDir::Files | QDir::Hidden).isEmpty());

        // A PNG and a file that does not exist are both refused at open.
        QVERIFY(!IQJpegRowReader().open(make(caseIndex("png rgb 8-bit"))));
        QVERIFY(!IQJpegRowReader().open(dir.filePath("missing.jpg")));
    }

private:
    static int caseIndex(const QString& name)
    {
        for (size_t i = 0; i < corpus().size(); ++i)
            if (corpus()[i].name == name)
                return int(i);
        // -1 when no case has this name.
        return -1;
    }

    // Writes the case's file on the first request and reuses it afterwards. The name caseN.suffix
    // makes the index pick the file; an empty string means the write failed.
    QString make(int index)
    {
        const Case& c = corpus()[size_t(index)];
        const QString path = dir.filePath(QString("case%1.%2").arg(index).arg(c.suffix));
        if (!QFile::exists(path) && !c.make(path))
            return {};
        return path;
    }

    // The PSNR each shrunk read reached before the readers kept Qt's
    // metadata and formats (2 x 2, 1/3, 1/7), rounded down; a read that
    // streams something new is held to what a plain shrink keeps.
    static double floorFor(const QString& name, int kind)
    {
        static const QHash<QString, std::array<double, 3>> floors = {
        {"png grey 1-bit", {98.9, 98.9, 98.9}},
        {"png grey 2-bit", {36.8, 39.6, 39.0}},
        {"png grey 4-bit", {38.0, 42.5, 41.2}},
        {"png grey 8-bit", {37.3, 42.2, 41.1}},
        {"png palette 1-bit", {2.9, 2.9, 2.9}},
        {"png palette 2-bit", {37.0, 39.8, 39.3}},
        {"png palette 4-bit", {34.5, 34.9, 34.8}},
        {"png palette 8-bit", {36.9, 34.7, 36.5}},
        {"png rgb 8-bit", {33.2, 38.7, 36.2}},
        {"png rgba 8-bit", {30.2, 29.5, 33.6}},
        {"png grey 16-bit", {38.8, 42.3, 41.3}},
        {"png rgb 16-bit", {35.0, 38.4, 36.5}},
        {"png palette with alpha", {11.8, 12.0, 11.6}},
        {"png rgb transparent colour", {33.0, 38.3, 36.3}},
        {"png interlaced type 0 8-bit", {37.3, 42.2, 41.1}},
        {"png interlaced type 2 8-bit", {33.2, 38.7, 36.2}},
        {"png interlaced type 6 8-bit", {30.2, 29.5, 33.6}},
        {"png srgb", {33.2, 38.7, 36.2}},
        {"png gamma", {33.2, 38.7, 36.2}},
        {"png gamma and chromaticities", {30.2, 29.5, 33.6}},
        {"png chromaticities alone", {33.2, 38.7, 36.2}},
        {"png profile", {33.2, 38.7, 36.2}},
        {"png grey gamma", {37.3, 42.2, 41.1}},
        {"png pixels per metre", {33.2, 38.7, 36.2}},
        {"png unknown unit", {33.2, 38.7, 36.2}},
        {"png offset in pixels", {33.2, 38.7, 36.2}},
        {"png offset in micrometres", {33.2, 38.7, 36.2}},
        {"png texts", {30.2, 29.5, 33.6}},
        {"tiff rgb none", {35.0, 38.2, 36.4}},
        {"tiff rgb lzw", {35.0, 38.2, 36.4}},
        {"tiff rgb tiles lzw", {33.2, 38.7, 36.2}},
        {"tiff rgb deflate", {35.0, 38.2, 36.4}},
        {"tiff rgb tiles deflate", {33.2, 38.7, 36.2}},
        {"tiff rgb packbits", {35.0, 38.2, 36.4}},
        {"tiff rgb tiles packbits", {33.2, 38.7, 36.2}},
        {"tiff rgb jpeg", {34.6, 38.2, 36.4}},
        {"tiff rgb tiles jpeg", {33.2, 38.6, 36.5}},
        {"tiff rgb lzma", {35.0, 38.2, 36.4}},
        {"tiff rgb tiles lzma", {33.2, 38.7, 36.2}},
        {"tiff rgb zstd", {35.0, 38.2, 36.4}},
        {"tiff rgb tiles zstd", {33.2, 38.7, 36.2}},
        {"tiff rgb webp", {35.0, 39.4, 36.8}},
        {"tiff rgb tiles webp", {33.4, 39.5, 37.1}},
        {"tiff rgb lzw predictor", {35.0, 38.2, 36.4}},
        {"tiff grey lzw predictor", {38.7, 41.7, 41.9}},
        {"tiff grey deflate", {38.7, 41.7, 41.9}},
        {"tiff grey tiles", {37.3, 42.2, 41.1}},
        {"tiff rgb 16-bit", {35.0, 38.4, 36.5}},
        {"tiff grey 16-bit", {38.8, 42.3, 41.3}},
        {"tiff resolution in centimetres", {35.0, 38.2, 36.4}},
        {"tiff resolution in no unit", {35.0, 38.2, 36.4}},
        {"tiff no resolution", {35.0, 38.2, 36.4}},
        {"tiff description", {35.0, 38.2, 36.4}},
        {"tiff tiles no resolution", {33.2, 38.7, 36.2}},
        {"jpeg baseline", {34.3, 34.4, 24.1}},
        {"jpeg progressive", {34.3, 34.4, 24.1}},
        {"jpeg grey", {39.1, 42.0, 29.8}},
        {"jpeg resolution", {34.3, 34.4, 24.1}},
        {"jpeg texts", {34.3, 34.4, 24.1}},
        {"jpeg profile", {34.3, 34.4, 24.1}},
        {"jpeg 1x13", {34.6, 39.0, 52.8}},
        {"jpeg 13x1", {32.2, 32.4, 33.3}},
        {"jpeg 7x5", {98.9, 98.9, 98.9}},
        {"jpeg 20x20", {16.0, 35.0, 16.0}},
        {"jpeg orientation 1", {35.2, 32.7, 46.2}},
        {"jpeg orientation 2", {35.3, 32.7, 46.2}},
        {"jpeg orientation 3", {35.3, 32.7, 46.2}},
        {"jpeg orientation 4", {35.3, 32.7, 46.2}},
        {"jpeg orientation 5", {35.2, 32.7, 46.2}},
        {"jpeg orientation 6", {35.3, 32.7, 46.2}},
        {"jpeg orientation 7", {35.3, 32.7, 46.2}},
        {"jpeg orientation 8", {35.3, 32.7, 46.2}},
        {"vovu lossless", {33.2, 38.7, 36.2}},
        {"vovu lossy", {33.3, 39.9, 37.3}},
        {"vovu alpha", {30.2, 29.5, 33.6}},
        {"vovu profile", {33.2, 38.7, 36.2}},
        };
        const auto found = floors.constFind(name);
        // A name not in the table is held to 20 dB; kind indexes the three columns in the order 2
        // x 2, 1/3, 1/7.
        return found == floors.constEnd() ? 20.0 : (*found)[size_t(kind)];
    }

    // The folder is shared by every slot for the case files and the TIFF outputs, and is removed
    // when the test object is destroyed.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestFastReaderParity)
#include "tst_fastreaderparity.moc"
