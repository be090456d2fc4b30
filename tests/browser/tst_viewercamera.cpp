// The view geometry on its own, on a plain view holding one picture item:
// a zoom keeps the anchored picture point under its viewport point, a small
// picture is centred and a large one leaves no gap at its edges, and the
// relative view position leads back to the same place.
#include "browser/viewercamera.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QtTest>

class TestViewerCamera : public QObject
{
    Q_OBJECT

private slots:
    void zoomKeepsAnchor_data();
    void zoomKeepsAnchor();
    void centringAndEdges_data();
    void centringAndEdges();
    void viewPositionLeadsBack();

private:
    // An 800 x 600 view of a large scene with the picture in its middle, scaled about its centre.
    struct Stage
    {
        explicit Stage(QSize picture, double scale)
            : scene(0, 0, 200000, 200000)
            , item(QPixmap(picture))
            , camera(&view, &item)
        {
            scene.addItem(&item);
            item.setOffset(100000 - picture.width() / 2.0, 100000 - picture.height() / 2.0);
            item.setTransformOriginPoint(item.boundingRect().center());
            item.setScale(scale);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setFrameShape(QFrame::NoFrame);
            view.setScene(&scene);
            view.resize(800, 600);
            view.show();
            view.centerOn(item.sceneBoundingRect().center());
        }
        ~Stage() { scene.removeItem(&item); }
        QPointF pictureAt(QPoint viewportPoint) const
        {
            return item.mapFromScene(view.mapToScene(viewportPoint));
        }
        QGraphicsScene scene;
        QGraphicsPixmapItem item;
        QGraphicsView view;
        ViewerCamera camera;
    };
};

void TestViewerCamera::zoomKeepsAnchor_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("centre, in") << QPoint(399, 299) << 1.0 << 1.5;
    QTest::newRow("near a corner, in") << QPoint(40, 30) << 1.0 << 2.0;
    QTest::newRow("off centre, out") << QPoint(600, 100) << 2.0 << 1.2;
    QTest::newRow("small steps") << QPoint(250, 420) << 1.0 << 1.05;
}

void TestViewerCamera::zoomKeepsAnchor()
{
    QFETCH(QPoint, anchor);
    QFETCH(double, from);
    QFETCH(double, to);
    Stage stage(QSize(1600, 1200), from);
    const QPointF before = stage.pictureAt(anchor);
    stage.camera.setAnchor(anchor);
    QCOMPARE(stage.camera.anchorItemPoint(), before);
    const QPointF centre = stage.camera.viewCentre();
    stage.item.setScale(to);
    stage.camera.followAnchor(centre);
    // Within one viewport pixel, in picture pixels.
    QVERIFY2(QLineF(stage.pictureAt(anchor), before).length() <= 1.0 / to,
             qPrintable(QStringLiteral("moved to %1, %2").arg(stage.pictureAt(anchor).x()).arg(stage.pictureAt(anchor).y())));
}

void TestViewerCamera::centringAndEdges_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("scrollBy"); // before the rules apply
    QTest::addColumn<QRect>("area");      // where the picture ends up in the viewport
    QTest::newRow("small, pushed aside: centred") << QSize(200, 100) << QPoint(150, -80) << QRect(300, 250, 200, 100);
    QTest::newRow("large, left gap closed") << QSize(1600, 1200) << QPoint(-1000, 0) << QRect(0, -300, 1600, 1200);
    QTest::newRow("large, bottom gap closed") << QSize(1600, 1200) << QPoint(0, 900) << QRect(-400, -600, 1600, 1200);
    QTest::newRow("wide, centred vertically") << QSize(2000, 300) << QPoint(1500, 40) << QRect(-1200, 150, 2000, 300);
}

void TestViewerCamera::centringAndEdges()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, scrollBy);
    QFETCH(QRect, area);
    Stage stage(picture, 1.0);
    stage.view.centerOn(stage.camera.viewCentre() + QPointF(scrollBy));
    stage.camera.centerImageIfSmaller();
    stage.camera.keepImageEdgesInView();
    QCOMPARE(stage.camera.scaledImageSize(), picture);
    const QRect shown = stage.camera.scaledImageArea();
    // The area's corners come from mapped points: a pixel either way is rounding.
    QVERIFY2(qAbs(shown.left() - area.left()) <= 1 && qAbs(shown.top() - area.top()) <= 1,
             qPrintable(QStringLiteral("at %1, %2").arg(shown.left()).arg(shown.top())));
}

void TestViewerCamera::viewPositionLeadsBack()
{
    Stage stage(QSize(1600, 1200), 2.0);
    stage.view.centerOn(stage.camera.viewCentre() + QPointF(-700, 500));
    const QPointF position = stage.camera.viewPosition();
    QVERIFY(position.x() < 0.5 && position.y() > 0.5);
    const QPointF centre = stage.camera.viewCentre();
    stage.view.centerOn(stage.item.sceneBoundingRect().center());
    stage.camera.showViewPosition(position);
    QVERIFY(QLineF(stage.camera.viewCentre(), centre).length() <= 1.0);
}

QTEST_MAIN(TestViewerCamera)
#include "tst_viewercamera.moc"
