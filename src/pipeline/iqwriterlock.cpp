#include "pipeline/iqwriterlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex guard;
int heldDescriptor = -1;

int openLockFile()
{
    QDir().mkpath(QFileInfo(IQWriterLock::file()).path());
    return ::open(QFile::encodeName(IQWriterLock::file()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// Open-file-description locks: they stay with the descriptor, so opening and
// closing the file elsewhere in the process does not drop them.
struct flock byteOf(qint64 pid, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(pid);
    lock.l_len = 1;
    return lock;
}

// Whether the lock file under its name is still the one held: a data
// folder deleted and made again holds a new one.
bool stillNamed(int descriptor)
{
    struct stat held;
    struct stat named;
    return ::fstat(descriptor, &held) == 0
        && ::stat(QFile::encodeName(IQWriterLock::file()).constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

} // namespace

QString IQWriterLock::file()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/writers.lock");
}

bool IQWriterLock::hold()
{
    const std::lock_guard<std::mutex> lock(guard);
    if (heldDescriptor >= 0) {
        if (stillNamed(heldDescriptor))
            return true;
        ::close(heldDescriptor);
        heldDescriptor = -1;
    }
    const int descriptor = openLockFile();
    if (descriptor < 0)
        return false;
    struct flock byte = byteOf(QCoreApplication::applicationPid(), F_WRLCK);
    if (::fcntl(descriptor, F_OFD_SETLK, &byte) != 0) {
        ::close(descriptor);
        return false;
    }
    heldDescriptor = descriptor; // kept open while the process lives
    return true;
}

bool IQWriterLock::heldByOther(qint64 pid)
{
    if (pid <= 0 || pid > qint64(0x7fffffff))
        return false;
    const std::lock_guard<std::mutex> lock(guard);
    const int descriptor = heldDescriptor >= 0 ? heldDescriptor : openLockFile();
    if (descriptor < 0)
        return true;
    struct flock byte = byteOf(pid, F_WRLCK);
    const bool asked = ::fcntl(descriptor, F_OFD_GETLK, &byte) == 0;
    if (descriptor != heldDescriptor)
        ::close(descriptor);
    return !asked || byte.l_type != F_UNLCK;
}
