#include "pipeline/iqrenamethread.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <QDir>
#include <QHash>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pipeline/iqoutputformat.h"
#include "pipeline/iqoutputnaming.h"
#include "pipeline/iqrenamejournal.h"

namespace {

// Name and extension split at the last dot. A name with no dot, or whose
// only dot leads it (".hidden"), has no extension.
void splitFileName(const QString& fileName, QString* stem, QString* extension)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        *stem = fileName;
        extension->clear();
    } else {
        *stem = fileName.left(dot);
        *extension = fileName.mid(dot + 1);
    }
}

// The n-th free-name step of a file name: photo_1.jpg, then photo_1_1.jpg.
QString steppedFileName(const QString& fileName, int n)
{
    QString stem;
    QString extension;
    splitFileName(fileName, &stem, &extension);
    return IQOutputNaming::fileName(stem, extension, n);
}

QString entryPath(const QString& path)
{
    return IQOutputNaming::entryPath(path);
}

// What a listed file is, whatever path leads to it: its folder's disk and
// inode with its name, so that one folder reached two ways (a link, a bind
// mount) is one folder, while two hard links stay two files.
QString listingKey(const QString& path)
{
    struct stat status;
    const QFileInfo info(path);
    if (::stat(QFile::encodeName(info.path()).constData(), &status) != 0)
        return entryPath(path);
    return QStringLiteral("%1:%2/").arg(quint64(status.st_dev)).arg(quint64(status.st_ino)) + info.fileName();
}

// The name of path in the folder of file as the caller gave it, so that the
// caller finds its file again under its own spelling of the folder.
QString inFolderOf(const QString& file, const QString& path)
{
    return QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(path).fileName();
}

bool onDisk(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The folders of a rename, each held open from the plan on: every move goes
// through the folder opened, so a folder swapped or moved meanwhile is never
// taken for another, and when another program moves one away the rename
// learns that it went and where to.
class WatchedFolders
{
public:
    WatchedFolders() = default;
    ~WatchedFolders()
    {
        for (const Folder& folder : std::as_const(folders)) {
            if (folder.descriptor >= 0)
                ::close(folder.descriptor);
        }
    }
    WatchedFolders(const WatchedFolders&) = delete;
    WatchedFolders& operator=(const WatchedFolders&) = delete;

    void watch(const QString& path)
    {
        if (folders.contains(path))
            return;
        Folder folder;
        // Not one descriptor per folder of a selection spread over thousands:
        // past the bound a folder is reached by its path, and one that goes
        // fails its files one by one.
        if (folders.size() < kMaximumWatched)
            folder.descriptor = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder.descriptor >= 0
            && !IQRenameJournal::identifyFolder(folder.descriptor, &folder.fileSystem, &folder.device, &folder.inode)) {
            ::close(folder.descriptor);
            folder.descriptor = -1;
        }
        folders.insert(path, folder);
    }

    // Gives step the identity of its folder, when it is held.
    void identify(IQRenameJournal::Step* step) const
    {
        const Folder folder = folders.value(QFileInfo(step->source).path());
        if (folder.descriptor < 0)
            return;
        step->fileSystem = folder.fileSystem;
        step->folderDevice = folder.device;
        step->folderInode = folder.inode;
    }

    // The entry name in the folder at path, a link not followed: 0, or the
    // system's error.
    int look(const QString& path, const QString& name, struct stat* status) const
    {
        const int descriptor = folders.value(path).descriptor;
        const QByteArray encoded = QFile::encodeName(descriptor >= 0 ? name : path + QLatin1Char('/') + name);
        return ::fstatat(descriptor >= 0 ? descriptor : AT_FDCWD, encoded.constData(), status, AT_SYMLINK_NOFOLLOW) == 0
            ? 0
            : errno;
    }

    // Moves an entry of the folder at path to a name nothing holds there,
    // through the folder opened: 0, or the system's error.
    int move(const QString& path, const QString& from, const QString& to) const
    {
        const int descriptor = folders.value(path).descriptor;
        if (descriptor < 0)
            return IQRenameRecovery::move(path + QLatin1Char('/') + from, path + QLatin1Char('/') + to);
        return IQRenameRecovery::moveAt(descriptor, from, to);
    }

    // Whether the folder is no longer under its path: moved, renamed or
    // deleted by another program. Once it is, where it went is kept.
    bool gone(const QString& path)
    {
        const auto folder = folders.find(path);
        if (folder == folders.end() || folder->descriptor < 0)
            return false;
        if (folder->gone)
            return true;
        if (isFolder(path, *folder))
            return false;
        folder->gone = true;
        find(*folder);
        return true;
    }

    // Looks again where each folder that went is now: the place told is the
    // one it has when the rename ends.
    void refresh()
    {
        for (Folder& folder : folders) {
            if (folder.gone)
                find(folder);
        }
    }

    // path where it is now: itself while its folder is in place, in the
    // folder's new place once another program moved it, empty when the
    // folder went and could not be found.
    QString now(const QString& path) const
    {
        const QFileInfo info(path);
        const auto folder = folders.constFind(info.path());
        if (folder == folders.cend() || !folder->gone)
            return path;
        return folder->now.isEmpty() ? QString() : folder->now + QLatin1Char('/') + info.fileName();
    }

private:
    static constexpr qsizetype kMaximumWatched = 256;

    struct Folder
    {
        int descriptor = -1;
        quint64 fileSystem = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool gone = false;
        QString now;
    };

    static bool isFolder(const QString& path, const Folder& folder)
    {
        struct stat status;
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 && quint64(status.st_dev) == folder.device
            && quint64(status.st_ino) == folder.inode;
    }

    // The system's name for the open folder: its new place, unless it was
    // deleted (or is out of this process's reach).
    static void find(Folder& folder)
    {
        folder.now.clear();
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder.descriptor);
        QByteArray name(4096, '\0');
        const ssize_t length = ::readlink(link.constData(), name.data(), size_t(name.size()));
        if (length > 0 && length < name.size()) {
            const QString now = QFile::decodeName(name.left(int(length)));
            if (QDir::isAbsolutePath(now) && isFolder(now, folder))
                folder.now = now;
        }
    }

    QHash<QString, Folder> folders;
};

// A name in the file's folder that nothing holds, for the first step: it
// carries the rename's id and the file's own name.
QString temporaryPath(const QString& source, const QString& id, const QSet<QString>& claimed)
{
    const QFileInfo info(source);
    const QString folder = info.path() + QLatin1Char('/');
    QString path = folder + IQRenameJournal::temporaryName(info.fileName(), id, 0);
    for (int n = 1; onDisk(path) || claimed.contains(path); ++n)
        path = folder + IQRenameJournal::temporaryName(info.fileName(), id, n);
    return path;
}

// Each file's step of the plan, its paths as the journal keeps them; -1 for
// a file that keeps its name or cannot be renamed. errors gets, per file, why
// it cannot be looked at (ENOENT: it is gone), or 0; firstOf, per file, the
// index of the first listing of the same entry (the file itself, or one
// listed before it through another path to its folder): each entry is
// renamed once. Each folder is opened here, and each file looked at
// through it.
QList<int> planSteps(const QStringList& files, const QStringList& targets, const QString& id, WatchedFolders* folders,
                     QList<IQRenameJournal::Step>* steps, QList<int>* errors, QList<int>* firstOf)
{
    QList<int> stepOf;
    QSet<QString> claimed;
    QHash<QString, int> listed;
    for (int i = 0; i < files.size(); ++i) {
        stepOf.append(-1);
        errors->append(0);
        const QString key = listingKey(files.at(i));
        firstOf->append(int(listed.value(key, i)));
        if (firstOf->at(i) != i)
            continue;
        listed.insert(key, i);
        if (targets.at(i).isEmpty())
            continue;
        IQRenameJournal::Step step;
        step.source = entryPath(files.at(i));
        step.target = entryPath(targets.at(i));
        const QString folder = QFileInfo(step.source).path();
        if (step.source == step.target || folder != QFileInfo(step.target).path())
            continue;
        folders->watch(folder);
        // Regular files only: a folder or a link among the files is not renamed.
        struct stat status;
        const int error = folders->look(folder, QFileInfo(step.source).fileName(), &status);
        if (error != 0) {
            (*errors)[i] = error;
            continue;
        }
        if (!S_ISREG(status.st_mode))
            continue;
        step.device = quint64(status.st_dev);
        step.inode = quint64(status.st_ino);
        step.size = qint64(status.st_size);
        step.changed = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
        folders->identify(&step);
        step.temporary = temporaryPath(step.source, id, claimed);
        claimed.insert(step.temporary);
        stepOf[i] = int(steps->size());
        steps->append(step);
    }
    return stepOf;
}

// Errors of the one file: it went (another program moved or deleted it), or
// its new name is longer than the file system takes. Any other but a taken
// name (no rights, a read-only folder, a full disk, I/O) meets every file.
bool isFileError(int error)
{
    return error == ENOENT || error == ENAMETOOLONG;
}

// Back to the file's own name in its folder, wherever that is now; when
// another file took it meanwhile, to the next free name after it, and only
// then: any other error (a folder made read-only, a full disk) would meet
// every numbered name too. Returns the name the file has now: the temporary
// one when it could not move, also when it is not there any more.
QString moveBack(const WatchedFolders& folders, const QString& temporary, const QString& source)
{
    const QString folder = QFileInfo(source).path();
    const QString hidden = QFileInfo(temporary).fileName();
    for (int n = 0; n < 10000; ++n) {
        const QString name = steppedFileName(QFileInfo(source).fileName(), n);
        const int error = folders.move(folder, hidden, name);
        if (error == 0)
            return name;
        if (error != EEXIST)
            break;
    }
    return hidden;
}

} // namespace

IQRenameThread::IQRenameThread(const QStringList& files, const IQConvertSettings* settings, const QString& targetFolder,
                               int mode)
    : files(files)
    , settings(settings ? *settings : IQConvertSettings())
    , mode(mode)
    , targetFolder(targetFolder)
{
    qRegisterMetaType<RenameResult>("RenameResult");
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
    qRegisterMetaType<QList<IQRenameRecovery::Report>>("QList<IQRenameRecovery::Report>");
}

IQRenameThread::~IQRenameThread() = default;

QString IQRenameThread::targetFileName(const QString& file, const IQConvertSettings& settings, int number)
{
    QString stem;
    QString extension;
    splitFileName(QFileInfo(file).fileName(), &stem, &extension);
    const QString name = settings.renameNewName.isEmpty() ? stem : settings.renameNewName;
    return IQOutputNaming::fileName(
        IQOutputNaming::stem(settings.renamePrefix, name, settings.renameSuffix, number, true), extension);
}

bool IQRenameThread::validNameParts(const IQConvertSettings& settings)
{
    return IQOutputNaming::validNameParts(settings);
}

QStringList IQRenameThread::plannedTargets(const QStringList& files, const IQConvertSettings& settings,
                                           const QString& targetFolder, int mode, QList<bool>* clashes)
{
    QStringList targets;
    if (clashes)
        clashes->clear();
    const bool valid = validNameParts(settings);
    IQOutputNaming naming;
    // Renamed in place, the batch's own files leave their names in the first step.
    if (mode == 0)
        naming.leave(files);
    const int first = IQOutputNaming::firstNumber(settings.renameStart, int(files.size()));
    // A file listed twice (once through a link to its folder) is renamed
    // once: a later listing gets the name of the first.
    QHash<QString, int> listed;
    for (int i = 0; i < files.size(); ++i) {
        if (mode == 0) {
            const QString key = listingKey(files.at(i));
            const int earlier = int(listed.value(key, -1));
            if (earlier >= 0) {
                targets << (targets.at(earlier).isEmpty() ? QString() : inFolderOf(files.at(i), targets.at(earlier)));
                if (clashes)
                    clashes->append(clashes->at(earlier));
                continue;
            }
            listed.insert(key, i);
        }
        const QString folder = mode == 0 ? QFileInfo(files.at(i)).absolutePath() : targetFolder;
        if (!valid || folder.isEmpty()) {
            targets << QString();
            if (clashes)
                clashes->append(false);
            continue;
        }
        QString stem;
        QString extension;
        splitFileName(targetFileName(files.at(i), settings, first + i), &stem, &extension);
        int step = 0;
        targets << naming.claim(folder, stem, extension, QString(), &step);
        if (clashes)
            clashes->append(step > 0);
    }
    return targets;
}

RenameResult IQRenameThread::beginFile(int index, const QStringList& targets)
{
    const QString& source = files.at(index);
    emit renaming(index, source);
    RenameResult result;
    result.source = source;
    result.mode = mode;
    // A refused file is reported under the bare name it would have had.
    result.target = targets.at(index).isEmpty()
        ? targetFileName(source, settings, IQOutputNaming::firstNumber(settings.renameStart, int(files.size())) + index)
        : targets.at(index);
    return result;
}

QList<RenameResult> IQRenameThread::renameInPlace(const QStringList& targets)
{
    using Step = IQRenameJournal::Step;
    // The plan goes to the journal before any file moves; without it a crash
    // could leave files under hidden names, so no plan, no rename.
    IQRenameJournal journal;
    WatchedFolders folders;
    QList<Step> steps;
    // Per file, why it did not get its new name, as far as known.
    QList<int> errors;
    QList<int> firstOf;
    const QList<int> stepOf = planSteps(files, targets, journal.id(), &folders, &steps, &errors, &firstOf);
    QString reason;
    if (!steps.isEmpty() && !journal.record(steps, &reason)) {
        emit renameRefused(reason);
        return {};
    }
    reached(Stage::Planned, -1);

    const auto folderOf = [&](int step) { return QFileInfo(steps.at(step).source).path(); };
    const auto nameOf = [](const QString& path) { return QFileInfo(path).fileName(); };

    // A move fails for good (a folder made read-only, a full disk, a share
    // gone, a folder moved away) on every file alike: once one has, no file
    // moves on, each hidden one is tried once on its way back, and the
    // journal keeps the rest. A file gone from a folder still in place or a
    // name too long stays with its file: the others go on.
    int lastingError = 0;
    QString goneFolder;
    // The rename stops at the first sign that a folder of it left its path.
    const auto folderLeft = [&](int index) {
        const int step = stepOf.at(index);
        if (lastingError == 0 && step >= 0 && folders.gone(folderOf(step))) {
            lastingError = ENOENT;
            goneFolder = QFileInfo(files.at(index)).path();
        }
        return lastingError != 0;
    };
    const auto failedForGood = [&](int index, int error) {
        if (error == 0 || error == EEXIST || lastingError != 0)
            return lastingError != 0;
        if (!folderLeft(index) && !isFileError(error))
            lastingError = error;
        return lastingError != 0;
    };

    // First step: every file that changes its name goes to a temporary one.
    QList<bool> hidden(files.size(), false);
    for (int i = 0; i < files.size() && !stopRequested; ++i) {
        const int step = stepOf.at(i);
        if (step < 0)
            continue;
        if (folderLeft(i))
            break;
        const int error = folders.move(folderOf(step), nameOf(steps.at(step).source), nameOf(steps.at(step).temporary));
        hidden[i] = error == 0;
        errors[i] = error;
        if (hidden.at(i))
            reached(Stage::Temporary, i);
        if (failedForGood(i, error))
            break;
    }

    // Targets are kept as planned, in the folder's first place, and told
    // where they are once the rename ends.
    QList<std::optional<RenameResult>> results(files.size());
    // The files that could go neither on nor back.
    QList<Step> stillHidden;
    // Back from its hidden name to its own, through its folder wherever that
    // is now; returns where the file is: its hidden name when it could not
    // move (kept in the journal), its own name when another program deleted
    // it meanwhile.
    const auto putBack = [&](int index) {
        const Step& step = steps.at(stepOf.at(index));
        const QString name = moveBack(folders, step.temporary, step.source);
        if (name != nameOf(step.temporary))
            return folderOf(stepOf.at(index)) + QLatin1Char('/') + name;
        struct stat status;
        if (folders.look(folderOf(stepOf.at(index)), name, &status) == ENOENT)
            return step.source; // gone from its hidden name too: nothing is left to put back
        stillHidden.append(step);
        return step.temporary;
    };

    int i = 0;
    for (; i < files.size() && !stopRequested && lastingError == 0; ++i) {
        if (firstOf.at(i) != i)
            continue; // told as its first listing
        const int step = stepOf.at(i);
        if (hidden.at(i) && folderLeft(i))
            break; // it goes back with the rest, below
        RenameResult result = beginFile(i, targets);
        if (hidden.at(i)) {
            const int error
                = folders.move(folderOf(step), nameOf(steps.at(step).temporary), nameOf(steps.at(step).target));
            result.success = error == 0;
            result.target = steps.at(step).target;
            if (!result.success) {
                result.error = error;
                if (failedForGood(i, error) && !goneFolder.isEmpty())
                    break;
                result.target = putBack(i);
            }
            reached(Stage::Final, i);
        } else if (!targets.at(i).isEmpty() && entryPath(result.target) == entryPath(files.at(i))) {
            result.success = QFileInfo::exists(files.at(i)); // keeps its name
        } else {
            result.error = errors.at(i);
            result.target = files.at(i);
        }
        results[i] = result;
    }

    // The files not handled go back to their names: after a stop each one, a
    // stop that comes while they go back (after a failure) ends it before
    // the next. Those left hidden stay in the journal.
    const bool stoppedBefore = stopRequested;
    for (; i < files.size(); ++i) {
        if (firstOf.at(i) != i)
            continue;
        RenameResult result;
        result.source = files.at(i);
        result.mode = mode;
        const int step = stepOf.at(i);
        result.target = step >= 0 ? steps.at(step).source : files.at(i);
        if (!hidden.at(i)) {
            // After a failure each file is told of, unchanged: a success only
            // where its name was to stay, else with its own error or the one
            // that ended the rename. After a stop, nothing.
            if (lastingError != 0) {
                result.success = step < 0 && !targets.at(i).isEmpty()
                    && entryPath(targets.at(i)) == entryPath(files.at(i)) && QFileInfo::exists(files.at(i));
                if (!result.success)
                    result.error = errors.at(i) != 0 ? errors.at(i) : lastingError;
                results[i] = result;
            }
            continue;
        }
        if (!stoppedBefore && stopRequested) {
            stillHidden.append(steps.at(step));
            result.target = steps.at(step).temporary;
            result.error = lastingError;
            results[i] = result;
            continue;
        }
        const QString now = putBack(i);
        reached(Stage::Back, i);
        // Told when it is not back under its name (another file took it, or
        // it is still hidden) or when a failure kept it from its new one.
        if (now != steps.at(step).source || lastingError != 0) {
            result.target = now;
            result.error = lastingError;
            results[i] = result;
        }
    }

    // Each file is told where it is as the rename ends: in its folder's
    // place now, in the caller's spelling while the folder is in place; a
    // second listing of a file is told as its first.
    folders.refresh();
    const auto told = [&](int index, const QString& path) {
        const QString folder = QFileInfo(entryPath(files.at(index))).path();
        const QString inEntry = QFileInfo(path).path() == QFileInfo(files.at(index)).path()
            ? folder + QLatin1Char('/') + QFileInfo(path).fileName()
            : path;
        const QString now = folders.now(inEntry);
        if (now.isEmpty())
            return path;
        return QFileInfo(now).path() == folder ? inFolderOf(files.at(index), now) : now;
    };
    QList<RenameResult> list;
    for (int j = 0; j < files.size(); ++j) {
        std::optional<RenameResult> result = results.at(firstOf.at(j));
        if (!result)
            continue;
        const int step = stepOf.at(firstOf.at(j));
        result->target = told(firstOf.at(j), result->target);
        // Ended by a folder that went: its files say which.
        const bool inGone = step >= 0 && folders.gone(folderOf(step));
        if (!goneFolder.isEmpty() && !result->success && (inGone || errors.at(firstOf.at(j)) == 0))
            result->goneFolder = goneFolder;
        if (firstOf.at(j) != j) {
            const bool inPlace = QFileInfo(result->target).path() == QFileInfo(files.at(firstOf.at(j))).path();
            result->source = files.at(j);
            result->target = inPlace ? inFolderOf(files.at(j), result->target) : result->target;
        }
        list.append(*result);
    }
    // A file still hidden keeps the journal, narrowed to such files and
    // their folders' places now, for the next start or rename to try again;
    // should narrowing fail, the whole plan stays.
    if (stillHidden.isEmpty()) {
        journal.clear();
    } else {
        for (Step& step : stillHidden) {
            for (QString* path : {&step.source, &step.temporary, &step.target}) {
                const QString now = folders.now(*path);
                if (!now.isEmpty())
                    *path = now;
            }
        }
        journal.record(stillHidden);
    }
    return list;
}

QList<RenameResult> IQRenameThread::copyToFolder(const QStringList& targets)
{
    QList<RenameResult> results;
    for (int i = 0; i < files.size(); ++i) {
        if (stopRequested)
            break;
        RenameResult result = beginFile(i, targets);
        if (!targets.at(i).isEmpty())
            result.success = QFile::copy(files.at(i), result.target); // never onto an existing file
        results.append(result);
    }
    return results;
}

void IQRenameThread::run()
{
    emit renamesStarted(files.size());
    const QList<IQRenameRecovery::Report> recovered = IQRenameRecovery::recoverAll();
    if (!recovered.isEmpty())
        emit interruptedRenameRecovered(recovered);
    const QStringList targets = plannedTargets(files, settings, targetFolder, mode);
    emit renameFinished(mode == 0 ? renameInPlace(targets) : copyToFolder(targets));
}

void IQRenameThread::reached(Stage, int) { }

void IQRenameThread::stop()
{
    stopRequested = true;
}
