#pragma once

#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/testsupport/webpmux.h"

// Animations whose frames readers lay out wrong, each written byte by byte
// from its true frames (giflib, libwebp's mux), and the measure that
// compares what a path shows with them. Link GIF::GIF and PkgConfig::WEBP.
namespace AnimatedKinds {

// The logical screen of every kind: GIF holds no side below 16.
inline QSize screen()
{
    return QSize(24, 18);
}

// One frame as the file stores it: its rectangle and its pixels, opaque.
struct Part
{
    QRect rect;
    QImage pixels;
};

struct Kind
{
    QString name;
    QString suffix;
    // Writes the file and gives the frames as they must be seen; empty when
    // the file could not be written.
    std::function<QList<QImage>(const QString& path)> write;
};

// A grey level for each pixel of a rectangle.
inline QImage greyPart(const QSize& size, const std::function<int(int x, int y)>& level)
{
    QImage part(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int v = level(x, y);
            part.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return part;
}

// part laid over canvas at its place.
inline QImage laid(QImage canvas, const Part& part)
{
    for (int y = 0; y < part.rect.height(); ++y) {
        for (int x = 0; x < part.rect.width(); ++x)
            canvas.setPixel(part.rect.x() + x, part.rect.y() + y, part.pixels.pixel(x, y));
    }
    return canvas;
}

inline QImage clearScreen()
{
    QImage canvas(screen(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    return canvas;
}

// A GIF of grey parts on a grey palette, its index the level; interlaced
// parts written pass by pass. disposals: each part's, as the format numbers
// them; transparent: each part's clear level, none past the list.
inline bool writeGreyGif(const QString& path, const QList<Part>& parts, const QList<bool>& interlaced,
                         const QList<int>& disposals, const QList<int>& transparent = {})
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = {GifByteType(i), GifByteType(i), GifByteType(i)};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    bool ok = EGifPutScreenDesc(gif, screen().width(), screen().height(), 8, 0, map) == GIF_OK;
    // Played for ever.
    const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof(application), application) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof(loop), loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    for (qsizetype i = 0; ok && i < parts.size(); ++i) {
        const Part& part = parts.at(i);
        GraphicsControlBlock control{};
        control.DisposalMode = disposals.at(i);
        control.DelayTime = 10;
        control.TransparentColor = transparent.value(i, NO_TRANSPARENT_COLOR);
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK
            && EGifPutImageDesc(gif, part.rect.x(), part.rect.y(), part.rect.width(), part.rect.height(),
                                interlaced.at(i), nullptr)
                == GIF_OK;
        std::vector<int> rows;
        if (interlaced.at(i)) {
            const int starts[] = {0, 4, 2, 1};
            const int steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (int y = starts[pass]; y < part.rect.height(); y += steps[pass])
                    rows.push_back(y);
            }
        } else {
            for (int y = 0; y < part.rect.height(); ++y)
                rows.push_back(y);
        }
        std::vector<GifPixelType> line(size_t(part.rect.width()));
        for (const int y : rows) {
            for (int x = 0; x < part.rect.width(); ++x)
                line[size_t(x)] = GifPixelType(qRed(part.pixels.pixel(x, y)));
            ok = ok && EGifPutLine(gif, line.data(), part.rect.width()) == GIF_OK;
        }
    }
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok;
}

// Two full grey frames, then two interlaced frames of 5 x 3, all kept: the
// third and fourth frames' rows far apart in brightness.
inline QList<QImage> writeInterlacedFrames(const QString& path)
{
    const QList<Part> parts = {
        {QRect(QPoint(0, 0), screen()), greyPart(screen(), [](int x, int y) { return 20 + 4 * x + 3 * y; })},
        {QRect(QPoint(0, 0), screen()), greyPart(screen(), [](int x, int y) { return 60 + 3 * (23 - x) + 5 * y; })},
        {QRect(6, 5, 5, 3), greyPart({5, 3}, [](int x, int y) { return std::vector<int>{30, 230, 130}[size_t(y)] + 2 * x; })},
        {QRect(13, 10, 5, 3), greyPart({5, 3}, [](int x, int y) { return std::vector<int>{220, 20, 120}[size_t(y)] + x; })},
    };
    if (!writeGreyGif(path, parts, {false, false, true, true}, {1, 1, 1, 1}))
        return {};
    QList<QImage> frames;
    QImage canvas = clearScreen();
    for (const Part& part : parts)
        frames << (canvas = laid(canvas, part));
    return frames;
}

// Smaller frames after a full opaque one that is disposed to the
// background: the screen is clear around them.
inline QList<Part> partsAfterFullFrame()
{
    return {
        {QRect(QPoint(0, 0), screen()), greyPart(screen(), [](int x, int y) { return 30 + 5 * x + 4 * y; })},
        {QRect(4, 6, 10, 8), greyPart({10, 8}, [](int x, int y) { return 100 + 10 * x + 5 * y; })},
        {QRect(14, 2, 6, 4), greyPart({6, 4}, [](int x, int y) { return 220 - 6 * x - 9 * y; })},
    };
}

inline QList<QImage> framesAfterFullFrame()
{
    const QList<Part> parts = partsAfterFullFrame();
    QList<QImage> frames{laid(clearScreen(), parts.at(0))};
    QImage canvas = clearScreen();
    for (qsizetype i = 1; i < parts.size(); ++i)
        frames << (canvas = laid(canvas, parts.at(i)));
    return frames;
}

inline QList<QImage> writeGifDisposedToBackground(const QString& path)
{
    if (!writeGreyGif(path, partsAfterFullFrame(), {false, false, false}, {DISPOSE_BACKGROUND, 1, 1}))
        return {};
    return framesAfterFullFrame();
}

// The same frames in a lossless VovU animation: the first, opaque, disposed
// to the background; the others blended.
inline QList<QImage> writeVovuDisposedToBackground(const QString& path)
{
    WebPMux* mux = WebPMuxNew();
    if (!mux)
        return {};
    bool ok = WebPMuxSetCanvasSize(mux, screen().width(), screen().height()) == WEBP_MUX_OK;
    WebPMuxAnimParams params{};
    params.bgcolor = 0xffffffff;
    params.loop_count = 0;
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    const QList<Part> parts = partsAfterFullFrame();
    for (qsizetype i = 0; ok && i < parts.size(); ++i) {
        const Part& part = parts.at(i);
        uint8_t* encoded = nullptr;
        const size_t size = WebPEncodeLosslessBGRA(part.pixels.constBits(), part.rect.width(), part.rect.height(),
                                                   int(part.pixels.bytesPerLine()), &encoded);
        WebPMuxFrameInfo frame{};
        frame.bitstream.bytes = encoded;
        frame.bitstream.size = size;
        // Even: the file stores offsets halved.
        frame.x_offset = part.rect.x();
        frame.y_offset = part.rect.y();
        frame.duration = 100;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = i == 0 ? WEBP_MUX_DISPOSE_BACKGROUND : WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(encoded);
    }
    return writeAssembledMux(mux, path, ok) ? framesAfterFullFrame() : QList<QImage>{};
}

// An interlaced frame put back once shown (disposal to the previous
// canvas), then one whose clear level lets the frame below show through.
inline QList<QImage> writePutBackAndClearLevel(const QString& path)
{
    const int clear = 255;
    const QList<Part> parts = {
        {QRect(QPoint(0, 0), screen()), greyPart(screen(), [](int x, int y) { return 30 + 5 * x + 4 * y; })},
        {QRect(QPoint(0, 0), screen()), greyPart(screen(), [](int x, int y) { return 60 + 3 * (23 - x) + 5 * y; })},
        {QRect(6, 5, 5, 3), greyPart({5, 3}, [](int x, int y) { return std::vector<int>{30, 230, 130}[size_t(y)] + 2 * x; })},
        {QRect(8, 2, 12, 12), greyPart({12, 12}, [](int x, int y) { return (x + y) % 3 == 0 ? clear : 200 - 4 * x; })},
    };
    if (!writeGreyGif(path, parts, {false, false, true, false}, {1, 1, DISPOSE_PREVIOUS, 1}, {-1, -1, -1, clear}))
        return {};
    const QImage second = laid(clearScreen(), parts.at(1));
    Part shown = parts.at(3);
    for (int y = 0; y < shown.rect.height(); ++y) {
        for (int x = 0; x < shown.rect.width(); ++x) {
            if (qRed(shown.pixels.pixel(x, y)) == clear)
                shown.pixels.setPixel(x, y, second.pixel(shown.rect.x() + x, shown.rect.y() + y));
        }
    }
    return {laid(clearScreen(), parts.at(0)), second, laid(second, parts.at(2)), laid(second, shown)};
}

inline QList<Kind> kinds()
{
    return {
        {"gif interlaced 5 x 3 frames", "gif", writeInterlacedFrames},
        {"gif opaque frame disposed to background", "gif", writeGifDisposedToBackground},
        {"vovu opaque frame disposed to background", "webp", writeVovuDisposedToBackground},
        {"gif interlaced frame put back, clear level", "gif", writePutBackAndClearLevel},
    };
}

// Peak signal to noise in 8-bit levels over the premultiplied colour, and
// over the alpha: a colour where nothing shows does not count.
struct Db
{
    double colour = 0;
    double alpha = 0;
};

inline Db psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double colour = 0;
    double alpha = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i) {
            const int dr = qRed(p[i]) - qRed(q[i]);
            const int dg = qGreen(p[i]) - qGreen(q[i]);
            const int db = qBlue(p[i]) - qBlue(q[i]);
            colour += double(dr * dr + dg * dg + db * db);
            const double d = qAlpha(p[i]) - qAlpha(q[i]);
            alpha += d * d;
        }
    }
    const double pixels = double(x.width()) * x.height();
    const auto db = [](double mse) { return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse); };
    return {db(colour / (3 * pixels)), db(alpha / pixels)};
}

// The frame as a format without alpha shows it: on white.
inline QImage onWhite(const QImage& frame)
{
    QImage flat(frame.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb c = frame.pixel(x, y);
            const int a = qAlpha(c);
            const auto mix = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
            flat.setPixel(x, y, qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c))));
        }
    }
    return flat;
}

} // namespace AnimatedKinds
