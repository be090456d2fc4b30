#include "browser/viewerlevelscache.h"

#include "browser/viewerpixmapitem.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// Pictures smaller than this are never shrunk enough to need halved copies.
constexpr int kLevelsFromSide = 1024;
constexpr int kSmallestLevelSide = 32;
// A replaced picture gets its halved copies once no other has followed it for this
// long: a halving job per step of a drag would only hold copies of pictures already gone.
constexpr int kLevelsRestMs = 250;

} // namespace

ViewerLevelsCache::ViewerLevelsCache(ViewerPixmapItem *item,
                                     std::function<const QPixmap *()> picture, QObject *parent)
    : QObject(parent)
    , item(item)
    , picture(std::move(picture))
{
    restTimer = new QTimer(this);
    restTimer->setObjectName(QStringLiteral("levelsTimer"));
    restTimer->setSingleShot(true);
    restTimer->setInterval(kLevelsRestMs);
    connect(restTimer, &QTimer::timeout, this, &ViewerLevelsCache::build);
}

ViewerLevelsCache::~ViewerLevelsCache()
{
    ++*generation;
}

void ViewerLevelsCache::pictureShown()
{
    if (pictureChanges.isValid() && pictureChanges.elapsed() < kLevelsRestMs) {
        drop();
        restTimer->start();
    } else {
        build();
    }
    pictureChanges.start();
}

void ViewerLevelsCache::pictureReplaced()
{
    drop();
    restTimer->start();
    pictureChanges.start();
}

void ViewerLevelsCache::drop()
{
    restTimer->stop();
    ++*generation;
    item->clearScaledLevels();
}

void ViewerLevelsCache::build()
{
    drop();
    const QPixmap *shown = picture();
    if (!shown || shown->isNull() || std::max(shown->width(), shown->height()) < kLevelsFromSide)
        return;
    // The halving takes a while on a large photo: it runs off the GUI thread, which
    // meanwhile draws the full pixmap.
    const int current = *generation;
    const std::shared_ptr<std::atomic<int>> counter = generation;
    QImage image = shown->toImage();
    const QPointer<ViewerLevelsCache> self(this);
    QThreadPool::globalInstance()->start([image = std::move(image), counter, current, self]() mutable {
        const auto stale = [&] { return counter->load() != current; };
        // Handed over, so the full picture is let go after the first halving.
        QList<QImage> levels =
            ViewerPixmapItem::makeLevels(std::move(image), kSmallestLevelSide, stale);
        if (levels.isEmpty() || stale())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, counter, current, levels = std::move(levels)]() mutable {
                if (!self || counter->load() != current)
                    return;
                self->item->setScaledLevels(std::move(levels));
            },
            Qt::QueuedConnection);
    });
}
