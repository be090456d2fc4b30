#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#include "pipeline/iqoutputfile.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/waitbound.h"

class TestIQOutputFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The id of a process that has ended.
    static qint64 endedProcessId()
    {
        QProcess process;
        process.start(QStringLiteral("true"), {});
        if (!process.waitForStarted())
            return -1;
        const qint64 pid = process.processId();
        process.waitForFinished();
        return pid;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup()
    {
        QDir folder(dir.path());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
    }

    void temporaryNames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("plain") << "photo.jpg";
        QTest::newRow("spaces and dots") << "my .photo. 2.jpg";
        QTest::newRow("longest name") << QString(250, QLatin1Char('x')) + ".jpg";
    }
    void temporaryNames()
    {
        QFETCH(QString, target);
        const QString temporary = IQOutputFile::temporaryPath(dir.filePath(target));
        QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        const QString name = QFileInfo(temporary).fileName();
        QVERIFY2(name.startsWith(QLatin1Char('.')), "hidden while written");
        QVERIFY(QFile::encodeName(name).size() <= 255);
        qint64 pid = 0;
        QVERIFY(IQOutputFile::isTemporaryName(name, &pid));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QVERIFY(IQOutputFile::temporaryPath(dir.filePath(target)) != temporary);
        QVERIFY(!IQOutputFile::isTemporaryName(target));
        // A file written under a temporary name is itself written through one.
        const QString inner = QFileInfo(IQOutputFile::temporaryPath(temporary)).fileName();
        QVERIFY2(IQOutputFile::isTemporaryName(inner, &pid), qPrintable(inner));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // Kept as a link; the file it points to is replaced and keeps its permissions.
    void putInPlaceThroughALink()
    {
        const QString real = dir.filePath("real.bin");
        const QString link = dir.filePath("link.bin");
        writeFile(real, "old");
        QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(real, link));
        const QString written = IQOutputFile::temporaryPath(link);
        writeFile(written, "new");
        QString reason;
        QVERIFY2(IQOutputFile::putInPlace(written, link, &reason), qPrintable(reason));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(real), QByteArray("new"));
        QVERIFY(!(QFile::permissions(real) & (QFile::ReadGroup | QFile::ReadOther)));
        QCOMPARE(names(), (QStringList{"link.bin", "real.bin"}));
    }

    void writesAndReplaces()
    {
        const QString target = dir.filePath("a.bin");
        writeFile(target, "old");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        QString reason;
        QVERIFY(IQOutputFile::writeAll(target, "new contents", &reason));
        QCOMPARE(readFile(target), QByteArray("new contents"));
        QVERIFY(!(QFile::permissions(target) & (QFile::ReadGroup | QFile::ReadOther)));
        QCOMPARE(names(), QStringList{"a.bin"});
    }

    void shortWriteKeepsTheTarget()
    {
        const QString target = dir.filePath("a.bin");
        writeFile(target, "old");
        QString reason;
        {
            FileSizeLimit limit(1000);
            QVERIFY(limit.isActive());
            QVERIFY(!IQOutputFile::writeAll(target, QByteArray(5000, 'n'), &reason));
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readFile(target), QByteArray("old"));
        QCOMPARE(names(), QStringList{"a.bin"});
    }

    void unwritableFolderSaysWhy()
    {
        QString reason;
        QVERIFY(!IQOutputFile::writeAll(dir.filePath("missing/a.bin"), "x", &reason));
        QVERIFY(!reason.isEmpty());
    }

    // Only leftovers whose lock nobody holds go, whatever process id their
    // name carries; files being written by a live writer, here or in another
    // process, another user's files and files that merely look alike stay.
    void staleTemporariesRemoved()
    {
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        const QString own = QString::number(QCoreApplication::applicationPid());
        const QString endedTag = QString::number(ended);
        const QStringList stale{
            ".a.png." + endedTag + "-abcDEF.vovu-tmp", "." + endedTag + "-x1y2z3.vovu-tmp",
            // A writer's own temporary of a file being written under a temporary name.
            "..f.png." + endedTag + "-abcDEF.vovu-tmp." + endedTag + "-Gh1jkL.vovu-tmp",
            // The id is alive, but its lock is free: given again.
            ".c.png.1-abcdef.vovu-tmp",
            // This process's id, but not a file it holds: an earlier process's.
            ".b.png." + own + "-abcdef.vovu-tmp"};
        // A live writer in this process, and one holding its lock as another
        // process would, through a descriptor of its own.
        IQOutputFile writing(dir.filePath("g.png"));
        QVERIFY(writing.begin());
        const QString other = ".h.png." + endedTag + "-abcdef.vovu-tmp";
        writeFile(dir.filePath(other), "x");
        const int otherLock = ::open(QFile::encodeName(dir.filePath(other)).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(otherLock >= 0);
        QCOMPARE(::flock(otherLock, LOCK_EX | LOCK_NB), 0);
        const QStringList kept{QFileInfo(writing.writtenPath()).fileName(), other, "d.png.1234567-abcdef.vovu-tmp",
                               ".e.png.vovu-tmp", "photo.png"};
        for (const QString& name : stale + kept.mid(2))
            writeFile(dir.filePath(name), "x");
        QStringList expected = kept;
        // Another user's writer keeps its lock where this one cannot look.
        if (geteuid() == 0) {
            const QString others = ".i.png." + endedTag + "-abcdef.vovu-tmp";
            writeFile(dir.filePath(others), "x");
            QCOMPARE(::chown(QFile::encodeName(dir.filePath(others)).constData(), 65534, 65534), 0);
            expected << others;
        }
        QCOMPARE(IQOutputFile::removeStaleTemporaries(dir.path()), int(stale.size()));
        expected.sort();
        QCOMPARE(names(), expected);

        // Its lock let go, the other writer's file goes too; a committed one
        // is under its own name and the writer holds nothing more.
        ::close(otherLock);
        QVERIFY(writing.write("picture") == 7 && writing.commit());
        QCOMPARE(IQOutputFile::removeStaleTemporaries(dir.path()), 1);
        QVERIFY(!names().contains(other));
        QCOMPARE(readFile(dir.filePath("g.png")), QByteArray("picture"));
    }

    // A writer in one process, a cleaner in another with another data folder
    // and another program name: the file being written is the writer's, and
    // it is put in place whole.
    void cleanerInAnotherEnvironmentKeepsALiveWrite()
    {
        const QString target = dir.filePath("large.bin");
        const qint64 size = 8 * 1024 * 1024;
        QProcess writer;
        writer.start(QStringLiteral(WRITER_HELPER), {"write", target, QString::number(size)});
        QVERIFY(writer.waitForReadyRead(20000));
        const QByteArray begun = writer.readLine().trimmed();
        QVERIFY2(begun.startsWith("begun "), begun.constData());
        const QString temporary = QFile::decodeName(begun.mid(6));
        QVERIFY(QFile::exists(temporary));

        QTemporaryDir otherData;
        QProcess cleaner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), otherData.path());
        cleaner.setProcessEnvironment(environment);
        cleaner.start(QStringLiteral(WRITER_HELPER), {"clean", dir.path(), "another-program"});
        QVERIFY(cleaner.waitForFinished(20000));
        QCOMPARE(cleaner.readAllStandardOutput().trimmed(), QByteArray("0"));
        QVERIFY(QFile::exists(temporary));

        writer.write("go on\n");
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("committed"));
        QCOMPARE(QFileInfo(target).size(), size);
        QCOMPARE(names(), QStringList{"large.bin"});
    }

    void deadWritersTemporaryRemoved_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("killed") << "collected";
        QTest::newRow("killed, still a zombie") << "zombie";
        QTest::newRow("killed, its id now a living process's") << "reused";
    }

    // Whatever answers to its process id now, a dead writer holds no lock.
    void deadWritersTemporaryRemoved()
    {
        QFETCH(QString, end);
        const QString ready = dir.filePath("ready");
        QByteArray program(WRITER_HELPER);
        QByteArray target = QFile::encodeName(dir.filePath("a.png"));
        QByteArray readyName = QFile::encodeName(ready);
        char hold[] = "hold";
        char* argv[] = {program.data(), hold, target.data(), readyName.data(), nullptr};
        pid_t writer = -1;
        QCOMPARE(::posix_spawn(&writer, argv[0], nullptr, nullptr, argv, environ), 0);
        // Whatever fails below, no writer is left waiting.
        const auto reap = [](pid_t* pid) {
            if (*pid > 0 && ::kill(*pid, SIGKILL) == 0) {
                int status = 0;
                ::waitpid(*pid, &status, 0);
            }
        };
        const std::unique_ptr<pid_t, decltype(reap)> reaped(&writer, reap);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), kWaitBoundMs);
        QVERIFY(QFile::remove(ready));
        QCOMPARE(names().size(), 1);
        QString temporary = names().first();
        QVERIFY(IQOutputFile::isTemporaryName(temporary));
        // Alive, it keeps its file.
        QCOMPARE(IQOutputFile::removeStaleTemporaries(dir.path()), 0);

        const pid_t killed = writer;
        QCOMPARE(::kill(writer, SIGKILL), 0);
        siginfo_t info = {};
        QCOMPARE(::waitid(P_PID, id_t(writer), &info, WEXITED | WNOWAIT), 0);
        pid_t living = -1;
        const std::unique_ptr<pid_t, decltype(reap)> livingReaped(&living, reap);
        if (end != "zombie") {
            int status = 0;
            ::waitpid(writer, &status, 0);
            writer = -1;
        }
        if (end == "reused") {
            char sleepName[] = "sleep";
            char seconds[] = "600";
            char* sleepArgv[] = {sleepName, seconds, nullptr};
            QCOMPARE(::posix_spawnp(&living, "sleep", nullptr, nullptr, sleepArgv, environ), 0);
            const QString renamed = temporary;
            temporary.replace(QString::number(killed), QString::number(living));
            QVERIFY(QFile::rename(dir.filePath(renamed), dir.filePath(temporary)));
        } else {
            QCOMPARE(::kill(killed, 0), end == "zombie" ? 0 : -1);
        }
        const int removed = IQOutputFile::removeStaleTemporaries(dir.path());
        if (end == "zombie") {
            int status = 0;
            ::waitpid(writer, &status, 0);
            writer = -1;
        }
        QCOMPARE(removed, 1);
        QVERIFY(names().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIQOutputFile)
#include "tst_iqoutputfile.moc"
