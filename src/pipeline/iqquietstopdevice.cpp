/*
 * Forwards an image writer's bytes to the target and reports each write as taken in full, so the
 * writer never fails; after a stop, or once the target refuses a write, the bytes are dropped
 * instead.
 */
#include "pipeline/iqquietstopdevice.h"

#include <utility>

IQQuietStopDevice::IQQuietStopDevice(QIODevice* target, std::function<bool()> stopped)
    : target(target)
    , stopped(std::move(stopped))
{
    // Opened here so the writer can write at once; unbuffered so each write reaches writeData
    // directly.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool IQQuietStopDevice::isSequential() const
{
    return target->isSequential();
}

qint64 IQQuietStopDevice::size() const
{
    return target->size();
}

bool IQQuietStopDevice::seek(qint64 pos)
{
    // This device's own position moves only when the target's seek succeeds.
    return target->seek(pos) && QIODevice::seek(pos);
}

qint64 IQQuietStopDevice::readData(char*, qint64)
{
    return -1;
}

qint64 IQQuietStopDevice::writeData(const char* data, qint64 size)
{
    if (stopped && stopped())
        return size;
    if (refused)
        return size;
    // What the target refused, for the stop or not, is dropped as well.
    if (target->write(data, size) != size && !(stopped && stopped()))
        refused = true;
    return size;
}
