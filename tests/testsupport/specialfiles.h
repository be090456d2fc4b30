#pragma once

// Paths that exist but hold no regular file: a named pipe and a socket made
// in a folder, and a device. Given as images they must be refused at once: a
// reader opening the pipe would wait for a writer for ever, and the device
// streams without end.

#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Adds rows "pipe", "socket" and "device" with a column "kind".
inline void addSpecialFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
}

// Makes the special file of that kind named name in folder (the device is
// /dev/zero itself); empty when it cannot be made.
inline QString makeSpecialFile(const QString& kind, const QString& folder, const QString& name)
{
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    const QString path = folder + QLatin1Char('/') + name;
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    sockaddr_un address{};
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return QString();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return QString();
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd); // the socket file stays
    return bound ? path : QString();
}
