#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "core/iqtaskrunner.h"

#include <functional>

class QPixmap;
class QTimer;
class ViewerPixmapItem;

// The halved copies of the viewer's picture that its item draws from when the
// picture is shrunk far. They are made off the GUI thread, once a run of
// picture changes has come to rest, and dropped with the picture they belong to.
class ViewerLevelsCache : public QObject
{
    Q_OBJECT

public:
    // picture gives the picture to halve, or null when none should be (no
    // picture, or frames that change too often).
    ViewerLevelsCache(ViewerPixmapItem *item, std::function<const QPixmap *()> picture,
                      QObject *parent);
    ~ViewerLevelsCache() override;

    // A new picture was shown: halved at once, unless it follows another within
    // the rest time (turning a photo back and forth, stepping through a folder).
    void pictureShown();
    // The picture was swapped in place (a slider drag): halved once the run rests.
    void pictureReplaced();
    // Forgets the copies; a halving still running is dropped when it ends.
    void drop();

private:
    void build();

    ViewerPixmapItem *item;
    std::function<const QPixmap *()> picture;
    QTimer *restTimer = nullptr;
    // Since the shown picture last changed.
    QElapsedTimer pictureChanges;
    // Dropped whenever the shown picture changes, so a running halving job knows it is stale.
    IQTaskRunner halving;
};
