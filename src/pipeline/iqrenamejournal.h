#pragma once

#include <QList>
#include <QString>

// The plan of a rename in progress, kept in the program's data folder while
// files sit under temporary names, so that a rename a crash cut short can be
// finished or undone at the next start or the next rename. One journal per
// process; each is written whole or not at all.
//
// Paths are kept as IQOutputNaming::entryPath gives them (folder resolved,
// the entry itself not followed), and every file with its device and inode,
// so that it is found again under whichever of its names it has.
class IQRenameJournal
{
public:
    struct Step
    {
        QString source; // the file's name before the rename
        QString temporary; // where the first step puts it, in the same folder
        QString target; // its new name, in the same folder
        quint64 device = 0;
        quint64 inode = 0;
    };

    struct Left
    {
        QString file; // the journal itself
        QList<Step> steps;
        // Unreadable, too large, or naming what the rename never forms: such a
        // journal is set aside, never acted on.
        bool trusted = false;
    };

    // A journal is read whole, so it is held to this size; a plan larger than
    // this is not started.
    static constexpr qint64 kMaximumBytes = qint64(8) * 1024 * 1024;

    // The temporary name the first step gives source, with n > 0 when the
    // plain one is taken.
    static QString temporaryName(const QString& sourceName, int n = 0);

    // Records this process's plan; false, with the reason, when it cannot be
    // written in full.
    static bool record(const QList<Step>& steps, QString* reason = nullptr);
    // Drops this process's journal: every file has its final name.
    static void clear();

    // The journals of processes that no longer run.
    static QList<Left> leftBehind();
    static void discard(const QString& file);
    // Renames the journal so it is not read again; returns where it is now.
    static QString setAside(const QString& file);

    // Where the journals live: the program's data folder.
    static QString folder();
};
