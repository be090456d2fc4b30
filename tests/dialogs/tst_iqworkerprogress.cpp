/*
 * Exercises IQWorkerProgress, whose run() blocks while a QThread worker runs and shows progress
 * meanwhile. HeldWorker spins until the test sets release or a stop callback sets stopAsked, so
 * each test decides exactly when the thread ends. A single-shot timer firing inside run() pokes
 * the dialog, records what it saw, and only then lets the worker finish. The tests check that the
 * dialog refuses to close early, that cancelling calls the stop callback and waits, and that the
 * static busy state refuses a second run.
 */
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

#include "dialogs/iqworkerprogress.h"

namespace {

// A worker that runs until released or stopped, and counts what it saw.
class HeldWorker : public QThread
{
public:
    // Atomic because the GUI thread writes these flags while run() polls them on the worker
    // thread.
    std::atomic<bool> release{false};
    std::atomic<bool> stopAsked{false};

    void run() override
    {
        // Polls every 2 ms until either flag is set.
        while (!release && !stopAsked)
            QThread::msleep(2);
        // A stopped worker still takes a moment to wind down.
        if (stopAsked)
            QThread::msleep(30);
    }
};

} // namespace

class TestIQWorkerProgress : public QObject
{
    Q_OBJECT

private slots:
    void closesOnlyWhenWorkerFinished();
    void cancelShowsStoppingAndWaits();
    void oneJobAtATime();
};

void TestIQWorkerProgress::closesOnlyWhenWorkerFinished()
{
    QWidget window;
    window.show();
    // No cancel text is given, and the test expects no button to be created for it.
    IQWorkerProgress progress(QStringLiteral("Export"), QString(), 3, &window);
    QVERIFY(!progress.findChild<QPushButton*>());
    auto* worker = new HeldWorker;
    // Becomes null when the worker is deleted, which lets the test see the self-deletion without
    // deleting the worker itself.
    QPointer<HeldWorker> alive(worker);

    bool stillShownAfterMaximum = false;
    bool stillShownAfterEscape = false;
    bool stillShownAfterClose = false;
    // Fires while run() is waiting. Release is set last, so every visibility check happens while
    // the worker is still running.
    QTimer::singleShot(20, &progress, [&] {
        progress.setValue(3); // the last frame: the encoder has not finished yet
        stillShownAfterMaximum = progress.isVisible();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&progress, &escape);
        stillShownAfterEscape = progress.isVisible();
        progress.close();
        stillShownAfterClose = progress.isVisible();
        worker->release = true;
    });
    // True for a worker that ran to its end.
    QVERIFY(progress.run(worker));

    QVERIFY(stillShownAfterMaximum);
    QVERIFY(stillShownAfterEscape);
    QVERIFY(stillShownAfterClose);
    QVERIFY(!progress.isVisible());
    QVERIFY(!progress.wasStopped());
    QVERIFY(!IQWorkerProgress::isBusy());
    // Polls the event loop, since the deletion may happen after run() returns.
    QTRY_VERIFY(!alive); // the worker deletes itself
}

void TestIQWorkerProgress::cancelShowsStoppingAndWaits()
{
    QWidget window;
    window.show();
    // A cancel text is given, so a button is expected.
    IQWorkerProgress progress(QStringLiteral("Convert"), QStringLiteral("Cancel"), 5, &window);
    auto* worker = new HeldWorker;
    bool stopCalled = false;
    QString label;
    bool shownWhileStopping = false;
    bool buttonEnabled = true;
    QTimer::singleShot(20, &progress, [&] {
        auto* cancel = progress.findChild<QPushButton*>();
        QVERIFY(cancel);
        cancel->click();
        label = progress.labelText();
        shownWhileStopping = progress.isVisible();
        buttonEnabled = cancel->isEnabled();
    });
    // The second argument is the stop callback. Here it sets stopAsked, after which the worker
    // still takes 30 ms, and during that time the timer's checks of the stopping state apply.
    // run() is still expected to return true; wasStopped tells the cancelled case apart.
    QVERIFY(progress.run(worker, [&] {
        stopCalled = true;
        worker->stopAsked = true;
    }));

    QVERIFY(stopCalled);
    QCOMPARE(label, QStringLiteral("Stopping..."));
    QVERIFY(shownWhileStopping);
    QVERIFY(!buttonEnabled);
    QVERIFY(progress.wasStopped());
    QVERIFY(!progress.isVisible());
}

void TestIQWorkerProgress::oneJobAtATime()
{
    QWidget window;
    window.show();
    IQWorkerProgress first(QStringLiteral("Convert"), QStringLiteral("Cancel"), 1, &window);
    auto* worker = new HeldWorker;
    bool busy = false;
    // Starts true so that a false value can only have come from second.run().
    bool secondStarted = true;
    QTimer::singleShot(20, &first, [&] {
        busy = IQWorkerProgress::isBusy();
        IQWorkerProgress second(QStringLiteral("Export"), QString(), 1, &window);
        auto* other = new HeldWorker;
        // Expected to refuse while the first run is active and to leave other unstarted, so the
        // test deletes other itself.
        secondStarted = second.run(other);
        delete other; // never started
        worker->release = true;
    });
    QVERIFY(first.run(worker));
    QVERIFY(busy);
    QVERIFY(!secondStarted);
    // The busy state must be cleared once the first run is over.
    QVERIFY(!IQWorkerProgress::isBusy());
}

QTEST_MAIN(TestIQWorkerProgress)
#include "tst_iqworkerprogress.moc"
