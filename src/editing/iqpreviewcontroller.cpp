#include "editing/iqpreviewcontroller.h"

#include "pipeline/qprefetchingmovie.h"

#include <QPixmap>

namespace {

// A 1-bit picture is shown as an 8-bit palette copy, which the engine
// scales to the same pixels: started from it, a render makes no copy of
// its own. Other pictures are shown as they are, or in a form the engine
// might scale otherwise than the picture itself.
bool rendersFromShownForm(const QImage& original)
{
    return original.format() == QImage::Format_Mono || original.format() == QImage::Format_MonoLSB;
}

} // namespace

struct IQPreviewController::StillRenderer
{
    explicit StillRenderer(const QImage& source)
        : engine(&settings)
    {
        engine.setSourceImage(source);
    }

    IQConvertSettings settings;
    IQRTConvertEngine engine;
};

IQPreviewController::IQPreviewController(IQConvertSettings* settings, QObject* parent)
    : QObject(parent)
    , settings(settings)
    , engine(std::make_unique<IQRTConvertEngine>(settings))
    , playerWork(std::make_shared<QFrameWork>())
{
    gate = new IQPreviewGate(this);
    connect(gate, &IQPreviewGate::due, this, &IQPreviewController::renderPending);
    updateFrameWork();
}

IQPreviewController::~IQPreviewController() = default;

void IQPreviewController::setClock(Clock clock)
{
    gate->setClock(std::move(clock));
}

QImage IQPreviewController::renderUnlessDropped(IQRTConvertEngine& engine, int stage,
                                                const IQTaskRunner::StaleCheck& dropped)
{
    engine.setStopCheck(dropped);
    QImage image = engine.render(stage);
    engine.setStopCheck({});
    return image;
}

void IQPreviewController::showStill(const QImage& original, const QImage& shownForm)
{
    shown = original.isNull() ? Shown::Nothing : Shown::Still;
    isPlaying = false;
    ++changes;
    lastStill = QImage();
    originalImage = original;
    shownImage = shownForm.cacheKey() == original.cacheKey() ? QImage() : shownForm;
    lastRawFrame = QImage();
    gate->restart();
    dropStillRenders();
    dropFrameRenders();
    playerWork->forget();
    engine->setSourceImage(QImage());
    stillRenderer.reset();
    if (original.isNull())
        return;
    stillRenderer = std::make_shared<StillRenderer>(
        rendersFromShownForm(original) && !shownImage.isNull() ? shownImage : original);
    // No memory is readied ahead for the first render: it runs on the
    // worker, where faulting its pages in holds nobody, and readied memory
    // would be a picture's worth more held while the picture is looked at.
}

void IQPreviewController::showAnimation()
{
    shown = Shown::Animation;
    ++changes;
    dropFrameRenders();
    // The settings as they are now, however they came to be so; the frames
    // decoded before this are shown while playing, as after any change.
    updateFrameWork();
    lastStill = QImage();
    originalImage = QImage();
    shownImage = QImage();
    lastRawFrame = QImage();
    gate->clear();
    dropStillRenders();
    stillRenderer.reset();
    engine->setSourceImage(QImage());
}

void IQPreviewController::clear()
{
    shown = Shown::Nothing;
    isPlaying = false;
    ++changes;
    dropFrameRenders();
    playerWork->forget();
    lastStill = QImage();
    gate->clear();
    dropStillRenders();
    stillRenderer.reset();
    originalImage = QImage();
    shownImage = QImage();
    lastRawFrame = QImage();
    engine->setSourceImage(QImage());
}

void IQPreviewController::setShowConverted(bool show)
{
    showConverted = show;
    if (!show) {
        // What the dropped render would have redone is still to be redone.
        stillRenders.drop();
        stillAwaited = false;
        dropFrameRenders();
    }
}

void IQPreviewController::settingsChanged(ConvertModule::ModuleType module)
{
    const IQRTConvertEngine::Stage stage = IQPreviewGate::stageFor(module);
    if (stage == IQRTConvertEngine::NoStage)
        return;
    // Frames decoded from now on are converted the new way, shown or not:
    // the settings stay with the screen from one file to the next.
    updateFrameWork();
    if (shown == Shown::Nothing)
        return;
    ++changes;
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
        renderStill(gate->take(stage));
        return;
    case Shown::Animation:
        // While playing, filterFrame applies the settings to the frames that
        // follow; before the first frame there is nothing to render.
        if (isPlaying || lastRawFrame.isNull())
            return;
        gate->take(stage);
        renderFrame();
        return;
    }
}

void IQPreviewController::updateFrameWork()
{
    playerWork->set([settingsNow = *settings](const QImage& frame) {
        IQConvertSettings s = settingsNow;
        IQRTConvertEngine convert(&s);
        convert.setSourceImage(frame);
        return convert.render(IQRTConvertEngine::AllStages);
    });
}

// A frame as large as the picture costs as much to convert: the paused
// frame is rendered on a worker, the newest change winning, and shown if it
// is still the frame on screen.
void IQPreviewController::renderFrame()
{
    frameRenders.drop();
    frameAwaited = true;
    frameRenders.run(
        this,
        [frame = lastRawFrame, settingsNow = *settings](const IQTaskRunner::StaleCheck& dropped) {
            IQConvertSettings s = settingsNow;
            IQRTConvertEngine convert(&s);
            convert.setSourceImage(frame);
            return renderUnlessDropped(convert, IQRTConvertEngine::AllStages, dropped);
        },
        [this, key = lastRawFrame.cacheKey()](const QImage& image) {
            frameAwaited = false;
            if (shown == Shown::Animation && !isPlaying && showConverted && lastRawFrame.cacheKey() == key
                && !image.isNull())
                emit frameRendered(image);
        });
}

void IQPreviewController::dropFrameRenders()
{
    frameRenders.drop();
    frameAwaited = false;
}

void IQPreviewController::renderAll()
{
    ++changes;
    updateFrameWork();
    if (shown == Shown::Still)
        renderStill(IQRTConvertEngine::AllStages);
    // A playing animation's next frames come converted the new way.
    else if (shown == Shown::Animation && !isPlaying && !lastRawFrame.isNull())
        renderFrame();
}

void IQPreviewController::renderStill(IQRTConvertEngine::Stage stage)
{
    if (!stillRenderer)
        return;
    // The newest change wins: a render not shown yet never will be.
    stillRenders.drop();
    stillPending = IQPreviewGate::wider(stillPending, stage);
    stillAwaited = true;
    stillRenders.run(
        this,
        [renderer = stillRenderer, settingsNow = *settings,
         stage = stillPending](const IQTaskRunner::StaleCheck& dropped) {
            renderer->settings = settingsNow;
            return renderUnlessDropped(renderer->engine, stage, dropped);
        },
        [this, startedAt = changes](const QImage& image) {
            stillPending = IQRTConvertEngine::NoStage;
            stillAwaited = false;
            lastStill = image;
            lastStillChanges = startedAt;
            if (shown == Shown::Still && showConverted)
                emit stillRendered(image);
        });
}

bool IQPreviewController::reshowStill()
{
    if (shown != Shown::Still || !showConverted || lastStill.isNull() || lastStillChanges != changes)
        return false;
    emit stillRendered(lastStill);
    return true;
}

void IQPreviewController::dropStillRenders()
{
    stillRenders.drop();
    stillPending = IQRTConvertEngine::NoStage;
    stillAwaited = false;
}

void IQPreviewController::filterFrame(QPixmap& frame)
{
    // The source follows every frame, also while the original is shown, so a
    // later paused render converts the frame on screen.
    lastRawFrame = frame.toImage();
    engine->setSourceImage(lastRawFrame);
    // A render of the frame before would be shown over this one.
    dropFrameRenders();
    if (!showConverted)
        return;
    QImage worked;
    quint64 version = 0;
    if (playerWork->workedFor(lastRawFrame, &worked, &version)) {
        // Decoded before the last change, it is still shown while playing
        // (the next frame comes the new way); paused, it is rendered anew.
        frame = QPixmap::fromImage(worked, Qt::NoOpaqueDetection);
        if (version != playerWork->version() && !isPlaying)
            renderFrame();
        return;
    }
    // A source not played ahead. No search for transparency: over a huge
    // frame that the settings leave as it is, it would read and then copy
    // the whole frame on the GUI thread.
    frame = QPixmap::fromImage(engine->render(IQRTConvertEngine::AllStages), Qt::NoOpaqueDetection);
}
