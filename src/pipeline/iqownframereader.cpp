/*
 * Wraps one of two animation readers, chosen for the path by IQShrinkingReader::choose, and
 * forwards each query to whichever one is open. When neither is open, the answer is 0, an empty
 * size or a null image. open drops any earlier reader first. The stop check is stored, so a reader
 * created later gets it, and setStopCheck also passes it to one already open.
 */
#include "pipeline/iqownframereader.h"

#include "codecs/iqgifframereader.h"
#include "codecs/iqshrinkingreader.h"
#include "pipeline/iqwebpframereader.h"

IQOwnFrameReader::IQOwnFrameReader() = default;

IQOwnFrameReader::~IQOwnFrameReader() = default;

bool IQOwnFrameReader::open(const QString& path)
{
    this->path = path;
    gif.reset();
    webp.reset();
    // A Qt choice leaves both readers reset, so open returns false.
    switch (IQShrinkingReader::choose(path).frames) {
    case IQShrinkingReader::Choice::Frames::Gif:
        gif = std::make_unique<IQGifFrameReader>();
        gif->setStopCheck(stopCheck);
        if (!gif->open(path))
            gif.reset();
        return gif != nullptr;
    case IQShrinkingReader::Choice::Frames::Webp:
        webp = std::make_unique<IQWebpFrameReader>();
        webp->setStopCheck(stopCheck);
        if (!webp->open(path))
            webp.reset();
        return webp != nullptr;
    case IQShrinkingReader::Choice::Frames::Qt:
        break;
    }
    return false;
}

void IQOwnFrameReader::setStopCheck(std::function<bool()> check)
{
    stopCheck = std::move(check);
    if (gif)
        gif->setStopCheck(stopCheck);
    if (webp)
        webp->setStopCheck(stopCheck);
}

int IQOwnFrameReader::frameCount() const
{
    return gif ? gif->frameCount() : webp ? webp->frameCount() : 0;
}

QSize IQOwnFrameReader::canvasSize() const
{
    return gif ? gif->canvasSize() : webp ? webp->canvasSize() : QSize();
}

int IQOwnFrameReader::nextFrame() const
{
    return gif ? gif->nextFrame() : webp ? webp->nextFrame() : 0;
}

int IQOwnFrameReader::lastDelay() const
{
    // The GIF reader gives delays by index, so the frame last read is the one before nextFrame;
    // after frame 0 is read, nextFrame is 1 and delay(0) is returned.
    return gif ? gif->delay(gif->nextFrame() - 1) : webp ? webp->lastDelay() : 0;
}

int IQOwnFrameReader::loopCount() const
{
    return gif ? gif->loopCount() : webp ? webp->loopCount() : 0;
}

QImage IQOwnFrameReader::readNext()
{
    return gif ? gif->readNext() : webp ? webp->readNext() : QImage();
}

bool IQOwnFrameReader::rewind()
{
    if (gif)
        return gif->rewind();
    // A WebP reader is rewound by opening the stored path again.
    if (webp)
        return webp->open(path);
    return false;
}
