#include "iqrenamethread.h"

#include <QFile>
#include <QFileInfo>

#include "iqoutputformat.h"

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
    const QFileInfo info(file);
    const QString name = settings.renameNewName.isEmpty() ? info.completeBaseName() : settings.renameNewName;
    return batchFileName(name, settings.renamePrefix, settings.renameSuffix, info.suffix(), number);
}

void IQRenameThread::run()
{
    emit renamesStarted(files.size());

    QList<RenameResult> results;
    for (int i = 0; i < files.size(); ++i) {
        if (stopRequested)
            break;
        const QString& source = files.at(i);
        emit renaming(i, source);

        const QFileInfo sourceInfo(source);
        const QString fileName = targetFileName(source, settings, i + settings.renameStart);
        const QString folder = mode == 0 ? sourceInfo.absolutePath() : targetFolder;

        RenameResult result;
        result.source = source;
        result.mode = mode;
        if (folder.isEmpty()) {
            // A copy into an unnamed folder would land at the root: refuse it.
            result.target = fileName;
        } else {
            result.target = uniqueFilePath(folder, fileName);
            // Case-sensitive: on Linux a case-only change is a real rename.
            if (QFileInfo(result.target).absoluteFilePath() == sourceInfo.absoluteFilePath())
                result.success = sourceInfo.exists();
            else if (mode == 0)
                result.success = QFile::rename(source, result.target);
            else
                result.success = QFile::copy(source, result.target);
        }
        results.append(result);
    }

    emit renameFinished(results);
}

void IQRenameThread::stop()
{
    stopRequested = true;
}
