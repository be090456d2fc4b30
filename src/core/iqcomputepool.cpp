#include "core/iqcomputepool.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#endif

namespace {

// The pool whose thread this is, if any.
thread_local const void* threadsPool = nullptr;

} // namespace

struct IQComputePool::GroupState
{
    const char* threadName = nullptr;
    std::deque<std::function<void()>> pending;
    int running = 0;
    std::condition_variable changed;
};

struct IQComputePool::Private
{
    int threadCount = 1;
    // Guards everything below and every group's state.
    std::mutex mutex;
    std::condition_variable wake;
    // One entry per task given, in order; a task its group's waiter ran
    // already leaves an entry that finds nothing to do.
    std::deque<std::shared_ptr<GroupState>> queue;
    std::vector<QThread*> threads;
    // Pool threads running a task and not standing aside; idle threads take
    // queued tasks only while this is below threadCount.
    int active = 0;
    int standingAside = 0;
    bool stopping = false;

    void startThreads();
    void startThread();
    // Called with mutex held by a pool thread about to block, and once
    // it no longer does.
    void standAside();
    void standBack();
    void work();
    // Runs the group's oldest task that has not started; false if none.
    // Called and returns with lock held.
    bool runPending(std::unique_lock<std::mutex>& lock, GroupState& group);
};

void IQComputePool::Private::startThreads()
{
    for (int i = 0; i < threadCount; ++i)
        startThread();
}

void IQComputePool::Private::startThread()
{
    // QThreads, not bare threads: tasks read, paint and write with Qt.
    QThread* thread = QThread::create([this] { work(); });
    thread->setObjectName(QStringLiteral("iqcompute"));
    thread->start();
    threads.push_back(thread);
}

void IQComputePool::Private::standAside()
{
    --active;
    ++standingAside;
    // Enough threads for every core besides those standing aside; the
    // extra ones stay for the next time.
    if (!threads.empty() && int(threads.size()) < threadCount + standingAside)
        startThread();
    wake.notify_one();
}

void IQComputePool::Private::standBack()
{
    --standingAside;
    ++active;
}

void IQComputePool::Private::work()
{
    threadsPool = this;
    const char* name = "iqcompute";
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || (!queue.empty() && active < threadCount); });
        if (queue.empty())
            return;
        std::shared_ptr<GroupState> group = std::move(queue.front());
        queue.pop_front();
        if (group->pending.empty())
            continue; // its waiter ran the task already
#ifdef __linux__
        if (group->threadName && group->threadName != name) {
            name = group->threadName;
            pthread_setname_np(pthread_self(), name);
        }
#endif
        ++active;
        runPending(lock, *group);
        --active;
    }
}

bool IQComputePool::Private::runPending(std::unique_lock<std::mutex>& lock, GroupState& group)
{
    if (group.pending.empty())
        return false;
    std::function<void()> task = std::move(group.pending.front());
    group.pending.pop_front();
    ++group.running;
    lock.unlock();
    task();
    // What the task holds goes before its group hears it has finished.
    task = nullptr;
    lock.lock();
    --group.running;
    group.changed.notify_all();
    return true;
}

IQComputePool& IQComputePool::instance()
{
    // Never destroyed: its threads may still sleep on it while the process exits.
    static IQComputePool* pool = new IQComputePool(QThread::idealThreadCount());
    return *pool;
}

IQComputePool::IQComputePool(int threads)
    : d(std::make_unique<Private>())
{
    d->threadCount = std::max(1, threads);
}

IQComputePool::~IQComputePool()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    for (QThread* thread : d->threads) {
        thread->wait();
        delete thread;
    }
}

int IQComputePool::threadCount() const
{
    return d->threadCount;
}

void IQComputePool::forEach(int count, const std::function<void(int)>& fn, int maxThreads)
{
    const int helpers = std::min({count, maxThreads, d->threadCount + 1}) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i)
            fn(i);
        return;
    }
    // Indices are claimed one by one, by the caller as much as by the
    // helpers; a helper that starts late finds nothing left and returns.
    std::atomic<int> next{0};
    const auto claim = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            fn(i);
    };
    Group group(*this, "iqbands");
    for (int i = 0; i < helpers; ++i)
        group.run(claim);
    claim();
    group.wait();
}

IQComputePool::Group::Group(IQComputePool& pool, const char* threadName)
    : pool(pool)
    , state(std::make_shared<GroupState>())
{
    state->threadName = threadName;
}

IQComputePool::Group::~Group()
{
    wait();
}

void IQComputePool::Group::run(std::function<void()> task)
{
    Private& p = *pool.d;
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.threads.empty())
        p.startThreads();
    state->pending.push_back(std::move(task));
    p.queue.push_back(state);
    p.wake.notify_one();
}

void IQComputePool::Group::wait()
{
    GroupState& group = *state;
    waitUntil([&group] { return group.pending.empty() && group.running == 0; });
}

void IQComputePool::Group::waitUntil(const std::function<bool()>& done, Waiting waiting)
{
    Private& p = *pool.d;
    std::unique_lock<std::mutex> lock(p.mutex);
    // A thread of the pool helps at once: work nested in it could wait for
    // ever. Any other thread is a producer (an encoder's caller, a writer)
    // that should go back to feeding the group; it helps only once the group
    // has gone a while without finishing a task, as when every thread is held
    // up by work that waits for this caller.
    const bool poolThread = threadsPool == &p;
    const bool leaves = poolThread && waiting == Waiting::LeavesCore;
    bool helping = poolThread;
    while (!done()) {
        if (helping && p.runPending(lock, *state))
            continue;
        if (leaves)
            p.standAside();
        const bool timedOut = state->changed.wait_for(lock, std::chrono::milliseconds(200)) == std::cv_status::timeout;
        if (leaves)
            p.standBack();
        if (timedOut)
            helping = true;
    }
}

IQComputePool::StandAside::StandAside(IQComputePool& pool)
    : pool(pool)
    , standing(threadsPool == pool.d.get())
{
    if (!standing)
        return;
    std::lock_guard<std::mutex> lock(pool.d->mutex);
    pool.d->standAside();
}

IQComputePool::StandAside::~StandAside()
{
    if (!standing)
        return;
    std::lock_guard<std::mutex> lock(pool.d->mutex);
    pool.d->standBack();
}
