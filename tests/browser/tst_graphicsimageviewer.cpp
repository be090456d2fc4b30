// Showing, fitting, zooming and locking in the graphics viewer. Run by ctest at
// device-pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2).
#include "browser/graphicsimageviewer.h"
#include "browser/viewerpixmapitem.h"
#include "tests/browser/viewertesthelpers.h"
#include "tests/testsupport/waitbound.h"

#include <QGraphicsPixmapItem>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

// Qt Test runs each private slot below as one test; a slot ending in _data fills the rows for the
// test of the same name. Expected scales are device pixels per image pixel, so most tests branch
// on or multiply by dpr, which initTestCase fills before any of them runs.
class TestGraphicsImageViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitWindow_data();
    void fitWindow();
    void showImageSignalOrder_data();
    void showImageSignalOrder();
    void zoomClampsAndFlipsBackToFit();
    void zoomKeepsCentre();
    void fitWidthShowsTopEdge();
    void originalSizeShowsDevicePixels();
    void lockZoomCarriesOver();
    void lockViewKeepsRelativePosition();
    void resizeRefitsAndRequestsScalingOnce();
    void replaceAndKeepingAnimation();
    void replacedPicturesGetHalvedCopiesAtRest();
    void nullPicturesChangeNothing();
    void transformationModes();
    void keepImageEdgesAfterScroll();
    void shrunkPictureKeepsFineDetail();
    void thinPictureDrawnAtFit_data();
    void thinPictureDrawnAtFit();
    void showingRunsNoPendingEvents();

private:
    // Device-pixel ratio of a freshly hosted viewer, read once in initTestCase; 1.0 until then.
    double dpr = 1.0;
};

void TestGraphicsImageViewer::initTestCase()
{
    // A throwaway host exists only to read the ratio the tests will see; the check below fails the
    // run at any other ratio, since the data tables carry expected values for 1 and 2 only.
    ViewerHost host;
    dpr = host.viewer->devicePixelRatioF();
    qInfo("device-pixel ratio %g", dpr);
    QVERIFY(dpr == 1.0 || dpr == 2.0);
}

// Columns ending in 1 are expected at ratio 1, those ending in 2 at ratio 2; fit is the
// fit-to-window scale and scale the one actually shown.
void TestGraphicsImageViewer::fitWindow_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("fit1");
    QTest::addColumn<double>("scale1");
    QTest::addColumn<double>("fit2");
    QTest::addColumn<double>("scale2");

    // viewport 800 x 600 logical
    QTest::newRow("large") << QSize(4000, 3000) << false << asFloat(0.2) << asFloat(0.2)
                           << asFloat(0.4) << asFloat(0.4);
    // The fit here is 600 / 100 = 6 (12 at ratio 2), but with expanding off the picture stays at
    // 1:1.
    QTest::newRow("small 1:1") << QSize(100, 100) << false << 6.0 << 1.0 << 12.0 << 1.0;
    // With expanding on, the shown scale is expected to be 4.0 at both ratios rather than the fit
    // of 6 or 12.
    QTest::newRow("small expanded") << QSize(100, 100) << true << 4.0 << 4.0 << 4.0 << 4.0;
    // Width limits: 800 / 1000 = 0.8; at ratio 2 the fit of 1.6 would enlarge, so 1.0 is shown.
    QTest::newRow("wide") << QSize(1000, 100) << false << asFloat(0.8) << asFloat(0.8)
                          << asFloat(1.6) << 1.0;
    // At ratio 2 the viewport is 1600 x 1200 device pixels, exactly the picture, so the fit is
    // 1.0.
    QTest::newRow("fits only at r2") << QSize(1600, 1200) << false << 0.5 << 0.5 << 1.0 << 1.0;
}

void TestGraphicsImageViewer::fitWindow()
{
    QFETCH(QSize, image);
    QFETCH(bool, expand);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(expand);
    v->showImage(solidPixmap(image.width(), image.height()));

    // Only the pair for the current ratio is fetched.
    double expectedFit, expectedScale;
    if (dpr == 1.0) {
        QFETCH(double, fit1);
        QFETCH(double, scale1);
        expectedFit = fit1;
        expectedScale = scale1;
    } else {
        QFETCH(double, fit2);
        QFETCH(double, scale2);
        expectedFit = fit2;
        expectedScale = scale2;
    }
    QCOMPARE(v->fitWindowScaleValue(), expectedFit);
    QCOMPARE(v->currentScale(), expectedScale);
    // The zoom-out limit is 1:1 when the picture fits the viewport, and the fit scale otherwise.
    QCOMPARE(v->minScale(), v->imageFitsViewport() ? 1.0 : expectedFit);
    QCOMPARE(v->maxScale(), 10.0);
    QCOMPARE(v->fitMode(), FitToWindow);

    // Centred, and one image pixel covers scale device pixels.
    const QRect area = v->scaledImageArea();
    QVERIFY(qAbs(area.center().x() - v->viewport()->width() / 2) <= 1);
    QVERIFY(qAbs(area.center().y() - v->viewport()->height() / 2) <= 1);
    // The area is in logical pixels, so it is multiplied by dpr before comparing, e.g. the large
    // row at ratio 2 gives 800 × 2 = 1600 = 4000 × 0.4; the tolerance is 2 device pixels per unit
    // of ratio.
    QVERIFY(qAbs(area.width() * dpr - image.width() * expectedScale) <= 2 * dpr);
}

void TestGraphicsImageViewer::showImageSignalOrder_data()
{
    QTest::addColumn<QSize>("image");
    // Whether showImage is expected to emit scaleChanged; the viewer starts at 1.0
    // (nullPicturesChangeNothing sees 1.0 with no picture), so a picture shown at 1.0 changes
    // nothing.
    QTest::addColumn<bool>("scaleChanges");
    QTest::newRow("large") << QSize(4000, 3000) << true;
    QTest::newRow("small shown at 1.0") << QSize(100, 100) << false;
}

void TestGraphicsImageViewer::showImageSignalOrder()
{
    QFETCH(QSize, image);
    QFETCH(bool, scaleChanges);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    // Signal texts are appended as they arrive, so their positions give the emission order.
    QStringList order;
    connect(v, &GraphicsImageViewer::scaleRangeChanged, this,
            [&](double min, double max) { order << QStringLiteral("range %1 %2").arg(min).arg(max); });
    connect(v, &GraphicsImageViewer::scaleChanged, this,
            [&](double s) { order << QStringLiteral("scale %1").arg(s); });
    v->showImage(solidPixmap(image.width(), image.height()));
    QVERIFY(!order.isEmpty());
    QVERIFY(order.first().startsWith(QLatin1String("range ")));
    // The maximum formats as "10", so the range must be announced first and end at 10.
    QVERIFY(order.first().endsWith(QLatin1String(" 10")));
    QCOMPARE(order.size(), scaleChanges ? 2 : 1);
    if (scaleChanges)
        QCOMPARE(order.at(1), QStringLiteral("scale %1").arg(v->currentScale()));
}

void TestGraphicsImageViewer::zoomClampsAndFlipsBackToFit()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(8000, 6000));
    const double fit = v->fitWindowScaleValue();
    // 8000 x 6000 into 800 x 600 gives 0.1 per unit of ratio.
    QCOMPARE(fit, asFloat(0.1 * dpr));

    QSignalSpy scale(v, &GraphicsImageViewer::scaleChanged);
    // Zooming out at the fit scale still emits scaleChanged once, with the clamped fit value.
    v->zoomOut();
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.takeFirst().at(0).toDouble(), fit);
    QCOMPARE(v->currentScale(), fit);
    QCOMPARE(v->fitMode(), FitToWindow);

    v->zoomIn();
    // The default step multiplies by 1.2 in float, e.g. 0.1 becomes 0.12 at ratio 1 and the mode
    // leaves FitToWindow.
    QCOMPARE(v->currentScale(), asFloat(float(fit) * 1.2));
    QCOMPARE(v->fitMode(), FreeZoom);
    v->zoomIn();
    v->zoomOut();
    // Each step is rounded to float: 0.1 × 1.2 × 1.2 × 0.8 = 0.1152 at ratio 1, still above the
    // fit.
    QCOMPARE(v->currentScale(), asFloat(asFloat(asFloat(float(fit) * 1.2) * 1.2) * 0.8));
    QCOMPARE(v->fitMode(), FreeZoom);
    // 0.1152 × 0.8 = 0.09216 is below the fit of 0.1, so the result is raised to 0.1.
    v->zoomOut(); // below the fit scale: clamped, and back to FitToWindow
    QCOMPARE(v->currentScale(), fit);
    QCOMPARE(v->fitMode(), FitToWindow);

    // 20 is above the maximum and is cut to 10.
    v->zoom(20.0f);
    QCOMPARE(v->currentScale(), 10.0);
    scale.clear();
    // At the maximum a further zoomIn still emits exactly one scaleChanged, carrying 10.
    v->zoomIn();
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.at(0).at(0).toDouble(), 10.0);

    // Landing exactly on the fit scale switches back to FitToWindow.
    v->zoom(float(fit));
    QCOMPARE(v->fitMode(), FitToWindow);

    // With a step of 0.5, zoomIn multiplies by 1.5.
    v->setZoomStep(0.5);
    v->zoomIn();
    QCOMPARE(v->currentScale(), asFloat(float(fit) * 1.5));
}

void TestGraphicsImageViewer::zoomKeepsCentre()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    v->setFitOriginal();
    // The middle viewport pixel; the image point under it must stay put while zooming.
    const QPoint centre((v->viewport()->width() - 1) / 2, (v->viewport()->height() - 1) / 2);
    // value(0) gives null on an empty item list, which the check below reports instead of
    // dereferencing.
    auto *item = qgraphicsitem_cast<QGraphicsPixmapItem *>(v->items().value(0));
    QVERIFY(item);
    const QPointF before = item->mapFromScene(v->mapToScene(centre));
    v->zoomIn();
    v->zoomIn();
    const QPointF after = item->mapFromScene(v->mapToScene(centre));
    // The allowed drift is 1.5 device pixels expressed in image pixels; after two zoom-ins from
    // 1.0 the scale is 1.44, allowing about 1.04 image pixels.
    QVERIFY2(QLineF(before, after).length() < 1.5 / v->currentScale(),
             qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y())
                            .arg(after.x()).arg(after.y())));
}

void TestGraphicsImageViewer::fitWidthShowsTopEdge()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(2000, 8000));
    v->setFitWidth();
    QCOMPARE(v->fitMode(), FitToWidth);
    // The width fit is 800 × dpr / 2000, i.e. 0.4 or 0.8, capped at 1:1 because expanding is off;
    // the top at 0 means the view starts at the picture's top edge.
    QCOMPARE(v->currentScale(), std::min(1.0, asFloat(800 * dpr / 2000)));
    QCOMPARE(v->scaledImageArea().top(), 0);

    // Narrower than the viewport with expanding off: 1:1, centred.
    v->showImage(solidPixmap(300, 4000));
    v->setFitWidth();
    QCOMPARE(v->currentScale(), 1.0);
    QCOMPARE(v->scaledImageArea().top(), 0);
    QVERIFY(qAbs(v->scaledImageArea().center().x() - v->viewport()->width() / 2) <= 1);
}

void TestGraphicsImageViewer::originalSizeShowsDevicePixels()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->showImage(solidPixmap(640, 480));
    v->setFitOriginal();
    QCOMPARE(v->currentScale(), 1.0);
    QCOMPARE(v->fitMode(), OriginalSize);
    // One image pixel per device pixel: the logical area is the size over the ratio.
    QVERIFY(qAbs(v->scaledImageArea().width() - 640 / dpr) <= 1);
    QCOMPARE(v->sourceSize(), QSize(640, 480));
    // The pixmap carries the viewer's ratio so it is drawn one image pixel per device pixel.
    QCOMPARE(v->currentPixmap().devicePixelRatio(), dpr);

    // What reaches the screen: the picture's colour in the middle, the background at the edge.
    const QImage shot = v->viewport()->grab().toImage();
    // The grab is in device pixels; its centre lies inside the centred picture, which solidPixmap
    // is expected to fill with dark cyan when no colour is given.
    QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::darkCyan));
    // Pixel 2,2 lies in the margin around the centred picture, so it shows the background grey.
    QCOMPARE(QColor(shot.pixel(2, 2)), QColor(34, 34, 34));
}

void TestGraphicsImageViewer::lockZoomCarriesOver()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    const double locked = v->currentScale();
    // Locking zoom leaves the fit modes, since later pictures must keep this scale.
    v->toggleLockZoom();
    QVERIFY(v->lockZoomEnabled());
    QCOMPARE(v->fitMode(), FreeZoom);

    // A small next image is shown at the locked scale although it is below its 1:1 limit.
    QSignalSpy range(v, &GraphicsImageViewer::scaleRangeChanged);
    v->showImage(solidPixmap(100, 100));
    QCOMPARE(v->currentScale(), locked);
    // The lower limit drops to the locked scale, 0.2 at ratio 1, instead of 1:1, so the locked
    // scale stays within the range.
    QCOMPARE(v->minScale(), locked);
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toDouble(), locked);
    QCOMPARE(v->fitMode(), FreeZoom);

    // closeImage does not end the lock; toggling does.
    v->closeImage();
    QVERIFY(v->lockZoomEnabled());
    v->showImage(solidPixmap(4000, 3000));
    v->toggleLockZoom();
    QVERIFY(!v->lockZoomEnabled());
    v->showImage(solidPixmap(100, 100));
    // With the lock released, a small picture returns to its usual 1:1.
    QCOMPARE(v->currentScale(), 1.0);

    // Without a picture the toggle does nothing.
    v->closeImage();
    // With no picture shown, toggling leaves the lock off.
    v->toggleLockZoom();
    QVERIFY(!v->lockZoomEnabled());
}

void TestGraphicsImageViewer::lockViewKeepsRelativePosition()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    // A scale of dpr is 1:1 in logical pixels, so the picture is larger than the viewport and can
    // be scrolled.
    v->zoom(float(dpr));
    // Into the lower right quarter.
    const QRect start = v->scaledImageArea();
    // A quarter of the picture's size moves the view towards the lower right.
    v->scrollByPixels(start.width() / 4, start.height() / 4);
    const QRect area = v->scaledImageArea();
    v->toggleLockView();
    QVERIFY(v->lockViewEnabled());

    // A picture of the same size, shown while the view is locked, must keep both the scale and the
    // scrolled position.
    v->showImage(solidPixmap(4000, 3000, Qt::red));
    QCOMPARE(v->currentScale(), asFloat(dpr));
    QVERIFY2(qAbs(v->scaledImageArea().left() - area.left()) <= 1
                 && qAbs(v->scaledImageArea().top() - area.top()) <= 1,
             qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(v->scaledImageArea().left())
                            .arg(v->scaledImageArea().top()).arg(area.left()).arg(area.top())));
    v->toggleLockView();
    QVERIFY(!v->lockViewEnabled());
}

void TestGraphicsImageViewer::resizeRefitsAndRequestsScalingOnce()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    QSignalSpy requests(v, &GraphicsImageViewer::scalingRequested);
    QSignalSpy scales(v, &GraphicsImageViewer::scaleChanged);
    // Each resize is processed at once, as during a drag, so the scale follows several sizes in a
    // row.
    for (int w : {700, 650, 600}) {
        host.window.resize(w, 600);
        QCoreApplication::processEvents();
    }
    QVERIFY(scales.count() >= 1);
    // A 600 x 600 window is limited by width: 600 × dpr / 4000 = 0.15 at ratio 1.
    QCOMPARE(v->currentScale(), asFloat(600 * dpr / 4000));
    // Only one scaling request follows the three resizes, made for the last size.
    QVERIFY(requests.wait(kWaitBoundMs));
    QCOMPARE(requests.count(), 1);
    const QSize size = requests.at(0).at(0).toSize();
    // 4000 × 0.15 = 600 and 3000 × 0.15 = 450 logical pixels, asked for in device pixels.
    QCOMPARE(size, QSize(qRound(600 * dpr), qRound(450 * dpr)));
    QCOMPARE(requests.at(0).at(1).value<ScalingFilter>(), BilinearFilter);
    // No second request follows within 200 ms.
    QVERIFY(!requests.wait(200));
}

void TestGraphicsImageViewer::replaceAndKeepingAnimation()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    v->zoomIn();
    const double scale = v->currentScale();
    const QRect area = v->scaledImageArea();
    QSignalSpy scales(v, &GraphicsImageViewer::scaleChanged);
    // Replacing keeps the scale, the placement and FreeZoom, and emits no scaleChanged; only the
    // pixels change.
    v->replaceImage(solidPixmap(4000, 3000, Qt::yellow));
    QCOMPARE(v->currentScale(), scale);
    QCOMPARE(v->scaledImageArea(), area);
    QCOMPARE(v->fitMode(), FreeZoom);
    QCOMPARE(scales.count(), 0);
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::yellow));

    // Unlike replaceImage, this falls back to fitting the window, as showImage does.
    v->showImageKeepingAnimation(solidPixmap(4000, 3000, Qt::blue));
    QCOMPARE(v->fitMode(), FitToWindow);
    QCOMPARE(v->currentScale(), v->fitWindowScaleValue());
}

// Halved copies show the picture they were made from: a replaced picture drops
// them at once, and gets new ones only when no other picture follows for a while.
void TestGraphicsImageViewer::replacedPicturesGetHalvedCopiesAtRest()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->showImage(solidPixmap(4000, 3000));
    // The scene item is expected to be a ViewerPixmapItem; dynamic_cast gives null otherwise and
    // the check fails.
    auto *item = dynamic_cast<ViewerPixmapItem *>(v->scene()->items().value(0));
    QVERIFY(item);
    QTRY_VERIFY(item->hasScaledLevels());
    // The timer is found by its object name; it is the wait before halved copies are made.
    auto *rest = v->findChild<QTimer *>(QStringLiteral("levelsTimer"));
    QVERIFY(rest);
    for (const QColor colour : {Qt::yellow, Qt::blue, Qt::red}) {
        // Each replacement drops the copies of the previous picture and leaves the timer running,
        // so rapid replacements never get copies in between.
        v->replaceImage(solidPixmap(4000, 3000, colour));
        QVERIFY(!item->hasScaledLevels());
        QVERIFY(rest->isActive());
    }
    // Once replacements stop, the timer runs out and copies are made.
    QTRY_VERIFY(item->hasScaledLevels());

    // So does a picture shown anew right after another; one shown after a pause
    // gets them at once.
    auto first = solidPixmap(3000, 4000, Qt::green);
    auto second = solidPixmap(4000, 3000, Qt::cyan);
    v->showImage(std::move(first));
    v->showImage(std::move(second));
    // The second show follows the first at once, so it waits on the timer as a replacement does.
    QVERIFY(rest->isActive());
    QTRY_VERIFY(item->hasScaledLevels());
    // After 300 ms without a show, the next one is expected to get copies without starting the
    // timer.
    QTest::qWait(300);
    v->showImage(solidPixmap(4000, 3000, Qt::white));
    QVERIFY(!rest->isActive());
    QTRY_VERIFY(item->hasScaledLevels());
    v->closeImage();
    // Closing drops the copies and stops the timer.
    QVERIFY(!item->hasScaledLevels());
    QVERIFY(!rest->isActive());
}

void TestGraphicsImageViewer::nullPicturesChangeNothing()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->showImage(solidPixmap(300, 200, Qt::green));
    // Neither null nor empty pictures replace the one shown.
    v->replaceImage(nullptr);
    v->replaceImage(std::make_unique<QPixmap>());
    v->showImageKeepingAnimation(std::make_unique<QPixmap>());
    QCOMPARE(QColor(v->currentImage().pixel(0, 0)), QColor(Qt::green));

    // A null picture given to showImage only closes.
    v->showImage(std::make_unique<QPixmap>());
    QVERIFY(!v->hasImage());
    QVERIFY(v->currentImage().isNull());
    QCOMPARE(v->sourceSize(), QSize(0, 0));

    // Commands without a picture are safe.
    v->zoomIn();
    v->setFitWidth();
    v->setFitOriginal();
    v->scrollDown();
    v->toggleLockView();
    QVERIFY(!v->lockViewEnabled());
    QCOMPARE(v->currentScale(), 1.0);
}

void TestGraphicsImageViewer::transformationModes()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    auto *item = qgraphicsitem_cast<QGraphicsPixmapItem *>(v->items().value(0));
    QVERIFY(item);
    // The default bilinear filter draws with Qt::SmoothTransformation.
    QCOMPARE(item->transformationMode(), Qt::SmoothTransformation);
    v->setFilterNearest();
    QCOMPARE(v->scalingFilter(), NearestFilter);
    QCOMPARE(item->transformationMode(), Qt::FastTransformation);
    // At 4× the nearest filter still draws with Qt::FastTransformation.
    v->zoom(4.0f);
    QCOMPARE(item->transformationMode(), Qt::FastTransformation);
    v->setFilterBilinear();
    QCOMPARE(item->transformationMode(), Qt::SmoothTransformation); // smooth upscaling
    // When shrinking, bilinear stays smooth.
    v->zoom(0.5f);
    QCOMPARE(item->transformationMode(), Qt::SmoothTransformation);
}

void TestGraphicsImageViewer::keepImageEdgesAfterScroll()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(4000, 3000));
    // 1:1 in logical pixels, larger than the viewport in both directions.
    v->zoom(float(dpr)); // 1:1, larger than the viewport
    QSignalSpy position(v, &GraphicsImageViewer::positionChanged);
    // Asking for a position before the top left corner leaves the picture's corner at the
    // viewport's corner, not beyond it.
    v->scrollToPosition(0, 0); // far beyond the image's top left corner
    QVERIFY(position.count() > 0);
    const QRect area = v->scaledImageArea();
    QCOMPARE(area.left(), 0);
    QCOMPARE(area.top(), 0);
    const QList<QVariant> last = position.last();
    // positionChanged carries the horizontal and vertical scroll bar values, in that order.
    QCOMPARE(last.at(0).toInt(), v->horizontalScrollBar()->value());
    QCOMPARE(last.at(1).toInt(), v->verticalScrollBar()->value());

    // An oversize scroll stops with the picture's bottom right corner at the viewport's last
    // pixel.
    v->scrollByPixels(1000000, 1000000);
    const QRect end = v->scaledImageArea();
    QVERIFY(qAbs(end.right() - (v->viewport()->width() - 1)) <= 1);
    QVERIFY(qAbs(end.bottom() - (v->viewport()->height() - 1)) <= 1);
}

void TestGraphicsImageViewer::thinPictureDrawnAtFit_data()
{
    QTest::addColumn<QSize>("size");
    // The long side's fitted length in logical pixels: 8000 × 0.1 = 800, 6000 × 0.1 = 600.
    QTest::addColumn<int>("longSide");

    // Fitted into 800 x 600, the short side is 0.2 pixels.
    QTest::newRow("wide 8000 x 2") << QSize(8000, 2) << 800;
    QTest::newRow("tall 2 x 6000") << QSize(2, 6000) << 600;
}

// A long thin picture fitted to the view is drawn a pixel thick along its
// whole length rather than not at all.
void TestGraphicsImageViewer::thinPictureDrawnAtFit()
{
    QFETCH(QSize, size);
    QFETCH(int, longSide);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    v->showImage(solidPixmap(size.width(), size.height(), Qt::yellow));
    // The short side covers under one device pixel: 2 × 0.1 = 0.2 at ratio 1, 2 × 0.2 = 0.4 at
    // ratio 2.
    QVERIFY(v->currentScale() * std::min(size.width(), size.height()) < dpr);
    const QImage shot = v->viewport()->grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    QCOMPARE(QColor(background), QColor(34, 34, 34));
    int drawn = 0;
    // Every pixel unlike the background counts as drawn.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixel(x, y) != background;
    // At least nine tenths of the long side in device pixels, e.g. 720 of 800 at ratio 1.
    const int devicePixels = int(longSide * dpr);
    QVERIFY2(drawn >= devicePixels * 9 / 10, qPrintable(QString::number(drawn)));
}

void TestGraphicsImageViewer::shrunkPictureKeepsFineDetail()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    // One-pixel stripes shrunk five times must read as an even grey, not as bands.
    QImage stripes(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(stripes.scanLine(y));
        for (int x = 0; x < stripes.width(); ++x)
            line[x] = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    v->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(stripes)));
    QCOMPARE(v->currentScale(), asFloat(0.2 * dpr));
    // Inset four logical pixels so edge blending is not measured.
    const QRect area = v->scaledImageArea().adjusted(4, 4, -4, -4);
    int low = 0, high = 0;
    auto measure = [&] {
        const QImage shot = v->viewport()->grab().toImage();
        // The grab is in device pixels, so logical coordinates are multiplied by dpr.
        const int y = int(area.center().y() * dpr);
        low = 255;
        high = 0;
        for (int x = int(area.left() * dpr); x < int(area.right() * dpr); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
        return high - low;
    };
    // Retried because the even grey is allowed to appear only some time after showing; the spread
    // of grey along the row must stay under 24.
    QTRY_VERIFY2(measure() < 24, qPrintable(QStringLiteral("grey from %1 to %2").arg(low).arg(high)));
    // The average of black and white, about 128.
    QVERIFY(qAbs((low + high) / 2 - 128) < 16);

    // Up close the picture is drawn from the full pixmap again: the stripes are there.
    v->zoom(float(2 * dpr));
    QVERIFY(measure() > 100);
}

void TestGraphicsImageViewer::showingRunsNoPendingEvents()
{
    // A window shown before the event loop runs, as the program's main window is, with a
    // sibling after the viewer that is already due for deletion (as a layout animation is).
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *v = new GraphicsImageViewer(&window);
    layout->addWidget(v);
    QPointer<QWidget> doomed = new QWidget(&window);
    doomed->deleteLater();
    bool delivered = false;
    // A queued call that runs only when the event loop delivers events.
    QMetaObject::invokeMethod(this, [&] { delivered = true; }, Qt::QueuedConnection);
    v->showImage(solidPixmap(4000, 3000));
    v->setFitOriginal();
    window.resize(800, 600);
    window.show();
    // Neither the queued call nor the deferred deletion may have happened yet, so showing, fitting
    // and showing the window processed no pending events.
    QVERIFY(!delivered);
    QVERIFY(doomed);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is exposed, the loop has run, so both are delivered.
    QTRY_VERIFY(delivered);
    QTRY_VERIFY(doomed.isNull());
    // The original-size mode set before the window existed is still in effect after it appears.
    QCOMPARE(v->currentScale(), 1.0);
    QCOMPARE(v->fitMode(), OriginalSize);
}

// Creates the application object, runs every test slot and returns the result; the moc include
// below supplies the meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestGraphicsImageViewer)
#include "tst_graphicsimageviewer.moc"
