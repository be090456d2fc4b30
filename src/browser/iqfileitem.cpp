#include "browser/iqfileitem.h"

#include <QFileInfo>
#include <QUuid>

namespace {

// The local time of now. Turning the clock into local time costs a few
// microseconds, which adds up when 100 000 files are added at once; within
// one millisecond the answer is the same, so reuse it.
QDateTime nowLocal()
{
    thread_local qint64 lastMs = -1;
    thread_local QDateTime last;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms != lastMs) {
        lastMs = ms;
        last = QDateTime::fromMSecsSinceEpoch(ms);
    }
    return last;
}

} // namespace

IQFileItem::IQFileItem(const QString& path)
    : idValue(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , path(path)
    , added(nowLocal())
{
}

QString IQFileItem::suffix()
{
    return QFileInfo(storedPath()).suffix();
}

QDateTime IQFileItem::createdTime()
{
    return QFileInfo(storedPath()).fileTime(QFileDevice::FileBirthTime);
}

QDateTime IQFileItem::addedTime()
{
    return added;
}

QString IQFileItem::id()
{
    return idValue;
}

QString IQFileItem::fileName()
{
    return QFileInfo(storedPath()).fileName();
}

void IQFileItem::setFilePath(const QString& newPath)
{
    QWriteLocker locker(&pathLock);
    path = newPath;
}

QImage IQFileItem::image()
{
    return QImage();
}

QString IQFileItem::filePath()
{
    return storedPath();
}

QString IQFileItem::storedPath() const
{
    QReadLocker locker(&pathLock);
    return path;
}
