#include "editing/iqimageframe.h"

#include "browser/imageviewerwidget.h"
#include "pipeline/qmovieproxy.h"
#include "widgets/qcanvasmessage.h"
#include "widgets/qdoubleslider.h"

#include <QAction>
#include <QLayout>
#include <QPixmap>

#include <cmath>

namespace {

const double scaleEpsilon = 0.000001;

void enableAction(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

// Palette and grey pictures are drawn as they are: the painter converts the
// pixels it draws, where a 32-bit copy would hold four times the picture.
bool drawnAsItIs(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8;
}

std::unique_ptr<QPixmap> pixmapOf(const QImage& image)
{
    // A picture with an alpha channel would otherwise be copied into premultiplied
    // form at every change; the painter draws it as it is just as well.
    const bool asItIs = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGBA8888
        || drawnAsItIs(image.format());
    return std::make_unique<QPixmap>(QPixmap::fromImage(image, asItIs ? Qt::NoFormatConversion : Qt::AutoColor));
}

} // namespace

QImage IQImageFrame::showable(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
        return image;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        // A 1-bit pixmap is drawn as a mask in the pen's colour: a palette
        // of eight bits keeps its colours at a quarter of the 32-bit form.
        return image.convertToFormat(QImage::Format_Indexed8);
    default:
        if (drawnAsItIs(image.format()))
            return image;
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

IQImageFrame::IQImageFrame(QWidget* parent)
    : QFrame(parent)
{
}

IQImageFrame::~IQImageFrame()
{
    // The viewer and the slider are child widgets and go after this part of
    // the frame; nothing they report may reach it.
    if (viewer)
        viewer->disconnect(this);
    if (zoomSlider)
        zoomSlider->disconnect(this);
}

void IQImageFrame::createViewer(QLayout* layout)
{
    if (viewer || !layout)
        return;
    viewer = new ImageViewerWidget;
    viewerLayout = layout;
    layout->addWidget(viewer);
    canvasMessage = new QCanvasMessage(viewer);
    connect(viewer, &ImageViewerWidget::scaleChanged, this, &IQImageFrame::onViewerScaleChanged);
    connect(viewer, &ImageViewerWidget::scaleRangeChanged, this, &IQImageFrame::onViewerScaleRangeChanged);
}

void IQImageFrame::setZoomSlider(QDoubleSlider* slider)
{
    zoomSlider = slider;
    if (slider)
        connect(slider, qOverload<double>(&QDoubleSlider::valueChanged), this,
                &IQImageFrame::onSliderValueChanged);
}

void IQImageFrame::setImage(const QImage& image)
{
    currentImage = image;
    if (canvasMessage)
        canvasMessage->clearMessage();
    if (viewer)
        viewer->showImage(pixmapOf(image));
    updateZoomAction();
}

void IQImageFrame::replaceImage(const QImage& image)
{
    currentImage = image;
    if (viewer)
        viewer->replaceImage(pixmapOf(image));
}

void IQImageFrame::setImageKeepingAnimation(const QImage& image)
{
    currentImage = image;
    if (viewer)
        viewer->showImageKeepingAnimation(pixmapOf(image));
}

void IQImageFrame::setAnimation(std::unique_ptr<QMovieProxy> movie)
{
    if (canvasMessage)
        canvasMessage->clearMessage();
    if (viewer)
        viewer->showAnimation(std::move(movie));
    updateZoomAction();
}

void IQImageFrame::closeImage()
{
    currentImage = QImage();
    if (canvasMessage)
        canvasMessage->clearMessage();
    if (viewer)
        viewer->closeImage();
}

void IQImageFrame::showCanvasMessage(const QString& text)
{
    if (canvasMessage)
        canvasMessage->showMessage(text);
}

QString IQImageFrame::canvasMessageText() const
{
    return canvasMessage && canvasMessage->isVisibleTo(viewer) ? canvasMessage->text() : QString();
}

double IQImageFrame::currentScale() const
{
    return viewer ? viewer->currentScale() : 1.0;
}

IQImageFrame::ZoomState IQImageFrame::zoomStateFor(int fitMode, double scale, double minScale, double maxScale)
{
    switch (fitMode) {
    case OriginalSize:
        return StateOriginal;
    case FitToWindow:
        return StateFitWindow;
    case FreeZoom:
        // The maximum first: equal limits count as the largest zoom.
        if (std::fabs(scale - maxScale) < scaleEpsilon)
            return StateMaxZoom;
        if (std::fabs(scale - minScale) < scaleEpsilon)
            return StateMinZoom;
        return StateZoomed;
    default:
        return StateZoomed;
    }
}

IQImageFrame::ZoomState IQImageFrame::zoomState() const
{
    if (!viewer)
        return StateFitWindow;
    return zoomStateFor(viewer->fitMode(), viewer->currentScale(), viewer->minScale(), viewer->maxScale());
}

void IQImageFrame::updateZoomAction()
{
    if (currentImage.isNull()) {
        enableAction(fitAction, false);
        enableAction(actualAction, false);
        enableAction(zoomInAction, false);
        enableAction(zoomOutAction, false);
        return;
    }
    const ZoomState state = zoomState();
    enableAction(fitAction, state != StateFitWindow);
    enableAction(actualAction, state != StateOriginal);
    enableAction(zoomInAction, state != StateMaxZoom);
    enableAction(zoomOutAction, state != StateFitWindow && state != StateMinZoom);
}

// The zoom slots may come before the viewer exists; they then do nothing.
void IQImageFrame::zoomIn()
{
    if (viewer)
        viewer->slotZoomIn();
}

void IQImageFrame::zoomOut()
{
    if (viewer)
        viewer->slotZoomOut();
}

void IQImageFrame::zoomFit()
{
    if (viewer)
        viewer->setFitMode(FitToWindow);
}

void IQImageFrame::zoomActual()
{
    if (viewer)
        viewer->setFitMode(OriginalSize);
}

void IQImageFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void IQImageFrame::onViewerScaleRangeChanged(double minScale, double maxScale)
{
    if (currentImage.isNull())
        return;
    if (zoomSlider) {
        const bool wasBlocked = zoomSlider->blockSignals(true);
        zoomSlider->setRange(minScale, maxScale);
        zoomSlider->setValue(viewer->currentScale(), true);
        zoomSlider->blockSignals(wasBlocked);
    }
    updateZoomAction();
}

void IQImageFrame::onViewerScaleChanged(double scale)
{
    if (currentImage.isNull())
        return;
    if (zoomSlider)
        zoomSlider->setValue(scale, true);
    updateZoomAction();
}

void IQImageFrame::onSliderValueChanged(double value)
{
    if (viewer && !currentImage.isNull())
        viewer->slotZoom(value);
}
