/*
 * Plays a Windows icon's images through the reader base, which must find an icon header, repeating
 * them endlessly.
 */
#include "pipeline/qicomovie.h"

QIcoMovie::QIcoMovie() = default;

bool QIcoMovie::open(const QString& path)
{
    return openReader(path, QByteArrayLiteral("ico"), HeaderTest::Required);
}

int QIcoMovie::loopCount() const
{
    return -1;
}

bool QIcoMovie::jumpToNextFrame()
{
    if (!isValid())
        return false;
    const int next = currentFrame() + 1 == frameCount() ? 0 : currentFrame() + 1;
    return jumpToFrame(next);
}
