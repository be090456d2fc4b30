#pragma once

#include <QString>

// Each process of the program that writes temporary files holds a lock under
// its process id: one byte of a lock file in the data folder, released by the
// system the moment the process dies (also while it is a zombie nobody has
// collected). A temporary file named with a process id belongs to a live
// writer only while that lock is held, whatever else now runs under the id.
class IQWriterLock
{
public:
    // Takes this process's lock, once; false when the lock file cannot be
    // opened (the data folder cannot be made).
    static bool hold();
    // Whether another process holds the lock for pid. When that cannot be
    // told, yes: nothing is removed on a guess.
    static bool heldByOther(qint64 pid);
    static QString file();
};
