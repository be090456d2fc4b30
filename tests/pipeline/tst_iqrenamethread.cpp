#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/iqrenamerecovery.h"
#include "pipeline/iqrenamethread.h"
#include "tests/testsupport/plainuser.h"
#include "tests/testsupport/renamefixtures.h"
#include "tests/testsupport/testfiles.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Every rename the process makes from a watched folder goes through here,
// counted, and from a given one on fails as a full disk would: a file system
// stand-in that the code under test cannot tell from the real one.
struct MoveWatch
{
    std::mutex guard;
    QByteArray folder; // empty: nothing watched
    int failFrom = -1; // the index of the first watched move that fails
    int failWith = 0;
    QList<std::pair<QString, int>> moves; // the moved entry's name, and 0 or the error

    bool watches(const char* path)
    {
        return !folder.isEmpty() && path && QByteArray(path).startsWith(folder);
    }
    // 0 to go on to the system, or the error to fail with.
    int failure()
    {
        return failFrom >= 0 && moves.size() >= failFrom ? failWith : 0;
    }
    void note(const char* path, int error)
    {
        moves.append({QFileInfo(QFile::decodeName(path)).fileName(), error});
    }
};

// The hidden name the rename gave the file called name in folder, whatever
// its rename's id; empty when there is none.
QString hiddenName(const QString& folder, const QString& name)
{
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IQRenameJournal::isTemporaryName(entry) && IQRenameJournal::ownNameOfHidden(entry) == name)
            return entry;
    }
    return QString();
}

MoveWatch& moveWatch()
{
    static MoveWatch watch;
    return watch;
}

template <typename Real, typename... Arguments>
int watchedMove(const char* from, Real real, Arguments... arguments)
{
    MoveWatch& watch = moveWatch();
    const std::lock_guard<std::mutex> lock(watch.guard);
    if (!watch.watches(from))
        return real(arguments...);
    const int failure = watch.failure();
    if (failure != 0) {
        watch.note(from, failure);
        errno = failure;
        return -1;
    }
    const int result = real(arguments...);
    watch.note(from, result == 0 ? 0 : errno);
    return result;
}

} // namespace

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    using Real = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "renameat2"));
    // A move within an open folder is watched by the folder's path.
    QByteArray path = from;
    if (fromFolder != AT_FDCWD) {
        QByteArray folder(4096, '\0');
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fromFolder);
        const ssize_t length = ::readlink(link.constData(), folder.data(), size_t(folder.size()));
        path = folder.left(int(qMax<ssize_t>(length, 0))) + '/' + from;
    }
    return watchedMove(path.constData(), real, fromFolder, from, toFolder, to, flags);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    return watchedMove(from, real, from, to);
}

class TestIQRenameThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void names_data();
    void names();
    void separatorsRefused_data();
    void separatorsRefused();
    void failedSecondStepUndoesFirst();
    void copiesLeaveSources();
    void neverReplaces();
    void caseOnlyRenameReallyRenames();
    void missingSourceFailsOthersGoOn();
    void copyWithoutFolderFails();
    void stopDuringSecondFile();
    void signalsInOrder();
    void workerOwnsItsSettings();
    void crashIsFinishedOrUndone_data();
    void crashIsFinishedOrUndone();
    void failedMoveBackKeepsJournal();
    void lastingFailureEndsTheRename_data();
    void lastingFailureEndsTheRename();
    void replacedFileComesBack_data();
    void replacedFileComesBack();
    void fileErrorsStayWithTheirFile_data();
    void fileErrorsStayWithTheirFile();
    void unsavedPlanRenamesNothing();
    void folderMovedDuringRename_data();
    void folderMovedDuringRename();
    void crashThenFolderAway_data();
    void crashThenFolderAway();
    void fileListedTwice_data();
    void fileListedTwice();
    void journalCutShort_data();
    void journalCutShort();
    void damagedJournalLeavesNothingHidden_data();
    void damagedJournalLeavesNothingHidden();
    void twoCardsOfOneLayout();
    void stopLookingStillFindsHiddenFiles();
};

void TestIQRenameThread::names_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("own names numbered")
        << QStringList{"a.jpg", "b.png"} << QString() << QString() << 1 << QStringList()
        << QStringList{"a_1.jpg", "b_2.png"};
    QTest::newRow("new name and prefix")
        << QStringList{"x.jpg", "y.jpg"} << "img_" << "trip" << 10 << QStringList()
        << QStringList{"img_trip_10.jpg", "img_trip_11.jpg"};
    QTest::newRow("no extension gets none")
        << QStringList{"readme"} << QString() << QString() << 1 << QStringList() << QStringList{"readme_1"};
    QTest::newRow("no extension, taken")
        << QStringList{"README"} << QString() << QString() << 1 << QStringList{"README_1"}
        << QStringList{"README_1_1"};
    QTest::newRow("leading dot is the name")
        << QStringList{".hidden"} << "x" << QString() << 1 << QStringList() << QStringList{"x.hidden_1"};
    // Names held only by files of the batch are free: they move first.
    QTest::newRow("renumbered from 2")
        << QStringList{"Photo_1.jpg", "Photo_2.jpg", "Photo_3.jpg"} << QString() << "Photo" << 2 << QStringList()
        << QStringList{"Photo_2.jpg", "Photo_3.jpg", "Photo_4.jpg"};
    QTest::newRow("renumbered, outside file kept")
        << QStringList{"Photo_1.jpg", "Photo_2.jpg"} << QString() << "Photo" << 2 << QStringList{"Photo_3.jpg"}
        << QStringList{"Photo_2.jpg", "Photo_3_1.jpg"};
    QTest::newRow("swap of two names")
        << QStringList{"p_2.png", "p_1.png"} << QString() << "p" << 1 << QStringList()
        << QStringList{"p_1.png", "p_2.png"};
    QTest::newRow("taken name steps on")
        << QStringList{"photo.jpg"} << QString() << QString() << 1 << QStringList{"photo_1.jpg"}
        << QStringList{"photo_1_1.jpg"};
    QTest::newRow("percent signs stay")
        << QStringList{"100%1.jpg"} << "%2" << QString() << 1 << QStringList() << QStringList{"%2100%1_1.jpg"};
}

void TestIQRenameThread::names()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QStringList paths;
    for (const QString& name : sources) {
        paths << dir.filePath(name);
        writeFile(paths.last(), name.toUtf8());
    }
    for (const QString& name : existing)
        writeFile(dir.filePath(name), "taken");

    IQConvertSettings settings;
    settings.renameEnabled = false; // the flag is not consulted
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameStart = start;
    auto* worker = new IQRenameThread(paths, &settings, QString(), 0);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), sources.size());
    for (int i = 0; i < sources.size(); ++i) {
        QCOMPARE(results[i].source, paths[i]);
        QCOMPARE(results[i].target, dir.filePath(expected[i]));
        QCOMPARE(results[i].mode, 0);
        QVERIFY(results[i].success);
        QVERIFY(expected.contains(sources[i]) || !QFile::exists(paths[i]));
        QCOMPARE(readFile(dir.filePath(expected[i])), sources[i].toUtf8());
    }
    for (const QString& name : existing)
        QCOMPARE(readFile(dir.filePath(name)), QByteArray("taken"));
    // Nothing left behind under a temporary name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), sources.size() + existing.size());
}

void TestIQRenameThread::separatorsRefused_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("mode");
    QTest::newRow("new name climbs out") << QString() << QString() << "../escaped" << 0;
    QTest::newRow("prefix names a folder") << "sub/" << QString() << QString() << 0;
    QTest::newRow("suffix with backslash") << QString() << "a\\b" << QString() << 0;
    QTest::newRow("copy climbs out") << QString() << QString() << "../escaped" << 1;
}

void TestIQRenameThread::separatorsRefused()
{
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("in/sub"));
    QVERIFY(QDir(dir.path()).mkpath("out"));
    const QString path = dir.filePath("in/a.jpg");
    writeFile(path, "a");
    IQConvertSettings settings;
    settings.renamePrefix = prefix;
    settings.renameSuffix = suffix;
    settings.renameNewName = newName;
    QVERIFY(!IQRenameThread::validNameParts(settings));
    auto* worker = new IQRenameThread({path}, &settings, dir.filePath("out/sub"), mode);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 1);
    QVERIFY(!results[0].success);
    QCOMPARE(readFile(path), QByteArray("a"));
    QCOMPARE(QDir(dir.filePath("in")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(QDir(dir.filePath("in/sub")).isEmpty());
    QVERIFY(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestIQRenameThread::failedSecondStepUndoesFirst()
{
    QTemporaryDir dir;
    const QStringList paths{dir.filePath("a.jpg"), dir.filePath("b.jpg")};
    writeFile(paths[0], "a");
    writeFile(paths[1], "b");
    IQConvertSettings settings;
    IQRenameThread worker(paths, &settings, QString(), 0);
    // Another program takes the first target after the plan was made.
    connect(&worker, &IQRenameThread::renaming, &worker, [&](int index) {
        if (index == 0)
            writeFile(dir.filePath("a_1.jpg"), "other");
    }, Qt::DirectConnection);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();

    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), 2);
    QVERIFY(!results[0].success);
    QCOMPARE(readFile(dir.filePath("a_1.jpg")), QByteArray("other"));
    QCOMPARE(readFile(paths[0]), QByteArray("a"));
    QVERIFY(results[1].success);
    QCOMPARE(readFile(dir.filePath("b_2.jpg")), QByteArray("b"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.jpg", "a_1.jpg", "b_2.jpg"}));
}

void TestIQRenameThread::copiesLeaveSources()
{
    QTemporaryDir from;
    QTemporaryDir to;
    writeFile(from.filePath("x.jpg"), "x");
    writeFile(from.filePath("y.jpg"), "y");
    IQConvertSettings settings;
    settings.renamePrefix = "img_";
    settings.renameNewName = "trip";
    settings.renameStart = 10;
    auto* worker = new IQRenameThread({from.filePath("x.jpg"), from.filePath("y.jpg")}, &settings, to.path(), 1);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 2);
    QCOMPARE(results[0].target, to.filePath("img_trip_10.jpg"));
    QCOMPARE(results[1].target, to.filePath("img_trip_11.jpg"));
    QCOMPARE(results[0].mode, 1);
    QVERIFY(results[0].success && results[1].success);
    QCOMPARE(readFile(to.filePath("img_trip_10.jpg")), QByteArray("x"));
    QCOMPARE(readFile(to.filePath("img_trip_11.jpg")), QByteArray("y"));
    QCOMPARE(readFile(from.filePath("x.jpg")), QByteArray("x"));
    QCOMPARE(readFile(from.filePath("y.jpg")), QByteArray("y"));
}

void TestIQRenameThread::neverReplaces()
{
    // Copy mode into a folder that already holds the target and its first step.
    QTemporaryDir from;
    QTemporaryDir to;
    writeFile(from.filePath("a.jpg"), "new");
    writeFile(to.filePath("a_1.jpg"), "old");
    writeFile(to.filePath("a_1_1.jpg"), "older");
    IQConvertSettings settings;
    auto* worker = new IQRenameThread({from.filePath("a.jpg")}, &settings, to.path(), 1);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].target, to.filePath("a_1_2.jpg"));
    QVERIFY(results[0].success);
    QCOMPARE(readFile(to.filePath("a_1.jpg")), QByteArray("old"));
    QCOMPARE(readFile(to.filePath("a_1_1.jpg")), QByteArray("older"));
    QCOMPARE(readFile(to.filePath("a_1_2.jpg")), QByteArray("new"));
}

void TestIQRenameThread::caseOnlyRenameReallyRenames()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Trip_1.jpg"), "t");
    IQConvertSettings settings;
    settings.renameNewName = "trip";
    auto* worker = new IQRenameThread({dir.filePath("Trip_1.jpg")}, &settings, QString(), 0);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].target, dir.filePath("trip_1.jpg"));
    QVERIFY(results[0].success);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"trip_1.jpg"});
}

void TestIQRenameThread::missingSourceFailsOthersGoOn()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.jpg"), "a");
    writeFile(dir.filePath("c.jpg"), "c");
    const QStringList paths{dir.filePath("a.jpg"), dir.filePath("gone.jpg"), dir.filePath("c.jpg")};
    IQConvertSettings settings;
    auto* worker = new IQRenameThread(paths, &settings, QString(), 0);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 3);
    QVERIFY(results[0].success);
    QVERIFY(!results[1].success);
    QVERIFY(results[2].success);
    QVERIFY(QFile::exists(dir.filePath("c_3.jpg")));
    QVERIFY(!QFile::exists(results[1].target));
}

void TestIQRenameThread::copyWithoutFolderFails()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.jpg"), "a");
    IQConvertSettings settings;
    IQRenameThread worker({dir.filePath("a.jpg")}, &settings, QString(), 1);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();

    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), 1);
    QVERIFY(!results[0].success);
    QVERIFY(QFile::exists(dir.filePath("a.jpg")));
}

void TestIQRenameThread::stopDuringSecondFile()
{
    QTemporaryDir dir;
    QStringList paths;
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"}) {
        paths << dir.filePath(QString::fromLatin1(name));
        writeFile(paths.last(), name);
    }
    IQConvertSettings settings;
    auto* worker = new IQRenameThread(paths, &settings, QString(), 0);
    connect(worker, &IQRenameThread::renaming, worker, [worker](int index) {
        if (index == 1)
            worker->stop();
    }, Qt::DirectConnection);
    const QList<RenameResult> results = runRenameWorker(worker);
    delete worker;

    QCOMPARE(results.size(), 2);
    QVERIFY(QFile::exists(dir.filePath("1_1.jpg")));
    QVERIFY(QFile::exists(dir.filePath("2_2.jpg")));
    QVERIFY(QFile::exists(paths[2]));
    QVERIFY(QFile::exists(paths[3]));
}

void TestIQRenameThread::signalsInOrder()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.jpg"), "a");
    writeFile(dir.filePath("b.jpg"), "b");
    IQConvertSettings settings;
    IQRenameThread worker({dir.filePath("a.jpg"), dir.filePath("b.jpg")}, &settings, QString(), 0);
    QSignalSpy started(&worker, &IQRenameThread::renamesStarted);
    QSignalSpy renaming(&worker, &IQRenameThread::renaming);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();

    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0][0].toInt(), 2);
    QCOMPARE(renaming.size(), 2);
    QCOMPARE(renaming[0][0].toInt(), 0);
    QCOMPARE(renaming[0][1].toString(), dir.filePath("a.jpg"));
    QCOMPARE(renaming[1][0].toInt(), 1);
    QCOMPARE(finished.size(), 1);
}

void TestIQRenameThread::workerOwnsItsSettings()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.jpg"), "a");
    auto settings = std::make_unique<IQConvertSettings>();
    settings->renameNewName = "kept";
    IQRenameThread worker({dir.filePath("a.jpg")}, settings.get(), QString(), 0);
    // The caller's record may change or go away once the worker is made.
    settings->renameNewName = "changed";
    settings.reset();
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();

    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results[0].target, dir.filePath("kept_1.jpg"));
}

namespace {

// The name -> checksum of every entry in folder, hidden ones included.
QMap<QString, QByteArray> checksums(const QString& folder)
{
    QMap<QString, QByteArray> sums;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        sums.insert(name, QCryptographicHash::hash(readFile(dir.filePath(name)), QCryptographicHash::Sha256));
    return sums;
}

// The journals, whole or set aside; not the lists of folders beside them.
QStringList journals()
{
    QStringList found
        = QDir(IQRenameJournal::folder()).entryList({"renaming-*"}, QDir::Files | QDir::Hidden | QDir::System);
    found.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".folders")); });
    return found;
}

// A child process started without QProcess, which would collect it as soon
// as it ends: the test decides when it stops being a zombie.
pid_t spawn(const QStringList& arguments)
{
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// Waits until the child has ended, leaving it a zombie; its end signal.
int waitEndedKeptAsZombie(pid_t pid)
{
    siginfo_t info = {};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) != 0 || info.si_code != CLD_KILLED)
        return 0;
    return info.si_status;
}

void collect(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace

void TestIQRenameThread::crashIsFinishedOrUndone_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shifted"); // the new names are the batch's own old ones, moved up by one
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("moved"); // how many files the recovery moves
    // Who the journal's process id belongs to when the recovery starts: the
    // killed rename, collected ("ended") or not yet ("zombie"); another living
    // process ("other"); this process ("own").
    QTest::addColumn<QString>("owner");

    const int count = 20;
    for (const char* owner : {"ended", "zombie", "other", "own"}) {
        for (const bool link : {false, true}) {
            const char* const where = link ? "link" : "plain";
            const auto row = [&](const char* what, const char* stage, int index, bool shifted, bool finished) {
                const int moved = QByteArray(stage) == "planned" ? 0
                    : QByteArray(stage) == "temporary"            ? index + 1
                                                                  : count - index - 1;
                QTest::addRow("%s, %s: %s", owner, where, what)
                    << link << stage << index << shifted << finished << moved << owner;
            };
            row("plan saved, nothing moved", "planned", -1, false, false);
            row("first temporary", "temporary", 0, false, false);
            row("half the temporaries", "temporary", 9, false, false);
            row("every temporary", "temporary", 19, false, false);
            row("first new name", "final", 0, false, true);
            row("half the new names", "final", 9, false, true);
            row("every new name", "final", 19, false, true);
            row("shifted, half the temporaries", "temporary", 9, true, false);
            row("shifted, half the new names", "final", 9, true, true);
        }
    }
}

// A rename killed at any point leaves, once recovered, every file under its
// old name or every file under its new one: nothing hidden, no content
// changed. The recovery starts at once, whatever else answers to the
// journal's process id, and tells how many files it moved.
void TestIQRenameThread::crashIsFinishedOrUndone()
{
    QFETCH(bool, throughLink);
    QFETCH(QString, stage);
    QFETCH(int, index);
    QFETCH(bool, shifted);
    QFETCH(bool, finished);
    QFETCH(int, moved);
    QFETCH(QString, owner);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real");
    QVERIFY(QFile::link(real, dir.filePath("link")));
    const QString folder = throughLink ? dir.filePath("link") : real;
    const int count = 20;
    const int start = shifted ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const QString name = shifted ? QStringLiteral("renamed_%1.jpg").arg(i + 1)
                                     : QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(QDir(real).filePath(name), "picture " + name.toLatin1());
    }
    const QMap<QString, QByteArray> before = checksums(real);
    // The names the rename plans, in the order it takes the files.
    QMap<QString, QByteArray> after;
    const QStringList order = QDir(real).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < order.size(); ++i)
        after.insert(QStringLiteral("renamed_%1.jpg").arg(start + i), before.value(order.at(i)));

    const pid_t helper
        = spawn({QStringLiteral(RENAME_HELPER), folder, stage, QString::number(index), QString::number(start)});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    QCOMPARE(journals().size(), 1);
    const QString journal = QDir(IQRenameJournal::folder()).filePath(journals().first());
    pid_t other = -1;
    if (owner == "ended") {
        collect(helper);
    } else if (owner == "zombie") {
        // Not collected yet: to the system the id still names a process.
        QCOMPARE(::kill(helper, 0), 0);
    } else {
        collect(helper);
        qint64 id = QCoreApplication::applicationPid();
        if (owner == "other") {
            other = spawn({QStringLiteral("sleep"), QStringLiteral("600")});
            QVERIFY(other > 0);
            id = other;
        }
        QVERIFY(QFile::rename(journal, IQRenameJournal::folder() + QStringLiteral("/renaming-%1.json").arg(id)));
    }

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    if (owner == "zombie")
        collect(helper);
    if (other > 0) {
        ::kill(other, SIGKILL);
        collect(other);
    }
    QCOMPARE(checksums(real), finished ? after : before);
    QCOMPARE(reports.size(), 1);
    const IQRenameRecovery::Report& report = reports.first();
    QCOMPARE(report.outcome, finished ? IQRenameRecovery::Outcome::Finished : IQRenameRecovery::Outcome::Undone);
    QVERIFY(report.stuck.isEmpty());
    QCOMPARE(report.files.size(), moved);
    for (const RenameResult& file : report.files) {
        QVERIFY(file.success);
        QVERIFY(QFile::exists(file.target));
        QCOMPARE(file.target == file.source, !finished);
        // Told in the form the journal keeps: the folder resolved.
        QCOMPARE(QFileInfo(file.target).path(), QFileInfo(real).canonicalFilePath());
    }
    // Nothing is left to recover.
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
    QVERIFY(journals().isEmpty());
}

namespace {

// Makes the folder read-only for the second step: as root permissions stop
// nothing, so the second step runs as a plain user.
class FolderLockedAfterFirstStep : public IQRenameThread
{
public:
    FolderLockedAfterFirstStep(const QStringList& files, const IQConvertSettings* settings, const QString& folder)
        : IQRenameThread(files, settings, QString(), 0)
        , folder(folder)
        , last(int(files.size()) - 1)
    { }

    bool locked = false;

protected:
    void reached(Stage stage, int index) override
    {
        if (stage == Stage::Temporary && index == last) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther);
            user.emplace();
            locked = user->ok();
        } else if ((stage == Stage::Final || stage == Stage::Back) && index == last) {
            user.reset();
        }
    }

private:
    QString folder;
    int last;
    std::optional<PlainUser> user;
};

} // namespace

// Files that can go neither to their new names nor back keep the journal;
// the next recovery, the folder writable again, puts them back.
void TestIQRenameThread::failedMoveBackKeepsJournal()
{
    QTemporaryDir dir;
    QStringList paths;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        paths << dir.filePath(QString::fromLatin1(name));
        writeFile(paths.last(), name);
    }
    const QMap<QString, QByteArray> before = checksums(dir.path());
    IQConvertSettings settings;
    FolderLockedAfterFirstStep worker(paths, &settings, dir.path());
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();
    QVERIFY(worker.locked);

    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), paths.size());
    for (const RenameResult& result : results)
        QVERIFY(!result.success);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList());
    QCOMPARE(journals().size(), 1);

    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner));
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(reports[0].files.size(), paths.size());
    QCOMPARE(checksums(dir.path()), before);
    QVERIFY(journals().isEmpty());
}

namespace {

// The file a temporary name of the first step belongs to.
QString ownerOf(const QString& name)
{
    if (!IQRenameJournal::isTemporaryName(name))
        return name;
    QString owner = name.mid(1);
    owner.truncate(owner.lastIndexOf(QStringLiteral(".renaming")));
    return owner;
}

const QByteArray kReplaced("replaced by another program");

// Another program saves over path as editors and sync tools do: a new file
// renamed onto its name, which then holds a new inode.
void saveOver(const QString& path, const QByteArray& content)
{
    const QString saving = path + QStringLiteral(".saving");
    writeFile(saving, content);
    QCOMPARE(std::rename(QFile::encodeName(saving).constData(), QFile::encodeName(path).constData()), 0);
}

// Fails the moves from the folder for good part-way through the rename: made
// read-only (the rename then runs as a plain user, as root is refused
// nothing) or full. A stop may come as the first file is moved back.
class LastingFailure : public IQRenameThread
{
public:
    LastingFailure(const QStringList& files, const IQConvertSettings* settings, const QString& folder,
                   bool readOnly, bool stopMovingBack)
        : IQRenameThread(files, settings, QString(), 0)
        , paths(files)
        , folder(folder)
        , readOnly(readOnly)
        , stopMovingBack(stopMovingBack)
        , last(int(files.size()) - 1)
    { }

    bool locked = false;
    int movesAtStop = -1;
    int replace = -1; // the file another program saves over once the plan is made

protected:
    void reached(Stage stage, int index) override
    {
        if (stage == Stage::Planned && replace >= 0)
            saveOver(paths.at(replace), kReplaced);
        if (readOnly && stage == Stage::Temporary && index == last) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther);
            user.emplace();
            locked = user->ok();
        }
        if (stage != Stage::Back)
            return;
        if (stopMovingBack && movesAtStop < 0) {
            stop();
            const std::lock_guard<std::mutex> lock(moveWatch().guard);
            movesAtStop = int(moveWatch().moves.size());
        }
        // Root again for what follows the moves: the journal is narrowed.
        if (movesAtStop >= 0 || index == last)
            user.reset();
    }

private:
    QStringList paths;
    QString folder;
    bool readOnly;
    bool stopMovingBack;
    int last;
    std::optional<PlainUser> user;
};

} // namespace

void TestIQRenameThread::lastingFailureEndsTheRename_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("readOnly"); // else the disk fills up
    QTest::addColumn<int>("failFrom"); // the first move that fails on the full disk
    QTest::addColumn<bool>("stopMovingBack");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("folder made read-only, 2 000 files") << 2000 << true << -1 << false << QString();
    QTest::newRow("folder made read-only, cancelled moving back") << 20 << true << -1 << true << QString();
    QTest::newRow("disk full among the temporary names") << 20 << false << 7 << false << QString();
    QTest::newRow("disk full among the new names") << 20 << false << 20 + 6 << false << QString();
    QTest::newRow("disk full, cancelled moving back") << 20 << false << 20 + 6 << true << QString();
    // The dialog takes a prefix "."; the journal of such a rename is read back.
    QTest::newRow("folder made read-only, new names begin with a dot") << 679 << true << -1 << false << ".";
    QTest::newRow("disk full among the new names, which begin with a dot") << 20 << false << 20 + 6 << false << ".";
}

// A move that fails for another reason than a taken name fails the same way
// for every file: the rename ends, each file tried once more at most, the
// hidden ones kept in the journal for the next start, which puts them back.
void TestIQRenameThread::lastingFailureEndsTheRename()
{
    QFETCH(int, count);
    QFETCH(bool, readOnly);
    QFETCH(int, failFrom);
    QFETCH(bool, stopMovingBack);
    QFETCH(QString, prefix);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << dir.filePath(QStringLiteral("img_%1.png").arg(i, 4, 10, QLatin1Char('0')));
        writeFile(paths.last(), "picture " + QByteArray::number(i * 7919));
    }
    const QMap<QString, QByteArray> before = checksums(dir.path());
    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("trip");
    settings.renamePrefix = prefix;
    LastingFailure worker(paths, &settings, dir.path(), readOnly, stopMovingBack);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    {
        const std::lock_guard<std::mutex> lock(moveWatch().guard);
        moveWatch().folder = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/'));
        moveWatch().failFrom = failFrom;
        moveWatch().failWith = ENOSPC;
        moveWatch().moves.clear();
    }
    QElapsedTimer timer;
    timer.start();
    worker.run();
    const qint64 took = timer.elapsed();
    QList<std::pair<QString, int>> moves;
    {
        const std::lock_guard<std::mutex> lock(moveWatch().guard);
        moves = moveWatch().moves;
        moveWatch().folder.clear();
        moveWatch().failFrom = -1;
    }
    qInfo("%d files: %lld ms, %d moves", count, took, int(moves.size()));
    if (readOnly)
        QVERIFY(worker.locked);

    // After the first failure each file is tried once more at most.
    int first = 0;
    while (first < moves.size() && (moves.at(first).second == 0 || moves.at(first).second == EEXIST))
        ++first;
    QVERIFY2(first < moves.size(), "no move failed");
    QHash<QString, int> tries;
    for (int i = first + 1; i < moves.size(); ++i) {
        const QString file = ownerOf(moves.at(i).first);
        ++tries[file];
        QVERIFY2(tries.value(file) <= 1, qPrintable(file + QStringLiteral(" tried again")));
    }
    // Cancelled while moving back: no file is tried after the one in hand.
    if (stopMovingBack) {
        QVERIFY(worker.movesAtStop > 0);
        QCOMPARE(int(moves.size()), worker.movesAtStop);
    }

    // Every file is told of: under its new name, or not renamed.
    QCOMPARE(finished.size(), 1);
    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), count);
    QStringList hidden;
    int renamed = 0;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
        if (IQRenameJournal::isTemporaryName(name))
            hidden << dir.filePath(ownerOf(name));
        else if (name.startsWith(prefix + QLatin1String("trip_")))
            ++renamed;
    }
    QVERIFY(!hidden.isEmpty());
    int succeeded = 0;
    for (const RenameResult& result : results) {
        succeeded += result.success ? 1 : 0;
        // Each file not renamed is told why: the folder's or the disk's failure.
        if (!result.success)
            QCOMPARE(result.error, readOnly ? EACCES : ENOSPC);
    }
    QCOMPARE(succeeded, renamed);

    // The journal holds the hidden files, and only those.
    {
        const QList<IQRenameJournal::Left> left = IQRenameJournal::leftBehind();
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].trusted);
        QStringList journalled;
        for (const IQRenameJournal::Step& step : left[0].steps)
            journalled << step.source;
        journalled.sort();
        hidden.sort();
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        for (QString& path : hidden)
            path = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        QCOMPARE(journalled, hidden);
    }

    // Writable again, the next start puts every hidden file back.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner));
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(reports[0].files.size(), hidden.size());
    const QMap<QString, QByteArray> after = checksums(dir.path());
    if (renamed == 0)
        QCOMPARE(after, before);
    QList<QByteArray> contentsBefore = before.values();
    QList<QByteArray> contentsAfter = after.values();
    std::sort(contentsBefore.begin(), contentsBefore.end());
    std::sort(contentsAfter.begin(), contentsAfter.end());
    QCOMPARE(contentsAfter, contentsBefore);
    QVERIFY(journals().isEmpty());
}

void TestIQRenameThread::replacedFileComesBack_data()
{
    QTest::addColumn<bool>("crash"); // else the folder is made read-only after the first step

    QTest::newRow("crash after 15 of 20 first steps") << true;
    QTest::newRow("folder made read-only") << false;
}

// Another program saves over a file between the plan and its move: the move
// takes the new file (a new inode) by name to the hidden name. The next start
// finds it there by that name and puts it back with the others, counted.
void TestIQRenameThread::replacedFileComesBack()
{
    QFETCH(bool, crash);

    QTemporaryDir dir;
    const int count = 20;
    const int replaced = 10;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << dir.filePath(QStringLiteral("img_%1.png").arg(i, 5, 10, QLatin1Char('0')));
        writeFile(paths.last(), "picture " + QByteArray::number(i * 7919));
    }
    const QString replacedName = QFileInfo(paths.at(replaced)).fileName();
    // Every file back under its name, the replaced one with what the other program wrote.
    QMap<QString, QByteArray> expected = checksums(dir.path());
    expected[replacedName] = QCryptographicHash::hash(kReplaced, QCryptographicHash::Sha256);

    int hidden = 0;
    if (crash) {
        qputenv("RENAME_HELPER_REPLACE", QByteArray::number(replaced));
        const pid_t helper = spawn({QStringLiteral(RENAME_HELPER), dir.path(), QStringLiteral("temporary"),
                                    QStringLiteral("14"), QStringLiteral("1")});
        qunsetenv("RENAME_HELPER_REPLACE");
        QVERIFY(helper > 0);
        QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
        collect(helper);
        hidden = 15;
    } else {
        IQConvertSettings settings;
        settings.renameNewName = QStringLiteral("trip");
        LastingFailure worker(paths, &settings, dir.path(), true, false);
        worker.replace = replaced;
        QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
        worker.run();
        QVERIFY(worker.locked);
        const auto results = finished[0][0].value<QList<RenameResult>>();
        QCOMPARE(results.size(), count);
        for (const RenameResult& result : results) {
            QVERIFY(!result.success);
            QCOMPARE(result.error, EACCES);
            QVERIFY(IQRenameJournal::isTemporaryName(QFileInfo(result.target).fileName()));
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
        hidden = count;
    }
    QCOMPARE(readFile(dir.filePath(hiddenName(dir.path(), replacedName))), kReplaced);
    int hiddenNow = 0;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        hiddenNow += IQRenameJournal::isTemporaryName(name) ? 1 : 0;
    QCOMPARE(hiddenNow, hidden);
    QCOMPARE(journals().size(), 1);

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(reports[0].files.size(), hidden);
    QVERIFY(reports[0].stuck.isEmpty());
    QCOMPARE(checksums(dir.path()), expected);
    QVERIFY(journals().isEmpty());
}

namespace {

// Another program deletes one file during the rename: before its first move,
// or under its hidden name.
class FileDeleted : public IQRenameThread
{
public:
    FileDeleted(const QStringList& files, const IQConvertSettings* settings, int gone, bool whileHidden)
        : IQRenameThread(files, settings, QString(), 0)
        , paths(files)
        , gone(gone)
        , whileHidden(whileHidden)
    { }

protected:
    void reached(Stage stage, int index) override
    {
        if (gone < 0)
            return;
        const QString path = paths.at(gone);
        if (stage == Stage::Planned && !whileHidden)
            QVERIFY(QFile::remove(path));
        if (stage == Stage::Temporary && index == gone && whileHidden)
            QVERIFY(QFile::remove(QFileInfo(path).path() + QLatin1Char('/')
                                  + hiddenName(QFileInfo(path).path(), QFileInfo(path).fileName())));
    }

private:
    QStringList paths;
    int gone;
    bool whileHidden;
};

} // namespace

void TestIQRenameThread::fileErrorsStayWithTheirFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("gone"); // the file another program deletes, or -1
    QTest::addColumn<bool>("goneWhileHidden"); // else before its first move
    QTest::addColumn<int>("longName"); // the file whose name is 250 bytes long, or -1
    // The new names keep the old ones with a suffix: the long one's passes 255 bytes.
    QTest::addColumn<bool>("keepNames");

    QTest::newRow("file deleted after the plan") << 20 << 7 << false << -1 << false;
    QTest::newRow("file deleted under its hidden name") << 20 << 7 << true << -1 << false;
    QTest::newRow("250-byte name given a short one") << 20 << -1 << false << 5 << false;
    QTest::newRow("250-byte name whose new name is too long") << 20 << -1 << false << 5 << true;
    QTest::newRow("one gone and one new name too long among 2 000") << 2000 << 1500 << false << 700 << true;
}

// A file gone or a name too long is that file's failure alone: it is told
// with its reason, every other file is renamed, none is left hidden.
void TestIQRenameThread::fileErrorsStayWithTheirFile()
{
    QFETCH(int, count);
    QFETCH(int, gone);
    QFETCH(bool, goneWhileHidden);
    QFETCH(int, longName);
    QFETCH(bool, keepNames);

    QTemporaryDir dir;
    QStringList paths;
    QMap<QString, QByteArray> contents; // by file, what it holds
    for (int i = 0; i < count; ++i) {
        QString name = QStringLiteral("img_%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (i == longName)
            name = QStringLiteral("long_") + QString(250 - 9, QLatin1Char('x')) + QStringLiteral(".png");
        paths << dir.filePath(name);
        contents.insert(paths.last(), "picture " + QByteArray::number(i * 7919));
        writeFile(paths.last(), contents.value(paths.last()));
    }
    if (longName >= 0)
        QCOMPARE(QFile::encodeName(QFileInfo(paths.at(longName)).fileName()).size(), 250);
    IQConvertSettings settings;
    if (keepNames) {
        settings.renameNewName.clear();
        settings.renameSuffix = QStringLiteral("_trip");
    } else {
        settings.renameNewName = QStringLiteral("trip");
    }
    const QStringList planned = IQRenameThread::plannedTargets(paths, settings, QString(), 0);
    const bool longFails = longName >= 0 && keepNames;

    FileDeleted worker(paths, &settings, gone, goneWhileHidden);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), count);
    QMap<QString, QByteArray> expected;
    for (int i = 0; i < count; ++i) {
        const RenameResult& result = results.at(i);
        QCOMPARE(result.source, paths.at(i));
        if (i == gone) {
            QVERIFY(!result.success);
            QCOMPARE(result.error, ENOENT);
            continue;
        }
        if (i == longName && longFails) {
            QVERIFY(!result.success);
            QCOMPARE(result.error, ENAMETOOLONG);
            expected.insert(QFileInfo(paths.at(i)).fileName(), contents.value(paths.at(i)));
            continue;
        }
        QVERIFY2(result.success, qPrintable(paths.at(i)));
        QCOMPARE(result.target, planned.at(i));
        expected.insert(QFileInfo(planned.at(i)).fileName(), contents.value(paths.at(i)));
    }
    for (auto file = expected.begin(); file != expected.end(); ++file)
        file.value() = QCryptographicHash::hash(file.value(), QCryptographicHash::Sha256);
    // Nothing else, nothing hidden, nothing to recover.
    QCOMPARE(checksums(dir.path()), expected);
    QVERIFY(journals().isEmpty());
}

// Without a saved plan no file moves: a crash could leave them hidden.
void TestIQRenameThread::unsavedPlanRenamesNothing()
{
    QTemporaryDir dir;
    QStringList paths;
    for (const char* name : {"a.jpg", "b.jpg"}) {
        paths << dir.filePath(QString::fromLatin1(name));
        writeFile(paths.last(), name);
    }
    const QMap<QString, QByteArray> before = checksums(dir.path());
    // The data folder cannot be made: a file holds its name. (Permissions
    // would not stop a test run as root.)
    const QString journals = IQRenameJournal::folder();
    QVERIFY(QDir(journals).removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(journals).path()));
    writeFile(journals, "in the way");

    IQConvertSettings settings;
    IQRenameThread worker(paths, &settings, QString(), 0);
    QSignalSpy refused(&worker, &IQRenameThread::renameRefused);
    QSignalSpy renaming(&worker, &IQRenameThread::renaming);
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();
    QFile::remove(journals);

    QCOMPARE(refused.size(), 1);
    QVERIFY(!refused[0][0].toString().isEmpty());
    QCOMPARE(renaming.size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][0].value<QList<RenameResult>>().isEmpty());
    QCOMPARE(checksums(dir.path()), before);
}

namespace {

// Another program renames the folder while the rename runs, when the rename
// reaches stage for the file at index.
// Files of another folder under the names a rename's files have and get.
QMap<QString, QByteArray> otherFolderFiles(const QStringList& paths, const QStringList& planned)
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < paths.size(); ++i) {
        files.insert(QFileInfo(paths.at(i)).fileName(), "another folder's " + QByteArray::number(i));
        files.insert(QFileInfo(planned.at(i)).fileName(), "another folder's new " + QByteArray::number(i));
    }
    return files;
}

QMap<QString, QByteArray> hashed(QMap<QString, QByteArray> files)
{
    for (auto file = files.begin(); file != files.end(); ++file)
        file.value() = QCryptographicHash::hash(file.value(), QCryptographicHash::Sha256);
    return files;
}

// Another program moves the folder away when the rename reaches the given
// stage and file; with others given, it makes a folder of those files in
// its place; with movedAgainTo given, it moves it once more as the first
// file goes back.
class FolderMoved : public IQRenameThread
{
public:
    FolderMoved(const QStringList& files, const IQConvertSettings* settings, const QString& folder,
                const QString& movedTo, Stage stage, int index, const QMap<QString, QByteArray>& others = {},
                const QString& movedAgainTo = QString())
        : IQRenameThread(files, settings, QString(), 0)
        , folder(folder)
        , movedTo(movedTo)
        , stage(stage)
        , index(index)
        , others(others)
        , movedAgainTo(movedAgainTo)
    { }

    bool moved = false;
    bool movedAgain = false;

protected:
    void reached(Stage now, int at) override
    {
        if (now == stage && at == index && !moved) {
            moved = std::rename(QFile::encodeName(folder).constData(), QFile::encodeName(movedTo).constData()) == 0;
            if (!others.isEmpty() && QDir().mkdir(folder)) {
                for (auto file = others.cbegin(); file != others.cend(); ++file)
                    writeFile(folder + QLatin1Char('/') + file.key(), file.value());
            }
        } else if (now == Stage::Back && moved && !movedAgain && !movedAgainTo.isEmpty()) {
            movedAgain
                = std::rename(QFile::encodeName(movedTo).constData(), QFile::encodeName(movedAgainTo).constData()) == 0;
        }
    }

private:
    QString folder;
    QString movedTo;
    Stage stage;
    int index;
    QMap<QString, QByteArray> others;
    QString movedAgainTo;
};

} // namespace

void TestIQRenameThread::folderMovedDuringRename_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("final"); // else during the first step
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("renamed"); // files with their new names before the folder went
    QTest::addColumn<bool>("swapped"); // another folder of the same names made in its place
    QTest::addColumn<bool>("movedTwice"); // moved again while its files go back

    QTest::newRow("after the first step, 2 000 files") << 2000 << false << 1999 << 0 << false << false;
    QTest::newRow("half-way through the first step") << 20 << false << 9 << 0 << false << false;
    QTest::newRow("half-way through the new names") << 20 << true << 10 << 11 << false << false;
    QTest::newRow("swapped half-way through the first step") << 20 << false << 9 << 0 << true << false;
    QTest::newRow("moved twice") << 20 << false << 9 << 0 << false << true;
}

// The folder goes while its files are renamed: the rename stops at once, as
// the folder's failure, and every file it hid goes back to its name in the
// folder's new place, where the box says they are; nothing stays hidden,
// nothing is left to recover.
void TestIQRenameThread::folderMovedDuringRename()
{
    QFETCH(int, count);
    QFETCH(bool, final);
    QFETCH(int, index);
    QFETCH(int, renamed);
    QFETCH(bool, swapped);
    QFETCH(bool, movedTwice);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("photos"));
    const QString folder = dir.filePath("photos");
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << folder + QStringLiteral("/img_%1.bmp").arg(i, 4, 10, QLatin1Char('0'));
        writeFile(paths.last(), "picture " + QByteArray::number(i * 7919));
    }
    const QMap<QString, QByteArray> before = checksums(folder);
    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("trip");
    const QStringList planned = IQRenameThread::plannedTargets(paths, settings, QString(), 0);
    const QString movedTo = dir.filePath("moved by another program");
    const QString movedAgainTo = dir.filePath("and moved again");
    const QString last = movedTwice ? movedAgainTo : movedTo;
    const QString now
        = QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/') + QFileInfo(last).fileName() + QLatin1Char('/');
    const QMap<QString, QByteArray> others = swapped ? otherFolderFiles(paths, planned) : QMap<QString, QByteArray>();

    FolderMoved worker(paths, &settings, folder, movedTo,
                       final ? IQRenameThread::Stage::Final : IQRenameThread::Stage::Temporary, index, others,
                       movedTwice ? movedAgainTo : QString());
    QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
    worker.run();
    QVERIFY(worker.moved);
    QCOMPARE(worker.movedAgain, movedTwice);
    // Not a file of the folder made in its place is touched.
    if (swapped)
        QCOMPARE(checksums(folder), hashed(others));
    else
        QVERIFY(!QFileInfo::exists(folder));

    QMap<QString, QByteArray> expected;
    QCOMPARE(finished.size(), 1);
    const auto results = finished[0][0].value<QList<RenameResult>>();
    QCOMPARE(results.size(), count);
    for (int i = 0; i < count; ++i) {
        const RenameResult& result = results.at(i);
        const QString name = QFileInfo(i < renamed ? planned.at(i) : paths.at(i)).fileName();
        expected.insert(name, before.value(QFileInfo(paths.at(i)).fileName()));
        QCOMPARE(result.source, paths.at(i));
        // Told under the name it has now, where it is now.
        QCOMPARE(result.target, now + name);
        QCOMPARE(result.success, i < renamed);
        if (i >= renamed) {
            QCOMPARE(result.error, ENOENT);
            QCOMPARE(result.goneFolder, folder);
        }
    }
    QCOMPARE(checksums(last), expected);
    QVERIFY(journals().isEmpty());
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
}

void TestIQRenameThread::crashThenFolderAway_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("finished");
    // What stands at its path meanwhile: an empty folder (a mount point),
    // nothing, or another folder of the same names (another card, a folder
    // made where it was moved away).
    QTest::addColumn<QString>("inPlace");

    for (const char* inPlace : {"empty", "nothing", "other"}) {
        QTest::addRow("crash among the first steps, %s in its place", inPlace) << "temporary" << false << inPlace;
        QTest::addRow("crash among the new names, %s in its place", inPlace) << "final" << true << inPlace;
    }
}

// A rename killed half-way, then a start while the disk of its folder is
// not mounted: no file is taken as gone, nothing moves, the journal stays
// and names every file where it was; a start with the disk back puts the
// rename right.
void TestIQRenameThread::crashThenFolderAway()
{
    QFETCH(QString, stage);
    QFETCH(bool, finished);
    QFETCH(QString, inPlace);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("disk"));
    const QString real = QFileInfo(dir.filePath("disk")).canonicalFilePath();
    const int count = 20;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(QDir(real).filePath(name), "picture " + name.toLatin1());
    }
    const QMap<QString, QByteArray> before = checksums(real);
    QMap<QString, QByteArray> after;
    const QStringList order = QDir(real).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < order.size(); ++i)
        after.insert(QStringLiteral("renamed_%1.jpg").arg(1 + i), before.value(order.at(i)));

    const pid_t helper = spawn({QStringLiteral(RENAME_HELPER), real, stage, QStringLiteral("9"), QStringLiteral("1")});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    collect(helper);
    QCOMPARE(journals().size(), 1);
    const QMap<QString, QByteArray> crashed = checksums(real);

    // The disk goes: its files with it, its mount point stays empty or not at all.
    const QString away = dir.filePath("unmounted");
    QVERIFY(QFile::rename(real, away));
    const QMap<QString, QByteArray> others
        = inPlace == "other" ? otherFolderFiles(order, after.keys()) : QMap<QString, QByteArray>();
    if (inPlace != "nothing")
        QVERIFY(QDir().mkdir(real));
    for (auto file = others.cbegin(); file != others.cend(); ++file)
        writeFile(QDir(real).filePath(file.key()), file.value());
    for (int start = 0; start < 2; ++start) {
        const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Incomplete);
        QVERIFY(reports[0].files.isEmpty());
        QVERIFY(reports[0].gone.isEmpty());
        QCOMPARE(reports[0].stuck.size(), count);
        QStringList where;
        for (const RenameResult& file : reports[0].stuck) {
            QVERIFY(file.target.isEmpty());
            where << QFileInfo(file.source).fileName();
        }
        QCOMPARE(where, order);
        QCOMPARE(QFileInfo(reports[0].stuck[0].source).path(), real);
        QCOMPARE(journals().size(), 1);
        QCOMPARE(checksums(away), crashed);
        QCOMPARE(checksums(real), hashed(others));
    }

    // The disk is back.
    if (inPlace != "nothing")
        QVERIFY(QFile::rename(real, dir.filePath("the other")));
    QVERIFY(QFile::rename(away, real));
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, finished ? IQRenameRecovery::Outcome::Finished : IQRenameRecovery::Outcome::Undone);
    QCOMPARE(reports[0].files.size(), finished ? count - 10 : 10);
    QVERIFY(reports[0].stuck.isEmpty());
    QCOMPARE(checksums(real), finished ? after : before);
    QVERIFY(journals().isEmpty());
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
}

namespace {

// Runs the named test function (and row) again in a mount namespace of its own, where
// it may mount and unmount as it likes; its end status, or -1 when no such
// namespace can be made here.
int inOwnMounts(const QString& function)
{
    if (QProcess::execute(QStringLiteral("unshare"), {"-m", "--propagation", "private", "true"}) != 0)
        return -1;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("IQ_OWN_MOUNTS"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("unshare"),
                {"-m", "--propagation", "private", QCoreApplication::applicationFilePath(), function});
    child.waitForFinished(-1);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

} // namespace

void TestIQRenameThread::fileListedTwice_data()
{
    QTest::addColumn<bool>("crash"); // after every first step, else the rename runs through
    QTest::addColumn<bool>("bindMount"); // the second path to the folder a bind mount, else a link

    QTest::newRow("renamed") << false << false;
    QTest::newRow("crash after the first steps") << true << false;
    QTest::newRow("renamed, through a bind mount") << false << true;
    QTest::newRow("crash after the first steps, through a bind mount") << true << true;
}

// One file listed twice, once through another path to its folder (a link, a
// bind mount): it is renamed once, both listings are told its new name, and
// a crash leaves a journal its recovery acts on.
void TestIQRenameThread::fileListedTwice()
{
    QFETCH(bool, crash);
    QFETCH(bool, bindMount);
    if (bindMount && !qEnvironmentVariableIsSet("IQ_OWN_MOUNTS")) {
        const int status
            = inOwnMounts(QStringLiteral("fileListedTwice:") + QString::fromLatin1(QTest::currentDataTag()));
        if (status < 0)
            QSKIP("no mount namespace of its own can be made here");
        QCOMPARE(status, 0);
        return;
    }

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real");
    if (bindMount) {
        QVERIFY(QDir(dir.path()).mkdir("link"));
        QCOMPARE(::mount(QFile::encodeName(real).constData(), QFile::encodeName(dir.filePath("link")).constData(),
                         nullptr, MS_BIND, nullptr),
                 0);
    } else {
        QVERIFY(QFile::link(real, dir.filePath("link")));
    }
    const int count = 20;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << real + QStringLiteral("/f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(paths.last(), "picture " + QByteArray::number(i * 7919));
    }
    const QString twice = dir.filePath("link/f05.jpg");
    const QMap<QString, QByteArray> before = checksums(real);
    QMap<QString, QByteArray> after;
    for (int i = 0; i < count; ++i)
        after.insert(QStringLiteral("renamed_%1.jpg").arg(1 + i), before.value(QFileInfo(paths.at(i)).fileName()));

    if (crash) {
        qputenv("RENAME_HELPER_ALSO", QFile::encodeName(twice));
        const pid_t helper = spawn({QStringLiteral(RENAME_HELPER), real, QStringLiteral("temporary"),
                                    QString::number(count - 1), QStringLiteral("1")});
        qunsetenv("RENAME_HELPER_ALSO");
        QVERIFY(helper > 0);
        QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
        collect(helper);
        QCOMPARE(journals().size(), 1);
        const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
        QCOMPARE(reports[0].files.size(), count);
        QVERIFY(reports[0].stuck.isEmpty());
        QCOMPARE(checksums(real), before);
    } else {
        IQConvertSettings settings;
        settings.renameNewName = QStringLiteral("renamed");
        IQRenameThread worker(paths + QStringList{twice}, &settings, QString(), 0);
        QSignalSpy finished(&worker, &IQRenameThread::renameFinished);
        worker.run();
        const auto results = finished[0][0].value<QList<RenameResult>>();
        QCOMPARE(results.size(), count + 1);
        for (const RenameResult& result : results)
            QVERIFY2(result.success, qPrintable(result.source));
        QCOMPARE(results[count].source, twice);
        QCOMPARE(results[count].target, dir.filePath("link/renamed_6.jpg"));
        QCOMPARE(results[5].target, real + QStringLiteral("/renamed_6.jpg"));
        QCOMPARE(checksums(real), after);
    }
    QVERIFY(journals().isEmpty());
    if (bindMount)
        QCOMPARE(::umount(QFile::encodeName(dir.filePath("link")).constData()), 0);
}

void TestIQRenameThread::journalCutShort_data()
{
    QTest::addColumn<double>("kept"); // the share of the journal left

    QTest::newRow("half") << 0.5;
    QTest::newRow("all but its last byte") << 0.999;
    QTest::newRow("a tenth") << 0.1;
}

// A journal a crash left, cut short afterwards (a failing disk, another
// tool): it is read as far as it goes, the files it names come back and so
// do the others its folder hides; it is set aside, not deleted, and told.
void TestIQRenameThread::journalCutShort()
{
    QFETCH(double, kept);

    QTemporaryDir dir;
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    const int count = 200;
    for (int i = 0; i < count; ++i)
        writeFile(real + QStringLiteral("/f%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                  "picture " + QByteArray::number(i * 7919));
    const QMap<QString, QByteArray> before = checksums(real);
    const pid_t helper = spawn({QStringLiteral(RENAME_HELPER), real, QStringLiteral("temporary"),
                                QString::number(count - 1), QStringLiteral("1")});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    collect(helper);
    QCOMPARE(journals().size(), 1);
    const QString journal = QDir(IQRenameJournal::folder()).filePath(journals().first());
    QByteArray bytes = readFile(journal);
    bytes.truncate(qsizetype(bytes.size() * kept));
    writeFile(journal, bytes);

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    const IQRenameRecovery::Report& report = reports.first();
    QVERIFY(report.damaged);
    QCOMPARE(report.outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(report.files.size(), count);
    QVERIFY(report.stuck.isEmpty());
    QCOMPARE(checksums(real), before);
    QCOMPARE(report.journal, journal + QStringLiteral(".set-aside"));
    QCOMPARE(readFile(report.journal), bytes);
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
    QVERIFY(QFile::remove(report.journal));
}

namespace {

// Puts each file of folder back under the name it had in layout (content to
// name), by rename: the file keeps its inode, as after the crash.
void restoreLayout(const QString& folder, const QMap<QByteArray, QString>& layout)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString wanted = layout.value(readFile(dir.filePath(name)));
        if (!wanted.isEmpty() && wanted != name)
            QVERIFY(QFile::rename(dir.filePath(name), dir.filePath(wanted)));
    }
}

// Whether each file of a rename of sources to targets in folder is under
// its old or its new name, once, with nothing else and nothing hidden.
bool underOldOrNewName(const QString& folder, const QStringList& sources, const QStringList& targets,
                       const QMap<QString, QByteArray>& contents)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.size() != sources.size())
        return false;
    for (int i = 0; i < sources.size(); ++i) {
        const QByteArray content = contents.value(sources.at(i));
        const bool old = names.contains(sources.at(i)) && readFile(QDir(folder).filePath(sources.at(i))) == content;
        const bool renamed = names.contains(targets.at(i)) && readFile(QDir(folder).filePath(targets.at(i))) == content;
        if (old == renamed)
            return false;
    }
    return true;
}

} // namespace

void TestIQRenameThread::damagedJournalLeavesNothingHidden_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("damage"); // "cut": cut at every byte; "flip": 50 single-byte flips

    for (const char* stage : {"temporary", "final"}) {
        QTest::addRow("crash among the %s names, cut at every byte", stage) << stage << "cut";
        QTest::addRow("crash among the %s names, 50 single-byte flips", stage) << stage << "flip";
    }
}

// Whatever a cut or a flipped byte takes from the journal of a rename cut
// short, the next start leaves no file hidden and every file under its old
// or its new name.
void TestIQRenameThread::damagedJournalLeavesNothingHidden()
{
    QFETCH(QString, stage);
    QFETCH(QString, damage);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("card"));
    const QString folder = QFileInfo(dir.filePath("card")).canonicalFilePath();
    QStringList sources;
    QStringList targets;
    QMap<QString, QByteArray> contents;
    for (int i = 0; i < 4; ++i) {
        sources << QStringLiteral("f%1.jpg").arg(i);
        targets << QStringLiteral("renamed_%1.jpg").arg(i + 1);
        contents.insert(sources.last(), "picture " + QByteArray::number(i * 7919));
        writeFile(QDir(folder).filePath(sources.last()), contents.value(sources.last()));
    }
    const pid_t helper
        = spawn({QStringLiteral(RENAME_HELPER), folder, stage, QStringLiteral("1"), QStringLiteral("1")});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    collect(helper);
    QCOMPARE(journals().size(), 1);

    // The state the crash left: the data folder's files and the card's.
    const QDir data(IQRenameJournal::folder());
    const QString journal = data.filePath(journals().first());
    const QByteArray planned = readFile(journal);
    QMap<QString, QByteArray> records;
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden))
        records.insert(name, readFile(data.filePath(name)));
    QMap<QByteArray, QString> layout;
    int hidden = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        layout.insert(readFile(QDir(folder).filePath(name)), name);
        hidden += IQRenameJournal::isTemporaryName(name) ? 1 : 0;
    }
    QCOMPARE(hidden, 2);

    QList<std::pair<QString, QByteArray>> damaged;
    if (damage == "cut") {
        for (int n = 0; n < planned.size(); ++n)
            damaged.append({QStringLiteral("cut at %1").arg(n), planned.left(n)});
    } else {
        QRandomGenerator random(67);
        for (int n = 0; n < 50; ++n) {
            const int at = int(random.bounded(quint32(planned.size())));
            const char bit = char(1 << random.bounded(8));
            QByteArray flipped = planned;
            flipped[at] = char(flipped.at(at) ^ bit);
            damaged.append({QStringLiteral("byte %1 flipped by %2").arg(at).arg(int(quint8(bit))), flipped});
        }
    }
    for (const auto& [what, bytes] : std::as_const(damaged)) {
        restoreLayout(folder, layout);
        for (const QString& name : data.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(data.filePath(name)));
        for (auto record = records.cbegin(); record != records.cend(); ++record)
            writeFile(data.filePath(record.key()),
                      record.key() == QFileInfo(journal).fileName() ? bytes : record.value());

        IQRenameRecovery::recoverAll();
        QVERIFY2(
            underOldOrNewName(folder, sources, targets, contents),
            qPrintable(what + QStringLiteral(": ") + QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ')));
    }
    QVERIFY(QDir(IQRenameJournal::folder()).removeRecursively());
}

namespace {

bool mountCard(const QString& card, const QString& at)
{
    return ::mount(QFile::encodeName(card).constData(), QFile::encodeName(at).constData(), nullptr, MS_BIND, nullptr)
        == 0;
}

} // namespace

// Two cards of one layout (one folder, the same names made in the same
// order, so the same inode numbers) go in one after the other at one mount
// point: a rename cut short on the first touches no file of the second, nor
// of the first while it is back read-only, and once the first is back
// writable nothing of it stays hidden.
void TestIQRenameThread::twoCardsOfOneLayout()
{
    if (!qEnvironmentVariableIsSet("IQ_OWN_MOUNTS")) {
        const int status = inOwnMounts(QStringLiteral("twoCardsOfOneLayout"));
        if (status < 0)
            QSKIP("no mount namespace of its own can be made here");
        QCOMPARE(status, 0);
        return;
    }
    QVERIFY(journals().isEmpty());
    QTemporaryDir dir;
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString mountPoint = base + QStringLiteral("/card");
    const int count = 20;
    QMap<QString, QMap<QString, QByteArray>> before;
    for (const QString card : {"a", "b"}) {
        const QString root = base + QLatin1Char('/') + card;
        QVERIFY(QDir().mkpath(root));
        QCOMPARE(::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", 0, "size=4m"), 0);
        QVERIFY(QDir(root).mkdir("DCIM"));
        for (int i = 0; i < count; ++i)
            writeFile(root + QStringLiteral("/DCIM/f%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                      "card " + card.toLatin1() + " picture " + QByteArray::number(i));
        before.insert(card, checksums(root + QStringLiteral("/DCIM")));
    }
    struct stat a;
    struct stat b;
    QCOMPARE(::stat(QFile::encodeName(base + "/a/DCIM/f07.jpg").constData(), &a), 0);
    QCOMPARE(::stat(QFile::encodeName(base + "/b/DCIM/f07.jpg").constData(), &b), 0);
    QCOMPARE(a.st_ino, b.st_ino);
    QVERIFY(QDir().mkdir(mountPoint));
    const QString folder = mountPoint + QStringLiteral("/DCIM");
    QVERIFY(mountCard(base + "/a", mountPoint));

    // Killed with 6 files renamed and 14 hidden.
    const pid_t helper = spawn(
        {QStringLiteral(RENAME_HELPER), folder, QStringLiteral("final"), QStringLiteral("5"), QStringLiteral("1")});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    collect(helper);
    QMap<QString, QByteArray> after;
    for (int i = 0; i < count; ++i)
        after.insert(QStringLiteral("renamed_%1.jpg").arg(i + 1),
                     before.value("a").value(QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));

    // Card B in its place: not a file of it moves, the rename waits for A.
    QCOMPARE(::umount(QFile::encodeName(mountPoint).constData()), 0);
    QVERIFY(mountCard(base + "/b", mountPoint));
    for (int start = 0; start < 2; ++start) {
        const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Incomplete);
        QVERIFY(reports[0].files.isEmpty());
        // Told as out of reach, another disk standing in its place.
        QCOMPARE(reports[0].stuck.size(), count);
        for (const RenameResult& file : reports[0].stuck)
            QVERIFY(file.target.isEmpty() && file.error == ESTALE);
        QCOMPARE(checksums(folder), before.value("b"));
        QCOMPARE(journals().size(), 1);
    }

    // Card A back, read-only: nothing moves, and its hidden files are told
    // as kept by a disk that cannot be written.
    QCOMPARE(::umount(QFile::encodeName(mountPoint).constData()), 0);
    QVERIFY(mountCard(base + "/a", mountPoint));
    const QByteArray point = QFile::encodeName(mountPoint);
    QCOMPARE(::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const QMap<QString, QByteArray> crashed = checksums(folder);
    {
        const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Incomplete);
        QCOMPARE(reports[0].stuck.size(), 14);
        for (const RenameResult& file : reports[0].stuck)
            QCOMPARE(file.error, EROFS);
        QCOMPARE(checksums(folder), crashed);
    }

    // Writable again: every file has its new name, nothing is hidden.
    QCOMPARE(::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr), 0);
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Finished);
    QCOMPARE(checksums(folder), after);
    QCOMPARE(checksums(base + "/b/DCIM"), before.value("b"));
    QVERIFY(journals().isEmpty());
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
    QCOMPARE(::umount(QFile::encodeName(mountPoint).constData()), 0);
    for (const char* card : {"/a", "/b"})
        QCOMPARE(::umount(QFile::encodeName(base + card).constData()), 0);
}

// Stop Looking while a disk is only away sets the record aside, yet once
// the disk is back the next start brings its hidden files back and says so;
// while it is away nothing more is said.
void TestIQRenameThread::stopLookingStillFindsHiddenFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("disk"));
    const QString real = QFileInfo(dir.filePath("disk")).canonicalFilePath();
    const int count = 10;
    for (int i = 0; i < count; ++i)
        writeFile(QDir(real).filePath(QStringLiteral("f%1.jpg").arg(i)), "picture " + QByteArray::number(i * 7919));
    const QMap<QString, QByteArray> before = checksums(real);
    const pid_t helper = spawn(
        {QStringLiteral(RENAME_HELPER), real, QStringLiteral("temporary"), QStringLiteral("5"), QStringLiteral("1")});
    QVERIFY(helper > 0);
    QCOMPARE(waitEndedKeptAsZombie(helper), SIGKILL);
    collect(helper);

    const QString away = dir.filePath("unplugged");
    QVERIFY(QFile::rename(real, away));
    QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Incomplete);
    QVERIFY(!IQRenameRecovery::stopLooking(reports[0].journal).isEmpty());
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());

    QVERIFY(QFile::rename(away, real));
    reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(reports[0].files.size(), 6);
    QVERIFY(reports[0].stuck.isEmpty());
    QCOMPARE(checksums(real), before);
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
    QVERIFY(QDir(IQRenameJournal::folder()).removeRecursively());
}

QTEST_GUILESS_MAIN(TestIQRenameThread)
#include "tst_iqrenamethread.moc"
