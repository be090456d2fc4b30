#pragma once

#include <QList>
#include <QRunnable>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamerecovery.h"
#include "pipeline/renameresult.h"

// Gives a list of files new names by the rename fields of a settings record:
// renames each in its own folder (mode 0) or copies it under its new name into
// a folder (any other mode). Never replaces an existing file.
//
// Renaming goes in two steps, every file first to a temporary name in its
// folder and then to its new one, so a name that only another file of the
// batch holds is free; a file whose second step fails goes back to its name.
// Files move by rename alone, never by copying, each through the folder the
// rename opened at its plan, and each entry once however many paths lead to
// it (a folder reached through a link or a bind mount). A file's own failure
// (its new name taken, the file gone from a folder still in place, its new
// name too long) skips that file alone; any other (no rights, a read-only
// folder, a full disk, I/O) ends the moving on at once, and so does the first
// sign that a folder left its path (moved, swapped or deleted by another
// program): the files it hid go back to their names wherever it is now. Each
// failed file's result carries its reason and where the file is as the
// rename ends.
// The plan is saved first, so a crash in between can be finished or undone
// (IQRenameRecovery); without a saved plan no file moves. A file that can go
// neither on nor back keeps the plan for the next start or rename.
class IQRenameThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // How far a rename has gone, for reached().
    enum class Stage {
        Planned,   // the plan is saved, no file has moved
        Temporary, // the file at index has its temporary name
        Final,     // the file at index has its new name (or is back)
        Back,      // the file at index, left over by a stop or a failure, was tried on its way back
    };

    // The settings are copied: the caller may edit its record again while the
    // worker winds down after a stop.
    IQRenameThread(const QStringList& files, const IQConvertSettings* settings,
                   const QString& targetFolder, int mode);
    ~IQRenameThread() override;

    void run() override;

    // The file name a file gets for the given number, before unique-name
    // stepping. A name without an extension gets none.
    static QString targetFileName(const QString& file, const IQConvertSettings& settings, int number);
    // False when the prefix, suffix or new name holds a path separator: such
    // a name would move the file into another folder.
    static bool validNameParts(const IQConvertSettings& settings);
    // The paths the files will really get, in list order: free names counted
    // as the worker counts them. clashes (optional) tells, per file, whether
    // its wanted name is taken and the next free one is used instead. Empty
    // paths for files that will not be renamed.
    static QStringList plannedTargets(const QStringList& files, const IQConvertSettings& settings,
                                      const QString& targetFolder, int mode, QList<bool>* clashes = nullptr);

signals:
    void renamesStarted(int count);
    void renaming(int index, QString file);
    void renameFinished(QList<RenameResult> resultList);
    // The rename did not start, no file moved: its plan could not be saved
    // (reason in the system's words). renameFinished follows with no record.
    void renameRefused(QString reason);
    // Before its own files, the worker puts right what an earlier rename cut
    // short by a crash left; emitted with a report per plan it found.
    void interruptedRenameRecovered(QList<IQRenameRecovery::Report> reports);

public slots:
    void stop();

protected:
    // Called on the worker thread as each stage is reached; a crash test
    // stops the process here.
    virtual void reached(Stage stage, int index);

private:
    // Announces the file and starts its record.
    RenameResult beginFile(int index, const QStringList& targets);
    QList<RenameResult> renameInPlace(const QStringList& targets);
    QList<RenameResult> copyToFolder(const QStringList& targets);

    QStringList files;
    IQConvertSettings settings;
    int mode;
    QString targetFolder;
    std::atomic<bool> stopRequested{false};
};
