#pragma once

#include <QString>

// A temporary output belongs to its writer while the writer holds a lock
// (flock) on the temporary file itself: taken as the file is created, held
// until it is renamed into place or removed. The system lets go of it the
// moment the writer dies, zombie or not; no process id, data folder or
// program name takes part, so every cleaner, whatever its environment, sees
// the same owner.
class IQWriterLock
{
public:
    IQWriterLock() = default;
    // Lets go of the lock.
    ~IQWriterLock();
    IQWriterLock(const IQWriterLock&) = delete;
    IQWriterLock& operator=(const IQWriterLock&) = delete;

    // Creates path, which must not exist yet, and locks it, with the given
    // permissions before the umask. 0, or the system's error: EEXIST when the
    // name is taken, EAGAIN when a cleaner took the fresh file at that very
    // moment (another name will do). unlockable (optional) tells that the
    // file was made but its file system refused the lock: unowned, it is
    // removed again and not written.
    int create(const QString& path, int permissions = 0666, bool* unlockable = nullptr);
    // The locked file, open for reading and writing; -1 when none is held.
    int descriptor() const { return held; }
    // Lets go: once the file is in place under its own name or removed.
    void release();
    // Hands the descriptor, and the lock with it, to the caller, who keeps
    // the file under another name.
    int take();

    // Removes the temporary file at path if no writer holds its lock now;
    // never waits. False when a writer holds it, or it cannot be looked at.
    static bool removeIfUnowned(const QString& path);

private:
    void forget();

    QString name;
    int held = -1;
};
