#ifndef QPREFETCHINGMOVIE_H
#define QPREFETCHINGMOVIE_H

#include <QFuture>
#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

#include "pipeline/qmovieproxy.h"

// Plays another source with its frames decoded on a worker thread, one frame
// ahead, and scaled there to fit a box: the thread that shows the frames
// (the GUI thread) only takes finished, small pictures. While the next frame
// is still being decoded, nextFrameReady is false and a player waits for it
// instead of blocking; a jump the player makes anyway waits for the decode.
class QPrefetchingMovie : public QMovieProxy
{
public:
    // Takes over a valid, opened source; from now on only this object's
    // worker touches it. box: device pixels to fit frames into; an invalid
    // box keeps the frames' own size.
    QPrefetchingMovie(std::unique_ptr<QMovieProxy> source, const QSize& box);
    // Does not wait for a frame still being decoded, nor free the source:
    // both are done on a worker the application waits for before it ends.
    ~QPrefetchingMovie() override;
    // Returns once every player let go so far has finished and been freed.
    static void waitForLeftovers();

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
    bool nextFrameReady() const override;

    struct Frame
    {
        QImage image;
        int number = 0;
        int delay = 0;
        bool ok = false;
    };
    struct Source;

private:
    Q_DISABLE_COPY(QPrefetchingMovie)

    void prefetchAfter(int frameNumber);

    std::shared_ptr<Source> source;
    Frame shown;
    QFuture<Frame> next;
    int nextNumber = -1;
    int frames = 0;
    bool valid = false;
    QRect rect;
    QString error;
};

#endif // QPREFETCHINGMOVIE_H
