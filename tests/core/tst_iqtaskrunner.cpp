/*
 * Tests IQTaskRunner, which runs a work function on a thread pool and hands its result to a
 * callback on the thread that made the runner, tied to a receiver object. Results made stale by
 * drop() or by the receiver's destruction must never be delivered. Destroying the runner must
 * deliver nothing, and it waits for its task only when it owns its pool with the default ending.
 * QSemaphores hold tasks mid-run, so each of these states is reached at a known point.
 */
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

#include "core/iqtaskrunner.h"

class TestIQTaskRunner : public QObject
{
    Q_OBJECT

private slots:
    void deliversOnTheRunnersThread();
    void dropsStaleValues_data();
    void dropsStaleValues();
    void destroyedRunnerDeliversNothing_data();
    void destroyedRunnerDeliversNothing();
};

// The number is the thread count of the runner's own pool.
void TestIQTaskRunner::deliversOnTheRunnersThread()
{
    IQTaskRunner runner(2);
    QObject receiver;
    QThread* workedOn = nullptr;
    QThread* deliveredOn = nullptr;
    int value = 0;
    runner.run(
        &receiver,
        [&workedOn] {
            workedOn = QThread::currentThread();
            return 42;
        },
        [&](int v) {
            deliveredOn = QThread::currentThread();
            value = v;
        });
    // QTRY_COMPARE spins the event loop, which is what lets the queued delivery run.
    QTRY_COMPARE(value, 42);
    QVERIFY(workedOn != QThread::currentThread());
    QCOMPARE(deliveredOn, QThread::currentThread());
}

// A first task is held on the pool's one thread while the value is made
// stale; a second task started afterwards marks when the first would have
// been handed on (both come back in order).
void TestIQTaskRunner::dropsStaleValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("dropped while it runs") << "drop";
    QTest::newRow("receiver destroyed while it runs") << "receiver";
    QTest::newRow("dropped before it starts") << "queued";
}

void TestIQTaskRunner::dropsStaleValues()
{
    QFETCH(QString, how);
    IQTaskRunner runner(1);
    auto receiver = std::make_unique<QObject>();
    QObject laterReceiver;
    QSemaphore started;
    QSemaphore gate;
    bool sawStale = false;
    bool workRan = false;
    int delivered = 0;

    if (how == "queued")
        runner.run(&laterReceiver, [&gate] { gate.acquire(); return 0; }, [](int) {});
    runner.run(
        receiver.get(),
        [&](const IQTaskRunner::StaleCheck& stale) {
            workRan = true;
            started.release();
            gate.acquire();
            sawStale = stale();
            return 1;
        },
        [&](int) { ++delivered; });
    if (how == "queued") {
        runner.drop();
        // Two permits: one for the blocking task and one for the tested task in case it runs,
        // which the test expects it not to.
        gate.release(2);
    } else {
        // Waits until the task is inside its work before making its result stale.
        started.acquire();
        if (how == "drop")
            runner.drop();
        else
            receiver.reset();
        gate.release();
    }
    bool laterArrived = false;
    runner.run(&laterReceiver, [] { return 2; }, [&](int) { laterArrived = true; });
    QTRY_VERIFY(laterArrived);
    // One more round of events, for anything posted along with the later result.
    QCoreApplication::processEvents();

    QCOMPARE(delivered, 0);
    QCOMPARE(workRan, how != "queued");
    // Only drop() shows through the StaleCheck; a destroyed receiver leaves it false, and in the
    // queued case the work never ran.
    QCOMPARE(sawStale, how == "drop");
}

void TestIQTaskRunner::destroyedRunnerDeliversNothing_data()
{
    QTest::addColumn<QString>("pool");
    QTest::newRow("own pool: waits for its task") << "own";
    QTest::newRow("own pool letting go: leaves it running") << "let go";
    QTest::newRow("shared pool: leaves it running") << "shared";
}

// A task held at a gate tells whether the runner's end waited for it.
void TestIQTaskRunner::destroyedRunnerDeliversNothing()
{
    QFETCH(QString, pool);
    const bool waits = pool == "own";
    QThreadPool shared;
    QObject receiver;
    QSemaphore started;
    QSemaphore gate;
    std::atomic<bool> finished{false};
    int delivered = 0;
    int runningThen = 0;
    {
        // The runner uses a borrowed QThreadPool, its own one-thread pool, or its own pool set to
        // let go at its end.
        auto runner = pool == "shared" ? std::make_unique<IQTaskRunner>(&shared)
            : waits                    ? std::make_unique<IQTaskRunner>(1)
                                       : std::make_unique<IQTaskRunner>(1, IQTaskRunner::Ending::LetGo);
        runner->run(
            &receiver,
            [&] {
                started.release();
                gate.acquire();
                finished = true;
                return 0;
            },
            [&](int) { ++delivered; });
        started.acquire();
        // workRunning is a static count across runners, read here while the task is held at the
        // gate.
        runningThen = IQTaskRunner::workRunning();
        // In the waiting case the gate opens before the block ends, or the runner's destructor
        // would wait forever on the held task.
        if (waits)
            gate.release();
    }
    // Read after the runner is gone: 0 if its end waited for the task, 1 if the task still runs.
    const int runningAfter = IQTaskRunner::workRunning();
    // Frees the held task, then waits for it on the shared pool and for work left by runners that
    // let go, so nothing outlives the test.
    gate.release();
    shared.waitForDone();
    IQTaskRunner::waitForLeftWork();
    QCoreApplication::processEvents();
    QCOMPARE(runningThen, 1);
    QCOMPARE(runningAfter, waits ? 0 : 1);
    QVERIFY(finished);
    // Even a task that finished after its runner ended delivers nothing.
    QCOMPARE(delivered, 0);
    QCOMPARE(IQTaskRunner::workRunning(), 0);
}

QTEST_GUILESS_MAIN(TestIQTaskRunner)
#include "tst_iqtaskrunner.moc"
