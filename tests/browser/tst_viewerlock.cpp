// The zoom and view locks: which toggle switches what, the scale a lock
// keeps, and that only the view lock keeps a position.
#include "browser/viewerlock.h"

#include <QtTest>

using Mode = ViewerLock::Mode;
// Registers Mode so it can sit in QTest data columns and be printed by QCOMPARE.
Q_DECLARE_METATYPE(Mode)

class TestViewerLock : public QObject
{
    Q_OBJECT

private slots:
    void toggle_data();
    void toggle();
};

// Toggle i, counted from 0, is made at scale i + 1, so the expected scale names the toggle that
// last switched a lock on.
void TestViewerLock::toggle_data()
{
    QTest::addColumn<QList<Mode>>("toggles"); // each at scale 1, 2, 3, ...
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("keepsPosition");
    QTest::newRow("zoom on") << QList<Mode>{Mode::Zoom} << Mode::Zoom << 1.0 << false;
    // Turning the same lock off leaves mode None but keeps the scale from when it was set, 1.
    QTest::newRow("zoom on, off") << QList<Mode>{Mode::Zoom, Mode::Zoom} << Mode::None << 1.0 << false;
    QTest::newRow("view on") << QList<Mode>{Mode::View} << Mode::View << 1.0 << true;
    // Toggling the other lock takes over directly and records that toggle's scale, 2.
    QTest::newRow("zoom, then view takes its place") << QList<Mode>{Mode::Zoom, Mode::View} << Mode::View << 2.0
                                                     << true;
    QTest::newRow("view, then zoom takes its place") << QList<Mode>{Mode::View, Mode::Zoom} << Mode::Zoom << 2.0
                                                     << false;
    // View on at 1, off at 2, on again at 3: the kept scale comes from the last switch on.
    QTest::newRow("off, on again at the new scale")
        << QList<Mode>{Mode::View, Mode::View, Mode::View} << Mode::View << 3.0 << true;
}

void TestViewerLock::toggle()
{
    QFETCH(QList<Mode>, toggles);
    QFETCH(Mode, mode);
    QFETCH(double, scale);
    QFETCH(bool, keepsPosition);
    ViewerLock lock;
    for (int i = 0; i < toggles.size(); ++i) {
        // toggle's return value must match isOn right after each call.
        const bool on = lock.toggle(toggles[i], i + 1.0);
        QCOMPARE(on, lock.isOn());
    }
    QCOMPARE(lock.mode(), mode);
    QCOMPARE(lock.isOn(), mode != Mode::None);
    QCOMPARE(lock.scale(), scale);
    lock.keepPosition(QPointF(0.25, 0.75));
    // Only the View lock stores the position; under Zoom or None it reads back as a default
    // QPointF.
    QCOMPARE(lock.position(), keepsPosition ? QPointF(0.25, 0.75) : QPointF());
}

QTEST_MAIN(TestViewerLock)
#include "tst_viewerlock.moc"
