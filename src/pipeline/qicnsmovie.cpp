/*
 * Plays an ICNS icon's images through the reader base, skipping its header test; past the last
 * image the jump fails.
 */
#include "pipeline/qicnsmovie.h"

QIcnsMovie::QIcnsMovie() = default;

bool QIcnsMovie::open(const QString& path, const QByteArray& format)
{
    return openReader(path, format, HeaderTest::Skip);
}

int QIcnsMovie::loopCount() const
{
    return isValid() ? -1 : 0;
}

bool QIcnsMovie::jumpToNextFrame()
{
    return isValid() && jumpToFrame(currentFrame() + 1);
}
