#pragma once

#include <QList>
#include <QString>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/renameresult.h"

// Puts right what a rename cut short by a crash left: all or nothing. A
// rename that had begun giving new names is finished, one that had not is
// undone; when the way it leans is blocked (another file took a name since),
// the other way is taken. Files are found by device and inode under the names
// the journal gives them, and under their hidden names by name as well (a file
// another program saved over has a new inode); they are moved only between
// those names. A journal is deleted only once none of its hidden names is held
// and no file of it is out of reach; otherwise the next recovery tries again.
class IQRenameRecovery
{
public:
    enum class Outcome
    {
        Finished, // every file has its new name
        Undone, // every file has its old name
        Incomplete, // some files could go neither way, or could not be reached; the journal stays
        SetAside, // the journal was not one the rename writes; nothing moved
    };

    struct Report
    {
        Outcome outcome = Outcome::Finished;
        // The files this recovery moved: source their old name, target where
        // they are now. Empty when none had to move.
        QList<RenameResult> files;
        // The files it could not move (success false): target the hidden
        // name a file is still under, empty when its folder or names could
        // not be looked at. Of a journal set aside, the files that stay
        // under the hidden names it gives.
        QList<RenameResult> stuck;
        QString journal; // where a set-aside journal now is
    };

    // Puts right every journal whose lock nobody holds, one report each.
    // Safe from any thread, one call at a time.
    static QList<Report> recoverAll();

    // The same for one plan.
    static Report recover(const QList<IQRenameJournal::Step>& steps);

    // The files of named found under their hidden names, as stuck files.
    static QList<RenameResult> stillHidden(const QList<IQRenameJournal::Step>& named);

    // Moves an entry within its folder to a name nothing holds, by rename
    // alone: never onto a file, never by copying. 0, or the system's error
    // (EEXIST when the name is taken).
    static int move(const QString& from, const QString& to);
};
