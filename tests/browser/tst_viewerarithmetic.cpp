// Table tests of the viewer's fit, zoom, scroll and drag arithmetic at ratios 1 and 2.
#include "browser/viewerfitmodel.h"
#include "browser/viewerinputmodel.h"
#include "browser/viewerpixmapitem.h"

#include <QtTest>

// Each pair of slots is a Qt data-driven test: the _data slot fills a table with QTest::newRow,
// and the test slot runs once per row, fetching its columns with QFETCH by the same names and
// types.
class TestViewerArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void fitWindowScale_data();
    void fitWindowScale();
    void fitWidthScale_data();
    void fitWidthScale();
    void scaleRange_data();
    void scaleRange();
    void clampScale_data();
    void clampScale();
    void fitModeAfterZoom_data();
    void fitModeAfterZoom();
    void itemOffset_data();
    void itemOffset();
    void scalingRequestSize_data();
    void scalingRequestSize();
    void edgeShift_data();
    void edgeShift();
    void smoothScrollTarget_data();
    void smoothScrollTarget();
    void rightDrag_data();
    void rightDrag();
    void dragOutAndFastZoom();
    void viewPosition_data();
    void viewPosition();
    void wheelSteps_data();
    void wheelSteps();
    void drawLevel_data();
    void drawLevel();
    void halvings();
    void paletteAndGreyHalvedAsFullColour_data();
    void paletteAndGreyHalvedAsFullColour();
};

// Rounds a double through float and back, so an expected value matches a scale the models keep
// float-rounded; f(0.2) is 0.20000000298..., which is not equal to the double 0.2.
static double f(double x)
{
    return double(float(x));
}

void TestViewerArithmetic::fitWindowScale_data()
{
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("expected");

    // Expected scales are the smaller of viewport over picture on each axis, times the ratio: 800
    // / 4000 and 600 / 3000 both give 0.2 at ratio 1 and 0.4 at ratio 2, and 300 x 1200 gives
    // min(2.67, 0.5) = 0.5, exact in float.
    const QSize v(800, 600);
    QTest::newRow("large r1") << QSize(4000, 3000) << v << 1.0 << false << f(0.2);
    QTest::newRow("large r2") << QSize(4000, 3000) << v << 2.0 << false << f(0.4);
    // For 100 x 100 the raw ratio is min(8, 6) = 6; the table expects that 6 without expand, and
    // the cap of 4.0 passed as the last argument of fitWindowScaleFor only when expand is set, at
    // either ratio.
    QTest::newRow("small r1 no expand") << QSize(100, 100) << v << 1.0 << false << 6.0;
    QTest::newRow("small r1 expand capped") << QSize(100, 100) << v << 1.0 << true << 4.0;
    QTest::newRow("small r2 expand capped") << QSize(100, 100) << v << 2.0 << true << 4.0;
    QTest::newRow("wide r1") << QSize(1000, 100) << v << 1.0 << false << f(0.8);
    QTest::newRow("wide r2") << QSize(1000, 100) << v << 2.0 << false << f(1.6);
    QTest::newRow("tall r1") << QSize(300, 1200) << v << 1.0 << false << 0.5;
    QTest::newRow("odd r1 float rounded") << QSize(3000, 3000) << QSize(700, 700) << 1.0 << false
                                          << f(700.0 / 3000);
    // An empty 0 x 0 picture is expected to give 1.0, and the test also requires the result to be
    // finite.
    QTest::newRow("damaged frame") << QSize(0, 0) << v << 1.0 << false << 1.0;
}

void TestViewerArithmetic::fitWindowScale()
{
    QFETCH(QSize, pixmap);
    QFETCH(QSize, viewport);
    QFETCH(double, dpr);
    QFETCH(bool, expand);
    QFETCH(double, expected);
    const double scale = ViewerFitModel::fitWindowScaleFor(pixmap, viewport, dpr, expand, 4.0);
    QCOMPARE(scale, expected);
    QVERIFY(std::isfinite(scale));
}

void TestViewerArithmetic::fitWidthScale_data()
{
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<int>("viewportWidth");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("expected");

    // Only the width counts: 800 / 1000 = 0.8 at ratio 1 and 1.6 at ratio 2. Without expand the
    // ratio-2 and narrow rows stop at 1.0; with expand they keep 1.6 and 800 / 400 = 2.0, while
    // 800 / 10 = 80 is capped at 4.0.
    QTest::newRow("tall r1") << QSize(1000, 4000) << 800 << 1.0 << false << f(0.8);
    QTest::newRow("tall r2") << QSize(1000, 4000) << 800 << 2.0 << false << 1.0;
    QTest::newRow("tall r2 expand") << QSize(1000, 4000) << 800 << 2.0 << true << f(1.6);
    QTest::newRow("narrow no expand shows 1:1") << QSize(400, 2000) << 800 << 1.0 << false << 1.0;
    QTest::newRow("narrow expand") << QSize(400, 2000) << 800 << 1.0 << true << 2.0;
    QTest::newRow("tiny expand capped") << QSize(10, 10) << 800 << 1.0 << true << 4.0;
}

void TestViewerArithmetic::fitWidthScale()
{
    QFETCH(QSize, pixmap);
    QFETCH(int, viewportWidth);
    QFETCH(double, dpr);
    QFETCH(bool, expand);
    QFETCH(double, expected);
    QCOMPARE(ViewerFitModel::fitWidthScaleFor(pixmap, viewportWidth, dpr, expand, 4.0),
             expected);
}

void TestViewerArithmetic::scaleRange_data()
{
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<double>("lockedScale");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("minScale");

    // The float-rounded fit-window scales of a 4000 x 3000 picture in the 800 x 600 viewport that
    // scaleRange uses.
    const double fit1 = f(0.2), fit2 = f(0.4);
    QTest::newRow("large r1") << QSize(4000, 3000) << 1.0 << false << 0.0 << false << fit1;
    QTest::newRow("large r2") << QSize(4000, 3000) << 2.0 << false << 0.0 << false << fit2;
    // A picture that fits has minimum scale 1.0. Fitting is judged in logical pixels, so 1600 x
    // 1200 fits only at ratio 2, and 801 x 600 misses by one column, leaving its fit scale 800 /
    // 801 as the minimum.
    QTest::newRow("fits r1") << QSize(800, 600) << 1.0 << false << 0.0 << true << 1.0;
    QTest::newRow("fits only at r2") << QSize(1600, 1200) << 2.0 << false << 0.0 << true << 1.0;
    QTest::newRow("one pixel too wide r1") << QSize(801, 600) << 1.0 << false << 0.0 << false
                                           << f(800.0 / 801);
    // With a lock the minimum is the smaller of the lock and the unlocked minimum: 0.2 lowers 1.0
    // to 0.2, while 2.0 leaves fit1.
    QTest::newRow("lock lowers") << QSize(100, 100) << 1.0 << true << 0.2 << true << 0.2;
    QTest::newRow("lock above keeps") << QSize(4000, 3000) << 1.0 << true << 2.0 << false << fit1;
}

void TestViewerArithmetic::scaleRange()
{
    QFETCH(QSize, pixmap);
    QFETCH(double, dpr);
    QFETCH(bool, locked);
    QFETCH(double, lockedScale);
    QFETCH(bool, fits);
    QFETCH(double, minScale);
    const QSize viewport(800, 600);
    // The same fitsViewport result is what the fits column feeds into minimumScaleFor, so each row
    // checks both calls together.
    QCOMPARE(ViewerFitModel::fitsViewport(pixmap, viewport, dpr), fits);
    const double fit = ViewerFitModel::fitWindowScaleFor(pixmap, viewport, dpr, false, 4.0);
    QCOMPARE(ViewerFitModel::minimumScaleFor(fits, fit, locked, lockedScale), minScale);
}

void TestViewerArithmetic::clampScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("expected");

    // clampScale keeps the scale between minScale and the maximum 10.0 passed below, then rounds
    // to float: 0.2000000030 x 1.2 is about 0.2400000036, which rounds to the float
    // 0.24000000953674316.
    QTest::newRow("below min") << 0.16 << f(0.2) << f(0.2);
    QTest::newRow("one step in") << f(0.2) * 1.2 << f(0.2) << 0.24000000953674316;
    QTest::newRow("above max") << 12.0 << 1.0 << 10.0;
    QTest::newRow("inside") << 2.5 << 1.0 << 2.5;
    QTest::newRow("rounded to float") << 1.0 / 3 << 0.1 << f(1.0 / 3);
}

void TestViewerArithmetic::clampScale()
{
    QFETCH(double, scale);
    QFETCH(double, minScale);
    QFETCH(double, expected);
    const double clamped = ViewerFitModel::clampScale(scale, minScale, 10.0);
    QCOMPARE(clamped, expected);
    // Whichever bound applies, the result must come through a float round trip unchanged.
    QCOMPARE(clamped, double(float(clamped)));
}

void TestViewerArithmetic::fitModeAfterZoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("fitWindowScale");
    QTest::addColumn<int>("expected");

    // A zoom out clamped at the fit-window scale is the fit mode again; one step in leaves it.
    QTest::newRow("clamped at fit") << f(0.2) << f(0.2) << int(FitToWindow);
    // 0.24000000953674316 is the clampScale result for one zoom step in from the fit scale f(0.2),
    // so it is free zoom.
    QTest::newRow("one step in") << 0.24000000953674316 << f(0.2) << int(FreeZoom);
    QTest::newRow("1:1 above fit") << 1.0 << f(0.2) << int(FreeZoom);
    // Only an exact landing counts; the float-rounded scale differs from 0.2.
    QTest::newRow("near but not on") << 0.2 << f(0.2) << int(FreeZoom);
}

void TestViewerArithmetic::fitModeAfterZoom()
{
    QFETCH(double, scale);
    QFETCH(double, fitWindowScale);
    QFETCH(int, expected);
    QCOMPARE(int(ViewerFitModel::fitModeAfterZoom(scale, fitWindowScale)), expected);
}

void TestViewerArithmetic::itemOffset_data()
{
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QPointF>("offset");

    // The item is centred in a 200000 x 200000 scene by its logical size, pixels divided by the
    // ratio: 100000 - 4000 / 2 = 98000 at ratio 1, 100000 - 2000 / 2 = 99000 at ratio 2, and odd
    // sizes keep the half, 100000 - 101 / 2 = 99949.5.
    QTest::newRow("r1") << QSize(4000, 3000) << 1.0 << QPointF(98000, 98500);
    QTest::newRow("r2") << QSize(4000, 3000) << 2.0 << QPointF(99000, 99250);
    QTest::newRow("odd r1") << QSize(101, 51) << 1.0 << QPointF(99949.5, 99974.5);
}

void TestViewerArithmetic::itemOffset()
{
    QFETCH(QSize, pixmap);
    QFETCH(double, dpr);
    QFETCH(QPointF, offset);
    QCOMPARE(ViewerFitModel::itemOffsetFor(pixmap, dpr, QSizeF(200000, 200000)), offset);
}

void TestViewerArithmetic::scalingRequestSize_data()
{
    QTest::addColumn<QSizeF>("scaled");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSize>("expected");

    // The request is the logical size times the ratio in device pixels, 400 x 2 = 800; halves
    // round away from zero, 10.5 to 11 and 2.5 to 3, not to the even neighbour.
    QTest::newRow("r1") << QSizeF(800, 600) << 1.0 << QSize(800, 600);
    QTest::newRow("r2") << QSizeF(400, 300) << 2.0 << QSize(800, 600);
    QTest::newRow("half away from zero") << QSizeF(10.5, 2.5) << 1.0 << QSize(11, 3);
}

void TestViewerArithmetic::scalingRequestSize()
{
    QFETCH(QSizeF, scaled);
    QFETCH(double, dpr);
    QFETCH(QSize, expected);
    QCOMPARE(ViewerFitModel::scalingRequestSize(scaled, dpr), expected);
}

void TestViewerArithmetic::edgeShift_data()
{
    QTest::addColumn<int>("nearEdge");
    QTest::addColumn<int>("farEdge");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("shift");

    // nearEdge and farEdge are the picture's first and last pixel on one axis of a viewport extent
    // pixels long. If only one side leaves a gap the shift closes it: 50 for a near edge at 50,
    // 700 - 800 = -100 for a far edge at 700, and -1 for 799; with both edges inside, or both
    // outside, there is no shift.
    QTest::newRow("image fits: no shift") << 100 << 700 << 800 << 0;
    QTest::newRow("overhangs both edges") << -100 << 900 << 800 << 0;
    QTest::newRow("gap at near edge") << 50 << 1500 << 800 << 50;
    QTest::newRow("gap at far edge") << -900 << 700 << 800 << -100;
    QTest::newRow("far edge on last pixel") << -200 << 799 << 800 << -1;
    QTest::newRow("exactly the extent") << 0 << 799 << 800 << 0;
}

void TestViewerArithmetic::edgeShift()
{
    QFETCH(int, nearEdge);
    QFETCH(int, farEdge);
    QFETCH(int, extent);
    QFETCH(int, shift);
    QCOMPARE(ViewerFitModel::edgeShift(nearEdge, farEdge, extent), shift);
}

void TestViewerArithmetic::smoothScrollTarget_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("runningEnd");
    QTest::addColumn<int>("target");

    // Idle, the target is value + step. While running the same way, the step scaled by the 1.3
    // given below adds to the running end: 1220 + 286 = 1506, then 1792, and 780 - 286 = 494
    // upward. A reversal restarts from value, 1100 - 220 = 880, and a stopped timeline ignores
    // runningEnd.
    QTest::newRow("idle down") << 1000 << 220 << false << 0 << 1220;
    QTest::newRow("repeat down") << 1000 << 220 << true << 1220 << 1506;
    QTest::newRow("third down") << 1000 << 220 << true << 1506 << 1792;
    QTest::newRow("up while running down") << 1100 << -220 << true << 1220 << 880;
    QTest::newRow("repeat up") << 1000 << -220 << true << 780 << 494;
    QTest::newRow("stopped timeline keeps old end") << 1000 << 220 << false << 1506 << 1220;
}

void TestViewerArithmetic::smoothScrollTarget()
{
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(bool, running);
    QFETCH(int, runningEnd);
    QFETCH(int, target);
    QCOMPARE(ViewerInputModel::smoothScrollTarget(value, step, running, runningEnd, 1.3),
             target);
}

void TestViewerArithmetic::rightDrag_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<bool>("started");
    QTest::addColumn<double>("scale");

    // dy counts upward movement: the scale is 1 + float(dy x 0.003) x ratio, so 100 px is x1.3 at
    // ratio 1 and x1.6 at ratio 2. A drag starts at 5 px; 4 px does nothing at either ratio.
    QTest::newRow("100 up r1") << 100 << 1.0 << true << 1.0 * (1 + double(float(0.3)));
    QTest::newRow("100 down r1") << -100 << 1.0 << true << 1.0 * (1 - double(float(0.3)));
    QTest::newRow("4 px r1 is nothing") << 4 << 1.0 << false << 1.0;
    QTest::newRow("5 px r1 starts") << 5 << 1.0 << true << 1.0 * (1 + double(float(5 * 0.003)));
    QTest::newRow("100 up r2") << 100 << 2.0 << true << 1.0 * (1 + double(float(0.3)) * 2);
    QTest::newRow("4 px r2 is nothing") << 4 << 2.0 << false << 1.0;
}

void TestViewerArithmetic::rightDrag()
{
    QFETCH(int, dy);
    QFETCH(double, dpr);
    QFETCH(bool, started);
    QFETCH(double, scale);
    QCOMPARE(ViewerInputModel::rightDragStarted(dy, dpr), started);
    // rightDragScale is checked only when a drag started, since a move below the start has no
    // scale to compare.
    if (started)
        QCOMPARE(ViewerInputModel::rightDragScale(1.0, dy, dpr), scale);
}

void TestViewerArithmetic::dragOutAndFastZoom()
{
    // Drag-out is judged per axis: (10, -10) is 14 px long yet stays within 10 on both axes, while
    // 11 on either axis reaches it. Fast zoom is forced only for a viewport area above 1920 x 1080
    // = 2073600.
    QVERIFY(!ViewerInputModel::dragOutReached(QPoint(10, -10), 10));
    QVERIFY(ViewerInputModel::dragOutReached(QPoint(11, 0), 10));
    QVERIFY(ViewerInputModel::dragOutReached(QPoint(0, -11), 10));
    QVERIFY(!ViewerInputModel::forcesFastZoom(QSize(1920, 1080), 2073600));
    QVERIFY(ViewerInputModel::forcesFastZoom(QSize(1921, 1080), 2073600));
}

void TestViewerArithmetic::viewPosition_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QRectF>("item");
    QTest::addColumn<QPointF>("position");

    const QRectF item(98000, 98500, 4000, 3000);
    // Positions are fractions of the item rectangle clamped to 0..1, so a centre at x 0 gives 0
    // and one at y 200000 gives 1. The round trip through sceneCentreFor must land within one
    // scene unit of the item.
    QTest::newRow("middle") << QPointF(99999, 99999) << item << QPointF(0.5, 0.5);
    QTest::newRow("lower right quarter") << QPointF(100999, 100749) << item
                                         << QPointF(0.75, 0.75);
    QTest::newRow("outside is clamped") << QPointF(0, 200000) << item << QPointF(0, 1);
}

void TestViewerArithmetic::viewPosition()
{
    QFETCH(QPointF, centre);
    QFETCH(QRectF, item);
    QFETCH(QPointF, position);
    const QPointF saved = ViewerFitModel::viewPositionFor(centre, item);
    QCOMPARE(saved, position);
    const QPointF restored = ViewerFitModel::sceneCentreFor(saved, item);
    QVERIFY(item.adjusted(-1, -1, 1, 1).contains(restored));
}

void TestViewerArithmetic::wheelSteps_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("remainder");

    // wheelZoomSteps adds each delta to the accumulator and returns whole steps of 120: eight
    // deltas of 15 make one, three leave 45 behind, and 240 makes two. A delta against the stored
    // sign drops the rest, so 90 then -60 leaves -60 and no step.
    QTest::newRow("classic notch in") << QList<int>{120} << 1 << 0;
    QTest::newRow("classic notch out") << QList<int>{-120} << -1 << 0;
    QTest::newRow("three notches") << QList<int>{120, 120, 120} << 3 << 0;
    QTest::newRow("high resolution adds up") << QList<int>(8, 15) << 1 << 0;
    QTest::newRow("small deltas below a step") << QList<int>{15, 15, 15} << 0 << 45;
    QTest::newRow("reversal drops the rest") << QList<int>{90, -60} << 0 << -60;
    QTest::newRow("one big event") << QList<int>{240} << 2 << 0;
    QTest::newRow("zero") << QList<int>{0} << 0 << 0;
}

void TestViewerArithmetic::wheelSteps()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, steps);
    QFETCH(int, remainder);
    int accumulator = 0;
    int total = 0;
    for (int delta : deltas)
        total += ViewerInputModel::wheelZoomSteps(accumulator, delta);
    QCOMPARE(total, steps);
    QCOMPARE(accumulator, remainder);
}

void TestViewerArithmetic::drawLevel_data()
{
    QTest::addColumn<double>("devicePerImagePixel");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("level");

    // The level grows as the picture shrinks: at 0.5 device pixels per image pixel or more level 0
    // is kept, 0.49 already takes 1, 0.25 and 0.2 take 2, 0.1 takes 3, and the result never
    // exceeds levels, giving 0 when none were made.
    QTest::newRow("enlarged") << 3.0 << 5 << 0;
    QTest::newRow("1:1") << 1.0 << 5 << 0;
    QTest::newRow("half") << 0.5 << 5 << 0;
    QTest::newRow("just below half") << 0.49 << 5 << 1;
    QTest::newRow("quarter") << 0.25 << 5 << 2;
    QTest::newRow("fifth") << 0.2 << 5 << 2;
    QTest::newRow("tenth") << 0.1 << 5 << 3;
    QTest::newRow("fewer levels made") << 0.01 << 3 << 3;
    QTest::newRow("no levels") << 0.1 << 0 << 0;
}

void TestViewerArithmetic::drawLevel()
{
    QFETCH(double, devicePerImagePixel);
    QFETCH(int, levels);
    QFETCH(int, level);
    QCOMPARE(ViewerPixmapItem::levelFor(devicePerImagePixel, levels), level);
}

void TestViewerArithmetic::halvings()
{
    // A one-pixel checkerboard of black and white, so every 2 x 2 mean is the same grey.
    QImage image(1000, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // makeLevels halves repeatedly down to the minimum side of 32, leaving out the original: 1000
    // x 600 gives 500 x 300 through 62 x 37 with odd sides rounded down, and 31 x 18 is not made.
    // The lambda is asked whether to stop; returning false lets every halving run.
    const QList<QImage> levels = ViewerPixmapItem::makeLevels(image, 32, [] { return false; });
    QList<QSize> sizes;
    for (const QImage &level : levels)
        sizes << level.size();
    QCOMPARE(sizes, (QList<QSize>{{500, 300}, {250, 150}, {125, 75}, {62, 37}}));
    // A checkerboard halved is an even grey.
    const QColor grey = levels.first().pixelColor(100, 100);
    // Black and white average to 127.5, so the grey may be within 2 of 128.
    QVERIFY(qAbs(grey.red() - 128) <= 2);
    // A stop request that is always true yields an empty list, not partial levels.
    QVERIFY(ViewerPixmapItem::makeLevels(image, 32, [] { return true; }).isEmpty());
}

void TestViewerArithmetic::paletteAndGreyHalvedAsFullColour_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QSize>("size");
    const QSize odd(301, 517);
    // 301 x 517 has an odd last column and row, which the reference mean leaves out, making it 150
    // x 258.
    QTest::newRow("palette") << int(QImage::Format_Indexed8) << false << odd;
    QTest::newRow("palette with alpha") << int(QImage::Format_Indexed8) << true << odd;
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << false << odd;
    QTest::newRow("1-bit") << int(QImage::Format_Mono) << false << odd;
    // Wide enough for bands of a few rows instead of 64.
    QTest::newRow("wide palette") << int(QImage::Format_Indexed8) << true << QSize(70001, 41);
}

// A palette, 1-bit or grey picture is halved in bands of rows, never through a
// full-colour copy of the whole: its first level is the 2 x 2 mean of its
// full-colour samples, across the bands' seams, an odd last row and column
// left out; the further levels halve that one.
void TestViewerArithmetic::paletteAndGreyHalvedAsFullColour()
{
    QFETCH(int, format);
    QFETCH(bool, alpha);
    QFETCH(QSize, size);
    QImage image(size, QImage::Format(format));
    // Palette entries vary every channel, and alpha only in the alpha rows, so the halving has to
    // average real colours rather than indices.
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> colours;
        for (int i = 0; i < 256; ++i)
            colours << qRgba(i, (i * 7) & 255, 255 - i, alpha ? (i * 13) & 255 : 255);
        image.setColorTable(colours);
    } else if (format == QImage::Format_Mono) {
        image.setColorTable({qRgb(30, 200, 90), qRgb(240, 20, 160)});
    }
    // Bytes of samples, eight to a byte for a 1-bit picture.
    const int rowBytes = format == QImage::Format_Mono ? (image.width() + 7) / 8 : image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < rowBytes; ++x)
            image.scanLine(y)[x] = uchar((x * 31 + y * 17 + (x * y) % 7) & 255);
    // The reference mean is built in this full-colour format, premultiplied when the palette
    // carries alpha.
    const QImage full = image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage mean(size.width() / 2, size.height() / 2, full.format());
    for (int y = 0; y < mean.height(); ++y) {
        for (int x = 0; x < mean.width(); ++x) {
            const QRgb a = full.pixel(2 * x, 2 * y), b = full.pixel(2 * x + 1, 2 * y);
            const QRgb c = full.pixel(2 * x, 2 * y + 1), d = full.pixel(2 * x + 1, 2 * y + 1);
            // Each channel of the four samples is averaged rounding to nearest, e.g. (0 + 0 + 255
            // + 255 + 2) / 4 = 128.
            const auto avg = [](int p, int q, int r, int s) { return (p + q + r + s + 2) / 4; };
            reinterpret_cast<QRgb*>(mean.scanLine(y))[x] = qRgba(
                avg(qRed(a), qRed(b), qRed(c), qRed(d)), avg(qGreen(a), qGreen(b), qGreen(c), qGreen(d)),
                avg(qBlue(a), qBlue(b), qBlue(c), qBlue(d)), avg(qAlpha(a), qAlpha(b), qAlpha(c), qAlpha(d)));
        }
    }
    // Halving the mean must give the same further levels, so the picture has exactly one level
    // more: its first must equal the mean and each later one the matching level made from the
    // mean.
    const QList<QImage> levels = ViewerPixmapItem::makeLevels(image, 16, [] { return false; });
    const QList<QImage> further = ViewerPixmapItem::makeLevels(mean, 16, [] { return false; });
    QCOMPARE(levels.size(), further.size() + 1);
    QCOMPARE(levels.first(), mean);
    for (int i = 0; i < further.size(); ++i)
        QCOMPARE(levels.at(i + 1), further.at(i));
    // A stop request cancels these formats too, returning no levels.
    QVERIFY(ViewerPixmapItem::makeLevels(image, 16, [] { return true; }).isEmpty());
}

QTEST_MAIN(TestViewerArithmetic)
#include "tst_viewerarithmetic.moc"
