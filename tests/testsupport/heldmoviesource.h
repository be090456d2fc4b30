#pragma once

// A two-frame movie source whose later frames wait until the test opens a
// gate, to catch whoever waits for a decode in hand. The gate notes on which
// thread the source was freed.

#include <QImage>
#include <QPixmap>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "pipeline/qmovieproxy.h"

class DecodeGate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        opened = true;
        changed.notify_all();
    }
    bool isOpen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return opened;
    }
    // Returns once a decode is waiting at the gate.
    void waitForDecode()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return waiting; });
    }
    // Opens the gate unless stop() comes first within the given seconds: a
    // test that would otherwise hang fails instead.
    bool openUnlessStoppedWithin(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const bool in = changed.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopped; });
        opened = true;
        changed.notify_all();
        return in;
    }
    void stop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
        changed.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        waiting = true;
        changed.notify_all();
        changed.wait(lock, [this] { return opened; });
    }
    void noteFreed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        freedOn = QThread::currentThread();
        changed.notify_all();
    }
    QThread* freedOnThread()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return freedOn;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    bool waiting = false;
    bool stopped = false;
    QThread* freedOn = nullptr;
};

class HeldMovieSource : public QMovieProxy
{
public:
    explicit HeldMovieSource(std::shared_ptr<DecodeGate> gate) : gate(std::move(gate)) { }
    ~HeldMovieSource() override { gate->noteFreed(); }
    QRect frameRect() const override { return QRect(0, 0, 8, 8); }
    QImage currentImage() const override
    {
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(current == 0 ? Qt::red : Qt::green);
        return frame;
    }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(currentImage()); }
    bool jumpToFrame(int frameNumber) override
    {
        if (frameNumber != 0)
            gate->pass();
        current = frameNumber;
        return frameNumber == 0 || frameNumber == 1;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return 10; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return 2; }
    bool isValid() const override { return true; }
    bool jumpToNextFrame() override { return jumpToFrame(current + 1); }
    QString lastErrorString() const override { return QString(); }

private:
    std::shared_ptr<DecodeGate> gate;
    int current = 0;
};
