#pragma once

#include "panels/convertmodule.h"
#include "pipeline/iqrtconvertengine.h"

#include <QObject>

#include <functional>

class QTimer;

// The editing preview's gate: which render stage a change code asks for, and
// whether a change that follows the last render too closely waits for the
// gate to end. A waiting change is kept as the stage that covers every change
// made meanwhile, and `due` tells when it should be rendered.
class IQPreviewGate : public QObject
{
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit IQPreviewGate(QObject* parent = nullptr);

    void setClock(Clock clock);

    static IQRTConvertEngine::Stage stageFor(ConvertModule::ModuleType module);
    static bool isGated(ConvertModule::ModuleType module);
    // The stage that redoes the work of both.
    static IQRTConvertEngine::Stage wider(IQRTConvertEngine::Stage a, IQRTConvertEngine::Stage b);
    static const int gateMs = 299;

    // True when a change of this code, asking for `stage`, renders now;
    // false when it waits for the gate to end.
    bool admit(ConvertModule::ModuleType module, IQRTConvertEngine::Stage stage);
    // The stage to render now, covering the waiting one; the gate restarts.
    IQRTConvertEngine::Stage take(IQRTConvertEngine::Stage stage);
    IQRTConvertEngine::Stage pending() const { return pendingStage; }
    // A new picture: the gate starts from now, with nothing waiting.
    void restart();
    // Nothing waits any more.
    void clear();

signals:
    void due();

private:
    Clock clock;
    QTimer* timer = nullptr;
    qint64 lastChangeTime = 0;
    IQRTConvertEngine::Stage pendingStage = IQRTConvertEngine::NoStage;
};
