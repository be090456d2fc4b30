#ifndef QPREFETCHINGMOVIE_H
#define QPREFETCHINGMOVIE_H

#include <QFuture>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <mutex>

#include "pipeline/qmovieproxy.h"

// Plays another source with its frames decoded on a worker thread, one frame
// ahead, and scaled there to fit a box: the thread that shows the frames
// (the GUI thread) only takes finished, small pictures. While the next frame
// is still being decoded, nextFrameReady is false and a player waits for it
// instead of blocking. A step back or a seek is asked for with requestFrame:
// the worker walks the source to it (from the start for an earlier frame),
// the newest request winning, while the player still shows its frame; a
// jump the player makes without asking first waits for the decode.
// Work a player's owner wants done on each frame (the editing screen's
// conversion), on the worker that decodes it rather than on the thread that
// shows it. The owner changes the work from its thread at any time; a frame
// tells which work made it. The frame made current last is kept here, so the
// owner finds it without holding the player.
class QFrameWork
{
public:
    using Work = std::function<QImage(const QImage&)>;

    // From the owner's thread; null for no work.
    void set(Work work);
    quint64 version() const;
    // From the worker: the work now and its version.
    Work current(quint64* version) const;

    // The player's frame made current: as decoded, and as the work made it.
    void publish(const QImage& decoded, const QImage& worked, quint64 version);
    // The worked form of the decoded frame given, made by the work of
    // `version` or later: false when it has none (another frame, or no work
    // had been set when it was decoded).
    bool workedFor(const QImage& decoded, QImage* worked, quint64* version) const;
    // Lets go of the frame kept, once no player of it is shown.
    void forget() { publish(QImage(), QImage(), 0); }

private:
    mutable std::mutex lock;
    Work work;
    quint64 workVersion = 0;
    QImage lastDecoded;
    QImage lastWorked;
    quint64 lastVersion = 0;
};

class QPrefetchingMovie : public QMovieProxy
{
public:
    // Takes over a valid, opened source; from now on only this object's
    // worker touches it. box: device pixels to fit frames into; an invalid
    // box keeps the frames' own size. work, when given, is done on each
    // frame after its decode, and each frame made current is published there.
    QPrefetchingMovie(std::unique_ptr<QMovieProxy> source, const QSize& box,
                      std::shared_ptr<QFrameWork> work = {});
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
    bool requestFrame(int frameNumber) override;

    struct Frame
    {
        QImage image;
        // The frame as the work made it, and the work's version.
        QImage worked;
        quint64 workVersion = 0;
        int number = 0;
        int delay = 0;
        bool ok = false;
    };
    struct Source;

private:
    Q_DISABLE_COPY(QPrefetchingMovie)

    void prefetchAfter(int frameNumber);
    void fetch(int frameNumber);
    void makeCurrent(const Frame& frame);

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
