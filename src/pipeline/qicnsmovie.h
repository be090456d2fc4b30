#pragma once

#include <QByteArray>

#include "qmovieproxy.h"

class QFile;
class QImageReader;

// The images of a multi-image macOS icon, one frame each. Stops at the last
// image instead of wrapping.
class QIcnsMovie : public QMovieProxy
{
public:
    QIcnsMovie();
    ~QIcnsMovie() override;

    // False, and an invalid source, when the file cannot be opened or holds
    // no image the ICNS reader can list.
    bool open(const QString& path, const QByteArray& format);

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
    Q_DISABLE_COPY(QIcnsMovie)

    QFile* m_file = nullptr;
    QImageReader* m_handler = nullptr;
    // Qt's reader does not move its own image number for ICNS files.
    int m_currentFrame = 0;
    int m_frameCount = 0;
};
