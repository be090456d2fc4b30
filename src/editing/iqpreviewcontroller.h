#pragma once

#include "core/iqtaskrunner.h"
#include "editing/iqpreviewgate.h"

#include "panels/convertmodule.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrtconvertengine.h"

#include <QImage>
#include <QObject>

#include <memory>

class QFrameWork;
class QPixmap;

// The editing screen's live preview: what it renders from (the still picture,
// or the last frame of an animation), when a settings change renders (through
// the gate, never while an animation plays) and the conversion of every frame
// an animation shows. The screen puts the renders on screen.
//
// A still's renders cost as much as the picture is large, so they run on a
// worker, one at a time, each on a copy of the settings: the screen gets the
// newest when it is done, and any render asked for before it is dropped,
// one already running cut short at its next step (a turn or scale, the
// overlays).
class IQPreviewController : public QObject
{
    Q_OBJECT

public:
    using Clock = IQPreviewGate::Clock;

    // The settings stay the screen's; they are read at every render.
    explicit IQPreviewController(IQConvertSettings* settings, QObject* parent = nullptr);
    ~IQPreviewController() override;

    void setClock(Clock clock);

    // One render as a worker runs it: the engine asks `dropped` between its
    // steps and ends with a null picture once it says yes, so the render
    // behind a newer change need not wait for the rest of this one.
    static QImage renderUnlessDropped(IQRTConvertEngine& engine, int stage, const IQTaskRunner::StaleCheck& dropped);

    // A still picture is shown: it is the source, and the gate starts now.
    // shown: the picture as the viewer shows it without converting it (the
    // original itself when null).
    void showStill(const QImage& original, const QImage& shown = QImage());
    // An animation is shown: its frames become the source as they pass
    // through filterFrame, and it plays until told otherwise.
    void showAnimation();
    // Nothing is shown: no render, and the pictures are let go.
    void clear();

    // A change of the settings of this kind: rendered now, when the gate
    // ends, or not at all (a rename, nothing to render, a playing animation).
    void settingsChanged(ConvertModule::ModuleType module);
    // Everything rendered anew for the current settings, gate untouched.
    // The render comes later, as stillRendered or (a paused animation's
    // frame) frameRendered.
    void renderAll();
    // The still's last render shown again, when nothing changed since it was
    // asked for (the original looked at and let go): true when it was
    // emitted as stillRendered, false when a render is needed.
    bool reshowStill();
    // A render of the still or of the paused frame is asked for and not
    // shown yet.
    bool rendering() const { return stillAwaited || frameAwaited; }
    // The conversion an animation's player does on each frame as it decodes
    // it ahead, kept to the current settings.
    std::shared_ptr<QFrameWork> frameWork() const { return playerWork; }
    // Converts a frame the viewer is about to show, unless the original is
    // being looked at; the frame becomes the source either way. A frame the
    // player converted as it decoded it is taken as it is.
    void filterFrame(QPixmap& frame);

    void setPlaying(bool playing) { isPlaying = playing; }
    bool playing() const { return isPlaying; }
    // False while the original is looked at; a still's render not shown yet
    // is dropped then, as the original takes its place.
    void setShowConverted(bool show);
    bool showsConverted() const { return showConverted; }
    bool showsAnimation() const { return shown == Shown::Animation; }

    // The unconverted still, or the animation frame last reported on screen.
    const QImage& original() const { return originalImage; }
    // The unconverted still as the viewer shows it without a conversion.
    const QImage& shownOriginal() const { return shownImage.isNull() ? originalImage : shownImage; }
    void setReportedFrame(const QImage& frame) { originalImage = frame; }
    // The animation frame on screen before it was converted.
    const QImage& rawFrame() const { return lastRawFrame; }

signals:
    // A settings change rendered on the still picture.
    void stillRendered(const QImage& image);
    // A settings change rendered on the paused animation's frame.
    void frameRendered(const QImage& image);

private:
    enum class Shown
    {
        Nothing,
        Still,
        Animation
    };

    struct StillRenderer;

    void renderChange(IQRTConvertEngine::Stage stage);
    void renderPending();
    void renderStill(IQRTConvertEngine::Stage stage);
    void dropStillRenders();
    void renderFrame();
    void dropFrameRenders();
    void updateFrameWork();

    IQConvertSettings* settings = nullptr;
    // Renders the frames of an animation, on the GUI thread as the viewer
    // asks for them.
    std::unique_ptr<IQRTConvertEngine> engine;
    // The still's engine, used by one render at a time on the worker; a new
    // picture gets a new one, and the old goes with the last render holding it.
    std::shared_ptr<StillRenderer> stillRenderer;
    IQTaskRunner stillRenders{1, IQTaskRunner::Ending::LetGo};
    // What the renders asked for and not shown yet must redo, so a render
    // dropped before it ran is not lost to an overlay-only one after it.
    IQRTConvertEngine::Stage stillPending = IQRTConvertEngine::NoStage;
    bool stillAwaited = false;
    // A paused animation's frame, rendered on a worker of its own.
    IQTaskRunner frameRenders{1, IQTaskRunner::Ending::LetGo};
    bool frameAwaited = false;
    std::shared_ptr<QFrameWork> playerWork;
    // Counts what makes an earlier render out of date: settings changes and
    // new pictures. The last render done is kept with the count it started
    // at; while the original is looked at it is what comes back.
    quint64 changes = 0;
    quint64 lastStillChanges = 0;
    QImage lastStill;
    // A gated change waits there, as the stage that covers every change
    // made meanwhile, so the preview ends as export will write.
    IQPreviewGate* gate = nullptr;
    Shown shown = Shown::Nothing;
    bool isPlaying = false;
    bool showConverted = true;
    QImage originalImage;
    QImage shownImage;
    QImage lastRawFrame;
};
