#include "pipeline/iqrenamethread.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>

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

// A name in the file's folder that nothing holds, for the first step.
QString temporaryPath(const QString& source, const QSet<QString>& claimed)
{
    const QFileInfo info(source);
    const QString folder = info.path() + QLatin1Char('/');
    QString path = folder + IQRenameJournal::temporaryName(info.fileName());
    for (int n = 1; onDisk(path) || claimed.contains(path); ++n)
        path = folder + IQRenameJournal::temporaryName(info.fileName(), n);
    return path;
}

// Each file's step of the plan, its paths as the journal keeps them; -1 for
// a file that keeps its name or cannot be renamed. errors gets, per file, why
// it cannot be looked at (ENOENT: it is gone), or 0.
QList<int> planSteps(const QStringList& files, const QStringList& targets, QList<IQRenameJournal::Step>* steps,
                     QList<int>* errors)
{
    QList<int> stepOf;
    QSet<QString> claimed;
    for (int i = 0; i < files.size(); ++i) {
        stepOf.append(-1);
        errors->append(0);
        if (targets.at(i).isEmpty())
            continue;
        IQRenameJournal::Step step;
        step.source = entryPath(files.at(i));
        step.target = entryPath(targets.at(i));
        if (step.source == step.target || QFileInfo(step.source).path() != QFileInfo(step.target).path())
            continue;
        // Regular files only: a folder or a link among the files is not renamed.
        struct stat status;
        if (::lstat(QFile::encodeName(step.source).constData(), &status) != 0) {
            (*errors)[i] = errno;
            continue;
        }
        if (!S_ISREG(status.st_mode))
            continue;
        step.device = quint64(status.st_dev);
        step.inode = quint64(status.st_ino);
        step.temporary = temporaryPath(step.source, claimed);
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

// Back to the file's own name; when another file took it meanwhile, to the
// next free name after it, and only then: any other error (a folder made
// read-only, a full disk) would meet every numbered name too. Returns where
// the file is now: the temporary name when it could not move, also when it
// is not there any more.
QString moveBack(const QString& temporary, const QString& source)
{
    const QFileInfo info(source);
    for (int n = 0; n < 10000; ++n) {
        const QString path = info.absolutePath() + QLatin1Char('/') + steppedFileName(info.fileName(), n);
        const int error = IQRenameRecovery::move(temporary, path);
        if (error == 0)
            return path;
        if (error != EEXIST)
            break;
    }
    return temporary;
}

} // namespace

IQRenameThread::IQRenameThread(const QStringList& files, const IQConvertSettings* settings,
                               const QString& targetFolder, int mode)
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
    for (int i = 0; i < files.size(); ++i) {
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
    // The plan goes to the journal before any file moves; without it a crash
    // could leave files under hidden names, so no plan, no rename.
    QList<IQRenameJournal::Step> steps;
    // Per file, why it did not get its new name, as far as known.
    QList<int> errors;
    const QList<int> stepOf = planSteps(files, targets, &steps, &errors);
    QString reason;
    IQRenameJournal journal;
    if (!steps.isEmpty() && !journal.record(steps, &reason)) {
        emit renameRefused(reason);
        return {};
    }
    reached(Stage::Planned, -1);

    // A move fails for good (a folder made read-only, a full disk, a share
    // gone) on every file alike: once one has, no file moves on, each hidden
    // one is tried once on its way back, and the journal keeps the rest. A
    // file gone or a name too long stays with its file: the others go on.
    int lastingError = 0;
    const auto failedForGood = [&](int error) {
        if (error != 0 && error != EEXIST && !isFileError(error) && lastingError == 0)
            lastingError = error;
        return lastingError != 0;
    };

    // First step: every file that changes its name goes to a temporary one.
    QList<bool> hidden(files.size(), false);
    for (int i = 0; i < files.size() && !stopRequested; ++i) {
        const int step = stepOf.at(i);
        if (step < 0)
            continue;
        const int error = IQRenameRecovery::move(steps.at(step).source, steps.at(step).temporary);
        hidden[i] = error == 0;
        errors[i] = error;
        if (hidden.at(i))
            reached(Stage::Temporary, i);
        if (failedForGood(error))
            break;
    }

    QList<RenameResult> results;
    // The files that could go neither on nor back.
    QList<IQRenameJournal::Step> stillHidden;
    int i = 0;
    for (; i < files.size() && !stopRequested && lastingError == 0; ++i) {
        RenameResult result = beginFile(i, targets);
        const int step = stepOf.at(i);
        if (hidden.at(i)) {
            const int error = IQRenameRecovery::move(steps.at(step).temporary, steps.at(step).target);
            result.success = error == 0;
            if (!result.success) {
                result.error = error;
                failedForGood(error);
                const QString now = moveBack(steps.at(step).temporary, steps.at(step).source);
                if (now != steps.at(step).source)
                    result.target = inFolderOf(files.at(i), now);
                if (now == steps.at(step).temporary) {
                    // Gone from its hidden name too: nothing is left to put back.
                    if (onDisk(now))
                        stillHidden.append(steps.at(step));
                    else
                        result.target = files.at(i);
                }
            }
            reached(Stage::Final, i);
        } else if (!targets.at(i).isEmpty() && entryPath(result.target) == entryPath(files.at(i))) {
            result.success = QFileInfo::exists(files.at(i)); // keeps its name
        } else {
            result.error = errors.at(i);
        }
        results.append(result);
    }

    // The files not handled go back to their names: after a stop each one, a
    // stop that comes while they go back (after a failure) ends it before
    // the next. Those left hidden stay in the journal.
    const bool stoppedBefore = stopRequested;
    for (; i < files.size(); ++i) {
        RenameResult result;
        result.source = files.at(i);
        result.target = files.at(i);
        result.mode = mode;
        const int step = stepOf.at(i);
        if (!hidden.at(i)) {
            // After a failure each file is told of, unchanged: a success only
            // where its name was to stay, else with its own error or the one
            // that ended the rename. After a stop, nothing.
            if (lastingError != 0) {
                result.success = step < 0 && !targets.at(i).isEmpty()
                    && entryPath(targets.at(i)) == entryPath(files.at(i)) && QFileInfo::exists(files.at(i));
                if (!result.success)
                    result.error = errors.at(i) != 0 ? errors.at(i) : lastingError;
                results.append(result);
            }
            continue;
        }
        if (!stoppedBefore && stopRequested) {
            stillHidden.append(steps.at(step));
            result.target = inFolderOf(files.at(i), steps.at(step).temporary);
            result.error = lastingError;
            results.append(result);
            continue;
        }
        const QString now = moveBack(steps.at(step).temporary, steps.at(step).source);
        reached(Stage::Back, i);
        if (now == steps.at(step).temporary)
            stillHidden.append(steps.at(step));
        // Told when it is not back under its name (another file took it, or
        // it is still hidden) or when a failure kept it from its new one.
        if (now != steps.at(step).source || lastingError != 0) {
            result.target = inFolderOf(files.at(i), now);
            result.error = lastingError;
            results.append(result);
        }
    }
    // A file still hidden keeps the journal, narrowed to such files, for the
    // next start or rename to try again; should narrowing fail, the whole
    // plan stays.
    if (stillHidden.isEmpty())
        journal.clear();
    else
        journal.record(stillHidden);
    return results;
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

void IQRenameThread::reached(Stage, int)
{
}

void IQRenameThread::stop()
{
    stopRequested = true;
}
