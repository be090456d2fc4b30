// What a drag, the wheel and gestures become, decided without a view: the
// drag-out candidate, the pan, the right-drag zoom and its fast drawing, the
// wheel holding off drags, and the gesture rules.
#include "browser/viewerinputcontroller.h"

#include <QtTest>

using Input = ViewerInputController;
using Kind = Input::Move::Kind;
// Registers Kind so it can sit in QTest data columns, including the QList<Kind> column, and be
// printed by QCOMPARE.
Q_DECLARE_METATYPE(Kind)

class TestViewerInputController : public QObject
{
    Q_OBJECT

private slots:
    void drag_data();
    void drag();
    void wheelHoldsOffDrags();
    void gestures_data();
    void gestures();
};

// Each row presses at (100, 100) unless pressed is false, then feeds the moves in order; kinds has
// one entry per move, while lastScroll and lastScale are checked only against the final move.
void TestViewerInputController::drag_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QList<QPoint>>("moves"); // from a press at (100, 100)
    QTest::addColumn<QList<Kind>>("kinds");
    QTest::addColumn<QPoint>("lastScroll");
    QTest::addColumn<double>("lastScale"); // from scale 1 at each move
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("dragging"); // what the release says

    const QSize small(200, 150);
    const QSize large(4000, 3000);
    const QSize view(800, 600);
    const QSize wide(1920, 1200);
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    // The small picture fits the 800 x 600 viewport, so a left drag can only drag the file out;
    // here each axis moved 10 px, which is not yet enough, yet release still reports true.
    QTest::newRow("fits: 10 px is no drag-out") << small << view << left << true << QList<QPoint>{{110, 90}}
                                                << QList<Kind>{Kind::Nothing} << QPoint() << 0.0 << false << true;
    // 11 px on one axis crosses the limit; every later move reports DraggedOut again, and release
    // then reports false.
    QTest::newRow("fits: 11 px drags out, again each move")
        << small << view << left << true << QList<QPoint>{{111, 100}, {112, 100}}
        << QList<Kind>{Kind::DraggedOut, Kind::DraggedOut} << QPoint() << 0.0 << false << false;
    // Scroll is the previous point minus the new one: the second move from (70, 80) to (60, 80)
    // gives (10, 0), so the view scrolls against the hand; the first move would have given (30,
    // 20).
    QTest::newRow("larger: pans by each move")
        << large << view << left << true << QList<QPoint>{{70, 80}, {60, 80}}
        << QList<Kind>{Kind::Pan, Kind::Pan} << QPoint(10, 0) << 0.0 << false << true;
    // Only the height of 900 exceeds the viewport, and that alone allows a pan; moving up 10 px
    // scrolls (0, 10).
    QTest::newRow("taller only: pans") << QSize(300, 900) << view << left << true << QList<QPoint>{{100, 90}}
                                       << QList<Kind>{Kind::Pan} << QPoint(0, 10) << 0.0 << false << true;
    // A right drag ignores 4 px of travel, and release then reports false.
    QTest::newRow("right: 4 px is nothing") << large << view << right << true << QList<QPoint>{{100, 96}}
                                            << QList<Kind>{Kind::Nothing} << QPoint() << 0.0 << false << false;
    // 100 px up from the press gives scale 1.3, so each pixel up adds 0.003.
    QTest::newRow("right: up zooms in") << large << view << right << true << QList<QPoint>{{100, 0}}
                                        << QList<Kind>{Kind::Zoom} << QPoint() << 1.3 << false << true;
    // The second move is 50 px down from the last point, not from the press, so its step is 1 -
    // 0.15 = 0.85 against scale 1; the small picture shows that zoom does not depend on the
    // picture fitting.
    QTest::newRow("right: then down by the step only")
        << small << view << right << true << QList<QPoint>{{100, 0}, {100, 50}}
        << QList<Kind>{Kind::Zoom, Kind::Zoom} << QPoint() << 0.85 << false << true;
    // Only the viewport differs from the zoom-in row, and 1920 x 1200 is what turns fastDrawing
    // on.
    QTest::newRow("right on a large viewport draws fast")
        << large << wide << right << true << QList<QPoint>{{100, 0}} << QList<Kind>{Kind::Zoom} << QPoint() << 1.3
        << true << true;
    QTest::newRow("no button: not ours") << large << view << int(Qt::NoButton) << true
                                         << QList<QPoint>{{50, 50}} << QList<Kind>{Kind::NotOurs} << QPoint()
                                         << 0.0 << false << false;
    QTest::newRow("not pressed: nothing") << large << view << left << false << QList<QPoint>{{50, 50}}
                                          << QList<Kind>{Kind::Nothing} << QPoint() << 0.0 << false << false;
}

void TestViewerInputController::drag()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, viewport);
    QFETCH(int, buttons);
    QFETCH(bool, pressed);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QList<Kind>, kinds);
    QFETCH(QPoint, lastScroll);
    QFETCH(double, lastScale);
    QFETCH(bool, fast);
    QFETCH(bool, dragging);

    Input input;
    // clearPressed is static, so whatever it resets is not held by this instance; calling it first
    // starts each row unpressed.
    Input::clearPressed();
    if (pressed)
        input.press(QPoint(100, 100));
    Input::Move step;
    bool fastAsked = false;
    for (int i = 0; i < moves.size(); ++i) {
        step = input.move(moves[i], Qt::MouseButtons(buttons), {picture, viewport, 1.0, 1.0});
        QCOMPARE(step.kind, kinds[i]);
        // fast passes if any move asked for fast drawing, not only the last one.
        fastAsked = fastAsked || step.fastDrawing;
    }
    if (step.kind == Kind::Pan)
        QCOMPARE(step.scrollBy, lastScroll);
    if (step.kind == Kind::Zoom)
        QVERIFY(qAbs(step.scale - lastScale) < 1e-6); // the step is figured in float
    QCOMPARE(fastAsked, fast);
    // Release reports the drag state and must leave the controller in None whatever the row did.
    QCOMPARE(input.release(), dragging);
    QCOMPARE(input.state(), Input::Drag::None);
}

// A wheel turn during a press holds off the drag until wheelDone; 240 units count as two steps of
// 120.
void TestViewerInputController::wheelHoldsOffDrags()
{
    Input input;
    input.press(QPoint(100, 100));
    QCOMPARE(input.wheel(Qt::NoScrollPhase, 240), 2);
    // The same large picture pans in drag(), yet this move is Nothing while the wheel is active.
    QCOMPARE(input.move(QPoint(50, 50), Qt::LeftButton, {QSize(4000, 3000), QSize(800, 600), 1.0, 1.0}).kind,
             Kind::Nothing);
    // wheelDone lifts the hold, and the very next move pans.
    input.wheelDone();
    QCOMPARE(input.move(QPoint(50, 50), Qt::LeftButton, {QSize(4000, 3000), QSize(800, 600), 1.0, 1.0}).kind, Kind::Pan);
    // A touchpad's begin or end only resets the wheel; the pan goes on.
    QCOMPARE(input.wheel(Qt::ScrollBegin, 120), 0);
    input.wheelDone();
    QCOMPARE(input.state(), Input::Drag::Pan);
    // The result is not checked; the call only ends the pan.
    input.release();
}

// Each row maps a fit mode to the mode a double tap switches to; fit to width has no target and
// keeps its mode.
void TestViewerInputController::gestures_data()
{
    QTest::addColumn<int>("fitMode");
    QTest::addColumn<int>("doubleTapTarget"); // -1: none
    QTest::newRow("fit window to 1:1") << int(FitToWindow) << int(OriginalSize);
    QTest::newRow("1:1 to fit window") << int(OriginalSize) << int(FitToWindow);
    QTest::newRow("free zoom to fit window") << int(FreeZoom) << int(FitToWindow);
    QTest::newRow("fit width stays") << int(FitToWidth) << -1;
}

void TestViewerInputController::gestures()
{
    QFETCH(int, fitMode);
    QFETCH(int, doubleTapTarget);
    const auto target = Input::smartMagnifyTarget(ImageFitMode(fitMode));
    // An empty optional becomes -1 to match the data column.
    QCOMPARE(target ? int(*target) : -1, doubleTapTarget);

    // The factor is one plus the pinch amount: 0.25 gives 1.25 and -0.5 gives 0.5.
    QCOMPARE(Input::magnifyFactor(0.25), std::optional<double>(1.25));
    QCOMPARE(Input::magnifyFactor(-0.5), std::optional<double>(0.5));
    // Zero would leave the scale unchanged, so no factor is given.
    QVERIFY(!Input::magnifyFactor(0));
    QVERIFY(!Input::magnifyFactor(-1)); // would collapse the picture
}

QTEST_MAIN(TestViewerInputController)
#include "tst_viewerinputcontroller.moc"
