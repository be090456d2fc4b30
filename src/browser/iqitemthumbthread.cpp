/*
 * Feeds the pipeline's thumbnail worker from a listed item's own scaled read, passing the scaled
 * size on as the original size; thumbnailOf also carries why a picture was refused.
 */
#include "browser/iqitemthumbthread.h"

IQItemThumbThread::IQItemThumbThread(std::shared_ptr<IQThumbnailItem> item, const QString& path, const QSize& boxSize)
    : IQFileThumbThread(path, -1, boxSize)
    , item(std::move(item))
{
}

QImage IQItemThumbThread::readImage(const QString&, const QSize& boxSize, QSize* imageOriginalSize)
{
    const QImage image = item->scaledImage(boxSize);
    if (imageOriginalSize)
        *imageOriginalSize = image.size();
    return image;
}

IQFileThumbThread::Thumbnail IQItemThumbThread::thumbnailOf(const IQThumbnailItem& item, const QSize& boxSize)
{
    QString refusal;
    QImage image = item.thumbnailImage(boxSize, &refusal);
    // A null picture gives an empty size, which the grid shows as the error icon.
    const QSize size = image.size();
    return thumbnail(std::move(image), size, boxSize, refusal);
}
