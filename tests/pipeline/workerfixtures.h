#pragma once

// Small image files for the worker tests, made by the tests themselves:
// multi-frame GIF (giflib), animated VovU (libwebp), multi-page TIFF (libtiff,
// Qt cannot write one), a JPEG carrying an Exif orientation (Qt's writer
// rotates the pixels instead of writing the tag) and an undecodable file.

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <gif_lib.h>
#include <tiffio.h>
#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "tests/testsupport/webpmux.h"

#include <cmath>
#include <vector>

namespace fixtures {

inline QImage solid(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// One solid colour per frame; the colours must fit a 256-entry palette.
inline bool writeGif(const QString& path, const QList<QColor>& frames, const QSize& size, int delayCs = 10)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    std::vector<GifColorType> colors(256);
    for (int i = 0; i < frames.size(); ++i)
        colors[i] = {GifByteType(frames[i].red()), GifByteType(frames[i].green()), GifByteType(frames[i].blue())};
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    for (int i = 0; ok && i < frames.size(); ++i) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        std::vector<GifPixelType> row(size.width(), GifPixelType(i));
        for (int y = 0; ok && y < size.height(); ++y)
            ok = EGifPutLine(gif, row.data(), size.width()) == GIF_OK;
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return ok;
}

inline bool writeAnimatedWebp(const QString& path, const QList<QColor>& frames, const QSize& size, int durationMs = 100)
{
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        return false;
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!encoder)
        return false;
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    bool ok = true;
    int timestamp = 0;
    for (const QColor& color : frames) {
        const QImage image = solid(size, color).convertToFormat(QImage::Format_ARGB32);
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = size.width();
        picture.height = size.height();
        ok = ok && WebPPictureImportBGRA(&picture, image.constBits(), int(image.bytesPerLine()))
            && WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += durationMs;
    }
    WebPData data;
    WebPDataInit(&data);
    ok = ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr)
        && WebPAnimEncoderAssemble(encoder, &data);
    if (ok) {
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(data.bytes), qint64(data.size)) == qint64(data.size);
    }
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return ok;
}

// One-pixel frames wandering over a large canvas: a few bytes per frame,
// however large the canvas, as in a file made to cost much to decode.
inline bool writeSparseGif(const QString& path, const QSize& canvas, int frames)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    GifColorType colors[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    bool ok = EGifPutScreenDesc(gif, canvas.width(), canvas.height(), 2, 0, map) == GIF_OK;
    for (int i = 0; ok && i < frames; ++i) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = 2;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        GifPixelType pixel = GifPixelType(1 + i % 3);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK
            && EGifPutImageDesc(gif, i % canvas.width(), (i * 7) % canvas.height(), 1, 1, false, nullptr) == GIF_OK
            && EGifPutLine(gif, &pixel, 1) == GIF_OK;
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return ok;
}

// An animated VovU of small solid tiles placed on a canvas of its own size,
// one tile per frame at the given offset (even numbers: VovU stores halves).
struct WebpTile
{
    QColor color;
    QRect rect;
};

inline bool writeTiledWebp(const QString& path, const QSize& canvas, const QList<WebpTile>& tiles,
                           int durationMs = 50)
{
    WebPMux* mux = WebPMuxNew();
    bool ok = WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height()) == WEBP_MUX_OK;
    WebPMuxAnimParams params{0x00000000u, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (const WebpTile& tile : tiles) {
        if (!ok)
            break;
        const QImage image = solid(tile.rect.size(), tile.color).convertToFormat(QImage::Format_ARGB32);
        uint8_t* data = nullptr;
        const size_t size = WebPEncodeLosslessBGRA(image.constBits(), image.width(), image.height(),
                                                   int(image.bytesPerLine()), &data);
        WebPMuxFrameInfo frame{};
        frame.bitstream = {data, size};
        frame.x_offset = tile.rect.x();
        frame.y_offset = tile.rect.y();
        frame.duration = durationMs;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(data);
    }
    return writeAssembledMux(mux, path, ok);
}

// brokenPage (from 0) is written as LZW data that does not decode: the file
// still counts it, but reading that page gives nothing.
inline bool writeMultiPageTiff(const QString& path, const QList<QColor>& pages, const QSize& size,
                               int brokenPage = -1)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    bool ok = true;
    for (int page = 0; ok && page < pages.size(); ++page) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(size.height()));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(page), uint16_t(pages.size()));
        if (page == brokenPage) {
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
            std::vector<uint8_t> junk(64, 0xff);
            ok = TIFFWriteRawStrip(tiff, 0, junk.data(), tmsize_t(junk.size())) > 0
                 && TIFFWriteDirectory(tiff) == 1;
            continue;
        }
        const QColor& c = pages[page];
        std::vector<uint8_t> row;
        for (int x = 0; x < size.width(); ++x)
            row.insert(row.end(), {uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())});
        for (int y = 0; ok && y < size.height(); ++y)
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) == 1;
        ok = ok && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return ok;
}

// A 16-bit RGB TIFF of the image, its samples side by side or each colour
// in a plane of its own (which Qt 6.4's reader gets wrong).
inline bool writeDeepTiff(const QString& path, const QImage& image, bool separatePlanes)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(16));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(8));
    const int planes = separatePlanes ? 3 : 1;
    const int perPixel = separatePlanes ? 1 : 3;
    std::vector<uint16_t> row(size_t(image.width()) * size_t(perPixel));
    bool ok = true;
    for (int plane = 0; ok && plane < planes; ++plane) {
        for (int y = 0; ok && y < image.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int samples[3] = {qRed(from[x]), qGreen(from[x]), qBlue(from[x])};
                for (int s = 0; s < perPixel; ++s)
                    row[size_t(x * perPixel + s)] = uint16_t(samples[separatePlanes ? plane : s] * 257 + (x + y) % 200);
            }
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), uint16_t(plane)) == 1;
        }
    }
    ok = ok && TIFFWriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    return ok;
}

// A JPEG of the image whose Exif block says how to turn it for display
// (6: turn 90 degrees clockwise).
inline bool writeJpegWithOrientation(const QString& path, const QImage& image, int orientation)
{
    QByteArray jpeg;
    {
        QFile tmp(path);
        if (!image.save(path, "JPEG", 95) || !tmp.open(QIODevice::ReadOnly))
            return false;
        jpeg = tmp.readAll();
    }
    // "Exif\0\0", a big-endian TIFF header and one IFD entry: Orientation (SHORT).
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8);
    exif += QByteArray("\0\x01", 2);
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray("\0\0", 2);
    exif += QByteArray("\0\0\0\0", 4);
    QByteArray segment("\xff\xe1", 2);
    const int length = int(exif.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += exif;
    jpeg.insert(2, segment); // right after the start-of-image marker
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(jpeg) == jpeg.size();
}

namespace detail {
inline void put16(QByteArray& b, int v) { b += char(v & 0xff); b += char((v >> 8) & 0xff); }
inline void put32(QByteArray& b, quint32 v) { put16(b, int(v & 0xffff)); put16(b, int(v >> 16)); }
} // namespace detail

// A Windows icon with one 32-bit entry per colour, entry i of side 16 * (i + 1).
inline QByteArray icoBytes(const QList<QColor>& entries)
{
    using namespace detail;
    QList<QByteArray> images;
    for (int i = 0; i < entries.size(); ++i) {
        const int side = 16 * (i + 1);
        QByteArray dib;
        put32(dib, 40); put32(dib, quint32(side)); put32(dib, quint32(side * 2));
        put16(dib, 1); put16(dib, 32); put32(dib, 0); put32(dib, 0);
        put32(dib, 0); put32(dib, 0); put32(dib, 0); put32(dib, 0);
        const QColor& c = entries[i];
        for (int p = 0; p < side * side; ++p) {
            dib += char(c.blue()); dib += char(c.green()); dib += char(c.red()); dib += char(0xff);
        }
        dib += QByteArray(((side + 31) / 32) * 4 * side, '\0'); // AND mask: all shown
        images << dib;
    }
    QByteArray ico;
    put16(ico, 0); put16(ico, 1); put16(ico, int(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = 16 * (i + 1);
        ico += char(side); ico += char(side); ico += char(0); ico += char(0);
        put16(ico, 1); put16(ico, 32); put32(ico, quint32(images[i].size())); put32(ico, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        ico += image;
    return ico;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool writeIco(const QString& path, const QList<QColor>& entries)
{
    return writeBytes(path, icoBytes(entries));
}

// A Windows icon of these pictures (sides up to 256), as icon makers store
// them: a PNG where png says so (the 256-pixel entry), a 32-bit DIB with an
// AND mask otherwise.
inline QByteArray icoOf(const QList<QImage>& pictures, const QList<bool>& png)
{
    using namespace detail;
    QList<QByteArray> images;
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage argb = pictures[i].convertToFormat(QImage::Format_ARGB32);
        QByteArray data;
        if (png.value(i)) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            argb.save(&buffer, "PNG");
        } else {
            put32(data, 40); put32(data, quint32(argb.width())); put32(data, quint32(argb.height() * 2));
            put16(data, 1); put16(data, 32); put32(data, 0); put32(data, 0);
            put32(data, 0); put32(data, 0); put32(data, 0); put32(data, 0);
            for (int y = argb.height() - 1; y >= 0; --y)
                data.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
            data += QByteArray(((argb.width() + 31) / 32) * 4 * argb.height(), '\0');
        }
        images << data;
    }
    QByteArray ico;
    put16(ico, 0); put16(ico, 1); put16(ico, int(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QSize size = pictures[i].size();
        ico += char(size.width() & 0xff); ico += char(size.height() & 0xff); ico += char(0); ico += char(0);
        put16(ico, 1); put16(ico, 32); put32(ico, quint32(images[i].size())); put32(ico, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        ico += image;
    return ico;
}

// The ICC profile a VovU file carries in its ICCP chunk, read with libwebp's
// demuxer; empty when it has none.
inline QByteArray webpIccProfile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
    WebPDemuxer* demux = WebPDemux(&data);
    if (!demux)
        return {};
    QByteArray profile;
    WebPChunkIterator chunk;
    if (WebPDemuxGetChunk(demux, "ICCP", 1, &chunk))
        profile = QByteArray(reinterpret_cast<const char*>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
    WebPDemuxReleaseChunkIterator(&chunk);
    WebPDemuxDelete(demux);
    return profile;
}

// A GIF of these solid frames without its last bytes: cut bytes from the
// end into the last frame's picture data, or only the closing byte with 1.
inline bool writeCutGif(const QString& path, const QList<QColor>& frames, const QSize& size, int cut)
{
    if (!writeGif(path, frames, size))
        return false;
    QFile file(path);
    return file.resize(file.size() - cut);
}

// Looks like a JPEG by name and start, but decodes to nothing.
inline bool writeUndecodable(const QString& path)
{
    QByteArray bytes("\xff\xd8\xff\xe0", 4);
    for (int i = 0; i < 200; ++i)
        bytes += char((i * 73 + 11) & 0xff);
    return writeBytes(path, bytes);
}

// A colour compared with a tolerance, for lossy formats and resampling.
inline bool near(QRgb a, const QColor& b, int tolerance = 24)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Smooth light, a few soft blobs and fine grain: what a camera gives, and
// what a decode at reduced size must keep.
inline QImage photoLike(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double u = double(x) / size.width();
            const double v = double(y) / size.height();
            const int grain = int((x * 7919 + y * 104729) % 9) - 4;
            const int r = int(120 + 90 * std::sin(6.0 * u) * std::cos(3.0 * v)) + grain;
            const int g = int(100 + 80 * std::cos(4.0 * u + v)) + grain;
            const int b = int(140 + 70 * std::sin(5.0 * v + 2.0 * u)) + grain;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

// Soft light with fine stripes: a shrink that smears or shifts shows.
inline QImage stripes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int v = 128 + int(90 * std::sin(x * 0.21) * std::cos(y * 0.13));
            line[x] = qRgb(v, (x * 255) / size.width(), 255 - v);
        }
    }
    return image;
}

// Mean squared difference of the colour channels, in decibels.
inline double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]);
            const int dg = qGreen(p[col]) - qGreen(q[col]);
            const int db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace fixtures
