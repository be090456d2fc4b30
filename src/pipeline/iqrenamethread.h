#pragma once

#include <QList>
#include <QRunnable>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/renameresult.h"

// Gives a list of files new names by the rename fields of a settings record:
// renames each in its own folder (mode 0) or copies it under its new name into
// a folder (any other mode). Never replaces an existing file.
//
// Renaming goes in two steps, every file first to a temporary name in its
// folder and then to its new one, so a name that only another file of the
// batch holds is free; a file whose second step fails goes back to its name.
class IQRenameThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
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

    // Brings back the files that a rename which no longer runs (a crash, a
    // kill) left under temporary names: to their new name when it is free,
    // otherwise to their old one. One record per file moved, target being
    // where the file is now.
    static QList<RenameResult> recoverInterrupted();

signals:
    void renamesStarted(int count);
    void renaming(int index, QString file);
    void renameFinished(QList<RenameResult> resultList);

public slots:
    void stop();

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
