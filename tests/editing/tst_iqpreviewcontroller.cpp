#include "editing/iqpreviewcontroller.h"
#include "pipeline/qprefetchingmovie.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

// The live preview on its own: which changes render, on what, and the frames
// it converts. Settings turn by a quarter, so a render is told by its size.
class TestIQPreviewController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void changeRenders_data();
    void changeRenders();
    void gatedChangeRendersWhenGateEnds();
    void framesConvertedUnlessOriginalShown();
    void unchangedFrameKeepsItsPixels();
    void clearLetsGo();
    void stillRendersOffCallersThread();
    void newestStillRenderWins_data();
    void newestStillRenderWins();
    void originalLetGoShowsLastRender_data();
    void originalLetGoShowsLastRender();
    void framesWorkedAheadTakenAsTheyAre();
    void renderCutShortOnceDropped_data();
    void renderCutShortOnceDropped();

private:
    // Far apart on the controller's clock: no change falls inside the gate.
    void later() { now += 10 * IQPreviewGate::gateMs; }
    // A still shown, then turned once the gate has passed.
    void showAndTurn(IQPreviewController& preview)
    {
        preview.setClock([this] { return now; });
        preview.showStill(QImage(wide, QImage::Format_RGB32));
        later();
        preview.settingsChanged(ConvertModule::Rotate);
    }

    IQConvertSettings settings;
    qint64 now = 1000;
    const QSize wide{40, 20};
};

void TestIQPreviewController::init()
{
    settings = IQConvertSettings();
    settings.rotateEnabled = true;
    settings.rotateMode = 2;
    settings.resizeEnabled = false;
}

void TestIQPreviewController::changeRenders_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<quint32>("module");
    // "still", "frame" or "" for no render.
    QTest::addColumn<QString>("rendered");
    const quint32 rotate = ConvertModule::Rotate, text = ConvertModule::Text, rename = ConvertModule::Rename;
    QTest::newRow("still, turn") << "still" << rotate << "still";
    QTest::newRow("still, text") << "still" << text << "still";
    QTest::newRow("still, rename") << "still" << rename << "";
    QTest::newRow("unreadable still") << "unreadable" << rotate << "";
    QTest::newRow("paused animation") << "paused" << rotate << "frame";
    QTest::newRow("playing animation") << "playing" << rotate << "";
    QTest::newRow("animation before its first frame") << "no frame" << text << "";
    QTest::newRow("nothing shown") << "nothing" << rotate << "";
}

void TestIQPreviewController::changeRenders()
{
    QFETCH(QString, shown);
    QFETCH(quint32, module);
    QFETCH(QString, rendered);
    IQPreviewController preview(&settings);
    preview.setClock([this] { return now; });
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    QSignalSpy frames(&preview, &IQPreviewController::frameRendered);

    if (shown == "still") {
        preview.showStill(QImage(wide, QImage::Format_RGB32));
    } else if (shown == "unreadable") {
        preview.showStill(QImage());
    } else if (shown != "nothing") {
        preview.showAnimation();
        preview.setPlaying(shown == "playing");
        if (shown != "no frame") {
            QPixmap frame(wide);
            frame.fill(Qt::red);
            preview.filterFrame(frame);
        }
    }
    later();
    preview.settingsChanged(ConvertModule::ModuleType(module));

    QTRY_VERIFY(!preview.rendering());
    QCOMPARE(stills.size(), rendered == "still" ? 1 : 0);
    QCOMPARE(frames.size(), rendered == "frame" ? 1 : 0);
    QSignalSpy& spy = rendered == "still" ? stills : frames;
    if (!rendered.isEmpty())
        QCOMPARE(spy.first().first().value<QImage>().size(), wide.transposed());
}

// A turn right after the picture waits for the gate and is not lost.
void TestIQPreviewController::gatedChangeRendersWhenGateEnds()
{
    IQPreviewController preview(&settings);
    preview.setClock([this] { return now; });
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    preview.showStill(QImage(wide, QImage::Format_RGB32));
    preview.settingsChanged(ConvertModule::Rotate);
    QCOMPARE(stills.size(), 0);
    QVERIFY(stills.wait(5000));
    QCOMPARE(stills.first().first().value<QImage>().size(), wide.transposed());
}

void TestIQPreviewController::framesConvertedUnlessOriginalShown()
{
    IQPreviewController preview(&settings);
    preview.showAnimation();
    QPixmap frame(wide);
    frame.fill(Qt::red);
    preview.filterFrame(frame);
    QCOMPARE(frame.size(), wide.transposed());
    QCOMPARE(preview.rawFrame().size(), wide);

    // The original is looked at: frames pass unchanged but still become the source.
    preview.setShowConverted(false);
    QPixmap next(QSize(30, 10));
    next.fill(Qt::blue);
    preview.filterFrame(next);
    QCOMPARE(next.size(), QSize(30, 10));
    QCOMPARE(preview.rawFrame().size(), QSize(30, 10));

    // Paused, the frame on screen is rendered anew on a worker once the
    // original is let go.
    QSignalSpy frames(&preview, &IQPreviewController::frameRendered);
    preview.setShowConverted(true);
    preview.renderAll();
    QVERIFY(frames.wait(5000));
    QCOMPARE(frames.first().first().value<QImage>().size(), QSize(10, 30));
}

// A frame the settings leave as it is goes back as the same pixels: an opaque
// frame with an alpha channel is neither searched nor copied for its pixmap.
void TestIQPreviewController::unchangedFrameKeepsItsPixels()
{
    settings.rotateEnabled = false;
    IQPreviewController preview(&settings);
    preview.showAnimation();
    QImage opaque(wide, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::red);
    QPixmap frame = QPixmap::fromImage(opaque, Qt::NoOpaqueDetection);
    const uchar* bits = frame.toImage().constBits();
    opaque = QImage();
    preview.filterFrame(frame);
    QCOMPARE(frame.toImage().constBits(), bits);
    QCOMPARE(QColor(frame.toImage().pixel(3, 3)), QColor(Qt::red));
}

void TestIQPreviewController::clearLetsGo()
{
    IQPreviewController preview(&settings);
    preview.setClock([this] { return now; });
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    preview.showStill(QImage(wide, QImage::Format_RGB32));
    QCOMPARE(preview.original().size(), wide);
    preview.settingsChanged(ConvertModule::Rotate); // waits for the gate
    preview.clear();
    QVERIFY(preview.original().isNull());
    QVERIFY(preview.rawFrame().isNull());
    preview.renderAll();
    later();
    preview.settingsChanged(ConvertModule::Resize);
    QVERIFY(!stills.wait(IQPreviewGate::gateMs + 100));
}

// A still's render costs as much as the picture is large: the change
// returns at once and the picture comes when the worker is done.
void TestIQPreviewController::stillRendersOffCallersThread()
{
    IQPreviewController preview(&settings);
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    showAndTurn(preview);
    QCOMPARE(stills.size(), 0);
    QVERIFY(preview.rendering());
    QVERIFY(stills.wait(5000));
    QCOMPARE(stills.first().first().value<QImage>().size(), wide.transposed());
    QVERIFY(!preview.rendering());

    // The whole picture anew, as the original view ends.
    preview.renderAll();
    QVERIFY(stills.wait(5000));
    QCOMPARE(stills.last().first().value<QImage>().size(), wide.transposed());
}

void TestIQPreviewController::newestStillRenderWins_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("another change") << "change";
    QTest::newRow("original looked at") << "original";
    QTest::newRow("another picture") << "picture";
    QTest::newRow("nothing shown") << "clear";
}

// Renders asked for one right after another: only the newest is shown, and
// one overtaken by the original, another picture or none is not shown at all.
void TestIQPreviewController::newestStillRenderWins()
{
    QFETCH(QString, then);
    settings.rotateEnabled = false;
    settings.textEnabled = true;
    IQPreviewController preview(&settings);
    preview.setClock([this] { return now; });
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    QImage picture(wide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    preview.showStill(picture);
    later();
    // A turn, then a text: the text's overlay-only render must still turn.
    settings.rotateEnabled = true;
    preview.settingsChanged(ConvertModule::Rotate);
    if (then == "change") {
        settings.text = QStringLiteral("A");
        preview.settingsChanged(ConvertModule::Text);
        QVERIFY(stills.wait(5000));
        QTRY_VERIFY(!preview.rendering());
        QCOMPARE(stills.size(), 1);
        QCOMPARE(stills.first().first().value<QImage>().size(), wide.transposed());
        return;
    }
    if (then == "original")
        preview.setShowConverted(false);
    else if (then == "picture")
        preview.showStill(QImage(QSize(8, 8), QImage::Format_RGB32));
    else
        preview.clear();
    QVERIFY(!preview.rendering());
    QVERIFY(!stills.wait(300));
}

void TestIQPreviewController::originalLetGoShowsLastRender_data()
{
    QTest::addColumn<QString>("meanwhile");
    // The picture reshown: the render before the original was looked at, one
    // done since, or none (a render is needed).
    QTest::addColumn<QString>("reshown");
    QTest::newRow("nothing") << "" << "before";
    QTest::newRow("a change rendered") << "change" << "since";
    QTest::newRow("new settings rendered") << "all" << "since";
    QTest::newRow("a change whose render was dropped") << "dropped" << "";
    QTest::newRow("another picture") << "picture" << "";
}

// The original looked at and let go: the last render comes back at once,
// with nothing rendered, unless something changed since it was asked for.
void TestIQPreviewController::originalLetGoShowsLastRender()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, reshown);
    IQPreviewController preview(&settings);
    QSignalSpy stills(&preview, &IQPreviewController::stillRendered);
    showAndTurn(preview);
    QVERIFY(stills.wait(5000));
    const QImage before = stills.takeFirst().first().value<QImage>();
    QCOMPARE(before.size(), wide.transposed());

    settings.rotateEnabled = false;
    if (meanwhile == "dropped") {
        later();
        preview.settingsChanged(ConvertModule::Rotate);
    }
    preview.setShowConverted(false);
    if (meanwhile == "change") {
        later();
        preview.settingsChanged(ConvertModule::Rotate);
        QTRY_VERIFY(!preview.rendering());
    } else if (meanwhile == "all") {
        preview.renderAll();
        QTRY_VERIFY(!preview.rendering());
    } else if (meanwhile == "picture") {
        preview.showStill(QImage(wide, QImage::Format_RGB32));
    }
    preview.setShowConverted(true);
    stills.clear();
    QCOMPARE(preview.reshowStill(), !reshown.isEmpty());
    QCOMPARE(stills.size(), reshown.isEmpty() ? 0 : 1);
    if (reshown == "before")
        QCOMPARE(stills.first().first().value<QImage>().cacheKey(), before.cacheKey());
    else if (reshown == "since")
        QCOMPARE(stills.first().first().value<QImage>().size(), wide);
    QVERIFY(!preview.rendering());
}

// A frame the player converted as it decoded it is shown as it is: nothing
// is converted on the caller's thread. One converted before the last change
// is shown while playing; paused, it is rendered anew on a worker.
void TestIQPreviewController::framesWorkedAheadTakenAsTheyAre()
{
    IQPreviewController preview(&settings);
    preview.setClock([this] { return now; });
    preview.showAnimation();
    QSignalSpy frames(&preview, &IQPreviewController::frameRendered);
    QImage decoded(wide, QImage::Format_RGB32);
    decoded.fill(Qt::red);
    // Not what the settings make of it, so that a conversion here shows.
    QImage worked(wide, QImage::Format_RGB32);
    worked.fill(Qt::green);
    preview.frameWork()->publish(decoded, worked, preview.frameWork()->version());
    preview.setPlaying(true);
    QPixmap frame = QPixmap::fromImage(decoded, Qt::NoOpaqueDetection);
    preview.filterFrame(frame);
    QCOMPARE(frame.toImage().constBits(), worked.constBits());
    QCOMPARE(preview.rawFrame().cacheKey(), decoded.cacheKey());

    later();
    settings.rotateEnabled = false;
    preview.settingsChanged(ConvertModule::Rotate);
    frame = QPixmap::fromImage(decoded, Qt::NoOpaqueDetection);
    preview.filterFrame(frame);
    QCOMPARE(frame.toImage().constBits(), worked.constBits());
    QVERIFY(!preview.rendering());

    preview.setPlaying(false);
    frame = QPixmap::fromImage(decoded, Qt::NoOpaqueDetection);
    preview.filterFrame(frame);
    QCOMPARE(frame.toImage().constBits(), worked.constBits());
    QVERIFY(preview.rendering());
    QVERIFY(frames.wait(5000));
    const QImage rendered = frames.last().first().value<QImage>();
    QCOMPARE(rendered.size(), wide);
    QCOMPARE(QColor(rendered.pixel(1, 1)), QColor(Qt::red));

    // Another picture: the frame kept for the player is let go.
    preview.showStill(QImage(wide, QImage::Format_RGB32));
    quint64 version = 0;
    QVERIFY(!preview.frameWork()->workedFor(decoded, &worked, &version));
}

void TestIQPreviewController::renderCutShortOnceDropped_data()
{
    QTest::addColumn<bool>("text");
    // The drop check's answer turns to yes at this question; never when 0.
    QTest::addColumn<int>("droppedAt");
    QTest::newRow("never dropped") << true << 0;
    QTest::newRow("dropped before the turn") << false << 1;
    QTest::newRow("dropped during the turn") << false << 2;
    QTest::newRow("dropped during the turn, overlays to come") << true << 2;
    QTest::newRow("dropped before the overlays") << true << 3;
}

// A worker's render asks its drop check between its steps and goes no
// further once dropped; the render after it starts from the source.
void TestIQPreviewController::renderCutShortOnceDropped()
{
    QFETCH(bool, text);
    QFETCH(int, droppedAt);
    settings.textEnabled = text;
    settings.text = QStringLiteral("A");
    IQRTConvertEngine engine(&settings);
    QImage picture(wide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    engine.setSourceImage(picture);

    int asked = 0;
    const IQTaskRunner::StaleCheck dropped = [&] { return ++asked == droppedAt || (droppedAt && asked > droppedAt); };
    const QImage image = IQPreviewController::renderUnlessDropped(engine, IQRTConvertEngine::AllStages, dropped);
    if (droppedAt == 0) {
        QCOMPARE(image.size(), wide.transposed());
        QVERIFY(asked > 0);
        return;
    }
    QVERIFY(image.isNull());
    QCOMPARE(asked, droppedAt);
    // An overlay change next: the turn the dropped render did not finish is done again.
    const QImage next = IQPreviewController::renderUnlessDropped(engine, IQRTConvertEngine::OverlayStageB, [] {
        return false;
    });
    QCOMPARE(next.size(), wide.transposed());
}

QTEST_MAIN(TestIQPreviewController)
#include "tst_iqpreviewcontroller.moc"
