#include "editing/iqpreviewcontroller.h"

#include <QPixmap>

IQPreviewController::IQPreviewController(IQConvertSettings* settings, QObject* parent)
    : QObject(parent)
    , engine(std::make_unique<IQRTConvertEngine>(settings))
{
    gate = new IQPreviewGate(this);
    connect(gate, &IQPreviewGate::due, this, &IQPreviewController::renderPending);
}

IQPreviewController::~IQPreviewController() = default;

void IQPreviewController::setClock(Clock clock)
{
    gate->setClock(std::move(clock));
}

void IQPreviewController::showStill(const QImage& original)
{
    shown = original.isNull() ? Shown::Nothing : Shown::Still;
    isPlaying = false;
    originalImage = original;
    lastRawFrame = QImage();
    gate->restart();
    engine->setSourceImage(original);
    // Readied off the GUI thread while the photo is put on screen and looked
    // at, so the first change is as quick as the later ones.
    if (!original.isNull())
        engine->prepareFirstRender();
}

void IQPreviewController::showAnimation()
{
    shown = Shown::Animation;
    originalImage = QImage();
    lastRawFrame = QImage();
    gate->clear();
    engine->setSourceImage(QImage());
}

void IQPreviewController::clear()
{
    shown = Shown::Nothing;
    isPlaying = false;
    gate->clear();
    originalImage = QImage();
    lastRawFrame = QImage();
    engine->setSourceImage(QImage());
}

void IQPreviewController::settingsChanged(ConvertModule::ModuleType module)
{
    const IQRTConvertEngine::Stage stage = IQPreviewGate::stageFor(module);
    if (stage == IQRTConvertEngine::NoStage || shown == Shown::Nothing)
        return;
    if (gate->admit(module, stage))
        renderChange(stage);
}

void IQPreviewController::renderPending()
{
    const IQRTConvertEngine::Stage stage = gate->pending();
    if (stage != IQRTConvertEngine::NoStage)
        renderChange(stage);
}

void IQPreviewController::renderChange(IQRTConvertEngine::Stage stage)
{
    switch (shown) {
    case Shown::Nothing:
        return;
    case Shown::Still:
        emit stillRendered(engine->render(gate->take(stage)));
        return;
    case Shown::Animation:
        // While playing, filterFrame applies the settings to the frames that
        // follow; before the first frame there is nothing to render.
        if (isPlaying || lastRawFrame.isNull())
            return;
        emit frameRendered(engine->render(gate->take(stage)));
        return;
    }
}

QImage IQPreviewController::renderAll()
{
    if (shown == Shown::Nothing)
        return QImage();
    return engine->render(IQRTConvertEngine::AllStages);
}

void IQPreviewController::filterFrame(QPixmap& frame)
{
    // The source follows every frame, also while the original is shown, so a
    // later paused render converts the frame on screen.
    lastRawFrame = frame.toImage();
    engine->setSourceImage(lastRawFrame);
    // No search for transparency: over a huge frame that the settings leave as
    // it is, it would read and then copy the whole frame on the GUI thread.
    if (showConverted)
        frame = QPixmap::fromImage(engine->render(IQRTConvertEngine::AllStages), Qt::NoOpaqueDetection);
}
