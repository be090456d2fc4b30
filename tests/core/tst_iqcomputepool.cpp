#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "core/iqcomputepool.h"

class TestIQComputePool : public QObject
{
    Q_OBJECT
private slots:
    void forEachRunsEveryIndexOnce_data();
    void forEachRunsEveryIndexOnce();
    void nestedWorkFinishesOnABusyPool();
    void waiterRunsItsOwnTasksWhenNoThreadIsFree();
    void waiterLeavesItsThreadToQueuedWork();
    void taskStandingAsideLetsQueuedWorkRun();
};

void TestIQComputePool::forEachRunsEveryIndexOnce_data()
{
    QTest::addColumn<int>("poolThreads");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maxThreads");
    QTest::newRow("nothing") << 4 << 0 << 4;
    QTest::newRow("one index") << 4 << 1 << 4;
    QTest::newRow("caller alone") << 4 << 100 << 1;
    QTest::newRow("more helpers than indices") << 8 << 3 << 64;
    QTest::newRow("many indices") << 3 << 5000 << 16;
}

void TestIQComputePool::forEachRunsEveryIndexOnce()
{
    QFETCH(int, poolThreads);
    QFETCH(int, count);
    QFETCH(int, maxThreads);
    IQComputePool pool(poolThreads);
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    pool.forEach(count, [&](int i) { ++runs[size_t(i)]; }, maxThreads);
    for (int i = 0; i < count; ++i)
        QCOMPARE(runs[size_t(i)].load(), 1);
}

// Every pool thread runs a task that splits its own work on the same pool,
// as batch sources do with their bands.
void TestIQComputePool::nestedWorkFinishesOnABusyPool()
{
    IQComputePool pool(2);
    constexpr int tasks = 6;
    constexpr int bands = 50;
    std::vector<std::atomic<int>> runs(size_t(tasks) * bands);
    {
        IQComputePool::Group group(pool);
        for (int t = 0; t < tasks; ++t) {
            group.run([&pool, &runs, t] {
                pool.forEach(bands, [&](int b) {
                    IQComputePool::Group inner(pool);
                    inner.run([&runs, t, b] { ++runs[size_t(t * bands + b)]; });
                    inner.wait();
                }, 4);
            });
        }
        group.wait();
    }
    for (const std::atomic<int>& n : runs)
        QCOMPARE(n.load(), 1);
}

// The only pool thread is held by other work: a waiter must not wait for it.
void TestIQComputePool::waiterRunsItsOwnTasksWhenNoThreadIsFree()
{
    IQComputePool pool(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool blockerRunning = false;
    bool release = false;
    IQComputePool::Group blocker(pool);
    blocker.run([&] {
        std::unique_lock<std::mutex> lock(mutex);
        blockerRunning = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return blockerRunning; });
    }

    IQComputePool::Group group(pool);
    std::atomic<int> done{0};
    for (int i = 0; i < 3; ++i)
        group.run([&done] { ++done; });
    group.waitUntil([&done] { return done.load() >= 1; });
    QVERIFY(done.load() >= 1);
    group.wait();
    QCOMPARE(done.load(), 3);

    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    blocker.wait();
}

// A task waits for its own group's task, which runs on the other thread
// and needs work queued behind both, as a PNG writer waits for the segment
// another thread compresses: a waiter that leaves its core lets that work
// have a thread.
void TestIQComputePool::waiterLeavesItsThreadToQueuedWork()
{
    IQComputePool pool(2);
    std::mutex mutex;
    std::condition_variable changed;
    bool innerRunning = false;
    bool given = false;
    bool seen = false;
    std::atomic<bool> innerDone{false};
    IQComputePool::Group outer(pool);
    IQComputePool::Group queued(pool);
    outer.run([&] {
        IQComputePool::Group inner(pool);
        inner.run([&] {
            std::unique_lock<std::mutex> lock(mutex);
            innerRunning = true;
            changed.notify_all();
            // Bounded only so that a fault fails instead of hanging.
            seen = changed.wait_for(lock, std::chrono::seconds(30), [&] { return given; });
            innerDone = true;
        });
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return innerRunning; });
        }
        // Both threads are taken now.
        queued.run([&] {
            std::lock_guard<std::mutex> lock(mutex);
            given = true;
            changed.notify_all();
        });
        inner.waitUntil([&] { return innerDone.load(); }, IQComputePool::Group::Waiting::LeavesCore);
        inner.wait();
    });
    outer.wait();
    QVERIFY(seen);
    queued.wait();
}

// The only pool thread holds a task that waits for work queued behind it,
// as a batch source waits for the memory another source gives back.
void TestIQComputePool::taskStandingAsideLetsQueuedWorkRun()
{
    IQComputePool pool(1);
    std::mutex mutex;
    std::condition_variable changed;
    bool given = false;
    bool seen = false;
    IQComputePool::Group waiter(pool);
    waiter.run([&] {
        IQComputePool::StandAside aside(pool);
        std::unique_lock<std::mutex> lock(mutex);
        // Bounded only so that a fault fails instead of hanging.
        seen = changed.wait_for(lock, std::chrono::seconds(30), [&] { return given; });
    });
    IQComputePool::Group giver(pool);
    giver.run([&] {
        std::lock_guard<std::mutex> lock(mutex);
        given = true;
        changed.notify_all();
    });
    waiter.wait();
    QVERIFY(seen);
    giver.wait();
}

QTEST_GUILESS_MAIN(TestIQComputePool)
#include "tst_iqcomputepool.moc"
