#pragma once

#include <QImage>

#include <functional>

// Work the thread that started it no longer waits for: a player that was let
// go finishing its decode in hand, or one long library call on a huge picture
// that a stopped worker walked away from. What such work holds is freed here,
// off the thread that let it go. The application waits for this work before it
// tears down its GUI, since a decode still running could make a pixmap without one.
class IQLeftoverWork
{
public:
    // A call on a smaller picture takes milliseconds: it runs in place.
    static constexpr qsizetype kFromBytes = qsizetype(16) * 1024 * 1024;
    // How often a caller waiting for a call asks its stop check.
    static constexpr int kStopPollMs = 20;

    static void start(std::function<void()> task);
    // Returns once every task started so far has finished.
    static void waitForDone();

    // One call that cannot stop part-way (Qt's smooth scale, a painting, a
    // decode) on a picture of `bytes`: run here while the calling thread asks
    // stopped() every few tens of milliseconds. Gives the call's picture, or a
    // null one as soon as stopped() says yes; the call then finishes here and
    // its picture is freed here. Without a stop check, or below kFromBytes,
    // the call runs in place.
    static QImage unlessStopped(qsizetype bytes, std::function<QImage()> call, const std::function<bool()>& stopped);
    // The same for a call that can give up part-way: it is handed a check
    // that says yes once its caller has walked away.
    static QImage unlessStopped(qsizetype bytes, std::function<QImage(const std::function<bool()>& abandoned)> call,
                                const std::function<bool()>& stopped);
};
