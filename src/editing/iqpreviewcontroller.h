#pragma once

#include "editing/iqpreviewgate.h"

#include "panels/convertmodule.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrtconvertengine.h"

#include <QImage>
#include <QObject>

#include <memory>

class QPixmap;

// The editing screen's live preview: what it renders from (the still picture,
// or the last frame of an animation), when a settings change renders (through
// the gate, never while an animation plays) and the conversion of every frame
// an animation shows. The screen puts the renders on screen.
class IQPreviewController : public QObject
{
    Q_OBJECT

public:
    using Clock = IQPreviewGate::Clock;

    // The settings stay the screen's; they are read at every render.
    explicit IQPreviewController(IQConvertSettings* settings, QObject* parent = nullptr);
    ~IQPreviewController() override;

    void setClock(Clock clock);

    // A still picture is shown: it is the source, and the gate starts now.
    void showStill(const QImage& original);
    // An animation is shown: its frames become the source as they pass
    // through filterFrame, and it plays until told otherwise.
    void showAnimation();
    // Nothing is shown: no render, and the pictures are let go.
    void clear();

    // A change of the settings of this kind: rendered now, when the gate
    // ends, or not at all (a rename, nothing to render, a playing animation).
    void settingsChanged(ConvertModule::ModuleType module);
    // Everything rendered anew for the current settings, gate untouched;
    // null when nothing is shown.
    QImage renderAll();
    // Converts a frame the viewer is about to show, unless the original is
    // being looked at; the frame becomes the source either way.
    void filterFrame(QPixmap& frame);

    void setPlaying(bool playing) { isPlaying = playing; }
    bool playing() const { return isPlaying; }
    // False while the original is looked at.
    void setShowConverted(bool show) { showConverted = show; }
    bool showsConverted() const { return showConverted; }
    bool showsAnimation() const { return shown == Shown::Animation; }

    // The unconverted still, or the animation frame last reported on screen.
    const QImage& original() const { return originalImage; }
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

    void renderChange(IQRTConvertEngine::Stage stage);
    void renderPending();

    std::unique_ptr<IQRTConvertEngine> engine;
    // A gated change waits there, as the stage that covers every change
    // made meanwhile, so the preview ends as export will write.
    IQPreviewGate* gate = nullptr;
    Shown shown = Shown::Nothing;
    bool isPlaying = false;
    bool showConverted = true;
    QImage originalImage;
    QImage lastRawFrame;
};
