#pragma once

#include "qmovieproxy.h"

class QFile;
class QImageReader;

// The images of a multi-image Windows icon, one frame each, wrapping to the
// first after the last.
class QIcoMovie : public QMovieProxy
{
public:
    QIcoMovie();
    ~QIcoMovie() override;

    // False, and an invalid source, when the file cannot be opened or is not
    // an icon with at least one image.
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
    Q_DISABLE_COPY(QIcoMovie)

    QFile* m_file = nullptr;
    QImageReader* m_reader = nullptr;
    int m_currentFrame = 0;
    bool m_valid = false;
    int m_frameCount = 0;
};
