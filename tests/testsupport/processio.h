#pragma once

// The kernel's counts of the process's reads (/proc/self/io): "syscr" the
// read calls, "rchar" the bytes they delivered, from the disk or its cache.

#include <QByteArray>
#include <QFile>

inline qint64 processIoCount(const QByteArray& field)
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = field + ':';
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toLongLong();
    return -1;
}
