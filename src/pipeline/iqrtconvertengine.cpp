#include "iqrtconvertengine.h"

#include <QColorSpace>
#include <QPainter>

#include <cstring>

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings* settings)
    : IQConvertEngine(settings)
{
}

IQRTConvertEngine::~IQRTConvertEngine() = default;

void IQRTConvertEngine::setSourceImage(const QImage& image)
{
    sourceImage = image;
    transformedA = QImage();
    transformedB = QImage();
    renderedMask = 0;
    canvases[0] = QImage();
    canvases[1] = QImage();
}

QImage& IQRTConvertEngine::overlayCanvas(const QImage& image)
{
    for (QImage& canvas : canvases) {
        if (canvas.isDetached() && canvas.size() == image.size() && canvas.format() == image.format()
            && canvas.bytesPerLine() == image.bytesPerLine()) {
            std::memcpy(canvas.bits(), image.constBits(), size_t(image.sizeInBytes()));
            canvas.setDotsPerMeterX(image.dotsPerMeterX());
            canvas.setDotsPerMeterY(image.dotsPerMeterY());
            canvas.setColorSpace(image.colorSpace());
            return canvas;
        }
    }
    QImage& canvas = canvases[nextCanvas];
    nextCanvas = 1 - nextCanvas;
    canvas = image.copy();
    return canvas;
}

QImage IQRTConvertEngine::render(int stage)
{
    if (renderedMask == 0) {
        renderedMask = AllStages;
        return renderStages(sourceImage, AllStages);
    }
    if (stage == OverlayStageA)
        return renderStages(transformedA, OverlayStageA | OverlayStageB);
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

    QImage result = start;
    if (turn || resize) {
        const QSize size = stagedSize(sourceImage.width(), sourceImage.height(), s, turn, resize);
        result = transformImage(start, turn ? s->rotationAngle() : 0.0, turn && s->flipHorizontal,
                                turn && s->flipVertical, size);
    }
    // Kept without overlays; the painter below works on its own copy, so
    // overlays never pile up on the kept image.
    transformedA = result;
    transformedB = result;
    if (result.isNull() || !hasOverlays(s, result.size()))
        return result;

    QImage converted;
    QImage* target = &converted;
    if (isPaintable(result.format()))
        target = &overlayCanvas(result);
    else
        converted = paintable(result);
    QImage& canvas = *target;
    QPainter painter;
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
    const QImage prepared = preparedStamp(
        scaledStamp(image.width(), image.height(), settings->stampImage), settings->stampOpacity);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    paintStamp(painter, image, prepared);
    painter->restore();
}
