#include "pipeline/iqrenamerecovery.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using Step = IQRenameJournal::Step;

// Where a file of the plan is now; Gone when none of its names holds it.
enum class Place
{
    Gone,
    Source,
    Temporary,
    Target
};

struct Entry
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
};

// The directory entry itself, a link not followed. An entry that cannot be
// looked at counts as there: nothing is moved onto it.
Entry entryAt(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {errno != ENOENT, 0, 0};
    return {true, quint64(status.st_dev), quint64(status.st_ino)};
}

bool holds(const QString& path, const Step& step)
{
    const Entry entry = entryAt(path);
    return entry.exists && entry.device == step.device && entry.inode == step.inode;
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
        break;
    }
    return QString();
}

Place locate(const Step& step)
{
    if (holds(step.temporary, step))
        return Place::Temporary;
    if (holds(step.target, step))
        return Place::Target;
    if (holds(step.source, step))
        return Place::Source;
    return Place::Gone;
}

// Moves an entry to a name nothing holds; never replaces a file.
bool moveEntry(const QString& from, const QString& to)
{
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the flag: look, then move.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !entryAt(to).exists && std::rename(fromName.constData(), toName.constData()) == 0;
}

// Whether every file not at its destination yet can get there: the name is
// free, or held by a file of the plan that moves away first.
bool canGo(const QList<Step>& steps, const QList<Place>& places, Place destination)
{
    QSet<QString> leaving;
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (place != Place::Gone && place != destination && place != Place::Temporary)
            leaving.insert(pathAt(steps.at(i), place));
    }
    for (int i = 0; i < steps.size(); ++i) {
        const Place place = places.at(i);
        if (place == Place::Gone || place == destination)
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
        if (place != Place::Gone && place != destination && place != Place::Temporary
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
    if (places.contains(Place::Temporary) || (anySource && anyTarget))
        return IQRenameRecovery::Outcome::Incomplete;
    return anySource ? IQRenameRecovery::Outcome::Undone : IQRenameRecovery::Outcome::Finished;
}

} // namespace

IQRenameRecovery::Report IQRenameRecovery::recover(const QList<Step>& steps, bool* moved)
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
    if (moved)
        *moved = places != before;

    Report report;
    report.outcome = outcomeOf(places);
    for (int i = 0; i < steps.size(); ++i) {
        if (places.at(i) == Place::Gone)
            continue;
        report.files.append(
            {steps.at(i).source, pathAt(steps.at(i), places.at(i)), 0, places.at(i) != Place::Temporary});
    }
    return report;
}

QList<IQRenameRecovery::Report> IQRenameRecovery::recoverAll()
{
    // The start of the program and a rename may both look at once.
    static QMutex oneAtATime;
    const QMutexLocker lock(&oneAtATime);
    QList<Report> reports;
    for (const IQRenameJournal::Left& journal : IQRenameJournal::leftBehind()) {
        if (!journal.trusted) {
            Report report;
            report.outcome = Outcome::SetAside;
            report.journal = IQRenameJournal::setAside(journal.file);
            reports.append(report);
            continue;
        }
        bool moved = false;
        const Report report = recover(journal.steps, &moved);
        const bool hidden = std::any_of(report.files.cbegin(), report.files.cend(),
                                        [](const RenameResult& file) { return !file.success; });
        // Kept while a file is hidden, for the next try.
        if (!hidden)
            IQRenameJournal::discard(journal.file);
        if (moved || report.outcome == Outcome::Incomplete)
            reports.append(report);
    }
    return reports;
}
