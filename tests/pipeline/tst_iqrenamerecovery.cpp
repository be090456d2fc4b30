#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pipeline/iqrenamejournal.h"
#include "pipeline/iqrenamerecovery.h"
#include "tests/testsupport/testfiles.h"

namespace {

// A process id no process has: the journal of a rename that no longer runs.
const qint64 kGonePid = 2147483646;

QString goneJournal()
{
    return IQRenameJournal::folder() + QStringLiteral("/renaming-%1.json").arg(kGonePid);
}

QString fileId(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

// The step of a file that is now at `now`, planned from a.jpg-like names.
IQRenameJournal::Step step(const QTemporaryDir& dir, const QString& source, const QString& target, const QString& now)
{
    IQRenameJournal::Step step;
    step.source = dir.filePath(source);
    step.temporary = dir.filePath(IQRenameJournal::temporaryName(source));
    step.target = dir.filePath(target);
    struct stat status;
    if (::lstat(QFile::encodeName(dir.filePath(now)).constData(), &status) == 0) {
        step.device = quint64(status.st_dev);
        step.inode = quint64(status.st_ino);
    }
    return step;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestIQRenameRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(QDir().mkpath(IQRenameJournal::folder())); }
    void cleanup() { QDir(IQRenameJournal::folder()).removeRecursively(); }

    void blockedWayTurnsBack();
    void neitherWayLeavesNothingHidden();
    void plantedJournalSetAside_data();
    void plantedJournalSetAside();
    void replacedFileFoundByName_data();
    void replacedFileFoundByName();
    void hiddenNamesFit_data();
    void hiddenNamesFit();
    void heldJournalLeftAlone();
    void ownIdNotOwnJournal();
    void oversizedPlanNotRecorded();
    void diskBackUnderAnotherDevice();
    void replacedFileUnderItsNewNameNamed();
};

// Half-way through the new names another program took one of them: the
// rename cannot be finished, so it is undone.
void TestIQRenameRecovery::blockedWayTurnsBack()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("n_1.jpg"), "a");
    writeFile(dir.filePath(".b.jpg.renaming"), "b");
    writeFile(dir.filePath("n_2.jpg"), "other");
    const QList<IQRenameJournal::Step> steps{step(dir, "a.jpg", "n_1.jpg", "n_1.jpg"),
                                             step(dir, "b.jpg", "n_2.jpg", ".b.jpg.renaming")};
    const IQRenameRecovery::Report report = IQRenameRecovery::recover(steps);

    QCOMPARE(report.outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(report.files.size(), 2);
    QVERIFY(report.stuck.isEmpty());
    QCOMPARE(entries(dir.path()), (QStringList{"a.jpg", "b.jpg", "n_2.jpg"}));
    QCOMPARE(readFile(dir.filePath("a.jpg")), QByteArray("a"));
    QCOMPARE(readFile(dir.filePath("b.jpg")), QByteArray("b"));
    QCOMPARE(readFile(dir.filePath("n_2.jpg")), QByteArray("other"));
}

// Both ways blocked: a hidden file comes out under whichever of its own names
// is free; one with both names taken stays hidden and its journal is kept.
void TestIQRenameRecovery::neitherWayLeavesNothingHidden()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("n_1.jpg"), "a");
    writeFile(dir.filePath(".b.jpg.renaming"), "b");
    writeFile(dir.filePath(".c.jpg.renaming"), "c");
    for (const char* taken : {"a.jpg", "n_2.jpg", "c.jpg", "n_3.jpg"})
        writeFile(dir.filePath(QString::fromLatin1(taken)), "other");
    const QList<IQRenameJournal::Step> steps{step(dir, "a.jpg", "n_1.jpg", "n_1.jpg"),
                                             step(dir, "b.jpg", "n_2.jpg", ".b.jpg.renaming"),
                                             step(dir, "c.jpg", "n_3.jpg", ".c.jpg.renaming")};
    const IQRenameRecovery::Report report = IQRenameRecovery::recover(steps);

    QCOMPARE(report.outcome, IQRenameRecovery::Outcome::Incomplete);
    // Told: the one file moved, and the one still hidden; not the one that stayed.
    QCOMPARE(report.files.size(), 1);
    QCOMPARE(report.files[0].source, dir.filePath("b.jpg"));
    QCOMPARE(report.files[0].target, dir.filePath("b.jpg"));
    QVERIFY(report.files[0].success);
    QCOMPARE(report.stuck.size(), 1);
    QCOMPARE(report.stuck[0].source, dir.filePath("c.jpg"));
    QCOMPARE(report.stuck[0].target, dir.filePath(".c.jpg.renaming"));
    QVERIFY(!report.stuck[0].success);
    QCOMPARE(readFile(dir.filePath("b.jpg")), QByteArray("b"));
    for (const char* taken : {"a.jpg", "n_2.jpg", "c.jpg", "n_3.jpg"})
        QCOMPARE(readFile(dir.filePath(QString::fromLatin1(taken))), QByteArray("other"));
}

void TestIQRenameRecovery::plantedJournalSetAside_data()
{
    // $DIR: the folder of the planted file, $ID: its device and inode.
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("kind"); // what is planted: file, folder, link or pipe
    // Trusted: the name the planted file comes back under. Set aside: how
    // many hidden names of it the report says are held.
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("hidden");

    const auto one = [](const char* folder, const char* source, const char* temporary, const char* target) {
        return QByteArray(R"({"pid":1,"folders":[{"folder":")") + folder + R"(","steps":[[")" + source + R"(",")"
            + temporary + R"(",")" + target + R"(","$ID"]]}]})";
    };
    QTest::newRow("as the rename writes it") << ".a.jpg.renaming" << one("$DIR", "a.jpg", ".a.jpg.renaming", "b.jpg")
                                             << true << "file" << "a.jpg" << 0;
    QTest::newRow("numbered temporary") << ".a.jpg.renaming2" << one("$DIR", "a.jpg", ".a.jpg.renaming2", "b.jpg")
                                        << true << "file" << "a.jpg" << 0;
    // Names the dialog gives (a prefix "."), and hidden files among those renamed.
    QTest::newRow("hidden target") << ".q.renaming" << one("$DIR", "q", ".q.renaming", ".Photo_1") << true << "file"
                                   << "q" << 0;
    QTest::newRow("hidden source") << "..photo.jpg.renaming"
                                   << one("$DIR", ".photo.jpg", "..photo.jpg.renaming", "x.jpg") << true << "file"
                                   << ".photo.jpg" << 0;
    QTest::newRow("temporary of another file") << ".b.jpg.renaming"
                                               << one("$DIR", "a.jpg", ".b.jpg.renaming", "c.jpg") << false << "file"
                                               << "" << 1;
    QTest::newRow("temporary not ours") << ".a.jpg.renamingx" << one("$DIR", "a.jpg", ".a.jpg.renamingx", "c.jpg")
                                        << false << "file" << "" << 0;
    QTest::newRow("target in another folder") << ".a.jpg.renaming"
                                              << one("$DIR", "a.jpg", ".a.jpg.renaming", "../c.jpg") << false << "file"
                                              << "" << 1;
    QTest::newRow("relative folder") << ".a.jpg.renaming" << one("tmp", "a.jpg", ".a.jpg.renaming", "c.jpg")
                                     << false << "file" << "" << 0;
    QTest::newRow("folder with ..") << ".a.jpg.renaming" << one("$DIR/../x", "a.jpg", ".a.jpg.renaming", "c.jpg")
                                    << false << "file" << "" << 0;
    // The rename keeps folders as the system resolves them, never through a link.
    QTest::newRow("folder through a link") << ".a.jpg.renaming" << one("$LINK", "a.jpg", ".a.jpg.renaming", "b.jpg")
                                           << false << "file" << "" << 1;
    QTest::newRow("two files to one name")
        << ".a.jpg.renaming"
        << QByteArray(R"({"folders":[{"folder":"$DIR","steps":[["a.jpg",".a.jpg.renaming","c.jpg","$ID"],)"
                      R"(["b.jpg",".b.jpg.renaming","c.jpg","$ID"]]}]})")
        << false << "file" << "" << 1;
    QTest::newRow("no file id") << ".a.jpg.renaming"
                                << QByteArray(R"({"folders":[{"folder":"$DIR","steps":[["a.jpg",".a.jpg.renaming",)"
                                              R"("c.jpg","x"]]}]})")
                                << false << "file" << "" << 1;
    QTest::newRow("not JSON") << ".a.jpg.renaming" << QByteArray("{\"folders\":[") << false << "file" << "" << 0;
    // Valid, but larger than a journal is read.
    QTest::newRow("too large") << ".a.jpg.renaming"
                               << one("$DIR", "a.jpg", ".a.jpg.renaming", "b.jpg")
                                      + QByteArray(int(IQRenameJournal::kMaximumBytes), ' ')
                               << false << "file" << "" << 0;
    // A batch rename moves regular files only.
    QTest::newRow("names a folder") << ".a.jpg.renaming" << one("$DIR", "a.jpg", ".a.jpg.renaming", "b.jpg")
                                    << false << "folder" << "" << 1;
    QTest::newRow("names a link") << ".a.jpg.renaming" << one("$DIR", "a.jpg", ".a.jpg.renaming", "b.jpg") << false
                                  << "link" << "" << 1;
    QTest::newRow("names a pipe") << ".a.jpg.renaming" << one("$DIR", "a.jpg", ".a.jpg.renaming", "b.jpg") << false
                                  << "pipe" << "" << 1;
}

// A journal the rename would not write is renamed out of the way: no file it
// names moves, and those it left under hidden names are told of.
void TestIQRenameRecovery::plantedJournalSetAside()
{
    QFETCH(QString, planted);
    QFETCH(QByteArray, journal);
    QFETCH(bool, trusted);
    QFETCH(QString, kind);
    QFETCH(QString, back);
    QFETCH(int, hidden);

    QTemporaryDir dir;
    const QString plantedPath = dir.filePath(planted);
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(planted));
    else if (kind == "link")
        QVERIFY(QFile::link(QStringLiteral("/etc"), plantedPath));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(plantedPath).constData(), 0600), 0);
    else
        writeFile(plantedPath, "planted");
    journal.replace("$DIR", QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath()));
    QTemporaryDir links;
    const QString link = QFileInfo(links.path()).canonicalFilePath() + QStringLiteral("/link");
    QVERIFY(QFile::link(QFileInfo(dir.path()).canonicalFilePath(), link));
    journal.replace("$LINK", QFile::encodeName(link));
    journal.replace("$ID", fileId(plantedPath).toLatin1());
    writeFile(goneJournal(), journal);

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QVERIFY(!QFile::exists(goneJournal()));
    if (trusted) {
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
        QCOMPARE(reports[0].files.size(), 1);
        QCOMPARE(entries(dir.path()), QStringList{back});
        QCOMPARE(readFile(dir.filePath(back)), QByteArray("planted"));
    } else {
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::SetAside);
        QVERIFY(reports[0].files.isEmpty());
        QCOMPARE(reports[0].stuck.size(), hidden);
        for (const RenameResult& file : reports[0].stuck) {
            QVERIFY(!file.success);
            QCOMPARE(QFileInfo(file.target).fileName(), planted);
        }
        QCOMPARE(reports[0].journal, goneJournal() + ".set-aside");
        QCOMPARE(readFile(reports[0].journal), journal);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{planted});
        QVERIFY(!QFile::exists(QDir::home().filePath(".bashrc.renaming")));
    }
    // Set aside once, not read again.
    QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
}

namespace {

// A journal of one file, a.jpg -> b.jpg in dir, that a crash left after the
// first step, written by this process.
QList<IQRenameJournal::Step> hiddenAfterFirstStep(const QTemporaryDir& dir)
{
    writeFile(dir.filePath(".a.jpg.renaming"), "a");
    return {step(dir, "a.jpg", "b.jpg", ".a.jpg.renaming")};
}

// The journals, whole or set aside; not the lists of folders beside them.
QStringList journals()
{
    QStringList found
        = QDir(IQRenameJournal::folder()).entryList({"renaming-*"}, QDir::Files | QDir::Hidden | QDir::System);
    found.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".folders")); });
    return found;
}

} // namespace

void TestIQRenameRecovery::replacedFileFoundByName_data()
{
    QTest::addColumn<QStringList>("taken"); // names other files hold
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("moved");
    QTest::addColumn<bool>("kept"); // the journal stays for the next start

    QTest::newRow("old name free") << QStringList() << QStringList{"a.jpg", "c.jpg"} << 2 << false;
    QTest::newRow("old name free, new name taken") << QStringList{"b.jpg"} << QStringList{"a.jpg", "b.jpg", "c.jpg"}
                                                   << 2 << false;
    // The way back blocked, the plan is finished instead.
    QTest::newRow("old name taken") << QStringList{"a.jpg"} << QStringList{"a.jpg", "b.jpg", "d.jpg"} << 2 << false;
    // Neither way open: the other file comes out under its new name.
    QTest::newRow("both names taken") << QStringList{"a.jpg", "b.jpg"}
                                      << QStringList{".a.jpg.renaming", "a.jpg", "b.jpg", "d.jpg"} << 1 << true;
}

// Another program saved over a file between the plan and its move (a new
// inode under the old name), and the move hid the new file: found under its
// hidden name by name, it is put back with the rest, or told of where it is;
// the journal stays while a hidden name of it is held.
void TestIQRenameRecovery::replacedFileFoundByName()
{
    QFETCH(QStringList, taken);
    QFETCH(QStringList, after);
    QFETCH(int, moved);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    // The plan saw the file under another inode than the one now hidden.
    writeFile(dir.filePath("planned"), "as planned");
    IQRenameJournal::Step replaced = step(dir, "a.jpg", "b.jpg", "planned");
    // Made before the planned one goes, so that its inode is another.
    writeFile(dir.filePath(".a.jpg.renaming"), "edited");
    QVERIFY(QFile::remove(dir.filePath("planned")));
    QVERIFY(fileId(dir.filePath(".a.jpg.renaming")) != QStringLiteral("%1:%2").arg(replaced.device).arg(replaced.inode));
    writeFile(dir.filePath(".c.jpg.renaming"), "c");
    const IQRenameJournal::Step other = step(dir, "c.jpg", "d.jpg", ".c.jpg.renaming");
    for (const QString& name : taken)
        writeFile(dir.filePath(name), "other");
    {
        // Let go without being cleared: as a killed rename leaves it.
        IQRenameJournal journal;
        QVERIFY(journal.record({replaced, other}));
    }

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].files.size(), moved);
    QCOMPARE(entries(dir.path()), after);
    const QString edited = after.contains("b.jpg") && !taken.contains("b.jpg") ? "b.jpg"
        : after.contains(".a.jpg.renaming")                                 ? ".a.jpg.renaming"
                                                                            : "a.jpg";
    QCOMPARE(readFile(dir.filePath(edited)), QByteArray("edited"));
    if (kept) {
        QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Incomplete);
        QCOMPARE(reports[0].stuck.size(), 1);
        QCOMPARE(reports[0].stuck[0].source, dir.filePath("a.jpg"));
        QCOMPARE(reports[0].stuck[0].target, dir.filePath(".a.jpg.renaming"));
        QCOMPARE(journals().size(), 1);
        // Freed, the next start puts it back.
        QVERIFY(QFile::remove(dir.filePath("a.jpg")));
        const QList<IQRenameRecovery::Report> again = IQRenameRecovery::recoverAll();
        QCOMPARE(again.size(), 1);
        QVERIFY(again[0].stuck.isEmpty());
        QCOMPARE(readFile(dir.filePath("a.jpg")), QByteArray("edited"));
    } else {
        QVERIFY(reports[0].stuck.isEmpty());
    }
    QVERIFY(journals().isEmpty());
}

void TestIQRenameRecovery::hiddenNamesFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");

    QTest::newRow("short") << QStringLiteral("a.jpg") << false;
    QTest::newRow("239 bytes") << QString(235, QLatin1Char('x')) + QStringLiteral(".jpg") << false;
    QTest::newRow("240 bytes") << QString(236, QLatin1Char('x')) + QStringLiteral(".jpg") << true;
    QTest::newRow("250 bytes") << QString(246, QLatin1Char('x')) + QStringLiteral(".jpg") << true;
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('x')) + QStringLiteral(".jpg") << true;
    // Cut at a whole character: two bytes each, and four.
    QTest::newRow("250 bytes of é") << QString(123, QChar(0xe9)) + QStringLiteral(".jpg") << true;
    QTest::newRow("252 bytes of emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(62) + QStringLiteral(".jpg")
                                        << true;
}

// The hidden name of any name the file system takes fits its limit, with a
// number up to a million; a journal with it reads back.
void TestIQRenameRecovery::hiddenNamesFit()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);

    QVERIFY(QFile::encodeName(name).size() <= IQRenameJournal::kNameMaxBytes);
    for (const int n : {0, 1, 999999}) {
        const QString hidden = IQRenameJournal::temporaryName(name, n);
        QVERIFY2(QFile::encodeName(hidden).size() <= IQRenameJournal::kNameMaxBytes, qPrintable(hidden));
        QVERIFY(IQRenameJournal::isTemporaryName(hidden));
        QVERIFY(QString::fromUtf8(QFile::encodeName(hidden)) == hidden); // no character split
    }
    QCOMPARE(IQRenameJournal::temporaryName(name) == QLatin1Char('.') + name + QStringLiteral(".renaming"), !cut);
    // Names cut alike stay apart.
    const QString twin = name.left(name.size() - 6) + QStringLiteral("yy.jpg");
    QVERIFY(IQRenameJournal::temporaryName(twin) != IQRenameJournal::temporaryName(name));

    // Made, recorded, and put back by the next start.
    QTemporaryDir dir;
    writeFile(dir.filePath(IQRenameJournal::temporaryName(name)), "long");
    IQRenameJournal::Step hidden = step(dir, name, "b.jpg", IQRenameJournal::temporaryName(name));
    {
        IQRenameJournal journal;
        QVERIFY(journal.record({hidden}));
    }
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(entries(dir.path()), QStringList{name});
    QVERIFY(journals().isEmpty());
}

// A journal whose lock is held belongs to a rename still going on: no
// recovery touches it, in this process or another, until the lock is free.
void TestIQRenameRecovery::heldJournalLeftAlone()
{
    QTemporaryDir dir;
    const QList<IQRenameJournal::Step> steps = hiddenAfterFirstStep(dir);
    {
        IQRenameJournal journal;
        QVERIFY(journal.record(steps));
        QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
        // Held through another descriptor, as another program would hold it.
        const int other = ::open(QFile::encodeName(journal.file()).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);
        ::close(other);
        QCOMPARE(entries(dir.path()), QStringList{".a.jpg.renaming"});
    }
    // Let go without being cleared: a rename that could not finish.
    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(entries(dir.path()), QStringList{"a.jpg"});
    QVERIFY(journals().isEmpty());
}

// A journal under this process's id whose lock it does not hold was left by
// an earlier process of the same id: it is recovered, and a new rename's
// journal goes beside it, never over it.
void TestIQRenameRecovery::ownIdNotOwnJournal()
{
    QTemporaryDir dir;
    QString earlier;
    {
        IQRenameJournal journal;
        QVERIFY(journal.record(hiddenAfterFirstStep(dir)));
        earlier = journal.file();
        QVERIFY(earlier.contains(QStringLiteral("renaming-%1-").arg(QCoreApplication::applicationPid())));
        // Left as a killed process leaves it: the file stays, the lock goes.
        QVERIFY(QFile::copy(earlier, earlier + ".copy"));
        journal.clear();
        QVERIFY(QFile::rename(earlier + ".copy", earlier));
    }
    const QByteArray planned = readFile(earlier);

    QTemporaryDir other;
    writeFile(other.filePath("c.jpg"), "c");
    IQRenameJournal journal;
    QVERIFY(journal.record({step(other, "c.jpg", "d.jpg", "c.jpg")}));
    QVERIFY(journal.file() != earlier);
    QCOMPARE(readFile(earlier), planned);

    const QList<IQRenameRecovery::Report> reports = IQRenameRecovery::recoverAll();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].files.size(), 1);
    QCOMPARE(reports[0].files[0].target, dir.filePath("a.jpg"));
    QCOMPARE(entries(dir.path()), QStringList{"a.jpg"});
    QCOMPARE(journals(), QStringList{QFileInfo(journal.file()).fileName()});
    journal.clear();
}

// A plan too large to read back is not written, and the rename does not start.
void TestIQRenameRecovery::oversizedPlanNotRecorded()
{
    QList<IQRenameJournal::Step> steps;
    const QString name = QString(100, QLatin1Char('x'));
    for (int i = 0; i < 40000; ++i) {
        const QString source = QStringLiteral("/pictures/%1%2.jpg").arg(name).arg(i);
        steps.append({source, QStringLiteral("/pictures/.%1%2.jpg.renaming").arg(name).arg(i),
                      QStringLiteral("/pictures/new_%1.jpg").arg(i), 1, quint64(i)});
    }
    QString reason;
    IQRenameJournal journal;
    QVERIFY(!journal.record(steps, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(journals().isEmpty());

    steps.resize(100);
    QVERIFY(journal.record(steps, &reason));
    journal.clear();
    QVERIFY(journals().isEmpty());
}

// The disk of a rename cut short half-way is mounted again under another
// device number: its files are found by inode within the folder's device,
// so every one goes the same way, not only the hidden ones.
void TestIQRenameRecovery::diskBackUnderAnotherDevice()
{
    QTemporaryDir dir;
    QList<IQRenameJournal::Step> steps;
    for (int i = 0; i < 20; ++i) {
        const QString source = QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        const QString target = QStringLiteral("n_%1.jpg").arg(i + 1);
        const QString now = i < 10 ? target : IQRenameJournal::temporaryName(source);
        writeFile(dir.filePath(now), "picture " + QByteArray::number(i));
        IQRenameJournal::Step moved = step(dir, source, target, now);
        ++moved.device; // as the disk was numbered when the plan was made
        steps << moved;
    }
    const IQRenameRecovery::Report report = IQRenameRecovery::recover(steps);
    QCOMPARE(report.outcome, IQRenameRecovery::Outcome::Finished);
    QCOMPARE(report.files.size(), 10);
    QVERIFY(report.stuck.isEmpty());
    QVERIFY(report.gone.isEmpty());
    for (int i = 0; i < 20; ++i)
        QCOMPARE(readFile(dir.filePath(QStringLiteral("n_%1.jpg").arg(i + 1))), "picture " + QByteArray::number(i));
    QCOMPARE(entries(dir.path()).size(), 20);
}

// A file another program saved over (a new inode) that already had its new
// name is not known by its inode: the rename is put right for the others,
// and it is named with the file that holds its new name.
void TestIQRenameRecovery::replacedFileUnderItsNewNameNamed()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("planned"), "as planned");
    const IQRenameJournal::Step replaced = step(dir, "a.jpg", "n_1.jpg", "planned");
    writeFile(dir.filePath("n_1.jpg"), "edited");
    QVERIFY(QFile::remove(dir.filePath("planned")));
    writeFile(dir.filePath(".b.jpg.renaming"), "b");
    const IQRenameJournal::Step hidden = step(dir, "b.jpg", "n_2.jpg", ".b.jpg.renaming");
    writeFile(dir.filePath("n_2.jpg"), "other"); // the way on is blocked: undone

    const IQRenameRecovery::Report report = IQRenameRecovery::recover({replaced, hidden});
    QCOMPARE(report.outcome, IQRenameRecovery::Outcome::Undone);
    QCOMPARE(report.files.size(), 1);
    QCOMPARE(report.files[0].target, dir.filePath("b.jpg"));
    QCOMPARE(report.gone.size(), 1);
    QCOMPARE(report.gone[0].source, dir.filePath("a.jpg"));
    QCOMPARE(report.gone[0].target, dir.filePath("n_1.jpg"));
    QCOMPARE(entries(dir.path()), (QStringList{"b.jpg", "n_1.jpg", "n_2.jpg"}));
    QCOMPARE(readFile(dir.filePath("n_1.jpg")), QByteArray("edited"));
}

QTEST_GUILESS_MAIN(TestIQRenameRecovery)
#include "tst_iqrenamerecovery.moc"
