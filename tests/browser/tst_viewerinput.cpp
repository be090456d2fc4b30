// Mouse, wheel, pinch and native gestures on the graphics viewer, with synthesized events.
#include "browser/graphicsimageviewer.h"
#include "tests/browser/viewertesthelpers.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

// Each test builds its own ViewerHost and sends synthesized events straight to the viewport, or
// calls the gesture entry points, then checks the scale, scroll-bar values, fit mode and
// draggedOut signal.
class TestViewerInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void leftDrag_data();
    void leftDrag();
    void rightDrag_data();
    void rightDrag();
    void rightDragOnLargeViewportDrawsFast();
    void wheel_data();
    void wheel();
    void wheelKeepsPointUnderCursor();
    void pinch_data();
    void pinch();
    void nativeGestures();
    void disabledInteractionChangesNothing();
    void keysDoNotScroll();

private:
    // The device pixel ratio of a host viewer, read once in initTestCase; leftDrag multiplies
    // picture sizes by it so their logical size is the one in the table.
    double dpr = 1.0;

    // A picture far larger than the viewport, unexpanded, at 100 %.
    static void showLargeAtFullSize(GraphicsImageViewer *v)
    {
        v->setExpandImage(false);
        v->showImage(solidPixmap(4000, 3000));
        v->zoom(1.0f);
    }
    static void mouse(GraphicsImageViewer *v, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QWidget *target = v->viewport();
        // The local and scene-relative positions are the same viewport point; the global one is
        // mapped from it.
        QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(target->mapToGlobal(pos)),
                          button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Press at from, move through every point of path, release at the last one.
    static void drag(GraphicsImageViewer *v, Qt::MouseButton button, QPoint from,
                     const QList<QPoint> &path)
    {
        mouse(v, QEvent::MouseButtonPress, from, button, button);
        for (const QPoint &p : path)
            mouse(v, QEvent::MouseMove, p, Qt::NoButton, button);
        // The release goes to the last point of the path, or back to the press point when the path
        // is empty; moves carry no button but keep it held in buttons.
        mouse(v, QEvent::MouseButtonRelease, path.isEmpty() ? from : path.last(), button,
              Qt::NoButton);
    }
    static bool wheelEvent(GraphicsImageViewer *v, QPoint pos, int angle,
                           Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        QWidget *target = v->viewport();
        // Only the vertical angle delta is set and the pixel delta is empty; phase lets a test
        // mark touchpad events.
        QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier, phase, false);
        QApplication::sendEvent(target, &event);
        // The accepted flag lets a test require that the viewer took the event.
        return event.isAccepted();
    }
    // Puts the pointer over the viewport so that cursor-anchored zooms use it.
    static void hover(GraphicsImageViewer *v, QPoint pos)
    {
        QTest::mouseMove(v->viewport(), pos);
        // QTRY_VERIFY waits until the pointer is reported inside the viewport.
        QTRY_VERIFY(v->underMouse());
    }
    static bool pinchEvent(GraphicsImageViewer *v, qreal factor, bool scaleChanged = true)
    {
        QPinchGesture pinch;
        // Both the step and total factor are set; without the ScaleFactorChanged flag the viewer
        // is expected to ignore the gesture.
        pinch.setScaleFactor(factor);
        pinch.setTotalScaleFactor(factor);
        if (scaleChanged)
            pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
        QGestureEvent event({&pinch});
        // processGesture is called directly, and its result tells whether the viewer handled the
        // gesture.
        return v->processGesture(&event);
    }
    static void nativeGesture(GraphicsImageViewer *v, Qt::NativeGestureType type, qreal value)
    {
        const QPointF pos(100, 100);
        // Always at viewport point (100, 100) with two fingers; value is the gesture's own
        // measure, a scale change for a zoom.
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, pos, pos,
                                  v->viewport()->mapToGlobal(pos), value, QPointF());
        QApplication::sendEvent(v->viewport(), &event);
    }
    static QPoint bars(GraphicsImageViewer *v)
    {
        return QPoint(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value());
    }
    static QPointF imagePointAt(GraphicsImageViewer *v, QPoint viewportPos)
    {
        // The first item of the view is taken as the picture; (-1, -1) is returned when it is no
        // pixmap item.
        auto *item = qgraphicsitem_cast<QGraphicsPixmapItem *>(v->items().value(0));
        return item ? item->mapFromScene(v->mapToScene(viewportPos)) : QPointF(-1, -1);
    }
};

void TestViewerInput::initTestCase()
{
    ViewerHost host;
    // A viewer made only to read the ratio; it is gone when this slot ends.
    dpr = host.viewer->devicePixelRatioF();
}

void TestViewerInput::leftDrag_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QList<QPoint>>("moves"); // offsets from the press point
    QTest::addColumn<int>("draggedOut");
    QTest::addColumn<QPoint>("panned");

    // A picture that fits: the drag is a drag-out candidate.
    QTest::newRow("fits, 10 px") << QSize(200, 150) << QList<QPoint>{{10, 0}, {0, 10}, {-10, -10}}
                                 << 0 << QPoint();
    // draggedOut fires once a move goes past 10 px from the press on either axis; the 10 px moves
    // above stay under it.
    QTest::newRow("fits, 11 px right") << QSize(200, 150) << QList<QPoint>{{11, 0}} << 1 << QPoint();
    QTest::newRow("fits, 11 px up") << QSize(200, 150) << QList<QPoint>{{0, -11}} << 1 << QPoint();
    // After the threshold each further move emits again: 12, 14 and 20 do, the 5 before them does
    // not, giving 3.
    QTest::newRow("fits, every further move") << QSize(200, 150)
                                              << QList<QPoint>{{5, 0}, {12, 0}, {14, 0}, {20, 3}}
                                              << 3 << QPoint();
    // A larger picture pans 1:1 with the pointer.
    QTest::newRow("pans") << QSize(4000, 3000) << QList<QPoint>{{-30, -20}} << 0 << QPoint(30, 20);
    // The bars follow the latest offset from the press, not a sum of moves: the last point (40,
    // -7) leaves them at (-40, 7).
    QTest::newRow("pans in steps") << QSize(4000, 3000)
                                   << QList<QPoint>{{5, 0}, {25, 10}, {40, -7}} << 0
                                   << QPoint(-40, 7);
}

void TestViewerInput::leftDrag()
{
    QFETCH(QSize, image);
    QFETCH(QList<QPoint>, moves);
    QFETCH(int, draggedOut);
    QFETCH(QPoint, panned);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->setExpandImage(false);
    // The pixmap is in device pixels, so its logical size is the table's and it is shown 1:1.
    v->showImage(solidPixmap(image.width() * dpr, image.height() * dpr));
    v->setFitOriginal();
    QSignalSpy out(v, &GraphicsImageViewer::draggedOut);
    const QPoint start = bars(v);
    const double scale = v->currentScale();
    const QPoint press(400, 300);
    QList<QPoint> path;
    for (const QPoint &m : moves)
        path << press + m;
    drag(v, Qt::LeftButton, press, path);
    QCOMPARE(out.count(), draggedOut);
    QCOMPARE(bars(v) - start, panned);
    QCOMPARE(v->currentScale(), scale);
    // After the release the cursor must be an arrow again.
    QCOMPARE(v->viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestViewerInput::rightDrag_data()
{
    QTest::addColumn<QList<int>>("moves"); // vertical offsets from the press point
    QTest::addColumn<double>("factor");    // per unit of ratio: 1 + (factor - 1) * dpr

    QTest::newRow("4 px up does nothing") << QList<int>{-4} << 1.0;
    QTest::newRow("4 px down does nothing") << QList<int>{4} << 1.0;
    QTest::newRow("100 px up in one move") << QList<int>{-100} << 1.3;
    QTest::newRow("100 px down in one move") << QList<int>{100} << 0.7;
}

void TestViewerInput::rightDrag()
{
    QFETCH(QList<int>, moves);
    QFETCH(double, factor);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    const double start = v->currentScale();
    const QPoint press(300, 200);
    // The picture point under the press, to check afterwards that the zoom was anchored on it.
    const QPointF anchored = imagePointAt(v, press);
    QList<QPoint> path;
    for (int dy : moves)
        path << press + QPoint(0, dy);
    drag(v, Qt::RightButton, press, path);

    // Zooming out stops at the fit scale.
    const double expected =
        factor == 1.0 ? start
                      : qMax(asFloat(start * (1 + float(-moves.last() * 0.003) * dpr)),
                             v->minScale());
    QCOMPARE(v->currentScale(), expected);
    if (factor != 1.0) {
        // Landing on the fit scale is fitting the window again.
        QCOMPARE(v->fitMode(), expected == v->fitWindowScaleValue() ? FitToWindow : FreeZoom);
        // The image point under the press stays there, unless the picture now fits and is centred.
        const QSize shown = v->scaledImageSize();
        if (shown.width() > v->viewport()->width() && shown.height() > v->viewport()->height())
            QVERIFY(QLineF(imagePointAt(v, press), anchored).length() < 2.0 / v->currentScale());
    }
}

void TestViewerInput::rightDragOnLargeViewportDrawsFast()
{
    // 1920 x 1080 has exactly the area 2073600 and keeps smooth drawing; 1921 x 1080 goes over it
    // and draws fast while the right button is held.
    for (const QSize viewport : {QSize(1920, 1080), QSize(1921, 1080)}) {
        ViewerHost host(viewport);
        GraphicsImageViewer *v = host.viewer;
        QCOMPARE(v->viewport()->size(), viewport);
        v->setExpandImage(false);
        v->showImage(solidPixmap(8000, 6000));
        v->zoom(1.0f);
        auto *item = qgraphicsitem_cast<QGraphicsPixmapItem *>(v->items().value(0));
        const QPoint press(500, 500);
        mouse(v, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
        // A 40 px upward move is past the 5 px start and zooms in, which is why the scale ends
        // above 1.0.
        mouse(v, QEvent::MouseMove, press + QPoint(0, -40), Qt::NoButton, Qt::RightButton);
        const bool large = viewport.width() * viewport.height() > 2073600;
        QCOMPARE(item->transformationMode(),
                 large ? Qt::FastTransformation : Qt::SmoothTransformation);
        mouse(v, QEvent::MouseButtonRelease, press + QPoint(0, -40), Qt::RightButton, Qt::NoButton);
        // Smooth drawing comes back on release in both cases.
        QCOMPARE(item->transformationMode(), Qt::SmoothTransformation);
        QVERIFY(v->currentScale() > 1.0);
    }
}

void TestViewerInput::wheel_data()
{
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("steps"); // net zoom steps expected

    // One notch of 120 is one zoom step, x1.2 in and x0.8 out.
    QTest::newRow("classic notch in") << QList<int>{120} << int(Qt::NoScrollPhase) << 1;
    QTest::newRow("classic notch out") << QList<int>{-120} << int(Qt::NoScrollPhase) << -1;
    QTest::newRow("three notches") << QList<int>{120, 120, 120} << int(Qt::NoScrollPhase) << 3;
    QTest::newRow("no vertical delta") << QList<int>{0} << int(Qt::NoScrollPhase) << 0;
    // A high-resolution wheel: eight events of 15 make one notch.
    QTest::newRow("fine wheel") << QList<int>(8, 15) << int(Qt::NoScrollPhase) << 1;
    QTest::newRow("fine wheel, short") << QList<int>(7, 15) << int(Qt::NoScrollPhase) << 0;
    // A touchpad: dozens of small events in one gesture are a few steps, not dozens.
    QTest::newRow("touchpad") << QList<int>(40, 9) << int(Qt::ScrollUpdate) << 3;
    // The 100 is dropped when -100 arrives; -100 - 20 = -120 is then one step out.
    QTest::newRow("direction change drops the rest")
        << QList<int>{100, -100, -20} << int(Qt::NoScrollPhase) << -1;
    // Begin and end phases carry a full notch yet are expected to make no step.
    QTest::newRow("scroll begin") << QList<int>{120} << int(Qt::ScrollBegin) << 0;
    QTest::newRow("scroll end") << QList<int>{-120} << int(Qt::ScrollEnd) << 0;
}

void TestViewerInput::wheel()
{
    QFETCH(QList<int>, angles);
    QFETCH(int, phase);
    QFETCH(int, steps);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    hover(v, QPoint(400, 300));
    const QPoint start = bars(v);
    double expected = v->currentScale();
    // The expected scale is built one step at a time, rounded after each step with asFloat, since
    // the viewer's scale is compared exactly.
    for (int i = 0; i < qAbs(steps); ++i)
        expected = asFloat(expected * (steps > 0 ? 1.2 : 0.8));
    for (int angle : angles)
        QVERIFY(wheelEvent(v, QPoint(400, 300), angle, Qt::ScrollPhase(phase)));
    QCOMPARE(v->currentScale(), expected);
    if (steps == 0)
        QCOMPARE(bars(v), start); // the wheel never scrolls
}

void TestViewerInput::wheelKeepsPointUnderCursor()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    const QPoint cursor(250, 180);
    hover(v, cursor);
    const QPointF before = imagePointAt(v, cursor);
    // Three notches in and one out, two steps net, each anchored at the cursor.
    for (int angle : {120, 120, -120, 120})
        wheelEvent(v, cursor, angle);
    QCOMPARE(v->fitMode(), FreeZoom);
    const QPointF after = imagePointAt(v, cursor);
    // Within two viewport pixels, measured in picture pixels.
    QVERIFY2(QLineF(before, after).length() < 2.0 / v->currentScale(),
             qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y())
                            .arg(after.x()).arg(after.y())));
}

void TestViewerInput::pinch_data()
{
    QTest::addColumn<QList<double>>("factors"); // incremental factors, one per event
    QTest::addColumn<bool>("scaleFlag");
    QTest::addColumn<double>("expected");      // relative to the start scale

    // Factors multiply, so 1.25 x 0.8 = 1.0; without the change flag each event is unhandled and
    // the scale stays.
    QTest::newRow("one event") << QList<double>{1.1} << true << 1.1;
    QTest::newRow("twenty small events")
        << QList<double>(20, 1.01) << true << std::pow(1.01, 20);
    QTest::newRow("in and out") << QList<double>{1.25, 0.8} << true << 1.0;
    QTest::newRow("no scale change flag") << QList<double>{1.5} << false << 1.0;
}

void TestViewerInput::pinch()
{
    QFETCH(QList<double>, factors);
    QFETCH(bool, scaleFlag);
    QFETCH(double, expected);
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    hover(v, QPoint(400, 300));
    const double start = v->currentScale();
    for (double f : factors)
        QCOMPARE(pinchEvent(v, f, scaleFlag), scaleFlag);
    // The product of the factors is compared with a tolerance of 1e-4, not exactly.
    QVERIFY2(qAbs(v->currentScale() - start * expected) < 1e-4,
             qPrintable(QString::number(v->currentScale())));
}

void TestViewerInput::nativeGestures()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    hover(v, QPoint(100, 100));
    const double start = v->currentScale();
    // A touchpad pinch: the value is the change of scale since the last event.
    for (int i = 0; i < 10; ++i)
        nativeGesture(v, Qt::ZoomNativeGesture, 0.02);
    QVERIFY2(qAbs(v->currentScale() - start * std::pow(1.02, 10)) < 1e-4,
             qPrintable(QString::number(v->currentScale())));

    // Smart zoom toggles between the whole picture and one image pixel per device pixel.
    nativeGesture(v, Qt::SmartZoomNativeGesture, 0);
    // From free zoom the first smart zoom fits the window at exactly the fit scale; the second
    // shows the picture at 1.0.
    QCOMPARE(v->fitMode(), FitToWindow);
    QCOMPARE(v->currentScale(), v->fitWindowScaleValue());
    nativeGesture(v, Qt::SmartZoomNativeGesture, 0);
    QCOMPARE(v->fitMode(), OriginalSize);
    QCOMPARE(v->currentScale(), 1.0);
    v->setFitWidth();
    // After setFitWidth a smart zoom is expected to leave the mode at FitToWidth.
    nativeGesture(v, Qt::SmartZoomNativeGesture, 0);
    QCOMPARE(v->fitMode(), FitToWidth);
    // A swipe is expected to be reported as handled.
    QVERIFY(v->nativeSwipeEvent(1, 0, 0));
}

void TestViewerInput::disabledInteractionChangesNothing()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    showLargeAtFullSize(v);
    hover(v, QPoint(400, 300));
    v->disableInteraction();
    const QPoint start = bars(v);
    const double scale = v->currentScale();
    QSignalSpy out(v, &GraphicsImageViewer::draggedOut);

    drag(v, Qt::LeftButton, QPoint(400, 300), {QPoint(300, 200)});
    drag(v, Qt::RightButton, QPoint(400, 300), {QPoint(400, 100)});
    QVERIFY(wheelEvent(v, QPoint(400, 300), 120)); // still swallowed: no scrolling either
    // While disabled, a native magnify is reported as not handled.
    QVERIFY(!v->nativeMagnifyEvent(0.5f, 0, 0));
    pinchEvent(v, 1.5);
    nativeGesture(v, Qt::ZoomNativeGesture, 0.5);
    nativeGesture(v, Qt::SmartZoomNativeGesture, 0);

    // None of the drags, wheel, pinch or gestures above may change the scale, move the bars or
    // emit draggedOut.
    QCOMPARE(v->currentScale(), scale);
    QCOMPARE(bars(v), start);
    QCOMPARE(out.count(), 0);

    v->enableInteraction();
    // Enabling again restores the wheel: one notch multiplies the scale by 1.2.
    wheelEvent(v, QPoint(400, 300), 120);
    QCOMPARE(v->currentScale(), asFloat(scale * 1.2));
}

void TestViewerInput::keysDoNotScroll()
{
    ViewerHost host;
    GraphicsImageViewer *v = host.viewer;
    v->showImage(solidPixmap(4000, 3000));
    v->zoom(1.0f);
    const QPoint start = bars(v);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(v, &press);
        // Each key is accepted, yet the scroll bars must not move.
        QVERIFY(press.isAccepted());
    }
    QCOMPARE(bars(v), start);
}

QTEST_MAIN(TestViewerInput)
#include "tst_viewerinput.moc"
