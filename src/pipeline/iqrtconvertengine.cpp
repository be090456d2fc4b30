/*
 * Renders the live preview: a full render turns and resizes the source, keeps that result in
 * transformedA and transformedB, then paints the border, text and image stamps on a separate
 * canvas. A later overlay-only change starts from a kept image and skips the turn and scale.
 * setSourceImage drops whatever is kept and the buffer reuse scope, and prepareFirstRender readies
 * buffers on the pool. A stop check asked between steps also drops everything kept, so the next
 * render is a full one.
 */
#include "pipeline/iqrtconvertengine.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <thread>

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings* settings)
    : IQConvertEngine(settings)
    , threads(int(std::max(1u, std::thread::hardware_concurrency())))
{
}

IQRTConvertEngine::~IQRTConvertEngine() = default;

void IQRTConvertEngine::setSourceImage(const QImage& image)
{
    sourceImage = image;
    // Clearing the kept images and the mask sends the next render() down the full path.
    transformedA = QImage();
    transformedB = QImage();
    renderedMask = 0;
    if (image.isNull())
        recycling.reset();
    else if (!recycling)
        recycling.emplace();
}

void IQRTConvertEngine::prepareFirstRender()
{
    if (sourceImage.isNull() || !recycling)
        return;
    const QSize size = sourceImage.size();
    const QImage::Format format = sourceImage.format();
    // Size and format are captured by value, so the pool task reads nothing of the engine while it
    // runs.
    QThreadPool::globalInstance()->start([size, format] { IQImageBuffers::prepare(size, format); });
}

QImage IQRTConvertEngine::overlayCanvas(const QImage& image)
{
    QImage canvas = IQImageBuffers::create(image.size(), image.format());
    // The single memcpy below copies the whole block, so the recycled buffer's row length must
    // match; otherwise a plain copy is made.
    if (canvas.isNull() || canvas.bytesPerLine() != image.bytesPerLine())
        return image.copy();
    std::memcpy(canvas.bits(), image.constBits(), size_t(image.sizeInBytes()));
    IQImageBuffers::copyMetadata(image, canvas);
    return canvas;
}

QImage IQRTConvertEngine::render(int stage)
{
    // A zero mask means nothing is kept yet, so the full render is taken whatever stage is asked.
    if (renderedMask == 0) {
        renderedMask = AllStages;
        return renderStages(sourceImage, AllStages);
    }
    if (stage == OverlayStageA)
        return renderStages(transformedA, OverlayStageA | OverlayStageB);
    // Any other value, 16 for instance, repaints the overlays on transformedB: that mask holds
    // neither 2 nor 4, so renderStages skips the turn and scale.
    if (stage == ResizeStage || stage == RotateStage || stage == AllStages)
        return renderStages(sourceImage, AllStages);
    return renderStages(transformedB, OverlayStageB);
}

QImage IQRTConvertEngine::renderStages(const QImage& start, int mask)
{
    if (sourceImage.isNull() || start.isNull() || !settings)
        return QImage();
    const IQConvertSettings* s = settings;
    const bool turn = s->rotateEnabled && (mask & RotateStage);
    const bool resize = s->resizeEnabled && (mask & ResizeStage);

    // Asked between steps only: a step handed its stop check would leave a
    // smooth scale Qt does in one call running beside the next render, with
    // a full-size working copy each.
    const auto cutShort = [this] {
        // With no stop check set, the render always goes on.
        if (!stopCheck() || !stopCheck()())
            return false;
        // Nothing kept may be of settings no longer wanted: the next render
        // starts from the source.
        transformedA = QImage();
        transformedB = QImage();
        renderedMask = 0;
        return true;
    };
    QImage result = start;
    if (turn || resize) {
        if (cutShort())
            return QImage();
        // The size is derived from the source's dimensions, not from start's.
        const QSize size = stagedSize(sourceImage.width(), sourceImage.height(), s, turn, resize);
        result = transformImage(start, turn ? s->rotationAngle() : 0.0, turn && s->flipHorizontal,
                                turn && s->flipVertical, size, threads);
        if (cutShort())
            return QImage();
    }
    // Kept without overlays; the painter below works on its own copy, so
    // overlays never pile up on the kept image.
    transformedA = result;
    transformedB = result;
    if (result.isNull() || !hasOverlays(s, result.size()))
        return result;
    if (cutShort())
        return QImage();

    QImage canvas = isPaintable(result.format()) ? overlayCanvas(result) : paintable(result);
    QPainter painter;
    // If painting cannot begin, the preview is shown without overlays.
    if (!painter.begin(&canvas))
        return result;
    if (s->borderEnabled && s->borderWidth > 0)
        drawBorder(&painter, canvas);
    if (s->textEnabled && !s->text.trimmed().isEmpty())
        drawTextStamp(&painter, canvas);
    if (s->stampEnabled && !s->stampImage.isNull())
        drawImageStamp(&painter, canvas);
    painter.end();
    return canvas;
}

void IQRTConvertEngine::drawImageStamp(QPainter* painter, QImage& image)
{
    if (!settings)
        return;
    // The stamp is scaled to the rendered image's size before its opacity is applied.
    const QImage prepared = preparedStamp(
        scaledStamp(image.width(), image.height(), settings->stampImage), settings->stampOpacity);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    paintStamp(painter, image, prepared);
    painter->restore();
}
