/*
 * Qt Test suite that drives QDoubleSlider, QContinuesSlider and VideoSlider with synthetic mouse
 * events and records their signals with QSignalSpy. Each data-driven check pairs a `_data` slot,
 * which defines typed columns and named rows, with a test slot that reads them back by QFETCH in
 * the same names and types. The anonymous-namespace helpers build and dispatch mouse events, ask
 * the active style where the handle is drawn so clicks can be aimed on it or beside it, and
 * flatten spy recordings into plain lists for comparison. QDoubleSlider is read both through its
 * own double `value()` and through the integer `QAbstractSlider::value()`, which holds the
 * position at 10000 steps per unit.
 */
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QtTest>

#include "widgets/qcontinuesslider.h"
#include "widgets/qdoubleslider.h"
#include "widgets/videoslider.h"

namespace {

// The global position is derived from the widget, so the event's local and global coordinates
// agree; sendEvent dispatches synchronously, so a check placed right after a call already sees its
// effect.
void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // `button` is the button that caused the event and `buttons` is the state after it, which is
    // why callers pass NoButton as the state on release and LeftButton as the state on a move
    // while dragging.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void clickAt(QWidget* w, QPointF pos)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// The handle as the current style places it: the style sheet can change it.
template <typename Slider>
QRect handleOf(Slider* slider)
{
    // The using-declaration only makes the protected initStyleOption nameable; its address is a
    // pointer to a member of the slider base class, so it can be applied to the real slider, which
    // is never an Access object.
    struct Access : Slider
    {
        using Slider::initStyleOption;
    };
    // The option gets the slider's rectangle, range and current value, so the handle rectangle the
    // style returns matches what is drawn.
    QStyleOptionSlider opt;
    (slider->*(&Access::initStyleOption))(&opt);
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
}

// Collects the first argument of every recorded emission, in emission order, so a whole sequence
// compares in one QCOMPARE.
QList<double> doubles(const QSignalSpy& spy)
{
    QList<double> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).toDouble());
    return out;
}

QList<int> ints(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).toInt());
    return out;
}

} // namespace

class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at throwaway locations, so nothing a widget saves touches
    // the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void doubleSliderClickBesideHandle_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("initial");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<double>>("emitted");
        // trunc(0.5 x 79000 + 1000): relayed, then announced.
        QTest::newRow("middle of 0.1..8") << 50.0 << 0.1 << 40500 << QList<double>{4.05, 4.05};
        // x = 99 of a 100-pixel slider is 0.99 of the 79000-step span above 1000: 78210 + 1000 =
        // 79210, which reads as 7.921 at 10000 steps per unit.
        QTest::newRow("near the right end") << 99.0 << 0.1 << 79210 << QList<double>{7.921, 7.921};
        // Starting at the maximum and clicking at x = 0 lands exactly on the minimum position
        // 1000, announced as 0.1.
        QTest::newRow("to the minimum") << 0.0 << 8.0 << 1000 << QList<double>{0.1, 0.1};
    }

    void doubleSliderClickBesideHandle()
    {
        QFETCH(double, x);
        QFETCH(double, initial);
        QFETCH(int, position);
        QFETCH(QList<double>, emitted);
        QDoubleSlider slider;
        slider.resize(100, 20);
        slider.setRange(0.1, 8.0);
        // Passing true sets the value without any emission, so the spy created below records only
        // what the press causes.
        slider.setValue(initial, true);
        // Guarantees the click falls beside the handle; a click on the handle would grab it and
        // take the drag path instead.
        QVERIFY(!handleOf(&slider).contains(QPoint(int(x), 10)));
        QSignalSpy spy(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        sendMouse(&slider, QEvent::MouseButtonPress, QPointF(x, 10), Qt::LeftButton, Qt::LeftButton);
        // The qualified call reads the integer position rather than QDoubleSlider's double value.
        QCOMPARE(slider.QAbstractSlider::value(), position);
        QCOMPARE(doubles(spy), emitted);
        sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(x, 10), Qt::LeftButton, Qt::NoButton);
        // The release must add nothing: both emissions belong to the press.
        QCOMPARE(spy.count(), emitted.size());
        // The press must leave signal blocking switched off.
        QVERIFY(!slider.signalsBlocked());
    }

    void continuesSliderClickBesideHandle_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // The expected values match trunc(x / 200 × 255): 99.6 gives 126.99, so 126; 199.9 gives
        // 254.87, so 254; 160 gives exactly 204.
        QTest::newRow("x = 99.6 of 200") << 99.6 << 126;
        QTest::newRow("x = 199.9 of 200") << 199.9 << 254;
        QTest::newRow("x = 160 of 200") << 160.0 << 204;
    }

    void continuesSliderClickBesideHandle()
    {
        QFETCH(double, x);
        QFETCH(int, expected);
        QContinuesSlider slider;
        slider.resize(200, 20);
        slider.setRange(0, 255);
        QVERIFY(!handleOf(&slider).contains(QPoint(int(x), 10)));
        QSignalSpy spy(&slider, &QAbstractSlider::valueChanged);
        clickAt(&slider, QPointF(x, 10));
        QCOMPARE(slider.value(), expected);
        // A click beside the handle produces exactly one valueChanged, carrying the new value.
        QCOMPARE(ints(spy), QList<int>{expected});
    }

    // Grabbing the handle and letting go re-announces the value once.
    void releaseAfterHandleDragAnnounces()
    {
        QDoubleSlider d;
        d.resize(200, 20);
        d.setRange(0.0, 1.0);
        d.setValue(0.57, true);
        // 0.57 × 10000 comes out just below 5700 in binary floating point, and the position
        // truncates it to 5699.
        QCOMPARE(d.QAbstractSlider::value(), 5699);
        QSignalSpy dSpy(&d, qOverload<double>(&QDoubleSlider::valueChanged));
        // A press and release on the handle centre with no movement, so the only emission is the
        // current value, read back as 5699 / 10000.
        clickAt(&d, handleOf(&d).center());
        QCOMPARE(doubles(dSpy), QList<double>{0.5699});

        QContinuesSlider c;
        c.resize(200, 20);
        c.setRange(0, 255);
        c.setValue(126, true);
        QSignalSpy cSpy(&c, &QAbstractSlider::valueChanged);
        clickAt(&c, handleOf(&c).center());
        QCOMPARE(ints(cSpy), QList<int>{126});
    }

    void dragReportsWhileMoving()
    {
        QContinuesSlider slider;
        slider.resize(200, 20);
        slider.setRange(0, 100);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
        const QPoint start = handleOf(&slider).center();
        sendMouse(&slider, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A move while dragging carries NoButton as its cause and LeftButton as the held state;
        // 100 pixels is half of a 0..100 slider, hence the bound of 40.
        sendMouse(&slider, QEvent::MouseMove, start + QPoint(100, 0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(slider.value() > 40);
        // During the drag each move reports once as valueChanging and once as valueChanged.
        QCOMPARE(changing.count(), 1);
        QCOMPARE(changed.count(), 1);
        sendMouse(&slider, QEvent::MouseButtonRelease, start + QPoint(100, 0), Qt::LeftButton, Qt::NoButton);
        // The release announces again, with the final value.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toInt(), slider.value());
    }

    void doubleSliderSetValue_data()
    {
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("blockedBefore");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<double>>("emitted");
        QTest::newRow("change: relay, then the value") << 0.5 << 1.0 << false << false << 10000
                                                       << QList<double>{1.0, 1.0};
        QTest::newRow("no change: once") << 1.0 << 1.0 << false << false << 10000 << QList<double>{1.0};
        // The position truncates 0.57 to 5699, so the first emission relays 0.5699 and the second
        // announces the requested 0.57.
        QTest::newRow("truncated position") << 0.5 << 0.57 << false << false << 5699
                                            << QList<double>{0.5699, 0.57};
        QTest::newRow("silent") << 0.5 << 1.0 << true << false << 10000 << QList<double>{};
        // Signals blocked before the call are switched off afterwards; compare QContinuesSlider,
        // which restores the earlier state.
        QTest::newRow("silent, ends unblocked") << 0.5 << 2.0 << true << true << 20000 << QList<double>{};
        // The range 0..5 pins the position to 50000, yet the second emission still carries the
        // requested 9.0 rather than the clamped 5.0.
        QTest::newRow("clamped to the range") << 0.5 << 9.0 << false << false << 50000
                                              << QList<double>{5.0, 9.0};
        // Beyond int once scaled: pinned to the end, not wrapped round.
        QTest::newRow("huge") << 0.5 << 1e12 << true << false << 50000 << QList<double>{};
        QTest::newRow("infinite") << 0.5 << qInf() << true << false << 50000 << QList<double>{};
        // Minus infinity pins to the bottom of the range, position 0.
        QTest::newRow("minus infinite") << 0.5 << -qInf() << true << false << 0 << QList<double>{};
    }

    void doubleSliderSetValue()
    {
        QFETCH(double, initial);
        QFETCH(double, value);
        QFETCH(bool, block);
        QFETCH(bool, blockedBefore);
        QFETCH(int, position);
        QFETCH(QList<double>, emitted);
        QDoubleSlider slider;
        slider.setRange(0.0, 5.0);
        slider.setValue(initial, true);
        slider.blockSignals(blockedBefore);
        QSignalSpy spy(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        slider.setValue(value, block);
        QCOMPARE(slider.QAbstractSlider::value(), position);
        // The double value is the integer position over 10000, for example 5699 reads as 0.5699.
        QCOMPARE(slider.value(), position / 10000.0);
        QCOMPARE(doubles(spy), emitted);
        QVERIFY(!slider.signalsBlocked());
    }

    void doubleSliderRange()
    {
        QDoubleSlider slider;
        QSignalSpy spy(&slider, qOverload<double, double>(&QDoubleSlider::rangeChanged));
        // 0.1..8.0 becomes positions 1000..80000 at 10000 steps per unit.
        slider.setRange(0.1, 8.0);
        QCOMPARE(slider.QAbstractSlider::minimum(), 1000);
        QCOMPARE(slider.QAbstractSlider::maximum(), 80000);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), 0.1);
        QCOMPARE(spy.at(0).at(1).toDouble(), 8.0);
        slider.setMinimum(0.25);
        slider.setMaximum(4.0);
        // setMinimum and setMaximum each emit rangeChanged once, taking the count from 1 to 3.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toDouble(), 0.25);
        QCOMPARE(spy.at(2).at(1).toDouble(), 4.0);
        QCOMPARE(slider.minimum(), 0.25);
        QCOMPARE(slider.maximum(), 4.0);
        // A value the new range forces out is reported.
        slider.setValue(3.0, true);
        QSignalSpy values(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        slider.setRange(0.5, 2.0);
        // 3.0 lies outside 0.5..2.0 and is reported once, as the upper bound 2.0.
        QCOMPARE(doubles(values), QList<double>{2.0});
    }

    void continuesSliderSetValue_data()
    {
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("blockedBefore");
        QTest::addColumn<QList<int>>("emitted");
        QTest::newRow("change") << 10 << 20 << false << false << QList<int>{20};
        QTest::newRow("no change still announced") << 20 << 20 << false << false << QList<int>{20};
        QTest::newRow("silent") << 10 << 20 << true << false << QList<int>{};
        // The slider clamps 300 to 255, yet the announced value is the 300 that was passed.
        QTest::newRow("announced value is the one given") << 10 << 300 << false << false << QList<int>{300};
        QTest::newRow("earlier blocking restored") << 10 << 20 << true << true << QList<int>{};
    }

    void continuesSliderSetValue()
    {
        QFETCH(int, initial);
        QFETCH(int, value);
        QFETCH(bool, block);
        QFETCH(bool, blockedBefore);
        QFETCH(QList<int>, emitted);
        QContinuesSlider slider;
        slider.setRange(0, 255);
        slider.setValue(initial, true);
        slider.blockSignals(blockedBefore);
        QSignalSpy spy(&slider, &QAbstractSlider::valueChanged);
        slider.setValue(value, block);
        // qMin models the clamp to the range's top of 255.
        QCOMPARE(slider.value(), qMin(value, 255));
        QCOMPARE(ints(spy), emitted);
        // Unlike QDoubleSlider, whatever blocking state was in place before the call is restored.
        QCOMPARE(slider.signalsBlocked(), blockedBefore);
    }

    void constructorSettings()
    {
        QContinuesSlider c;
        QDoubleSlider d;
        // The casts give the initializer list one element type so both slider classes run through
        // the same checks.
        for (QSlider* s : {static_cast<QSlider*>(&c), static_cast<QSlider*>(&d)}) {
            QCOMPARE(s->orientation(), Qt::Horizontal);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->focusPolicy(), Qt::NoFocus);
        }
    }

    void videoSliderValueAt_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("expected");
        QTest::newRow("horizontal left") << int(Qt::Horizontal) << QPoint(0, 5) << 0;
        QTest::newRow("horizontal quarter") << int(Qt::Horizontal) << QPoint(50, 5) << 25;
        // x = 3 of 200 on a 0..100 range is 1.5, truncated to 1.
        QTest::newRow("horizontal truncates") << int(Qt::Horizontal) << QPoint(3, 5) << 1;
        // Vertically the scale is inverted: the bottom edge y = 200 maps to the minimum and the
        // top edge to the maximum.
        QTest::newRow("vertical bottom is the minimum") << int(Qt::Vertical) << QPoint(5, 200) << 0;
        QTest::newRow("vertical top is the maximum") << int(Qt::Vertical) << QPoint(5, 0) << 100;
        QTest::newRow("vertical middle") << int(Qt::Vertical) << QPoint(5, 100) << 50;
    }

    void videoSliderValueAt()
    {
        QFETCH(int, orientation);
        QFETCH(QPoint, pos);
        QFETCH(int, expected);
        QCOMPARE(VideoSlider::valueAt(Qt::Orientation(orientation), 0, 100, QSize(200, 200), pos), expected);
    }

    void videoSliderDrag()
    {
        VideoSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.resize(200, 20);
        slider.setRange(0, 100);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);
        // A press jumps straight to the pointed value: x = 50 of 200 gives 25.
        sendMouse(&slider, QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(slider.value(), 25);
        // Moves beyond either end clamp to the range's bounds.
        sendMouse(&slider, QEvent::MouseMove, QPointF(-40, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(slider.value(), 0);
        sendMouse(&slider, QEvent::MouseMove, QPointF(-80, 10), Qt::NoButton, Qt::LeftButton);
        sendMouse(&slider, QEvent::MouseMove, QPointF(500, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(slider.value(), 100);
        sendMouse(&slider, QEvent::MouseButtonRelease, QPointF(500, 10), Qt::LeftButton, Qt::NoButton);
        // One sliderMovedX per press and per move, including the repeated 0 from the second move
        // past the left end; the release adds none, and sliderPressed never fires.
        QCOMPARE(ints(moved), (QList<int>{25, 0, 0, 100}));
        QCOMPARE(pressed.count(), 0);

        // Other buttons and hovering do nothing.
        sendMouse(&slider, QEvent::MouseButtonPress, QPointF(20, 10), Qt::RightButton, Qt::RightButton);
        sendMouse(&slider, QEvent::MouseMove, QPointF(30, 10), Qt::NoButton, Qt::NoButton);
        QCOMPARE(slider.value(), 100);
        QCOMPARE(moved.count(), 4);
    }

    void videoSliderSilentValue()
    {
        VideoSlider slider;
        slider.setRange(0, 50);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        // A silent set changes the value without valueChanged, but still emits sliderMovedX with
        // the new value.
        slider.setValueSilently(7);
        QCOMPARE(slider.value(), 7);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ints(moved), QList<int>{7});
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
