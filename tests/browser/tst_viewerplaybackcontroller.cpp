// The viewer's playback controller on its own: what it hands to the screen,
// in which order, and that it does nothing without a source.
#include "browser/viewerplaybackcontroller.h"
#include "pipeline/qprefetchingmovie.h"
#include "tests/browser/fakemovieproxy.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class TestViewerPlaybackController : public QObject
{
    Q_OBJECT

private slots:
    void stepsReportThenPresent_data();
    void stepsReportThenPresent();
    void inertWithoutSource();
    void seekToAFrameNeverGiven();
    void stepsDecodedElsewhere_data();
    void stepsDecodedElsewhere();
    void newestStepWinsOverAHeldDecode();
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

// What the decodes of a ColouredFrames source did, and a gate that holds
// them until the test lets them through.
struct DecodeLog
{
    QThread *caller = QThread::currentThread();
    std::atomic<int> onCaller{0};
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;

    void step()
    {
        onCaller += QThread::currentThread() == caller;
        std::unique_lock<std::mutex> lock(mutex);
        // A decode on the caller's thread would hang the test here: it gives
        // up after a while and the test fails instead.
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return !held; });
    }
    void hold(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = on;
        changed.notify_all();
    }
};

QRgb colourOf(int frame)
{
    return QColor::fromHsv(frame * 60, 255, 255).rgb();
}

// Frames of plain colours, reached forwards only, each step a decode.
class ColouredFrames : public QMovieProxy
{
public:
    explicit ColouredFrames(std::shared_ptr<DecodeLog> log) : log(std::move(log)) { }
    QRect frameRect() const override { return QRect(0, 0, 6, 4); }
    QImage currentImage() const override
    {
        QImage frame(6, 4, QImage::Format_RGB32);
        frame.fill(colourOf(current));
        return frame;
    }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(currentImage()); }
    bool jumpToFrame(int frameNumber) override
    {
        if (frameNumber != 0 && frameNumber != current + 1)
            return false;
        log->step();
        current = frameNumber;
        return true;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override { return 100; }
    int loopCount() const override { return -1; }
    int frameCount() const override { return 5; }
    bool isValid() const override { return true; }
    bool jumpToNextFrame() override { return current + 1 < frameCount() && jumpToFrame(current + 1); }
    QString lastErrorString() const override { return QString(); }

private:
    std::shared_ptr<DecodeLog> log;
    int current = 0;
};

// A player of ColouredFrames decoded ahead, brought to a frame.
struct DecodedAhead
{
    explicit DecodedAhead(Recorder &recorder) : playback(recorder.present(), nullptr)
    {
        auto played = std::make_unique<QPrefetchingMovie>(std::make_unique<ColouredFrames>(log), QSize());
        movie = played.get();
        playback.take(std::move(played));
        QObject::connect(&playback, &ViewerPlaybackController::frameChanged,
                         [this](int frame) { reported << frame; });
    }
    ~DecodedAhead()
    {
        log->hold(false);
        playback.release();
        QPrefetchingMovie::waitForLeftovers();
    }
    // Shown (the first is, once taken), and the frame after it decoded ahead.
    void reach(int frame)
    {
        QVERIFY(playback.showFrame(frame));
        if (frame > 0)
            QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty() && reported.last() == frame, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(movie->nextFrameReady(), 30000);
    }

    std::shared_ptr<DecodeLog> log = std::make_shared<DecodeLog>();
    ViewerPlaybackController playback;
    QPrefetchingMovie *movie = nullptr;
    QList<int> reported;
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

void TestViewerPlaybackController::stepsDecodedElsewhere_data()
{
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expectedFrame");

    QTest::newRow("step back") << 2 << "previous" << 1;
    QTest::newRow("step back from the first") << 0 << "previous" << 4;
    QTest::newRow("step forward") << 1 << "next" << 2;
    QTest::newRow("seek back") << 3 << "seek 1" << 1;
    QTest::newRow("seek to the first") << 4 << "seek 0" << 0;
    QTest::newRow("seek past the frame ahead") << 0 << "seek 3" << 3;
}

// A step or a seek in a source decoded ahead is walked to on a worker, not
// on the thread that clicked; the frame comes on screen as the source drew it.
void TestViewerPlaybackController::stepsDecodedElsewhere()
{
    QFETCH(int, startFrame);
    QFETCH(QString, command);
    QFETCH(int, expectedFrame);

    Recorder recorder;
    DecodedAhead player(recorder);
    player.reach(startFrame);
    QVERIFY(!QTest::currentTestFailed());

    if (command == QLatin1String("previous"))
        player.playback.previous();
    else if (command == QLatin1String("next"))
        player.playback.next();
    else
        QVERIFY(player.playback.showFrame(command.section(QLatin1Char(' '), 1).toInt()));
    QTRY_VERIFY_WITH_TIMEOUT(!player.reported.isEmpty() && player.reported.last() == expectedFrame, 30000);
    QCOMPARE(player.log->onCaller.load(), 0);
    QCOMPARE(recorder.lastPresented.toImage().pixel(2, 2), colourOf(expectedFrame));
}

// Clicks while the decode is held return at once and leave the frame on
// screen; of two steps back, only the later one is shown.
void TestViewerPlaybackController::newestStepWinsOverAHeldDecode()
{
    Recorder recorder;
    DecodedAhead player(recorder);
    player.reach(3);
    QVERIFY(!QTest::currentTestFailed());
    player.reported.clear();
    recorder.events.clear();

    player.log->hold(true);
    player.playback.previous();
    player.playback.previous();
    QVERIFY(player.reported.isEmpty());
    QVERIFY(recorder.events.isEmpty());
    QCOMPARE(recorder.lastPresented.toImage().pixel(2, 2), colourOf(3));

    player.log->hold(false);
    QTRY_VERIFY_WITH_TIMEOUT(!player.reported.isEmpty(), 30000);
    QCOMPARE(player.reported, QList<int>({1}));
    QCOMPARE(recorder.lastPresented.toImage().pixel(2, 2), colourOf(1));
    QCOMPARE(player.log->onCaller.load(), 0);
}

QTEST_MAIN(TestViewerPlaybackController)
#include "tst_viewerplaybackcontroller.moc"
