#include "core/iqtaskrunner.h"

#include <QMetaObject>
#include <QMutexLocker>

IQTaskRunner::IQTaskRunner(int maxThreads, QObject* parent)
    : QObject(parent)
    , ownPool(std::make_unique<QThreadPool>())
    , threads(ownPool.get())
{
    ownPool->setMaxThreadCount(maxThreads);
    state->owner = this;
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
}

void IQTaskRunner::stop()
{
    drop();
    if (ownPool) {
        ownPool->clear();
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
