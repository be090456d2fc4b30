/*
 * Checks reading large PNG files shrunk. A 4200 by 4100 picture read into a 240 by 240 box comes
 * back scaled, with its stored size reported and the colour and opacity of each half kept. For a
 * small PNG or a large JPEG, IQScaledPngReader::read and readShrunkPicture both give a null image,
 * and read does the same for a missing file. Every file goes into one temporary folder that lasts
 * the whole run.
 */
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "codecs/iqscaledpngreader.h"
#include "pipeline/iqshrunkread.h"

// Large PNG files read shrunk, row by row, instead of whole.
class TestIQScaledPngReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void averagesIntoBox();
    void leavesOthersToQt_data();
    void leavesOthersToQt();

private:
    QTemporaryDir dir;
};

// Left half opaque red, right half blue at half opacity: each side keeps
// its colour and opacity, averaged over the pixels it covers.
void TestIQScaledPngReader::averagesIntoBox()
{
    QImage picture(4200, 4100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 2100, 4100, Qt::red);
    painter.fillRect(2100, 0, 2100, 4100, QColor(0, 0, 255, 128));
    painter.end();
    const QString path = dir.filePath("large.png");
    QVERIFY(picture.save(path, "PNG"));
    // Frees the 4200 × 4100 × 4 = 68,880,000 bytes before the read, so the shrunk path is the only
    // one holding pixels.
    picture = QImage();

    QSize stored;
    const QImage shrunk = readShrunkPicture(path, QSize(240, 240), &stored);
    QCOMPARE(stored, QSize(4200, 4100));
    // 240/4200 scales the height 4100 to 234.28, which is kept as 234, so the width fills the box.
    QCOMPARE(shrunk.size(), QSize(240, 234));
    // Column 60 lies well inside the left half (columns 0 to 119), and row 117 is the middle row.
    QCOMPARE(shrunk.pixel(60, 117), qRgb(255, 0, 0));
    const QColor right = shrunk.pixelColor(180, 117);
    QCOMPARE(right.alpha(), 128);
    QCOMPARE(right.red(), 0);
    // Blue may be off by two levels from averaging and rounding at alpha 128.
    QVERIFY(qAbs(right.blue() - 255) <= 2);
}

void TestIQScaledPngReader::leavesOthersToQt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("small png") << "small.png" << QSize(400, 300) << QByteArray("PNG");
    QTest::newRow("large jpeg") << "large.jpg" << QSize(4200, 4100) << QByteArray("JPEG");
}

void TestIQScaledPngReader::leavesOthersToQt()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = dir.filePath(name);
    QVERIFY(picture.save(path, format.constData()));
    // A 400 by 300 PNG and a 4200 by 4100 JPEG both get a null image.
    QVERIFY(IQScaledPngReader::read(path, QSize(240, 240)).isNull());
    QVERIFY(readShrunkPicture(path, QSize(240, 240)).isNull());
    QVERIFY(IQScaledPngReader::read(dir.filePath("missing.png"), QSize(240, 240)).isNull());
}

QTEST_GUILESS_MAIN(TestIQScaledPngReader)
#include "tst_iqscaledpngreader.moc"
