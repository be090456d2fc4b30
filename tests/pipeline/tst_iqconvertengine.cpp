/*
 * Checks the conversion engine's size arithmetic (fit, cover, resized and output sizes, border
 * rectangles, box placement, stamp sizes) against worked numbers, then runs
 * IQConvertEngine::convert on synthetic pictures to prove the returned picture agrees with that
 * arithmetic. Helpers in the anonymous namespace build solid fills and a 4x2 picture with four
 * named corners, so a turn or mirror can be read back as a four-letter string. Each test starts
 * from plainSettings(), with every drawing and geometry module off, and switches on only the
 * module it measures. Further cases compare the threaded turn, mirror and scale with Qt's own
 * transforms bit for bit, prove that a stop check either changes nothing or yields a null image,
 * and check the copies into BGR and BGRA buffers.
 */
#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include "codecs/iqleftoverwork.h"
#include "pipeline/iqbgradata.h"
#include "pipeline/iqbgrdata.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqimagebuffers.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/programfont.h"

#include <QColorSpace>

#include <optional>

namespace {

// Settings with every module that draws or changes geometry switched off.
IQConvertSettings plainSettings()
{
    IQConvertSettings s;
    s.resizeEnabled = false;
    s.rotateEnabled = false;
    s.borderEnabled = false;
    s.textEnabled = false;
    s.stampEnabled = false;
    return s;
}

// Defaults to Format_RGB32, so pixel() reads the fill back with a full alpha and compares equal to
// qRgb values.
QImage solid(int w, int h, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// The smallest rectangle holding every pixel of this colour.
QRect boundsOf(const QImage& image, QRgb colour)
{
    // Starts null; uniting with each matching 1 x 1 rect grows it, and a colour that never occurs
    // leaves a null rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return r;
}

// 4x2 with every pixel distinct; the corners are red, green, blue and yellow.
QImage cornerFixture()
{
    QImage image(4, 2, QImage::Format_RGB32);
    // Interior reds run 10, 30, 50, 70 along x and greens 100 or 150 down y, so all eight pixels
    // differ from each other and from the pure corner colours set next; (1,0), for example, is
    // (30, 100, 60).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(10 + 20 * x, 100 + 50 * y, 60));
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(3, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(3, 1, qRgb(255, 255, 0));
    return image;
}

// Alpha is masked off so any format's pixel() matches; an interior colour gives '?', which makes a
// wrongly placed pixel show in the corner string.
QChar cornerName(QRgb c)
{
    switch (c & 0xffffff) {
    case 0xff0000: return QLatin1Char('R');
    case 0x00ff00: return QLatin1Char('G');
    case 0x0000ff: return QLatin1Char('B');
    case 0xffff00: return QLatin1Char('Y');
    default: return QLatin1Char('?');
    }
}

} // namespace

class TestIQConvertEngine : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps the paths QStandardPaths hands out apart from the user's own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        useProgramFont();
    }

    // Shrink: fitting 1000 x 600 into 500 x 500 takes the smaller ratio 0.5, giving 500 x 300,
    // while covering takes 500 / 600, giving 833 x 500. Grow: fitting enlarges 100 x 50 to 400 x
    // 200, but covering leaves it alone unless enlarging is allowed (800 x 400). Rounds: 3 x 7
    // fitted by 10 / 7 gives 4.29, so 4; covered by 10 / 3 gives 23.3, so 23. A zero side is left
    // unchanged by all three.
    void fitHelpers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QSize>("covered");
        QTest::addColumn<QSize>("coveredEnlarging");
        QTest::newRow("shrink") << QSize(1000, 600) << QSize(500, 500) << QSize(500, 300)
                                << QSize(833, 500) << QSize(833, 500);
        QTest::newRow("grow") << QSize(100, 50) << QSize(400, 400) << QSize(400, 200)
                              << QSize(100, 50) << QSize(800, 400);
        QTest::newRow("rounds") << QSize(3, 7) << QSize(10, 10) << QSize(4, 10) << QSize(3, 7)
                                << QSize(10, 23);
        QTest::newRow("zero side") << QSize(0, 7) << QSize(10, 10) << QSize(0, 7) << QSize(0, 7)
                                   << QSize(0, 7);
    }

    void fitHelpers()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, bound);
        QFETCH(QSize, fitted);
        QFETCH(QSize, covered);
        QFETCH(QSize, coveredEnlarging);
        int w = size.width(), h = size.height();
        // Each helper rewrites w and h in place, so both are reset from size before the next call.
        fitSizeInto(w, h, bound.width(), bound.height());
        QCOMPARE(QSize(w, h), fitted);
        w = size.width(), h = size.height();
        coverSizeInto(w, h, bound.width(), bound.height(), false);
        QCOMPARE(QSize(w, h), covered);
        w = size.width(), h = size.height();
        coverSizeInto(w, h, bound.width(), bound.height(), true);
        QCOMPARE(QSize(w, h), coveredEnlarging);
    }

    void fitScale()
    {
        int w = 0, h = 0;
        // A size that already fits keeps factor 1.0 and its own sides.
        QCOMPARE(fitScaleFactor(QSize(100, 50), QRect(0, 0, 200, 200), &w, &h), 1.0);
        QCOMPARE(QSize(w, h), QSize(100, 50));
        // The exact factor 0.5 would make 400 x 100 exactly 200 wide; 0.499 gives a width of
        // 199.6, kept under the bound and at least 199.
        const double f = fitScaleFactor(QSize(400, 100), QRect(0, 0, 200, 200), &w, &h);
        QCOMPARE(f, 0.499);
        QVERIFY(w < 200 && h < 200 && w >= 199);
        QCOMPARE(fitScaleFactor(QSize(400, 100), QRect(0, 0, 200, 200)), 0.499);
    }

    // rotateMode 1 and 2 are the quarter turns (the test transposes for them) and 3 the half turn;
    // resizeMode 0 sets the width, 1 the height, 2 a percentage and 3 both sides freely. In the
    // first row the turned 600 x 1000 asks for width 800, so resizedSize gives 800 x 1333 (1000 x
    // 800 / 600 = 1333.3), yet outputSize stays at 600 x 1000 because enlarging is off.
    void sizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("rotateMode");
        QTest::addColumn<int>("resizeMode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<QSize>("output");
        const QSize s(1000, 600);
        QTest::newRow("turn right, width 800, no enlarge")
            << s << 2 << 0 << 800 << 0 << 100 << false << QSize(800, 1333) << QSize(600, 1000);
        QTest::newRow("turn right, width 800, enlarge")
            << s << 2 << 0 << 800 << 0 << 100 << true << QSize(800, 1333) << QSize(800, 1333);
        QTest::newRow("width 500") << s << 0 << 0 << 500 << 0 << 100 << false << QSize(500, 300)
                                   << QSize(500, 300);
        QTest::newRow("height 300") << s << 0 << 1 << 0 << 300 << 100 << false
                                    << QSize(500, 300) << QSize(500, 300);
        QTest::newRow("33 percent") << s << 0 << 2 << 0 << 0 << 33 << false << QSize(330, 198)
                                    << QSize(330, 198);
        // Free mode with a height of 0 leaves the picture as it is.
        QTest::newRow("free without height") << s << 0 << 3 << 300 << 0 << 100 << false << s << s;
        QTest::newRow("free after turn") << s << 2 << 3 << 300 << 200 << 100 << false
                                         << QSize(300, 200) << QSize(300, 200);
        // Free mode takes both sides as given, even with enlarging off and the height growing from
        // 600 to 900.
        QTest::newRow("free grows one side") << s << 0 << 3 << 300 << 900 << 100 << false
                                             << QSize(300, 900) << QSize(300, 900);
        QTest::newRow("unknown mode") << s << 0 << 7 << 300 << 300 << 50 << true << s << s;
        QTest::newRow("half turn") << s << 3 << 0 << 500 << 0 << 100 << false << QSize(500, 300)
                                   << QSize(500, 300);
        QTest::newRow("turn left, height 100")
            << s << 1 << 1 << 0 << 100 << 100 << false << QSize(60, 100) << QSize(60, 100);
        // Turned to 607 x 239, width 640 gives 239 x 640 / 607 = 251.99, rounded to 252 rather
        // than truncated.
        QTest::newRow("odd size, turn right, width 640")
            << QSize(239, 607) << 2 << 0 << 640 << 0 << 100 << true << QSize(640, 252)
            << QSize(640, 252);
        // No side rounds to nothing: a thin strip keeps a row.
        QTest::newRow("1 percent keeps a column") << QSize(50, 300) << 0 << 2 << 0 << 0 << 1
                                                  << false << QSize(1, 3) << QSize(1, 3);
        // 3 x 333 / 4001 is 0.25 of a row; the minimum of one pixel holds it at 1.
        QTest::newRow("strip to width 333") << QSize(4001, 3) << 0 << 0 << 333 << 0 << 100 << false
                                            << QSize(333, 1) << QSize(333, 1);
        QTest::newRow("strip turned, height 333") << QSize(4001, 3) << 1 << 1 << 0 << 333 << 100 << false
                                                  << QSize(1, 333) << QSize(1, 333);
        QTest::newRow("strip at 10 percent") << QSize(4001, 3) << 0 << 2 << 0 << 0 << 10 << false
                                             << QSize(400, 1) << QSize(400, 1);
        // resizedSize reports the 200% size, but outputSize keeps 50 x 30 since enlarging is off.
        QTest::newRow("percent enlarges only when allowed")
            << QSize(50, 30) << 0 << 2 << 0 << 0 << 200 << false << QSize(100, 60)
            << QSize(50, 30);
    }

    void sizes()
    {
        QFETCH(QSize, source);
        QFETCH(int, rotateMode);
        QFETCH(int, resizeMode);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);
        QFETCH(bool, enlarge);
        QFETCH(QSize, resized);
        QFETCH(QSize, output);
        IQConvertSettings s = plainSettings();
        s.rotateEnabled = true;
        s.rotateMode = rotateMode;
        s.resizeEnabled = true;
        s.resizeMode = resizeMode;
        s.resizeWidth = width;
        s.resizeHeight = height;
        s.resizePercent = percent;
        s.enlarge = enlarge;
        // resizedSize works on the size after the turn, so the test transposes for the quarter
        // turns; outputSize takes the source size and turns it itself.
        const QSize turned = (rotateMode == 1 || rotateMode == 2) ? source.transposed() : source;
        QCOMPARE(IQConvertEngine::resizedSize(turned.width(), turned.height(), &s), resized);
        QCOMPARE(IQConvertEngine::outputSize(source.width(), source.height(), &s), output);

        IQConvertEngine engine(&s);
        const QImage result = engine.convert(solid(source.width(), source.height(), Qt::gray));
        if (output.isEmpty())
            QVERIFY(result.isNull());
        else
            QCOMPARE(result.size(), output);
    }

    void sizesWithoutModules()
    {
        IQConvertSettings s = plainSettings();
        s.rotateMode = 2;
        s.resizeMode = 0;
        s.resizeWidth = 10;
        // Both modules off: nothing turns or shrinks.
        QCOMPARE(IQConvertEngine::outputSize(1000, 600, &s), QSize(1000, 600));
        QCOMPARE(IQConvertEngine::resizedSize(1000, 600, &s), QSize(1000, 600));
        // With rotation off the mirror flag has no effect either: the 4x2 fixture comes back
        // unchanged pixel for pixel.
        s.flipHorizontal = true;
        IQConvertEngine engine(&s);
        const QImage fixture = cornerFixture();
        QCOMPARE(engine.convert(fixture), fixture);
    }

    // convert() must land on outputSize() exactly, whatever the size, turn and flip.
    void randomSizesMatchOutputSize()
    {
        // Palette, 1-bit and grey pictures are turned and scaled by other code
        // paths than 32-bit ones.
        const QList<QImage::Format> formats = {QImage::Format_RGB32, QImage::Format_Indexed8,
                                               QImage::Format_Mono, QImage::Format_Grayscale8,
                                               QImage::Format_RGB888, QImage::Format_ARGB32};
        // A fixed seed repeats the same 300 cases on every run; i % 6 cycles them through the six
        // formats.
        QRandomGenerator random(20261212);
        for (int i = 0; i < 300; ++i) {
            IQConvertSettings s = plainSettings();
            s.rotateEnabled = true;
            s.rotateMode = random.bounded(4);
            s.flipHorizontal = random.bounded(2);
            s.flipVertical = random.bounded(2);
            s.resizeEnabled = true;
            s.resizeMode = random.bounded(4);
            s.resizeWidth = 1 + random.bounded(300);
            s.resizeHeight = 1 + random.bounded(300);
            s.resizePercent = 1 + random.bounded(250);
            s.enlarge = random.bounded(2);
            const int w = 1 + random.bounded(257);
            const int h = 1 + random.bounded(257);
            // Predicted before converting; an empty prediction must give a null image, any other
            // the exact size.
            const QSize expected = IQConvertEngine::outputSize(w, h, &s);
            IQConvertEngine engine(&s);
            const QImage::Format format = formats.at(i % formats.size());
            const QImage result =
                engine.convert(solid(w, h, Qt::darkCyan).convertToFormat(format));
            // QString::arg fills the lowest-numbered placeholder first, so %11, though written
            // early, takes the last argument, the format.
            const QString what = QStringLiteral("%1x%2 format %11 rotate %3 flip %4%5 mode %6 (%7x%8, %9%) enlarge %10")
                                     .arg(w).arg(h).arg(s.rotateMode).arg(s.flipHorizontal)
                                     .arg(s.flipVertical).arg(s.resizeMode).arg(s.resizeWidth)
                                     .arg(s.resizeHeight).arg(s.resizePercent).arg(s.enlarge)
                                     .arg(int(format));
            if (expected.isEmpty())
                QVERIFY2(result.isNull(), qPrintable(what));
            else
                QVERIFY2(result.size() == expected, qPrintable(what));
        }
    }

    void orientation_data()
    {
        QTest::addColumn<int>("rotateMode");
        QTest::addColumn<bool>("flipH");
        QTest::addColumn<bool>("flipV");
        // Corners of the result: top left, top right, bottom left, bottom right.
        QTest::addColumn<QString>("corners");
        QTest::addColumn<int>("format");
        // The fixture reads RGBY (top left, top right, bottom left, bottom right); mode 2 turns it
        // clockwise to BRYG, mode 1 anticlockwise to GYRB, and mode 3 half around to YBGR.
        const QList<QPair<int, QString>> turns = {
            {0, QStringLiteral("RGBY")}, {2, QStringLiteral("BRYG")},
            {3, QStringLiteral("YBGR")}, {1, QStringLiteral("GYRB")}};
        for (const auto& turn : turns) {
            for (int flips = 0; flips < 4; ++flips) {
                const bool h = flips & 1;
                const bool v = flips & 2;
                QString c = turn.second;
                // Mirrors act on the turned picture as the user sees it.
                if (h) {
                    // A left-right mirror swaps the corners at 0 and 1 and at 2 and 3; a
                    // top-bottom mirror swaps 0 with 2 and 1 with 3. Mode 2 mirrored left to right
                    // turns BRYG into RBGY.
                    std::swap(c[0], c[1]);
                    std::swap(c[2], c[3]);
                }
                if (v) {
                    std::swap(c[0], c[2]);
                    std::swap(c[1], c[3]);
                }
                // Palette and 1-byte-per-pixel pictures take other paths through
                // the turn and the mirror than 32-bit ones.
                for (const QImage::Format format :
                     {QImage::Format_RGB32, QImage::Format_Indexed8, QImage::Format_RGB888})
                    QTest::addRow("rotate %d h%d v%d format %d", turn.first, int(h), int(v),
                                  int(format))
                        << turn.first << h << v << c << int(format);
            }
        }
    }

    void orientation()
    {
        QFETCH(int, rotateMode);
        QFETCH(bool, flipH);
        QFETCH(bool, flipV);
        QFETCH(QString, corners);
        QFETCH(int, format);
        IQConvertSettings s = plainSettings();
        s.rotateEnabled = true;
        s.rotateMode = rotateMode;
        s.flipHorizontal = flipH;
        s.flipVertical = flipV;
        IQConvertEngine engine(&s);
        const QImage source = cornerFixture().convertToFormat(QImage::Format(format));
        const QImage r = engine.convert(source);
        const bool quarter = rotateMode == 1 || rotateMode == 2;
        // Quarter turns make the 4x2 fixture 2x4.
        QCOMPARE(r.size(), quarter ? QSize(2, 4) : QSize(4, 2));
        const int W = r.width() - 1, H = r.height() - 1;
        const QString got = QString() + cornerName(r.pixel(0, 0)) + cornerName(r.pixel(W, 0))
            + cornerName(r.pixel(0, H)) + cornerName(r.pixel(W, H));
        QCOMPARE(got, corners);
        // The batch costs a copy exactly when one is made (a half turn with
        // both mirrors is none).
        QCOMPARE(IQConvertEngine::movesPixels(&s), r.constBits() != source.constBits());
        // Every pixel is carried over unchanged: a permutation, no resampling.
        QMultiHash<QRgb, int> seen;
        for (int y = 0; y <= H; ++y)
            for (int x = 0; x <= W; ++x)
                seen.insert(r.pixel(x, y), 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(seen.count(source.pixel(x, y)), 1);
    }

    // The turn and the mirror give exactly the pixels Qt's own transforms give
    // and keep the metadata, in every format path, on any number of threads, with
    // sides that do not fill whole tiles, and in recycled memory.
    void transformMatchesQt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("recycled");
        // With one thread the engine's result is expected to come from Qt's own passes; the other
        // rows exercise the threaded path.
        QTest::newRow("one thread: Qt's passes") << QSize(130, 67) << int(QImage::Format_ARGB32) << 1 << false;
        QTest::newRow("ragged tiles, 3 threads") << QSize(197, 263) << int(QImage::Format_RGB32) << 3 << false;
        QTest::newRow("one row") << QSize(300, 1) << int(QImage::Format_RGBA8888) << 4 << false;
        QTest::newRow("one column") << QSize(1, 300) << int(QImage::Format_RGBX8888) << 4 << false;
        QTest::newRow("30-bit") << QSize(70, 90) << int(QImage::Format_A2BGR30_Premultiplied) << 2 << false;
        QTest::newRow("24-bit takes Qt's path") << QSize(70, 90) << int(QImage::Format_RGB888) << 2 << false;
        // Over the size where memory is recycled: 1600 x 1400 x 4 bytes.
        QTest::newRow("large, recycled") << QSize(1600, 1400) << int(QImage::Format_RGB32) << 8 << true;
    }

    void transformMatchesQt()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QFETCH(int, threads);
        QFETCH(bool, recycled);
        // Held in an optional so recycling is active only for the recycled row; emplace starts it,
        // and it ends when the function returns.
        std::optional<IQImageBuffers::Scope> recycling;
        if (recycled)
            recycling.emplace();
        // The seed follows the size, so each row gets its own noise: 130 x 67 gives 130 x 7 + 67 =
        // 977.
        QImage source = noiseImage(size, quint32(size.width() * 7 + size.height()))
                            .convertToFormat(QImage::Format(format));
        // Colour space, text and resolution are set so the checks below can show that each
        // survives the transform.
        source.setColorSpace(QColorSpace::DisplayP3);
        source.setText(QStringLiteral("Comment"), QStringLiteral("kept"));
        source.setDotsPerMeterX(3000);
        source.setDotsPerMeterY(4000);
        for (int turns = 0; turns < 4; ++turns) {
            for (int flips = 0; flips < 4; ++flips) {
                const bool h = flips & 1;
                const bool v = flips & 2;
                // Qt's reference for all 16 combinations: turn by 90 degrees times turns, then
                // mirror. Passing expected.size() as the wanted size asks transformImage for no
                // scaling.
                QImage expected = source.transformed(QTransform().rotate(90.0 * turns)).mirrored(h, v);
                // Qt's turns drop the colour space; a turned photo keeps its profile.
                expected.setColorSpace(source.colorSpace());
                const QImage got = IQConvertEngine::transformImage(source, 90.0 * turns, h, v,
                                                                   expected.size(), threads);
                const QString what = QStringLiteral("turns %1 h%2 v%3").arg(turns).arg(h).arg(v);
                QVERIFY2(got == expected, qPrintable(what));
                QCOMPARE(got.colorSpace(), source.colorSpace());
                QCOMPARE(got.text(QStringLiteral("Comment")), QStringLiteral("kept"));
                QCOMPARE(got.dotsPerMeterX(), 3000);
                QCOMPARE(got.dotsPerMeterY(), 4000);
            }
        }
    }

    // A straight-alpha image scaled with threads to spare is premultiplied
    // outside Qt: the result must be Qt's, bit for bit, shrinking or growing,
    // turned or not.
    void straightAlphaScaleMatchesQt()
    {
        IQImageBuffers::Scope recycling;
        QImage source = noiseImage(QSize(1500, 1100), 11);
        source.setColorSpace(QColorSpace::SRgbLinear);
        // Both angles, shrinking 1500 x 1100 to 700 x 500 and growing it to 1600 x 1300; at 90
        // degrees the wanted size is transposed to match the turned picture.
        for (const double angle : {0.0, 90.0}) {
            for (const QSize& size : {QSize(700, 500), QSize(1600, 1300)}) {
                const QSize wanted = angle == 0.0 ? size : size.transposed();
                // One thread gives Qt's result; six take the path that premultiplies outside Qt,
                // which must match it and keep the straight-alpha Format_ARGB32.
                const QImage qt = IQConvertEngine::transformImage(source, angle, false, false, wanted, 1);
                const QImage threaded = IQConvertEngine::transformImage(source, angle, false, false, wanted, 6);
                QCOMPARE(threaded.format(), QImage::Format_ARGB32);
                QVERIFY(threaded == qt);
            }
        }
    }

    void stopCheck_data()
    {
        // rotateMode -1 switches the turn off, and a resizeWidth or borderWidth of 0 switches that
        // module off; overlay picks the text or the stamp module, or neither.
        QTest::addColumn<int>("rotateMode");
        QTest::addColumn<bool>("flipH");
        QTest::addColumn<int>("resizeWidth");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("overlay");
        // Taller than a few bands of a turn.
        const QSize small(700, 900);
        QTest::newRow("turn, 32-bit") << 1 << false << 0 << 0 << int(QImage::Format_RGB32) << small << QString();
        QTest::newRow("turn and mirror, straight alpha")
            << 2 << true << 0 << 0 << int(QImage::Format_ARGB32) << small << QString();
        QTest::newRow("turn, 24-bit") << 1 << false << 0 << 0 << int(QImage::Format_RGB888) << small << QString();
        QTest::newRow("mirror, palette") << 0 << true << 0 << 0 << int(QImage::Format_Indexed8) << small << QString();
        QTest::newRow("shrink") << -1 << false << 300 << 0 << int(QImage::Format_RGB32) << small << QString();
        QTest::newRow("enlarge after a turn")
            << 1 << false << 1300 << 0 << int(QImage::Format_ARGB32) << small << QString();
        QTest::newRow("shrink, turn, border")
            << 3 << false << 500 << 7 << int(QImage::Format_RGB32) << small << QString();
        QTest::newRow("border on grey") << -1 << false << 0 << 7 << int(QImage::Format_Grayscale8) << small
                                        << QString();
        // Large enough that Qt's single calls (scale, turn, painting) run
        // where a stopped conversion can walk away from them.
        const QSize large(2100, 2100);
        QTest::newRow("large: shrink") << -1 << false << 900 << 0 << int(QImage::Format_RGB32) << large << QString();
        QTest::newRow("large: enlarge, straight alpha")
            << -1 << false << 2400 << 0 << int(QImage::Format_ARGB32) << large << QString();
        QTest::newRow("large: turn, 24-bit")
            << 1 << false << 0 << 0 << int(QImage::Format_RGB888) << QSize(2600, 2400) << QString();
        QTest::newRow("large: border") << -1 << false << 0 << 7 << int(QImage::Format_RGB32) << large << QString();
        QTest::newRow("large: border on grey")
            << -1 << false << 0 << 7 << int(QImage::Format_Grayscale8) << QSize(4200, 4200) << QString();
        QTest::newRow("large: text") << -1 << false << 0 << 0 << int(QImage::Format_RGB32) << large << "text";
        QTest::newRow("large: shrink, stamp")
            << -1 << false << 1900 << 0 << int(QImage::Format_ARGB32) << large << "stamp";
    }

    // A stop check never changes a conversion it lets finish; a yes at any of
    // its asks, the first or the last, gives up with a null image.
    void stopCheck()
    {
        QFETCH(int, rotateMode);
        QFETCH(bool, flipH);
        QFETCH(int, resizeWidth);
        QFETCH(int, borderWidth);
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(QString, overlay);
        // The text and stamp fields are filled on every row but only drawn on the rows whose
        // overlay switches them on.
        IQConvertSettings s = plainSettings();
        s.rotateEnabled = rotateMode >= 0;
        s.rotateMode = qMax(0, rotateMode);
        s.flipHorizontal = flipH;
        s.resizeEnabled = resizeWidth > 0;
        s.resizeMode = 0;
        s.resizeWidth = resizeWidth;
        s.borderEnabled = borderWidth > 0;
        s.borderWidth = borderWidth;
        s.borderColor = Qt::blue;
        s.textEnabled = overlay == QLatin1String("text");
        s.text = QStringLiteral("Stopped?");
        s.textColor = Qt::red;
        s.textAngle = 30;
        s.stampEnabled = overlay == QLatin1String("stamp");
        s.stampImage = noiseImage(QSize(40, 30), 9);
        s.stampOpacity = 200;
        s.stampAngle = 45;
        const QImage source = noiseImage(size, 5).convertToFormat(QImage::Format(format));
        // A separate engine with no stop check makes the reference picture.
        const QImage expected = IQConvertEngine(&s).convert(source);
        QVERIFY(!expected.isNull());

        IQConvertEngine engine(&s);
        int asks = 0;
        engine.setStopCheck([&asks] {
            ++asks;
            return false;
        });
        // A check that always answers no must leave the result, its format and its resolution as
        // without a check, and must still be asked at least once.
        const QImage unstopped = engine.convert(source);
        QVERIFY(unstopped == expected);
        QCOMPARE(unstopped.format(), expected.format());
        QCOMPARE(unstopped.dotsPerMeterX(), expected.dotsPerMeterX());
        QVERIFY(asks > 0);

        // A long call is watched by asking every few milliseconds, so how
        // often a run asks varies: stop at each ask until a run ends before it.
        for (int stopAt = 1;; ++stopAt) {
            int asked = 0;
            // The first run stops at the first ask and each later run one ask later. Every run
            // that reaches its ask must return a null image; the loop ends on the first run that
            // finishes before reaching its ask, whose picture must equal the reference.
            engine.setStopCheck([&asked, stopAt] { return ++asked >= stopAt; });
            const QImage result = engine.convert(source);
            if (asked < stopAt) {
                QVERIFY(result == expected);
                break;
            }
            QVERIFY2(result.isNull(), qPrintable(QString::number(stopAt)));
        }
        // The source is left alone by a stopped conversion.
        QVERIFY(IQConvertEngine(&s).convert(source) == expected);
        // A stopped large conversion may have walked away from a Qt call that is still running;
        // waiting here keeps that work from outliving the test.
        IQLeftoverWork::waitForDone();
    }

    void orientationWithResize()
    {
        // Turn and mirror stay exact when a resize follows: blocks of one colour
        // scale to blocks of one colour.
        QImage source(40, 20, QImage::Format_RGB32);
        source.fill(Qt::white);
        QPainter(&source).fillRect(0, 0, 20, 10, Qt::red);
        IQConvertSettings s = plainSettings();
        s.rotateEnabled = true;
        s.rotateMode = 2;
        s.flipVertical = true;
        s.resizeEnabled = true;
        s.resizeMode = 0;
        // Turned right, 40 x 20 becomes 20 x 40; width 10 halves it to 10 x 20, so the 20 x 10 red
        // block becomes 5 x 10 in the bottom right after the top-bottom mirror.
        s.resizeWidth = 10;
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(source);
        QCOMPARE(r.size(), QSize(10, 20));
        // Turned right, the red quarter is top right; mirrored top to bottom it is bottom right.
        QCOMPARE(r.pixel(9, 19), qRgb(255, 0, 0));
        QCOMPARE(r.pixel(0, 0), qRgb(255, 255, 255));
    }

    void bordersOnEveryFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("indexed8") << int(QImage::Format_Indexed8);
        QTest::newRow("mono") << int(QImage::Format_Mono);
        QTest::newRow("grayscale8") << int(QImage::Format_Grayscale8);
        QTest::newRow("grayscale16") << int(QImage::Format_Grayscale16);
        QTest::newRow("rgb888") << int(QImage::Format_RGB888);
        QTest::newRow("argb32") << int(QImage::Format_ARGB32);
    }

    void bordersOnEveryFormat()
    {
        QFETCH(int, format);
        QImage source = solid(10, 8, Qt::white).convertToFormat(QImage::Format(format));
        // copy() makes a deep copy, so the final comparison catches any write through pixels
        // shared with the source.
        const QImage untouched = source.copy();
        IQConvertSettings s = plainSettings();
        IQConvertEngine engine(&s);
        // Nothing to draw: the picture keeps its own format.
        QCOMPARE(engine.convert(source).format(), source.format());

        s.borderEnabled = true;
        s.borderWidth = 2;
        s.borderColor = QColor(255, 0, 0);
        const QImage r = engine.convert(source);
        QCOMPARE(r.size(), QSize(10, 8));
        // A 2-pixel band of the 10 x 8 picture turns red (x below 2 or from 8, y below 2 or from
        // 6), leaving a 6 x 4 white middle, whatever the source format.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool edge = x < 2 || y < 2 || x >= 8 || y >= 6;
                QCOMPARE(r.pixel(x, y) & 0xffffff, edge ? 0xff0000u : 0xffffffu);
            }
        QCOMPARE(source, untouched);
    }

    void borderRects_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("covered");
        // For 10 x 6 (area 60): border 1 leaves an 8 x 4 middle, 60 - 32 = 28; border 2 leaves 6 x
        // 2, 60 - 12 = 48; border 3 leaves nothing, so any wider border also covers all 60, and
        // 200 on 5 x 5 covers 25.
        QTest::newRow("none") << QSize(10, 6) << 0 << 0;
        QTest::newRow("one") << QSize(10, 6) << 1 << 28;
        QTest::newRow("just under half") << QSize(10, 6) << 2 << 48;
        QTest::newRow("half the shorter side") << QSize(10, 6) << 3 << 60;
        QTest::newRow("wider than the image") << QSize(10, 6) << 4 << 60;
        QTest::newRow("huge") << QSize(5, 5) << 200 << 25;
    }

    void borderRects()
    {
        QFETCH(QSize, image);
        QFETCH(int, border);
        QFETCH(int, covered);
        const QList<QRect> rects = IQConvertEngine::borderRects(image, border);
        int area = 0;
        QRegion region;
        // Each rect must lie inside the picture. Summed areas count an overlap twice while the
        // region counts it once, so the two totals matching proves there is no overlap.
        for (const QRect& r : rects) {
            area += r.width() * r.height();
            region += r;
            QVERIFY(QRect(QPoint(0, 0), image).contains(r));
        }
        // No overlaps, so a translucent border blends evenly.
        QCOMPARE(area, covered);
        int regionArea = 0;
        for (const QRect& r : region)
            regionArea += r.width() * r.height();
        QCOMPARE(regionArea, covered);

        // Rendered: a wide border fills the whole picture, no holes.
        IQConvertSettings s = plainSettings();
        s.borderEnabled = true;
        s.borderWidth = border;
        s.borderColor = QColor(0, 0, 255);
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(solid(image.width(), image.height(), Qt::white));
        int blue = 0;
        // Counting rendered blue pixels checks the drawing against the same area, so a wide border
        // leaves no white hole.
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                blue += r.pixel(x, y) == qRgb(0, 0, 255);
        QCOMPARE(blue, covered);
    }

    void translucentBorderBlends()
    {
        IQConvertSettings s = plainSettings();
        s.borderEnabled = true;
        s.borderWidth = 3;
        s.borderColor = QColor(0, 0, 0, 128);
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(solid(20, 20, Qt::white));
        // Black at alpha 128 over white gives about 255 x (1 - 128/255) = 127 in every part of the
        // 3-pixel band, the corner (0,0) included; an overlap there would darken it twice.
        for (const QPoint p : {QPoint(0, 0), QPoint(2, 10), QPoint(19, 19), QPoint(10, 17)})
            QVERIFY(qAbs(qRed(r.pixel(p)) - 127) <= 1);
        QCOMPARE(r.pixel(10, 10), qRgb(255, 255, 255));
    }

    void placeBox_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("expected");
        // For a 200 x 40 box on 1000 x 500: the bottom is 500 - 40 = 460, the right 1000 - 200 =
        // 800, and the centre (400, 230); position 7 uses the given point, and positions outside
        // 0..7 fall back to the top left.
        QTest::newRow("top left") << 0 << QPoint(0, 0);
        QTest::newRow("bottom left") << 1 << QPoint(0, 460);
        QTest::newRow("centre") << 2 << QPoint(400, 230);
        QTest::newRow("top right") << 3 << QPoint(800, 0);
        QTest::newRow("bottom right") << 4 << QPoint(800, 460);
        QTest::newRow("top centre") << 5 << QPoint(400, 0);
        QTest::newRow("bottom centre") << 6 << QPoint(400, 460);
        QTest::newRow("custom") << 7 << QPoint(33, 44);
        QTest::newRow("unknown") << 8 << QPoint(0, 0);
        QTest::newRow("negative") << -1 << QPoint(0, 0);
    }

    void placeBox()
    {
        QFETCH(int, position);
        QFETCH(QPoint, expected);
        QCOMPARE(IQConvertEngine::placeBox(position, QSize(1000, 500), QSize(200, 40),
                                           QPoint(33, 44)),
                 expected);
    }

    void boxCentre_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QPoint>("centre");
        // Every case fits (left + right) / 2 with right = left + width - 1: (800 + 999) / 2 = 899
        // and (460 + 499) / 2 = 479.
        QTest::newRow("even") << QRect(800, 460, 200, 40) << QPoint(899, 479);
        QTest::newRow("odd") << QRect(0, 0, 5, 3) << QPoint(2, 1);
        // Truncated toward zero, as the box may hang off the left edge.
        QTest::newRow("negative") << QRect(-10, -4, 6, 2) << QPoint(-7, -3);
        QTest::newRow("centred odd remainder") << QRect(-1, 0, 3, 1) << QPoint(0, 0);
    }

    void boxCentre()
    {
        QFETCH(QRect, box);
        QFETCH(QPoint, centre);
        QCOMPARE(IQConvertEngine::boxCentre(box), centre);
    }

    void scaledStampSize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("stamp");
        QTest::addColumn<QSize>("expected");
        // Mode 0 makes the stamp scale% of the picture's width: 10% of 4000 is 400, so 200 x 100
        // doubles to 400 x 200. In the next row 30% of 100 is 30, and 3 x 30 / 7 = 12.9 rounds to
        // 13.
        QTest::newRow("share of width") << 0 << 10 << 50 << QSize(4000, 3000) << QSize(200, 100)
                                        << QSize(400, 200);
        QTest::newRow("share of width rounds") << 0 << 30 << 50 << QSize(100, 100)
                                               << QSize(7, 3) << QSize(30, 13);
        // Mode 1 works from the height: 50% of 200 is 100, so 40 x 20 grows to 200 x 100.
        QTest::newRow("share of height") << 1 << 50 << 50 << QSize(300, 200) << QSize(40, 20)
                                         << QSize(200, 100);
        // The numbers fit a height of 77 x 50% truncated to 38 and a width taken from it at the
        // stamp's aspect, 38 x 333 / 77 = 164.3, truncated to 164.
        QTest::newRow("own size keeps aspect, truncating") << 2 << 10 << 50 << QSize(10, 10)
                                                           << QSize(333, 77) << QSize(164, 38);
        QTest::newRow("unknown mode") << 3 << 10 << 50 << QSize(100, 100) << QSize(10, 10)
                                      << QSize();
        // 10% of 5 is half a pixel, so no size is given.
        QTest::newRow("too small to see") << 0 << 10 << 50 << QSize(5, 5) << QSize(10, 10)
                                          << QSize();
    }

    void scaledStampSize()
    {
        QFETCH(int, mode);
        QFETCH(int, scale);
        QFETCH(int, percent);
        QFETCH(QSize, image);
        QFETCH(QSize, stamp);
        QFETCH(QSize, expected);
        IQConvertSettings s;
        s.stampScaleMode = mode;
        s.stampScale = scale;
        s.stampPercent = percent;
        QCOMPARE(IQConvertEngine::scaledStampSize(&s, image, stamp), expected);
        IQConvertEngine engine(&s);
        const QImage scaled =
            engine.scaledStamp(image.width(), image.height(), solid(stamp.width(), stamp.height(), Qt::red));
        // Where no size is given, scaledStamp returns an empty picture of 0 x 0.
        QCOMPARE(scaled.size(), expected.isValid() ? expected : QSize(0, 0));
    }

    void stampPlacedAndBlended()
    {
        IQConvertSettings s = plainSettings();
        s.stampEnabled = true;
        s.stampImage = solid(20, 10, Qt::blue, QImage::Format_ARGB32);
        s.stampScaleMode = 0;
        // 10% of 200 makes the 20 x 10 stamp 20 wide at its own aspect, so position 4 (bottom
        // right) puts it at (180, 90).
        s.stampScale = 10;
        s.stampPosition = 4;
        IQConvertEngine engine(&s);
        const QImage opaque = engine.convert(solid(200, 100, Qt::white));
        QCOMPARE(boundsOf(opaque, qRgb(0, 0, 255)), QRect(180, 90, 20, 10));

        s.stampOpacity = 128;
        const QImage half = engine.convert(solid(200, 100, Qt::white));
        // Blue at half opacity over white: red and green drop to about 127 while blue stays 255;
        // column 179, just outside, stays white.
        const QRgb p = half.pixel(190, 95);
        QVERIFY2(qAbs(qRed(p) - 127) <= 1, qPrintable(QString::number(qRed(p))));
        QCOMPARE(qBlue(p), 255);
        QCOMPARE(half.pixel(179, 95), qRgb(255, 255, 255));

        s.stampOpacity = 255;
        s.stampPosition = 7;
        s.stampX = 5;
        s.stampY = 6;
        s.stampAngle = 180;
        // Half a turn about the integer centre of an even box shifts it up and left by one pixel.
        const QImage turned = engine.convert(solid(200, 100, Qt::white));
        // The box (5, 6, 20, 10) has centre (14, 10); half a turn about it maps column x to 27 - x
        // and row y to 19 - y, so columns 5..24 go to 3..22 and rows 6..15 to 4..13.
        QCOMPARE(boundsOf(turned, qRgb(0, 0, 255)), QRect(3, 4, 20, 10));
    }

    // One engine over a batch: each image gets a stamp sized for itself.
    void stampSizedPerImageInBatch()
    {
        IQConvertSettings s = plainSettings();
        s.stampEnabled = true;
        s.stampImage = solid(100, 20, Qt::blue, QImage::Format_ARGB32);
        s.stampScaleMode = 0;
        s.stampScale = 10;
        IQConvertEngine engine(&s);
        // The 400-wide picture comes back after a 1000-wide one, so a stamp sized for an earlier
        // picture and reused would show; each stamp is a tenth of its picture's width.
        const QList<int> widths = {4000, 400, 1000, 400};
        for (int w : widths) {
            const QImage r = engine.convert(solid(w, 100, Qt::white));
            QCOMPARE(boundsOf(r, qRgb(0, 0, 255)).width(), w / 10);
        }
        // A new opacity shows on the next image of the same engine.
        s.stampOpacity = 0;
        const QImage r = engine.convert(solid(400, 100, Qt::white));
        // At opacity 0 the whole picture stays white.
        QCOMPARE(boundsOf(r, qRgb(255, 255, 255)), QRect(0, 0, 400, 100));
        // So does a new picture of the same size.
        s.stampOpacity = 255;
        s.stampImage = solid(100, 20, Qt::green, QImage::Format_ARGB32);
        const QImage g = engine.convert(solid(400, 100, Qt::white));
        // The new 100 x 20 green stamp at 10% of 400 is 40 x 8.
        QCOMPARE(boundsOf(g, qRgb(0, 255, 0)), QRect(0, 0, 40, 8));
    }

    void stampOnPalettePicture()
    {
        QImage source = solid(40, 40, Qt::white).convertToFormat(QImage::Format_Indexed8);
        IQConvertSettings s = plainSettings();
        s.stampEnabled = true;
        s.stampImage = solid(4, 4, Qt::red, QImage::Format_ARGB32);
        s.stampScale = 25;
        s.stampPosition = 2;
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(source);
        // With both sides 40, 25% makes the 4 x 4 stamp 10 x 10, centred at (15, 15); the
        // white-only palette has no red, yet exact red appears.
        QCOMPARE(boundsOf(r, qRgb(255, 0, 0)), QRect(15, 15, 10, 10));
    }

    void textStamp_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("style");
        QTest::newRow("bottom right") << 4 << 0;
        QTest::newRow("top left, bold") << 0 << 1;
        QTest::newRow("centre, italic") << 2 << 2;
        QTest::newRow("custom") << 7 << 0;
    }

    // Which glyph pixels appear depends on the font; where they appear does not.
    void textStamp()
    {
        QFETCH(int, position);
        QFETCH(int, style);
        IQConvertSettings s = plainSettings();
        s.textEnabled = true;
        s.text = QStringLiteral("Stamp\nline two");
        // Mode 1 draws at a fixed 20-pixel size; style 1 is bold and 2 italic, as the scratch font
        // below rebuilds them.
        s.textSizeMode = 1;
        s.textFontSize = 20;
        s.textStyle = style;
        s.textColor = QColor(255, 0, 0);
        s.textPosition = position;
        s.textX = 30;
        s.textY = 40;
        const QSize size(300, 200);
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(solid(size.width(), size.height(), Qt::white));

        QImage scratch(size, QImage::Format_RGB32);
        QPainter p(&scratch);
        QFont font = s.textFont;
        font.setPixelSize(20);
        if (style == 1)
            font.setWeight(QFont::Bold);
        if (style == 2)
            font.setItalic(true);
        p.setFont(font);
        // The same font and flags give the box the engine should place, and placeBox puts it where
        // the engine should have.
        const QSize box = p.boundingRect(QRect(QPoint(0, 0), size),
                                         Qt::TextWordWrap | Qt::TextDontClip, s.text).size();
        const QRect placed(IQConvertEngine::placeBox(position, size, box, QPoint(30, 40)), box);
        // The bounding rectangle of every pixel that is not white, which the placed box must
        // contain.
        const QRect changed = boundsOf(r, qRgb(255, 255, 255)).isEmpty() ? QRect() : [&] {
            QRect c;
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    if (r.pixel(x, y) != qRgb(255, 255, 255))
                        c |= QRect(x, y, 1, 1);
            return c;
        }();
        QVERIFY(!changed.isEmpty());
        QVERIFY2(placed.contains(changed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(changed.x()).arg(changed.y())
                                .arg(changed.width()).arg(changed.height())));
    }

    void blankTextDrawsNothing_data()
    {
        QTest::addColumn<QString>("text");
        // Text of only spaces, breaks or tabs draws nothing, so the palette picture comes back
        // unchanged, format included.
        QTest::newRow("spaces and breaks") << QStringLiteral("  \n ");
        QTest::newRow("empty") << QString();
        QTest::newRow("tab") << QStringLiteral("\t");
    }

    void blankTextDrawsNothing()
    {
        QFETCH(QString, text);
        IQConvertSettings s = plainSettings();
        s.textEnabled = true;
        s.text = text;
        const QImage source = solid(30, 20, Qt::white).convertToFormat(QImage::Format_Indexed8);
        IQConvertEngine engine(&s);
        const QImage r = engine.convert(source);
        QCOMPARE(r.format(), QImage::Format_Indexed8);
        QCOMPARE(r, source);
    }

    void fitTextGrowsInSteps()
    {
        QImage canvas(400, 100, QImage::Format_RGB32);
        QPainter painter(&canvas);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        const QString text = QStringLiteral("Hello");
        IQConvertEngine::fitTextToWidth(&painter, canvas.rect(), 150, text, font);
        // The size grows from 13 in steps of 4, so the difference is a multiple of 4; the painter
        // is left holding the grown font.
        QCOMPARE((font.pixelSize() - 13) % 4, 0);
        QVERIFY(font.pixelSize() > 13);
        QCOMPARE(painter.font().pixelSize(), font.pixelSize());
        const int width = painter.boundingRect(canvas.rect(), Qt::TextWordWrap | Qt::TextDontClip,
                                               text).width();
        QVERIFY(width >= 150);
        // One step less was still too narrow.
        QFont smaller = font;
        smaller.setPixelSize(font.pixelSize() - 4);
        painter.setFont(smaller);
        QVERIFY(painter.boundingRect(canvas.rect(), Qt::TextWordWrap | Qt::TextDontClip, text)
                    .width() < 150);

        // An empty text never reaches the width: the growth stops at its cap.
        QFont capped(QStringLiteral("Arial"));
        capped.setPixelSize(13);
        IQConvertEngine::fitTextToWidth(&painter, canvas.rect(), 10, QString(), capped);
        // 2 000 steps of 4 from 13 give 8 013.
        QCOMPARE(capped.pixelSize(), 13 + 4 * 2000);
    }

    void automaticTextFollowsImageWidth()
    {
        IQConvertSettings s = plainSettings();
        s.textEnabled = true;
        s.text = QStringLiteral("WWWW");
        // textScale 0.5 sizes the text from the picture's width, so the ink reaches further on the
        // 600-wide picture than on the 200-wide one.
        s.textScale = 0.5;
        s.textPosition = 0;
        s.textColor = QColor(0, 0, 0);
        IQConvertEngine engine(&s);
        for (int w : {200, 600}) {
            const QImage r = engine.convert(solid(w, 300, Qt::white));
            QRect inked;
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    if (r.pixel(x, y) != qRgb(255, 255, 255))
                        inked |= QRect(x, y, 1, 1);
            // The glyphs sit inside a box at least half the image wide.
            QVERIFY2(inked.right() > w / 3, qPrintable(QString::number(inked.right())));
            QVERIFY(inked.right() < w);
        }
    }

    void dotsPerMeter_data()
    {
        QTest::addColumn<bool>("resize");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("turn");
        // 96 dpi is 96 / 0.0254 = 3779.5 dots per metre, kept as 3779; 72 gives 2834.6, kept as
        // 2834, and 300 gives 11811.
        QTest::newRow("96 dpi") << true << 96 << 3779 << true;
        QTest::newRow("72 dpi") << true << 72 << 2834 << true;
        QTest::newRow("300 dpi") << true << 300 << 11811 << true;
        // A resolution of 0, or the resize module off, keeps the source's 5000.
        QTest::newRow("unset resolution keeps source") << true << 0 << 5000 << true;
        QTest::newRow("resize off keeps source") << false << 96 << 5000 << true;
        QTest::newRow("96 dpi on unchanged pixels") << true << 96 << 3779 << false;
        QTest::newRow("unchanged pixels and resolution") << false << 96 << 5000 << false;
    }

    // Unchanged pixels are shared with the source, a new resolution
    // included, and a later write to either leaves the other alone.
    void dotsPerMeter()
    {
        QFETCH(bool, resize);
        QFETCH(int, resolution);
        QFETCH(int, expected);
        QFETCH(bool, turn);
        IQConvertSettings s = plainSettings();
        s.resizeEnabled = resize;
        s.resolution = resolution;
        s.rotateEnabled = turn;
        s.rotateMode = 2;
        QImage source = solid(8, 4, Qt::white);
        source.setDotsPerMeterX(5000);
        source.setDotsPerMeterY(5000);
        IQConvertEngine engine(&s);
        QImage r = engine.convert(source);
        QCOMPARE(r.dotsPerMeterX(), expected);
        QCOMPARE(r.dotsPerMeterY(), expected);
        QCOMPARE(source.dotsPerMeterX(), 5000);
        // A turn makes new pixels, so sharing is checked only on pictures whose pixels are
        // unchanged.
        if (turn)
            return;
        QCOMPARE(r.constBits(), source.constBits());
        // Writing to the result detaches it from the source, which stays white, and the new
        // resolution survives the write.
        r.setPixelColor(0, 0, Qt::black);
        QCOMPARE(source.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(r.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(r.dotsPerMeterX(), expected);
    }

    void nullAndEmptyResults()
    {
        IQConvertSettings s;
        s.borderWidth = 3;
        IQConvertEngine engine(&s);
        // A null picture gives a null result even with a border set.
        QVERIFY(engine.convert(QImage()).isNull());
        // A percentage that rounds both sides to nothing keeps a pixel.
        s.resizeMode = 2;
        s.resizePercent = 1;
        // 1% of 50 is half a pixel on each side; the minimum of one holds both at 1.
        QCOMPARE(engine.convert(solid(50, 50, Qt::white)).size(), QSize(1, 1));
    }

    void bgrBuffers()
    {
        QImage rgb(3, 2, QImage::Format_RGB32);
        rgb.fill(qRgb(1, 2, 3));
        rgb.setPixel(2, 1, qRgb(10, 20, 30));

        IQBGRData bgr(3, 2);
        // Three pixels of 3 bytes need 9 bytes, yet each row takes 12.
        QCOMPARE(bgr.bytesPerLine, qsizetype(12));
        copyImageToBGR(rgb, &bgr);
        // Bytes come out blue, green, red: (1, 2, 3) lands as 3, 2, 1.
        QCOMPARE(bgr.data[0], uchar(3));
        QCOMPARE(bgr.data[1], uchar(2));
        QCOMPARE(bgr.data[2], uchar(1));
        // Pixel (2, 1) starts at 12 + 2 x 3 = 18: blue 30 at 18, red 10 at 20.
        QCOMPARE(bgr.data[12 + 6], uchar(30));
        QCOMPARE(bgr.data[12 + 8], uchar(10));

        IQBGRAData bgra(3, 2);
        QCOMPARE(bgra.bytesPerLine, qsizetype(12));
        copyImageToBGR(rgb.convertToFormat(QImage::Format_RGB888), &bgra);
        // In BGRA pixel (2, 1) is the fifth of 4 bytes: blue 30 at 20 and alpha 255 at 23, also
        // when copied from RGB888.
        QCOMPARE(bgra.data[4 * 5], uchar(30));
        QCOMPARE(bgra.data[4 * 5 + 3], uchar(255));

        // clone() keeps the BGRA type and copies all 24 bytes.
        std::unique_ptr<IQBGRData> copy = bgra.clone();
        QVERIFY(dynamic_cast<IQBGRAData*>(copy.get()));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(copy->data), 24),
                 QByteArray(reinterpret_cast<char*>(bgra.data), 24));

        // Formats it does not know, and other sizes, leave the buffer alone.
        IQBGRData untouched(3, 2);
        copyImageToBGR(rgb.convertToFormat(QImage::Format_Grayscale8), &untouched);
        copyImageToBGR(QImage(4, 2, QImage::Format_RGB32), &untouched);
        // A copy of rgb would have put 3 in the first byte; after a grey picture and a 4 x 2 one
        // it is still 0.
        QCOMPARE(untouched.data[0], uchar(0));

        // A width of 0 gives a null buffer.
        QVERIFY(IQBGRData(0, 5).isNull());
    }
};

QTEST_MAIN(TestIQConvertEngine)
#include "tst_iqconvertengine.moc"
