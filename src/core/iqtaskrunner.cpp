#include "core/iqtaskrunner.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <atomic>

namespace {

std::atomic<int> running{0};

// The pools of runners gone without waiting, each waited for and freed on a
// thread of this pool, off the thread that let it go. The application waits
// for them before it ends.
struct LeftPools
{
    LeftPools() { qAddPostRoutine(&LeftPools::finish); }
    static void finish();
    QThreadPool reaper;
};
Q_GLOBAL_STATIC(LeftPools, leftPools)

void LeftPools::finish()
{
    if (LeftPools* left = leftPools())
        left->reaper.waitForDone();
}

} // namespace

IQTaskRunner::Running::Running()
{
    ++running;
}

IQTaskRunner::Running::~Running()
{
    --running;
}

int IQTaskRunner::workRunning()
{
    return running.load();
}

void IQTaskRunner::waitForLeftWork()
{
    LeftPools::finish();
}

IQTaskRunner::IQTaskRunner(int maxThreads, QObject* parent)
    : QObject(parent)
    , ownPool(std::make_unique<QThreadPool>())
    , threads(ownPool.get())
{
    ownPool->setMaxThreadCount(maxThreads);
    state->owner = this;
}

IQTaskRunner::IQTaskRunner(int maxThreads, Ending ending, QObject* parent)
    : IQTaskRunner(maxThreads, parent)
{
    this->ending = ending;
}

IQTaskRunner::IQTaskRunner(QThreadPool* sharedPool, QObject* parent)
    : QObject(parent)
    , threads(sharedPool)
{
    state->owner = this;
}

IQTaskRunner::~IQTaskRunner()
{
    {
        const QMutexLocker locker(&state->lock);
        state->owner = nullptr;
    }
    stop();
    if (ownPool && ending == Ending::LetGo) {
        // Its threads end with their work, and the pool with them.
        QThreadPool* pool = ownPool.release();
        pool->moveToThread(nullptr);
        leftPools()->reaper.start([pool] {
            pool->waitForDone();
            delete pool;
        });
    }
}

void IQTaskRunner::stop()
{
    drop();
    if (ownPool) {
        ownPool->clear();
        if (ending == Ending::Wait)
            ownPool->waitForDone();
    }
}

void IQTaskRunner::State::post(std::function<void()> deliver)
{
    // A hand-over still queued when the runner goes is discarded with it.
    const QMutexLocker locker(&lock);
    if (owner)
        QMetaObject::invokeMethod(owner, std::move(deliver), Qt::QueuedConnection);
}
