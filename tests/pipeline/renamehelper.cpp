// Usage: iq-rename-helper <folder> <index>
// Renames every file in folder in place (new name "renamed") and kills
// itself without any clean-up when the file at index is about to get its new
// name: a crash half-way through a rename. Shares the data folder of
// tst_iqrenamethread, where the rename journal lives.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamethread.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tst_iqrenamethread"));
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 3)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int killAt = QByteArray(argv[2]).toInt();
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        files << folder.filePath(name);

    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("renamed");
    settings.renameStart = 1;
    IQRenameThread worker(files, &settings, QString(), 0);
    worker.setAutoDelete(false);
    QObject::connect(&worker, &IQRenameThread::renaming, &worker,
                     [killAt](int index, const QString&) {
                         if (index == killAt)
                             ::kill(::getpid(), SIGKILL);
                     },
                     Qt::DirectConnection);
    worker.run();
    return 1; // not reached when the kill came
}
