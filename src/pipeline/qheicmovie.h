#pragma once

#include "pipeline/qmovieproxy.h"

class QImageReader;

// An image sequence (such as HEIC) through Qt's image reader, wrapping to
// the first image after the last.
class QHEICMovie : public QMovieProxy
{
public:
    QHEICMovie();
    ~QHEICMovie() override;

    // True when the reader can read the file and counts at least one image.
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
    // Owns raw pointers: a copy would delete them twice.
    Q_DISABLE_COPY(QHEICMovie)

    QImageReader* m_reader = nullptr;
    int m_currentFrame = 0;
    bool m_valid = false;
};
