/*
 * Tests the real-time preview engine, IQRTConvertEngine, which renders from a stage number and
 * keeps its intermediate images between calls. Each engine reads an IQConvertSettings object owned
 * by the test, so the test can change the settings between renders and see which stages are
 * redone. A source is given with setSourceImage and results are asked for with render. The tests
 * check that renders start over after a new source, a cut-short render or rotation changes, and
 * that overlays do not pile up. They also compare results with IQConvertEngine's export and
 * outputSize, and watch IQImageBuffers::keptCount to follow the recycled memory tied to the
 * source.
 */
#include <QApplication>
#include <QtTest>

#include <functional>

#include "pipeline/iqrtconvertengine.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/programfont.h"

namespace {

// Base settings for most tests: border, text and stamp are off, so a render shows only the turn
// and the resize, and each test switches on what it needs.
IQConvertSettings previewSettings()
{
    IQConvertSettings s;
    s.borderEnabled = false;
    s.textEnabled = false;
    s.stampEnabled = false;
    s.rotateMode = 2;
    s.resizeMode = 0;
    s.resizeWidth = 50;
    return s;
}

// 200x100, so a quarter turn gives 100x200 and the fit to width 50 gives 50x100; the 5000 dots per
// metre is read back to show the preview leaves resolution alone.
QImage source()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setDotsPerMeterX(5000);
    image.setDotsPerMeterY(5000);
    return image;
}

// Counts exact QRgb matches, opaque bits included, over every pixel; the images here are small
// enough for a plain scan.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestIQRTConvertEngine : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test; standard paths go to test locations and the program font is
    // loaded before any text overlay is drawn.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        useProgramFont();
    }

    void nothingBeforeASource()
    {
        // Any warning at all during this test fails it, so rendering with no source, or with a
        // null one, must be silent as well as null.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        IQConvertSettings s = previewSettings();
        s.borderWidth = 2;
        IQRTConvertEngine engine(&s);
        QVERIFY(engine.render(16).isNull());
        engine.setSourceImage(QImage());
        QVERIFY(engine.render(2).isNull());
    }

    void firstRenderIsFull_data()
    {
        // Every stage number a caller may start from; with nothing kept yet, each must give the
        // complete result.
        QTest::addColumn<int>("stage");
        QTest::newRow("overlay") << 16;
        QTest::newRow("overlay A") << 8;
        QTest::newRow("resize") << 2;
        QTest::newRow("rotate") << 4;
    }

    void firstRenderIsFull()
    {
        QFETCH(int, stage);
        IQConvertSettings s = previewSettings();
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        const QImage r = engine.render(stage);
        // Turned right to 100x200, then fitted to width 50.
        QCOMPARE(r.size(), QSize(50, 100));
        // The preview size agrees with the export engine's own size calculation for the same
        // settings and source size.
        QCOMPARE(r.size(), IQConvertEngine::outputSize(200, 100, &s));
        // The preview never sets the resolution.
        QCOMPARE(r.dotsPerMeterX(), 5000);
    }

    void rotationFollowsOnlyItsStage()
    {
        IQConvertSettings s = previewSettings();
        s.resizeEnabled = false;
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        // Resize is off, so only the right turn shows: 200x100 becomes 100x200.
        QCOMPARE(engine.render(16).size(), QSize(100, 200));
        s.rotateMode = 0;
        // An overlay change repaints the kept image: the turn is not redone.
        QCOMPARE(engine.render(16).size(), QSize(100, 200));
        // Asking from the rotate stage redoes the turn with mode 0, giving back the unturned
        // 200x100.
        QCOMPARE(engine.render(4).size(), QSize(200, 100));
        s.rotateEnabled = false;
        s.rotateMode = 2;
        s.resizeEnabled = true;
        // Rotation off: a full render with the resize only.
        QCOMPARE(engine.render(4).size(), QSize(50, 25));
        // Starting at the resize stage keeps the same 50x25, from 200x100 fitted to width 50.
        QCOMPARE(engine.render(2).size(), QSize(50, 25));
    }

    void overlaysDoNotPileUp()
    {
        IQConvertSettings s = previewSettings();
        s.resizeEnabled = false;
        s.textEnabled = true;
        s.textSizeMode = 1;
        s.textFontSize = 30;
        s.textPosition = 0;
        s.text = QStringLiteral("AAAA");
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        // The text changes between the two renders and nothing else does, so any difference comes
        // from the text alone.
        const QImage first = engine.render(16);
        s.text = QStringLiteral("....");
        const QImage second = engine.render(16);
        QVERIFY(first != second);

        // The second render equals a fresh render of the second text alone.
        IQRTConvertEngine fresh(&s);
        // The fresh engine has never drawn the first text, so equality shows the first overlay
        // left no trace in the kept image.
        fresh.setSourceImage(source());
        QCOMPARE(second, fresh.render(16));
        // Stage 8 starts from the kept image too.
        QCOMPARE(engine.render(8), second);
    }

    // On a photo large enough for recycled memory and threaded turns, every
    // change shows what export writes, while earlier renders are still held as
    // the viewer holds them; the kept memory goes with the source.
    void largePhotoShowsWhatExportWrites()
    {
        // A 2200x1500 noise photo with a translucent 12-pixel border; resize and rotation are set
        // so that only the listed changes alter the picture.
        IQConvertSettings s = previewSettings();
        s.resizeEnabled = false;
        s.rotateMode = 0;
        s.borderEnabled = true;
        s.borderWidth = 12;
        s.borderColor = QColor(10, 20, 30, 128);
        const QImage photo = noiseImage(QSize(2200, 1500), 7).convertToFormat(QImage::Format_RGB32);
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(photo);
        IQConvertEngine exporter(&s);
        // Each entry pairs the stage a change needs, 4 for turns and flips and 16 for the border,
        // with the settings change itself.
        const QList<QPair<int, std::function<void()>>> changes = {
            {4, [&] { s.rotateMode = 2; }},      {16, [&] { s.borderWidth = 30; }},
            {4, [&] { s.flipHorizontal = true; }}, {16, [&] { s.borderWidth = 5; }},
            {4, [&] { s.rotateMode = 3; }},      {4, [&] { s.rotateMode = 0; }},
        };
        QList<QImage> held;
        held.append(engine.render(IQRTConvertEngine::AllStages));
        for (const auto& change : changes) {
            change.second();
            const QImage shown = engine.render(change.first);
            // After each change the preview must equal a full export of the same photo with the
            // current settings.
            QCOMPARE(shown, exporter.convert(photo));
            held.append(shown);
            // Only the two latest renders stay alive, as a viewer holds them, so kept memory may
            // be reused while older images are gone.
            if (held.size() > 2)
                held.removeFirst();
        }
        held.clear();
        // With every held image dropped, the engine still keeps buffers for reuse; a null source
        // releases them all.
        QVERIFY(IQImageBuffers::keptCount() > 0);
        engine.setSourceImage(QImage());
        QCOMPARE(IQImageBuffers::keptCount(), 0);
    }

    void overlaysOnPalettePicture()
    {
        IQConvertSettings s = previewSettings();
        s.rotateEnabled = false;
        s.resizeEnabled = false;
        s.borderEnabled = true;
        s.borderWidth = 1;
        s.borderColor = QColor(0, 0, 255);
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source().convertToFormat(QImage::Format_Indexed8));
        const QImage r = engine.render(16);
        // A 1-pixel blue border inside the 200x100 picture: top and bottom rows give 2 × 200, the
        // side columns without their corners 2 × 98, 596 pixels in all.
        QCOMPARE(countColour(r, qRgb(0, 0, 255)), 2 * 200 + 2 * 98);
    }

    void stampChangesShowAtNextRender()
    {
        IQConvertSettings s = previewSettings();
        s.rotateEnabled = false;
        s.resizeEnabled = false;
        s.stampEnabled = true;
        QImage stamp(10, 10, QImage::Format_ARGB32);
        stamp.fill(Qt::blue);
        s.stampImage = stamp;
        s.stampScale = 10;
        s.stampPosition = 4;
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        // With scale 10 the 10x10 blue stamp covers 400 pixels; at scale 5 it covers 100.
        QCOMPARE(countColour(engine.render(16), qRgb(0, 0, 255)), 400);

        s.stampOpacity = 0;
        QCOMPARE(countColour(engine.render(16), qRgb(0, 0, 255)), 0);
        s.stampOpacity = 255;
        s.stampScale = 5;
        QCOMPARE(countColour(engine.render(16), qRgb(0, 0, 255)), 100);
        // fill detaches the local copy, so the settings keep the blue stamp until it is assigned
        // again, and the green one must show at the next render.
        stamp.fill(Qt::green);
        s.stampImage = stamp;
        QCOMPARE(countColour(engine.render(16), qRgb(0, 255, 0)), 100);
    }

    void newSourceForcesFullRender()
    {
        IQConvertSettings s = previewSettings();
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        QCOMPARE(engine.render(16).size(), QSize(50, 100));
        QImage other(400, 40, QImage::Format_RGB32);
        other.fill(Qt::black);
        engine.setSourceImage(other);
        // The 400x40 source turns to 40x400; it is narrower than 50 and keeps its width of 40.
        QCOMPARE(engine.render(16).size(), QSize(40, 400));
    }

    // Once a picture is shown, the memory of its first full render is readied
    // off the GUI thread, and that render takes it; leaving frees it.
    void firstRenderMemoryReadiedAhead()
    {
        // Default settings with a right turn; only the first render after the source can take the
        // memory made ready ahead.
        IQConvertSettings s;
        s.rotateMode = 2;
        IQRTConvertEngine engine(&s);
        QImage photo(3000, 2000, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        engine.setSourceImage(photo);
        engine.prepareFirstRender();
        // QTRY_COMPARE polls while the event loop runs until one buffer is kept or the timeout
        // fails the test.
        QTRY_COMPARE(IQImageBuffers::keptCount(), 1);
        const QImage turned = engine.render(IQRTConvertEngine::RotateStage);
        QCOMPARE(turned.size(), QSize(2000, 3000));
        QCOMPARE(IQImageBuffers::keptCount(), 0);
        engine.setSourceImage(QImage());
        QCOMPARE(IQImageBuffers::keptCount(), 0);
    }

    // A render cut short by its stop check gives nothing, and the next one,
    // an overlay change included, starts again from the source.
    void cutShortRenderStartsOver()
    {
        IQConvertSettings s = previewSettings();
        IQRTConvertEngine engine(&s);
        engine.setSourceImage(source());
        QCOMPARE(engine.render(IQRTConvertEngine::AllStages).size(), QSize(50, 100));
        s.rotateMode = 0;
        int asked = 0;
        // The check says stop at its first call, so the render gives up as soon as it looks.
        engine.setStopCheck([&asked] { return ++asked > 0; });
        QVERIFY(engine.render(IQRTConvertEngine::RotateStage).isNull());
        QVERIFY(asked > 0);
        // An empty function removes the stop check.
        engine.setStopCheck({});
        s.borderEnabled = true;
        s.borderWidth = 2;
        s.borderColor = Qt::black;
        IQRTConvertEngine fresh(&s);
        fresh.setSourceImage(source());
        const QImage expected = fresh.render(IQRTConvertEngine::AllStages);
        // Rotation mode 0 with the border on: 200x100 fitted to width 50 gives 50x25.
        QCOMPARE(expected.size(), QSize(50, 25));
        // Although only the last overlay stage is asked for, the cut-short render left nothing
        // usable, so the engine must start again from the source.
        QCOMPARE(engine.render(IQRTConvertEngine::OverlayStageB), expected);
    }
};

// Runs each private slot in declaration order, data-driven ones once per row.
QTEST_MAIN(TestIQRTConvertEngine)
#include "tst_iqrtconvertengine.moc"
