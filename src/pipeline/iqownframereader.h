#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class IQGifFrameReader;
class IQWebpFrameReader;

// The frames of an animation whose kind the reading choice gives to our own
// readers (IQShrinkingReader::Choice::frames): a GIF through giflib, an
// animated VovU through libwebp, each laid on a canvas of its own. The
// workers read every such animation through here, frame after frame.
class IQOwnFrameReader
{
public:
    IQOwnFrameReader();
    ~IQOwnFrameReader();

    // False when the choice leaves the file's frames to Qt's reader, or the
    // reader chosen cannot open it.
    bool open(const QString& path);
    // Looked at within a frame as well as between frames.
    void setStopCheck(std::function<bool()> check);
    int frameCount() const;
    QSize canvasSize() const;
    // The frame the next read gives, counted from 0.
    int nextFrame() const;
    // Milliseconds the frame last read is shown.
    int lastDelay() const;
    // As Qt's reader tells it: -1 for ever, 0 played once.
    int loopCount() const;
    // The next frame, from the first on; a null image once stopped, past
    // the last frame or for a frame that cannot be read. The canvas is
    // shared with the image: let go of it before the next read.
    QImage readNext();
    // Back before the first frame.
    bool rewind();

private:
    Q_DISABLE_COPY(IQOwnFrameReader)

    QString path;
    std::function<bool()> stopCheck;
    std::unique_ptr<IQGifFrameReader> gif;
    std::unique_ptr<IQWebpFrameReader> webp;
};
