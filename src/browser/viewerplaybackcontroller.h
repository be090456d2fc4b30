#pragma once

#include "browser/framefilter.h"

#include <QObject>
#include <QPixmap>

#include <functional>
#include <memory>

class QImage;
class QMovieProxy;
class QTimer;

// The viewer's playback of a multi-frame source: the frame timer, stepping,
// seeking, looping and the frame filter. It owns the source from take() to
// release(); each frame it moves to goes through the filter, is reported with
// frameChanged and is handed to the present function, which puts it on screen.
// A step or a seek to a frame a source decodes elsewhere is asked of the
// source and shown once it is there, the frame on screen staying meanwhile;
// a later step or seek replaces one not shown yet.
class ViewerPlaybackController : public QObject
{
    Q_OBJECT

public:
    using Present = std::function<void(const QPixmap &frame)>;

    ViewerPlaybackController(Present present, QObject *parent);
    ~ViewerPlaybackController() override;

    bool hasSource() const { return movie != nullptr; }
    // Takes a valid source, in place of any other, at its first frame.
    void take(std::unique_ptr<QMovieProxy> source);
    // Stops playback (reported when a source was loaded) and deletes the source.
    void release();
    // The current frame through the filter, reported with frameChanged.
    QPixmap filteredFrame();
    int frameDelay() const;
    int frameCount() const;

    void start();
    void stop();
    void toggle();
    void setLoop(bool mode);
    // True when the frame is shown, or asked for and shown once it is there.
    bool showFrame(int frame);
    void next();
    void previous();
    // The frame timer expired: the shown frame's time is over.
    void advance();
    // Kept across release(); null removes the filter.
    void setFrameFilter(FrameFilter fn, void *userData);

signals:
    void frameChanged(int frame, QImage image);
    void animationPaused(bool paused);
    void playbackFinished();

private:
    void presentCurrentFrame();
    // Shows the frame asked for once the source has it; looks again shortly until then.
    void takeRequestedFrame();
    void walkTo(int frame);
    // Where a step starts from: the frame asked for last, or the one shown.
    int steppedFrom() const;

    Present present;
    std::unique_ptr<QMovieProxy> movie;
    QTimer *frameTimer = nullptr;
    QTimer *requestTimer = nullptr;
    // The frame asked of the source and not shown yet, or -1.
    int requestedFrame = -1;
    bool loopPlayback = true;
    FrameFilter frameFilter = nullptr;
    void *frameFilterData = nullptr;
};
