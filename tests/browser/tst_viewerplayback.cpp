// Animation playback and smooth scrolling of the graphics viewer, on a fake source.
#include "browser/graphicsimageviewer.h"
#include "pipeline/iqbackgroundrelease.h"
#include "pipeline/qprefetchingmovie.h"
#include "tests/browser/fakemovieproxy.h"
#include "tests/browser/viewertesthelpers.h"
#include "tests/testsupport/freewatch.h"
#include "tests/testsupport/heldmoviesource.h"

#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QtTest>

#include <thread>

// Each test builds its own ViewerHost and drives the frame timer by hand through tick, so playback
// is checked frame by frame without waiting out real delays.
class TestViewerPlayback : public QObject
{
    Q_OBJECT

private slots:
    void showAnimationSignalOrder();
    void loopingPlaysAtEachFramesPace();
    void withoutLoopStopsOnLastFrame();
    void oneFrameSourceNeverPlays();
    void seekingAndStepping();
    void failedStepStopsPlayback();
    void frameStillDecodingIsWaitedFor();
    void framesOfDifferentSizesRefit();
    void frameFilterChangesShownFrame();
    void invalidSourceIsRefused();
    void damagedFirstFrameShowsNothing();
    void closeImageReleasesSource();
    void replacedFramesFreedOffGuiThread_data();
    void replacedFramesFreedOffGuiThread();
    void leavingDoesNotWaitForTheNextFrame_data();
    void leavingDoesNotWaitForTheNextFrame();
    void togglePlaybackAndLoopSwitch();
    void smoothScrollTargets();
    void smoothScrollReachesImageEdge();

private:
    // Found by object name, so the viewer must give its timer exactly this name; otherwise this
    // returns null.
    static QTimer *frameTimer(GraphicsImageViewer *v)
    {
        return v->findChild<QTimer *>(QStringLiteral("frameTimer"));
    }
    // Runs the frame timer's expiry at once, without waiting for the delay.
    static void tick(GraphicsImageViewer *v)
    {
        // Stopping first keeps a pending real expiry from stepping a second frame; the slot,
        // invoked by name through the meta-object system, restarts the timer itself while playback
        // goes on.
        frameTimer(v)->stop();
        QMetaObject::invokeMethod(v, "onAnimationTimer");
    }
};

// The viewer takes ownership while the test keeps the raw pointer to read the fake's counters, so
// the test must never delete it.
static std::unique_ptr<QMovieProxy> takeOwnership(FakeMovieProxy *fake)
{
    return std::unique_ptr<QMovieProxy>(fake);
}

void TestViewerPlayback::showAnimationSignalOrder()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    QStringList order;
    connect(v, &GraphicsImageViewer::frameChanged, this,
            [&](int frame, const QImage &) { order << QStringLiteral("frame %1").arg(frame); });
    connect(v, &GraphicsImageViewer::durationChanged, this, [&](int delay, int frames) {
        order << QStringLiteral("duration %1 %2").arg(delay).arg(frames);
    });
    connect(v, &GraphicsImageViewer::scaleRangeChanged, this,
            [&](double, double) { order << QStringLiteral("range"); });
    connect(v, &GraphicsImageViewer::scaleChanged, this,
            [&](double) { order << QStringLiteral("scale"); });
    connect(v, &GraphicsImageViewer::animationPaused, this,
            [&](bool paused) { order << QStringLiteral("paused %1").arg(paused); });

    // Showing emits the first frame, its delay and frame count, the scale range and scale, then a
    // pause and a resume; the timer then waits out frame 0's delay of 70.
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(3, QSize(4000, 3000), 70));
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    QCOMPARE(order, QStringList({"frame 0", "duration 70 3", "range", "scale", "paused 1",
                                 "paused 0"}));
    QVERIFY(v->isAnimation());
    // One jump, to frame 0, positions the new source.
    QCOMPARE(fake->jumpToFrameCalls, 1);
    QVERIFY(frameTimer(v)->isActive());
    QCOMPARE(frameTimer(v)->interval(), 70);

    // A second source: one more pause from closing the first.
    order.clear();
    // uniform(2) without a delay gives frames of 100, as the duration entry shows.
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(FakeMovieProxy::uniform(2)))));
    QCOMPARE(order.first(), QStringLiteral("paused 1"));
    QCOMPARE(order.mid(1, 2), QStringList({"frame 0", "duration 100 2"}));
    QCOMPARE(order.last(), QStringLiteral("paused 0"));
}

void TestViewerPlayback::loopingPlaysAtEachFramesPace()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    QList<FakeMovieProxy::Frame> frames = {{QSize(40, 30), 100, Qt::red},
                                           {QSize(40, 30), 200, Qt::green},
                                           {QSize(40, 30), 300, Qt::blue}};
    QSignalSpy frameSpy(v, &GraphicsImageViewer::frameChanged);
    QSignalSpy duration(v, &GraphicsImageViewer::durationChanged);
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(frames))));
    // durationChanged carries frame 0's delay and the frame count, once per source.
    QCOMPARE(duration.count(), 1);
    QCOMPARE(duration.at(0), QVariantList({100, 3}));

    QList<int> shown;
    QList<int> intervals = {frameTimer(v)->interval()};
    // Each tick shows the next frame and sets the interval to that frame's own delay: frames 1, 2,
    // 0, 1 give 200, 300, 100, 200 after the first 100.
    for (int i = 0; i < 4; ++i) {
        tick(v);
        shown << frameSpy.last().at(0).toInt();
        intervals << frameTimer(v)->interval();
        QVERIFY(frameTimer(v)->isActive());
    }
    QCOMPARE(shown, QList<int>({1, 2, 0, 1}));
    QCOMPARE(intervals, QList<int>({100, 200, 300, 100, 200}));
    QCOMPARE(duration.count(), 1);
    // After four ticks frame 1, the green one, is on screen.
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::green));
    // The frame handed out is the frame shown.
    QCOMPARE(QColor(frameSpy.last().at(1).value<QImage>().pixel(0, 0)), QColor(Qt::green));

    // And with the real timer, frames keep coming.
    const int before = frameSpy.count();
    // A 1 ms interval lets the real timer fire more than once within QTRY's wait.
    frameTimer(v)->start(1);
    QTRY_VERIFY(frameSpy.count() > before + 1);
}

void TestViewerPlayback::withoutLoopStopsOnLastFrame()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    // With looping off, reaching the last frame pauses and then reports finished.
    v->setLoopPlayback(false);
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(FakeMovieProxy::uniform(3)))));
    QStringList order;
    connect(v, &GraphicsImageViewer::animationPaused, this,
            [&](bool paused) { order << QStringLiteral("paused %1").arg(paused); });
    connect(v, &GraphicsImageViewer::playbackFinished, this,
            [&] { order << QStringLiteral("finished"); });
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);
    tick(v);
    tick(v);
    QVERIFY(order.isEmpty());
    // The first two ticks showed frames 1 and 2; this third one finds no frame after 2, so no
    // frame is emitted and the timer stops.
    tick(v);
    QCOMPARE(order, QStringList({"paused 1", "finished"}));
    QVERIFY(!frameTimer(v)->isActive());
    QCOMPARE(frames.count(), 2);

    // Starting again on the last frame only finishes again without moving.
    order.clear();
    // Starting emits a pause before the resume, as on show.
    v->startAnimation();
    QCOMPARE(order, QStringList({"paused 1", "paused 0"}));
    // The next tick on the last frame finishes again without a frameChanged.
    tick(v);
    QCOMPARE(order, QStringList({"paused 1", "paused 0", "paused 1", "finished"}));
    QCOMPARE(frames.count(), 2);

    // Seeking to the start is what restarts.
    QVERIFY(v->showAnimationFrame(0));
    v->startAnimation();
    tick(v);
    QCOMPARE(frames.last().at(0).toInt(), 1);
}

void TestViewerPlayback::oneFrameSourceNeverPlays()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    QSignalSpy paused(v, &GraphicsImageViewer::animationPaused);
    QSignalSpy duration(v, &GraphicsImageViewer::durationChanged);
    QVERIFY(v->showAnimation(
        takeOwnership(new FakeMovieProxy({{QSize(50, 50), 250, Qt::magenta}}))));
    QCOMPARE(duration.count(), 1);
    QCOMPARE(duration.at(0), QVariantList({250, 1}));
    QCOMPARE(paused.count(), 0);
    QVERIFY(!frameTimer(v)->isActive());
    QVERIFY(v->hasImage());
    QCOMPARE(QColor(v->currentImage().pixel(10, 10)), QColor(Qt::magenta));
}

void TestViewerPlayback::seekingAndStepping()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(10));
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    // Stopped so no tick moves the source during the checks.
    v->stopAnimation();
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);

    // Back from frame 0 wraps to 9, reached by stepping forward from the start.
    fake->nextFrameCalls = 0;
    // Stepping back jumps to the start and steps forward, so reaching 9 from 0 costs nine
    // nextFrame calls.
    v->prevFrame();
    QCOMPARE(fake->current, 9);
    QCOMPARE(fake->nextFrameCalls, 9);
    QCOMPARE(frames.last().at(0).toInt(), 9);

    // Forward from the last wraps to 0 with a jump and no stepping.
    fake->nextFrameCalls = 0;
    fake->jumpToFrameCalls = 0;
    // From 9, next wraps to 0 with one jump and no stepping.
    v->nextFrame();
    QCOMPARE(fake->current, 0);
    QCOMPARE(fake->jumpToFrameCalls, 1);
    QCOMPARE(fake->nextFrameCalls, 0);

    // Indices outside 0..9 are refused.
    QVERIFY(!v->showAnimationFrame(10));
    QVERIFY(!v->showAnimationFrame(-1));
    frames.clear();
    QVERIFY(v->showAnimationFrame(0)); // the current frame: nothing to do
    QCOMPARE(frames.count(), 0);
    QVERIFY(v->showAnimationFrame(5));
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.at(0).at(0).toInt(), 5);
    // The colour is the one uniform gives frame 5, so the shown image really changed.
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor::fromHsv(180, 255, 255).toRgb());
    // Seeking does not start playback.
    QVERIFY(!frameTimer(v)->isActive());
}

void TestViewerPlayback::failedStepStopsPlayback()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(4));
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    // The next nextFrame call fails; that pauses playback once, emits no frame and leaves the
    // timer stopped.
    fake->failNextFrame = true;
    QSignalSpy paused(v, &GraphicsImageViewer::animationPaused);
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);
    tick(v);
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.at(0).at(0).toBool(), true);
    QCOMPARE(frames.count(), 0);
    QVERIFY(!frameTimer(v)->isActive());
}

// A source decoding ahead elsewhere is not asked to jump before its frame
// is ready; playback looks again soon and goes on once it is.
void TestViewerPlayback::frameStillDecodingIsWaitedFor()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(4, QSize(40, 30), 500));
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    // The source now reports that its next frame is not yet decoded.
    fake->ready = false;
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);
    tick(v);
    QCOMPARE(fake->nextFrameCalls, 0);
    QCOMPARE(frames.count(), 0);
    QVERIFY(frameTimer(v)->isActive());
    // While waiting, the viewer looks again sooner than the frame's delay of 500.
    QVERIFY(frameTimer(v)->interval() < 500);
    fake->ready = true;
    tick(v);
    QCOMPARE(fake->nextFrameCalls, 1);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.at(0).at(0).toInt(), 1);
    // Once the step succeeds, the interval returns to the frame's own delay.
    QCOMPARE(frameTimer(v)->interval(), 500);
}

void TestViewerPlayback::framesOfDifferentSizesRefit()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    // Without expansion the 16 x 16 frame stays at scale 1, while 4000 x 3000 is shrunk to fit.
    v->setExpandImage(false);
    QList<FakeMovieProxy::Frame> frames = {{QSize(16, 16), 300, Qt::red},
                                           {QSize(4000, 3000), 300, Qt::green},
                                           {QSize(4000, 3000), 300, Qt::blue}};
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(frames))));
    QCOMPARE(v->currentScale(), 1.0);
    QSignalSpy range(v, &GraphicsImageViewer::scaleRangeChanged);
    QSignalSpy scale(v, &GraphicsImageViewer::scaleChanged);
    // The frame's size changes, so range and scale are sent once and the scale becomes the
    // fit-window value, below 1.
    tick(v);
    QCOMPARE(range.count(), 1);
    QCOMPARE(scale.count(), 1);
    QCOMPARE(v->currentScale(), v->fitWindowScaleValue());
    QVERIFY(v->currentScale() < 1.0);
    tick(v); // same size: in place, no refit
    QCOMPARE(range.count(), 1);
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::blue));
    // The size changes again: a second range signal, and the small frame is back at scale 1.
    tick(v); // back to the small one
    QCOMPARE(range.count(), 2);
    QCOMPARE(v->currentScale(), 1.0);
}

// Frame filter: userData points at the test's call counter, and each frame handed in is filled
// white over its whole area.
static void paintCorner(QPixmap &frame, void *userData)
{
    ++*static_cast<int *>(userData);
    frame.fill(Qt::white);
}

void TestViewerPlayback::frameFilterChangesShownFrame()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    int calls = 0;
    v->setFrameFilter(&paintCorner, &calls);
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(FakeMovieProxy::uniform(3)))));
    tick(v);
    // Two calls, one for frame 0 on show and one for the tick's frame 1; both the emitted and the
    // current image carry the filter's white.
    QCOMPARE(calls, 2);
    QCOMPARE(QColor(frames.last().at(1).value<QImage>().pixel(1, 1)), QColor(Qt::white));
    QCOMPARE(QColor(v->currentImage().pixel(1, 1)), QColor(Qt::white));

    // Kept across closeImage, removed with a null function.
    v->closeImage();
    // A null function removes the filter: the counter stays at 2 and frame 0 keeps its own colour.
    v->setFrameFilter(nullptr, nullptr);
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(FakeMovieProxy::uniform(3)))));
    QCOMPARE(calls, 2);
    QCOMPARE(QColor(v->currentImage().pixel(1, 1)), QColor::fromHsv(0, 255, 255).toRgb());
}

void TestViewerPlayback::invalidSourceIsRefused()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->showImage(solidPixmap(200, 100, Qt::yellow));
    bool destroyed = false;
    auto source = std::unique_ptr<QMovieProxy>(
        new FakeMovieProxy(FakeMovieProxy::uniform(3), false));
    static_cast<FakeMovieProxy *>(source.get())->destroyed = &destroyed;
    QSignalSpy frames(v, &GraphicsImageViewer::frameChanged);
    // source stays non-null only because showAnimation takes it by reference and moves from it
    // only when it accepts it.
    QVERIFY(!v->showAnimation(std::move(source)));
    QVERIFY(source); // still the caller's
    QVERIFY(!destroyed);
    QCOMPARE(frames.count(), 0);
    QVERIFY(!v->isAnimation());
    // The still picture shown before is kept.
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::yellow));
    std::unique_ptr<QMovieProxy> none;
    // An empty pointer is refused as well.
    QVERIFY(!v->showAnimation(std::move(none)));
}

void TestViewerPlayback::damagedFirstFrameShowsNothing()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    // Two zero-sized frames come before the only drawable one.
    QList<FakeMovieProxy::Frame> frames = {{QSize(0, 0), 100, Qt::black},
                                           {QSize(0, 0), 100, Qt::black},
                                           {QSize(300, 200), 100, Qt::red}};
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(frames))));
    QVERIFY(!v->hasImage());
    // With no drawable frame the scale limits must still be finite rather than derived from a zero
    // size.
    QVERIFY(std::isfinite(v->minScale()));
    QVERIFY(std::isfinite(v->fitWindowScaleValue()));
    // Zooming, fit changes and a resize with no image must leave the viewer usable.
    v->zoomIn();
    v->setFitWidth();
    v->setFitWindow();
    v->resize(500, 400);
    // This tick reaches frame 1, also zero-sized, so nothing is shown yet.
    tick(v);
    QVERIFY(!v->hasImage());
    tick(v); // a good frame after the damaged ones is shown and fitted
    QVERIFY(v->hasImage());
    QCOMPARE(QColor(v->currentImage().pixel(5, 5)), QColor(Qt::red));
    QVERIFY(std::isfinite(v->currentScale()) && v->currentScale() > 0);
}

void TestViewerPlayback::closeImageReleasesSource()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    bool destroyed = false;
    auto *fake = new FakeMovieProxy(FakeMovieProxy::uniform(3));
    // The fake's destructor sets this flag, so it proves closeImage deletes the source.
    fake->destroyed = &destroyed;
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    QSignalSpy paused(v, &GraphicsImageViewer::animationPaused);
    v->closeImage();
    QVERIFY(destroyed);
    // Closing emits one pause.
    QCOMPARE(paused.count(), 1);
    QVERIFY(!v->isAnimation());
    QVERIFY(!frameTimer(v)->isActive());
    // After closing, the playback calls find no source: the timer stays off and seeking reports
    // false.
    v->startAnimation();
    v->nextFrame();
    QVERIFY(!v->showAnimationFrame(0));
}

namespace {

// Hands out every frame it is asked for over memory whose freeing is watched.
class WatchedFramesMovie : public FakeMovieProxy
{
public:
    using FakeMovieProxy::FakeMovieProxy;
    // Each call makes a new watched image, so every pixmap the viewer asks for can be checked for
    // when, and on which thread, its memory is freed.
    QPixmap currentPixmap() const override
    {
        // emplace_back returns the new element, which the test's vector keeps alive.
        auto &watch = watches->emplace_back(std::make_unique<FreeWatch>());
        QImage image = watch->image(frames.at(current).size);
        image.fill(frames.at(current).color);
        return QPixmap::fromImage(std::move(image));
    }
    // Kept by the test: a frame may be freed after the source is gone.
    std::vector<std::unique_ptr<FreeWatch>> *watches = nullptr;
};

} // namespace

void TestViewerPlayback::replacedFramesFreedOffGuiThread_data()
{
    QTest::addColumn<QSize>("secondSize");
    QTest::addColumn<bool>("close");
    // 2048 x 2048 RGB32 frames are large enough to be handed to the release thread.
    QTest::newRow("next frame, in place") << QSize(2048, 2048) << false;
    // A different height makes the viewer refit instead of replacing the frame in place.
    QTest::newRow("next frame, refitted") << QSize(2048, 4096) << false;
    QTest::newRow("closed") << QSize(2048, 2048) << true;
}

// Freeing a huge frame takes longer than a frame may: the GUI thread lets it go
// to the release thread and shows the next one at once.
void TestViewerPlayback::replacedFramesFreedOffGuiThread()
{
    QFETCH(QSize, secondSize);
    QFETCH(bool, close);
    // Outlives the viewer, which frees the last frame shown.
    std::vector<std::unique_ptr<FreeWatch>> watches;
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    auto *fake = new WatchedFramesMovie(
        QList<FakeMovieProxy::Frame>{{QSize(2048, 2048), 100, Qt::red}, {secondSize, 100, Qt::green}});
    fake->watches = &watches;
    QVERIFY(v->showAnimation(takeOwnership(fake)));
    // Stopped so only nextFrame or closeImage replaces the first frame.
    v->stopAnimation();
    QCoreApplication::processEvents(); // painted once
    // Painting asked for exactly one pixmap, frame 0's.
    QCOMPARE(watches.size(), size_t(1));
    if (close) {
        v->closeImage();
    } else {
        v->nextFrame();
        QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::green));
    }
    // Waits for the release thread so the checks below see the free.
    IQBackgroundRelease::waitForDone();
    QVERIFY(watches.front()->freed());
    // The first frame must be freed, and not on the test's thread.
    QVERIFY(watches.front()->freedOnThread() != QThread::currentThread());
}

void TestViewerPlayback::leavingDoesNotWaitForTheNextFrame_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("closed") << QStringLiteral("close");
    QTest::newRow("another picture") << QStringLiteral("still");
    QTest::newRow("viewer gone") << QStringLiteral("destroy");
}

// Switching away from a playing animation whose next frame is still decoding
// (a huge canvas takes seconds) returns at once; the decode ends elsewhere.
void TestViewerPlayback::leavingDoesNotWaitForTheNextFrame()
{
    QFETCH(QString, leave);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    // The gate holds the source's decode until it is opened.
    auto gate = std::make_shared<DecodeGate>();
    QVERIFY(v->showAnimation(std::make_unique<QPrefetchingMovie>(std::make_unique<HeldMovieSource>(gate), QSize())));
    QVERIFY(v->isAnimation());
    // Returns once the next frame's decode has started, so leaving below meets a decode that is
    // held.
    gate->waitForDecode();
    // If leaving blocks on the decode, only this thread opens the gate after its wait, and the
    // test then fails instead of hanging.
    std::thread watchdog([gate] { gate->openUnlessStoppedWithin(30); });
    if (leave == QLatin1String("close"))
        v->closeImage();
    else if (leave == QLatin1String("still"))
        v->showImage(solidPixmap(8, 8));
    else
        delete v;
    // Read before the gate is released: an open gate here means the call only returned after the
    // watchdog let the decode end.
    const bool returnedWhileHeld = !gate->isOpen();
    gate->stop();
    watchdog.join();
    QVERIFY(returnedWhileHeld);
    // Waits for decodes left running after leaving, so the gate's freeing thread can be read.
    QPrefetchingMovie::waitForLeftovers();
    // The source must be freed, and off the test's thread.
    QVERIFY(gate->freedOnThread() && gate->freedOnThread() != QThread::currentThread());
}

void TestViewerPlayback::togglePlaybackAndLoopSwitch()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    QVERIFY(v->showAnimation(takeOwnership(new FakeMovieProxy(FakeMovieProxy::uniform(3)))));
    QSignalSpy paused(v, &GraphicsImageViewer::animationPaused);
    // Pausing emits one signal.
    v->togglePlayback();
    QCOMPARE(paused.count(), 1);
    QVERIFY(!frameTimer(v)->isActive());
    // Resuming emits a pause and a resume, as startAnimation does, bringing the count to 3.
    v->togglePlayback();
    QCOMPARE(paused.count(), 3);
    QCOMPARE(paused.last().at(0).toBool(), false);
    QVERIFY(frameTimer(v)->isActive());

    // Loop off, then stopped, so the switch below starts from a paused viewer.
    v->setLoopPlayback(false);
    v->stopAnimation();
    paused.clear();
    v->setLoopPlayback(true); // false -> true with a source starts playing
    QVERIFY(frameTimer(v)->isActive());
    QCOMPARE(paused.last().at(0).toBool(), false);
}

void TestViewerPlayback::smoothScrollTargets()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    // A 4000 x 12000 picture at scale 1 leaves room to scroll down several steps.
    v->showImage(solidPixmap(4000, 12000));
    v->zoom(1.0f);
    auto *vertical = v->findChild<QTimeLine *>(QStringLiteral("verticalScroll"));
    QVERIFY(vertical);
    const int start = v->verticalScrollBar()->value();
    // The first step aims 220 below the bar.
    v->scrollDown();
    QCOMPARE(vertical->endFrame(), start + 220);
    // A step during a running scroll adds 286 to the previous target rather than 220 to the bar:
    // 220 + 286 = 506, then 792.
    v->scrollDown();
    QCOMPARE(vertical->endFrame(), start + 506);
    v->scrollDown();
    QCOMPARE(vertical->endFrame(), start + 792);
    // Each scroll runs 150 ms, updated every 7 ms, slowing towards its end.
    QCOMPARE(vertical->duration(), 150);
    QCOMPARE(vertical->updateInterval(), 7);
    QCOMPARE(vertical->easingCurve().type(), QEasingCurve::OutSine);

    // The other way restarts from where the bar is now.
    const int now = v->verticalScrollBar()->value();
    // Reversing starts from the bar's current value, not the old target, and goes 220 back.
    v->scrollUp();
    QCOMPARE(vertical->startFrame(), now);
    QCOMPARE(vertical->endFrame(), now - 220);

    // Once the animation ends, the bar lands exactly on the target.
    QTRY_COMPARE(vertical->state(), QTimeLine::NotRunning);
    QCOMPARE(v->verticalScrollBar()->value(), now - 220);
}

void TestViewerPlayback::smoothScrollReachesImageEdge()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    v->setFitOriginal();
    auto *horizontal = v->findChild<QTimeLine *>(QStringLiteral("horizontalScroll"));
    // Twenty steps left ask for far more than the view can move.
    for (int i = 0; i < 20; ++i)
        v->scrollLeft();
    // Waits for the last scroll animation to end before checking the edge.
    QTRY_COMPARE(horizontal->state(), QTimeLine::NotRunning);
    // The target lies far beyond the image; the view stops at its left edge.
    QCOMPARE(v->scaledImageArea().left(), 0);
}

QTEST_MAIN(TestViewerPlayback)
#include "tst_viewerplayback.moc"
