/*
 * Checks the editing screen's live preview. A settings change emitted by the option panel
 * re-renders the shown picture on a worker: some changes render at once, some only after a 300 ms
 * gate on a clock the test controls, and a rename never. Results are compared with what
 * IQConvertEngine writes for the same settings, so preview and export agree. Further tests cover
 * holding baButn to see the original, the animation bar's pause, step and seek controls, and
 * settings changes on paused and playing animations. A last test checks that overlay-only renders
 * of the realtime engine leave earlier results untouched.
 */
#include "editing/iqeditingframe.h"

#include "browser/imageviewerwidget.h"
#include "panels/iqbatchoptionframe.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqrtconvertengine.h"
#include "tests/editing/editingfixtures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace EditingFixtures;

// The live preview of the settings, the original view and the animation bar.
class TestEditingPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void changeGate_data();
    void changeGate();
    void renameKeepsGate();
    void textChangesAllRender();
    void droppedChangeRendersLater();
    void pendingFlipJoinsTextRender();
    void originalView();
    void animationControls();
    void settingsWhilePausedReplaceFrame();
    void settingsWhilePlayingReachNextFrames();
    void twoAnimationsOneStepPerClick();
    void overlayRendersKeepEarlierResults();

private:
    // A shown screen over one still, on a clock the test moves.
    std::unique_ptr<IQEditingFrame> stillScreen(QSize size = QSize(400, 200));
    void change(IQEditingFrame* frame, int module, qint64 after);

    QTemporaryDir dir;
    // Test clock in milliseconds; screens built here read it through setClock, and only change()
    // moves it forward.
    qint64 now = 1000000;
};

void TestEditingPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

std::unique_ptr<IQEditingFrame> TestEditingPreview::stillScreen(QSize size)
{
    auto frame = shownScreen();
    if (!frame)
        return nullptr;
    // The lambda captures this, so the frame must not outlive the test object; each test destroys
    // its unique_ptr before returning.
    frame->setClock([this] { return now; });
    const QString path = writeImage(dir, QString("still_%1x%2.png").arg(size.width()).arg(size.height()), size);
    frame->loadFiles({path}, 0);
    return frame;
}

void TestEditingPreview::change(IQEditingFrame* frame, int module, qint64 after)
{
    // Moving the clock before emitting lets the gate see `after` ms pass since the load or the
    // last render: 0 and 299 stay inside the 300 ms gate, 300 does not.
    now += after;
    emit frame->optionPanel()->settingsChanged(ConvertModule::ModuleType(module));
    // The render runs on a worker; what it shows is what counts.
    QVERIFY(QTest::qWaitFor([frame] { return !frame->previewRendering(); }, 10000));
}

namespace {

// Writes into the settings the change that goes with the given module number; an unknown number
// changes nothing. Case 16 toggles, so applying it twice restores the unflipped picture, and case
// 128 appends, so each call changes the text again.
void applyChange(IQConvertSettings* s, int module)
{
    switch (module) {
    case 2:
        s->resizeMode = 0;
        s->resizeWidth = 100;
        break;
    case 4:
        s->renamePrefix = QStringLiteral("x_");
        break;
    case 8:
        s->rotateMode = 2;
        break;
    case 16:
        s->flipHorizontal = !s->flipHorizontal;
        break;
    case 24:
        s->rotateMode = 3;
        break;
    case 64:
        s->borderWidth = 20;
        break;
    case 128:
        s->text += QStringLiteral("Hi");
        break;
    case 256: {
        QImage stamp(40, 40, QImage::Format_ARGB32);
        stamp.fill(Qt::white);
        s->stampImage = stamp;
        break;
    }
    }
}

} // namespace

void TestEditingPreview::changeGate_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("rendered");

    // These four modules are gated: 299 ms is one short of 300 and renders nothing, while 300 ms
    // renders.
    for (int module : {8, 16, 24, 64}) {
        QTest::addRow("%d at once", module) << module << 0 << false;
        QTest::addRow("%d after 299 ms", module) << module << 299 << false;
        QTest::addRow("%d after 300 ms", module) << module << 300 << true;
    }
    // These render even with no time passed.
    for (int module : {2, 128, 256})
        QTest::addRow("%d at once", module) << module << 0 << true;
    // Module 4 only sets a rename prefix, and even 1000 ms later the image stays as it was.
    QTest::newRow("rename never") << 4 << 1000 << false;
}

void TestEditingPreview::changeGate()
{
    QFETCH(int, module);
    QFETCH(int, after);
    QFETCH(bool, rendered);

    auto frame = stillScreen();
    QVERIFY(frame);
    const QImage before = frame->image();
    applyChange(frame->convertSettings(), module);
    change(frame.get(), module, after);
    // The image differs from the one before the change exactly when a render happened.
    QCOMPARE(frame->image() != before, rendered);
    if (rendered && module == 2)
        QCOMPARE(frame->image().size(), QSize(100, 50));
    if (rendered && module == 8)
        QCOMPARE(frame->image().size(), QSize(200, 400));
}

void TestEditingPreview::renameKeepsGate()
{
    auto frame = stillScreen();
    QVERIFY(frame);
    applyChange(frame->convertSettings(), 4);
    // The rename at 1000 ms renders nothing, yet the rotation 100 ms later still renders, so the
    // rename did not restart the gate.
    change(frame.get(), 4, 1000);
    applyChange(frame->convertSettings(), 8);
    change(frame.get(), 8, 100);
    QCOMPARE(frame->image().size(), QSize(200, 400));
}

void TestEditingPreview::textChangesAllRender()
{
    auto frame = stillScreen();
    QVERIFY(frame);
    frame->convertSettings()->text = QStringLiteral("A");
    change(frame.get(), 128, 1000);
    const QImage first = frame->image();
    frame->convertSettings()->text = QStringLiteral("BB");
    // 10 ms after the first text change is well inside 300 ms, yet the second text change renders
    // too.
    change(frame.get(), 128, 10);
    QVERIFY(frame->image() != first);
}

void TestEditingPreview::droppedChangeRendersLater()
{
    // Two flips in quick succession: the second is gated, and rendered when
    // the gate ends, so the preview ends as export writes the picture.
    auto frame = stillScreen();
    QVERIFY(frame);
    const QImage original = frame->image();
    applyChange(frame->convertSettings(), 16);
    change(frame.get(), 16, 1000);
    const QImage flipped = frame->image();
    QVERIFY(flipped != original);
    applyChange(frame->convertSettings(), 16);
    change(frame.get(), 16, 50);
    // The second flip comes 50 ms after the first one rendered, so it is held and the flipped
    // image stays for now.
    QCOMPARE(frame->image(), flipped);
    // QTRY_COMPARE runs the event loop until the held flip renders, which brings back the
    // unflipped picture.
    QTRY_COMPARE(frame->image(), original);

    // The export engine gets its own copy of the settings and the quadrants picture the still was
    // written from; the preview must match its output pixel for pixel.
    IQConvertSettings settings = *frame->convertSettings();
    IQConvertEngine engine(&settings);
    QCOMPARE(frame->image(), engine.convert(quadrants(QSize(400, 200))));
}

void TestEditingPreview::pendingFlipJoinsTextRender()
{
    // A gated flip is pending when an ungated text change renders at once:
    // that render redoes the flip too, or the flip would be lost.
    auto frame = stillScreen();
    QVERIFY(frame);
    applyChange(frame->convertSettings(), 16);
    change(frame.get(), 16, 1000);
    applyChange(frame->convertSettings(), 16);
    change(frame.get(), 16, 50);
    applyChange(frame->convertSettings(), 128);
    change(frame.get(), 128, 10);

    IQConvertSettings settings = *frame->convertSettings();
    IQConvertEngine engine(&settings);
    QCOMPARE(frame->image(), engine.convert(quadrants(QSize(400, 200))));
}

void TestEditingPreview::originalView()
{
    auto frame = stillScreen();
    QVERIFY(frame);
    applyChange(frame->convertSettings(), 2);
    change(frame.get(), 2, 0);
    QCOMPARE(frame->image().size(), QSize(100, 50));
    auto* button = child<QToolButton>(frame.get(), "baButn");
    auto* sizeLabel = child<QLabel>(frame.get(), "sizeLabel");

    // While baButn is pressed, the screen shows the unconverted still and its size.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(frame->image().size(), QSize(400, 200));
    QCOMPARE(frame->image(), quadrants(QSize(400, 200)));
    QCOMPARE(sizeLabel->text(), sizeText(400, 200));
    // A change while the original is held shows once the button is let go.
    frame->convertSettings()->resizeWidth = 80;
    change(frame.get(), 2, 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    // After release, the screen shows the change made while the button was held: width 80 keeps
    // the 2:1 shape, giving 80 x 40.
    QTRY_COMPARE(frame->image().size(), QSize(80, 40));
    QCOMPARE(sizeLabel->text(), sizeText(80, 40));
    QVERIFY(!button->isDown());
}

void TestEditingPreview::animationControls()
{
    const QString anim = writeGif(dir, "controls.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({anim}, 0);

    auto* bar = child<QWidget>(frame.get(), "pageFrame");
    auto* position = child<QLabel>(frame.get(), "positionLabel");
    QVERIFY(bar->isVisible());
    // The fixture's GIF has three frames, and positions are shown 1-based; seeing 2 and then 3
    // proves that playback advances.
    QCOMPARE(child<QLabel>(frame.get(), "durationLabel")->text(), QString("3"));
    QTRY_COMPARE(position->text(), QString("2"));
    QTRY_COMPARE(position->text(), QString("3"));

    QSignalSpy paused(frame->imageViewer(), &ImageViewerWidget::animationPaused);
    QTest::mouseClick(child<QPushButton>(frame.get(), "pauseButton"), Qt::LeftButton);
    QCOMPARE(paused.size(), 1);
    QCOMPARE(paused.at(0).at(0).toBool(), true);
    // Steps and seeks are decoded on a worker: the frame shows once it is there.
    const int at = position->text().toInt();
    QTest::mouseClick(child<QPushButton>(frame.get(), "nextFrameButton"), Qt::LeftButton);
    // at % 3 + 1 is the next position with wrap-around: 3 goes to 1, and 1 goes to 2.
    QTRY_COMPARE(position->text().toInt(), at % 3 + 1);
    QTest::mouseClick(child<QPushButton>(frame.get(), "prevFrameButton"), Qt::LeftButton);
    QTRY_COMPARE(position->text().toInt(), at);

    auto* seekBar = child<QWidget>(frame.get(), "seekBar");
    QTest::mousePress(seekBar, Qt::LeftButton, {}, QPoint(seekBar->width() * 9 / 10, seekBar->height() / 2));
    // The bar maps 90 % of its width to frame 2 x 0.9, truncated: the second frame.
    QTRY_COMPARE(position->text(), QString("2"));
    QCOMPARE(frame->image().pixelColor(5, 5), QColor(Qt::green));

    // Playing again from the play button.
    QTest::mouseClick(child<QPushButton>(frame.get(), "pauseButton"), Qt::LeftButton);
    QCOMPARE(paused.last().at(0).toBool(), false);
    // After resuming, position 1 only comes back by playing past the last frame.
    QTRY_COMPARE(position->text(), QString("1"));
}

void TestEditingPreview::settingsWhilePausedReplaceFrame()
{
    const QString anim = writeGif(dir, "paused.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->setClock([this] { return now; });
    frame->loadFiles({anim}, 0);
    // Loading leaves the position empty until the next frame shows.
    auto* position = child<QLabel>(frame.get(), "positionLabel");
    QVERIFY(position->text().isEmpty());
    QTRY_VERIFY(!position->text().isEmpty());
    QTest::mouseClick(child<QPushButton>(frame.get(), "pauseButton"), Qt::LeftButton);

    applyChange(frame->convertSettings(), 8);
    change(frame.get(), 8, 1000);
    // Module 8's setting swaps the animation's sides to 30 x 40. The paused frame, the viewer's
    // current image and the size label all take the new size.
    QCOMPARE(frame->image().size(), QSize(30, 40));
    QCOMPARE(frame->imageViewer()->currentImage().size(), QSize(30, 40));
    QCOMPARE(child<QLabel>(frame.get(), "sizeLabel")->text(), sizeText(30, 40));

    // The source stays loaded: stepping goes on, with the new settings (the
    // frame decoded ahead before the change is rendered anew off the GUI thread).
    const int at = position->text().toInt();
    QTest::mouseClick(child<QPushButton>(frame.get(), "nextFrameButton"), Qt::LeftButton);
    QTRY_COMPARE(position->text().toInt(), at % 3 + 1);
    QTRY_COMPARE(frame->image().size(), QSize(30, 40));
}

void TestEditingPreview::settingsWhilePlayingReachNextFrames()
{
    const QString anim = writeGif(dir, "playing.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->setClock([this] { return now; });
    frame->loadFiles({anim}, 0);
    applyChange(frame->convertSettings(), 8);
    change(frame.get(), 8, 1000);
    // While playing, the new settings reach frames shown later; QTRY waits for one of them.
    QTRY_COMPARE(frame->image().size(), QSize(30, 40));
    QVERIFY(child<QWidget>(frame.get(), "pageFrame")->isVisible());
}

void TestEditingPreview::twoAnimationsOneStepPerClick()
{
    const QString first = writeGif(dir, "first.gif");
    const QString second = writeGif(dir, "second.gif");
    auto frame = shownScreen();
    QVERIFY(frame);
    frame->loadFiles({first, second}, 0);
    // Row 1 selects the second of the two loaded GIFs; each click below must step it once, not
    // once per loaded file.
    child<QListWidget>(frame.get(), "fileListWidget")->setCurrentRow(1);
    QSignalSpy paused(frame->imageViewer(), &ImageViewerWidget::animationPaused);
    QTest::mouseClick(child<QPushButton>(frame.get(), "pauseButton"), Qt::LeftButton);
    QCOMPARE(paused.size(), 1);
    QSignalSpy frames(frame->imageViewer(), &ImageViewerWidget::frameChanged);
    QTest::mouseClick(child<QPushButton>(frame.get(), "nextFrameButton"), Qt::LeftButton);
    QTRY_COMPARE(frames.size(), 1);
    QTest::mouseClick(child<QPushButton>(frame.get(), "prevFrameButton"), Qt::LeftButton);
    QTRY_COMPARE(frames.size(), 2);
    // frameChanged carries a 0-based index. Going back from 0 wraps to 2, the last of three
    // frames; from any other index it goes one lower.
    QCOMPARE(frames.last().first().toInt(), frames.first().first().toInt() == 0 ? 2 : frames.first().first().toInt() - 1);
}

void TestEditingPreview::overlayRendersKeepEarlierResults()
{
    // Overlay renders reuse their buffers: a result still held (on screen)
    // is never painted over, and every result is what export writes.
    const QImage source = quadrants(QSize(300, 200));
    IQConvertSettings settings;
    IQRTConvertEngine engine(&settings);
    engine.setSourceImage(source);
    QList<QImage> held;
    QList<QImage> expected;
    // Rounds 0 to 4 grow the text from W to WWWWW and the border from 0 to 8. Round 0 renders
    // every stage, and later rounds render only the overlay stage.
    for (int i = 0; i < 5; ++i) {
        settings.text = QString(i + 1, QChar('W'));
        settings.borderWidth = 2 * i;
        const QImage shown = engine.render(i == 0 ? IQRTConvertEngine::AllStages : IQRTConvertEngine::OverlayStageB);
        IQConvertSettings copy = settings;
        IQConvertEngine exporter(&copy);
        const QImage written = exporter.convert(source);
        QCOMPARE(shown, written);
        // Results of rounds 0, 2 and 4 are kept and compared again after all rounds, so a later
        // render that wrote into a kept result's pixels would show up.
        if (i % 2 == 0) {
            held << shown;
            expected << written;
        }
    }
    for (int i = 0; i < held.size(); ++i)
        QCOMPARE(held.at(i), expected.at(i));
}

QTEST_MAIN(TestEditingPreview)
#include "tst_editingpreview.moc"
