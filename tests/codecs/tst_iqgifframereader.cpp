#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "codecs/iqgifframereader.h"
#include "tests/testsupport/animatedkinds.h"

// The GIF frame reader beyond the frames it lays out (which the animation
// kinds measure through every path): a stop within a frame, a second play
// after a rewind, a file cut inside its last frame.
class TestIQGifFrameReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopWithinFrame();
    void rewindPlaysTheSameFrames();
    void cutFileGivesFramesSoFar();

private:
    QString path;
    QList<QImage> truth;
    QTemporaryDir dir;
};

void TestIQGifFrameReader::initTestCase()
{
    QVERIFY(dir.isValid());
    path = dir.filePath("frames.gif");
    truth = AnimatedKinds::writeInterlacedFrames(path);
    QVERIFY(!truth.isEmpty());
}

// A frame of many rows looks at the stop between them; once stopped, no
// frame follows.
void TestIQGifFrameReader::stopWithinFrame()
{
    IQGifFrameReader reader;
    int asked = 0;
    reader.setStopCheck([&asked] { return ++asked > 1; });
    QVERIFY(reader.open(path));
    // Looked at on the way in, then within the first frame.
    QVERIFY(reader.readNext().isNull());
    QCOMPARE(asked, 2);
    QVERIFY(reader.readNext().isNull());
    QCOMPARE(asked, 2);
}

void TestIQGifFrameReader::rewindPlaysTheSameFrames()
{
    IQGifFrameReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.frameCount(), truth.size());
    QCOMPARE(reader.canvasSize(), AnimatedKinds::screen());
    QCOMPARE(reader.delay(0), 100);
    QCOMPARE(reader.loopCount(), -1);
    for (int round = 0; round < 2; ++round) {
        for (qsizetype k = 0; k < truth.size(); ++k) {
            const QImage frame = reader.readNext();
            QCOMPARE(frame.convertToFormat(QImage::Format_ARGB32), truth.at(k));
        }
        QVERIFY(reader.readNext().isNull());
        QVERIFY(reader.rewind());
    }
}

// Cut inside the last frame's data: the frames before it whole, the last
// one read as far as the file goes, nothing after.
void TestIQGifFrameReader::cutFileGivesFramesSoFar()
{
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = dir.filePath("cut.gif");
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(bytes.left(bytes.size() - 6)) == bytes.size() - 6);
    file.close();
    IQGifFrameReader reader;
    QVERIFY(reader.open(cut));
    QCOMPARE(reader.frameCount(), truth.size());
    for (qsizetype k = 0; k + 1 < truth.size(); ++k)
        QCOMPARE(reader.readNext().convertToFormat(QImage::Format_ARGB32), truth.at(k));
    QCOMPARE(reader.readNext().size(), AnimatedKinds::screen());
    QVERIFY(reader.readNext().isNull());
}

QTEST_GUILESS_MAIN(TestIQGifFrameReader)
#include "tst_iqgifframereader.moc"
