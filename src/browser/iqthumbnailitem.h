#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// What the thumbnail grid asks of one listed entry.
class IQThumbnailItem
{
public:
    virtual ~IQThumbnailItem() = default;

    virtual QImage scaledImage(QSize box) const = 0;
    // The same for the grid's thumbnail, and, for a null picture, why it was
    // not read (empty when nothing is known).
    virtual QImage thumbnailImage(QSize box, QString* refusal) const
    {
        Q_UNUSED(refusal);
        return scaledImage(box);
    }
    virtual QString displayName() = 0;
    virtual QString suffix() = 0;
    virtual QDateTime createdTime() = 0;
    virtual QDateTime addedTime() = 0;
    virtual QString id() = 0;
    virtual QString fileName() = 0;
};
