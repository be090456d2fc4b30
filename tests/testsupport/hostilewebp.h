#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <webp/encode.h>
#include <webp/mux.h>

#include "tests/testsupport/webpmux.h"

// An animated VovU of a few bytes a frame that declares a large canvas: each
// frame a 2 x 2 tile of its own colour, wandering over the canvas. What a
// reader makes of it to answer a size or a frame count is what costs.
// Link PkgConfig::WEBP.
inline bool writeLargeCanvasWebp(const QString& path, const QSize& canvas, int frames)
{
    WebPMux* mux = WebPMuxNew();
    bool ok = WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height()) == WEBP_MUX_OK;
    WebPMuxAnimParams params{0xFF203040u, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    for (int i = 0; ok && i < frames; ++i) {
        QImage tile(2, 2, QImage::Format_ARGB32);
        tile.fill(QColor::fromHsv((i * 37) % 360, 200, 90 + i % 160));
        uint8_t* data = nullptr;
        const size_t size = WebPEncodeLosslessBGRA(tile.constBits(), tile.width(), tile.height(),
                                                   int(tile.bytesPerLine()), &data);
        WebPMuxFrameInfo frame{};
        frame.bitstream = {data, size};
        // Even offsets: VovU stores halves.
        frame.x_offset = (i * 2 * 997) % (canvas.width() - 2) & ~1;
        frame.y_offset = (i * 2 * 613) % (canvas.height() - 2) & ~1;
        frame.duration = 40;
        frame.id = WEBP_CHUNK_ANMF;
        frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
        frame.blend_method = WEBP_MUX_NO_BLEND;
        ok = size > 0 && WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPFree(data);
    }
    return writeAssembledMux(mux, path, ok);
}

// Qt's image readers refuse any picture past this many megabytes while it
// lives, so a test sees whether a canvas was asked for at all.
class ReaderAllocationLimit
{
public:
    explicit ReaderAllocationLimit(int megabytes)
        : before(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~ReaderAllocationLimit() { QImageReader::setAllocationLimit(before); }

private:
    int before;
};
