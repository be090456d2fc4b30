// The viewer's playback controller on its own: what it hands to the screen,
// in which order, and that it does nothing without a source.
#include "browser/viewerplaybackcontroller.h"
#include "tests/browser/fakemovieproxy.h"

#include <QTimer>
#include <QtTest>

class TestViewerPlaybackController : public QObject
{
    Q_OBJECT

private slots:
    void stepsReportThenPresent_data();
    void stepsReportThenPresent();
    void inertWithoutSource();
    void seekToAFrameNeverGiven();
};

namespace {

void whiten(QPixmap &frame, void *userData)
{
    ++*static_cast<int *>(userData);
    frame.fill(Qt::white);
}

// Records reports and presentations in the order they happen.
struct Recorder
{
    QStringList events;
    QPixmap lastPresented;
    ViewerPlaybackController::Present present()
    {
        return [this](const QPixmap &frame) {
            events << QStringLiteral("present");
            lastPresented = frame;
        };
    }
};

} // namespace

void TestViewerPlaybackController::stepsReportThenPresent_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<int>("expectedFrame");

    QTest::newRow("timer, next frame") << "advance" << 1 << 2;
    QTest::newRow("timer, last frame loops") << "advance" << 4 << 0;
    QTest::newRow("step forward wraps") << "next" << 4 << 0;
    QTest::newRow("step back wraps") << "previous" << 0 << 4;
    QTest::newRow("seek back") << "seek 1" << 3 << 1;
}

void TestViewerPlaybackController::stepsReportThenPresent()
{
    QFETCH(QString, command);
    QFETCH(int, startFrame);
    QFETCH(int, expectedFrame);

    Recorder recorder;
    ViewerPlaybackController playback(recorder.present(), nullptr);
    int filtered = 0;
    playback.setFrameFilter(&whiten, &filtered);
    QObject::connect(&playback, &ViewerPlaybackController::frameChanged,
                     [&](int frame, const QImage &image) {
                         recorder.events << QStringLiteral("report %1").arg(frame);
                         QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
                     });
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(5));
    playback.take(std::unique_ptr<QMovieProxy>(fake));
    QCOMPARE(fake->current, 0);
    QVERIFY(playback.showFrame(startFrame));
    recorder.events.clear();
    filtered = 0;

    if (command == QLatin1String("advance"))
        playback.advance();
    else if (command == QLatin1String("next"))
        playback.next();
    else if (command == QLatin1String("previous"))
        playback.previous();
    else
        QVERIFY(playback.showFrame(command.section(QLatin1Char(' '), 1).toInt()));

    // Each frame is filtered once, reported, then put on screen as filtered.
    QCOMPARE(fake->current, expectedFrame);
    QCOMPARE(filtered, 1);
    QCOMPARE(recorder.events,
             QStringList({QStringLiteral("report %1").arg(expectedFrame), QStringLiteral("present")}));
    QCOMPARE(QColor(recorder.lastPresented.toImage().pixel(0, 0)), QColor(Qt::white));
}

void TestViewerPlaybackController::inertWithoutSource()
{
    Recorder recorder;
    ViewerPlaybackController playback(recorder.present(), nullptr);
    QSignalSpy paused(&playback, &ViewerPlaybackController::animationPaused);
    QSignalSpy frames(&playback, &ViewerPlaybackController::frameChanged);
    QTimer *timer = playback.findChild<QTimer *>(QStringLiteral("frameTimer"));
    QVERIFY(timer);

    playback.start();
    playback.toggle();
    playback.setLoop(false);
    playback.setLoop(true);
    playback.next();
    playback.previous();
    playback.advance();
    playback.stop();
    playback.release();
    QVERIFY(!playback.showFrame(0));
    QVERIFY(!playback.hasSource());
    QCOMPARE(playback.frameCount(), 0);
    QVERIFY(!timer->isActive());
    QCOMPARE(paused.count(), 0);
    QCOMPARE(frames.count(), 0);
    QVERIFY(recorder.events.isEmpty());
}

// A damaged file counts frames its source never gives: the seek to one ends
// where the source starts over instead of going round for ever.
void TestViewerPlaybackController::seekToAFrameNeverGiven()
{
    Recorder recorder;
    ViewerPlaybackController playback(recorder.present(), nullptr);
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(4));
    fake->givenFrames = 2;
    playback.take(std::unique_ptr<QMovieProxy>(fake));
    playback.showFrame(3);
    QVERIFY2(fake->nextFrameCalls <= 3, qPrintable(QString::number(fake->nextFrameCalls)));
    QVERIFY(fake->current < 2);
    QCOMPARE(recorder.events.count(QStringLiteral("present")), 1);
}

QTEST_MAIN(TestViewerPlaybackController)
#include "tst_viewerplaybackcontroller.moc"
