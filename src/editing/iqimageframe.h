#pragma once

#include <QFrame>

class QAction;

// Stand-in for the editing screen's image frame until the editing workspace
// lands: the four zoom actions the main window hands over and the zoom slots.
class IQImageFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQImageFrame(QWidget* parent = nullptr);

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
};
