#pragma once

// A picture over memory of its own that notes on which thread its pixels are
// freed, to see who let go of the last reference.

#include <QImage>
#include <QThread>

#include <atomic>
#include <cstdlib>

class FreeWatch
{
public:
    FreeWatch() = default;
    FreeWatch(const FreeWatch&) = delete;
    FreeWatch& operator=(const FreeWatch&) = delete;

    // An RGB32 picture of the given size; its pages stay untouched until drawn.
    QImage image(QSize size)
    {
        const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
        bits = static_cast<uchar*>(std::calloc(size_t(bytesPerLine) * size_t(size.height()), 1));
        return QImage(bits, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                      &FreeWatch::freePixels, this);
    }
    bool freed() const { return freedOn.load() != nullptr; }
    QThread* freedOnThread() const { return freedOn.load(); }

private:
    static void freePixels(void* info)
    {
        auto* watch = static_cast<FreeWatch*>(info);
        std::free(watch->bits);
        watch->freedOn.store(QThread::currentThread());
    }

    uchar* bits = nullptr;
    std::atomic<QThread*> freedOn{nullptr};
};
