#include "pipeline/iqrenamethread.h"

#include <QFile>
#include <QFileInfo>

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

QString absolutePath(const QString& path)
{
    return IQOutputNaming::canonicalPath(path);
}

QString temporaryBase(const QString& source)
{
    const QFileInfo info(source);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".renaming");
}

// A name in the file's folder that nothing holds, for the first step.
QString temporaryPath(const QString& source)
{
    const QString base = temporaryBase(source);
    QString path = base;
    for (int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = base + QString::number(n);
    return path;
}

// Only names the first step gives are moved back from a journal: a journal
// edited behind our back must not move any other file.
bool isTemporaryOf(const QString& temporary, const QString& source)
{
    const QString base = temporaryBase(source);
    if (!temporary.startsWith(base))
        return false;
    const QString rest = temporary.mid(base.size());
    bool number = rest.isEmpty();
    if (!number)
        rest.toInt(&number);
    return number;
}

// Back to the file's own name; when another file took it meanwhile, to the
// next free name after it. Returns where the file is now.
QString moveBack(const QString& temporary, const QString& source)
{
    const QFileInfo info(source);
    for (int n = 0; n < 10000; ++n) {
        const QString path = info.absolutePath() + QLatin1Char('/') + steppedFileName(info.fileName(), n);
        if (!QFileInfo::exists(path) && QFile::rename(temporary, path))
            return path;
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
    // The plan goes to the journal before any file moves, so that files a
    // crash leaves under temporary names can be brought back.
    QStringList planned;
    QList<IQRenameJournal::Step> steps;
    for (int i = 0; i < files.size(); ++i) {
        const QString& source = files.at(i);
        QString path;
        if (!targets.at(i).isEmpty() && absolutePath(targets.at(i)) != absolutePath(source)) {
            path = temporaryPath(source);
            steps.append({absolutePath(source), path, absolutePath(targets.at(i))});
        }
        planned << path;
    }
    if (!steps.isEmpty())
        IQRenameJournal::record(steps);

    // First step: every file that changes its name goes to a temporary one.
    QStringList temporary;
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = planned.at(i);
        temporary << (!path.isEmpty() && QFile::rename(files.at(i), path) ? path : QString());
    }

    QList<RenameResult> results;
    int i = 0;
    for (; i < files.size(); ++i) {
        if (stopRequested)
            break;
        const QString& source = files.at(i);
        RenameResult result = beginFile(i, targets);
        if (!temporary.at(i).isEmpty()) {
            // Qt refuses to rename onto an existing file.
            result.success = QFile::rename(temporary.at(i), result.target);
            if (!result.success) {
                const QString now = moveBack(temporary.at(i), source);
                if (absolutePath(now) != absolutePath(source))
                    result.target = now;
            }
        } else if (!targets.at(i).isEmpty() && absolutePath(result.target) == absolutePath(source)) {
            result.success = QFileInfo::exists(source); // keeps its name
        }
        results.append(result);
    }
    // Stopped: the files not handled go back to their names.
    for (; i < files.size(); ++i) {
        if (temporary.at(i).isEmpty())
            continue;
        const QString now = moveBack(temporary.at(i), files.at(i));
        if (absolutePath(now) != absolutePath(files.at(i))) {
            // Its name was given to another file: say where it is.
            RenameResult result;
            result.source = files.at(i);
            result.target = now;
            result.mode = mode;
            results.append(result);
        }
    }
    if (!steps.isEmpty())
        IQRenameJournal::clear();
    return results;
}

QList<RenameResult> IQRenameThread::recoverInterrupted()
{
    QList<RenameResult> recovered;
    for (const IQRenameJournal::Left& journal : IQRenameJournal::leftBehind()) {
        bool complete = true;
        for (const IQRenameJournal::Step& step : journal.steps) {
            const QString& temporary = step.temporary;
            if (!isTemporaryOf(temporary, step.source)
                || !(QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink()))
                continue;
            RenameResult result;
            result.source = step.source;
            result.mode = 0;
            // Finished when its new name is free, else back under its old one.
            const bool sameFolder = QFileInfo(step.target).absolutePath() == QFileInfo(step.source).absolutePath();
            if (sameFolder && !QFileInfo::exists(step.target) && !QFileInfo(step.target).isSymLink()
                && QFile::rename(temporary, step.target)) {
                result.target = step.target;
            } else {
                result.target = moveBack(temporary, step.source);
            }
            result.success = result.target != temporary;
            complete = complete && result.success;
            recovered.append(result);
        }
        // A file that could not be moved keeps the journal for the next try.
        if (complete)
            IQRenameJournal::discard(journal.file);
    }
    return recovered;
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
    const QStringList targets = plannedTargets(files, settings, targetFolder, mode);
    emit renameFinished(mode == 0 ? renameInPlace(targets) : copyToFolder(targets));
}

void IQRenameThread::stop()
{
    stopRequested = true;
}
