#include "codecs/iqprobedfile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts the reads that reach the file: the probe must make none.
class CountingFile : public QFile
{
public:
    using QFile::QFile;
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 length) override
    {
        ++reads;
        return QFile::readData(data, length);
    }
};

} // namespace

class TestIQProbedFile : public QObject
{
    Q_OBJECT

private slots:
    void probeReadsFromMemory_data();
    void probeReadsFromMemory();
    void missingFileReportedAsByName();
    void probeOfAFileMovedAway_data();
    void probeOfAFileMovedAway();
};

void TestIQProbedFile::probeReadsFromMemory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("writtenAs");
    QTest::newRow("jpeg") << "a.jpg" << QByteArray("jpeg");
    QTest::newRow("png") << "a.png" << QByteArray("png");
    // The name says one kind, the bytes another: every handler probes.
    QTest::newRow("png named jpg") << "b.jpg" << QByteArray("png");
    QTest::newRow("bmp without suffix") << "c" << QByteArray("bmp");
    QTest::newRow("tiff") << "d.tif" << QByteArray("tiff");
    QTest::newRow("jpeg named tif") << "e.tif" << QByteArray("jpeg");
    QTest::newRow("webp") << "f.webp" << QByteArray("webp");
}

void TestIQProbedFile::probeReadsFromMemory()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, writtenAs);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Noise: large enough that the file is far past the probed bytes.
    QImage picture(700, 500, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    QVERIFY(picture.save(path, writtenAs.constData()));
    QVERIFY(QFileInfo(path).size() > 64 * 1024);

    CountingFile file(path);
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    const int opened = file.reads;
    QCOMPARE(opened, 1);
    // Picking the handler, under Qt's lock, and asking it.
    QVERIFY(reader.canRead());
    QCOMPARE(file.reads, opened);
    // The kind Qt finds on its own, by name and bytes.
    QCOMPARE(reader.format(), QImageReader(path).format());
    // The reader goes on from the same file, to the last row.
    const QImage read = reader.read();
    QCOMPARE(read.size(), picture.size());
    QVERIFY(file.reads > opened);
}

void TestIQProbedFile::missingFileReportedAsByName()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("gone.png")));
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    QVERIFY(!reader.canRead());
    QCOMPARE(reader.error(), QImageReader::FileNotFoundError);
}

void TestIQProbedFile::probeOfAFileMovedAway_data()
{
    QTest::addColumn<QByteArray>("writtenAs");
    // A kind whose probe looks further than its first few bytes (an ICO's
    // directory record), and one told by its first eight.
    QTest::newRow("ico") << QByteArray("ico");
    QTest::newRow("png") << QByteArray("png");
}

// A file moved away once opened (a download renamed, a folder tidied) is
// still probed from the copy of its first bytes alone, and read to its end
// from the file opened.
void TestIQProbedFile::probeOfAFileMovedAway()
{
    QFETCH(QByteArray, writtenAs);
    QTemporaryDir dir;
    const QString path = dir.filePath("icon." + writtenAs);
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x + y) % 3 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QVERIFY(picture.save(path, writtenAs.constData()));

    CountingFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QFile::rename(path, dir.filePath("moved")));
    QImageReader reader;
    IQProbedFile::setSource(reader, file);
    const int opened = file.reads;
    QVERIFY(reader.canRead());
    QCOMPARE(file.reads, opened);
    QCOMPARE(reader.format(), writtenAs);
    QCOMPARE(reader.read().size(), picture.size());
}

QTEST_GUILESS_MAIN(TestIQProbedFile)
#include "tst_iqprobedfile.moc"
