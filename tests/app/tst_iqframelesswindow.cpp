/*
 * Tests a frameless main window that draws its own title bar: a press on a caption area, the title
 * bar or the label added as caption child, moves or maximises the window; a press in the band
 * along the edges resizes it by hand under an override cursor; anything else, such as the button,
 * keeps its normal behaviour. init shows a fresh 600 by 400 TitledWindow at 100,100 for each test,
 * and cleanup destroys it and checks that no override cursor was left behind. Later tests cover
 * the band width limits, the contents margins that hide a platform frame while maximised, a scroll
 * bar on the edge, and FramelessLogic's caption test on its own.
 */
#include <QtTest>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "app/framelesslogic.h"
#include "app/iqframelesswindow.h"

namespace {

// A window with a title bar like the main window's: a label that counts as
// caption, a free area, and a button that does not.
class TitledWindow : public IQFramelessWindow
{
public:
    // frameOffsets is what platformFrameOffsets returns, so a test can choose the frame the window
    // believes the platform adds.
    explicit TitledWindow(QMargins frameOffsets = QMargins())
        : offsets(frameOffsets)
    {
        auto* central = new QWidget(this);
        titleBar = new QWidget(central);
        // At 32 px tall, y 16 lies in the middle of the bar, where the drag tests press.
        titleBar->setFixedHeight(32);
        title = new QLabel(QStringLiteral("Title"), titleBar);
        button = new QPushButton(QStringLiteral("x"), titleBar);
        button->setFixedSize(32, 32);
        auto* bar = new QHBoxLayout(titleBar);
        bar->setContentsMargins(0, 0, 0, 0);
        bar->addWidget(title);
        // The stretch leaves a free area between label and button; x 300 lies in it.
        bar->addStretch();
        bar->addWidget(button);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(titleBar);
        layout->addStretch();
        setCentralWidget(central);
        // The bar counts as caption and its child title is added too; the button, not added, keeps
        // its clicks.
        addCaptionWidget(titleBar);
        addCaptionChild(title);
        // resizeKeepsMinimum runs into this 300 by 200 minimum.
        setMinimumSize(300, 200);
        resize(600, 400);
    }

    QWidget* titleBar;
    QLabel* title;
    QPushButton* button;

protected:
    QMargins platformFrameOffsets() const override { return offsets; }

private:
    QMargins offsets;
};

} // namespace

class TestIQFramelessWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TitledWindow> window;

    // The window is frameless, so window-relative coordinates are what the QTest mouse functions
    // take for its handle.
    QPoint centreOf(QWidget* widget) const
    {
        return widget->mapTo(window.get(), widget->rect().center());
    }

private slots:
    void init()
    {
        window = std::make_unique<TitledWindow>();
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        // An override cursor left behind would leak into the next test.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void isFrameless()
    {
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The band is 8 px wide by default, so x 2 and x 597 of the 600 px window lie inside it.
        QCOMPARE(window->resizeBandWidth(), 8);
    }

    void captionDragMovesWindow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("free area of the title bar") << QStringLiteral("free");
        QTest::newRow("title label") << QStringLiteral("label");
    }

    void captionDragMovesWindow()
    {
        QFETCH(QString, where);
        QWindow* handle = window->windowHandle();
        const QPoint start = where == QLatin1String("label") ? centreOf(window->title) : QPoint(300, 16);
        const QPoint before = window->pos();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // The window follows the pointer by the same 60 by 30.
        QTest::mouseMove(handle, start + QPoint(60, 30));
        QTRY_COMPARE(window->pos(), before + QPoint(60, 30));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start);
    }

    void smallMoveDoesNotDrag()
    {
        QWindow* handle = window->windowHandle();
        const QPoint before = window->pos();
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(300, 16));
        // A one-pixel move must not start a drag.
        QTest::mouseMove(handle, QPoint(301, 16));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(301, 16));
        QTest::qWait(20);
        QCOMPARE(window->pos(), before);
    }

    void buttonClicksAndDoesNotDrag()
    {
        QWindow* handle = window->windowHandle();
        QSignalSpy clicked(window->button, &QPushButton::clicked);
        const QPoint before = window->pos();
        const QPoint onButton = centreOf(window->button);
        QTest::mouseClick(handle, Qt::LeftButton, {}, onButton);
        QCOMPARE(clicked.count(), 1);

        QTest::mousePress(handle, Qt::LeftButton, {}, onButton);
        // A drag that starts on the button must not move the window.
        QTest::mouseMove(handle, onButton + QPoint(-80, 40));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, onButton + QPoint(-80, 40));
        QTest::qWait(20);
        QCOMPARE(window->pos(), before);
    }

    void doubleClickOnCaptionTogglesMaximized()
    {
        QWindow* handle = window->windowHandle();
        QTest::mouseDClick(handle, Qt::LeftButton, {}, centreOf(window->title));
        // QTRY waits until the window manager has applied the state.
        QTRY_VERIFY(window->isMaximized());
        QTest::mouseDClick(handle, Qt::LeftButton, {}, centreOf(window->title));
        QTRY_VERIFY(!window->isMaximized());
    }

    void doubleClickOnButtonDoesNotMaximize()
    {
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(window->button));
        QTest::qWait(20);
        QVERIFY(!window->isMaximized());
    }

    void hoverShowsResizeCursor_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("shape");
        // Points 2 px inside each edge fall in the 8 px band; the corners give diagonal shapes.
        QTest::newRow("left") << QPoint(2, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(597, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(300, 398) << int(Qt::SizeVerCursor);
        // At the top the band lies over the title bar and takes precedence over the caption.
        QTest::newRow("top over the title bar") << QPoint(300, 1) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom right") << QPoint(597, 398) << int(Qt::SizeFDiagCursor);
        // The top-right corner is covered by the button, yet the band still wins.
        QTest::newRow("top right over the button") << QPoint(597, 2) << int(Qt::SizeBDiagCursor);
    }

    void hoverShowsResizeCursor()
    {
        QFETCH(QPoint, point);
        QFETCH(int, shape);
        QWindow* handle = window->windowHandle();
        QTest::mouseMove(handle, point);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(int(QGuiApplication::overrideCursor()->shape()), shape);
        // Moving to the middle removes the override cursor again.
        QTest::mouseMove(handle, QPoint(300, 200));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void bandPressResizesByHand()
    {
        QWindow* handle = window->windowHandle();
        QSignalSpy clicked(window->button, &QPushButton::clicked);
        const QRect before = window->geometry();
        // The corner's band lies over the button: the band wins.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(597, 2));
        // Moving 40 right and 30 up from the corner grows the window to 640 by 430 with its top 30
        // px higher; the left edge stays where it was.
        QTest::mouseMove(handle, QPoint(637, -28));
        // The window's top moved up with the pointer: release where the pointer is.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(637, 2));
        QTRY_COMPARE(window->geometry(), QRect(before.x(), before.y() - 30, 640, 430));
        // The press began over the button, yet the button is not clicked.
        QCOMPARE(clicked.count(), 0);
        QTest::mouseMove(handle, QPoint(300, 200));
    }

    void resizeKeepsMinimum()
    {
        QWindow* handle = window->windowHandle();
        const QRect before = window->geometry();
        // Dragging the left edge 500 px right would leave 100 px; the width stops at 300 and the
        // right edge stays, so x becomes right + 1 - 300.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 200));
        QTest::mouseMove(handle, QPoint(502, 200));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(502, 200));
        QTRY_COMPARE(window->geometry(), QRect(before.right() + 1 - 300, before.y(), 300, 400));
        QTest::mouseMove(handle, QPoint(150, 100));
    }

    void noResizingWhenSwitchedOff()
    {
        // With resizing off, the edge shows no cursor, a press there does not resize, and a double
        // click on the caption no longer maximises.
        window->setNativeResizing(false);
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWindow* handle = window->windowHandle();
        const QRect before = window->geometry();
        QTest::mouseMove(handle, QPoint(2, 200));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 200));
        QTest::mouseMove(handle, QPoint(60, 200));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(60, 200));
        QTest::qWait(20);
        QCOMPARE(window->geometry(), before);
        QTest::mouseDClick(handle, Qt::LeftButton, {}, centreOf(window->title));
        QTest::qWait(20);
        QVERIFY(!window->isMaximized());
    }

    void noResizeCursorWhileMaximized()
    {
        // No band while maximised, so the edge at x 2 shows no cursor.
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTest::mouseMove(window->windowHandle(), QPoint(2, 200));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void bandWidthNeverBelowOne()
    {
        // Widths below 1 are raised to 1: 0 and -5 both give 1.
        window->setResizeBandWidth(0);
        QCOMPARE(window->resizeBandWidth(), 1);
        window->setResizeBandWidth(-5);
        QCOMPARE(window->resizeBandWidth(), 1);
        window->setResizeBandWidth(12);
        QCOMPARE(window->resizeBandWidth(), 12);
    }

    void marginsHideMaximizedFrame()
    {
        // These offsets are the frame the window takes the platform to add; maximizedFrameFrom
        // turns them, with the device pixel ratio, into the margins hidden while maximised.
        window.reset(new TitledWindow(QMargins(-8, -31, 8, 8)));
        window->setContentsMargins(1, 2, 3, 4);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->contentsMargins(), QMargins(1, 2, 3, 4));

        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        const qreal ratio = window->windowHandle()->devicePixelRatio();
        const QMargins frame = FramelessLogic::maximizedFrameFrom(QMargins(-8, -31, 8, 8), ratio);
        QCOMPARE(window->maximizedFrameMargins(), frame);
        // While maximised the QMainWindow margins are the set margins plus that frame, yet
        // contentsMargins, getContentsMargins and contentsRect still report only 1, 2, 3, 4.
        QCOMPARE(window->QMainWindow::contentsMargins(), QMargins(1, 2, 3, 4) + frame);
        QCOMPARE(window->contentsMargins(), QMargins(1, 2, 3, 4));
        int l = 0, t = 0, r = 0, b = 0;
        window->getContentsMargins(&l, &t, &r, &b);
        QCOMPARE(QMargins(l, t, r, b), QMargins(1, 2, 3, 4));
        QCOMPARE(window->contentsRect().topLeft(), QPoint(1, 2));

        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
        // Restoring drops the extra frame again.
        QCOMPARE(window->maximizedFrameMargins(), QMargins());
        QCOMPARE(window->QMainWindow::contentsMargins(), QMargins(1, 2, 3, 4));
    }

    void scrollBarAlongTheEdgeStaysUsable()
    {
        IQFramelessWindow scrolled;
        auto* area = new QScrollArea(&scrolled);
        area->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        content->setFixedSize(200, 3000);
        area->setWidget(content);
        // An 8 px bar is as wide as the band, so it lies entirely within the band along the right
        // edge.
        area->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 8px; }"));
        scrolled.setCentralWidget(area);
        scrolled.setGeometry(100, 100, 400, 300);
        scrolled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scrolled));
        QScrollBar* bar = area->verticalScrollBar();
        // The bar's right edge is the window's right edge.
        QCOMPARE(bar->mapTo(&scrolled, QPoint(bar->width(), 0)).x(), scrolled.width());

        QWindow* handle = scrolled.windowHandle();
        const QRect before = scrolled.geometry();
        const QPoint onHandle(scrolled.width() - 4, 30);
        QTest::mouseMove(handle, onHandle);
        // Over the scroll bar no resize cursor appears, and a drag scrolls instead of resizing.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QTest::mousePress(handle, Qt::LeftButton, {}, onHandle);
        QTest::mouseMove(handle, onHandle + QPoint(0, 100));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, onHandle + QPoint(0, 100));
        QVERIFY(bar->value() > 0);
        QCOMPARE(scrolled.geometry(), before);

        // The band beside the bar still resizes.
        QTest::mouseMove(handle, QPoint(2, 150));
        QVERIFY(QGuiApplication::overrideCursor());
        QTest::mouseMove(handle, QPoint(200, 150));
    }

    void captionSkipsDestroyedBar()
    {
        auto* extra = new QWidget(window.get());
        extra->setGeometry(0, 100, 200, 40);
        QList<QPointer<QWidget>> bars{QPointer<QWidget>(extra), QPointer<QWidget>(window->titleBar)};
        const QPoint onExtra = extra->mapToGlobal(QPoint(10, 10));
        // isCaptionAt takes the caption bars, the children that count as caption despite lying in
        // a bar, and a global point.
        QVERIFY(FramelessLogic::isCaptionAt(bars, {}, onExtra));
        delete extra;
        // Once its widget is deleted the QPointer is null and that entry is skipped.
        QVERIFY(!FramelessLogic::isCaptionAt(bars, {}, onExtra));
        QVERIFY(FramelessLogic::isCaptionAt(bars, {}, window->titleBar->mapToGlobal(QPoint(300, 10))));
        // The button is not caption unless listed among the children; listed, it is.
        QVERIFY(!FramelessLogic::isCaptionAt(bars, {}, window->button->mapToGlobal(QPoint(5, 5))));
        QVERIFY(FramelessLogic::isCaptionAt(bars, {window->button}, window->button->mapToGlobal(QPoint(5, 5))));
    }
};

QTEST_MAIN(TestIQFramelessWindow)
#include "tst_iqframelesswindow.moc"
