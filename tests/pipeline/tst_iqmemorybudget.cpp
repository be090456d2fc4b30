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

QTEST_GUILESS_MAIN(TestIQMemoryBudget)
#include "tst_iqmemorybudget.moc"
