#pragma once

#include "browser/viewerrelaywidget.h"

#include <QBoxLayout>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>

#include <memory>

class GraphicsImageViewer;

// Two pictures side by side, the compare view on the left and the main view on the
// right; while both pictures have the same size, zoom and scroll position are mirrored.
class BAImageViewerWidget : public ViewerRelayWidget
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

    QImage mainImage() const;
    QImage compareImage() const;
    bool isSynced() const { return synced; }
    bool isCompareVisible() const { return compareVisible; }
    void setZoomStep(double step);
    void setViewsMargins(const QMargins &margins);
    void setViewsDirection(QBoxLayout::Direction direction);

    GraphicsImageViewer *mainViewer() const { return mainView; }
    GraphicsImageViewer *compareViewer() const { return compareView; }

signals:
    // The rest of the command and relayed signals are the shared ones.
    void zoom(double scale);

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double minScale, double maxScale);
    void onPositionChanged(int x, int y);

public slots:
    void closeImage();
    void slotZoom(double scale);
    void onFullscreenModeChanged(bool mode);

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
    bool compareVisible = false;
    bool synced = false;
    QList<QMetaObject::Connection> commandConnections;
    QList<QMetaObject::Connection> keptConnections;
    QList<QMetaObject::Connection> positionConnections;
};
