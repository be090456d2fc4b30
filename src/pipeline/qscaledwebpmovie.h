#ifndef QSCALEDWEBPMOVIE_H
#define QSCALEDWEBPMOVIE_H

#include <QImage>
#include <QSize>

#include "pipeline/iqwebpanimationfile.h"
#include "pipeline/qmovieproxy.h"

// The frames of a VovU animation, decoded at a reduced size into a canvas
// no larger than a given box. Each frame is decoded straight to its scaled
// size and placed on the scaled canvas, so the cost follows the box, not the
// file's canvas: a file of a few kilobytes may declare a canvas of
// 16 383 x 16 383 pixels, a gigabyte per decoded frame at full size. For
// previews and thumbnails, which show the picture smaller anyway.
class QScaledWebpMovie : public QMovieProxy
{
public:
    QScaledWebpMovie();
    ~QScaledWebpMovie() override;

    // Opens an animated VovU file, to be shown within box (device pixels).
    // False, and an invalid source, for anything else: other formats, a
    // still VovU file, a damaged one.
    bool open(const QString& path, const QSize& box);

    // The first frame of an animated VovU file fitted into box, and its
    // canvas size; a null image for any other file.
    static QImage firstFrame(const QString& path, const QSize& box, QSize* canvasSize = nullptr);

    // The canvas at the file's own size, for the size shown to the user.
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
    Q_DISABLE_COPY(QScaledWebpMovie)

    bool renderFrame(int index);
    QRect scaledRect(int x, int y, int width, int height) const;

    IQWebpAnimationFile file;
    QSize canvasSize;
    double scale = 1.0;
    QImage canvas;
    int frames = 0;
    int current = -1;
    int delay = 0;
    // What the shown frame leaves for the next one to clear, scaled; empty
    // when it stays.
    QRect disposeRect;
    QString error;
};

#endif // QSCALEDWEBPMOVIE_H
