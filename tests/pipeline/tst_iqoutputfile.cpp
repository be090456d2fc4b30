#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqoutputfile.h"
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

    // Only leftovers of writers that no longer run go; files being written
    // by a running process and files that merely look alike stay.
    void staleTemporariesRemoved()
    {
        const qint64 ended = endedProcessId();
        QVERIFY(ended > 0);
        const QString own = QString::number(QCoreApplication::applicationPid());
        const QString endedTag = QString::number(ended);
        // The last: a writer's own temporary of a file being written under a temporary name.
        const QStringList stale{".a.png." + endedTag + "-abcDEF.vovu-tmp", "." + endedTag + "-x1y2z3.vovu-tmp",
                                "..f.png." + endedTag + "-abcDEF.vovu-tmp." + endedTag + "-Gh1jkL.vovu-tmp"};
        const QStringList kept{".b.png." + own + "-abcdef.vovu-tmp", ".c.png.1-abcdef.vovu-tmp",
                               "d.png.1234567-abcdef.vovu-tmp", ".e.png.vovu-tmp", "photo.png"};
        for (const QString& name : stale + kept)
            writeFile(dir.filePath(name), "x");
        QCOMPARE(IQOutputFile::removeStaleTemporaries(dir.path()), int(stale.size()));
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(names(), expected);
    }
};

QTEST_GUILESS_MAIN(TestIQOutputFile)
#include "tst_iqoutputfile.moc"
