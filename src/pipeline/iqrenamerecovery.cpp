#include "pipeline/iqrenamerecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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
    qint64 size = -1;
    qint64 changed = 0;
};

// The directory entry itself, a link not followed. An entry that cannot be
// looked at counts as there: nothing is moved onto it.
Entry entryAt(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {errno != ENOENT, errno != ENOENT, 0, 0, false, -1, 0};
    return {true,
            false,
            quint64(status.st_dev),
            quint64(status.st_ino),
            S_ISREG(status.st_mode),
            qint64(status.st_size),
            qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
}

// The folder of some steps as it is now: reachable or not, on which device,
// and whether it holds any name of the plan's files at all.
struct Folder
{
    bool reachable = false;
    quint64 device = 0;
    bool holdsAny = false;
    bool another = false; // another folder stands at its path
};

// The file of step, found by device and inode; on a disk mounted again
// under another device number (the folder's device is not the recorded
// one), by inode within the folder's device.
bool isFileOf(const Entry& entry, const Step& step, const Folder& folder)
{
    if (!entry.exists || entry.unknown || entry.inode != step.inode)
        return false;
    // Recorded whole: in the very folder, the same size, and changed no
    // earlier than planned (a move changes it, nothing sets it back).
    if (step.folderInode != 0)
        return entry.device == folder.device && entry.size == step.size && entry.changed >= step.changed;
    return entry.device == step.device || (folder.device != step.device && entry.device == folder.device);
}

bool isFileOf(const Entry& entry, const Step& step)
{
    return isFileOf(entry, step, Folder{true, step.device, true});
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

// Every folder of the plan, looked at once. One that cannot be looked at,
// or that holds none of the names of its files (an empty mount point, a
// folder moved away and another made in its place), is out of reach: its
// files are not known to be gone.
QHash<QString, Folder> foldersOf(const QList<Step>& steps)
{
    QHash<QString, Folder> folders;
    for (const Step& step : steps) {
        const QString path = QFileInfo(step.source).path();
        auto folder = folders.find(path);
        if (folder == folders.end()) {
            struct stat status;
            Folder seen;
            // Another folder under its path (another card of the same layout,
            // one made where it was moved away) is not it: out of reach.
            const bool there = ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
            seen.reachable = there && IQRenameJournal::isFolderOf(path, step);
            seen.another = there && !seen.reachable;
            seen.device = seen.reachable ? quint64(status.st_dev) : 0;
            folder = folders.insert(path, seen);
        }
        if (folder->reachable && !folder->holdsAny) {
            for (const QString& name : {step.source, step.temporary, step.target})
                folder->holdsAny = folder->holdsAny || entryAt(name).exists;
        }
    }
    return folders;
}

Place locate(const Step& step, const Folder& folder)
{
    if (!folder.reachable || !folder.holdsAny)
        return Place::Unreachable;
    bool unknown = false;
    for (const Place place : {Place::Temporary, Place::Target, Place::Source}) {
        const Entry entry = entryAt(pathAt(step, place));
        if (isFileOf(entry, step, folder))
            return place;
        unknown = unknown || entry.unknown;
    }
    // Another program saved over the file (a new file renamed onto its name)
    // between the plan and its move: the move took the new file by name, so
    // a file under the hidden name is this one, whatever its inode.
    const Entry hidden = entryAt(step.temporary);
    if (hidden.exists && !hidden.unknown && hidden.regular)
        return Place::Temporary;
    return unknown ? Place::Unreachable : Place::Gone;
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

// Why a file stays hidden, when its disk says: EROFS for one that cannot be
// written now.
int hiddenError(const QString& path)
{
    struct statvfs disk;
    const bool readOnly
        = ::statvfs(QFile::encodeName(QFileInfo(path).path()).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY);
    return readOnly ? EROFS : 0;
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

namespace {

// Of a journal cut short, the files past the cut are still hidden in the
// folders of those read: each hidden name there that no journal gives is
// one, put back under its own name when that is free.
void bringBackUnread(const QList<Step>& steps, const QString& journal, IQRenameRecovery::Report* report)
{
    QSet<QString> known = IQRenameJournal::hiddenNamesOfOthers(journal);
    QSet<QString> folders;
    for (const Step& step : steps) {
        known.insert(step.temporary);
        folders.insert(QFileInfo(step.source).path());
    }
    for (const QString& folder : std::as_const(folders)) {
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString hidden = prefix + name;
            // A hidden name with an id is its own rename's.
            if (!IQRenameJournal::isTemporaryName(name) || !IQRenameJournal::idOfHidden(name).isEmpty()
                || known.contains(hidden) || !entryAt(hidden).regular)
                continue;
            const QString own = IQRenameJournal::ownNameOfHidden(name);
            if (!own.isEmpty() && IQRenameRecovery::move(hidden, prefix + own) == 0)
                report->files.append({prefix + own, prefix + own, 0, true});
            else
                report->stuck.append({own.isEmpty() ? hidden : prefix + own, hidden, 0, false});
        }
    }
    if (!report->stuck.isEmpty()
        || (report->outcome == IQRenameRecovery::Outcome::Finished
            && std::any_of(report->files.cbegin(), report->files.cend(),
                           [](const RenameResult& file) { return file.target == file.source; })))
        report->outcome = IQRenameRecovery::Outcome::Incomplete;
}

// Every hidden name of the rename id in folders that is not already told of
// comes back under its own name; one that cannot is told of where it is. A
// folder that cannot be looked at keeps it looked for.
void bringBackById(const QString& id, const QStringList& folders, IQRenameRecovery::Report* report)
{
    QSet<QString> told;
    for (const RenameResult& file : std::as_const(report->stuck)) {
        told.insert(file.target);
        if (file.target.isEmpty())
            told.insert(QFileInfo(file.source).path());
    }
    for (const QString& folder : folders) {
        struct stat status;
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            if (!told.contains(folder))
                report->stuck.append({folder + QLatin1Char('/'), QString(), 0, false, errno});
            continue;
        }
        QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            const QString hidden = dir.filePath(name);
            if (IQRenameJournal::idOfHidden(name) != id || told.contains(hidden) || !entryAt(hidden).regular)
                continue;
            const QString own = IQRenameJournal::ownNameOfHidden(name);
            const int error = own.isEmpty() ? EEXIST : IQRenameRecovery::move(hidden, dir.filePath(own));
            if (error == 0)
                report->files.append({dir.filePath(own), dir.filePath(own), 0, true});
            else
                report->stuck.append({own.isEmpty() ? hidden : dir.filePath(own), hidden, 0, false,
                                      error == EROFS ? EROFS : hiddenError(hidden)});
        }
    }
}

} // namespace

IQRenameRecovery::Report IQRenameRecovery::recover(const QList<Step>& steps)
{
    const QHash<QString, Folder> folders = foldersOf(steps);
    QList<Place> places;
    for (const Step& step : steps)
        places.append(locate(step, folders.value(QFileInfo(step.source).path())));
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
        const Step& step = steps.at(i);
        const Place place = places.at(i);
        if (place == Place::Temporary) {
            report.stuck.append({step.source, step.temporary, 0, false, hiddenError(step.temporary)});
            continue;
        }
        if (place == Place::Unreachable) {
            // Told where it was: the next recovery looks there again. ESTALE:
            // another folder stands at its path.
            const bool another = folders.value(QFileInfo(step.source).path()).another;
            report.stuck.append({step.source, QString(), 0, false, another ? ESTALE : 0});
            continue;
        }
        if (place == Place::Gone) {
            // Not under any of its names in a folder that holds others: deleted
            // or moved by another program. A file under its new name that the
            // plan does not know may be it, saved over by another program.
            const Entry there = entryAt(step.target);
            report.gone.append({step.source, there.exists && there.regular ? step.target : QString(), 0, false});
            continue;
        }
        if (place != before.at(i))
            report.files.append({step.source, pathAt(step, place), 0, true});
        else if (report.outcome == Outcome::Incomplete)
            report.placed.append({step.source, pathAt(step, place), 0, true});
        // Whatever still holds a hidden name of the plan is told of and keeps
        // the journal: no hidden file is forgotten.
        if (entryAt(step.temporary).exists) {
            report.stuck.append({step.source, step.temporary, 0, false, hiddenError(step.temporary)});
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

int IQRenameRecovery::moveAt(int folder, const QString& from, const QString& to)
{
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    if (::renameat2(folder, fromName.constData(), folder, toName.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat status;
    if (::fstatat(folder, toName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::renameat(folder, fromName.constData(), folder, toName.constData()) == 0 ? 0 : errno;
}

QList<IQRenameRecovery::Report> IQRenameRecovery::recoverAll()
{
    // The start of the program and a rename may both look at once; another
    // program is kept off by the journal's lock, held until it is done.
    static QMutex oneAtATime;
    const QMutexLocker lock(&oneAtATime);
    QList<Report> reports;
    QSet<QString> looked;
    for (const IQRenameJournal::Left& journal : IQRenameJournal::leftBehind()) {
        if (!journal.id.isEmpty()) {
            looked.insert(journal.id);
            reports.append(recoverJournal(journal));
            continue;
        }
        if (!journal.trusted || !foldersAsRecorded(journal.steps) || !namesOnlyFiles(journal.steps)) {
            Report report;
            report.outcome = Outcome::SetAside;
            report.stuck = stillHidden(journal.trusted ? journal.steps : journal.named);
            report.journal = IQRenameJournal::setAside(journal.file);
            reports.append(report);
            continue;
        }
        Report report = recover(journal.steps);
        report.damaged = journal.damaged;
        if (journal.damaged)
            bringBackUnread(journal.steps, journal.file, &report);
        // Kept while a hidden name of it is held or a file is out of reach,
        // for the next try. One cut short may have named more files than
        // could be read: it is set aside for a look, not deleted.
        if (!report.stuck.isEmpty())
            report.journal = journal.file;
        else if (journal.damaged)
            report.journal = IQRenameJournal::setAside(journal.file);
        else
            IQRenameJournal::discard(journal.file);
        reports.append(report);
    }
    // Renames whose journal is gone (deleted, set aside): their hidden files
    // are still looked for in the folders they listed. Nothing is said while
    // a folder is only out of reach: the user stopped the looking.
    for (const IQRenameJournal::Listed& listed : IQRenameJournal::folderLists(looked)) {
        Report report;
        bringBackById(listed.id, listed.folders, &report);
        const bool away = std::any_of(report.stuck.cbegin(), report.stuck.cend(),
                                      [](const RenameResult& file) { return file.target.isEmpty(); });
        if (report.stuck.isEmpty())
            IQRenameJournal::forget(listed.id);
        report.stuck.erase(std::remove_if(report.stuck.begin(), report.stuck.end(),
                                          [](const RenameResult& file) { return file.target.isEmpty(); }),
                           report.stuck.end());
        if (report.files.isEmpty() && report.stuck.isEmpty())
            continue;
        report.outcome = report.stuck.isEmpty() && !away ? Outcome::Undone : Outcome::Incomplete;
        reports.append(report);
    }
    return reports;
}

IQRenameRecovery::Report IQRenameRecovery::recoverJournal(const IQRenameJournal::Left& journal)
{
    // Acted on as far as its steps are whole and of its own folders and
    // files; every hidden file of its id is then brought back, wherever it
    // named or listed a folder, before anything is set aside.
    const bool asWritten = foldersAsRecorded(journal.steps) && namesOnlyFiles(journal.steps);
    Report report = recover(asWritten ? journal.steps : QList<IQRenameJournal::Step>());
    report.damaged = journal.damaged || !asWritten;
    QStringList folders = journal.folders;
    for (const IQRenameJournal::Step& step : journal.steps) {
        if (!folders.contains(QFileInfo(step.source).path()))
            folders.append(QFileInfo(step.source).path());
    }
    bringBackById(journal.id, folders, &report);
    if (!report.stuck.isEmpty()) {
        // Kept, with its list of folders, for the next try.
        report.outcome = Outcome::Incomplete;
        report.journal = journal.file;
        return report;
    }
    if (report.outcome == Outcome::Finished
        && std::any_of(report.files.cbegin(), report.files.cend(),
                       [](const RenameResult& file) { return file.target == file.source; }))
        report.outcome = journal.steps.isEmpty() ? Outcome::Undone : Outcome::Incomplete;
    if (report.damaged)
        report.journal = IQRenameJournal::setAside(journal.file);
    else
        IQRenameJournal::discard(journal.file);
    IQRenameJournal::forget(journal.id);
    return report;
}

QString IQRenameRecovery::stopLooking(const QString& journal)
{
    // Not while another recovery or a rename holds it.
    const int descriptor = ::open(QFile::encodeName(journal).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return QString();
    QString aside;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        aside = IQRenameJournal::setAside(journal);
    ::close(descriptor);
    return aside;
}
