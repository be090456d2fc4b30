/*
 * Fails every read with -1 once the stop check says yes, so a decoder reading through this file
 * gives up at its next read.
 */
#include "pipeline/iqstoppablefile.h"

#include <utility>

IQStoppableFile::IQStoppableFile(std::function<bool()> stopped, const QString& path)
    : QFile(path)
    , stopped(std::move(stopped))
{
}

qint64 IQStoppableFile::readData(char* data, qint64 length)
{
    // With no stop check set, reads pass straight through and are never failed.
    if (stopped && stopped())
        return -1;
    return QFile::readData(data, length);
}

bool IQStoppableFile::stopRequested() const
{
    return stopped && stopped();
}
