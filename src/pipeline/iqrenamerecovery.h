#pragma once

#include <QList>
#include <QString>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/renameresult.h"

// Puts right what a rename cut short by a crash left: all or nothing. A
// rename that had begun giving new names is finished, one that had not is
// undone; when the way it leans is blocked (another file took a name since),
// the other way is taken. A folder is acted on only when it is the one the
// plan recorded (its disk's id and its inode), and a file only when its
// inode, size and change time match, under the names the journal gives it;
// a file under a hidden name of the rename's id is its own. A folder that
// cannot be looked at, holds none of the names of its files, or is another
// one at its path (another card, a folder made where one was moved away) is
// out of reach, never taken as finished. Every hidden name of the rename's
// id in the folders it listed comes back under its own name, however much of
// the journal could be read. A journal is deleted, or set aside when it was
// damaged, only once none of its files is hidden or out of reach; otherwise
// the next recovery tries again.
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
        // not be looked at. error: EROFS when its disk is read-only, ESTALE
        // when another folder stands at its folder's path. Of a journal set
        // aside, the files that stay under the hidden names it gives.
        QList<RenameResult> stuck;
        // The files not found under any of their names in a folder that holds
        // other files of the plan: another program moved or deleted them.
        // target: the file under the new name the plan does not know, which
        // may be this one saved over by another program; else empty.
        QList<RenameResult> gone;
        // Of a rename left neither finished nor undone, the files that did
        // not move: source their old name, target the name they keep.
        QList<RenameResult> placed;
        // The journal was damaged (cut short): read as far as it could be,
        // the files it names are put right, and it is set aside, not deleted,
        // once none of them is hidden or out of reach.
        bool damaged = false;
        // Where a set-aside journal now is; of one kept for the next try, the
        // journal itself.
        QString journal;
    };

    // Puts right every journal whose lock nobody holds, one report each.
    // Safe from any thread, one call at a time.
    static QList<Report> recoverAll();

    // The same for one plan.
    static Report recover(const QList<IQRenameJournal::Step>& steps);

    // Sets aside a journal kept for the next try, at the user's word (its
    // folder was deleted for good): no later recovery looks for its files.
    // Returns where it is now; empty when it is gone or in use.
    static QString stopLooking(const QString& journal);

    // The files of named found under their hidden names, as stuck files.
    static QList<RenameResult> stillHidden(const QList<IQRenameJournal::Step>& named);

    // Puts right one journal of the line form, the locked journal given.
    static Report recoverJournal(const IQRenameJournal::Left& journal);

    // Moves an entry within its folder to a name nothing holds, by rename
    // alone: never onto a file, never by copying. 0, or the system's error
    // (EEXIST when the name is taken).
    static int move(const QString& from, const QString& to);
    // The same within the open folder, from one name to another.
    static int moveAt(int folder, const QString& from, const QString& to);
};
