#include "pipeline/iqbackgroundrelease.h"

#include <QImage>
#include <QPixmap>
#include <QThreadPool>

namespace {

struct ReleaseThread
{
    ReleaseThread() { pool.setMaxThreadCount(1); }
    QThreadPool pool;
};
// Waits for the last releases when the program ends.
Q_GLOBAL_STATIC(ReleaseThread, releaseThread)

} // namespace

void IQBackgroundRelease::release(QImage&& image)
{
    QImage held = std::move(image);
    if (held.sizeInBytes() < kFromBytes)
        return;
    releaseThread()->pool.start([held = std::move(held)]() mutable { held = QImage(); });
}

void IQBackgroundRelease::release(QPixmap&& pixmap)
{
    // The pixmap's picture is shared with the image, not copied, so the pixmap
    // itself goes here and its pixels with the image.
    QPixmap held = std::move(pixmap);
    QImage pixels = held.toImage();
    held = QPixmap();
    release(std::move(pixels));
}

void IQBackgroundRelease::waitForDone()
{
    releaseThread()->pool.waitForDone();
}
