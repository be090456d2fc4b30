/*
 * Tests a toast popup. setPosition places the toast, StartShowAnimation shows it, and two property
 * animations fade it in and out by driving a QGraphicsOpacityEffect. The static showText builds a
 * label toast, sizes it, places it and later deletes it. Hiding can be timed, immediate or
 * animated. The helpers read the effect's opacity and find the two animations by duration, which
 * is the only thing the tests use to tell them apart.
 */
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "widgets/qtoast.h"
#include "tests/testsupport/waitbound.h"

namespace {

// Returns -1.0 when there is no opacity effect, so a missing effect cannot pass for opacity 0.
double opacityOf(QWidget* toast)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(toast->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

// Returns the first child animation whose duration equals ms, or null when none matches.
QPropertyAnimation* animationWithDuration(QObject* toast, int ms)
{
    for (QPropertyAnimation* a : toast->findChildren<QPropertyAnimation*>())
        if (a->duration() == ms)
            return a;
    return nullptr;
}

} // namespace

class TestQToast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void placement_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("expected");
        // The fractions place the toast's centre in the 800 x 600 parent: 800 * 0.5 - 300 / 2 =
        // 250 and 600 * 0.5 - 40 / 2 = 280.
        QTest::newRow("centre") << 0.5 << 0.5 << QPoint(250, 280);
        // At 0, 0 the centre sits on the parent's corner, so the 300 x 40 toast reaches out to
        // -150, -20.
        QTest::newRow("top-left corner") << 0.0 << 0.0 << QPoint(-150, -20);
        // A fraction above 1 is treated as 1: 800 - 150 = 650 and 600 - 20 = 580.
        QTest::newRow("above 1 is the far edge") << 1.4 << 1.0 << QPoint(650, 580);
        // A negative fraction on either axis leaves the toast at its manual move(33, 44), whatever
        // the other value is.
        QTest::newRow("x unset: not moved") << -0.2 << 1.7 << QPoint(33, 44);
        QTest::newRow("y unset: not moved") << 0.5 << -1.0 << QPoint(33, 44);
    }

    void placement()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, expected);
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        auto* toast = new QToast(&parent);
        toast->resize(300, 40);
        toast->move(33, 44);
        toast->setPosition(x, y);
        // The position is applied when the show starts, not when setPosition is called.
        toast->StartShowAnimation();
        QVERIFY(toast->isVisible());
        QVERIFY(!toast->isWindow());
        QCOMPARE(toast->pos(), expected);
    }

    void windowKind()
    {
        // Without a parent the toast is its own frameless, translucent tool window; with a parent
        // it is a child widget. Either way it starts at opacity 0 so that showing fades it in.
        QToast topLevel;
        QVERIFY(topLevel.windowFlags().testFlag(Qt::Tool));
        QVERIFY(topLevel.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(topLevel.testAttribute(Qt::WA_TranslucentBackground));
        QWidget parent;
        QToast child(&parent);
        QVERIFY(!child.isWindow());
        QVERIFY(child.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(opacityOf(&child), 0.0);
    }

    void animations()
    {
        QToast toast;
        const auto all = toast.findChildren<QPropertyAnimation*>();
        QCOMPARE(all.size(), 2);
        // Fade-in runs for 200 ms up to opacity 1.0 on the effect's opacity property; fade-out
        // runs for 1000 ms with linear easing down to 0.
        QPropertyAnimation* in = animationWithDuration(&toast, 200);
        QPropertyAnimation* out = animationWithDuration(&toast, 1000);
        QVERIFY(in && out);
        QCOMPARE(in->endValue().toDouble(), 1.0);
        QCOMPARE(out->endValue().toDouble(), 0.0);
        QCOMPARE(in->propertyName(), QByteArray("opacity"));
        QCOMPARE(in->targetObject(), toast.graphicsEffect());
        QCOMPARE(out->easingCurve().type(), QEasingCurve::Linear);
    }

    void showTextLifecycle()
    {
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        // Arguments are the text, the display duration in ms, the x and y fractions, and the
        // parent.
        QToast::showText(QStringLiteral("The current file cannot be opened."), 400, 0.5, 0.5, &parent);
        QPointer<QToast> toast = parent.findChild<QToast*>();
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        // Waits for the fade-in to finish; the ternary keeps the check from dereferencing a toast
        // that has already been deleted.
        QTRY_COMPARE(toast ? opacityOf(toast) : -1.0, 1.0);
        QVERIFY(toast->isVisible());
        // Fade-out after the duration, then hidden and deleted.
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), kWaitBoundMs);
    }

    void showTextSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << QStringLiteral("Saved.") << 1;
        QTest::newRow("two lines") << QStringLiteral("First line\nsecond, longer line") << 2;
    }

    void showTextSize()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        // Duration 0 keeps the toast up while it is measured.
        QToast::showText(text, 0, 0.5, 0.5, &parent);
        QToast* toast = parent.findChild<QToast*>();
        QVERIFY(toast);
        // The expected width is the widest line at a 13 px font, plus the advance of 'A', plus 10,
        // with 1 px of slack.
        QFont font;
        font.setPixelSize(13);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(line));
        QVERIFY(qAbs(toast->width() - (widest + fm.horizontalAdvance(QLatin1Char('A')) + 10)) <= 1);
        // The text's lines plus 10 (the bounding box may add a pixel of bearing per edge).
        const int textHeight = toast->height() - 10;
        // Between zero and three extra pixels beyond the lines' height are accepted.
        QVERIFY2(textHeight >= lines * fm.height() && textHeight <= lines * fm.height() + 3,
                 qPrintable(QString::number(textHeight)));
        // Centred in the 800 x 600 parent, with the same truncation to int as the placement
        // arithmetic.
        QCOMPARE(toast->pos(), QPoint(int(400 - toast->width() * 0.5), int(300 - toast->height() * 0.5)));
        auto* label = toast->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Plain text, so markup in a message is shown literally.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void zeroDurationStaysUntilHidden()
    {
        QWidget parent;
        parent.show();
        QPointer<QToast> toast = new QToast(&parent);
        toast->setContentWidget(new QLabel(QStringLiteral("kept")));
        // Duration 0 means no automatic hide: the toast is still visible after 300 ms and goes
        // away only on an explicit hide, which deletes it because deleteOnHide is set.
        toast->setDuration(0);
        toast->setDeleteOnHide(true);
        toast->StartShowAnimation();
        QTest::qWait(300);
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        toast->hide();
        QTRY_VERIFY(toast.isNull());
    }

    void hideWithoutFade()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setDuration(250);
        // With animated hide off, the toast disappears once its 250 ms run out, and the 1000 ms
        // fade-out never changes state.
        toast.setAnimatedHide(false);
        QPropertyAnimation* out = animationWithDuration(&toast, 1000);
        QSignalSpy fadeOut(out, &QAbstractAnimation::stateChanged);
        toast.StartShowAnimation();
        QTRY_VERIFY(!toast.isVisible());
        QCOMPARE(fadeOut.count(), 0);
    }

    void hideAfter()
    {
        QWidget parent;
        parent.show();
        QToast toast(&parent);
        toast.setAnimatedHide(false);
        toast.StartShowAnimation();
        // hideAfter(0) does not hide the toast, as the 50 ms wait shows; a positive delay does.
        toast.hideAfter(0);
        QTest::qWait(50);
        QVERIFY(toast.isVisible());
        toast.hideAfter(30);
        QTRY_VERIFY(!toast.isVisible());
    }

    void toastsAreIndependent()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        // Two toasts on one parent at different heights; hiding and deleting the first must leave
        // the second alive and visible.
        QToast::showText(QStringLiteral("one"), 0, 0.5, 0.2, &parent);
        QToast::showText(QStringLiteral("two"), 0, 0.5, 0.8, &parent);
        const auto toasts = parent.findChildren<QToast*>();
        QCOMPARE(toasts.size(), 2);
        QPointer<QToast> first = toasts.at(0);
        QPointer<QToast> second = toasts.at(1);
        QVERIFY(first->y() != second->y());
        first->hide();
        QTRY_VERIFY(first.isNull());
        QVERIFY(second);
        QVERIFY(second->isVisible());
    }

    void replacingContent()
    {
        QToast toast;
        QPointer<QLabel> a = new QLabel(QStringLiteral("a"));
        auto* b = new QLabel(QStringLiteral("b"));
        toast.setContentWidget(a);
        // Passing null keeps the current content in place instead of removing it.
        toast.setContentWidget(nullptr);
        QCOMPARE(a->parentWidget(), &toast);
        // Replacing the content detaches the old widget, which is then deleted later, and leaves
        // exactly one item in the layout.
        toast.setContentWidget(b);
        QVERIFY(a->parentWidget() == nullptr);
        QTRY_VERIFY(a.isNull());
        QCOMPARE(b->parentWidget(), &toast);
        QCOMPARE(toast.layout()->count(), 1);
    }
};

QTEST_MAIN(TestQToast)
#include "tst_qtoast.moc"
