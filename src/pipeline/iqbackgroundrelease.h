#pragma once

#include <QtGlobal>

class QImage;
class QPixmap;

// Lets go of large pictures on a thread of its own. Handing back the memory of
// a gigabyte picture takes a tenth of a second or more, which the GUI thread
// must not spend between two frames of an animation. The thread does nothing
// else, so a release never waits behind a decode and no more than the
// pictures just replaced are ever waiting to be freed.
class IQBackgroundRelease
{
public:
    // Smaller pictures are let go at once: their memory goes back quickly.
    static constexpr qsizetype kFromBytes = qsizetype(16) * 1024 * 1024;

    // Drops the caller's reference. When it was the last one, a large picture
    // is freed on the release thread; a shared one stays with its other holders.
    static void release(QImage&& image);
    static void release(QPixmap&& pixmap);
    // Returns once every release handed over so far has been done.
    static void waitForDone();
};
