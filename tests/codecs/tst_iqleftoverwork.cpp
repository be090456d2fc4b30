// One long call on a huge picture: a caller that is stopped walks away at
// once, and the call finishes and frees its picture off the caller's thread.
#include <QSemaphore>
#include <QtTest>

#include "codecs/iqleftoverwork.h"
#include "tests/testsupport/freewatch.h"

#include <atomic>

namespace {

enum class Stop
{
    NoCheck,
    Never,
    Before,
    WhileRunning
};

} // namespace

Q_DECLARE_METATYPE(Stop)

class TestIQLeftoverWork : public QObject
{
    Q_OBJECT

private slots:
    void unlessStopped_data();
    void unlessStopped();
};

void TestIQLeftoverWork::unlessStopped_data()
{
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<bool>("runsHere");
    QTest::addColumn<bool>("givesPicture");

    const qsizetype large = IQLeftoverWork::kFromBytes;
    QTest::newRow("no stop check") << large << Stop::NoCheck << true << true;
    QTest::newRow("small picture") << large - 1 << Stop::WhileRunning << true << true;
    QTest::newRow("never stopped") << large << Stop::Never << false << true;
    QTest::newRow("stopped before") << large << Stop::Before << false << false;
    QTest::newRow("stopped while it runs") << large << Stop::WhileRunning << false << false;
}

void TestIQLeftoverWork::unlessStopped()
{
    QFETCH(qsizetype, bytes);
    QFETCH(Stop, stop);
    QFETCH(bool, runsHere);
    QFETCH(bool, givesPicture);

    FreeWatch watch;
    QSemaphore proceed;
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> toldLeft{false};
    std::atomic<QThread*> ranOn{nullptr};
    // Held until the test lets it go; then it gives the watched picture.
    const auto call = [&](const std::function<bool()>& abandoned) {
        ranOn = QThread::currentThread();
        started = true;
        if (!runsHere)
            proceed.acquire();
        toldLeft = abandoned();
        QImage picture = watch.image(QSize(8, 8));
        finished = true;
        return picture;
    };
    std::function<bool()> stopped;
    if (stop == Stop::Never)
        stopped = [] { return false; };
    else if (stop == Stop::Before)
        stopped = [] { return true; };
    else if (stop == Stop::WhileRunning)
        stopped = [&started] { return started.load(); };
    if (!runsHere && stop != Stop::WhileRunning)
        proceed.release(); // nothing to hold it for

    QImage result = IQLeftoverWork::unlessStopped(bytes, call, stopped);
    QCOMPARE(!result.isNull(), givesPicture);
    if (stop == Stop::WhileRunning && !runsHere) {
        // The caller came back while the call was still held.
        QVERIFY(!finished);
        proceed.release();
    }
    IQLeftoverWork::waitForDone();
    QCOMPARE(ranOn.load() == QThread::currentThread(), runsHere);
    QCOMPARE(started.load(), stop != Stop::Before);
    // A call left behind is told so, and may give up.
    QCOMPARE(toldLeft.load(), !givesPicture && started);
    if (!givesPicture) {
        // A call walked away from frees its picture where it ran.
        QCOMPARE(watch.freed(), stop != Stop::Before);
        if (watch.freed())
            QVERIFY(watch.freedOnThread() != QThread::currentThread());
        return;
    }
    QCOMPARE(result.size(), QSize(8, 8));
    QVERIFY(!watch.freed());
    result = QImage();
    QVERIFY(watch.freed());
}

QTEST_MAIN(TestIQLeftoverWork)
#include "tst_iqleftoverwork.moc"
