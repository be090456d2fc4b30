#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QFile;
struct GifFileType;

// The frames of a GIF through giflib, each laid on the logical screen as the
// format says: rows of an interlaced frame in their passes' places, its
// transparent colour leaving what lies below, and what a frame leaves
// behind cleared to transparent (disposal to background) or put back as it
// was before the frame (disposal to previous). Qt's reader puts an
// interlaced frame's rows out of order once an animation has moved on, and
// paints a disposed area with an opaque colour when the first frame had
// no transparent pixel.
class IQGifFrameReader
{
public:
    IQGifFrameReader();
    ~IQGifFrameReader();

    // Whether the file starts as a GIF does.
    static bool isGif(const QString& path);

    // Opens path when it is a GIF with at least one frame: its blocks are
    // walked, not decoded. False for anything else.
    bool open(const QString& path);
    // Looked at between rows.
    void setStopCheck(std::function<bool()> check);

    int frameCount() const;
    QSize canvasSize() const;
    // Whether any frame shows a clear pixel: a transparent colour, a frame
    // short of the screen, an area cleared. The frames are Format_ARGB32
    // then, Format_RGB32 otherwise.
    bool hasAlpha() const;
    // As Qt's reader tells it: -1 for ever, 0 played once, else the repeats.
    int loopCount() const;
    // Milliseconds the frame is shown, counted from 0.
    int delay(int frame) const;
    // The frame readNext gives next, counted from 0.
    int nextFrame() const;

    // The next frame on the screen, from the first on; a null image once
    // stopped, past the last frame, past the reading limit or when the file
    // gives out before the frame does (the rows read so far are drawn). The
    // canvas is shared with the image: let go of it before the next read,
    // or that read copies it.
    QImage readNext();
    // Back before the first frame.
    bool rewind();

private:
    Q_DISABLE_COPY(IQGifFrameReader)

    struct Frame
    {
        QRect rect;
        bool interlaced = false;
        int disposal = 0;
        int transparent = -1;
        int delay = 0;
    };

    bool walk();
    bool startDecoding();
    bool stopped();
    bool drawFrame(const Frame& frame);
    void dispose(const Frame& frame);

    QString path;
    std::unique_ptr<QFile> file;
    GifFileType* gif = nullptr;
    std::function<bool()> stopCheck;
    QList<Frame> frames;
    QSize screen;
    bool alpha = false;
    int loops = 0;
    int next = 0;
    bool halted = false;
    QImage canvas;
    // The canvas before a frame that is put back after it.
    QImage saved;
};
