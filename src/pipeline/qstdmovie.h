#pragma once

#include <QByteArray>

#include "pipeline/qmovieproxy.h"

class QMovie;

// Animated formats (GIF, VovU, APNG, AVIF) through Qt's movie reader. The
// movie's own timer never runs: the viewer steps the frames.
class QStdMovie : public QMovieProxy
{
public:
    QStdMovie();
    ~QStdMovie() override;

    // Opens the file with the given reader key. False, and an invalid source,
    // when the file gives no frame at all.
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
    Q_DISABLE_COPY(QStdMovie)

    QMovie* m_movie = nullptr;
    bool m_valid = false;
};
