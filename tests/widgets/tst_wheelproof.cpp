/*
 * Qt Test suite checking that the no-mouse-wheel input widgets and both custom sliders hand wheel
 * turns on to an enclosing scroll area instead of changing their own value, while a plain
 * QComboBox and QSpinBox consume them. `make` builds a widget from a row's kind name, `valueOf`
 * reads its state as one integer, `wheelTarget` picks the child that really receives the wheel,
 * and `turnWheel` sends a spontaneous wheel event and reports whether anything along the parent
 * chain accepted it. Separate checks cover a wheel with nothing to scroll and confirm that
 * keyboard input still works.
 */
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include "widgets/qcontinuesslider.h"
#include "widgets/qdoubleslider.h"
#include "widgets/qnomousewheelcombo.h"
#include "widgets/qnomousewheelfontcombo.h"
#include "widgets/qnomousewheellistwidget.h"
#include "widgets/qnomousewheelslider.h"
#include "widgets/qnomousewheelspinbox.h"

namespace {

// A wheel turn as the window system delivers it: spontaneous, so that Qt
// passes an ignored event on to the parents.
bool turnWheel(QWidget* target, int delta)
{
    // The event is placed at the widget's centre so it lands on the widget itself, not on a
    // neighbour.
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    // A vertical angle delta of −120 is one notch towards the user; the pixel delta stays empty.
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent() would clear the spontaneous flag; notify() keeps it.
    qApp->notify(target, &wheel);
    // After propagation, true means some widget in the chain, the input or a parent, accepted the
    // wheel.
    return wheel.isAccepted();
}

QWidget* make(const QString& kind)
{
    if (kind == QLatin1String("combo") || kind == QLatin1String("plain combo")) {
        // The "plain" kinds build the stock Qt widget as a contrast to the wheel-proof subclass.
        QComboBox* c = kind == QLatin1String("combo") ? new QNoMouseWheelCombo : new QComboBox;
        c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        c->setCurrentIndex(1);
        return c;
    }
    if (kind == QLatin1String("spin box") || kind == QLatin1String("plain spin box")) {
        QSpinBox* s = kind == QLatin1String("spin box") ? new QNoMouseWheelSpinbox : new QSpinBox;
        s->setValue(50);
        return s;
    }
    if (kind == QLatin1String("font combo")) {
        auto* f = new QNoMouseWheelFontCombo;
        // Only moves off the first entry when enough fonts are installed.
        if (f->count() > 2)
            f->setCurrentIndex(1);
        return f;
    }
    if (kind == QLatin1String("slider")) {
        auto* s = new QNoMouseWheelSlider;
        s->setOrientation(Qt::Horizontal);
        s->setValue(50);
        return s;
    }
    if (kind == QLatin1String("list")) {
        auto* l = new QNoMouseWheelListWidget;
        for (int i = 0; i < 100; ++i)
            l->addItem(QString::number(i));
        // A hundred items in 80 pixels give the list its own scroll range, so a wheel-proof list
        // visibly refuses to use it.
        l->setFixedHeight(80);
        return l;
    }
    if (kind == QLatin1String("continues slider")) {
        auto* s = new QContinuesSlider;
        s->setRange(0, 100);
        s->setValue(50, true);
        return s;
    }
    // Any other kind, including "double slider", falls through to a QDoubleSlider.
    auto* d = new QDoubleSlider;
    d->setRange(0.0, 1.0);
    d->setValue(0.5, true);
    return d;
}

int valueOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentIndex();
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    // A list's state is its own scroll offset, not its current item.
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->verticalScrollBar()->value();
    if (auto* s = qobject_cast<QAbstractSlider*>(w))
        return s->value();
    return -1;
}

// Where the wheel arrives: a scroll area's viewport.
QWidget* wheelTarget(QWidget* w)
{
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->viewport();
    return w;
}

} // namespace

class TestWheelProof : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void wheelScrollsThePanel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("wheelProof");
        QTest::newRow("combo") << "combo" << true;
        QTest::newRow("spin box") << "spin box" << true;
        QTest::newRow("font combo") << "font combo" << true;
        QTest::newRow("slider") << "slider" << true;
        QTest::newRow("list") << "list" << true;
        QTest::newRow("continues slider") << "continues slider" << true;
        QTest::newRow("double slider") << "double slider" << true;
        // The ordinary widgets swallow the wheel: this is what the kit avoids.
        QTest::newRow("plain combo") << "plain combo" << false;
        QTest::newRow("plain spin box") << "plain spin box" << false;
    }

    void wheelScrollsThePanel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, wheelProof);
        QScrollArea area;
        area.resize(240, 120);
        auto* panel = new QWidget;
        auto* layout = new QVBoxLayout(panel);
        QWidget* input = make(kind);
        layout->addWidget(input);
        // The spacing makes the panel far taller than the 120-pixel area, so the area has room to
        // scroll down.
        layout->addSpacing(1000);
        area.setWidget(panel);
        area.setWidgetResizable(true);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        input->setFocus();
        // Waits for focus only where the widget accepts it; the custom sliders use NoFocus.
        if (input->focusPolicy() != Qt::NoFocus)
            QTRY_VERIFY(input->hasFocus());

        const int before = valueOf(input);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        // Either the input or the scroll area must accept the turn; the branches below tell which
        // one did.
        QCOMPARE(turnWheel(wheelTarget(input), -120), true);  // accepted by the scroll area or the input
        if (wheelProof) {
            QCOMPARE(valueOf(input), before);
            QVERIFY(area.verticalScrollBar()->value() > 0);
        } else {
            QVERIFY(valueOf(input) != before);
            QCOMPARE(area.verticalScrollBar()->value(), 0);
        }
    }

    void nothingToScroll()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* spin = new QNoMouseWheelSpinbox;
        spin->setValue(5);
        layout->addWidget(spin);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no scroll area above the spin box, nothing accepts the wheel and the value stays.
        QVERIFY(!turnWheel(spin, 120));
        QCOMPARE(spin->value(), 5);

        // The contract without propagation: the event stays unaccepted.
        QWheelEvent direct(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(spin, &direct);
        // Events start out accepted, so finding it unaccepted shows the spin box explicitly
        // ignored it.
        QVERIFY(!direct.isAccepted());
        QCOMPARE(spin->value(), 5);
    }

    void keyboardStillWorks()
    {
        QNoMouseWheelSpinbox spin;
        spin.setValue(5);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        // Only the wheel is refused: Up still steps the value from 5 to 6, and Down moves the
        // combo to its second entry.
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(spin.value(), 6);
        QNoMouseWheelCombo combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentIndex(), 1);
    }
};

// Runs every private slot under a full application; the moc include serves the Q_OBJECT class
// defined in this file.
QTEST_MAIN(TestWheelProof)
#include "tst_wheelproof.moc"
