/*
 * Exercises the viewer that the crop dialog puts inside an ImageViewerWidget. The crop item is
 * created on the first setCropRect and reused after that, and the viewer re-emits its cropChanged
 * signal. Face boxes are built from image rectangles. Each test builds a Harness, which shows a
 * 1000 x 500 picture so that rectangles have something to sit on. inImagePixels turns a box's item
 * coordinates back into image pixels, so the checks hold at any device-pixel ratio. Face boxes
 * start hidden and are dropped when another image is shown, while the crop item survives.
 */
#include "editing/editinggraphicsimageviewer.h"

#include "browser/imageviewerwidget.h"
#include "editing/iqcropitem.h"
#include "editing/iqgraphicsrectitem.h"

#include <QGraphicsPixmapItem>
#include <QSignalSpy>
#include <QtTest>

// The crop dialog's viewer: one crop rectangle relayed, and the face boxes.
class TestEditingGraphicsImageViewer : public QObject
{
    Q_OBJECT

private slots:
    void cropItemMadeOnceAndRelayedOnce();
    void newImageKeepsCropDropsFaces();
    void cropRectWithoutItemIsWholePicture();
    void faceBoxesGrowTwoPixels();
    void faceBoxesNeedAPicture();
    void doubleClickHighlightsOne();
    void zoomToFaceFillsViewport();
};

namespace {

// The viewer adopted by a widget, shown, with a 1000 x 500 picture.
struct Harness
{
    // viewer is declared before widget, so it is set before widget is built from it; swapping the
    // two member declarations would hand the widget an uninitialised pointer.
    Harness()
        : viewer(new EditingGraphicsImageViewer)
        , widget(viewer)
    {
        widget.setExpandImage(false);
        widget.resize(600, 400);
        widget.show();
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        widget.showImage(image);
    }

    EditingGraphicsImageViewer* viewer;
    ImageViewerWidget widget;
};

QGraphicsPixmapItem* pixmapItemOf(QGraphicsItem* child)
{
    // The cast is unchecked: callers pass only items whose parent is the picture's pixmap item.
    return static_cast<QGraphicsPixmapItem*>(child->parentItem());
}

// A box's rectangle back in image pixels.
QRectF inImagePixels(IQGraphicsRectItem* box)
{
    QGraphicsPixmapItem* pixmapItem = pixmapItemOf(box);
    // t is item units per image pixel: 1 at device-pixel ratio 1, 0.5 at ratio 2, where the
    // 1000-pixel picture spans 500 units. Example at ratio 2 with zero offset: a box x of 4 units
    // gives 4 / 0.5 = 8 pixels.
    const double t = pixmapItem->boundingRect().width() / pixmapItem->pixmap().width();
    const QPointF o = pixmapItem->offset();
    const QRectF r = box->rect();
    return QRectF((r.x() - o.x()) / t, (r.y() - o.y()) / t, r.width() / t, r.height() / t);
}

} // namespace

void TestEditingGraphicsImageViewer::cropItemMadeOnceAndRelayedOnce()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.widget));
    QCOMPARE(h.widget.imageViewer(), h.viewer);
    QSignalSpy relayed(h.viewer, &EditingGraphicsImageViewer::cropRectChanged);

    h.viewer->setCropRect(QRect(10, 10, 200, 100));
    IQCropItem* item = h.viewer->cropRectItem();
    QVERIFY(item);
    QVERIFY(item->isVisible());
    QCOMPARE(item->parentItem(), pixmapItemOf(item));
    // Setting a rectangle may emit more than once, so only the last relayed value is checked.
    QVERIFY(relayed.size() > 0);
    QCOMPARE(relayed.last().at(0).toRect(), QRect(10, 10, 200, 100));

    QSignalSpy fromItem(item, &IQCropItem::cropChanged);
    relayed.clear();
    h.viewer->setCropRect(QRect(50, 40, 300, 200), true);
    QCOMPARE(h.viewer->cropRectItem(), item);
    QVERIFY(fromItem.size() > 0);
    // Equal counts show that each cropChanged of the item reaches the viewer's signal exactly
    // once, neither dropped nor doubled.
    QCOMPARE(relayed.size(), fromItem.size());
    QCOMPARE(relayed.last().at(0).toRect(), QRect(50, 40, 300, 200));
    QCOMPARE(h.viewer->cropRect(), QRect(50, 40, 300, 200));

    h.viewer->removeCropItem();
    QVERIFY(!h.viewer->cropRectItem());
    QCOMPARE(h.viewer->cropRect(), QRect(0, 0, 1000, 500));
}

void TestEditingGraphicsImageViewer::newImageKeepsCropDropsFaces()
{
    Harness h;
    h.viewer->setCropRect(QRect(0, 0, 300, 300));
    h.viewer->setFaceRects({QRect(10, 10, 20, 20), QRect(100, 100, 50, 50)});
    QCOMPARE(h.viewer->faceBoxes().size(), 2);
    QPointer<IQGraphicsRectItem> box = h.viewer->faceBoxes().first();
    IQCropItem* crop = h.viewer->cropRectItem();

    QImage other(800, 600, QImage::Format_RGB32);
    other.fill(Qt::gray);
    h.widget.showImage(other);
    QCOMPARE(h.viewer->cropRectItem(), crop);
    QVERIFY(h.viewer->faceBoxes().isEmpty());
    QVERIFY(h.viewer->faceRectangles().isEmpty());
    // QTRY_VERIFY runs the event loop, so a deletion deferred to it is waited for; the QPointer
    // turns null once the box is destroyed.
    QTRY_VERIFY(box.isNull());
}

void TestEditingGraphicsImageViewer::cropRectWithoutItemIsWholePicture()
{
    Harness h;
    QCOMPARE(h.viewer->cropRect(), QRect(0, 0, 1000, 500));
}

void TestEditingGraphicsImageViewer::faceBoxesGrowTwoPixels()
{
    // Also run at device-pixel ratio 2, where an image pixel is half an item unit.
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.widget));
    h.viewer->setFaceRects({QRect(10, 10, 20, 20)});
    // Each side moves out by 2 image pixels: 10, 10, 20 x 20 becomes 8, 8, 24 x 24.
    QCOMPARE(h.viewer->faceRectangles(), QList<QRect>({QRect(8, 8, 24, 24)}));
    IQGraphicsRectItem* box = h.viewer->faceBoxes().first();
    QCOMPARE(inImagePixels(box), QRectF(8, 8, 24, 24));
    QVERIFY(!box->isVisible());
    QCOMPARE(box->acceptedMouseButtons(), Qt::LeftButton);
    // -1 shows the boxes with none highlighted, as the last check confirms.
    h.viewer->setFaceItemsVisible(true, -1);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isHighlighted());
}

void TestEditingGraphicsImageViewer::faceBoxesNeedAPicture()
{
    auto* viewer = new EditingGraphicsImageViewer;
    ImageViewerWidget widget(viewer);
    viewer->setFaceRects({QRect(0, 0, 10, 10)});
    QVERIFY(viewer->faceBoxes().isEmpty());
    QCOMPARE(viewer->cropRect(), QRect());
}

void TestEditingGraphicsImageViewer::doubleClickHighlightsOne()
{
    Harness h;
    h.viewer->setFaceRects({QRect(0, 0, 30, 30), QRect(100, 0, 30, 30), QRect(200, 0, 30, 30)});
    h.viewer->setFaceItemsVisible(true, 0);
    const auto boxes = h.viewer->faceBoxes();
    QSignalSpy clicked(h.viewer, &EditingGraphicsImageViewer::faceItemDoubleClicked);
    // Emitting the box's doubleClick signal directly drives the viewer's handler without mouse
    // events.
    emit boxes.at(1)->doubleClick(boxes.at(1));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(0).at(1).toInt(), 1);
    // The highlight moves from box 0, set when the boxes were shown, to the double-clicked box 1.
    QVERIFY(!boxes.at(0)->isHighlighted());
    QVERIFY(boxes.at(1)->isHighlighted());
    QVERIFY(!boxes.at(2)->isHighlighted());
}

void TestEditingGraphicsImageViewer::zoomToFaceFillsViewport()
{
    Harness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.widget));
    // The box grows 2 pixels per side to 300 x 150 at 100, 100. After zooming, one of its sides
    // must match the viewport's within 2 pixels, and all of it must lie inside.
    h.viewer->setFaceRects({QRect(102, 102, 296, 146)});
    h.viewer->zoomToFaceItem(0);
    QCOMPARE(h.viewer->fitMode(), FreeZoom);
    const QRectF box = h.viewer->faceBoxes().first()->sceneBoundingRect();
    const QRect shown = h.viewer->mapFromScene(box).boundingRect();
    const QSize viewport = h.viewer->viewport()->size();
    QVERIFY(qAbs(shown.width() - viewport.width()) <= 2 || qAbs(shown.height() - viewport.height()) <= 2);
    QVERIFY(h.viewer->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shown));
    h.viewer->zoomToFaceItem(5); // no such box: nothing happens
}

QTEST_MAIN(TestEditingGraphicsImageViewer)
#include "tst_editinggraphicsimageviewer.moc"
