#pragma once

#include <QImage>

#include "pipeline/iqownframereader.h"
#include "pipeline/qmovieproxy.h"

// An animation whose frames our own readers compose (a GIF, an animated
// VovU: IQOwnFrameReader), played frame by frame. Played for ever, as Qt's
// movie reader plays them; a jump back starts the file over.
class QOwnFramesMovie : public QMovieProxy
{
public:
    QOwnFramesMovie();
    ~QOwnFramesMovie() override;

    // False, and an invalid source, when the reading choice leaves the
    // file's frames to Qt's reader or its first frame cannot be read.
    bool open(const QString& path);

    QRect frameRect() const override;
    QImage currentImage() const override;
    QPixmap currentPixmap() const override;
    bool jumpToFrame(int frameNumber) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int loopCount() const override;
    int frameCount() const override;
    bool isValid() const override;
    bool jumpToNextFrame() override;
    QString lastErrorString() const override;

private:
    Q_DISABLE_COPY(QOwnFramesMovie)

    bool readFrame();

    IQOwnFrameReader reader;
    QImage current;
    int currentFrame = -1;
    int delay = 0;
    bool valid = false;
};
