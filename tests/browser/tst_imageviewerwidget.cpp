// The viewer widget: commands, relays, the preamble before each picture, playback
// commands, passive previews and the cursor timer.
#include "browser/graphicsimageviewer.h"
#include "browser/imageviewerwidget.h"
#include "tests/browser/fakemovieproxy.h"
#include "tests/browser/viewertesthelpers.h"

#include <QTimer>
#include <QtTest>

// Qt Test runs each private slot as its own test, with initTestCase first. Each test that needs a
// widget builds its own, so no state carries over between tests.
class TestImageViewerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showImageNullKeepsPicture();
    void showImageFromQImage();
    void preambleStopsRunningAnimation();
    void keepingAnimationThenSeek();
    void seekOutOfRangeOnlyStops();
    void showAnimationReportsWhetherTaken();
    void stepCommands();
    void hiddenWidgetRelaysNoScale();
    void commandSignalsReachViewer();
    void disableInteractionMakesPassivePreview();
    void adoptedViewer();
    void cursorTimer();
    void movieProxyTypeRegistered();

private:
    // A visible 800x600 top-level window whose only content is the ImageViewerWidget, laid out
    // with no margins. Waiting for exposure gives the widget its real size before a picture is
    // shown, and a hidden widget relays no scale signals.
    struct Host
    {
        Host()
        {
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            // Created without a parent and handed to the layout, which reparents it to window.
            // Destroying window at the end of the test deletes it, so the raw pointer is never
            // freed by hand.
            widget = new ImageViewerWidget;
            layout->addWidget(widget);
            window.resize(800, 600);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        GraphicsImageViewer *viewer() const { return widget->imageViewer(); }
        QWidget window;
        ImageViewerWidget *widget = nullptr;
    };
    // Wraps a FakeMovieProxy with the given number of uniform frames in the owning pointer that
    // showAnimation takes. When fake is given, it receives the raw pointer so the test can inspect
    // the source after ownership passes on. That pointer stays usable only while the widget keeps
    // the source; valid false yields a source that showAnimation refuses.
    static std::unique_ptr<QMovieProxy> fakeSource(int frames, FakeMovieProxy **fake = nullptr,
                                                   bool valid = true)
    {
        auto *source = new FakeMovieProxy(FakeMovieProxy::uniform(frames), valid);
        if (fake)
            *fake = source;
        return std::unique_ptr<QMovieProxy>(source);
    }
    // Looks up the viewer's playback timer by object name; isActive on it tells whether frames are
    // advancing. findChild returns null when no child has that name, and the tests dereference the
    // result directly.
    static QTimer *frameTimer(GraphicsImageViewer *v)
    {
        return v->findChild<QTimer *>(QStringLiteral("frameTimer"));
    }
};

void TestImageViewerWidget::initTestCase()
{
    // Test mode points QStandardPaths at separate test locations, so anything the widget stores
    // there stays away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestImageViewerWidget::showImageNullKeepsPicture()
{
    Host host;
    // showImage reports whether it took the picture. The 64x48 red pixmap is taken, while an empty
    // pointer is refused and leaves the red picture in place.
    QVERIFY(host.widget->showImage(solidPixmap(64, 48, Qt::red)));
    QVERIFY(!host.widget->showImage(std::unique_ptr<QPixmap>()));
    QCOMPARE(QColor(host.widget->currentImage().pixel(3, 3)), QColor(Qt::red));
    QVERIFY(host.widget->hasImage());
    QCOMPARE(host.widget->sourceSize(), QSize(64, 48));
    // Null pictures passed to replaceImage and showImageKeepingAnimation are dropped the same way,
    // so pixel (3,3) stays red.
    host.widget->replaceImage(nullptr);
    host.widget->showImageKeepingAnimation(nullptr);
    QCOMPARE(QColor(host.widget->currentImage().pixel(3, 3)), QColor(Qt::red));

    // closeImage empties the widget: hasImage turns false and currentImage becomes a null image.
    host.widget->closeImage();
    QVERIFY(!host.widget->hasImage());
    QVERIFY(host.widget->currentImage().isNull());
}

void TestImageViewerWidget::showImageFromQImage()
{
    Host host;
    // A 2000x1500 picture is larger than the 800x600 window, so fitting it gives a scale below
    // 1.0. The checks below show that this fit scale is also the lowest scale the range allows,
    // with 10.0 at the top.
    host.widget->setExpandImage(false);
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QSignalSpy range(host.widget, &ImageViewerWidget::scaleRangeChanged);
    QSignalSpy scale(host.widget, &ImageViewerWidget::scaleChanged);
    // Taking one picture emits scaleRangeChanged and scaleChanged once each, and the scale carried
    // by the signal equals currentScale.
    QVERIFY(host.widget->showImage(image));
    QCOMPARE(range.count(), 1);
    QCOMPARE(scale.count(), 1);
    QCOMPARE(host.widget->currentScale(), scale.at(0).at(0).toDouble());
    QCOMPARE(host.widget->minScale(), host.widget->currentScale());
    QCOMPARE(host.widget->maxScale(), 10.0);
    QCOMPARE(host.widget->fitMode(), FitToWindow);
    QVERIFY(host.widget->imageArea().width() > 0);
}

void TestImageViewerWidget::preambleStopsRunningAnimation()
{
    Host host;
    // The spy is attached after the four-frame animation starts, so it counts only the signals of
    // the next showImage.
    QVERIFY(host.widget->showAnimation(fakeSource(4)));
    QSignalSpy paused(host.widget, &ImageViewerWidget::animationPaused);
    QVERIFY(host.widget->showImage(solidPixmap(40, 30)));
    QCOMPARE(paused.count(), 2); // the preamble, then closeImage
    QVERIFY(paused.at(0).at(0).toBool() && paused.at(1).at(0).toBool());

    QVERIFY(host.widget->showAnimation(fakeSource(4)));
    // Clearing after the second showAnimation leaves only the third call's signals in the spy.
    paused.clear();
    QVERIFY(host.widget->showAnimation(fakeSource(4)));
    QCOMPARE(paused.count(), 4);
    QCOMPARE(paused.at(0).at(0).toBool(), true);  // preamble
    QCOMPARE(paused.at(1).at(0).toBool(), true);  // closeImage
    QCOMPARE(paused.at(2).at(0).toBool(), true);  // startAnimation stops first
    QCOMPARE(paused.at(3).at(0).toBool(), false); // and plays
}

void TestImageViewerWidget::keepingAnimationThenSeek()
{
    Host host;
    FakeMovieProxy *fake = nullptr;
    QVERIFY(host.widget->showAnimation(fakeSource(8, &fake)));
    QSignalSpy paused(host.widget, &ImageViewerWidget::animationPaused);
    QSignalSpy frames(host.widget, &ImageViewerWidget::frameChanged);
    // The still picture stops playback, with one animationPaused(true) and an idle frame timer,
    // but the source is kept, so the seek below still works.
    host.widget->showImageKeepingAnimation(solidPixmap(40, 30, Qt::white));
    QCOMPARE(paused.count(), 1);
    QCOMPARE(paused.at(0).at(0).toBool(), true);
    QCOMPARE(QColor(host.widget->currentImage().pixel(0, 0)), QColor(Qt::white));
    QVERIFY(!frameTimer(host.viewer())->isActive());

    // Seeking to frame 5 of 8 emits one frameChanged(5), moves the fake to frame 5 and shows that
    // frame in place of the white still.
    host.widget->seek(5);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(frames.at(0).at(0).toInt(), 5);
    QCOMPARE(fake->current, 5);
    QCOMPARE(QColor(host.widget->currentImage().pixel(0, 0)), fake->frames.at(5).color.toRgb());
}

void TestImageViewerWidget::seekOutOfRangeOnlyStops()
{
    Host host;
    FakeMovieProxy *fake = nullptr;
    QVERIFY(host.widget->showAnimation(fakeSource(3, &fake)));
    QVERIFY(frameTimer(host.viewer())->isActive());
    QSignalSpy frames(host.widget, &ImageViewerWidget::frameChanged);
    QSignalSpy paused(host.widget, &ImageViewerWidget::animationPaused);
    // -1 lies outside the three frames. The seek stops the timer with one animationPaused, emits
    // no frameChanged and leaves the source on frame 0.
    host.widget->seek(-1);
    QVERIFY(!frameTimer(host.viewer())->isActive());
    QCOMPARE(paused.count(), 1);
    QCOMPARE(frames.count(), 0);
    QCOMPARE(fake->current, 0);

    // Without a source the playback commands do nothing.
    host.widget->closeImage();
    // Clearing here drops anything closeImage emitted, so the count below covers only the five
    // playback commands.
    paused.clear();
    host.widget->seek(1);
    host.widget->frameStep();
    host.widget->pauseResumePlayback();
    host.widget->startPlayback();
    host.widget->stopPlayback();
    QCOMPARE(paused.count(), 0);
}

void TestImageViewerWidget::showAnimationReportsWhetherTaken()
{
    Host host;
    QVERIFY(host.widget->showAnimation(fakeSource(3)));
    QVERIFY(frameTimer(host.viewer())->isActive());
    QSignalSpy paused(host.widget, &ImageViewerWidget::animationPaused);

    bool destroyed = false;
    FakeMovieProxy *bad = nullptr;
    auto source = fakeSource(3, &bad, false);
    // The fake writes through this pointer when it is destroyed, which lets the check below see
    // that the refused source did not outlive the call.
    bad->destroyed = &destroyed;
    QVERIFY(!host.widget->showAnimation(std::move(source)));
    QVERIFY(destroyed); // refused sources are destroyed here
    // The running animation is left alone.
    QCOMPARE(paused.count(), 0);
    QVERIFY(frameTimer(host.viewer())->isActive());
    QVERIFY(!host.widget->showAnimation(nullptr));
}

void TestImageViewerWidget::stepCommands()
{
    Host host;
    FakeMovieProxy *fake = nullptr;
    QVERIFY(host.widget->showAnimation(fakeSource(5, &fake)));
    QSignalSpy frames(host.widget, &ImageViewerWidget::frameChanged);
    // The five frames start at 0. frameStep stops the timer and moves to frame 1; two steps back
    // go from 1 to 0 and then wrap round to the last frame, 4.
    host.widget->frameStep();
    QVERIFY(!frameTimer(host.viewer())->isActive());
    QCOMPARE(frames.last().at(0).toInt(), 1);
    host.widget->frameStepBack();
    host.widget->frameStepBack();
    QCOMPARE(frames.last().at(0).toInt(), 4);

    QSignalSpy paused(host.widget, &ImageViewerWidget::animationPaused);
    // pauseResumePlayback toggles. From the paused state the first call resumes, with
    // animationPaused(false) and a running timer, and the second pauses again.
    host.widget->pauseResumePlayback();
    QCOMPARE(paused.last().at(0).toBool(), false);
    QVERIFY(frameTimer(host.viewer())->isActive());
    host.widget->pauseResumePlayback();
    QCOMPARE(paused.last().at(0).toBool(), true);

    QSignalSpy finished(host.widget, &ImageViewerWidget::playbackFinished);
    // With looping off, startPlayback runs to the end and emits playbackFinished; wait spins the
    // event loop for up to two seconds for it.
    host.widget->setLoopPlayback(false);
    host.widget->startPlayback();
    QVERIFY(finished.wait(2000));
}

void TestImageViewerWidget::hiddenWidgetRelaysNoScale()
{
    ImageViewerWidget widget; // never shown
    widget.setExpandImage(false);
    widget.resize(800, 600);
    // The viewer emits scaleChanged for the picture and the zoom even while the widget is hidden,
    // yet the widget passes on neither that signal nor scaleRangeChanged.
    QSignalSpy viewerScale(widget.imageViewer(), &GraphicsImageViewer::scaleChanged);
    QSignalSpy scale(&widget, &ImageViewerWidget::scaleChanged);
    QSignalSpy range(&widget, &ImageViewerWidget::scaleRangeChanged);
    QVERIFY(widget.showImage(solidPixmap(4000, 3000)));
    widget.slotZoom(2.0);
    QVERIFY(viewerScale.count() > 0);
    QCOMPARE(scale.count(), 0);
    QCOMPARE(range.count(), 0);
}

void TestImageViewerWidget::commandSignalsReachViewer()
{
    Host host;
    host.widget->setExpandImage(false);
    QVERIFY(host.widget->showImage(solidPixmap(4000, 3000)));
    const double fit = host.widget->currentScale();
    // slotZoomIn multiplies the scale by 1.2 and switches to FreeZoom; the expected value starts
    // from the fit scale cut to float precision.
    host.widget->slotZoomIn();
    QCOMPARE(host.widget->currentScale(), asFloat(float(fit) * 1.2));
    QCOMPARE(host.widget->fitMode(), FreeZoom);
    host.widget->slotZoomOut();
    // After zooming out, OriginalSize sets exactly 1.0, and FitToWindow later restores the first
    // fit scale.
    host.widget->setFitMode(OriginalSize);
    QCOMPARE(host.widget->currentScale(), 1.0);
    QCOMPARE(host.widget->fitMode(), OriginalSize);
    host.widget->setFitMode(FreeZoom); // ignored
    QCOMPARE(host.widget->fitMode(), OriginalSize);
    host.widget->setFitMode(FitToWindow);
    QCOMPARE(host.widget->currentScale(), fit);
    // The widget's own command signals are connected to the viewer, so emitting them from the test
    // changes the viewer's fit mode, zoom lock and filter.
    emit host.widget->fitWidth();
    QCOMPARE(host.widget->fitMode(), FitToWidth);
    emit host.widget->toggleLockZoom();
    QVERIFY(host.widget->lockZoomEnabled());
    emit host.widget->setFilterNearest();
    QCOMPARE(host.widget->scalingFilter(), NearestFilter);
}

void TestImageViewerWidget::disableInteractionMakesPassivePreview()
{
    Host host;
    host.widget->setExpandImage(false);
    // disableInteraction cuts the command connections and also turns off interaction on the
    // viewer, leaving a passive preview.
    host.widget->disableInteraction();
    QVERIFY(!host.widget->isConnected());
    QVERIFY(!host.viewer()->interactionIsEnabled());
    QVERIFY(host.widget->showImage(solidPixmap(4000, 3000)));
    const double fit = host.widget->currentScale();
    // None of zoom in, fitOriginal or scrollDown reaches the viewer now, so scale and fit mode
    // stay at the fit.
    host.widget->slotZoomIn();
    emit host.widget->fitOriginal();
    emit host.widget->scrollDown();
    QCOMPARE(host.widget->currentScale(), fit);
    QCOMPARE(host.widget->fitMode(), FitToWindow);

    // A direct zoom still works, and so do the lock toggles.
    host.widget->slotZoom(0.5);
    QCOMPARE(host.widget->currentScale(), 0.5);
    emit host.widget->toggleLockView();
    QVERIFY(host.widget->lockViewEnabled());

    // Frames still reach the information panel's histogram.
    QSignalSpy frames(host.widget, &ImageViewerWidget::frameChanged);
    QVERIFY(host.widget->showAnimation(fakeSource(3)));
    QCOMPARE(frames.count(), 1);

    // Twice is harmless; enabling again reconnects once.
    host.widget->disableInteraction();
    host.widget->enableInteraction();
    // The second enableInteraction must not add a second set of connections. Lock view is on, and
    // a doubled connection would toggle it twice and leave it on.
    host.widget->enableInteraction();
    QVERIFY(host.widget->isConnected());
    host.widget->slotZoomIn();
    QCOMPARE(host.widget->fitMode(), FreeZoom);
    emit host.widget->toggleLockView(); // connected once: one toggle
    QVERIFY(!host.widget->lockViewEnabled());
}

void TestImageViewerWidget::adoptedViewer()
{
    // Created without a parent; the widget's constructor adopts it as a child and shows it inside
    // itself.
    auto *viewer = new GraphicsImageViewer;
    // QPointer clears itself when the viewer is deleted, so it can still be checked after the
    // widget is gone.
    QPointer<GraphicsImageViewer> guard(viewer);
    {
        ImageViewerWidget widget(viewer);
        QCOMPARE(widget.imageViewer(), viewer);
        QCOMPARE(viewer->parentWidget(), &widget);
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(viewer->isVisible());
        QSignalSpy scale(&widget, &ImageViewerWidget::scaleChanged);
        QVERIFY(widget.showImage(solidPixmap(4000, 3000)));
        QCOMPARE(scale.count(), 1);
    }
    // Leaving the scope destroys the widget, and with it the adopted child viewer.
    QVERIFY(guard.isNull());
}

void TestImageViewerWidget::cursorTimer()
{
    Host host;
    QVERIFY(host.widget->showImage(solidPixmap(40, 30)));
    // Moving the mouse with no button held keeps the cursor and restarts the timer;
    // when it runs out the cursor is still there.
    QTest::mouseMove(host.widget->imageViewer()->viewport(), QPoint(100, 100));
    // An event built by hand with no button held, sent straight to the widget rather than to the
    // viewport.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 100), QPointF(120, 100),
                     host.widget->mapToGlobal(QPointF(120, 100)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(host.widget, &move);
    QCOMPARE(host.widget->cursor().shape(), Qt::ArrowCursor);
    // Waits 1100 ms so the restarted timer can run out before the cursor is checked again.
    QTest::qWait(1100);
    QCOMPARE(host.widget->cursor().shape(), Qt::ArrowCursor);
    host.widget->hideCursorTimed(true);
    host.widget->showCursor();
    QCOMPARE(host.widget->cursor().shape(), Qt::ArrowCursor);
}

void TestImageViewerWidget::movieProxyTypeRegistered()
{
    // The pointer type must be known under exactly the name "QMovieProxy*" and must be the same
    // type that fromType gives.
    const QMetaType type = QMetaType::fromName("QMovieProxy*");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<QMovieProxy *>());
}

// QTEST_MAIN supplies main, which creates the application and runs the slots. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestImageViewerWidget)
#include "tst_imageviewerwidget.moc"
