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

QTEST_GUILESS_MAIN(TestIQMemoryBudget)
#include "tst_iqmemorybudget.moc"
