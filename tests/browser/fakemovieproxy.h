#pragma once

#include "pipeline/qmovieproxy.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

// A multi-frame source made of plain coloured frames, counting how it is driven.
class FakeMovieProxy : public QMovieProxy
{
public:
    struct Frame {
        QSize size;
        int delay;
        QColor color;
    };

    explicit FakeMovieProxy(QList<Frame> frames, bool valid = true)
        : frames(std::move(frames)), valid(valid)
    {
    }
    ~FakeMovieProxy() override
    {
        if (destroyed)
            *destroyed = true;
    }

    static QList<Frame> uniform(int count, QSize size = QSize(40, 30), int delay = 100)
    {
        QList<Frame> list;
        for (int i = 0; i < count; ++i)
            list.append({size, delay, QColor::fromHsv((i * 36) % 360, 255, 255)});
        return list;
    }

    QRect frameRect() const override { return QRect(QPoint(0, 0), frames.value(current).size); }
    QImage currentImage() const override
    {
        const Frame &f = frames.at(current);
        if (f.size.isEmpty())
            return QImage();
        QImage image(f.size, QImage::Format_RGB32);
        image.fill(f.color);
        return image;
    }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(currentImage()); }
    bool jumpToFrame(int frameNumber) override
    {
        ++jumpToFrameCalls;
        if (frameNumber < 0 || frameNumber >= frames.size())
            return false;
        current = frameNumber;
        return true;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return frames.value(current).delay; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return int(frames.size()); }
    bool isValid() const override { return valid; }
    bool jumpToNextFrame() override
    {
        ++nextFrameCalls;
        // Qt's movie on a cut file: back to the first frame, saying it went on
        // (given up after many steps, so a walk that never ends still fails).
        if (givenFrames > 0 && current + 1 >= givenFrames && nextFrameCalls < 100000) {
            current = 0;
            return true;
        }
        if (failNextFrame || current + 1 >= frames.size())
            return false;
        ++current;
        return true;
    }
    QString lastErrorString() const override { return QString(); }
    bool nextFrameReady() const override { return ready; }

    QList<Frame> frames;
    bool valid = true;
    int current = 0;
    bool failNextFrame = false;
    // Frames given before the source starts over; all when 0.
    int givenFrames = 0;
    bool ready = true;
    int jumpToFrameCalls = 0;
    int nextFrameCalls = 0;
    bool *destroyed = nullptr;
};
