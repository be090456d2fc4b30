#include <QtTest>

#include <atomic>
#include <thread>

#include "pipeline/iqmemorybudget.h"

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

QTEST_GUILESS_MAIN(TestIQMemoryBudget)
#include "tst_iqmemorybudget.moc"
