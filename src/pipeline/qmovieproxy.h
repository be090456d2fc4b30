#pragma once

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>

// A source of several frames (animation or multi-image icon) that a viewer
// plays without knowing where the frames come from. Opened once by its
// creator, then owned by exactly one viewer, which deletes it through here.
class QMovieProxy
{
public:
    virtual ~QMovieProxy();

    virtual QRect frameRect() const = 0;
    virtual QImage currentImage() const = 0;
    virtual QPixmap currentPixmap() const = 0;
    virtual bool jumpToFrame(int frameNumber) = 0;
    virtual int currentFrameNumber() const = 0;
    virtual int nextFrameDelay() const = 0;
    virtual int loopCount() const = 0;
    virtual int frameCount() const = 0;
    virtual bool isValid() const = 0;
    virtual bool jumpToNextFrame() = 0;
    virtual QString lastErrorString() const = 0;
    // Whether jumpToNextFrame would return at once; a source that decodes
    // ahead on another thread says false while it is still at work, and a
    // player then looks again shortly instead of waiting.
    virtual bool nextFrameReady() const { return true; }
    // Asks for a frame without waiting for it. A source that decodes on
    // another thread starts there, the newest request replacing any older
    // one, and returns true: once nextFrameReady says so, jumpToFrame to it
    // returns at once. Others return false, and the player walks to the
    // frame itself.
    virtual bool requestFrame(int frameNumber)
    {
        Q_UNUSED(frameNumber)
        return false;
    }
};

Q_DECLARE_METATYPE(QMovieProxy*)
