#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "pipeline/iqmemorybudget.h"

namespace {

// A batch played against the budget the way the convert worker plays it.
// Each lane takes the next source; a source takes its share for reading in
// list order, reads, and either shrinks it to what it keeps or, its read
// failed, takes a whole share in place of it; then it is named in list
// order, and a source that fails only as it is written (a row copy) takes
// its whole share then. A stop may come as any source is taken.
struct Schedule
{
    struct Source
    {
        qint64 cost = 0;
        qint64 kept = 0;
        qint64 whole = 0;
        bool failsRead = false;
        bool failsWrite = false;
        int readSteps = 0;
        int writeSteps = 0;
    };

    quint32 seed = 0;
    qint64 total = 1000;
    int lanes = 1;
    // The source whose taking stops the batch, or -1.
    int stopAt = -1;
    std::vector<Source> sources;

    static Schedule random(quint32 seed)
    {
        QRandomGenerator random(seed);
        Schedule schedule;
        schedule.seed = seed;
        schedule.lanes = 1 + int(random.bounded(8));
        schedule.stopAt = random.bounded(5) == 0 ? int(random.bounded(12)) : -1;
        const int count = 1 + int(random.bounded(12));
        for (int i = 0; i < count; ++i) {
            Source source;
            // Small ones, a few at a time, and some past the whole budget.
            const int kind = int(random.bounded(10));
            const qint64 top = kind < 5 ? schedule.total / 4 : kind < 8 ? schedule.total : 2 * schedule.total;
            source.cost = 1 + qint64(random.bounded(top));
            source.kept = qint64(random.bounded(source.cost + 1));
            source.whole = source.cost + qint64(random.bounded(2 * schedule.total));
            source.failsRead = random.bounded(3) == 0;
            source.failsWrite = !source.failsRead && random.bounded(6) == 0;
            source.readSteps = int(random.bounded(40));
            source.writeSteps = int(random.bounded(40));
            schedule.sources.push_back(source);
        }
        return schedule;
    }

    QString describe() const
    {
        QString text = QString("seed %1, %2 lanes, stop at %3:").arg(seed).arg(lanes).arg(stopAt);
        for (const Source& source : sources)
            text += QString(" [%1>%2 whole %3%4%5]")
                        .arg(source.cost)
                        .arg(source.kept)
                        .arg(source.whole)
                        .arg(source.failsRead ? " fails read" : "")
                        .arg(source.failsWrite ? " fails write" : "");
        return text;
    }
};

class ScheduleRun
{
public:
    explicit ScheduleRun(const Schedule& schedule)
        : budget(schedule.total)
        , schedule(schedule)
    {
    }

    // Whether every lane ended before the watchdog; a hung schedule is
    // stopped, so its lanes end all the same.
    bool run(std::chrono::milliseconds watchdog)
    {
        std::vector<std::thread> lanes;
        for (int lane = 0; lane < schedule.lanes; ++lane)
            lanes.emplace_back([this] { runLane(); });
        bool ended = false;
        {
            std::unique_lock<std::mutex> lock(mutex);
            ended = changed.wait_for(lock, watchdog, [this] { return lanesEnded == schedule.lanes; });
        }
        if (!ended)
            stop();
        for (std::thread& lane : lanes)
            lane.join();
        return ended;
    }

    IQMemoryBudget budget;
    // What went wrong, empty when nothing did.
    QString fault;

private:
    void runLane()
    {
        for (;;) {
            int index = 0;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopped || nextSource >= int(schedule.sources.size()))
                    break;
                index = nextSource++;
            }
            if (index == schedule.stopAt)
                stop();
            convert(index);
        }
        std::lock_guard<std::mutex> lock(mutex);
        ++lanesEnded;
        changed.notify_all();
    }

    void convert(int index)
    {
        const Schedule::Source& source = schedule.sources[size_t(index)];
        const auto stopCheck = [this] { return stopped.load(); };
        IQMemoryBudget::Share share;
        if (waitForTurn(memoryTurn, index)) {
            share = budget.take(source.cost, stopCheck, index, IQMemoryBudget::Use::Reading);
            check(share, source.cost);
            passTurn(memoryTurn);
        }
        if (share.isHeld()) {
            work(source.readSteps);
            if (source.failsRead) {
                share = budget.take(source.whole, stopCheck, index, IQMemoryBudget::Use::ReadingAgain, &share);
                check(share, source.whole);
                work(source.readSteps);
            } else {
                share.shrinkTo(source.kept);
            }
        }
        share.settle();
        if (waitForTurn(nameTurn, index))
            passTurn(nameTurn);
        if (share.isHeld() && source.failsWrite) {
            share = budget.take(source.whole, stopCheck, index, IQMemoryBudget::Use::ReadingAgain, &share);
            check(share, source.whole);
            share.settle();
        }
        work(source.writeSteps);
    }

    // A share is held unless the batch was stopped, and never more than
    // the whole budget.
    void check(const IQMemoryBudget::Share& share, qint64 asked)
    {
        const qint64 expected = qBound(qint64(1), asked, schedule.total);
        if ((share.isHeld() || !stopped) && share.bytes() != expected)
            setFault(QString("a share of %1 bytes for %2 asked").arg(share.bytes()).arg(asked));
    }

    void setFault(const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fault.isEmpty())
            fault = text;
    }

    // Reading and writing, a few microseconds; the other lanes may go
    // meanwhile.
    static void work(int steps)
    {
        std::atomic<int> spin{0};
        for (int i = 0; i < steps * 100; ++i)
            spin.fetch_add(1, std::memory_order_relaxed);
        if (steps % 4 == 0)
            std::this_thread::yield();
    }

    bool waitForTurn(const int& counter, int index)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return counter == index || stopped; });
        return counter == index;
    }

    void passTurn(int& counter)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++counter;
        }
        changed.notify_all();
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        changed.notify_all();
        budget.wake();
    }

    const Schedule schedule;
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> stopped{false};
    int memoryTurn = 0;
    int nameTurn = 0;
    int nextSource = 0;
    int lanesEnded = 0;
};

} // namespace

class TestIQMemoryBudget : public QObject
{
    Q_OBJECT

private slots:
    void sharesGoBackWhenDestroyed_data();
    void sharesGoBackWhenDestroyed();
    void shareMovesWithoutCountingTwice();
    void shrinkGivesBackTheRest();
    void waitEndsWhenMemoryComesBack();
    void waitEndsOnStop();
    void earlierGoesPastWhatLaterOnesHold();
    void earlierWaitsForLaterOnesStillReading_data();
    void earlierWaitsForLaterOnesStillReading();
    void secondReadWaitsForEarlierReads();
    void secondReadsOfTwoSourcesBothGo();
    void everyScheduleEnds();
};

void TestIQMemoryBudget::sharesGoBackWhenDestroyed_data()
{
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<qint64>("held");
    QTest::newRow("part") << qint64(30) << qint64(30);
    QTest::newRow("all") << qint64(100) << qint64(100);
    // More than there is: the whole budget, so it runs alone instead of waiting for ever.
    QTest::newRow("more than the whole") << qint64(1000) << qint64(100);
    QTest::newRow("nothing still counts") << qint64(0) << qint64(1);
}

void TestIQMemoryBudget::sharesGoBackWhenDestroyed()
{
    QFETCH(qint64, asked);
    QFETCH(qint64, held);
    IQMemoryBudget budget(100);
    {
        const IQMemoryBudget::Share share = budget.take(asked);
        QVERIFY(share.isHeld());
        QCOMPARE(share.bytes(), held);
        QCOMPARE(budget.available(), 100 - held);
    }
    QCOMPARE(budget.available(), qint64(100));
}

void TestIQMemoryBudget::shareMovesWithoutCountingTwice()
{
    IQMemoryBudget budget(100);
    IQMemoryBudget::Share kept;
    {
        IQMemoryBudget::Share share = budget.take(40);
        kept = std::move(share);
        QVERIFY(!share.isHeld());
    }
    QCOMPARE(budget.available(), qint64(60));
    kept = budget.take(10); // the old share goes back as the new one comes
    QCOMPARE(budget.available(), qint64(90));
    kept.release();
    kept.release();
    QCOMPARE(budget.available(), qint64(100));
}

void TestIQMemoryBudget::shrinkGivesBackTheRest()
{
    IQMemoryBudget budget(100);
    IQMemoryBudget::Share share = budget.take(70);
    share.shrinkTo(20);
    QCOMPARE(share.bytes(), qint64(20));
    QCOMPARE(budget.available(), qint64(80));
    share.shrinkTo(50); // never grows
    QCOMPARE(budget.available(), qint64(80));
}

void TestIQMemoryBudget::waitEndsWhenMemoryComesBack()
{
    IQMemoryBudget budget(100);
    IQMemoryBudget::Share first = budget.take(80);
    std::atomic<bool> taken{false};
    std::thread waiter([&] {
        const IQMemoryBudget::Share second = budget.take(50);
        taken = second.isHeld();
    });
    first.release();
    waiter.join();
    QVERIFY(taken);
    QCOMPARE(budget.available(), qint64(100));
}

void TestIQMemoryBudget::waitEndsOnStop()
{
    IQMemoryBudget budget(100);
    const IQMemoryBudget::Share held = budget.take(100);
    std::atomic<bool> stopped{false};
    std::atomic<bool> taken{true};
    std::thread waiter([&] {
        const IQMemoryBudget::Share share = budget.take(10, [&] { return stopped.load(); });
        taken = share.isHeld();
    });
    stopped = true;
    budget.wake();
    waiter.join();
    QVERIFY(!taken);
    QCOMPARE(budget.available(), qint64(0));
}

// What later sources hold may wait for an earlier one (its name, its place
// in the list): the earlier one has its bytes even past the budget, while
// one after them all still waits.
void TestIQMemoryBudget::earlierGoesPastWhatLaterOnesHold()
{
    IQMemoryBudget budget(100);
    const IQMemoryBudget::Share later = budget.take(80, {}, 3);
    const IQMemoryBudget::Share earlier = budget.take(50, {}, 1);
    QVERIFY(earlier.isHeld());
    QCOMPARE(earlier.bytes(), qint64(50));
    QCOMPARE(budget.available(), qint64(0));
    QCOMPARE(budget.mostHeld(), qint64(130));
    const IQMemoryBudget::Share last = budget.take(10, [] { return true; }, 4);
    QVERIFY(!last.isHeld());
    const IQMemoryBudget::Share unordered = budget.take(10, [] { return true; });
    QVERIFY(!unordered.isHeld());
}

void TestIQMemoryBudget::earlierWaitsForLaterOnesStillReading_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<qint64>("mostHeld");
    // Shrunk to what it keeps: the earlier one fits in the budget.
    QTest::newRow("shrinks") << "shrink" << qint64(90);
    // Kept whole, waiting for the earlier one: past the budget after all.
    QTest::newRow("settles") << "settle" << qint64(140);
    QTest::newRow("comes back") << "release" << qint64(80);
}

// A later source still reading holds a share it will shrink or give back
// without waiting for anyone: an earlier one does not go past the budget
// beside it, but waits until it has settled.
void TestIQMemoryBudget::earlierWaitsForLaterOnesStillReading()
{
    QFETCH(QString, then);
    QFETCH(qint64, mostHeld);
    IQMemoryBudget budget(100);
    IQMemoryBudget::Share reading = budget.take(60, {}, 2, IQMemoryBudget::Use::Reading);
    std::atomic<bool> asked{false};
    std::atomic<bool> taken{false};
    std::atomic<qint64> heldThen{0};
    std::thread earlier([&] {
        asked = true;
        const IQMemoryBudget::Share share = budget.take(80, {}, 1);
        heldThen = budget.mostHeld();
        taken = share.isHeld();
    });
    while (!asked)
        std::this_thread::yield();
    // Given time to take wrongly: still waiting.
    QTest::qWait(50);
    QVERIFY(!taken);
    if (then == "shrink")
        reading.shrinkTo(10);
    else if (then == "settle")
        reading.settle();
    else
        reading.release();
    earlier.join();
    QVERIFY(taken);
    QCOMPARE(heldThen.load(), mostHeld);
    reading.release();
    QCOMPARE(budget.available(), qint64(100));
}

// An earlier source still reading may need its own second decode, past
// the budget beside whatever a later one then holds: the later one's second
// decode waits for it, although there is room for both now.
void TestIQMemoryBudget::secondReadWaitsForEarlierReads()
{
    IQMemoryBudget budget(100);
    IQMemoryBudget::Share earlier = budget.take(30, {}, 1, IQMemoryBudget::Use::Reading);
    const IQMemoryBudget::Share unrelated = budget.take(10, {}, 0);
    std::atomic<bool> asked{false};
    std::atomic<bool> taken{false};
    std::thread later([&] {
        asked = true;
        const IQMemoryBudget::Share share = budget.take(20, {}, 2, IQMemoryBudget::Use::ReadingAgain);
        taken = share.isHeld();
    });
    while (!asked)
        std::this_thread::yield();
    QTest::qWait(50);
    QVERIFY(!taken);
    earlier.settle();
    later.join();
    QVERIFY(taken);
}

// Two damaged sources read side by side: the earlier one's second read waits
// for the later one's read, which then fails too and gives its share back as
// its own second read starts to wait. That wakes the earlier one, which has
// the whole budget; the later one has it after.
void TestIQMemoryBudget::secondReadsOfTwoSourcesBothGo()
{
    IQMemoryBudget budget(100);
    std::atomic<bool> stopped{false};
    const auto stopCheck = [&stopped] { return stopped.load(); };
    IQMemoryBudget::Share earlier = budget.take(10, {}, 0, IQMemoryBudget::Use::Reading);
    IQMemoryBudget::Share later = budget.take(10, {}, 1, IQMemoryBudget::Use::Reading);
    QSemaphore taken;
    std::atomic<int> takes{0};
    std::atomic<int> earlierPlace{0};
    std::thread earlierRead([&] {
        earlier = budget.take(400, stopCheck, 0, IQMemoryBudget::Use::ReadingAgain, &earlier);
        earlierPlace = earlier.isHeld() ? ++takes : 0;
        taken.release(earlier.isHeld() ? 1 : 0);
        earlier.settle();
        earlier.release();
    });
    // Its share goes back and it waits in one step.
    QTRY_COMPARE(budget.available(), qint64(90));
    std::thread laterRead([&] {
        later = budget.take(400, stopCheck, 1, IQMemoryBudget::Use::ReadingAgain, &later);
        if (later.isHeld())
            ++takes;
        taken.release(later.isHeld() ? 1 : 0);
        later.release();
    });
    // A wait for ever is stopped, so the test still ends.
    const bool bothTaken = taken.tryAcquire(2, 10000);
    stopped = true;
    budget.wake();
    earlierRead.join();
    laterRead.join();
    QVERIFY2(bothTaken, "a second read was never woken");
    QCOMPARE(earlierPlace.load(), 1);
    QCOMPARE(budget.mostHeld(), qint64(100));
    QCOMPARE(budget.available(), qint64(100));
}

// The budget through thousands of random batches (sources above and below
// the budget, failed reads and writes taking a whole share, stops, 1 to 8
// lanes), each watched: every one ends, every source has its shares unless
// stopped, a share is never more than the whole budget, and the shares held
// together go past the budget by one share at most, the first in line's.
void TestIQMemoryBudget::everyScheduleEnds()
{
    const int schedules = 3000;
    for (quint32 seed = 1; seed <= quint32(schedules); ++seed) {
        const Schedule schedule = Schedule::random(seed);
        ScheduleRun run(schedule);
        const bool ended = run.run(std::chrono::seconds(10));
        QVERIFY2(ended, qPrintable("never ends: " + schedule.describe()));
        QVERIFY2(run.fault.isEmpty(), qPrintable(run.fault + ": " + schedule.describe()));
        QVERIFY2(run.budget.mostHeld() <= 2 * schedule.total,
                 qPrintable(QString("%1 held: ").arg(run.budget.mostHeld()) + schedule.describe()));
        QCOMPARE(run.budget.available(), schedule.total);
    }
}

QTEST_GUILESS_MAIN(TestIQMemoryBudget)
#include "tst_iqmemorybudget.moc"
