/*
 * Runs IQExportJob::run end to end on real files and reads the output back. initTestCase makes a
 * gradient PNG and a three-frame solid-colour GIF, and shows a window that serves as parent for
 * the job and its dialogs. Each test builds options, runs the job into its own temporary folder,
 * and checks the outcome's started, success, written, reason and damaged fields against the files
 * on disk. The last two tests then pass the outcome to IQExportJob::show and answer the message
 * box it raises.
 */
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/iqexportjob.h"
#include "pipeline/iqconvertengine.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagefile.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/modaldialogs.h"
#include "tests/testsupport/outputchecks.h"

namespace {

// Red grows with x and green with y, so a rotation changes pixels and not only the size. For
// example, at width 64, x 32 gives red 32 * 255 / 64 = 127.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    return image;
}

} // namespace

class TestIQExportJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stillReadBack_data();
    void stillReadBack();
    void framesReadBack();
    void animationReadBack_data();
    void animationReadBack();
    void failureIsExplained();
    void framesLeftOutAreShownWithTheFile();

private:
    IQExportOptions options(int format, int mode, const QString& folder) const;

    QTemporaryDir tmp;
    QString stillPath;
    QString clipPath;
    // A shown parent for every job; initTestCase waits until it is exposed so the dialogs opened
    // over it can appear.
    QWidget window;
};

void TestIQExportJob::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(tmp.isValid());
    stillPath = tmp.filePath("still.png");
    QVERIFY(pattern(QSize(64, 40)).save(stillPath));
    clipPath = tmp.filePath("clip.gif");
    IQGifSkiSavingHelper writer;
    QVERIFY(writer.begin(48, 32, clipPath, 100));
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QImage frame(48, 32, QImage::Format_RGB32);
        frame.fill(color);
        QVERIFY(writer.addFrame(frame, 30));
    }
    QVERIFY(writer.finish());
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The base name is always out, so outputs are out.<ext> for one file or out_<n>.<ext> for frames.
IQExportOptions TestIQExportJob::options(int format, int mode, const QString& folder) const
{
    IQExportOptions record;
    record.format = format;
    record.exportMode = mode;
    record.outputFolder = folder;
    record.fileName = QStringLiteral("out");
    return record;
}

void TestIQExportJob::stillReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    // The format index maps to the extension expected, from 0 for jpg to 5 for webp.
    QTest::addRow("jpg") << 0 << "out.jpg";
    QTest::addRow("png") << 1 << "out.png";
    QTest::addRow("bmp") << 2 << "out.bmp";
    QTest::addRow("tif") << 3 << "out.tif";
    QTest::addRow("gif") << 4 << "out.gif";
    QTest::addRow("webp") << 5 << "out.webp";
}

void TestIQExportJob::stillReadBack()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    QTemporaryDir folder;
    IQImageFile source(stillPath);
    IQConvertSettings settings;
    settings.rotateMode = 2; // a quarter turn: converted exactly once
    const QImage original = QImage(stillPath);
    const auto outcome = IQExportJob::run(&window, "Export", &source, settings, original, options(format, 0, folder.path()));

    QVERIFY(outcome.started);
    QVERIFY(outcome.success);
    QCOMPARE(outcome.written, QStringList{folder.filePath(file)});
    QImageReader reader(folder.filePath(file));
    // A quarter turn swaps the 64 by 40 source into 40 by 64, whatever the format.
    QCOMPARE(reader.size(), QSize(40, 64));
    // Pixels are compared only for PNG: being lossless, its pixels must equal the engine's own
    // conversion, which also shows the turn was applied once.
    if (format == 1) {
        IQConvertEngine engine(&settings);
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32),
                 engine.convert(original).convertToFormat(QImage::Format_RGB32));
    }
}

void TestIQExportJob::framesReadBack()
{
    QTemporaryDir folder;
    IQImageFile source(clipPath);
    source.setKind(IQDocumentInfo::Animation);
    // frameCount is set by hand to the three frames the clip was written with.
    source.frameCount = 3;
    IQConvertSettings settings;
    // Mode 1 with format 1 writes each frame as a numbered PNG, though the image argument is
    // empty.
    const auto outcome = IQExportJob::run(&window, "Export", &source, settings, QImage(), options(1, 1, folder.path()));
    QVERIFY(outcome.success);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"out_1.png", "out_2.png", "out_3.png"}));
    QCOMPARE(outcome.written.size(), 3);
    const QList<QRgb> colors{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int k = 0; k < 3; ++k) {
        const QImage frame(folder.filePath(QStringLiteral("out_%1.png").arg(k + 1)));
        QCOMPARE(frame.size(), QSize(48, 32));
        const QColor seen = frame.pixelColor(10, 10);
        const QColor wanted(colors.at(k));
        // Each frame is checked at one pixel with a tolerance of 15 per channel, since the GIF
        // source need not keep pure red, green and blue exactly.
        QVERIFY(qAbs(seen.red() - wanted.red()) < 16 && qAbs(seen.green() - wanted.green()) < 16
                && qAbs(seen.blue() - wanted.blue()) < 16);
    }
}

void TestIQExportJob::animationReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    QTest::addRow("gif") << 4 << "out.gif";
    QTest::addRow("webp") << 5 << "out.webp";
}

void TestIQExportJob::animationReadBack()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    QTemporaryDir folder;
    IQImageFile source(clipPath);
    source.setKind(IQDocumentInfo::Animation);
    source.frameCount = 3;
    IQConvertSettings settings;
    IQExportOptions record = options(format, 2, folder.path());
    // Every output frame must carry this 150 and not the 30 each source frame was written with.
    record.frameDuration = 150;
    const auto outcome = IQExportJob::run(&window, "Export", &source, settings, QImage(), record);
    QVERIFY(outcome.success);
    QImageReader reader(folder.filePath(file));
    QCOMPARE(reader.size(), QSize(48, 32));
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(frameDelays(folder.filePath(file)), (QList<int>{150, 150, 150}));
}

void TestIQExportJob::failureIsExplained()
{
    QTemporaryDir folder;
    IQImageFile source(stillPath);
    IQConvertSettings settings;
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::white);
    // A 10 by 10 image sent as a GIF, format 4, fails. The outcome is still marked started, with
    // nothing written and a reason given.
    const auto outcome = IQExportJob::run(&window, "Export", &source, settings, small, options(4, 0, folder.path()));
    QVERIFY(outcome.started);
    QVERIFY(!outcome.success);
    QVERIFY(outcome.written.isEmpty());
    QCOMPARE(outcome.reason, QStringLiteral("A GIF needs at least 16 pixels on each side."));

    // The warning follows once the progress dialog is gone.
    QString text;
    QString reason;
    // The handler is set before show so it is in place when the box opens; it records both texts
    // and presses OK.
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        text = box->text();
        reason = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    IQExportJob::show(&window, outcome, QStringLiteral("Failed to export file."));
    // QTRY_COMPARE keeps the event loop running until the handler has filled text.
    QTRY_COMPARE(text, QStringLiteral("Failed to export file."));
    QCOMPARE(reason, outcome.reason);
}

// An animation in place that lacks unreadable frames is written, and the
// user is told what it lacks, as the batch tells it.
void TestIQExportJob::framesLeftOutAreShownWithTheFile()
{
    QTemporaryDir folder;
    const QString path = tmp.filePath("pages.tif");
    QVERIFY(fixtures::writeMultiPageTiff(path, {Qt::red, Qt::green, Qt::blue}, QSize(48, 32), 2));
    IQImageFile source(path);
    source.setKind(IQDocumentInfo::Animation);
    source.frameCount = 3;
    IQConvertSettings settings;
    // Mode 2 with format 4 writes a single GIF. It succeeds even though a frame is dropped, and
    // the drop is reported in damaged, not in reason.
    const auto outcome = IQExportJob::run(&window, "Export", &source, settings, QImage(), options(4, 2, folder.path()));
    QVERIFY(outcome.started);
    QVERIFY(outcome.success);
    QVERIFY(outcome.reason.isEmpty());
    QCOMPARE(outcome.written, QStringList{folder.filePath("out.gif")});
    QCOMPARE(outcome.damaged, QStringLiteral("pages.tif: 1 of 3 frames cannot be read and are left out."));

    QString text;
    QString note;
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        text = box->text();
        note = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    IQExportJob::show(&window, outcome, QStringLiteral("Failed to export file."));
    // On success show reports the written count instead of the failure text passed to it, and
    // carries the damaged note as informative text.
    QTRY_COMPARE(text, QStringLiteral("Export finished. Files written: 1."));
    QCOMPARE(note, outcome.damaged);
}

QTEST_MAIN(TestIQExportJob)
#include "tst_iqexportjob.moc"
