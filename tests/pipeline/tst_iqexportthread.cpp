/*
 * Drives IQExportThread by calling run() on this thread, which makes every signal fire before
 * run() returns. Each test gives it an IQImageFile for a fixture written into the source temporary
 * folder, optional IQConvertSettings, the image the screen shows and IQExportOptions built by
 * outOptions. QSignalSpy records saving (one frame index per picture), saveFinished (file,
 * reported path, success), saveFailed and savedDamaged, and the tests then check the files left in
 * the output folder. init empties that folder before every test function and every data row, so
 * each entryList comparison sees only that run's files. Only queuedToGuiThread starts a real
 * thread, to check delivery to an object on this thread and deletion once the thread ends.
 */
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pipeline/iqconvertengine.h"
#include "pipeline/iqexportthread.h"
#include "pipeline/iqimagefile.h"
#include "pipeline/iqwebpsavinghelper.h"
#include "pipeline/iqpipelinetypes.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/filesizelimit.h"
#include "tests/testsupport/outputchecks.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/tiffalpha.h"
#include "tests/testsupport/waitbound.h"

#include <cerrno>
#include <cstring>

namespace {

// Collects the first argument of every recorded saving emission, in emission order, so one
// QCOMPARE can check the whole progress sequence, for example {1, 2, 3} for three frame files.
QList<int> savingIndexes(const QSignalSpy& spy)
{
    QList<int> indexes;
    for (const QList<QVariant>& args : spy)
        indexes << args[0].toInt();
    return indexes;
}

// Frame colours for the multi-frame fixtures: frame k, counted from 0, is Colors[k]. The checks
// use these colours to tell whether frames and files kept the source's order.
const QList<QColor> Colors{Qt::red, Qt::green, Qt::blue};

} // namespace

class TestIQExportThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so no location the export looks up is
        // one of the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        // Called once before any test, ahead of the spies and the cross-thread connection that
        // carry pipeline arguments such as IQImageFile*.
        registerPipelineTypes();
    }
    void init();

    void exports_data();
    void exports();
    void frameFilesReplacedAsAgreed();
    void shrunkStillDecodedSmaller();
    void animationOntoItsSourceKeepsIt();
    void fullDiskKeepsTheFileAndSaysWhy_data();
    void fullDiskKeepsTheFileAndSaysWhy();
    void missingFolderOrNameRefused_data();
    void missingFolderOrNameRefused();
    void specialFileRefused_data();
    void specialFileRefused();
    void queuedToGuiThread();
    void stoppedExportLeavesNothing_data();
    void stoppedExportLeavesNothing();
    void stopAfterTheFileIsInPlace_data();
    void stopAfterTheFileIsInPlace();
    void stillVovuReadAsQtReadsIt_data();
    void stillVovuReadAsQtReadsIt();
    void stillAnimationIsItsOneFrame();
    void tiffKeepsAlpha_data();
    void tiffKeepsAlpha();
    void separatePlanesReadRight_data();
    void separatePlanesReadRight();
    void alphaOntoWhiteWhereTheFormatHasNone_data();
    void alphaOntoWhiteWhereTheFormatHasNone();
    void unreadableFramesLeftOut_data();
    void unreadableFramesLeftOut();
    void cutGifSaidToBeDamaged_data();
    void cutGifSaidToBeDamaged();
    void icoEntriesExported_data();
    void icoEntriesExported();
    void vovuKeepsTheProfile_data();
    void vovuKeepsTheProfile();
    void vovuPastItsSideRefused_data();
    void vovuPastItsSideRefused();

private:
    // Export options writing "out" into the output folder.
    IQExportOptions outOptions(int format, int mode, bool applySettings = true) const
    {
        // The options start default-constructed, so fields not set here (quality, webpQuality,
        // frameDuration, tiffCompression) keep their defaults unless a test sets them afterwards.
        IQExportOptions options;
        options.format = format;
        options.exportMode = mode;
        options.outputFolder = output.path();
        // Modes 0 and 2 write out.<ext>, and mode 1 writes out_<index>.<ext>, as the tables below
        // expect.
        options.fileName = "out";
        options.applySettings = applySettings;
        return options;
    }

    // Holds each test's fixture sources. Files are overwritten by name and stay until the test
    // case ends.
    QTemporaryDir source;
    // init empties this folder before every run. Every export writes here unless a test sets
    // outputFolder to another folder.
    QTemporaryDir output;
};

void TestIQExportThread::init()
{
    // Without this step, files from the previous row would show up in the entryList comparisons
    // and make them fail.
    removeFilesIn(output.path());
}

// One table: mode x source x format x applySettings -> files, saving
// indexes and the result.
void TestIQExportThread::exports_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("reportedFile"); // relative to the output folder; empty: none
    QTest::addColumn<QStringList>("files");     // every file written
    QTest::addColumn<QList<int>>("saving");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("frames");            // of each written file

    // The rows show how format numbers map to extensions: 0 jpg, 1 png, 2 bmp, 3 tif, 4 gif, 5
    // webp, 8 pdf. Mode 0 writes one file, out.<ext>.
    QTest::newRow("0: png as it is") << 0 << "still.png" << 1 << false << "out.png"
                                     << QStringList{"out.png"} << QList<int>{1} << true << 1;
    QTest::newRow("0: jpg converted") << 0 << "still.png" << 0 << true << "out.jpg"
                                      << QStringList{"out.jpg"} << QList<int>{1} << true << 1;
    QTest::newRow("0: gif") << 0 << "still.png" << 4 << false << "out.gif"
                            << QStringList{"out.gif"} << QList<int>{1} << true << 1;
    QTest::newRow("0: tif") << 0 << "still.png" << 3 << false << "out.tif"
                            << QStringList{"out.tif"} << QList<int>{1} << true << 1;
    QTest::newRow("0: still vovu") << 0 << "still.png" << 5 << false << "out.webp"
                                   << QStringList{"out.webp"} << QList<int>{1} << true << 1;
    // The pdf row expects saving for index 1 and the path out.pdf to be reported, yet no file is
    // left and the result is failure.
    QTest::newRow("0: pdf fails") << 0 << "still.png" << 8 << false << "out.pdf"
                                  << QStringList() << QList<int>{1} << false << 0;
    // Mode 1 writes one file per frame, numbered from 1, and reports the last one, out_3.png. Each
    // frame's index comes through saving in turn.
    QTest::newRow("1: gif frames to png") << 1 << "anim.gif" << 1 << false << "out_3.png"
                                          << QStringList{"out_1.png", "out_2.png", "out_3.png"}
                                          << QList<int>{1, 2, 3} << true << 1;
    QTest::newRow("1: tiff pages to jpg") << 1 << "pages.tif" << 0 << true << "out_3.jpg"
                                          << QStringList{"out_1.jpg", "out_2.jpg", "out_3.jpg"}
                                          << QList<int>{1, 2, 3} << true << 1;
    QTest::newRow("1: vovu frames to bmp") << 1 << "anim.webp" << 2 << false << "out_3.bmp"
                                           << QStringList{"out_1.bmp", "out_2.bmp", "out_3.bmp"}
                                           << QList<int>{1, 2, 3} << true << 1;
    // A still source in mode 1 still gets the _1 suffix.
    QTest::newRow("1: still jpeg") << 1 << "still.jpg" << 0 << false << "out_1.jpg"
                                   << QStringList{"out_1.jpg"} << QList<int>{1} << true << 1;
    QTest::newRow("1: still vovu") << 1 << "still.webp" << 1 << false << "out_1.png"
                                   << QStringList{"out_1.png"} << QList<int>{1} << true << 1;
    QTest::newRow("1: pdf fails") << 1 << "anim.gif" << 8 << false << "out_3.pdf"
                                  << QStringList() << QList<int>{1, 2, 3} << false << 0;
    // In mode 1, an undecodable source still signals index 1 and reports the path it meant to
    // write, but it leaves no file and fails.
    QTest::newRow("1: unreadable source") << 1 << "broken.jpg" << 1 << false << "out_1.png"
                                          << QStringList() << QList<int>{1} << false << 0;
    // Mode 2 writes every frame into one animated file. The frames column counts 3 frames in that
    // file.
    QTest::newRow("2: gif animation") << 2 << "anim.gif" << 4 << true << "out.gif"
                                      << QStringList{"out.gif"} << QList<int>{1, 2, 3} << true << 3;
    QTest::newRow("2: gif to vovu") << 2 << "anim.gif" << 5 << false << "out.webp"
                                    << QStringList{"out.webp"} << QList<int>{1, 2, 3} << true << 3;
    QTest::newRow("2: vovu to gif") << 2 << "anim.webp" << 4 << false << "out.gif"
                                    << QStringList{"out.gif"} << QList<int>{1, 2, 3} << true << 3;
    QTest::newRow("2: still to gif") << 2 << "still.png" << 4 << false << "out.gif"
                                     << QStringList{"out.gif"} << QList<int>{1} << true << 1;
    QTest::newRow("2: still vovu to vovu") << 2 << "still.webp" << 5 << true << "out.webp"
                                           << QStringList{"out.webp"} << QList<int>{1} << true << 1;
    // Mode 2 refuses png before any frame is signalled, yet it still reports the path it would
    // have written.
    QTest::newRow("2: png refused") << 2 << "anim.gif" << 1 << false << "out.png"
                                    << QStringList() << QList<int>() << false << 0;
    // Per the row name, a gif animation from a 10 x 10 source falls below 16 px and is refused
    // after frame 1 is signalled.
    QTest::newRow("2: gif below 16 px") << 2 << "tiny.png" << 4 << false << "out.gif"
                                        << QStringList() << QList<int>{1} << false << 0;
    // Unlike mode 1, mode 2 signals no frame at all for an undecodable source.
    QTest::newRow("2: unreadable source") << 2 << "broken.jpg" << 4 << false << "out.gif"
                                          << QStringList() << QList<int>() << false << 0;
    // Mode 3 is not a known mode. The expected result is failure, with a null reported path and no
    // saving.
    QTest::newRow("unknown mode") << 3 << "still.png" << 1 << false << QString()
                                  << QStringList() << QList<int>() << false << 0;
}

void TestIQExportThread::exports()
{
    QFETCH(int, mode);
    QFETCH(QString, sourceName);
    QFETCH(int, format);
    QFETCH(bool, apply);
    QFETCH(QString, reportedFile);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, saving);
    QFETCH(bool, success);
    QFETCH(int, frames);

    const QString path = source.filePath(sourceName);
    const QSize size(40, 30);
    // Builds the fixture that the row names. Any other name (still.png, still.jpg, still.webp)
    // becomes a solid red 40 x 30 picture, saved in the format its extension picks.
    if (sourceName == "anim.gif")
        QVERIFY(fixtures::writeGif(path, Colors, size));
    else if (sourceName == "anim.webp")
        QVERIFY(fixtures::writeAnimatedWebp(path, Colors, size));
    else if (sourceName == "pages.tif")
        QVERIFY(fixtures::writeMultiPageTiff(path, Colors, size));
    else if (sourceName == "broken.jpg")
        QVERIFY(fixtures::writeUndecodable(path));
    else if (sourceName == "tiny.png")
        QVERIFY(fixtures::solid(QSize(10, 10), Qt::red).save(path));
    else
        QVERIFY(fixtures::solid(size, Qt::red).save(path));

    IQImageFile file(path);
    IQConvertSettings settings;
    // When the settings are applied, a width of 32 turns 40 x 30 into 32 x 24 (30 x 32 / 40 = 24).
    // The size of every written frame therefore shows whether apply took effect.
    settings.resizeWidth = 32; // shows whether the settings were applied
    IQExportOptions options = outOptions(format, mode, apply);
    options.frameDuration = 80;
    // What the screen shows: the first frame.
    QImageReader shown(path);
    // shown.read() decodes only the first frame, which is the picture the screen would pass in.
    // For broken.jpg it is a null image.
    IQExportThread worker(&file, &settings, shown.read(), options);
    QSignalSpy savingSpy(&worker, &IQExportThread::saving);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    // run() is called directly, so all signals have fired by the time it returns and the spies can
    // be read at once.
    worker.run();

    // Exactly one saveFinished is expected, whatever the outcome.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].value<IQImageFile*>(), &file);
    // An empty reportedFile column stands for a null QString. Otherwise the reported path is the
    // absolute path inside the output folder.
    QCOMPARE(finished[0][1].toString(), reportedFile.isEmpty() ? QString() : output.filePath(reportedFile));
    QCOMPARE(finished[0][2].toBool(), success);
    QCOMPARE(savingIndexes(savingSpy), saving);
    // Sorting by name puts out_1, out_2 and out_3 in order, to match the files column.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files, QDir::Name), files);

    // Example: with apply true every frame is 32 x 24, and with apply false every frame keeps 40 x
    // 30.
    const QSize expectedSize = apply ? QSize(32, 24) : size;
    for (int i = 0; i < files.size(); ++i) {
        const QList<QImage> written = framesOf(output.filePath(files[i]));
        QCOMPARE(written.size(), frames);
        for (int k = 0; k < written.size(); ++k) {
            QCOMPARE(written[k].size(), expectedSize);
            // Frame files and animation frames come in the source's order.
            const QColor expected = sourceName.startsWith("still") ? QColor(Qt::red) : Colors[frames > 1 ? k : i];
            // A margin of 40 allows for the colour shift of jpg and palette formats. The message
            // names the file and frame that failed.
            QVERIFY2(fixtures::near(written[k].pixel(5, 5), expected, 40),
                     qPrintable(QString("%1 frame %2").arg(files[i]).arg(k)));
        }
    }
    // For the unconverted png row, the output must equal the source pixel for pixel once both are
    // in RGB32.
    if (mode == 0 && format == 1 && !apply)
        QCOMPARE(QImage(output.filePath("out.png")).convertToFormat(QImage::Format_RGB32),
                 fixtures::solid(size, Qt::red));
}

void TestIQExportThread::frameFilesReplacedAsAgreed()
{
    const QString path = source.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(path, Colors, QSize(20, 20)));
    // A stale out_1.png holding a few bytes of text sits where the export will write its first
    // frame file.
    QVERIFY(fixtures::writeBytes(output.filePath("out_1.png"), "mine"));
    IQImageFile file(path);
    IQExportOptions options = outOptions(1, 1, false);
    // No settings and an empty shown image. Mode 1 reads its frames from the document itself.
    IQExportThread worker(&file, nullptr, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QVERIFY(finished[0][2].toBool());
    // The export dialog asked before replacing: the set is this export's alone.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"out_1.png", "out_2.png", "out_3.png"}));
    // out_1.png now holds the first, red frame, not the old bytes.
    QVERIFY(fixtures::near(QImage(output.filePath("out_1.png")).pixel(5, 5), Qt::red));
}

// A JPEG written smaller is decoded at a reduced size; the file must match
// what the full decode gives.
void TestIQExportThread::shrunkStillDecodedSmaller()
{
    const QString path = source.filePath("photo.jpg");
    // A 960 x 720 JPEG tagged with orientation 6, so the upright picture is 720 x 960.
    QVERIFY(fixtures::writeJpegWithOrientation(path, fixtures::photoLike(QSize(960, 720)), 6));
    IQConvertSettings settings;
    // A width of 300 applied to the upright 720 x 960 gives 300 x 400 (960 x 300 / 720 = 400).
    settings.resizeWidth = 300;
    QImageReader full(path);
    // autoTransform applies the orientation, giving a full-size upright reference.
    full.setAutoTransform(true);
    IQConvertEngine engine(&settings);
    // The reference is the engine's conversion of a full decode. The worker may decode the JPEG
    // smaller, but its result must still reach a PSNR of 40 dB or more against this.
    const QImage expected = engine.convert(full.read());

    IQImageFile file(path);
    IQExportOptions options = outOptions(1, 1);
    IQExportThread worker(&file, &settings, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QVERIFY(finished[0][2].toBool());
    const QImage written(output.filePath("out_1.png"));
    // The orientation must be honoured too: a file that was not rotated would be 300 x 225.
    QCOMPARE(written.size(), QSize(300, 400));
    QCOMPARE(written.size(), expected.size());
    QVERIFY(fixtures::psnr(written, expected) >= 40.0);
}

void TestIQExportThread::animationOntoItsSourceKeepsIt()
{
    const QString path = source.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(path, Colors, QSize(32, 32)));
    IQImageFile file(path);
    IQExportOptions options;
    options.format = 4;
    options.exportMode = 2;
    // The output folder and name point back at the source, so the export replaces anim.gif, the
    // file it reads from.
    options.outputFolder = source.path();
    options.fileName = "anim";
    options.applySettings = false;
    IQExportThread worker(&file, nullptr, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QVERIFY(finished[0][2].toBool());
    // The source path now holds the export. All three frames must survive in order, which could
    // not happen if the source were truncated before it was read.
    const QList<QImage> written = framesOf(path);
    QCOMPARE(written.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY(fixtures::near(written[k].pixel(16, 16), Colors[k], 40));
}

void TestIQExportThread::fullDiskKeepsTheFileAndSaysWhy_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    // Covers both the still and the animation write paths for the formats named in the rows.
    QTest::newRow("TIFF") << 0 << 3 << "out.tif";
    QTest::newRow("VovU still") << 0 << 5 << "out.webp";
    QTest::newRow("GIF animation") << 2 << 4 << "out.gif";
    QTest::newRow("VovU animation") << 2 << 5 << "out.webp";
}

// A disk that fills up while exporting: the export fails with the system's
// reason and the file it would have replaced stays as it was.
void TestIQExportThread::fullDiskKeepsTheFileAndSaysWhy()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QString, fileName);
    const QString path = source.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(path, Colors, QSize(64, 64)));
    const QString target = output.filePath(fileName);
    // A 100-byte file of 'o' sits where the export will write, so the test can check later that
    // the failure left it unchanged.
    writeFile(target, QByteArray(100, 'o'));
    // What a writer killed earlier left goes too; nothing else does.
    QProcess ended;
    // Starts a process that exits at once, to get a process id that is no longer running.
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    // A hidden temporary name built from that ended process's id. After the export, the listing
    // below must no longer contain it.
    const QString leftover = output.filePath(".out.gif." + QString::number(ended.processId()) + "-abcdef.vovu-tmp");
    QVERIFY(ended.waitForFinished());
    writeFile(leftover, "left by a killed writer");
    IQImageFile file(path);
    IQExportOptions options = outOptions(format, mode, false);
    // Top quality keeps the encoded output large enough to run past the 32-byte limit.
    options.quality = 100;
    options.webpQuality = 100;
    // QImage(path) decodes only the first frame of the GIF and serves as the shown image.
    IQExportThread worker(&file, nullptr, QImage(path), options);
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    {
        // While limit is in scope, the test expects writes past 32 bytes to fail with EFBIG. The
        // scope closes before the checks, so readFile and the listing run without the limit.
        FileSizeLimit limit(32);
        QVERIFY(limit.isActive());
        worker.run();
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][2].toBool(), false);
    QCOMPARE(failed.size(), 1);
    // The failure text must be the system's own message for EFBIG, in the local encoding.
    QCOMPARE(failed[0][0].toString(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readFile(target), QByteArray(100, 'o'));
    // Hidden files are listed too, so the leftover, the worker's own temporary files and
    // everything else must be gone, leaving only the untouched target.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
    QFile::remove(target);
}

void TestIQExportThread::missingFolderOrNameRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("name");
    // Each mode gets one row without a folder and one row without a name.
    for (int mode : {0, 1, 2}) {
        QTest::addRow("mode %d, no folder", mode) << mode << false << true;
        QTest::addRow("mode %d, no name", mode) << mode << true << false;
    }
}

void TestIQExportThread::missingFolderOrNameRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, folder);
    QFETCH(bool, name);
    const QString path = source.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(path, Colors, QSize(20, 20)));
    IQImageFile file(path);
    IQExportOptions options;
    options.format = 4;
    options.exportMode = mode;
    options.outputFolder = folder ? output.path() : QString();
    options.fileName = name ? QStringLiteral("out") : QString();
    options.applySettings = false;
    IQExportThread worker(&file, nullptr, QImage(path), options);
    QSignalSpy savingSpy(&worker, &IQExportThread::saving);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][2].toBool(), false);
    // Nothing is reported as written.
    QVERIFY(finished[0][1].toString().isEmpty());
    // The export is refused before any frame is signalled.
    QCOMPARE(savingSpy.size(), 0);
    QVERIFY(QDir(output.path()).entryList(QDir::Files).isEmpty());
    // An empty folder must not resolve to the filesystem root, where out.gif or out_1.gif would
    // otherwise land.
    QVERIFY(!QFile::exists("/out.gif") && !QFile::exists("/out_1.gif"));
}

void TestIQExportThread::specialFileRefused_data()
{
    // Adds one row for each kind of special file, each with a kind column.
    addSpecialFileRows();
}

// A pipe, socket or device given as the document is never opened by the
// modes that read it: a reader would wait on the pipe for ever.
void TestIQExportThread::specialFileRefused()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    // Creates the special node, named x.gif, in a fresh folder. An empty path means it could not
    // be made.
    const QString path = makeSpecialFile(kind, folder.path(), "x.gif");
    QVERIFY(!path.isEmpty());
    IQImageFile file(path);
    // Only modes 1 and 2 are run. Each pass uses a fresh worker on the same IQImageFile and must
    // end with one failed saveFinished.
    for (const int mode : {1, 2}) {
        IQExportOptions options = outOptions(4, mode);
        // A valid shown image is passed, so the failure has to come from refusing the document,
        // not from a missing picture.
        IQExportThread worker(&file, nullptr, fixtures::solid(QSize(20, 20), Qt::red), options);
        QSignalSpy finished(&worker, &IQExportThread::saveFinished);
        worker.run();
        QCOMPARE(finished.size(), 1);
        QVERIFY2(!finished[0][2].toBool(), qPrintable(QString("mode %1").arg(mode)));
    }
    // Hidden files are included in the listing, so not even a temporary file may be left behind.
    QVERIFY(QDir(output.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestIQExportThread::stoppedExportLeavesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("sourceName");
    // Mode 0 is covered for formats 0 to 5; the rows after it add conversion and the other two
    // modes.
    for (const int format : {0, 1, 2, 3, 4, 5})
        QTest::addRow("current image, format %d", format) << 0 << format << false << "still.png";
    QTest::newRow("current image, converted") << 0 << 1 << true << "still.png";
    QTest::newRow("every frame, png") << 1 << 1 << false << "still.png";
    QTest::newRow("every frame, tif, converted") << 1 << 3 << true << "still.png";
    QTest::newRow("animation, gif") << 2 << 4 << false << "still.png";
    QTest::newRow("animation, vovu") << 2 << 5 << true << "still.png";
    // Qt reads a still VovU whole in one call; a large one is read where the
    // export can walk away from it.
    QTest::newRow("every frame of a large still vovu") << 1 << 1 << false << "large.webp";
    QTest::newRow("animation of a large still vovu") << 2 << 4 << true << "large.webp";
}

// A stop asked for before the export gets to its picture: nothing is read
// or written, no progress is shown, and the stop is no failure to report.
void TestIQExportThread::stoppedExportLeavesNothing()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(bool, apply);
    QFETCH(QString, sourceName);
    const QString path = source.filePath(sourceName);
    // 2048 x 2048 x 4 bytes is the smallest picture read on its own.
    const QSize size = sourceName.startsWith("large") ? QSize(2048, 2048) : QSize(40, 30);
    QVERIFY(fixtures::solid(size, Qt::red).save(path));
    IQImageFile file(path);
    IQConvertSettings settings;
    IQExportOptions options = outOptions(format, mode, apply);
    IQExportThread worker(&file, &settings, QImage(path), options);
    QSignalSpy savingSpy(&worker, &IQExportThread::saving);
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    // stop() is called before run(), so the worker must honour a stop that was already set when it
    // started.
    worker.stop();
    worker.run();
    QCOMPARE(finished.size(), 1);
    // A stopped export is not a success.
    QCOMPARE(finished[0][2].toBool(), false);
    // Nor is it a failure: saveFailed stays silent.
    QCOMPARE(failed.size(), 0);
    QCOMPARE(savingSpy.size(), 0);
    // Hidden files are listed too: a stop before the picture leaves no temporary file either.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestIQExportThread::stopAfterTheFileIsInPlace_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    QTest::newRow("animation of a still, vovu") << 2 << 5 << "out.webp";
    QTest::newRow("current image, vovu") << 0 << 5 << "out.webp";
    QTest::newRow("every frame, png") << 1 << 1 << "out_1.png";
}

// A stop that comes once the last file is in place finds it written, and
// says so: the file is there.
void TestIQExportThread::stopAfterTheFileIsInPlace()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QString, written);
    const QString path = source.filePath("still.png");
    QVERIFY(fixtures::photoLike(QSize(64, 48)).save(path));
    IQImageFile file(path);
    // A photo-like picture, not a solid fill, so the encoders do real work.
    IQExportThread worker(&file, nullptr, QImage(path), outOptions(format, mode, false));
    // Progress for the last picture comes after its file is in place.
    connect(&worker, &IQExportThread::saving, &worker, [&] {
        // The direct connection runs this inside run(), on this thread. The file must already
        // exist when saving fires, and the stop then lands after it is in place.
        QVERIFY(QFile::exists(output.filePath(written)));
        // Each row writes one picture, so this stop arrives after the last file.
        worker.stop();
    }, Qt::DirectConnection);
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QCOMPARE(finished.size(), 1);
    // The stop neither undoes nor hides the file: its path is reported, with success.
    QCOMPARE(finished[0][1].toString(), output.filePath(written));
    QVERIFY(finished[0][2].toBool());
    QCOMPARE(failed.size(), 0);
    // Only the written file is left, with no temporary files beside it.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
}

void TestIQExportThread::stillVovuReadAsQtReadsIt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("written");
    // The large one is read on a thread of its own, the small one in place.
    QTest::newRow("every frame, large") << 1 << QSize(2048, 2048) << "out_1.png";
    QTest::newRow("every frame, small") << 1 << QSize(64, 48) << "out_1.png";
    QTest::newRow("animation, large") << 2 << QSize(2048, 2048) << "out.webp";
}

// Unstopped, the export writes Qt's own decode of a still VovU.
void TestIQExportThread::stillVovuReadAsQtReadsIt()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(QString, written);
    const QString path = source.filePath("still.webp");
    QVERIFY(fixtures::photoLike(size).save(path));
    IQImageFile file(path);
    // Mode 1 writes png, so its decode can be compared exactly. Mode 2 writes webp.
    IQExportOptions options = outOptions(mode == 1 ? 1 : 5, mode, false);
    options.webpQuality = 100;
    IQExportThread worker(&file, nullptr, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QVERIFY(finished[0][2].toBool());

    // The reference is Qt's own decode of the source, converted to ARGB32 so the formats match in
    // the comparison.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QList<QImage> frames = framesOf(output.filePath(written));
    QCOMPARE(frames.size(), 1);
    // png frame files must match the reference pixel for pixel. The re-encoded webp is checked by
    // PSNR instead.
    if (mode == 1)
        QCOMPARE(frames[0].convertToFormat(QImage::Format_ARGB32), expected);
    else
        QVERIFY(fixtures::psnr(frames[0], expected) >= 40.0);
}

// A still exported as an animation is the file the animation encoder gives
// its one frame, from the still encoder, which holds no canvases of its size.
void TestIQExportThread::stillAnimationIsItsOneFrame()
{
    const QImage picture = fixtures::photoLike(QSize(300, 200));
    const QString path = source.filePath("still.png");
    QVERIFY(picture.save(path));
    IQImageFile file(path);
    IQExportOptions options = outOptions(5, 2, false);
    // The same quality, 80, is given to the reference encoding below.
    options.webpQuality = 80;
    IQExportThread worker(&file, nullptr, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    QSignalSpy saving(&worker, &IQExportThread::saving);
    worker.run();
    QVERIFY(finished[0][2].toBool());
    // A still in mode 2 signals one frame.
    QCOMPARE(saving.size(), 1);

    // Builds the reference by hand: the animation helper given the same 300 x 200 picture as its
    // only frame, at quality 80.
    IQWebpSavingHelper animation;
    QVERIFY(animation.begin(300, 200, source.filePath("one.webp")));
    QVERIFY(animation.addFrame(picture, 100, false, 80));
    QVERIFY(animation.finish());
    // The two files must match byte for byte, so the export has to produce exactly this
    // single-frame animation.
    QVERIFY(readFile(output.filePath("out.webp")) == readFile(source.filePath("one.webp")));
}

void TestIQExportThread::separatePlanesReadRight_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("percent"); // 0: settings not applied
    QTest::addColumn<QString>("written");
    QTest::newRow("every frame, own size") << 1 << 1 << 0 << "out_1.png";
    QTest::newRow("every frame, shrunk") << 1 << 1 << 50 << "out_1.png";
    QTest::newRow("every frame, enlarged") << 1 << 1 << 150 << "out_1.png";
    QTest::newRow("animation") << 2 << 5 << 0 << "out.webp";
}

// A 16-bit TIFF in separate planes is exported as the same picture with its
// samples side by side, which Qt's reader reads right.
void TestIQExportThread::separatePlanesReadRight()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(int, percent);
    QFETCH(QString, written);
    const QString path = source.filePath("planes.tif");
    const QString twin = source.filePath("side-by-side.tif");
    const QImage picture = fixtures::photoLike(QSize(120, 80));
    // The two writeDeepTiff calls differ only in the last flag, and they hold the same picture in
    // separate planes (path) and interleaved (twin).
    QVERIFY(fixtures::writeDeepTiff(path, picture, true));
    QVERIFY(fixtures::writeDeepTiff(twin, picture, false));
    IQConvertSettings settings;
    // With resizeMode 2 the percent drives the size. As alphaOntoWhiteWhereTheFormatHasNone shows,
    // 50 halves each side, so 120 x 80 becomes 60 x 40, and 150 gives 180 x 120.
    settings.resizeMode = 2;
    settings.resizePercent = percent > 0 ? percent : 100;
    // Set so that the 150 row may grow the picture. A percent of 0 keeps 100 and leaves the
    // settings unapplied.
    settings.enlarge = true;
    IQConvertEngine engine(&settings);
    // The reference is Qt's decode of the interleaved twin, put through the same engine when a
    // percent is given.
    QImage expected = QImage(twin);
    if (percent > 0)
        expected = engine.convert(expected);

    IQImageFile file(path);
    IQExportOptions options = outOptions(format, mode, percent > 0);
    options.webpQuality = 100;
    IQExportThread worker(&file, &settings, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QVERIFY(finished[0][2].toBool());

    const QList<QImage> frames = framesOf(output.filePath(written));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].size(), expected.size());
    // Only unscaled png frame files are compared exactly. Scaled output and the webp animation are
    // compared by PSNR.
    if (mode == 1 && percent == 0)
        QCOMPARE(frames[0], expected);
    else
        QVERIFY(fixtures::psnr(frames[0], expected) >= 40.0);
}

void TestIQExportThread::alphaOntoWhiteWhereTheFormatHasNone_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("percent"); // 0: settings not applied
    // Format 0 writes jpg and format 2 writes bmp. Each is tried at its own size and at 50
    // percent.
    for (const int format : {0, 2}) {
        const char* name = format == 0 ? "jpeg" : "bmp";
        QTest::addRow("%s, own size", name) << format << 0;
        QTest::addRow("%s, shrunk", name) << format << 50;
    }
}

// Red hidden under clear pixels and blue shown: a JPEG or BMP shows white
// and blue, at its own size as shrunk.
void TestIQExportThread::alphaOntoWhiteWhereTheFormatHasNone()
{
    QFETCH(int, format);
    QFETCH(int, percent);
    const QString path = source.filePath("clear.png");
    // Blue everywhere, then the left half becomes red with alpha 0, which is fully transparent.
    QImage picture(QSize(64, 48), QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width() / 2; ++x)
            picture.setPixel(x, y, qRgba(255, 0, 0, 0));
    }
    QVERIFY(picture.save(path));
    IQConvertSettings settings;
    settings.resizeMode = 2;
    settings.resizePercent = percent > 0 ? percent : 100;

    IQImageFile file(path);
    IQExportOptions options = outOptions(format, 1, percent > 0);
    // High jpg quality keeps the sampled colours within the margin of 8.
    options.quality = 95;
    IQExportThread worker(&file, &settings, QImage(), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QVERIFY(finished[0][2].toBool());

    const QImage written(output.filePath(format == 0 ? "out_1.jpg" : "out_1.bmp"));
    // 50 percent halves 64 x 48 to 32 x 24.
    QCOMPARE(written.size(), percent > 0 ? QSize(32, 24) : picture.size());
    // Samples are taken at one eighth and seven eighths of the width, at mid-height: well inside
    // the clear half and the blue half, away from the seam that scaling blends.
    const QRgb clear = written.pixel(written.width() / 8, written.height() / 2);
    const QRgb shown = written.pixel(written.width() * 7 / 8, written.height() / 2);
    // White within 8 shows the clear pixels were laid onto white, not written as their hidden red.
    QVERIFY2(fixtures::near(clear, Qt::white, 8), qPrintable(QColor(clear).name()));
    QVERIFY2(fixtures::near(shown, Qt::blue, 8), qPrintable(QColor(shown).name()));
}

void TestIQExportThread::unreadableFramesLeftOut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("brokenPage");
    QTest::addColumn<QStringList>("files");     // every file written
    QTest::addColumn<QList<QColor>>("frames"); // of all files, in order
    // With the last page (index 2) broken, the red and green pages remain.
    const QList<QColor> redGreen{Qt::red, Qt::green};
    // Each page is read on its own: the pages after a broken one are kept.
    const QList<QColor> redBlue{Qt::red, Qt::blue};
    // brokenPage counts from 0: 2 is the last of three pages and 1 is the second.
    QTest::newRow("animation, gif, last page") << 2 << 4 << 2 << QStringList{"out.gif"} << redGreen;
    QTest::newRow("animation, gif, second page") << 2 << 4 << 1 << QStringList{"out.gif"} << redBlue;
    QTest::newRow("animation, vovu, last page") << 2 << 5 << 2 << QStringList{"out.webp"} << redGreen;
    QTest::newRow("animation, vovu, second page") << 2 << 5 << 1 << QStringList{"out.webp"} << redBlue;
    QTest::newRow("every frame, png, last page")
        << 1 << 1 << 2 << QStringList{"out_1.png", "out_2.png"} << redGreen;
    QTest::newRow("every frame, gif, last page")
        << 1 << 4 << 2 << QStringList{"out_1.gif", "out_2.gif"} << redGreen;
    // In mode 1, file numbers keep each page's position: with page 1 broken, the files are out_1
    // and out_3, and there is no out_2.
    QTest::newRow("every frame, vovu, second page")
        << 1 << 5 << 1 << QStringList{"out_1.webp", "out_3.webp"} << redBlue;
}

// Pages that cannot be read are left out, in a GIF as in VovU and among frame
// files: what is in place is reported as written, with what it lacks, and
// never as a failure.
void TestIQExportThread::unreadableFramesLeftOut()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(int, brokenPage);
    QFETCH(QStringList, files);
    QFETCH(QList<QColor>, frames);
    const QString path = source.filePath("pages.tif");
    const QSize size(40, 30);
    // The three-page TIFF is written with the page at index brokenPage made unreadable.
    QVERIFY(fixtures::writeMultiPageTiff(path, Colors, size, brokenPage));
    IQImageFile file(path);
    IQExportThread worker(&file, nullptr, QImageReader(path).read(), outOptions(format, mode, false));
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy damaged(&worker, &IQExportThread::savedDamaged);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    // The reported path is the last file actually written.
    QCOMPARE(finished[0][1].toString(), output.filePath(files.last()));
    QVERIFY(finished[0][2].toBool());
    QCOMPARE(failed.size(), 0);
    QCOMPARE(damaged.size(), 1);
    // Example: losing one of the three pages gives "1 of 3 frames cannot be read and are left
    // out.".
    QCOMPARE(damaged[0][0].toString(),
             QString("%1 of 3 frames cannot be read and are left out.").arg(Colors.size() - frames.size()));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    QList<QImage> written;
    // Frames from all files are put together in file order, so frames[k] lines up with written[k].
    for (const QString& name : files)
        written += framesOf(output.filePath(name));
    QCOMPARE(written.size(), frames.size());
    for (int k = 0; k < frames.size(); ++k) {
        QCOMPARE(written[k].size(), size);
        QVERIFY2(fixtures::near(written[k].pixel(20, 15), frames[k], 40), qPrintable(QString::number(k)));
    }
}

void TestIQExportThread::cutGifSaidToBeDamaged_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QStringList>("files");

    const QStringList frames{"out_1.jpg", "out_2.jpg", "out_3.jpg"};
    // cut 0 leaves the GIF whole, 1 is the row whose name says only the closing byte is missing,
    // and 12 ends the file inside the last frame.
    QTest::newRow("every frame, jpg") << 1 << 0 << 12 << frames;
    QTest::newRow("animation, gif") << 2 << 4 << 12 << QStringList{"out.gif"};
    QTest::newRow("animation, vovu") << 2 << 5 << 12 << QStringList{"out.webp"};
    QTest::newRow("whole, every frame") << 1 << 0 << 0 << frames;
    QTest::newRow("closing byte missing, animation") << 2 << 4 << 1 << QStringList{"out.gif"};
}

// A GIF cut short inside its last frame is exported with that frame as far
// as it goes, and the export says the file is damaged.
void TestIQExportThread::cutGifSaidToBeDamaged()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(int, cut);
    QFETCH(QStringList, files);
    const QString path = source.filePath("cut.gif");
    QVERIFY(fixtures::writeCutGif(path, Colors, QSize(64, 48), cut));
    IQImageFile file(path);
    IQExportThread worker(&file, nullptr, QImage(), outOptions(format, mode, false));
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy damaged(&worker, &IQExportThread::savedDamaged);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][2].toBool());
    QCOMPARE(failed.size(), 0);
    // All frames still produce output, including the cut last frame.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    // Only a cut above 1 is reported as damaged. A whole file, or one missing just its closing
    // byte, raises no savedDamaged.
    QCOMPARE(damaged.size(), cut > 1 ? 1 : 0);
    if (cut > 1)
        QCOMPARE(damaged[0][0].toString(), QString("The file is damaged: part of the picture is missing."));
}

void TestIQExportThread::icoEntriesExported_data()
{
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<QSize>>("sizes");

    // Sides are given in entry order, and entry i is coloured Colors[i].
    const QList<int> largestFirst{256, 48, 16};
    // In mode 2 every frame takes the largest entry's 256 x 256 canvas.
    const QList<QSize> canvases{{256, 256}, {256, 256}, {256, 256}};
    QTest::newRow("every entry, png") << largestFirst << 1 << 1 << QStringList{"out_1.png", "out_2.png", "out_3.png"}
                                      << QList<QSize>{{256, 256}, {48, 48}, {16, 16}};
    QTest::newRow("animation, vovu") << largestFirst << 2 << 5 << QStringList{"out.webp"} << canvases;
    // The animation's canvas is the largest entry's, not the first's.
    QTest::newRow("animation, largest in the middle, vovu")
        << QList<int>{48, 256, 16} << 2 << 5 << QStringList{"out.webp"} << canvases;
    QTest::newRow("animation, largest in the middle, gif")
        << QList<int>{48, 256, 16} << 2 << 4 << QStringList{"out.gif"} << canvases;
}

// An icon of 256 (stored as PNG), 48 and 16 pixels exports each entry.
void TestIQExportThread::icoEntriesExported()
{
    QFETCH(QList<int>, sides);
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QStringList, files);
    QFETCH(QList<QSize>, sizes);
    QList<QImage> entries;
    QList<bool> png;
    // Only the 256-pixel entry is flagged to be stored as PNG inside the icon.
    for (int i = 0; i < sides.size(); ++i) {
        entries << fixtures::solid(QSize(sides[i], sides[i]), Colors[i]);
        png << (sides[i] == 256);
    }
    const QString path = source.filePath("icon.ico");
    QVERIFY(fixtures::writeBytes(path, fixtures::icoOf(entries, png)));
    IQImageFile file(path);
    IQExportThread worker(&file, nullptr, QImage(), outOptions(format, mode, false));
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][2].toBool());
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    QList<QImage> written;
    for (const QString& name : files)
        written += framesOf(output.filePath(name));
    QCOMPARE(written.size(), sizes.size());
    for (int k = 0; k < sizes.size(); ++k) {
        // In mode 1 each file keeps its entry's own size. In mode 2 every frame has the 256 x 256
        // canvas.
        QCOMPARE(written[k].size(), sizes[k]);
        // The centre pixel must carry entry k's colour, so the frames keep the icon's entry order.
        QVERIFY2(fixtures::near(written[k].pixel(sizes[k].width() / 2, sizes[k].height() / 2), Colors[k], 40),
                 qPrintable(QString::number(k)));
    }
}

void TestIQExportThread::vovuKeepsTheProfile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("alpha");

    QTest::newRow("current image") << 0 << false;
    QTest::newRow("current image, transparent") << 0 << true;
    QTest::newRow("every frame") << 1 << false;
    QTest::newRow("animation") << 2 << false;
    QTest::newRow("animation, transparent") << 2 << true;
}

// An A98-tagged picture exported as VovU keeps its profile in an ICCP chunk.
void TestIQExportThread::vovuKeepsTheProfile()
{
    QFETCH(int, mode);
    QFETCH(bool, alpha);
    const QColorSpace a98(QColorSpace::AdobeRgb);
    QImage picture = fixtures::photoLike(QSize(64, 48)).convertToFormat(QImage::Format_ARGB32);
    // One half-transparent pixel gives the picture alpha, so the rows also cover a transparent
    // picture.
    if (alpha)
        picture.setPixel(0, 0, qRgba(10, 20, 30, 128));
    picture.setColorSpace(a98);
    const QString path = source.filePath("tagged.png");
    QVERIFY(picture.save(path));
    IQImageFile file(path);
    IQExportThread worker(&file, nullptr, QImageReader(path).read(), outOptions(5, mode, false));
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(finished[0][2].toBool());
    // The reported path is used as it is, whichever name the mode gave the file.
    const QString written = finished[0][1].toString();
    // The ICC profile stored in the file must equal the A98 profile byte for byte, and reading the
    // file back in Qt must give the same colour space.
    QCOMPARE(fixtures::webpIccProfile(written), a98.iccProfile());
    QCOMPARE(QImageReader(written).read().colorSpace(), a98);
}

void TestIQExportThread::vovuPastItsSideRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("alpha");

    QTest::newRow("current image") << 0 << false;
    QTest::newRow("every frame") << 1 << false;
    QTest::newRow("animation") << 2 << false;
    QTest::newRow("animation, transparent") << 2 << true;
}

// A side past what a VovU file holds is refused with the limit in words.
void TestIQExportThread::vovuPastItsSideRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, alpha);
    // 16384 wide is one past 16383, which the failure text must name as the limit.
    const QSize size(16384, 2);
    QImage picture = fixtures::photoLike(size).convertToFormat(QImage::Format_ARGB32);
    if (alpha)
        picture.setPixel(0, 0, qRgba(10, 20, 30, 128));
    const QString path = source.filePath("wide.png");
    QVERIFY(picture.save(path));
    IQImageFile file(path);
    // The wide picture itself is passed as the shown image.
    IQExportThread worker(&file, nullptr, picture, outOptions(5, mode, false));
    QSignalSpy failed(&worker, &IQExportThread::saveFailed);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();

    QCOMPARE(finished.size(), 1);
    QVERIFY(!finished[0][2].toBool());
    QCOMPARE(failed.size(), 1);
    const QString reason = failed[0][0].toString();
    // Both numbers are formatted with the current locale, which may add a group separator. The
    // message must contain the size and the limit.
    QVERIFY2(reason.contains(QString("%1 x 2 pixels, too large for a VovU file").arg(QLocale().toString(16384)))
                 && reason.contains(QLocale().toString(16383)),
             qPrintable(reason));
    // Refused before anything is written, hidden temporary files included.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestIQExportThread::queuedToGuiThread()
{
    const QString path = source.filePath("still.png");
    QVERIFY(fixtures::solid(QSize(20, 20), Qt::red).save(path));
    IQImageFile file(path);
    IQExportOptions options;
    // exportMode keeps its default, and the check below expects a single queued.png.
    options.format = 1;
    options.outputFolder = output.path();
    options.fileName = "queued";
    // Created on the heap, because deleteLater frees it after its thread ends.
    auto* worker = new IQExportThread(&file, nullptr, QImage(path), options);
    IQImageFile* reported = nullptr;
    bool ok = false;
    // receiver lives on this thread, so the lambda runs here through a queued connection while
    // QTRY_ spins the event loop.
    QObject receiver;
    connect(worker, &IQExportThread::saveFinished, &receiver,
            [&](IQImageFile* imageFile, const QString&, bool successed) {
                reported = imageFile;
                ok = successed;
            });
    // The worker object belongs to this thread, so the deleteLater that finished triggers runs on
    // this thread's event loop.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The QPointer turns null when the worker is destroyed, so the test can watch for the deletion
    // without touching freed memory.
    QPointer<IQExportThread> alive(worker);
    worker->start();
    // Spins the event loop until the queued lambda has run, for at most kWaitBoundMs.
    QTRY_COMPARE_WITH_TIMEOUT(reported, &file, kWaitBoundMs);
    QVERIFY(ok);
    QVERIFY(QFile::exists(output.filePath("queued.png")));
    // Gone once its thread has finished, as the screen connects it.
    QTRY_VERIFY(alive.isNull());
}

void TestIQExportThread::tiffKeepsAlpha_data()
{
    QTest::addColumn<int>("mode");
    // compression 0 is plain and 1 is LZW, as the row names show.
    QTest::addColumn<int>("compression");
    QTest::addColumn<QString>("written");
    QTest::newRow("current image") << 0 << 0 << "out.tif";
    QTest::newRow("current image, LZW") << 0 << 1 << "out.tif";
    QTest::newRow("all frames, LZW") << 1 << 1 << "out_1.tif";
}

void TestIQExportThread::tiffKeepsAlpha()
{
    QFETCH(int, mode);
    QFETCH(int, compression);
    QFETCH(QString, written);
    const QString path = source.filePath("disc.png");
    QVERIFY(tiffalpha::picture().save(path));
    IQImageFile file(path);
    IQConvertSettings settings;
    IQExportOptions options = outOptions(3, mode);
    // The compression setting applies to the TIFF writer. The rows cover plain and LZW.
    options.tiffCompression = compression;
    // The shown image, as the preview hands it over: premultiplied.
    IQExportThread worker(&file, &settings,
                          tiffalpha::picture().convertToFormat(QImage::Format_ARGB32_Premultiplied), options);
    QSignalSpy finished(&worker, &IQExportThread::saveFinished);
    worker.run();
    QVERIFY(finished[0][2].toBool());
    // Checks the alpha of the written TIFF with the shared tiffalpha helper. The rows cover the
    // current image in both compressions and all frames with LZW.
    tiffalpha::verifyAlpha(output.filePath(written));
}

// Creates the application object and runs every private slot, with its data rows, in declaration
// order.
QTEST_MAIN(TestIQExportThread)
#include "tst_iqexportthread.moc"
