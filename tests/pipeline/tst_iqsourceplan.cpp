/*
 * Checks what IQSourcePlan::prepare chooses under the default memory budget: the reader and the
 * memory it costs. A JPEG goes to TIFF by row copy only when nothing would change its pixels.
 * Texts or comments a reader holds add exactly their counted copies to the cost. A two-entry icon
 * costs at least its largest entry, whichever entry comes first. initTestCase writes the shared
 * 3000 by 2000 fixtures once into a temporary folder.
 */
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "codecs/iqfilecost.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqmemorybudget.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqsourceplan.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/pngchunks.h"

class TestIQSourcePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jpegCopiedIntoTiffOnlyAsItIs_data();
    void jpegCopiedIntoTiffOnlyAsItIs();
    void whatTheReaderKeepsIsCosted_data();
    void whatTheReaderKeepsIsCosted();
    void iconFramesCostAsTheLargest_data();
    void iconFramesCostAsTheLargest();

private:
    QTemporaryDir dir;
};

void TestIQSourcePlan::initTestCase()
{
    QVERIFY(dir.isValid());
    const QImage picture = fixtures::photoLike(QSize(3000, 2000));
    QVERIFY(picture.save(dir.filePath("upright.jpg"), "jpeg"));
    // EXIF orientation 6 tells readers to turn the picture a quarter, so with auto transform its
    // pixels change on reading.
    QVERIFY(fixtures::writeJpegWithOrientation(dir.filePath("turned.jpg"), picture, 6));
    QVERIFY(picture.save(dir.filePath("picture.png"), "png"));
}

void TestIQSourcePlan::jpegCopiedIntoTiffOnlyAsItIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("copied");
    const int tif = int(IQOutputFormat::Tif);
    QTest::newRow("as it is") << "upright.jpg" << tif << "" << true;
    // Only the resolution changes here (resize width 0), so the pixels stay as stored and are
    // still copied.
    QTest::newRow("a new resolution") << "upright.jpg" << tif << "resolution" << true;
    QTest::newRow("resized") << "upright.jpg" << tif << "resize" << false;
    QTest::newRow("turned by the settings") << "upright.jpg" << tif << "rotate" << false;
    QTest::newRow("with a border") << "upright.jpg" << tif << "border" << false;
    QTest::newRow("turned by its orientation") << "turned.jpg" << tif << "" << false;
    QTest::newRow("into PNG") << "upright.jpg" << int(IQOutputFormat::Png) << "" << false;
    QTest::newRow("a PNG") << "picture.png" << tif << "" << false;
}

// Only a picture the engine would hand on as it is goes to TIFF row by row,
// and then costs a few rows, not the picture.
void TestIQSourcePlan::jpegCopiedIntoTiffOnlyAsItIs()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QString, change);
    QFETCH(bool, copied);
    IQConvertSettings settings;
    // The resize and resolution rows both switch resizing on; they differ only in width 600
    // against resolution 300.
    settings.resizeEnabled = change == "resize" || change == "resolution";
    settings.resizeWidth = change == "resize" ? 600 : 0;
    settings.resolution = change == "resolution" ? 300 : 0;
    settings.rotateEnabled = change == "rotate";
    // Mode and border width are set on every row, yet the "as it is" row still copies, so the
    // enabled flags alone decide.
    settings.rotateMode = 1;
    settings.borderEnabled = change == "border";
    settings.borderWidth = 4;
    QImageReader reader(dir.filePath(file));
    // Without auto transform, turned.jpg would read like upright.jpg and would wrongly be copied.
    reader.setAutoTransform(true);
    const IQSourcePlan plan = IQSourcePlan::prepare(reader, settings, IQOutputFormat(format),
                                                    IQMemoryBudget::kDefaultBytes, 8);
    QCOMPARE(plan.reader == IQSourcePlan::Reader::RowCopy, copied);
    // 3000 × 2000 × 4 = 24,000,000 bytes; a row copy must stay under 6,000,000.
    const qint64 picture = qint64(3000) * 2000 * 4;
    if (copied)
        QVERIFY2(plan.cost < picture / 4, qPrintable(QString::number(plan.cost)));
}

void TestIQSourcePlan::whatTheReaderKeepsIsCosted_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("metadata");
    QTest::addColumn<qint64>("held");
    QByteArray texts;
    for (int i = 0; i < 4; ++i)
        texts += pngchunks::zTxt("note" + QByteArray::number(i), QByteArray(1000 * 1000, char('a' + i)));
    QByteArray comments;
    for (int i = 0; i < 20; ++i)
        comments += QByteArray("\xff\xfe\xff\xff", 4) + QByteArray(65533, 'c');
    QTest::newRow("PNG of four texts") << "png" << texts << qint64(4) * 1000 * 1000 * IQFileCost::kTextCopies;
    QTest::newRow("JPEG of 20 comments") << "jpg" << comments << qint64(20) * 65533 * IQFileCost::kCommentCopies;
}

// What a reader keeps besides the picture costs in the batch as it costs
// the reader: the same picture with texts or comments costs that much more.
void TestIQSourcePlan::whatTheReaderKeepsIsCosted()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, metadata);
    QFETCH(qint64, held);
    QByteArray plain;
    QBuffer buffer(&plain);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && fixtures::photoLike(QSize(64, 48)).save(&buffer, qPrintable(suffix)));
    // PNG chunks go before IEND; JPEG segments go right after the two-byte start marker.
    const QByteArray carrying = suffix == "png" ? pngchunks::beforeEnd(plain, metadata)
                                                : plain.left(2) + metadata + plain.mid(2);
    const QString plainPath = dir.filePath("plain." + suffix);
    const QString path = dir.filePath("carrying." + suffix);
    QVERIFY(fixtures::writeBytes(plainPath, plain) && fixtures::writeBytes(path, carrying));
    const auto plan = [](const QString& file) {
        QImageReader reader(file);
        return IQSourcePlan::prepare(reader, IQConvertSettings(), IQOutputFormat::Jpg, IQMemoryBudget::kDefaultBytes,
                                     8);
    };
    const IQSourcePlan without = plan(plainPath);
    const IQSourcePlan with = plan(path);
    // Both costs differ by exactly the held bytes, so the picture itself costs the same with or
    // without metadata.
    QCOMPARE(with.cost - without.cost, held);
    QCOMPARE(with.costAfterRead - without.costAfterRead, held);
}

void TestIQSourcePlan::iconFramesCostAsTheLargest_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("largest");
    const QImage small = fixtures::stripes(QSize(16, 16));
    const QImage large = fixtures::stripes(QSize(1024, 1024));
    QTest::newRow("ICO, PNG entries, the small first")
        << fixtures::icoOf({small, large}, {true, true}) << "ico" << QSize(1024, 1024);
    QTest::newRow("ICO, bitmap entries, the small first")
        << fixtures::icoOf({small, fixtures::stripes(QSize(256, 256))}, {false, false}) << "ico" << QSize(256, 256);
    // Each ICNS entry is a 4-byte type, a big-endian length counting its own 8 header bytes, then
    // the PNG.
    const auto entry = [](const QByteArray& type, const QImage& image) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        QByteArray length(4, Qt::Uninitialized);
        qToBigEndian(quint32(8 + png.size()), length.data());
        return type + length + png;
    };
    const QByteArray entries = entry("icp4", small) + entry("ic10", large);
    QByteArray length(4, Qt::Uninitialized);
    // The file header's length also counts its own 8 bytes plus all the entries.
    qToBigEndian(quint32(8 + entries.size()), length.data());
    QTest::newRow("ICNS, the small first") << QByteArray("icns" + length + entries) << "icns" << QSize(1024, 1024);
}

// Each entry of an icon is decoded whole in its turn: the batch plans the
// largest, whichever comes first.
void TestIQSourcePlan::iconFramesCostAsTheLargest()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(QSize, largest);
    const QString path = dir.filePath("icon." + suffix);
    QVERIFY(fixtures::writeBytes(path, bytes));
    QImageReader reader(path);
    const IQSourcePlan plan =
        IQSourcePlan::prepare(reader, IQConvertSettings(), IQOutputFormat::Png, IQMemoryBudget::kDefaultBytes, 8);
    QCOMPARE(plan.frameCount, 2);
    // 1024 × 1024 × 4 = 4,194,304 bytes, or 262,144 for the 256 by 256 bitmap row; both the
    // planned cost and wholeCost must reach it.
    const qint64 picture = qint64(largest.width()) * largest.height() * 4;
    QVERIFY2(plan.cost >= picture, qPrintable(QString::number(plan.cost)));
    QVERIFY2(plan.wholeCost >= picture, qPrintable(QString::number(plan.wholeCost)));
}

QTEST_MAIN(TestIQSourcePlan)
#include "tst_iqsourceplan.moc"
