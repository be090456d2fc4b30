/*
 * Drives the crop rectangle item directly in a scene, mostly without a view. Moving a handle with
 * setPos makes the item limit the proposed position to the picture, to a 100 x 100 minimum and,
 * when locked, to the width-to-height ratio. It then emits cropChanged with the resulting
 * rectangle in image pixels. CropFixture builds the picture and the item and spies on that signal.
 * The tests cover handle layout and cursors, the limiting rules row by row, setCropRect emission
 * counts, releasing the lock, device-pixel ratio 2, the corner's disc-shaped grab area and one
 * real mouse drag in a view.
 */
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "editing/iqcrophandle.h"
#include "editing/iqcropitem.h"

namespace {

// A scene with one picture and its crop rectangle, driven without a view:
// setPos on a handle runs the position protocol synchronously.
struct CropFixture
{
    explicit CropFixture(QSize size = QSize(1000, 500), qreal ratio = 1.0)
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        pixmap.setDevicePixelRatio(ratio);
        picture = scene.addPixmap(pixmap);
        // QSize(100, 100) is the minimum crop size in image pixels that the handle rows below run
        // into.
        crop = new IQCropItem(picture, QSize(100, 100));
        spy = std::make_unique<QSignalSpy>(crop, &IQCropItem::cropChanged);
    }

    // A null QRect means nothing was emitted, matching the null expected value in the table rows.
    QRect last() const { return spy->isEmpty() ? QRect() : spy->last().at(0).toRect(); }
    QPointF pos(int key) const { return crop->handle(key)->pos(); }

    QGraphicsScene scene;
    QGraphicsPixmapItem* picture = nullptr;
    IQCropItem* crop = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

bool near(double a, double b)
{
    // Handle positions are floating point, so they are compared within 0.001.
    return qAbs(a - b) < 1e-3;
}

} // namespace

class TestIQCropItem : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void handleMoves_data();
    void handleMoves();
    void setCropRectEmissions_data();
    void setCropRectEmissions();
    void lockReleased();
    void highDpiUnits();
    void cornerGrabAreaIsTheDisc();
    void dragInView();
};

void TestIQCropItem::construction()
{
    CropFixture fx;
    QVERIFY(fx.spy->isEmpty());
    QCOMPARE(fx.crop->cropRect(), QRectF(0, 0, 1000, 500));
    QCOMPARE(fx.pos(TopLeftCorner), QPointF(0, 0));
    QCOMPARE(fx.pos(BottomRightCorner), QPointF(1000, 500));
    QCOMPARE(fx.pos(BottomEdge), QPointF(0, 500));
    // A key outside the handle set gives nullptr.
    QCOMPARE(fx.crop->handle(9), nullptr);
    QCOMPARE(fx.crop->handle(LeftEdge)->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(fx.crop->handle(TopEdge)->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(fx.crop->handle(TopRightCorner)->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(fx.crop->handle(Center)->cursor().shape(), Qt::OpenHandCursor);
}

void TestIQCropItem::handleMoves_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("start"); // null: the whole picture, as built
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QRect>("expected"); // null: nothing emitted

    const QSize big(1000, 500);
    // 99.7 is under the 100 pixel minimum, so the width becomes 100, while 100.5 rounds to 101.
    // Only x counts for a vertical edge: the y of 37 is ignored.
    QTest::newRow("right edge under the minimum") << big << QRect() << false << int(RightEdge) << QPointF(99.7, 37) << QRect(0, 0, 100, 500);
    QTest::newRow("right edge half pixel") << big << QRect() << false << int(RightEdge) << QPointF(100.5, 0) << QRect(0, 0, 101, 500);
    // On the whole picture the right edge is already at the side, so pushing it further changes
    // nothing and nothing is emitted.
    QTest::newRow("right edge beyond the picture") << big << QRect() << false << int(RightEdge) << QPointF(1500, 0) << QRect();
    QTest::newRow("bottom edge under the minimum") << big << QRect() << false << int(BottomEdge) << QPointF(300, 50) << QRect(0, 0, 1000, 100);
    QTest::newRow("left edge outside") << big << QRect() << false << int(LeftEdge) << QPointF(-50, 80) << QRect();
    // The right side stays at 1000, and 950.6 would leave only 49.4, so the left edge stops at
    // 1000 - 100 = 900.
    QTest::newRow("left edge under the minimum") << big << QRect() << false << int(LeftEdge) << QPointF(950.6, 12) << QRect(900, 0, 100, 500);
    QTest::newRow("top edge under the minimum") << big << QRect() << false << int(TopEdge) << QPointF(40, 450.6) << QRect(0, 400, 1000, 100);
    QTest::newRow("top edge outside") << big << QRect() << false << int(TopEdge) << QPointF(30, -50) << QRect();
    QTest::newRow("bottom edge beyond the picture") << big << QRect() << false << int(BottomEdge) << QPointF(0, 900) << QRect();
    // From inside, each edge stops at the picture's side.
    const QRect inner(100, 100, 500, 300);
    QTest::newRow("inner left edge past the side") << big << inner << false << int(LeftEdge) << QPointF(-50, 100) << QRect(0, 100, 600, 300);
    QTest::newRow("inner right edge past the side") << big << inner << false << int(RightEdge) << QPointF(1500, 100) << QRect(100, 100, 900, 300);
    QTest::newRow("inner top edge past the side") << big << inner << false << int(TopEdge) << QPointF(100, -50) << QRect(100, 0, 500, 400);
    QTest::newRow("inner bottom edge past the side") << big << inner << false << int(BottomEdge) << QPointF(100, 900) << QRect(100, 100, 500, 400);
    // Crossing the opposite edge stops at the minimum: the right edge stays at 600, so the left
    // edge goes no further than 500.
    QTest::newRow("inner left edge over the right") << big << inner << false << int(LeftEdge) << QPointF(700, 100) << QRect(500, 100, 100, 300);
    QTest::newRow("inner top edge over the bottom") << big << inner << false << int(TopEdge) << QPointF(100, 450) << QRect(100, 300, 500, 100);
    QTest::newRow("bottom-right corner inward") << big << QRect() << false << int(BottomRightCorner) << QPointF(50, 60) << QRect(0, 0, 100, 100);
    QTest::newRow("top-left corner inward") << big << QRect() << false << int(TopLeftCorner) << QPointF(950, 450) << QRect(900, 400, 100, 100);
    // The centre handle moves the rectangle without resizing it: the 200 x 100 rectangle proposed
    // at 900, 450 is pushed back to 800, 400 so it ends at the corner.
    QTest::newRow("centre past the corner") << big << QRect(0, 0, 200, 100) << false << int(Center) << QPointF(900, 450) << QRect(800, 400, 200, 100);
    QTest::newRow("centre before the origin") << big << QRect(100, 100, 200, 100) << false << int(Center) << QPointF(-10, -10) << QRect(0, 0, 200, 100);
    // Locked at 160:90, the height limits the width: the full height of 500 gives 500 x 160 / 90 =
    // 888.9, so 889.
    QTest::newRow("locked right edge to the side") << big << QRect(0, 0, 160, 90) << true << int(RightEdge) << QPointF(1000, 0) << QRect(0, 0, 889, 500);
    QTest::newRow("locked right edge inside") << big << QRect(0, 0, 160, 90) << true << int(RightEdge) << QPointF(320, 0) << QRect(0, 0, 320, 180);
    // Locked square from 100, 100: the bottom edge at 450 makes the height 350, and the width
    // follows to 350.
    QTest::newRow("locked bottom edge") << big << QRect(100, 100, 200, 200) << true << int(BottomEdge) << QPointF(0, 450) << QRect(100, 100, 350, 350);
    // The top stays at 100, so at most 400 of height fit. The square lock makes the width 400, and
    // with the right side kept at 600 the left lands at 200.
    QTest::newRow("locked bottom-left corner") << big << QRect(400, 100, 200, 200) << true << int(BottomLeftCorner) << QPointF(-100, 900) << QRect(200, 100, 400, 400);
    QTest::newRow("locked corner moved vertically only") << big << QRect(100, 100, 200, 200) << true << int(BottomRightCorner) << QPointF(300, 250) << QRect(100, 100, 200, 200);
    QTest::newRow("small picture: right edge") << QSize(60, 40) << QRect() << false << int(RightEdge) << QPointF(30, 0) << QRect(0, 0, 60, 40);
}

void TestIQCropItem::handleMoves()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, start);
    QFETCH(bool, locked);
    QFETCH(int, handle);
    QFETCH(QPointF, proposed);
    QFETCH(QRect, expected);

    CropFixture fx(picture);
    if (!start.isNull())
        fx.crop->setCropRect(start, locked);
    // The spy is cleared after setCropRect, so only the emissions of the handle move are checked.
    fx.spy->clear();
    fx.crop->handle(handle)->setPos(proposed);

    if (expected.isNull()) {
        QVERIFY(fx.spy->isEmpty());
        return;
    }
    QVERIFY(!fx.spy->isEmpty());
    QCOMPARE(fx.last(), expected);

    // Every handle sits on the rectangle the centre handle spans.
    const QPointF tl = fx.pos(Center);
    const QSizeF size = static_cast<QGraphicsRectItem*>(fx.crop->handle(Center))->rect().size();
    const double l = tl.x(), t = tl.y(), r = l + size.width(), b = t + size.height();
    // wanted is indexed by handle key from LeftEdge to BottomRightCorner. Edge handles sit at the
    // start of their side, and corner handles at their own corner.
    const QPointF wanted[] = {{l, t}, {r, t}, {l, t}, {l, b}, {l, t}, {r, t}, {l, b}, {r, b}};
    for (int k = LeftEdge; k <= BottomRightCorner; ++k) {
        QVERIFY2(near(fx.pos(k).x(), wanted[k].x()) && near(fx.pos(k).y(), wanted[k].y()),
                 qPrintable(QStringLiteral("handle %1").arg(k)));
    }
    // The picture bounds what is reported, even when the minimum pushed an edge outside it.
    const QRectF reported = fx.crop->cropRect();
    QVERIFY(reported.x() >= 0 && reported.y() >= 0);
    QVERIFY(reported.width() <= picture.width() && reported.height() <= picture.height());
}

void TestIQCropItem::setCropRectEmissions_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<QRect>("last");

    // The emission counts are fixed here, so any change in how often setCropRect emits fails the
    // test. A rectangle wider than the picture is cut down to it.
    QTest::newRow("whole picture") << QRect(0, 0, 1000, 500) << 2 << QRect(0, 0, 1000, 500);
    QTest::newRow("moved") << QRect(10, 10, 100, 100) << 3 << QRect(10, 10, 100, 100);
    QTest::newRow("wider than the picture") << QRect(0, 0, 1200, 500) << 2 << QRect(0, 0, 1000, 500);
}

void TestIQCropItem::setCropRectEmissions()
{
    QFETCH(QRect, rect);
    QFETCH(int, emissions);
    QFETCH(QRect, last);

    CropFixture fx;
    fx.crop->setCropRect(rect, false);
    QCOMPARE(fx.spy->count(), emissions);
    QCOMPARE(fx.last(), last);
}

void TestIQCropItem::lockReleased()
{
    CropFixture fx;
    fx.crop->setCropRect(QRect(0, 0, 160, 90), true);
    fx.crop->handle(RightEdge)->setPos(1000, 0);
    QCOMPARE(fx.last(), QRect(0, 0, 889, 500));
    // The ratio stays exactly the one the lock took, in single precision.
    QCOMPARE(fx.pos(RightEdge).x(), double(float(500.0 * 160 / 90)));

    fx.crop->setCropRect(QRect(0, 0, 889, 500), false);
    fx.crop->handle(RightEdge)->setPos(500, 0);
    // Unlocked, moving the right edge to 500 changes only the width, and the height stays 500.
    QCOMPARE(fx.last(), QRect(0, 0, 500, 500));
}

void TestIQCropItem::highDpiUnits()
{
    // A picture of device-pixel ratio 2 spans half as many item units as pixels.
    CropFixture fx(QSize(1000, 500), 2.0);
    fx.crop->setCropRect(QRect(0, 0, 1000, 500), false);
    fx.crop->handle(RightEdge)->setPos(30, 0);
    // At ratio 2 the picture is 500 units wide and the 100 pixel minimum is 50 units. The edge
    // proposed at 30 therefore stops at 50, and the emitted rectangle is 100 pixels wide.
    QCOMPARE(fx.pos(RightEdge).x(), 50.0);
    QCOMPARE(fx.last(), QRect(0, 0, 100, 500));
}

void TestIQCropItem::cornerGrabAreaIsTheDisc()
{
    CropFixture fx;
    QGraphicsItem* corner = fx.crop->handle(TopLeftCorner);
    const int c = cropCornerSize();
    // Centred on the corner point, on every side alike.
    QCOMPARE(corner->boundingRect().center(), QPointF(0, 0));
    QVERIFY(corner->contains(QPointF(-c / 4.0, -c / 4.0)));
    QVERIFY(corner->contains(QPointF(c / 4.0, c / 4.0)));
    // This point is about 0.64 c from the centre, while the two c/4 points accepted above are
    // about 0.35 c from it.
    QVERIFY(!corner->contains(QPointF(c * 0.45, c * 0.45))); // square's corner, outside the disc

    // Rendering to an image (no widget) paints the disc within the bounds.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Scene rect (-50, -50, 100, 100) maps one to one onto the 100 x 100 image, so scene point (0,
    // 0) is pixel (50, 50). Pixel 50 - c/4 is then the inside point checked above.
    fx.scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(-50, -50, 100, 100));
    painter.end();
    QCOMPARE(QColor(image.pixel(50 - c / 4, 50 - c / 4)), cropHandleColor());
}

void TestIQCropItem::dragInView()
{
    CropFixture fx(QSize(400, 300));
    QGraphicsView view(&fx.scene);
    // The scene rect leaves a 20-unit margin around the 400 x 300 picture. With the default view
    // transform, one viewport pixel is one scene unit.
    view.setSceneRect(-20, -20, 440, 340);
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Drag the right edge from its middle 150 pixels to the left.
    const QPoint from = view.mapFromScene(QPointF(400, 150));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    // The drag passes through the handle's move path in two steps, and the right edge ends at 400
    // - 150 = 250.
    QTest::mouseMove(view.viewport(), from - QPoint(75, 0));
    QTest::mouseMove(view.viewport(), from - QPoint(150, 0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, from - QPoint(150, 0));
    QCOMPARE(fx.last(), QRect(0, 0, 250, 300));
}

QTEST_MAIN(TestIQCropItem)
#include "tst_iqcropitem.moc"
