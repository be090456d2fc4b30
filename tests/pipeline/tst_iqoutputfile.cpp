#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqwriterlock.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/testfiles.h"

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

    // Only leftovers of writers that no longer hold their lock go, whatever
    // now runs under their process id; files being written by a live writer,
    // another user's files and files that merely look alike stay.
    void staleTemporariesRemoved()
    {
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        const QString own = QString::number(QCoreApplication::applicationPid());
        const QString endedTag = QString::number(ended);
        // A live writer of the program under another id: its lock held.
        const qint64 writer = 4000000;
        QVERIFY(IQWriterLock::hold());
        const int lockFile = ::open(QFile::encodeName(IQWriterLock::file()).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(lockFile >= 0);
        struct flock byte = {};
        byte.l_type = F_WRLCK;
        byte.l_whence = SEEK_SET;
        byte.l_start = off_t(writer);
        byte.l_len = 1;
        QCOMPARE(::fcntl(lockFile, F_OFD_SETLK, &byte), 0);

        const QStringList stale{
            ".a.png." + endedTag + "-abcDEF.vovu-tmp", "." + endedTag + "-x1y2z3.vovu-tmp",
            // A writer's own temporary of a file being written under a temporary name.
            "..f.png." + endedTag + "-abcDEF.vovu-tmp." + endedTag + "-Gh1jkL.vovu-tmp",
            // The id is alive, but not a writer of the program: given again.
            ".c.png.1-abcdef.vovu-tmp",
            // This process's id, but not a name it gave out: an earlier process's.
            ".b.png." + own + "-abcdef.vovu-tmp"};
        const QStringList kept{QFileInfo(IQOutputFile::temporaryPath(dir.filePath("g.png"))).fileName(),
                               ".h.png." + QString::number(writer) + "-abcdef.vovu-tmp",
                               "d.png.1234567-abcdef.vovu-tmp", ".e.png.vovu-tmp", "photo.png"};
        for (const QString& name : stale + kept)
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
        ::close(lockFile);
        expected.sort();
        QCOMPARE(names(), expected);

        // Its lock let go, the writer's file goes too.
        QCOMPARE(IQOutputFile::removeStaleTemporaries(dir.path()), 1);
        QVERIFY(!names().contains(kept[1]));
    }
};

QTEST_GUILESS_MAIN(TestIQOutputFile)
#include "tst_iqoutputfile.moc"
