#include "iqfileitem.h"

#include <QFileInfo>
#include <QUuid>

IQFileItem::IQFileItem(const QString& path)
    : idValue(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , path(path)
    , added(QDateTime::currentDateTime())
{
}

QString IQFileItem::suffix()
{
    return QFileInfo(path).suffix();
}

QDateTime IQFileItem::createdTime()
{
    return QFileInfo(path).fileTime(QFileDevice::FileBirthTime);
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
    return QFileInfo(path).fileName();
}

void IQFileItem::setFilePath(const QString& newPath)
{
    path = newPath;
}

QImage IQFileItem::image()
{
    return QImage();
}

QString IQFileItem::filePath()
{
    return path;
}
