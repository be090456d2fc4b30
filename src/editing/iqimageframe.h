#pragma once

#include <QFrame>
#include <QImage>
#include <QPointer>

#include <memory>

class ImageViewerWidget;
class QAction;
class QCanvasMessage;
class QDoubleSlider;
class QLayout;
class QMovieProxy;

// The base of the editing screen: one image viewer, the image it shows, and
// the zoom slider and zoom actions that follow the viewer's scale.
class IQImageFrame : public QFrame
{
    Q_OBJECT

public:
    enum ZoomState {
        StateFitWindow = 0,
        StateOriginal = 1,
        StateZoomed = 2,
        StateMaxZoom = 3,
        StateMinZoom = 4,
    };

    explicit IQImageFrame(QWidget* parent = nullptr);
    ~IQImageFrame() override;

    // Makes the viewer once and puts it into the layout.
    void createViewer(QLayout* layout);
    void setZoomSlider(QDoubleSlider* slider);

    // A new still, laid out by the viewer's fit mode.
    void setImage(const QImage& image);
    // A still of the shown size, swapped in place: zoom and scroll stay.
    void replaceImage(const QImage& image);
    // A still shown over a loaded animation, which stays loaded.
    void setImageKeepingAnimation(const QImage& image);
    // The viewer takes the source; without a viewer it is freed.
    void setAnimation(std::unique_ptr<QMovieProxy> movie);
    void closeImage();
    // Words on the empty canvas, such as why a file was not opened; they
    // stay until a picture is shown or closed.
    void showCanvasMessage(const QString& text);
    // What the canvas says now; empty while it shows a picture.
    QString canvasMessageText() const;

    QImage& image() { return currentImage; }
    ImageViewerWidget* imageViewer() const { return viewer; }
    double currentScale() const;
    ZoomState zoomState() const;

    // The picture in a form the viewer shows without converting it: the
    // picture itself when it is one (palette and grey pictures included),
    // else a copy. Slow on a large picture: call it off the GUI thread.
    static QImage showable(const QImage& image);

    // The zoom state for a fit mode and the viewer's scale and limits.
    static ZoomState zoomStateFor(int fitMode, double scale, double minScale, double maxScale);

    QAction* actualAction = nullptr;
    QAction* fitAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;

public slots:
    void updateZoomAction();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();

protected:
    void resizeEvent(QResizeEvent* event) override;

    ImageViewerWidget* viewer = nullptr;
    QCanvasMessage* canvasMessage = nullptr;
    QLayout* viewerLayout = nullptr;
    // Not owned; may go before the frame.
    QPointer<QDoubleSlider> zoomSlider;
    QImage currentImage;

private:
    void onViewerScaleChanged(double scale);
    void onViewerScaleRangeChanged(double minScale, double maxScale);
    void onSliderValueChanged(double value);
};
