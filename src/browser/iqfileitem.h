#pragma once

#include "browser/iqthumbnailitem.h"

#include <QReadWriteLock>

// A listed file: a fixed id and time of adding, and a path that follows the
// file when it is renamed. Names are taken from the current path at each call.
class IQFileItem : public IQThumbnailItem
{
public:
    explicit IQFileItem(const QString& path);

    QString suffix() override;
    QDateTime createdTime() override;
    QDateTime addedTime() override;
    QString id() override;
    QString fileName() override;

    virtual void setFilePath(const QString& path);
    virtual QImage image();
    virtual QString filePath();

protected:
    QString storedPath() const;

private:
    QString idValue;
    // The grid reads pictures on worker threads while a rename may move the
    // path on the GUI thread.
    mutable QReadWriteLock pathLock;
    QString path;
    QDateTime added;
};
