/*
 * Table tests for the pure functions of FramelessLogic: resize hit codes from a point and a band
 * width, physical-to-logical point conversion, the frame of a maximized window, edges and cursors
 * for each hit code, geometry after a manual edge drag, and where a press lands when a maximized
 * window is restored. Each data function feeds one test that makes a single comparison, and no
 * window is created.
 */
#include <QtTest>

#include "app/framelesslogic.h"

using namespace FramelessLogic;

class TestFramelessLogic : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QRect>("window");  // its right and bottom are passed exclusive
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("canW");
        QTest::addColumn<bool>("canH");
        QTest::addColumn<int>("code");

        const QRect r(100, 100, 1000, 600);  // right 1100, bottom 700, both exclusive
        QTest::newRow("left edge") << r << QPoint(100, 300) << 8 << true << true << int(HitLeft);
        // With band 8 the left band covers x 100 to 107, so 108 is the first inside pixel.
        QTest::newRow("last left band pixel") << r << QPoint(107, 300) << 8 << true << true << int(HitLeft);
        QTest::newRow("inside") << r << QPoint(108, 300) << 8 << true << true << int(HitNone);
        // The right band ends at 1099, the last pixel before the exclusive right of 1100.
        QTest::newRow("right edge") << r << QPoint(1099, 300) << 8 << true << true << int(HitRight);
        QTest::newRow("right is exclusive") << r << QPoint(1100, 300) << 8 << true << true << int(HitNone);
        QTest::newRow("top edge") << r << QPoint(500, 100) << 8 << true << true << int(HitTop);
        QTest::newRow("bottom edge") << r << QPoint(500, 699) << 8 << true << true << int(HitBottom);
        QTest::newRow("bottom is exclusive") << r << QPoint(500, 700) << 8 << true << true << int(HitNone);
        // A point in both a side band and the bottom band gives the corner code.
        QTest::newRow("bottom left") << r << QPoint(103, 695) << 8 << true << true << int(HitBottomLeft);
        QTest::newRow("bottom right") << r << QPoint(1095, 695) << 8 << true << true << int(HitBottomRight);
        QTest::newRow("top left") << r << QPoint(100, 100) << 8 << true << true << int(HitTopLeft);
        QTest::newRow("top right") << r << QPoint(1095, 104) << 8 << true << true << int(HitTopRight);
        // Without canW the side bands are off, and at a corner only the top or bottom still
        // counts, as the next row shows.
        QTest::newRow("fixed width: no left") << r << QPoint(100, 300) << 8 << false << true << int(HitNone);
        QTest::newRow("fixed width: no corner") << r << QPoint(1095, 104) << 8 << false << true << int(HitTop);
        QTest::newRow("fixed width: bottom works") << r << QPoint(500, 699) << 8 << false << true << int(HitBottom);
        QTest::newRow("fixed height: no top") << r << QPoint(500, 100) << 8 << true << false << int(HitNone);
        // Without canH the top and bottom bands are off, so a bottom-left corner point falls back
        // to the left side.
        QTest::newRow("fixed height: corner is side") << r << QPoint(103, 695) << 8 << true << false << int(HitLeft);
        QTest::newRow("fixed size") << r << QPoint(100, 100) << 8 << false << false << int(HitNone);
        const QRect narrow(0, 0, 10, 600);
        // In a window 10 pixels wide, the left band (0 to 7) and the right band (2 to 9) overlap,
        // and a point in both is taken as right.
        QTest::newRow("narrow window: right wins") << narrow << QPoint(5, 300) << 8 << true << true << int(HitRight);
        QTest::newRow("narrow window: right corner") << narrow << QPoint(5, 2) << 8 << true << true << int(HitTopRight);
        // A band of 0 is used as 1, so only the edge pixel itself hits.
        QTest::newRow("band 0 acts as 1: edge") << r << QPoint(100, 300) << 0 << true << true << int(HitLeft);
        QTest::newRow("band 0 acts as 1: next") << r << QPoint(101, 300) << 0 << true << true << int(HitNone);
        // The bands work the same for a window left of and above the origin.
        QTest::newRow("negative coordinates") << QRect(-1600, -50, 800, 600) << QPoint(-1600, 0) << 8 << true
                                              << true << int(HitLeft);
    }

    void hitTest()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, point);
        QFETCH(int, band);
        QFETCH(bool, canW);
        QFETCH(bool, canH);
        QFETCH(int, code);
        // Passes one past the last pixel, x + width, rather than QRect::right(), which is x +
        // width - 1.
        const int right = window.x() + window.width();
        const int bottom = window.y() + window.height();
        QCOMPARE(resizeHitCode(window.x(), window.y(), right, bottom, point, band, canW, canH), code);
    }

    void toLogicalTruncates_data()
    {
        QTest::addColumn<QPoint>("physical");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("logical");
        // Each coordinate is divided and truncated: 301 / 1.5 = 200.67 gives 200, and 15 / 1.5 =
        // 10.
        QTest::newRow("ratio 1.5") << QPoint(301, 15) << 1.5 << QPoint(200, 10);
        QTest::newRow("ratio 1") << QPoint(301, 15) << 1.0 << QPoint(301, 15);
        QTest::newRow("ratio 2, odd") << QPoint(3, 5) << 2.0 << QPoint(1, 2);
        // Truncation goes toward zero: -3 / 2 = -1.5 gives -1, and -5 / 2 = -2.5 gives -2.
        QTest::newRow("negative toward zero") << QPoint(-3, -5) << 2.0 << QPoint(-1, -2);
    }

    void toLogicalTruncates()
    {
        QFETCH(QPoint, physical);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, logical);
        QCOMPARE(toLogical(physical, ratio), logical);
    }

    void maximizedFrame_data()
    {
        QTest::addColumn<QMargins>("offsets");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("frame");
        // QMargins takes left, top, right, bottom. The negated left, the right and the bottom are
        // used, and the top is copied from the bottom, so -31 is ignored and all four sides are 8.
        QTest::newRow("standard frame, top from bottom") << QMargins(-8, -31, 8, 8) << 1.0 << QMargins(8, 8, 8, 8);
        // Offsets are divided by the ratio: 8 / 2 = 4.
        QTest::newRow("ratio 2") << QMargins(-8, -31, 8, 8) << 2.0 << QMargins(4, 4, 4, 4);
        QTest::newRow("ratio 1.5 rounds half up") << QMargins(-9, -40, 9, 9) << 1.5 << QMargins(6, 6, 6, 6);
        // 11 / 1.25 = 8.8 gives 9, so this rounds where toLogical truncates.
        QTest::newRow("ratio 1.25") << QMargins(-11, -40, 11, 11) << 1.25 << QMargins(9, 9, 9, 9);
        // No offsets give no frame.
        QTest::newRow("none (X11)") << QMargins() << 1.0 << QMargins();
    }

    void maximizedFrame()
    {
        QFETCH(QMargins, offsets);
        QFETCH(qreal, ratio);
        QFETCH(QMargins, frame);
        QCOMPARE(maximizedFrameFrom(offsets, ratio), frame);
    }

    void edgesAndCursors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("edges");
        QTest::addColumn<int>("cursor");
        // Each side maps to one edge and a straight resize cursor.
        QTest::newRow("left") << int(HitLeft) << int(Qt::LeftEdge) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << int(HitRight) << int(Qt::RightEdge) << int(Qt::SizeHorCursor);
        QTest::newRow("top") << int(HitTop) << int(Qt::TopEdge) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << int(HitBottom) << int(Qt::BottomEdge) << int(Qt::SizeVerCursor);
        // Top-left and bottom-right share SizeFDiagCursor; the other two corners share
        // SizeBDiagCursor.
        QTest::newRow("top left") << int(HitTopLeft) << int(Qt::TopEdge | Qt::LeftEdge) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom right") << int(HitBottomRight) << int(Qt::BottomEdge | Qt::RightEdge)
                                      << int(Qt::SizeFDiagCursor);
        QTest::newRow("top right") << int(HitTopRight) << int(Qt::TopEdge | Qt::RightEdge) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom left") << int(HitBottomLeft) << int(Qt::BottomEdge | Qt::LeftEdge)
                                     << int(Qt::SizeBDiagCursor);
        // HitNone gives no edges and the arrow cursor.
        QTest::newRow("none") << int(HitNone) << 0 << int(Qt::ArrowCursor);
    }

    void edgesAndCursors()
    {
        QFETCH(int, code);
        QFETCH(int, edges);
        QFETCH(int, cursor);
        QCOMPARE(int(edgesFor(code)), edges);
        QCOMPARE(int(cursorFor(code)), cursor);
    }

    void manualResize_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("result");
        // Start: (100, 100) 800 x 600; minimum 400 x 300; maximum 1000 x 700.
        QTest::newRow("right grows") << int(Qt::RightEdge) << QPoint(50, 9) << QRect(100, 100, 850, 600);
        // Only the dragged edges use the delta: in the row above, right grows by 50 and the y of 9
        // is ignored. Here 800 + 500 = 1300 is capped at 1000.
        QTest::newRow("right capped at maximum") << int(Qt::RightEdge) << QPoint(500, 0) << QRect(100, 100, 1000, 600);
        // Dragging the left edge moves x and shrinks the width, so the right edge stays at 900.
        QTest::newRow("left shrinks, right fixed") << int(Qt::LeftEdge) << QPoint(100, 0) << QRect(200, 100, 700, 600);
        // 800 - 700 = 100 is below the minimum of 400, so the width becomes 400 and x is set back
        // to 900 - 400 = 500.
        QTest::newRow("left stops at minimum") << int(Qt::LeftEdge) << QPoint(700, 0) << QRect(500, 100, 400, 600);
        QTest::newRow("top grows up") << int(Qt::TopEdge) << QPoint(0, -50) << QRect(100, 50, 800, 650);
        // 600 + 500 = 1100 is capped at 700, and y = 700 - 700 = 0 keeps the bottom at 700.
        QTest::newRow("top capped at maximum") << int(Qt::TopEdge) << QPoint(0, -500) << QRect(100, 0, 800, 700);
        // Both sizes shrink by 500 and stop at the minimum 400 x 300, with the top-left corner
        // unmoved.
        QTest::newRow("bottom right corner") << int(Qt::BottomEdge | Qt::RightEdge) << QPoint(-500, -500)
                                             << QRect(100, 100, 400, 300);
    }

    void manualResize()
    {
        QFETCH(int, edges);
        QFETCH(QPoint, delta);
        QFETCH(QRect, result);
        // Every row starts from the same rectangle and the same limits.
        QCOMPARE(resizedGeometry(QRect(100, 100, 800, 600), Qt::Edges(edges), delta, QSize(400, 300),
                                 QSize(1000, 700)),
                 result);
    }

    void restoredPress_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("maximizedWidth");
        QTest::addColumn<int>("normalWidth");
        QTest::addColumn<int>("restoredX");
        // The press keeps its share of the width: 800 * 1000 / 1600 = 500.
        QTest::newRow("middle stays middle") << 800 << 1600 << 1000 << 500;
        // 10 * 1000 / 1600 = 6.25 gives 6.
        QTest::newRow("left stays left") << 10 << 1600 << 1000 << 6;
        // 1599 * 1000 / 1600 = 999.375 gives 999, the last pixel of the normal width.
        QTest::newRow("right end stays inside") << 1599 << 1600 << 1000 << 999;
        // A maximized width of 0 returns the press x unchanged.
        QTest::newRow("no width") << 50 << 0 << 1000 << 50;
    }

    void restoredPress()
    {
        QFETCH(int, pressX);
        QFETCH(int, maximizedWidth);
        QFETCH(int, normalWidth);
        QFETCH(int, restoredX);
        QCOMPARE(restoredPressX(pressX, maximizedWidth, normalWidth), restoredX);
    }
};

// Runs without a GUI application, as no test here opens a window.
QTEST_GUILESS_MAIN(TestFramelessLogic)
#include "tst_framelesslogic.moc"
