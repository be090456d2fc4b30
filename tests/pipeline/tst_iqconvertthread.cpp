#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertthread.h"
#include "pipeline/iqscaledread.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/noiseimage.h"
#include "tests/testsupport/outputchecks.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/tiffalpha.h"

#include <cerrno>
#include <cstring>


namespace {

QStringList outputNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    return names;
}

// A few hundred bytes that claim a picture of side x side RGB pixels.
QByteArray hugePng(int side)
{
    QByteArray header(13, 0);
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngchunks::chunk("IHDR", header)
        + pngchunks::chunk("IDAT", qCompress(QByteArray(1000, 0)).mid(4)) + pngchunks::chunk("IEND", QByteArray());
}

} // namespace

class TestIQConvertThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void naming_data();
    void naming();
    void framesAsStills_data();
    void framesAsStills();
    void animations_data();
    void animations();
    void gifOntoItselfKeepsEveryFrame();
    void orientationApplied();
    void settingsApplied();
    void stopDuringThirdOfFive();
    void stoppedSourceLeavesNothing_data();
    void stoppedSourceLeavesNothing();
    void jpegDecodeSize_data();
    void jpegDecodeSize();
    void scaledDecodeMatchesFullDecode_data();
    void scaledDecodeMatchesFullDecode();
    void manySourcesKeepTheirOrder();
    void overwriteKeepsBatchFiles();
    void sourceOntoItselfReplaced();
    void failuresGiveTheirReason();
    void linkedPathsKeepSources_data();
    void linkedPathsKeepSources();
    void separatorsInNamesRefused_data();
    void separatorsInNamesRefused();
    void startNumberNearLimitClamped();
    void tiffKeepsAlpha_data();
    void tiffKeepsAlpha();
    void fullDiskKeepsTheSource_data();
    void specialFileRefusedWithReason_data();
    void specialFileRefusedWithReason();
    void fullDiskKeepsTheSource();
    void emptyListOnlyFinishes();
    void formatWithoutWriterReportsEverySource();
    void workerOwnsItsCopies();
    void engineHandedInIsTakenOver();
    void startedAsThread();

private:
    IQBatchOptions* options = nullptr;
    QTemporaryDir source;
    QTemporaryDir output;
};

void TestIQConvertThread::init()
{
    options = IQBatchOptions::instance();
    options->reset();
    options->outputFolder = output.path();
    options->format = 0;
    options->overwrite = false;
    removeFilesIn(output.path());
    removeFilesIn(source.path());
}

void TestIQConvertThread::naming_data()
{
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected"); // every file in the output folder afterwards

    QTest::newRow("rename off") << false << "web_" << "x" << 5 << false << QStringList()
                                << QStringList{"a.jpg", "c.jpg"};
    QTest::newRow("prefix, own names") << true << "web_" << QString() << 1 << false << QStringList()
                                       << QStringList{"web_a.jpg", "web_c.jpg"};
    // The unreadable middle source does not take a number.
    QTest::newRow("new name from 5") << true << QString() << "holiday" << 5 << false << QStringList()
                                     << QStringList{"holiday_5.jpg", "holiday_6.jpg"};
    QTest::newRow("taken name steps to _1") << false << QString() << QString() << 1 << false
                                            << QStringList{"a.jpg"}
                                            << QStringList{"a.jpg", "a_1.jpg", "c.jpg"};
    QTest::newRow("_1 taken too steps to _2") << false << QString() << QString() << 1 << false
                                              << QStringList{"a.jpg", "a_1.jpg"}
                                              << QStringList{"a.jpg", "a_1.jpg", "a_2.jpg", "c.jpg"};
    QTest::newRow("overwrite replaces") << false << QString() << QString() << 1 << true
                                        << QStringList{"a.jpg"} << QStringList{"a.jpg", "c.jpg"};
}

void TestIQConvertThread::naming()
{
    QFETCH(bool, renameEnabled);
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);

    const QStringList files{source.filePath("a.png"), source.filePath("broken.jpg"), source.filePath("c.png")};
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::red).save(files[0]));
    QVERIFY(fixtures::writeUndecodable(files[1]));
    QVERIFY(fixtures::solid(QSize(20, 10), Qt::blue).save(files[2]));
    for (const QString& name : existing)
        QVERIFY(fixtures::writeBytes(output.filePath(name), "old"));

    IQConvertSettings settings;
    settings.renameEnabled = renameEnabled;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameStart = start;
    options->overwrite = overwrite;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(converting[i][0].toInt(), i);
        QCOMPARE(converting[i][1].toString(), files[i]);
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    QCOMPARE(finished[0][1].toStringList(), QStringList{files[1]});
    QCOMPARE(outputNames(output.path()), expected);
    for (const QString& name : expected) {
        if (!existing.contains(name) || overwrite)
            QCOMPARE(QImage(output.filePath(name)).size(), QSize(20, 10));
        else
            QCOMPARE(QFile(output.filePath(name)).size(), 3);
    }
}

void TestIQConvertThread::framesAsStills_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("gif to png") << "anim.gif" << 1;
    QTest::newRow("tiff pages to png") << "anim.tif" << 1;
    QTest::newRow("vovu to jpg") << "anim.webp" << 0;
    QTest::newRow("gif to tif") << "anim.gif" << 3;
}

void TestIQConvertThread::framesAsStills()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(24, 16);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size));
    else
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));

    IQConvertSettings settings;
    settings.renamePrefix = "web_";
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    const QString extension = format == 1 ? "png" : format == 3 ? "tif" : "jpg";
    QStringList expected;
    for (int k = 1; k <= 3; ++k)
        expected << QString("web_anim_%1.%2").arg(k).arg(extension);
    QCOMPARE(outputNames(output.path()), expected);
    for (int k = 0; k < 3; ++k) {
        const QImage frame(output.filePath(expected[k]));
        QCOMPARE(frame.size(), size);
        QVERIFY2(fixtures::near(frame.pixel(12, 8), colors[k]), qPrintable(expected[k]));
    }
}

void TestIQConvertThread::animations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("brokenPage");
    QTest::addColumn<QList<QColor>>("expected");
    QTest::addColumn<bool>("failed");
    const QList<QColor> all{Qt::red, Qt::green, Qt::blue};
    QTest::newRow("gif to gif") << "anim.gif" << 4 << -1 << all << false;
    QTest::newRow("gif to vovu") << "anim.gif" << 5 << -1 << all << false;
    QTest::newRow("vovu to gif") << "anim.webp" << 4 << -1 << all << false;
    QTest::newRow("tiff pages to vovu") << "anim.tif" << 5 << -1 << all << false;
    QTest::newRow("still to vovu") << "still.png" << 5 << -1 << QList<QColor>{Qt::red} << false;
    // An unreadable frame becomes black in a GIF, which is then complete;
    // VovU leaves it out, and the source is reported.
    QTest::newRow("unreadable page to gif")
        << "anim.tif" << 4 << 2 << QList<QColor>{Qt::red, Qt::green, Qt::black} << false;
    QTest::newRow("unreadable page to vovu")
        << "anim.tif" << 5 << 2 << QList<QColor>{Qt::red, Qt::green} << true;
}

void TestIQConvertThread::animations()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, brokenPage);
    QFETCH(QList<QColor>, expected);
    QFETCH(bool, failed);
    const QString path = source.filePath(name);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QSize size(32, 24);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, colors, size));
    else if (name.endsWith("tif"))
        QVERIFY(fixtures::writeMultiPageTiff(path, colors, size, brokenPage));
    else if (name.endsWith("webp"))
        QVERIFY(fixtures::writeAnimatedWebp(path, colors, size));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));

    IQConvertSettings settings;
    options->format = format;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][1].toStringList(), failed ? QStringList{path} : QStringList());
    const QString base = QFileInfo(path).completeBaseName();
    const QString out = output.filePath(base + (format == 4 ? ".gif" : ".webp"));
    QCOMPARE(outputNames(output.path()), QStringList{QFileInfo(out).fileName()});
    const QList<QImage> written = framesOf(out);
    QCOMPARE(written.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        QCOMPARE(written[k].size(), size);
        QVERIFY2(fixtures::near(written[k].pixel(16, 12), expected[k], 40), qPrintable(QString::number(k)));
    }
}

void TestIQConvertThread::gifOntoItselfKeepsEveryFrame()
{
    const QString path = source.filePath("anim.gif");
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    QVERIFY(fixtures::writeGif(path, colors, QSize(32, 32)));
    IQConvertSettings settings;
    options->format = 4;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    worker.run();

    QCOMPARE(outputNames(source.path()), QStringList{"anim.gif"});
    const QList<QImage> written = framesOf(path);
    QCOMPARE(written.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY(fixtures::near(written[k].pixel(16, 16), colors[k], 40));
}

void TestIQConvertThread::orientationApplied()
{
    const QString path = source.filePath("turned.jpg");
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::solid(QSize(60, 40), Qt::red), 6));
    IQConvertSettings settings;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    QCOMPARE(QImage(output.filePath("turned.png")).size(), QSize(40, 60));
}

void TestIQConvertThread::settingsApplied()
{
    const QString path = source.filePath("big.png");
    QVERIFY(fixtures::solid(QSize(200, 100), Qt::green).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    settings.borderWidth = 2;
    settings.borderColor = Qt::blue;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    const QImage out(output.filePath("big.png"));
    QCOMPARE(out.size(), QSize(50, 25));
    QVERIFY(fixtures::near(out.pixel(0, 0), Qt::blue));
    QVERIFY(fixtures::near(out.pixel(25, 12), Qt::green));
}

void TestIQConvertThread::stopDuringThirdOfFive()
{
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        files << source.filePath(QString("s%1.png").arg(i));
        QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files.last()));
    }
    IQConvertSettings settings;
    IQConvertThread worker(files, &settings, options);
    connect(&worker, &IQConvertThread::converting, &worker, [&worker](int index) {
        if (index == 2)
            worker.stop();
    }, Qt::DirectConnection);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), 3);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toStringList(), files);
    // Stopped right after its first read: the third source is not written.
    QCOMPARE(outputNames(output.path()), (QStringList{"s0.jpg", "s1.jpg"}));
    QVERIFY(finished[0][1].toStringList().isEmpty());
}

void TestIQConvertThread::stoppedSourceLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rotateMode");
    QTest::addColumn<int>("resizeWidth");
    QTest::addColumn<bool>("stop");
    // Pictures Qt reads itself, as libvips streams none of them here, turned or shrunk by the engine.
    for (const bool stop : {true, false}) {
        const char* what = stop ? "stopped" : "not stopped";
        QTest::addRow("animation, %s", what) << "anim.gif" << -1 << 0 << stop;
        QTest::addRow("16-bit PNG, %s", what) << "deep.png" << -1 << 0 << stop;
        QTest::addRow("BMP turned, %s", what) << "flat.bmp" << 1 << 0 << stop;
        QTest::addRow("BMP shrunk, %s", what) << "flat.bmp" << -1 << 20 << stop;
    }
}

void TestIQConvertThread::stoppedSourceLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(int, rotateMode);
    QFETCH(int, resizeWidth);
    QFETCH(bool, stop);
    const QString path = source.filePath(name);
    const QSize size(48, 32);
    if (name.endsWith("gif"))
        QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green}, size));
    else if (name.startsWith("deep"))
        QVERIFY(fixtures::solid(size, Qt::red).convertToFormat(QImage::Format_RGBA64).save(path));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));
    IQConvertSettings settings;
    settings.rotateEnabled = rotateMode >= 0;
    settings.rotateMode = qMax(0, rotateMode);
    settings.resizeEnabled = resizeWidth > 0;
    settings.resizeMode = 0;
    settings.resizeWidth = resizeWidth;
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    if (stop)
        connect(&worker, &IQConvertThread::converting, &worker, [&worker] { worker.stop(); }, Qt::DirectConnection);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    QStringList written = outputNames(output.path());
    if (stop) {
        // Hidden temporaries included.
        written = QDir(output.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
        return;
    }
    // Read through the same file when not stopped: every picture arrives.
    QVERIFY(!written.isEmpty());
    const QImage out(output.filePath(written.first()));
    QVERIFY(!out.isNull());
    QVERIFY(fixtures::near(out.pixel(out.width() / 2, out.height() / 2), Qt::red));
}

void TestIQConvertThread::emptyListOnlyFinishes()
{
    IQConvertSettings settings;
    IQConvertThread worker({}, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QCOMPARE(converting.size(), 0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][0].toStringList().isEmpty());
}

void TestIQConvertThread::formatWithoutWriterReportsEverySource()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    options->format = 8;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QVERIFY(outputNames(output.path()).isEmpty());
    QCOMPARE(finished[0][1].toStringList(), QStringList{path});
}

void TestIQConvertThread::workerOwnsItsCopies()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    settings.renameNewName = "first";
    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    // What the screen does after Cancel must not reach the running worker.
    settings.renameNewName = "second";
    options->format = 0;
    options->outputFolder = source.path();
    worker.run();
    QCOMPARE(outputNames(output.path()), QStringList{"first_1.png"});
}

void TestIQConvertThread::engineHandedInIsTakenOver()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(100, 50), Qt::red).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    options->format = 1;
    // The screen hands in an engine over its own record.
    QPointer<IQConvertEngine> engine = new IQConvertEngine(&settings);
    IQConvertThread worker({path}, &settings, options, engine);
    QVERIFY(engine.isNull());
    settings.resizeWidth = 10; // edited after Cancel: must not reach the worker
    worker.run();
    QCOMPARE(QImage(output.filePath("a.png")).size(), QSize(50, 25));
}

void TestIQConvertThread::startedAsThread()
{
    const QString path = source.filePath("a.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(path));
    IQConvertSettings settings;
    auto* worker = new IQConvertThread({path, source.filePath("missing.png")}, &settings, options);
    QStringList failed;
    bool done = false;
    QObject receiver;
    connect(worker, &IQConvertThread::convertFinished, &receiver,
            [&](const QStringList&, const QStringList& failedFiles) { failed = failedFiles; done = true; });
    QSignalSpy threadFinished(worker, &QThread::finished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    QPointer<IQConvertThread> alive(worker);
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(failed, QStringList{source.filePath("missing.png")});
    QTRY_COMPARE(threadFinished.size(), 1);
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(outputNames(output.path()), QStringList{"a.jpg"});
}

void TestIQConvertThread::jpegDecodeSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("decode");
    QTest::newRow("12 MP to 1600") << QSize(4000, 3000) << QSize(1600, 1200) << QSize(2000, 1500);
    QTest::newRow("quarter is enough") << QSize(4000, 3000) << QSize(1000, 750) << QSize(1000, 750);
    QTest::newRow("eighth, rounded up") << QSize(4001, 3001) << QSize(300, 200) << QSize(501, 376);
    QTest::newRow("half too small") << QSize(4000, 3000) << QSize(2100, 1000) << QSize();
    QTest::newRow("no shrink") << QSize(800, 600) << QSize(800, 600) << QSize();
    // Turned by the settings: the tall side must still fit.
    QTest::newRow("tall wanted") << QSize(4000, 3000) << QSize(900, 1600) << QSize();
}

void TestIQConvertThread::jpegDecodeSize()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, wanted);
    QFETCH(QSize, decode);
    QCOMPARE(jpegScaledDecodeSize(stored, wanted), decode);
}

void TestIQConvertThread::scaledDecodeMatchesFullDecode_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("mode"); // resize mode
    QTest::addColumn<int>("rotation"); // the settings' rotation mode
    QTest::addColumn<QSize>("decoded"); // what the reader is asked for
    QTest::newRow("upright, width") << 1 << 0 << 0 << QSize(480, 360);
    QTest::newRow("exif 90, width") << 6 << 0 << 0 << QSize(480, 360);
    QTest::newRow("exif 270, height") << 8 << 1 << 0 << QSize(240, 180);
    QTest::newRow("exif 180, percent") << 3 << 2 << 0 << QSize(480, 360);
    QTest::newRow("upright, exact box") << 1 << 3 << 0 << QSize(480, 360);
    QTest::newRow("exif 90, turned by settings") << 6 << 0 << 2 << QSize(480, 360);
}

void TestIQConvertThread::scaledDecodeMatchesFullDecode()
{
    QFETCH(int, orientation);
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(QSize, decoded);
    const QString path = source.filePath("photo.jpg");
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::photoLike(QSize(960, 720)), orientation));
    IQConvertSettings settings;
    settings.resizeMode = mode;
    settings.resizeWidth = 300;
    settings.resizeHeight = 170;
    settings.resizePercent = 40;
    settings.rotateEnabled = rotation != 0;
    settings.rotateMode = rotation;

    QImageReader probe(path);
    probe.setAutoTransform(true);
    const QSize upright = prepareScaledRead(probe, &settings);
    QCOMPARE(upright, orientation >= 5 ? QSize(720, 960) : QSize(960, 720));
    QCOMPARE(probe.scaledSize(), decoded);

    // Today's path: the whole picture decoded, then converted.
    QImageReader full(path);
    full.setAutoTransform(true);
    IQConvertEngine engine(&settings);
    const QImage expected = engine.convert(full.read());
    QVERIFY(!expected.isNull());

    options->format = 1;
    IQConvertThread worker({path}, &settings, options);
    worker.run();
    const QImage written(output.filePath("photo.png"));
    QCOMPARE(written.size(), expected.size());
    const double db = fixtures::psnr(written, expected);
    QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
}

void TestIQConvertThread::manySourcesKeepTheirOrder()
{
    // More sources than threads, every third one unreadable, all of one name.
    QStringList files;
    QList<QColor> colours;
    for (int i = 0; i < 20; ++i) {
        const QString folder = source.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        files << folder + "/photo.png";
        if (i % 3 == 1) {
            QVERIFY(fixtures::writeUndecodable(files.last()));
            continue;
        }
        colours << QColor::fromHsv(i * 17, 255, 255);
        QVERIFY(fixtures::solid(QSize(40 + i, 30), colours.last()).save(files.last()));
    }
    IQConvertSettings settings;
    settings.renameNewName = "holiday";
    settings.renameStart = 3;
    options->format = 1;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy converting(&worker, &IQConvertThread::converting);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(converting.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(converting[i][0].toInt(), i);
    QStringList failed;
    for (int i = 1; i < files.size(); i += 3)
        failed << files[i];
    QCOMPARE(finished[0][1].toStringList(), failed);
    QCOMPARE(outputNames(output.path()).size(), colours.size());
    int n = 0;
    for (int i = 0; i < files.size(); ++i) {
        if (i % 3 == 1)
            continue;
        const QImage image(output.filePath(QString("holiday_%1.png").arg(n + 3)));
        QCOMPARE(image.size(), QSize(40 + i, 30));
        QVERIFY(fixtures::near(image.pixel(5, 5), colours[n]));
        ++n;
    }
}

void TestIQConvertThread::overwriteKeepsBatchFiles()
{
    // Both sources map to photo.jpg; the output folder holds the sources,
    // so photo.jpg is also the second source itself.
    const QStringList files{source.filePath("photo.png"), source.filePath("photo.jpg"),
                            source.filePath("other/photo.bmp")};
    QVERIFY(QDir().mkpath(source.filePath("other")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::red).save(files[0]));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::blue).save(files[1], "JPEG", 95));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::green).save(files[2]));
    IQConvertSettings settings;
    options->format = 0;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QVERIFY(finished[0][1].toStringList().isEmpty());
    QCOMPARE(outputNames(source.path()), (QStringList{"photo.jpg", "photo.png", "photo_1.jpg", "photo_2.jpg"}));
    QVERIFY(fixtures::near(QImage(source.filePath("photo_1.jpg")).pixel(5, 5), Qt::red));
    QVERIFY(fixtures::near(QImage(source.filePath("photo.jpg")).pixel(5, 5), Qt::blue));
    QVERIFY(fixtures::near(QImage(source.filePath("photo_2.jpg")).pixel(5, 5), Qt::green));
}

void TestIQConvertThread::sourceOntoItselfReplaced()
{
    const QString path = source.filePath("big.png");
    QVERIFY(fixtures::solid(QSize(200, 100), Qt::green).save(path));
    IQConvertSettings settings;
    settings.resizeWidth = 50;
    options->format = 1;
    options->outputFolder = source.path();
    options->overwrite = true;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QVERIFY(finished[0][1].toStringList().isEmpty());
    QCOMPARE(outputNames(source.path()), QStringList{"big.png"});
    QCOMPARE(QImage(path).size(), QSize(50, 25));
}

void TestIQConvertThread::failuresGiveTheirReason()
{
    const QStringList files{source.filePath("huge.png"), source.filePath("broken.jpg"), source.filePath("fine.png")};
    QVERIFY(fixtures::writeBytes(files[0], hugePng(30000)));
    QVERIFY(fixtures::writeUndecodable(files[1]));
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files[2]));
    IQConvertSettings settings;
    IQConvertThread worker(files, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QCOMPARE(finished[0][1].toStringList(), files.mid(0, 2));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed[0][0].toInt(), 0);
    QCOMPARE(failed[0][1].toString(), files[0]);
    QVERIFY2(failed[0][2].toString().contains("2048 MB"), qPrintable(failed[0][2].toString()));
    QCOMPARE(failed[1][0].toInt(), 1);
    QVERIFY(!failed[1][2].toString().isEmpty());
    QVERIFY(!failed[1][2].toString().contains("2048"));
    QCOMPARE(outputNames(output.path()), QStringList{"fine.jpg"});
}

void TestIQConvertThread::fullDiskKeepsTheSource_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("format");
    QTest::newRow("TIFF onto itself") << "src.tif" << 3;
    QTest::newRow("VovU onto itself") << "src.webp" << 5;
    QTest::newRow("GIF onto itself") << "src.gif" << 4;
}

// Converting a file onto itself on a disk that fills up: the batch says the
// file failed and why, the source stays as it was and nothing else is left;
// a temporary file a killed earlier writer left behind is cleared away.
void TestIQConvertThread::fullDiskKeepsTheSource()
{
    QFETCH(QString, fileName);
    QFETCH(int, format);
    const QString path = source.filePath(fileName);
    if (format == 4)
        QVERIFY(fixtures::writeGif(path, {Qt::red, Qt::green, Qt::blue}, QSize(96, 96)));
    else
        QVERIFY(noiseImage(QSize(96, 96), 3).save(path, nullptr, 100));
    const QByteArray before = readFile(path);
    QVERIFY(before.size() > 0);
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const QString leftover = source.filePath(".old.gif." + QString::number(ended.processId()) + "-abcdef.vovu-tmp");
    QVERIFY(ended.waitForFinished());
    QVERIFY(fixtures::writeBytes(leftover, "left by a killed writer"));

    options->format = format;
    options->outputFolder = source.path();
    options->overwrite = true;
    options->quality = 100;
    IQConvertSettings settings;
    IQConvertThread worker({path}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        worker.run();
    }
    QCOMPARE(failed.size(), 1);
    const QString reason = failed[0][2].toString();
    QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(reason));
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(source.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

void TestIQConvertThread::specialFileRefusedWithReason_data()
{
    addSpecialFileRows();
}

// A pipe, socket or device among the sources fails at once with its reason;
// the batch goes on with the others.
void TestIQConvertThread::specialFileRefusedWithReason()
{
    QFETCH(QString, kind);
    const QString special = makeSpecialFile(kind, source.path(), QStringLiteral("x.jpg"));
    QVERIFY(!special.isEmpty());
    const QString fine = source.filePath("fine.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(fine));
    IQConvertSettings settings;
    IQConvertThread worker({special, fine}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][1].toString(), special);
    QVERIFY2(failed[0][2].toString().contains(QLatin1String("not an image file")), qPrintable(failed[0][2].toString()));
    QCOMPARE(outputNames(output.path()), QStringList{"fine.jpg"});
    if (kind != QLatin1String("device"))
        QFile::remove(special);
}

void TestIQConvertThread::linkedPathsKeepSources_data()
{
    // How the sources and the output folder are named; all reach one real folder.
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<bool>("linkedFile");
    QTest::newRow("sources through a linked folder") << "lnk" << "real" << false;
    QTest::newRow("output through a linked folder") << "real" << "lnk" << false;
    QTest::newRow("output through a hard ..") << "real" << "elsewhere/deep/.." << false;
    QTest::newRow("output name is a link to a source") << "real" << "out" << true;
}

void TestIQConvertThread::linkedPathsKeepSources()
{
    QFETCH(QString, sourceFolder);
    QFETCH(QString, outputFolder);
    QFETCH(bool, linkedFile);
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("real/sub") && dir.mkpath("out") && dir.mkpath("elsewhere"));
    QVERIFY(QFile::link(root.filePath("real"), root.filePath("lnk")));
    // Read as text, elsewhere/deep/.. is elsewhere; on disk it is real.
    QVERIFY(QFile::link(root.filePath("real/sub"), root.filePath("elsewhere/deep")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::red).save(root.filePath("real/a.png")));
    QVERIFY(fixtures::solid(QSize(30, 20), Qt::blue).save(root.filePath("real/a.jpg"), "JPEG", 95));
    if (linkedFile)
        QVERIFY(QFile::link(root.filePath("real/a.jpg"), root.filePath("out/a.jpg")));

    IQConvertSettings settings;
    options->format = 0;
    options->outputFolder = root.filePath(outputFolder);
    options->overwrite = true;
    IQConvertThread worker({root.filePath(sourceFolder + "/a.png"), root.filePath(sourceFolder + "/a.jpg")},
                           &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();

    QVERIFY(finished[0][1].toStringList().isEmpty());
    // a.png's output steps aside: the source a.jpg keeps its own picture.
    QVERIFY(fixtures::near(QImage(root.filePath("real/a.jpg")).pixel(5, 5), Qt::blue));
    const QString written = root.filePath(linkedFile ? "out" : "real");
    QVERIFY(fixtures::near(QImage(written + "/a_1.jpg").pixel(5, 5), Qt::red));
}

void TestIQConvertThread::separatorsInNamesRefused_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("prefix climbs out") << "../../escaped_" << QString() << QString();
    QTest::newRow("new name with a folder") << QString() << "sub/name" << QString();
    QTest::newRow("suffix with a backslash") << QString() << QString() << "\\x";
}

void TestIQConvertThread::separatorsInNamesRefused()
{
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(QString, suffix);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("a/b/out"));
    const QString folder = root.filePath("a/b/out");
    const QString file = source.filePath("x.png");
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(file));
    IQConvertSettings settings;
    settings.renameEnabled = true;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameSuffix = suffix;
    options->outputFolder = folder;
    IQConvertThread worker({file}, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();

    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][2].toString().contains("separator"), qPrintable(failed[0][2].toString()));
    QDirIterator everything(root.path(), QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!everything.hasNext(), qPrintable(everything.next()));
}

void TestIQConvertThread::startNumberNearLimitClamped()
{
    const QStringList files{source.filePath("a.png"), source.filePath("b.png")};
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::red).save(files[0]));
    QVERIFY(fixtures::solid(QSize(8, 8), Qt::blue).save(files[1]));
    IQConvertSettings settings;
    settings.renameNewName = "n";
    settings.renameStart = INT_MAX;
    IQConvertThread worker(files, &settings, options);
    worker.run();
    QCOMPARE(outputNames(output.path()), (QStringList{"n_2147483646.jpg", "n_2147483647.jpg"}));
}

void TestIQConvertThread::tiffKeepsAlpha_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("turned");
    QTest::newRow("uncompressed") << 0 << false;
    QTest::newRow("LZW") << 1 << false;
    QTest::newRow("LZW, turned by the settings") << 1 << true;
}

void TestIQConvertThread::tiffKeepsAlpha()
{
    QFETCH(int, compression);
    QFETCH(bool, turned);
    const QString withAlpha = source.filePath("disc.png");
    QVERIFY(tiffalpha::picture().save(withAlpha));
    const QString opaque = source.filePath("solid.png");
    QVERIFY(fixtures::solid(QSize(16, 16), Qt::green).save(opaque));
    IQConvertSettings settings;
    settings.rotateMode = turned ? 3 : 0; // a half turn keeps the points where they are
    if (turned)
        QVERIFY(tiffalpha::picture().mirrored(true, true).save(withAlpha));
    options->format = 3;
    options->tiffCompression = compression;
    IQConvertThread worker({withAlpha, opaque}, &settings, options);
    worker.run();
    tiffalpha::verifyAlpha(output.filePath("disc.tif"));
    tiffalpha::verifyRgb(output.filePath("solid.tif"));
}

QTEST_MAIN(TestIQConvertThread)
#include "tst_iqconvertthread.moc"
