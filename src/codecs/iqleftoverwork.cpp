/*
 * Runs work on a process-wide thread pool so the starting thread need not wait for it.
 * unlessStopped hands one call to that pool and asks the caller's stop check while it waits. A
 * shared Handover lets whichever side finishes last free it, and a result the caller walked away
 * from is dropped on the pool thread.
 */
#include "codecs/iqleftoverwork.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

struct Leftovers
{
    // Registered the first time the global is used, so QCoreApplication's teardown waits for the
    // pool.
    Leftovers() { qAddPostRoutine(&Leftovers::finish); }
    static void finish();
    QThreadPool pool;
};
Q_GLOBAL_STATIC(Leftovers, leftovers)

void Leftovers::finish()
{
    // After the global is destroyed, leftovers() gives null and this does nothing.
    if (Leftovers* left = leftovers())
        left->pool.waitForDone();
}

// Shared by a call and its caller, so that either may be the last to go.
struct Handover
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // Atomic because the task's check reads it without taking the mutex.
    std::atomic<bool> abandoned{false};
    QImage result;
};

} // namespace

void IQLeftoverWork::start(std::function<void()> task)
{
    leftovers()->pool.start(std::move(task));
}

void IQLeftoverWork::waitForDone()
{
    Leftovers::finish();
}

QImage IQLeftoverWork::unlessStopped(qsizetype bytes, std::function<QImage()> call,
                                     const std::function<bool()>& stopped)
{
    return unlessStopped(
        bytes, [call = std::move(call)](const std::function<bool()>&) { return call(); }, stopped);
}

QImage IQLeftoverWork::unlessStopped(qsizetype bytes,
                                     std::function<QImage(const std::function<bool()>& abandoned)> call,
                                     const std::function<bool()>& stopped)
{
    if (!stopped || bytes < kFromBytes)
        return call([] { return false; });
    if (stopped())
        return QImage();
    auto handover = std::make_shared<Handover>();
    start([handover, call = std::move(call)]() mutable {
        QImage result = call([&handover] { return handover->abandoned.load(); });
        // The inputs the call holds go with it, here.
        call = nullptr;
        std::lock_guard<std::mutex> lock(handover->mutex);
        if (handover->abandoned)
            return; // result is freed here, on leaving
        handover->result = std::move(result);
        handover->done = true;
        handover->finished.notify_all();
    });
    // The caller holds the mutex while it checks done and sets abandoned. So the task either
    // stores its result before the caller looks, or it sees abandoned and drops the result.
    std::unique_lock<std::mutex> lock(handover->mutex);
    while (!handover->done) {
        if (stopped()) {
            handover->abandoned = true;
            return QImage();
        }
        // Wakes on the notify or after kStopPollMs, whichever comes first.
        handover->finished.wait_for(lock, std::chrono::milliseconds(kStopPollMs));
    }
    return std::move(handover->result);
}
