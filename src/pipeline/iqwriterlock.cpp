#include "pipeline/iqwriterlock.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names of the temporary files this process holds, until each is placed
// or removed. Its own cleaner does not even open them: where the system
// emulates flock with process locks (NFS), closing a second descriptor would
// let go of the writer's lock.
std::mutex heldGuard;
QSet<QString> heldHere;

bool isHeldHere(const QString& name)
{
    const std::lock_guard<std::mutex> lock(heldGuard);
    return heldHere.contains(name);
}

void setHeldHere(const QString& name, bool on)
{
    const std::lock_guard<std::mutex> lock(heldGuard);
    if (on)
        heldHere.insert(name);
    else
        heldHere.remove(name);
}

// Whether the name still leads to the open file.
bool stillNamed(int descriptor, const QByteArray& path)
{
    struct stat open;
    struct stat named;
    return ::fstat(descriptor, &open) == 0 && ::lstat(path.constData(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

IQWriterLock::~IQWriterLock()
{
    release();
}

int IQWriterLock::create(const QString& path, int permissions, bool* unlockable)
{
    release();
    if (unlockable)
        *unlockable = false;
    const QByteArray encoded = QFile::encodeName(path);
    const int descriptor
        = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(permissions));
    if (descriptor < 0)
        return errno;
    // Named before the lock is taken: a cleaner may take the file in
    // between, and remove it; then it is no longer under its name.
    setHeldHere(QFileInfo(path).fileName(), true);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        setHeldHere(QFileInfo(path).fileName(), false);
        if (error == EWOULDBLOCK)
            return EAGAIN; // a cleaner holds it now and removes it
        // The file system has no locks: unowned, the file is not written.
        ::unlink(encoded.constData());
        if (unlockable)
            *unlockable = true;
        return error;
    }
    if (!stillNamed(descriptor, encoded)) {
        ::close(descriptor);
        setHeldHere(QFileInfo(path).fileName(), false);
        return EAGAIN;
    }
    name = QFileInfo(path).fileName();
    held = descriptor;
    return 0;
}

void IQWriterLock::forget()
{
    if (!name.isEmpty())
        setHeldHere(name, false);
    name.clear();
    held = -1;
}

void IQWriterLock::release()
{
    if (held >= 0)
        ::close(held);
    forget();
}

int IQWriterLock::take()
{
    const int descriptor = held;
    forget();
    return descriptor;
}

bool IQWriterLock::removeIfUnowned(const QString& path)
{
    if (isHeldHere(QFileInfo(path).fileName()))
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    // Not following a link; not waiting on a pipe planted under the name.
    const int descriptor = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status;
    // Held while it is removed, so a writer that created it just now sees
    // it taken and picks another name.
    const bool removed = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &status) == 0
        && S_ISREG(status.st_mode) && stillNamed(descriptor, encoded) && ::unlink(encoded.constData()) == 0;
    ::close(descriptor);
    return removed;
}
