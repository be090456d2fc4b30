#pragma once

#include "imagefitmode.h"
#include "scalingfilter.h"

#include <QBoxLayout>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <memory>

class GraphicsImageViewer;

// Two pictures side by side, the compare view on the left and the main view on the
// right; while both pictures have the same size, zoom and scroll position are mirrored.
class BAImageViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    // Takes over two viewers the caller made.
    BAImageViewerWidget(GraphicsImageViewer *compare, GraphicsImageViewer *main,
                        QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    // The main view takes after; the compare view shows a copy of before.
    bool setImages(const QPixmap &before, std::unique_ptr<QPixmap> after);
    void setMainImage(std::unique_ptr<QPixmap> pixmap, bool newImage);
    void setCompareImage(std::unique_ptr<QPixmap> pixmap, bool newImage);
    void setSynced(bool on);
    void showCompareView(bool visible);
    void showViews(bool withCompare);
    void hideViews();
    void enableInteraction();
    void disableInteraction();

    double currentScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    QRect imageArea() const;
    QSize sourceSize() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    ScalingFilter scalingFilter() const;
    QImage mainImage() const;
    QImage compareImage() const;
    bool isSynced() const { return synced; }
    bool isCompareVisible() const { return compareVisible; }
    bool isConnected() const { return connected; }
    void setZoomStep(double step);
    void setViewsMargins(const QMargins &margins);
    void setViewsDirection(QBoxLayout::Direction direction);

    GraphicsImageViewer *mainViewer() const { return mainView; }
    GraphicsImageViewer *compareViewer() const { return compareView; }

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoom(double scale);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double minScale, double maxScale);

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onPositionChanged(int x, int y);

public slots:
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void init(GraphicsImageViewer *compare, GraphicsImageViewer *main);
    void setUpView(GraphicsImageViewer *view);
    void connectCommands();
    void connectPositions();
    void disconnectPositions();
    void updateSynced();
    bool mirroring() const;
    GraphicsImageViewer *commandTarget() const;
    void forward(void (GraphicsImageViewer::*command)());

    QHBoxLayout *viewsLayout = nullptr;
    GraphicsImageViewer *mainView = nullptr;
    GraphicsImageViewer *compareView = nullptr;
    bool hidden = true;
    bool connected = false;
    bool fullscreenMode = false;
    bool compareVisible = false;
    bool synced = false;
    QList<QMetaObject::Connection> commandConnections;
    QList<QMetaObject::Connection> keptConnections;
    QList<QMetaObject::Connection> positionConnections;
};
