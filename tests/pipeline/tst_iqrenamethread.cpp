#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/iqrenamerecovery.h"
#include "pipeline/iqrenamethread.h"
#include "tests/testsupport/renamefixtures.h"
#include "tests/testsupport/testfiles.h"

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
    void unsavedPlanRenamesNothing();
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

} // namespace

void TestIQRenameThread::crashIsFinishedOrUndone_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shifted"); // the new names are the batch's own old ones, moved up by one
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("told");

    for (const bool link : {false, true}) {
        const char* const where = link ? "link" : "plain";
        QTest::addRow("%s: plan saved, nothing moved", where) << link << "planned" << -1 << false << false << false;
        QTest::addRow("%s: first temporary", where) << link << "temporary" << 0 << false << false << true;
        QTest::addRow("%s: half the temporaries", where) << link << "temporary" << 9 << false << false << true;
        QTest::addRow("%s: every temporary", where) << link << "temporary" << 19 << false << false << true;
        QTest::addRow("%s: first new name", where) << link << "final" << 0 << false << true << true;
        QTest::addRow("%s: half the new names", where) << link << "final" << 9 << false << true << true;
        QTest::addRow("%s: every new name", where) << link << "final" << 19 << false << true << false;
        QTest::addRow("%s: shifted, half the temporaries", where) << link << "temporary" << 9 << true << false << true;
        QTest::addRow("%s: shifted, half the new names", where) << link << "final" << 9 << true << true << true;
    }
}

// A rename killed at any point leaves, once recovered, every file under its
// old name or every file under its new one: nothing hidden, no content changed.
void TestIQRenameThread::crashIsFinishedOrUndone()
{
    QFETCH(bool, throughLink);
    QFETCH(QString, stage);
    QFETCH(int, index);
    QFETCH(bool, shifted);
    QFETCH(bool, finished);
    QFETCH(bool, told);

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

    QProcess helper;
    helper.start(QStringLiteral(RENAME_HELPER), {folder, stage, QString::number(index), QString::number(start)});
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(checksums(real), finished ? after : before);
    QCOMPARE(reports.size(), told ? 1 : 0);
    if (told) {
        const IQRenameRecovery::Report& report = reports.first();
        QCOMPARE(report.outcome,
                 finished ? IQRenameRecovery::Outcome::Finished : IQRenameRecovery::Outcome::Undone);
        QCOMPARE(report.files.size(), count);
        for (const RenameResult& file : report.files) {
            QVERIFY(file.success);
            // Told in the form the journal keeps: the folder resolved.
            QCOMPARE(QFileInfo(file.target).path(), QFileInfo(real).canonicalFilePath());
        }
    }
    // Nothing is left to recover.
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
    QVERIFY(QDir(IQRenameJournal::folder()).entryList({"renaming-*"}, QDir::Files | QDir::Hidden).isEmpty());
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

QTEST_GUILESS_MAIN(TestIQRenameThread)
#include "tst_iqrenamethread.moc"
