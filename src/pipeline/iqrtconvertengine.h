#pragma once

#include <QImage>

#include <optional>

#include "pipeline/iqconvertengine.h"
#include "pipeline/iqimagebuffers.h"

// The live preview: keeps the source and the last transformed image, so that
// a change of border or stamps repaints only the overlays.
class IQRTConvertEngine : public IQConvertEngine
{
    Q_OBJECT

public:
    // Stage bits of render() and renderStages().
    enum Stage {
        NoStage = 0,
        ResizeStage = 2,
        RotateStage = 4,
        OverlayStageA = 8,
        OverlayStageB = 16,
        AllStages = 30,
    };

    explicit IQRTConvertEngine(IQConvertSettings* settings);
    ~IQRTConvertEngine() override;

    // A new image or frame: the next render is a full one. A null image ends
    // the preview and frees the memory kept for reuse.
    void setSourceImage(const QImage& image);
    // Readies, off the GUI thread, the memory the next full render of the
    // source takes, so the first change after a picture is shown costs no
    // more than later ones. Holds at most one picture's worth meanwhile,
    // and nothing for a picture too large to keep twice.
    void prepareFirstRender();
    // The preview after a change of the given kind (2 resize, 4 rotation or
    // mirror, 16 border or stamps). Null when the stop check says yes
    // between its steps; the next render is then a full one.
    QImage render(int stage);
    QImage renderStages(const QImage& start, int mask);
    // Prepares the stamp at every render, so a new picture, scale or opacity
    // shows at once.
    void drawImageStamp(QPainter* painter, QImage& image);

private:
    // A copy of the image to paint the overlays on. Its memory comes back from
    // an earlier render nobody shows any more, so a large photo is copied, not
    // allocated anew, at each change. The image's format must be paintable.
    QImage overlayCanvas(const QImage& image);

    // Threads that move pixels for a turn or mirror: all cores, the user waits.
    int threads = 1;
    // Memory of released renders is kept for reuse while there is a source.
    std::optional<IQImageBuffers::Scope> recycling;
    QImage sourceImage;
    QImage transformedA;
    QImage transformedB;
    int renderedMask = 0;
};
