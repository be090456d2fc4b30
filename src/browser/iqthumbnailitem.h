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
    virtual QString displayName() = 0;
    virtual QString suffix() = 0;
    virtual QDateTime createdTime() = 0;
    virtual QDateTime addedTime() = 0;
    virtual QString id() = 0;
    virtual QString fileName() = 0;
};
