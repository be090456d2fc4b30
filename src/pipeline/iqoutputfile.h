#pragma once

#include <QFile>
#include <QString>

#include <functional>

#include "pipeline/iqwriterlock.h"

// A file written under a temporary name beside its target and put in place
// only once every byte has reached the disk. A short write, a full disk or a
// failed sync leaves the target as it was, removes the temporary file and
// keeps the reason. Temporary names are recognisable, so that what a killed
// writer left behind can be found; a writer owns its temporary file while it
// holds the lock on it (IQWriterLock), from its creation until it is in place
// or removed.
class IQOutputFile : public QFile
{
public:
    explicit IQOutputFile(const QString& target);
    // Removes the temporary file unless it was committed.
    ~IQOutputFile() override;

    // Creates the temporary file for writing, locked; false, with the
    // reason, when it cannot be created or locked.
    bool begin();
    // Checks every write, syncs, closes and renames onto the target.
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();
    // The temporary file being written, from begin on.
    QString writtenPath() const { return written; }

    // Why the last step failed, in the system's words; empty after success
    // and after a stop.
    QString reason() const;
    // Looked at before each write: once it says yes, writes fail and the
    // file is not committed, so a long encode ends at its next write.
    void setStopCheck(std::function<bool()> check);

    // All of bytes to target through a temporary file.
    static bool writeAll(const QString& target, const QByteArray& bytes, QString* reason = nullptr);
    // Renames a finished file onto target as commit() does: a link at target
    // is kept and the file it points to replaced, a replaced file keeps its
    // permissions. reason gets why not, in the system's words.
    static bool putInPlace(const QString& written, const QString& target, QString* reason = nullptr);

    // A new temporary name for target, in its folder.
    static QString temporaryPath(const QString& target);
    // Whether fileName is one of our temporary names; pid gets its writer's process id.
    static bool isTemporaryName(const QString& fileName, qint64* pid = nullptr);
    // Removes from folder the temporary files no live writer owns: those
    // whose lock can be taken at once; another user's files stay. Returns
    // how many.
    static int removeStaleTemporaries(const QString& folder);

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void fail(const QString& why);

    QString targetPath;
    QString written;
    IQWriterLock lock;
    QString failure;
    std::function<bool()> stopCheck;
    bool writeFailed = false;
    bool committed = false;
};
