#pragma once

#include <QList>
#include <QString>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/renameresult.h"

// Puts right what a rename cut short by a crash left: all or nothing. A
// rename that had begun giving new names is finished, one that had not is
// undone; when the way it leans is blocked (another file took a name since),
// the other way is taken. Files are found by device and inode under the names
// the journal gives them, and moved only between those names.
class IQRenameRecovery
{
public:
    enum class Outcome
    {
        Finished, // every file has its new name
        Undone, // every file has its old name
        Incomplete, // some files could go neither way and are still hidden
        SetAside, // the journal was not one the rename writes; nothing moved
    };

    struct Report
    {
        Outcome outcome = Outcome::Finished;
        // One record per file of the plan still on disk: source its old
        // name, target where it is now, success false while it is hidden.
        QList<RenameResult> files;
        QString journal; // where a set-aside journal now is
    };

    // Puts right every journal that a rename no longer running left. Safe
    // from any thread, one call at a time; a journal whose files did not
    // need moving gives no report.
    static QList<Report> recoverAll();

    // The same for one plan.
    static Report recover(const QList<IQRenameJournal::Step>& steps, bool* moved = nullptr);
};
