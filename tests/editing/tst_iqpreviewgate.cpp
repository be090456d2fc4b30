/*
 * Checks the preview gate in isolation, against a clock the test sets by hand through setClock.
 * wider is checked in both argument orders, so merging two stages must not depend on which came
 * first. The admit test first records a rendered rotation with take and then moves the clock. It
 * then checks whether a change is let through or held as pending until due fires and a take with
 * NoStage hands the widened stage back. restart is checked to drop whatever is waiting.
 */
#include "editing/iqpreviewgate.h"
#include "tests/testsupport/waitbound.h"

#include <QSignalSpy>
#include <QtTest>

using Stage = IQRTConvertEngine::Stage;

// The preview gate on its own, on a clock the test moves.
class TestIQPreviewGate : public QObject
{
    Q_OBJECT

private slots:
    void wider_data();
    void wider();
    void gatedChangeWaitsAndIsCovered_data();
    void gatedChangeWaitsAndIsCovered();
    void newPictureDropsWaitingChange();

private:
    // Time value the gates read through setClock; the tests move it forward by hand.
    qint64 now = 1000;
};

void TestIQPreviewGate::wider_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    // Each row gives two stages and the stage wider must return for them; NoStage paired with a
    // stage gives that stage back.
    QTest::newRow("nothing waits") << int(IQRTConvertEngine::NoStage) << int(IQRTConvertEngine::OverlayStageB)
                                   << int(IQRTConvertEngine::OverlayStageB);
    QTest::newRow("overlays twice") << int(IQRTConvertEngine::OverlayStageB) << int(IQRTConvertEngine::OverlayStageB)
                                    << int(IQRTConvertEngine::OverlayStageB);
    QTest::newRow("overlays then turn") << int(IQRTConvertEngine::OverlayStageB) << int(IQRTConvertEngine::RotateStage)
                                        << int(IQRTConvertEngine::RotateStage);
    // Neither input is the answer here: a resize and an overlay together widen to the rotate
    // stage.
    QTest::newRow("resize then overlays")
        << int(IQRTConvertEngine::ResizeStage) << int(IQRTConvertEngine::OverlayStageB)
        << int(IQRTConvertEngine::RotateStage);
}

void TestIQPreviewGate::wider()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(int(IQPreviewGate::wider(Stage(a), Stage(b))), expected);
    // The same pair swapped must give the same result.
    QCOMPARE(int(IQPreviewGate::wider(Stage(b), Stage(a))), expected);
}

void TestIQPreviewGate::gatedChangeWaitsAndIsCovered_data()
{
    QTest::addColumn<quint32>("module");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("border inside the gate") << quint32(ConvertModule::Border) << qint64(100) << false;
    // Exactly gateMs after the rendered turn still counts as inside the gate, so the change is
    // held; one millisecond later it passes.
    QTest::newRow("border on the gate's last ms")
        << quint32(ConvertModule::Border) << qint64(IQPreviewGate::gateMs) << false;
    QTest::newRow("border after the gate")
        << quint32(ConvertModule::Border) << qint64(IQPreviewGate::gateMs + 1) << true;
    // One millisecond is well inside the gate, so these rows show that text and resize changes
    // pass whatever the time.
    QTest::newRow("text is never gated") << quint32(ConvertModule::Text) << qint64(1) << true;
    QTest::newRow("resize is never gated") << quint32(ConvertModule::Resize) << qint64(1) << true;
}

void TestIQPreviewGate::gatedChangeWaitsAndIsCovered()
{
    QFETCH(quint32, module);
    QFETCH(qint64, after);
    QFETCH(bool, admitted);

    IQPreviewGate gate;
    gate.setClock([this] { return now; });
    QSignalSpy due(&gate, &IQPreviewGate::due);
    // A rotation was rendered just now.
    QCOMPARE(int(gate.take(IQRTConvertEngine::RotateStage)), int(IQRTConvertEngine::RotateStage));
    now += after;

    const auto code = ConvertModule::ModuleType(module);
    // stageFor gives the stage this module's change needs, which is what pending must then hold.
    const Stage stage = IQPreviewGate::stageFor(code);
    QCOMPARE(gate.admit(code, stage), admitted);
    if (admitted) {
        // An admitted change is not kept as pending.
        QCOMPARE(int(gate.pending()), int(IQRTConvertEngine::NoStage));
        return;
    }
    QCOMPARE(int(gate.pending()), int(stage));
    // A turn inside the same gate widens what waits.
    QVERIFY(!gate.admit(ConvertModule::Rotate, IQRTConvertEngine::RotateStage));
    // The clock is not moved again, yet due must still arrive within kWaitBoundMs of real waiting.
    QVERIFY(due.wait(kWaitBoundMs));
    // Taking with NoStage hands back the widened pending stage and empties it.
    QCOMPARE(int(gate.take(IQRTConvertEngine::NoStage)), int(IQRTConvertEngine::RotateStage));
    QCOMPARE(int(gate.pending()), int(IQRTConvertEngine::NoStage));
}

void TestIQPreviewGate::newPictureDropsWaitingChange()
{
    IQPreviewGate gate;
    gate.setClock([this] { return now; });
    QSignalSpy due(&gate, &IQPreviewGate::due);
    // restart with nothing rendered still opens a gate, so the border change is held.
    gate.restart();
    QVERIFY(!gate.admit(ConvertModule::Border, IQRTConvertEngine::OverlayStageB));
    // A second restart, as for a new picture, must drop the held border change.
    gate.restart();
    QCOMPARE(int(gate.pending()), int(IQRTConvertEngine::NoStage));
    // Nothing waits any more, so the gate's end asks for no render.
    QVERIFY(!due.wait(IQPreviewGate::gateMs + 50));
}

QTEST_MAIN(TestIQPreviewGate)
#include "tst_iqpreviewgate.moc"
