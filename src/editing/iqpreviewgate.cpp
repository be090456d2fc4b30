/*
 * Decides when a settings change renders, based on how long ago the last render started. Time
 * comes from a replaceable clock. admit compares it with lastChangeTime, which only take and
 * restart set. A held change widens pendingStage and arms a single-shot timer whose timeout emits
 * due. The owner then calls take to get the stage to render.
 */
#include "editing/iqpreviewgate.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

qint64 monotonicMs()
{
    // msecsSinceReference is a monotonic reference time, so readings from separate timers compare.
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

// The option panel's rotate switch turns rotation and mirrors on or off together.
constexpr quint32 rotateAndFlip = ConvertModule::Rotate | ConvertModule::Flip;

} // namespace

IQPreviewGate::IQPreviewGate(QObject* parent)
    : QObject(parent)
    , clock(monotonicMs)
{
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &IQPreviewGate::due);
}

void IQPreviewGate::setClock(Clock newClock)
{
    // A null clock puts the monotonic default back.
    clock = newClock ? std::move(newClock) : Clock(monotonicMs);
}

IQRTConvertEngine::Stage IQPreviewGate::stageFor(ConvertModule::ModuleType module)
{
    switch (quint32(module)) {
    case ConvertModule::Resize:
        return IQRTConvertEngine::ResizeStage;
    case ConvertModule::Rotate:
    case ConvertModule::Flip:
    // The combined code is matched as one case value.
    case rotateAndFlip:
        return IQRTConvertEngine::RotateStage;
    case ConvertModule::Border:
    case ConvertModule::Text:
    case ConvertModule::Image:
        return IQRTConvertEngine::OverlayStageB;
    // Any other code, other combinations included, renders nothing.
    default:
        return IQRTConvertEngine::NoStage;
    }
}

bool IQPreviewGate::isGated(ConvertModule::ModuleType module)
{
    // Resize, Text and Image changes never wait.
    const quint32 code = module;
    return code == ConvertModule::Rotate || code == ConvertModule::Flip || code == rotateAndFlip
        || code == ConvertModule::Border;
}

// Overlays alone only when both asked for no more.
IQRTConvertEngine::Stage IQPreviewGate::wider(IQRTConvertEngine::Stage a, IQRTConvertEngine::Stage b)
{
    if (a == IQRTConvertEngine::NoStage)
        return b;
    if (b == IQRTConvertEngine::NoStage)
        return a;
    // Any pair other than two overlay stages gives RotateStage, even two ResizeStage.
    return (a == IQRTConvertEngine::OverlayStageB && b == IQRTConvertEngine::OverlayStageB)
        ? IQRTConvertEngine::OverlayStageB
        : IQRTConvertEngine::RotateStage;
}

bool IQPreviewGate::admit(ConvertModule::ModuleType module, IQRTConvertEngine::Stage stage)
{
    // admit never moves lastChangeTime, so a burst of held changes all count from the same render.
    const qint64 sinceLast = clock() - lastChangeTime;
    if (!isGated(module) || sinceLast > gateMs)
        return true;
    // Rendered when the gate ends, so the preview never keeps a state the
    // settings no longer hold.
    pendingStage = wider(pendingStage, stage);
    // With gateMs 299 and sinceLast 100, the timer runs 200 ms and fires at 300, just past the
    // gate; at sinceLast 299 it runs 1 ms.
    timer->start(int(qBound(qint64(1), gateMs + 1 - sinceLast, qint64(gateMs + 1))));
    return false;
}

IQRTConvertEngine::Stage IQPreviewGate::take(IQRTConvertEngine::Stage stage)
{
    stage = wider(stage, pendingStage);
    clear();
    // The next gated change within 299 ms of this render waits.
    lastChangeTime = clock();
    return stage;
}

void IQPreviewGate::restart()
{
    lastChangeTime = clock();
    clear();
}

void IQPreviewGate::clear()
{
    timer->stop();
    pendingStage = IQRTConvertEngine::NoStage;
}
