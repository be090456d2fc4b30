/*
 * Holds an animated WebP file's bytes in memory with a libwebp demuxer over them, plus the canvas
 * size, frame count and alpha flag read through it. open checks the fixed header before reading
 * the whole file, then demuxes and checks the demuxer's own facts. close resets every field, so
 * the accessors give empty values until the next successful open. readFacts opens a temporary
 * instance just for the size and count.
 */
#include "pipeline/iqwebpanimationfile.h"

#include <QFile>

#include <webp/demux.h>

namespace {

// The unique_ptr's deleter, so resetting or destroying demux frees the demuxer.
void deleteDemux(WebPDemuxer* demux)
{
    WebPDemuxDelete(demux);
}

// "RIFF", size, "WEBP", "VP8X", chunk size, then the flags byte.
constexpr int kHeaderBytes = 21;
constexpr char kAnimationBit = 0x02;

} // namespace

IQWebpAnimationFile::IQWebpAnimationFile()
    : demux(nullptr, deleteDemux)
{
}

IQWebpAnimationFile::~IQWebpAnimationFile() = default;

bool IQWebpAnimationFile::open(const QString& path, QString* error)
{
    // Frees the old demuxer before data is replaced, since the demuxer reads those bytes.
    close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // peek leaves the read position at 0, so readAll below still gets the whole file.
    const QByteArray header = file.peek(kHeaderBytes);
    if (header.size() < kHeaderBytes || !header.startsWith("RIFF") || header.mid(8, 8) != "WEBPVP8X"
        || !(header.at(20) & kAnimationBit))
        return false;
    data = file.readAll();
    const WebPData webp{reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())};
    demux.reset(WebPDemux(&webp));
    if (!demux) {
        close();
        return false;
    }
    const uint32_t flags = WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
    canvas = QSize(int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH)),
                   int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT)));
    frames = int(WebPDemuxGetI(demux.get(), WEBP_FF_FRAME_COUNT));
    alpha = flags & ALPHA_FLAG;
    // The demuxer's own flags and sizes are checked too: a file with a zero-sized canvas or no
    // frame is closed and refused.
    if (!(flags & ANIMATION_FLAG) || canvas.isEmpty() || frames < 1) {
        close();
        return false;
    }
    return true;
}

bool IQWebpAnimationFile::readFacts(const QString& path, QSize* canvas, int* frameCount)
{
    IQWebpAnimationFile file;
    if (path.isEmpty() || !file.open(path))
        return false;
    if (canvas)
        *canvas = file.canvasSize();
    if (frameCount)
        *frameCount = file.frameCount();
    return true;
}

void IQWebpAnimationFile::close()
{
    demux.reset();
    data = QByteArray();
    canvas = QSize();
    frames = 0;
    alpha = false;
}

bool IQWebpAnimationFile::isOpen() const
{
    return bool(demux);
}

WebPDemuxer* IQWebpAnimationFile::demuxer() const
{
    return demux.get();
}

QSize IQWebpAnimationFile::canvasSize() const
{
    return canvas;
}

int IQWebpAnimationFile::frameCount() const
{
    return frames;
}

bool IQWebpAnimationFile::hasAlpha() const
{
    return alpha;
}
