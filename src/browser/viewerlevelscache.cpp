#include "browser/viewerlevelscache.h"

#include "browser/viewerpixmapitem.h"

#include <QPixmap>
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
    , halving(QThreadPool::globalInstance())
{
    restTimer = new QTimer(this);
    restTimer->setObjectName(QStringLiteral("levelsTimer"));
    restTimer->setSingleShot(true);
    restTimer->setInterval(kLevelsRestMs);
    connect(restTimer, &QTimer::timeout, this, &ViewerLevelsCache::build);
}

ViewerLevelsCache::~ViewerLevelsCache() = default;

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
    halving.drop();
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
    QImage image = shown->toImage();
    halving.run(
        this,
        [image = std::move(image)](const IQTaskRunner::StaleCheck& stale) mutable {
            // Handed over, so the full picture is let go after the first halving.
            return ViewerPixmapItem::makeLevels(std::move(image), kSmallestLevelSide, stale);
        },
        [this](QList<QImage> levels) {
            if (!levels.isEmpty())
                item->setScaledLevels(std::move(levels));
        });
}
