#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqmemorybudget.h"
#include "pipeline/iqoutputformat.h"
#include "pipeline/iqsourceplan.h"
#include "tests/pipeline/workerfixtures.h"

class TestIQSourcePlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jpegCopiedIntoTiffOnlyAsItIs_data();
    void jpegCopiedIntoTiffOnlyAsItIs();

private:
    QTemporaryDir dir;
};

void TestIQSourcePlan::initTestCase()
{
    QVERIFY(dir.isValid());
    const QImage picture = fixtures::photoLike(QSize(3000, 2000));
    QVERIFY(picture.save(dir.filePath("upright.jpg"), "jpeg"));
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
    settings.resizeEnabled = change == "resize" || change == "resolution";
    settings.resizeWidth = change == "resize" ? 600 : 0;
    settings.resolution = change == "resolution" ? 300 : 0;
    settings.rotateEnabled = change == "rotate";
    settings.rotateMode = 1;
    settings.borderEnabled = change == "border";
    settings.borderWidth = 4;
    QImageReader reader(dir.filePath(file));
    reader.setAutoTransform(true);
    const IQSourcePlan plan = IQSourcePlan::prepare(reader, settings, IQOutputFormat(format),
                                                    IQMemoryBudget::kDefaultBytes, 8);
    QCOMPARE(plan.reader == IQSourcePlan::Reader::RowCopy, copied);
    const qint64 picture = qint64(3000) * 2000 * 4;
    if (copied)
        QVERIFY2(plan.cost < picture / 4, qPrintable(QString::number(plan.cost)));
}

QTEST_MAIN(TestIQSourcePlan)
#include "tst_iqsourceplan.moc"
