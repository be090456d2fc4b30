#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqoutputfile.h"
#include "pipeline/iqoutputqueue.h"
#include "tests/testsupport/testfiles.h"

class TestIQOutputQueue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Hidden staged files included.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The outputs of source index, written to their staging names.
    QList<IQOutputQueue::Output> staged(int index, int frames = 1)
    {
        QList<IQOutputQueue::Output> outputs;
        for (int k = 1; k <= frames; ++k) {
            const QString name = frames == 1 ? QString("s%1.png").arg(index) : QString("s%1_%2.png").arg(index).arg(k);
            outputs << IQOutputQueue::stage(dir.filePath(name));
            writeFile(outputs.last().staged, QByteArray::number(index));
        }
        return outputs;
    }

private slots:
    void cleanup() { removeFilesIn(dir.path()); }

    void staysInListOrder_data()
    {
        QTest::addColumn<QString>("ends");        // per source: d done, f failed (nothing written), s stopped, - still running
        QTest::addColumn<QList<int>>("handOrder"); // the order sources are handed over in
        QTest::addColumn<QStringList>("inPlace");
        QTest::addColumn<int>("prefix"); // how many sources from the first are put in place

        QTest::newRow("in order") << "ddd" << QList<int>{0, 1, 2} << QStringList{"s0.png", "s1.png", "s2.png"} << 3;
        QTest::newRow("last first") << "ddd" << QList<int>{2, 1, 0} << QStringList{"s0.png", "s1.png", "s2.png"} << 3;
        QTest::newRow("a failure does not hold back") << "dfd" << QList<int>{2, 1, 0} << QStringList{"s0.png", "s2.png"} << 3;
        QTest::newRow("stopped in the middle") << "dsd" << QList<int>{0, 2, 1} << QStringList{"s0.png"} << 1;
        QTest::newRow("stopped first, the rest done before") << "sdd" << QList<int>{2, 1, 0} << QStringList() << 0;
        QTest::newRow("done after the stopped one") << "dsd" << QList<int>{1, 0, 2} << QStringList{"s0.png"} << 1;
        QTest::newRow("never handed over") << "d-d" << QList<int>{2, 0} << QStringList{"s0.png"} << 1;
    }
    // What is left is a prefix of the list in complete files; nothing staged remains.
    void staysInListOrder()
    {
        QFETCH(QString, ends);
        QFETCH(QList<int>, handOrder);
        QFETCH(QStringList, inPlace);
        QFETCH(int, prefix);
        {
            IQOutputQueue queue(int(ends.size()));
            for (const int index : handOrder) {
                const QChar end = ends.at(index);
                queue.handOver(index, end == 'f' ? QList<IQOutputQueue::Output>{IQOutputQueue::stage(dir.filePath(QString("s%1.png").arg(index)))}
                                                 : staged(index),
                               end != 's');
            }
            queue.dropHeldBack();
            for (int i = 0; i < ends.size(); ++i) {
                QVERIFY(queue.failure(i).isEmpty());
                QCOMPARE(queue.isInPlace(i), i < prefix);
            }
        }
        QCOMPARE(names(), inPlace);
        for (const QString& name : inPlace)
            QCOMPARE(readFile(dir.filePath(name)), name.mid(1, 1).toLatin1());
    }

    // A source done before the one ahead of it waits, staged; its frames go in together.
    void waitsForTheSourceBefore()
    {
        IQOutputQueue queue(2);
        queue.handOver(1, staged(1, 3), true);
        QCOMPARE(names().size(), 3);
        for (const QString& name : names())
            QVERIFY2(IQOutputFile::isTemporaryName(name), qPrintable(name));
        queue.handOver(0, staged(0), true);
        QCOMPARE(names(), (QStringList{"s0.png", "s1_1.png", "s1_2.png", "s1_3.png"}));
    }

    // Put in place as the writers do: over an older file, keeping its permissions.
    void replacesAnOlderFile()
    {
        const QString target = dir.filePath("s0.png");
        writeFile(target, "old");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        IQOutputQueue queue(1);
        queue.handOver(0, staged(0), true);
        QCOMPARE(readFile(target), QByteArray("0"));
        QVERIFY(!(QFile::permissions(target) & (QFile::ReadGroup | QFile::ReadOther)));
        QCOMPARE(names(), QStringList{"s0.png"});
    }

    // A target that cannot be replaced (a folder) is a failure with the system's reason.
    void failureToPutInPlaceHasAReason()
    {
        QVERIFY(QDir(dir.path()).mkdir("s0.png"));
        IQOutputQueue queue(2);
        queue.handOver(0, staged(0), true);
        queue.handOver(1, staged(1), true);
        QVERIFY(!queue.failure(0).isEmpty());
        QVERIFY(queue.failure(1).isEmpty());
        QCOMPARE(names(), QStringList{"s1.png"});
        QDir(dir.filePath("s0.png")).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestIQOutputQueue)
#include "tst_iqoutputqueue.moc"
