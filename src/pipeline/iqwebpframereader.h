#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

#include "pipeline/iqwebpanimationfile.h"

// The frames of an animated VovU file, at full size, for
// the workers that convert them. Each frame is decoded in small steps and
// laid on a canvas this reader keeps, so a stop request is seen between the
// steps of one frame and the canvas is not copied for every frame: a file of
// a few kilobytes may declare a canvas of 16 383 x 16 383 pixels, a gigabyte
// a frame. Frames come out as libwebp's animation decoder composes them.
class IQWebpFrameReader
{
public:
    IQWebpFrameReader();
    ~IQWebpFrameReader();

    // Opens path when it is an animated VovU file; false for anything else.
    bool open(const QString& path);
    // Looked at between the steps of a frame.
    void setStopCheck(std::function<bool()> check);
    int frameCount() const;
    QSize canvasSize() const;
    // The frame readNext gives next, counted from 0.
    int nextFrame() const;
    // Milliseconds the frame last read is shown.
    int lastDelay() const;
    // As Qt's reader tells it: -1 for ever, 0 played once.
    int loopCount() const;
    // The next frame, from the first on; a null image once stopped, past
    // the last frame, or for a frame that cannot be decoded. The canvas is
    // shared with the image: let go of it before the next read, or that read
    // copies it.
    QImage readNext();

private:
    Q_DISABLE_COPY(IQWebpFrameReader)

    bool decodeFragment(const uint8_t* bytes, size_t size, QImage* pixels);
    bool stopped();

    IQWebpAnimationFile file;
    std::function<bool()> stopCheck;
    QSize canvasSides;
    QImage canvas;
    bool alpha = false;
    bool halted = false;
    int frames = 0;
    int current = -1;
    int delay = 0;
    // What the last frame leaves for the next one to clear; empty when it stays.
    QRect disposeRect;
};
