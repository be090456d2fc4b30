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

    Present present;
    std::unique_ptr<QMovieProxy> movie;
    QTimer *frameTimer = nullptr;
    bool loopPlayback = true;
    FrameFilter frameFilter = nullptr;
    void *frameFilterData = nullptr;
};
