// Usage: iq-rename-helper <folder> <stage> <index> <start> [<application name> [--real]]
// Renames every file in folder in place (new name "renamed", numbered from
// start) and kills itself without any clean-up when the rename reaches
// stage ("planned", "temporary" or "final") for the file at index: a crash at
// that point. The folder may be reached through a link. Shares the data
// folder of tst_iqrenamethread (or of the named test, or with --real of the
// named program), where the rename journal lives. With RENAME_HELPER_REPLACE
// set to an index, another program saves over that file (a new file renamed
// onto its name, so a new inode) once the plan is saved, before it moves.
// With RENAME_HELPER_ALSO set to a path, that path is listed too, last: one
// of the files again through a link to its folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamethread.h"

namespace {

class CrashingRename : public IQRenameThread
{
public:
    CrashingRename(const QStringList& files, const IQConvertSettings* settings, Stage stage, int index)
        : IQRenameThread(files, settings, QString(), 0)
        , files(files)
        , stage(stage)
        , index(index)
    { }

protected:
    void reached(Stage now, int at) override
    {
        bool replaceSet = false;
        const int replace = qEnvironmentVariableIntValue("RENAME_HELPER_REPLACE", &replaceSet);
        if (now == Stage::Planned && replaceSet && replace >= 0 && replace < files.size()) {
            const QString edited = files.at(replace) + QStringLiteral(".saving");
            QFile file(edited);
            if (file.open(QIODevice::WriteOnly))
                file.write("replaced by another program");
            file.close();
            std::rename(QFile::encodeName(edited).constData(), QFile::encodeName(files.at(replace)).constData());
        }
        if (now == stage && at == index)
            ::kill(::getpid(), SIGKILL);
    }

private:
    QStringList files;
    Stage stage;
    int index;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    // The data folder of the test that starts it, or of the program itself.
    QCoreApplication::setApplicationName(argc > 5 ? QString::fromLocal8Bit(argv[5])
                                                  : QStringLiteral("tst_iqrenamethread"));
    QStandardPaths::setTestModeEnabled(argc < 7 || QByteArray(argv[6]) != "--real");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray stageName(argv[2]);
    const auto stage = stageName == "planned" ? IQRenameThread::Stage::Planned
        : stageName == "temporary"            ? IQRenameThread::Stage::Temporary
                                              : IQRenameThread::Stage::Final;
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        files << folder + QLatin1Char('/') + name;
    if (qEnvironmentVariableIsSet("RENAME_HELPER_ALSO"))
        files << qEnvironmentVariable("RENAME_HELPER_ALSO");

    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("renamed");
    settings.renameStart = QByteArray(argv[4]).toInt();
    CrashingRename worker(files, &settings, stage, QByteArray(argv[3]).toInt());
    worker.setAutoDelete(false);
    worker.run();
    return 1; // not reached when the kill came
}
