#pragma once

#include <memory>

#include "browser/iqthumbnailitem.h"
#include "pipeline/iqfilethumbthread.h"

// The grid's thumbnail job: the pipeline's thumbnail worker, fed by the
// listed item's own scaled read. The job holds the item, so a row removed
// while its picture is being read leaves nothing dangling.
class IQItemThumbThread : public IQFileThumbThread {
    Q_OBJECT
public:
    // path is the item's path when the job was made; it comes back with the
    // result so the grid can tell whether the row still shows that file.
    IQItemThumbThread(std::shared_ptr<IQThumbnailItem> item, const QString& path, const QSize& boxSize);

    QImage readImage(const QString& file, const QSize& boxSize, QSize* imageOriginalSize) override;

    // The whole job as a plain function, for the grid's runner.
    static Thumbnail thumbnailOf(const IQThumbnailItem& item, const QSize& boxSize);

private:
    std::shared_ptr<IQThumbnailItem> item;
};
