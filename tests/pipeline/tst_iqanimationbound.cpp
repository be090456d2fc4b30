#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqdocumentinfo.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqimagereadthread.h"
#include "pipeline/iqpipelinetypes.h"
#include "pipeline/iqsourceplan.h"
#include "pipeline/iqwebpsavinghelper.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/hostilefiles.h"
#include "tests/testsupport/hostilewebp.h"
#include "tests/testsupport/noiseimage.h"

Q_DECLARE_METATYPE(IQAnimationBound::Held)

// What an animation costs the workers: those whose frames x canvas pass the
// bound are refused before any frame is decoded, and a stop reaches the
// encoders inside a frame, dropping the unfinished file.
class TestIQAnimationBound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPipelineTypes();
    }
    void init();

    void bound_data();
    void bound();
    void readerCountsBeforeReading();
    void checkFileSeesItsStop();
    void webpFactsFromChunks_data();
    void webpFactsFromChunks();
    void heldWithinReadLimit_data();
    void heldWithinReadLimit();
    void heldPastReadLimitRefused_data();
    void heldPastReadLimitRefused();
    void batchRefusesTooLarge_data();
    void batchRefusesTooLarge();
    void exportRefusesTooLarge_data();
    void exportRefusesTooLarge();
    void exportStopDropsAnimation_data();
    void exportStopDropsAnimation();
    void gifEncoderStopsWithinFrame();
    void webpEncoderStopsWithinFrame();

private:
    QString sparseGif(int frames);

    std::unique_ptr<QTemporaryDir> dir;
    QString output;
};

void TestIQAnimationBound::init()
{
    dir = std::make_unique<QTemporaryDir>();
    output = dir->filePath("out");
    QVERIFY(QDir().mkpath(output));
}

// 4 000 x 4 000: 200 frames pass the bound, 100 do not.
QString TestIQAnimationBound::sparseGif(int frames)
{
    const QString path = dir->filePath(QString("sparse%1.gif").arg(frames));
    return fixtures::writeSparseGif(path, QSize(4000, 4000), frames) ? path : QString();
}

void TestIQAnimationBound::bound_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("thousand full-HD frames") << QSize(1920, 1080) << 1000 << false;
    QTest::newRow("two thousand 4000 squares") << QSize(4000, 4000) << 2000 << true;
    QTest::newRow("eight frames of 16383 square") << QSize(16383, 16383) << 8 << false;
    QTest::newRow("nine frames of 16383 square") << QSize(16383, 16383) << 9 << true;
    // One picture is bounded by the read limit alone.
    QTest::newRow("one huge frame") << QSize(60000, 60000) << 1 << false;
    QTest::newRow("unknown canvas") << QSize() << 1000000 << false;
    // A GIF's screen may say 0 x 0 or 0 x N: no pixels, nothing to divide by.
    QTest::newRow("canvas of 0 x 0") << QSize(0, 0) << 3 << false;
    QTest::newRow("canvas of 0 x 64") << QSize(0, 64) << 3 << false;
    QTest::newRow("canvas of 64 x 0") << QSize(64, 0) << INT_MAX << false;
    // The product must not wrap around.
    QTest::newRow("largest counts") << QSize(65535, 65535) << INT_MAX << true;
}

void TestIQAnimationBound::bound()
{
    QFETCH(QSize, canvas);
    QFETCH(int, frames);
    QFETCH(bool, exceeds);
    QCOMPARE(IQAnimationBound::exceeds(canvas, frames), exceeds);
}

// Qt's count of a GIF's frames walks the whole file; a dropped read gives up
// at its next read of the file instead.
void TestIQAnimationBound::checkFileSeesItsStop()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frames.gif"));
    QVERIFY(fixtures::writeBytes(path, hostile::manyFramesGif(64, 60000)));
    int asked = 0;
    const auto going = [&asked] {
        ++asked;
        return false;
    };
    QVERIFY(IQAnimationBound::checkFile(path, IQAnimationBound::Held::Play, going).isEmpty());
    const int whole = asked;
    QVERIFY2(whole >= 20, qPrintable(QString::number(whole)));
    // Stopped after a few reads of the walk: it asks once more and ends.
    asked = 0;
    const auto stoppedSoon = [&asked] { return ++asked > 5; };
    IQAnimationBound::checkFile(path, IQAnimationBound::Held::Play, stoppedSoon);
    QVERIFY2(asked > 5 && asked < whole / 2, qPrintable(QString("%1 of %2").arg(asked).arg(whole)));
}

void TestIQAnimationBound::readerCountsBeforeReading()
{
    const QString small = sparseGif(100);
    const QString large = sparseGif(200);
    QImageReader within(small);
    QVERIFY(IQAnimationBound::check(within).isEmpty());
    QImageReader beyond(large);
    QCOMPARE(IQAnimationBound::check(beyond), IQAnimationBound::tooLargeText(QSize(4000, 4000), 200));
    QVERIFY(IQAnimationBound::check(beyond).contains(QLocale().toString(200)));
}

void TestIQAnimationBound::webpFactsFromChunks_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("refused");
    // 7 x 268 megapixels is within the bound, 300 far past it.
    QTest::newRow("7 frames of 16383 x 16383") << 7 << false;
    QTest::newRow("300 frames of 16383 x 16383") << 300 << true;
}

// A few kilobytes declaring a 16 383 x 16 383 canvas: its size and frames are
// read from the chunks, where Qt's reader would fill a gigabyte of canvas to
// tell them. Qt's readers may make no picture of more than a megabyte here,
// so a fact that asked one for pixels would come back wrong.
void TestIQAnimationBound::webpFactsFromChunks()
{
    QFETCH(int, frames);
    QFETCH(bool, refused);
    const QString path = QDir(output).filePath(QStringLiteral("canvas%1.webp").arg(frames));
    QVERIFY(writeLargeCanvasWebp(path, QSize(16383, 16383), frames));
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    const QSize canvas(16383, 16383);
    const QString tooLarge = refused ? IQAnimationBound::tooLargeText(canvas, frames) : QString();
    ReaderAllocationLimit noCanvas(1);

    QCOMPARE(IQDocumentInfo::imageSize(path), canvas);
    QImageReader reader(path);
    QCOMPARE(IQAnimationBound::frameCount(reader), frames);
    QCOMPARE(IQAnimationBound::canvasSize(reader), canvas);
    QCOMPARE(IQAnimationBound::checkFile(path, IQAnimationBound::Held::FirstFrame), tooLarge);

    // The batch's plan, and its refusal before any frame is decoded.
    QImageReader planned(path);
    planned.setAutoTransform(true);
    const bool readable = planned.canRead();
    const IQSourcePlan plan =
        IQSourcePlan::prepare(planned, IQConvertSettings(), IQOutputFormat::Jpg, qint64(400) << 20, 2);
    QCOMPARE(plan.frameCount, frames);
    QCOMPARE(plan.canvas, canvas);
    QCOMPARE(plan.tooLarge, refused);
    QCOMPARE(plan.reader, refused ? IQSourcePlan::Reader::None : IQSourcePlan::Reader::OwnFrames);
    QCOMPARE(IQBatchSourceCheck::beforeReading(planned, readable, plan.frameCount, IQOutputFormat::Jpg), tooLarge);
}

void TestIQAnimationBound::heldWithinReadLimit_data()
{
    using Held = IQAnimationBound::Held;
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<Held>("held");
    QTest::addColumn<bool>("within");
    // 16 383 x 16 383 in 32 bits is 1 073 610 756 bytes: two fit in 2 048 MB, three do not.
    QTest::newRow("16383 square, thumbnail") << QSize(16383, 16383) << Held::FirstFrame << true;
    QTest::newRow("16383 square, preview") << QSize(16383, 16383) << Held::ShrunkPlay << true;
    QTest::newRow("16383 square, every frame exported") << QSize(16383, 16383) << Held::ExportFrames << true;
    QTest::newRow("16383 square, played") << QSize(16383, 16383) << Held::Play << false;
    QTest::newRow("16383 square, animation exported") << QSize(16383, 16383) << Held::ExportAnimation << false;
    // Three canvases of 715 774 116 bytes fit, of 715 883 536 do not.
    QTest::newRow("13377 square, played") << QSize(13377, 13377) << Held::Play << true;
    QTest::newRow("13378 square, played") << QSize(13378, 13378) << Held::Play << false;
    QTest::newRow("65535 square, shrunk") << QSize(65535, 65535) << Held::Shrunk << true;
    QTest::newRow("65535 square, thumbnail") << QSize(65535, 65535) << Held::FirstFrame << false;
    QTest::newRow("unknown canvas") << QSize() << Held::Play << true;
}

void TestIQAnimationBound::heldWithinReadLimit()
{
    using Held = IQAnimationBound::Held;
    QFETCH(QSize, canvas);
    QFETCH(Held, held);
    QFETCH(bool, within);
    QCOMPARE(IQAnimationBound::withinReadLimit(canvas, held), within);
}

void TestIQAnimationBound::heldPastReadLimitRefused_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("editing screen") << "edit";
    QTest::newRow("animation export") << "export";
    QTest::newRow("batch to an animation") << "batch";
}

// A real 268-megapixel animation of 7 frames is within the bound on all its
// frames, but the editing screen plays it at full size and the animation
// encoder keeps canvases of its own: each would hold more than the reading
// limit, so each refuses it with that reason before any pixel is made. Qt's
// readers may make no picture of more than a megabyte here, so a read that
// began anyway gives no reason.
void TestIQAnimationBound::heldPastReadLimitRefused()
{
    QFETCH(QString, where);
    const QString path = QDir(output).filePath(QStringLiteral("canvas7.webp"));
    QVERIFY(writeLargeCanvasWebp(path, QSize(16383, 16383), 7));
    IQImageFile file(path);
    QCOMPARE(file.kind(), int(IQDocumentInfo::Animation));
    ReaderAllocationLimit noCanvas(1);
    QVERIFY(!IQAnimationBound::overReadLimitText().isEmpty());
    QCOMPARE(IQAnimationBound::checkFile(path, IQAnimationBound::Held::FirstFrame), QString());

    if (where == QLatin1String("edit")) {
        const IQImageReadThread::Read read = IQImageReadThread::readFile(&file, IQConvertSettings(), false);
        QVERIFY(!read.movie);
        QVERIFY(read.image.isNull());
        QCOMPARE(read.refusal, IQAnimationBound::overReadLimitText());
        return;
    }
    if (where == QLatin1String("batch")) {
        IQBatchOptions* batchOptions = IQBatchOptions::instance();
        batchOptions->format = 5;
        batchOptions->outputFolder = dir->filePath("batch");
        batchOptions->overwrite = false;
        QVERIFY(QDir().mkpath(batchOptions->outputFolder));
        IQConvertSettings settings;
        IQConvertThread worker({path}, &settings, batchOptions);
        QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
        worker.run();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][2].toString(), IQAnimationBound::overReadLimitText());
        QVERIFY(QDir(batchOptions->outputFolder).entryList(QDir::Files).isEmpty());
        return;
    }
    IQExportOptions options;
    options.format = 5;
    options.exportMode = 2;
    options.outputFolder = output;
    options.fileName = "out";
    IQConvertSettings settings;
    IQExportThread worker(&file, &settings, QImage(), options);
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished[0][2].toBool());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), IQAnimationBound::overReadLimitText());
    QCOMPARE(QDir(output).entryList({"out*"}, QDir::Files), QStringList());
}

void TestIQAnimationBound::batchRefusesTooLarge_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("gif") << 4;
    QTest::newRow("vovu") << 5;
    QTest::newRow("png frames") << 1;
}

void TestIQAnimationBound::batchRefusesTooLarge()
{
    QFETCH(int, format);
    const QString source = sparseGif(200);
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = format;
    options->outputFolder = output;
    options->overwrite = false;
    IQConvertSettings settings;
    IQConvertThread worker({source}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][2].toString(), IQAnimationBound::tooLargeText(QSize(4000, 4000), 200));
    QCOMPARE(finished[0][1].toStringList(), QStringList{source});
    QVERIFY(QDir(output).entryList(QDir::Files).isEmpty());
}

void TestIQAnimationBound::exportRefusesTooLarge_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::newRow("every frame") << 1 << 1;
    QTest::newRow("gif animation") << 2 << 4;
    QTest::newRow("vovu animation") << 2 << 5;
}

void TestIQAnimationBound::exportRefusesTooLarge()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    IQImageFile file(sparseGif(200));
    IQExportOptions options;
    options.format = format;
    options.exportMode = mode;
    options.outputFolder = output;
    options.fileName = "out";
    IQConvertSettings settings;
    IQExportThread worker(&file, &settings, QImage(), options);
    QSignalSpy saving(&worker, &IQExportThread::saving);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished[0][2].toBool());
    QVERIFY(saving.isEmpty());
    QVERIFY(QDir(output).entryList(QDir::Files).isEmpty());
}

void TestIQAnimationBound::exportStopDropsAnimation_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("gif") << 4;
    QTest::newRow("vovu") << 5;
}

void TestIQAnimationBound::exportStopDropsAnimation()
{
    QFETCH(int, format);
    const QString source = dir->filePath("anim.gif");
    QVERIFY(fixtures::writeGif(source, {Qt::red, Qt::green, Qt::blue}, QSize(32, 32)));
    IQImageFile file(source);
    IQExportOptions options;
    options.format = format;
    options.exportMode = 2;
    options.outputFolder = output;
    options.fileName = "out";
    IQConvertSettings settings;
    IQExportThread worker(&file, &settings, QImage(), options);
    // Asked as soon as the first frame is in.
    connect(&worker, &IQExportThread::saving, &worker, [&worker] { worker.stop(); }, Qt::DirectConnection);
    QSignalSpy saving(&worker, &IQExportThread::saving);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished[0][2].toBool());
    QCOMPARE(saving.size(), 1);
    QVERIFY(QDir(output).entryList(QDir::Files).isEmpty());
}

// A frame above what the encoder quantises in the background is quantised
// in strips in the caller's thread; the stop is asked between them, and a
// stop within the first frame leaves nothing to finish and nothing behind.
void TestIQAnimationBound::gifEncoderStopsWithinFrame()
{
    const QString path = output + "/stopped.gif";
    std::atomic<int> asked{0};
    {
        IQGifSkiSavingHelper writer;
        writer.setStopCheck([&asked] { return ++asked > 2; });
        QVERIFY(writer.begin(5800, 5800, path, 60));
        writer.addFrame(fixtures::solid(QSize(5800, 5800), Qt::red), 100);
        QVERIFY(!writer.finish());
    }
    QVERIFY(asked.load() > 2);
    QVERIFY(QDir(output).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestIQAnimationBound::webpEncoderStopsWithinFrame()
{
    const QString path = output + "/stopped.webp";
    std::atomic<int> asked{0};
    {
        IQWebpSavingHelper writer;
        writer.setStopCheck([&asked] { return ++asked > 1; });
        QVERIFY(writer.begin(600, 600, path));
        // The encoder reports progress many times within one frame; the
        // second report ends it.
        QVERIFY(!writer.addFrame(noiseImage(QSize(600, 600), 9), 100, false, 80));
    }
    QVERIFY(asked.load() >= 2);
    QVERIFY(QDir(output).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestIQAnimationBound)
#include "tst_iqanimationbound.moc"
