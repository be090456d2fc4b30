/*
 * Tests a busy indicator and the waiting dialog that contains it. The indicator's capsule geometry
 * comes from its side length, and each capsule's alpha comes from its index. A timer turns the
 * figure in 30-degree steps, and painting depends on whether it spins or is set to show when
 * stopped. The dialog is checked as a modal, translucent, dimmed container whose indicator spins
 * from the start and which a queued close can end. paintOf renders into a transparent image so
 * alpha checks see only what the widgets paint.
 */
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "widgets/qbusyindicator.h"
#include "widgets/qwaitingdialog.h"

namespace {

// The indicator's own painting, without any window background.
QImage paintOf(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves every pixel the widget does not paint at
    // alpha 0.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// True when every pixel has alpha 0, which also holds for an image with no pixels.
bool fullyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestQWaitingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void capsuleGeometry_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QRect>("rect");
        // The rect is centred horizontally and points up from the centre: x = -width / 2 with
        // integer division (-5 / 2 = -2), y = -outer, height = outer - inner (39 - 15 = 24).
        QTest::newRow("80: the waiting dialog's") << 80 << 39 << 15 << 5 << 2 << QRect(-2, -39, 5, 24);
        QTest::newRow("20: the size hint") << 20 << 9 << 3 << 2 << 1 << QRect(-1, -9, 2, 6);
        // Side 32 still gives width 3, while side 33 gives width 2.
        QTest::newRow("32: still the wide factor") << 32 << 15 << 5 << 3 << 1 << QRect(-1, -15, 3, 10);
        QTest::newRow("33: the narrow factor") << 33 << 16 << 6 << 2 << 1 << QRect(-1, -16, 2, 10);
    }

    void capsuleGeometry()
    {
        QFETCH(int, side);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(int, width);
        QFETCH(int, radius);
        QFETCH(QRect, rect);
        const QBusyIndicator::Capsules c = QBusyIndicator::capsules(side);
        QCOMPARE(c.outer, outer);
        QCOMPARE(c.inner, inner);
        QCOMPARE(c.length, outer - inner);
        QCOMPARE(c.width, width);
        QCOMPARE(c.radius, radius);
        QCOMPARE(c.rect(), rect);
    }

    void capsuleAlphas()
    {
        // The three cases fit (12 - i) / 12 for capsule i: 12/12, 11/12 and 1/12.
        QCOMPARE(QBusyIndicator::capsuleAlpha(0), 1.0);
        QCOMPARE(QBusyIndicator::capsuleAlpha(1), 11.0 / 12.0);
        QCOMPARE(QBusyIndicator::capsuleAlpha(11), 1.0 / 12.0);
    }

    void defaults()
    {
        QBusyIndicator w;
        QCOMPARE(w.sizeHint(), QSize(20, 20));
        // heightForWidth returns the width unchanged, keeping the widget square.
        QCOMPARE(w.heightForWidth(57), 57);
        QCOMPARE(w.property("delay").toInt(), 40);
        QCOMPARE(w.property("displayedWhenStopped").toBool(), false);
        QCOMPARE(w.property("color").value<QColor>(), QColor(Qt::black));
        QVERIFY(!w.isSpinning());
        QCOMPARE(w.focusPolicy(), Qt::NoFocus);
    }

    void spinsInStepsOf30()
    {
        QBusyIndicator w;
        // A 5 ms delay lets the angle move quickly enough for the QTRY waits.
        w.setAnimationDelay(5);
        w.startAnimation();
        QVERIFY(w.isSpinning());
        QTRY_VERIFY(w.currentAngle() != 0);
        QCOMPARE(w.currentAngle() % 30, 0);
        // A second start keeps one timer and begins the turn again.
        w.startAnimation();
        // A restart resets the angle to 0 and keeps spinning.
        QCOMPARE(w.currentAngle(), 0);
        QVERIFY(w.isSpinning());
        QTRY_VERIFY(w.currentAngle() != 0);
        w.stopAnimation();
        QVERIFY(!w.isSpinning());
        // After stopAnimation the angle stays unchanged through 60 ms.
        const int frozen = w.currentAngle();
        QTest::qWait(60);
        QCOMPARE(w.currentAngle(), frozen);
    }

    void delayWhileStopped()
    {
        QBusyIndicator w;
        w.setAnimationDelay(100);
        QVERIFY(!w.isSpinning());
        QCOMPARE(w.property("delay").toInt(), 100);
        // The delay property and animationDelay read and write the same value.
        w.setProperty("delay", 7);
        QCOMPARE(w.animationDelay(), 7);
    }

    void painting_data()
    {
        QTest::addColumn<bool>("spinning");
        QTest::addColumn<bool>("displayedWhenStopped");
        QTest::addColumn<bool>("painted");
        QTest::newRow("stopped, hidden") << false << false << false;
        QTest::newRow("stopped, frozen figure") << false << true << true;
        QTest::newRow("running") << true << false << true;
    }

    void painting()
    {
        QFETCH(bool, spinning);
        QFETCH(bool, displayedWhenStopped);
        QFETCH(bool, painted);
        QBusyIndicator w;
        w.resize(80, 80);
        w.setColor(Qt::red);
        w.setDisplayedWhenStopped(displayedWhenStopped);
        if (spinning) {
            // A very long delay keeps the angle at 0 while the widget is painted.
            w.setAnimationDelay(100000);
            w.startAnimation();
        }
        const QImage image = paintOf(w);
        QCOMPARE(!fullyTransparent(image), painted);
        if (painted) {
            // Angle 0: the opaque capsule points straight up from the centre.
            const QRgb top = image.pixel(39, 39 - 27);
            QCOMPARE(qAlpha(top), 255);
            QCOMPARE(qRed(top), 255);
            QCOMPARE(qGreen(top), 0);
            // Straight down is capsule 6, half transparent.
            const int below = qAlpha(image.pixel(39, 39 + 27));
            // Capsule 6 has alpha (12 - 6) / 12 = 0.5, about 128; the 100 to 155 range allows for
            // antialiasing.
            QVERIFY2(below > 100 && below < 155, qPrintable(QString::number(below)));
            // The centre stays empty.
            QCOMPARE(qAlpha(image.pixel(39, 39)), 0);
        }
    }

    void waitingDialogSetUp()
    {
        QWidget screen;
        QWaitingDialog dialog(&screen);
        QCOMPARE(dialog.size(), QSize(104, 104));
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Before its flags are changed, the dialog is a frameless sub-window.
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::SubWindow);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // As the editing screen runs it: a frameless top-level dialog, dimmed.
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // The 0.7 opacity is checked once the dialog is a top-level window.
        QVERIFY(qAbs(dialog.windowOpacity() - 0.7) < 0.01);
        auto* indicator = dialog.findChild<QBusyIndicator*>(QStringLiteral("progressIndictor"));
        QVERIFY(indicator);
        QCOMPARE(indicator->minimumSize(), QSize(80, 80));
        QCOMPARE(indicator->maximumSize(), QSize(80, 80));
        QCOMPARE(indicator->color(), QColor(Qt::white));
        // The dialog's indicator is already spinning right after construction.
        QVERIFY(indicator->isSpinning());
    }

    // The reader finishes before exec() runs: its queued close still ends exec.
    void closedThroughQueuedConnection()
    {
        QWidget screen;
        QWaitingDialog dialog(&screen);
        QObject worker;
        // Queued, so the close is only posted here; setObjectName fires the signal before exec
        // starts, and the close runs once exec's event loop picks it up.
        connect(&worker, &QObject::objectNameChanged, &dialog, &QWidget::close, Qt::QueuedConnection);
        worker.setObjectName(QStringLiteral("finished"));
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        // If the close were lost, the guard would accept after 5 s and exec would return Accepted;
        // Rejected with the guard still running shows the close ended exec.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &dialog, &QDialog::accept);
        guard.start(5000);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(guard.isActive());
        QVERIFY(!dialog.isVisible());
    }

    void dialogPaintsDimRoundedSquare()
    {
        QWaitingDialog dialog;
        // Stopping the animation fixes the indicator's frame for this capture.
        dialog.findChild<QBusyIndicator*>()->stopAnimation();
        const QImage image = paintOf(dialog);
        // Corners stay clear, the middle of an edge carries the dim fill.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const QRgb edge = image.pixel(52, 2);
        QCOMPARE(qAlpha(edge), 128);
        QVERIFY(qAbs(qRed(edge) - 34) <= 1);
    }
};

QTEST_MAIN(TestQWaitingDialog)
#include "tst_qwaitingdialog.moc"
