#include "pipeline/iqrenamerecovery.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Step = IQRenameJournal::Step;

// Where a file of the plan is now. Gone: its folder is there and none of its
// names holds it (the user moved or deleted it). Unreachable: the folder or a
// name could not be looked at (a drive not mounted, a folder not readable).
enum class Place
{
    Gone,
    Unreachable,
    Source,
    Temporary,
    Target
};

struct Entry
{
    bool exists = false;
    bool unknown = false; // could not be looked at
    quint64 device = 0;
    quint64 inode = 0;
    bool regular = false;
};

// The directory entry itself, a link not followed. An entry that cannot be
// looked at counts as there: nothing is moved onto it.
Entry entryAt(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {errno != ENOENT, errno != ENOENT, 0, 0, false};
    return {true, false, quint64(status.st_dev), quint64(status.st_ino), S_ISREG(status.st_mode)};
}

bool isFileOf(const Entry& entry, const Step& step)
{
    return entry.exists && !entry.unknown && entry.device == step.device && entry.inode == step.inode;
}

bool movable(Place place)
{
    return place == Place::Source || place == Place::Temporary || place == Place::Target;
}

QString pathAt(const Step& step, Place place)
{
    switch (place) {
    case Place::Source:
        return step.source;
    case Place::Temporary:
        return step.temporary;
    case Place::Target:
        return step.target;
    case Place::Gone:
    case Place::Unreachable:
        break;
    }
    return QString();
}

Place locate(const Step& step)
{
    bool unknown = false;
    for (const Place place : {Place::Temporary, Place::Target, Place::Source}) {
        const Entry entry = entryAt(pathAt(step, place));
        if (isFileOf(entry, step))
            return place;
        unknown = unknown || entry.unknown;
    }
    // Another program saved over the file (a new file renamed onto its name)
    // between the plan and its move: the move took the new file by name, so
    // a file under the hidden name is this one, whatever its inode.
    const Entry hidden = entryAt(step.temporary);
    if (hidden.exists && !hidden.unknown && hidden.regular)
        return Place::Temporary;
    struct stat folder;
    if (unknown || ::stat(QFile::encodeName(QFileInfo(step.source).path()).constData(), &folder) != 0
        || !S_ISDIR(folder.st_mode))
        return Place::Unreachable;
    return Place::Gone;
}

// A batch rename moves regular files only: a journal whose names hold a
// folder, a link or a device is not one it wrote.
bool namesOnlyFiles(const QList<Step>& steps)
{
    for (const Step& step : steps) {
        for (const QString& path : {step.source, step.temporary, step.target}) {
            const Entry entry = entryAt(path);
            if (isFileOf(entry, step) && !entry.regular)
                return false;
        }
    }
    return true;
}

// The rename keeps each folder as the system resolves it: one spelled
// through a link, or otherwise not in that form, is not one it wrote. A
// folder not there now (a drive not mounted) is looked at again next time.
bool foldersAsRecorded(const QList<Step>& steps)
{
    QSet<QString> seen;
    for (const Step& step : steps) {
        const QString folder = QFileInfo(step.source).path();
        if (seen.contains(folder))
            continue;
        seen.insert(folder);
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        if (!resolved.isEmpty() && resolved != folder)
            return false;
    }
    return true;
}

bool moveEntry(const QString& from, const QString& to)
{
    return IQRenameRecovery::move(from, to) == 0;
}

// Whether every file not at its destination yet can get there: the name is
// free, or held by a file of the plan that moves away first.
bool canGo(const QList<Step>& steps, const QList<Place>& places, Place destination)
{
    QSet<QString> leaving;
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (movable(place) && place != destination && place != Place::Temporary)
            leaving.insert(pathAt(steps.at(i), place));
    }
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (!movable(place) || place == destination)
            continue;
        const QString to = pathAt(steps.at(i), destination);
        if (entryAt(to).exists && !leaving.contains(to))
            return false;
        if (place != Place::Temporary && entryAt(steps.at(i).temporary).exists)
            return false;
    }
    return true;
}

// In two steps, as the rename itself goes: first every file that must move
// to its temporary name, then each to its destination.
void moveAll(const QList<Step>& steps, QList<Place>& places, Place destination)
{
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (movable(place) && place != destination && place != Place::Temporary
            && moveEntry(pathAt(steps.at(i), place), steps.at(i).temporary))
            places[i] = Place::Temporary;
    }
    for (int i = 0; i < steps.size(); ++i) {
        if (places.at(i) == Place::Temporary && moveEntry(steps.at(i).temporary, pathAt(steps.at(i), destination)))
            places[i] = destination;
    }
}

// Neither way is open: each hidden file comes out under whichever of its own
// names is free, so that none stays hidden for want of one.
void bringOutHidden(const QList<Step>& steps, QList<Place>& places)
{
    for (int i = 0; i < steps.size(); ++i) {
        if (places.at(i) != Place::Temporary)
            continue;
        if (moveEntry(steps.at(i).temporary, steps.at(i).target))
            places[i] = Place::Target;
        else if (moveEntry(steps.at(i).temporary, steps.at(i).source))
            places[i] = Place::Source;
    }
}

IQRenameRecovery::Outcome outcomeOf(const QList<Place>& places)
{
    const bool anySource = places.contains(Place::Source);
    const bool anyTarget = places.contains(Place::Target);
    if (places.contains(Place::Temporary) || places.contains(Place::Unreachable) || (anySource && anyTarget))
        return IQRenameRecovery::Outcome::Incomplete;
    return anySource ? IQRenameRecovery::Outcome::Undone : IQRenameRecovery::Outcome::Finished;
}

} // namespace

IQRenameRecovery::Report IQRenameRecovery::recover(const QList<Step>& steps)
{
    QList<Place> places;
    for (const Step& step : steps)
        places.append(locate(step));
    const QList<Place> before = places;

    if (outcomeOf(places) == Outcome::Incomplete) {
        // Leans to where it had got: once one file has its new name, on.
        const Place lean = places.contains(Place::Target) ? Place::Target : Place::Source;
        const Place other = lean == Place::Target ? Place::Source : Place::Target;
        if (canGo(steps, places, lean))
            moveAll(steps, places, lean);
        else if (canGo(steps, places, other))
            moveAll(steps, places, other);
        else
            bringOutHidden(steps, places);
    }

    Report report;
    report.outcome = outcomeOf(places);
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (place == Place::Temporary || place == Place::Unreachable) {
            report.stuck.append({steps.at(i).source, pathAt(steps.at(i), place), 0, false});
            continue;
        }
        if (place != before.at(i))
            report.files.append({steps.at(i).source, pathAt(steps.at(i), place), 0, true});
        // Whatever still holds a hidden name of the plan is told of and keeps
        // the journal: no hidden file is forgotten.
        if (entryAt(steps.at(i).temporary).exists) {
            report.stuck.append({steps.at(i).source, steps.at(i).temporary, 0, false});
            report.outcome = Outcome::Incomplete;
        }
    }
    return report;
}

QList<RenameResult> IQRenameRecovery::stillHidden(const QList<IQRenameJournal::Step>& named)
{
    QList<RenameResult> hidden;
    for (const Step& step : named) {
        if (entryAt(step.temporary).exists)
            hidden.append({step.source, step.temporary, 0, false});
    }
    return hidden;
}

int IQRenameRecovery::move(const QString& from, const QString& to)
{
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // File systems without the flag: look, then move.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    const Entry there = entryAt(to);
    if (there.exists)
        return there.unknown ? errno : EEXIST;
    return std::rename(fromName.constData(), toName.constData()) == 0 ? 0 : errno;
}

QList<IQRenameRecovery::Report> IQRenameRecovery::recoverAll()
{
    // The start of the program and a rename may both look at once; another
    // program is kept off by the journal's lock, held until it is done.
    static QMutex oneAtATime;
    const QMutexLocker lock(&oneAtATime);
    QList<Report> reports;
    for (const IQRenameJournal::Left& journal : IQRenameJournal::leftBehind()) {
        if (!journal.trusted || !foldersAsRecorded(journal.steps) || !namesOnlyFiles(journal.steps)) {
            Report report;
            report.outcome = Outcome::SetAside;
            report.stuck = stillHidden(journal.trusted ? journal.steps : journal.named);
            report.journal = IQRenameJournal::setAside(journal.file);
            reports.append(report);
            continue;
        }
        const Report report = recover(journal.steps);
        // Kept while a hidden name of it is held or a file is out of reach,
        // for the next try.
        if (report.stuck.isEmpty())
            IQRenameJournal::discard(journal.file);
        reports.append(report);
    }
    return reports;
}
