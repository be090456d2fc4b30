/*
 * Tests IQBatchConversion::run and its reports end to end. Real inputs are converted into a fresh
 * output folder for each test and data row: stills, an undersized picture, non-pictures,
 * animations, and damaged JPEG and PNG files. The outcome's lists of written, failed, damaged and
 * partial files are checked against the files on disk and against the texts shown to the user.
 * Settings come from a member IQConvertSettings with renaming off and from the shared
 * IQBatchOptions, which init resets. Modal dialogs opened by a run are answered through whenModal,
 * set up before the call that opens them.
 */
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/iqbatchconversion.h"
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "tests/testsupport/modaldialogs.h"
#include "tests/testsupport/outputchecks.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Returns the path on success and an empty string if saving fails, so callers check with isEmpty.
QString writeStill(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path) ? path : QString();
}

// Writes a GIF through the gifski helper at quality 100 and returns false at the first step that
// fails.
bool writeAnimation(const QString& path, int frames, QSize size)
{
    IQGifSkiSavingHelper writer;
    if (!writer.begin(size.width(), size.height(), path, 100))
        return false;
    QImage image(size, QImage::Format_RGB32);
    // Example: pixel (1,1) is rgb(7,5,1) in frame 0 and rgb(20,8,2) in frame 1, so every frame
    // differs from the last.
    for (int i = 0; i < frames; ++i) {
        // Noise per frame keeps the encoder busy, as a real clip would.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7 + i * 13) & 255, (y * 5 + i * 3) & 255, (x * y + i) & 255));
        if (!writer.addFrame(image, 40))
            return false;
    }
    return writer.finish();
}

} // namespace

class TestIQBatchConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void reportsWrittenAndFailures();
    void animationsReadBack_data();
    void animationsReadBack();
    void stoppedBatchNamesPartialAnimation_data();
    void stoppedBatchNamesPartialAnimation();
    void damagedSourcesConvertedAndListed_data();
    void damagedSourcesConvertedAndListed();

private:
    IQConvertSettings settings;
    QTemporaryDir tmp;
    QString in;
    QString out;
    QWidget window;
};

void TestIQBatchConversion::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(tmp.isValid());
    in = tmp.filePath("in");
    QDir().mkpath(in);
    // a.png is the plain still every run can convert.
    QVERIFY(!writeStill(in + "/a.png", QSize(40, 30)).isEmpty());
    // 10 by 10 is under the 16-pixel side a GIF needs, so this file fails when GIF is the format.
    QVERIFY(!writeStill(in + "/tiny.png", QSize(10, 10)).isEmpty());
    writeFile(in + "/broken.jpg", "no picture here");
    // A JPEG by its start that decodes to nothing: refused only once decoding fails.
    QByteArray undecodable("\xff\xd8\xff\xe0", 4);
    // The bytes after the start follow (i*73+11) mod 256: index 0 gives 11 and index 1 gives 84.
    for (int i = 0; i < 200; ++i)
        undecodable += char((i * 73 + 11) & 0xff);
    writeFile(in + "/undecodable.jpg", undecodable);
    QVERIFY(writeAnimation(in + "/clip.gif", 3, QSize(48, 32)));
    // With renaming off, output names keep the sources' base names.
    settings.renameEnabled = false;
    window.resize(400, 300);
    // A shown window serves as parent for the modal dialogs that the runs open.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestIQBatchConversion::init()
{
    // One output folder per test function and data tag, for example out_animationsReadBackgif, so
    // rows never see each other's files.
    out = tmp.filePath(QStringLiteral("out_%1").arg(QTest::currentTestFunction())
                       + (QTest::currentDataTag() ? QString::fromLatin1(QTest::currentDataTag()) : QString()));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    // Every test starts from reset batch options and changes only what it sets.
    IQBatchOptions::instance()->reset();
    IQBatchOptions::instance()->outputFolder = out;
}

void TestIQBatchConversion::reportsWrittenAndFailures()
{
    IQBatchOptions* options = IQBatchOptions::instance();
    // Format 4 writes GIF, as the a.gif name checked below shows.
    options->format = 4;
    const QStringList files{in + "/a.png", in + "/broken.jpg", in + "/tiny.png"};
    // run returns once the batch has ended, with the outcome of every source.
    const auto outcome = IQBatchConversion::run(&window, "Convert", "Cancel", files, settings, *options);

    QVERIFY(outcome.started);
    QVERIFY(!outcome.stopped);
    QCOMPARE(outcome.written, QStringList{QDir(out).absoluteFilePath("a.gif")});
    // Failures keep the input order and name source paths, while written holds absolute output
    // paths.
    QCOMPARE(outcome.failedFiles, (QStringList{in + "/broken.jpg", in + "/tiny.png"}));
    QCOMPARE(outcome.failures.size(), 2);
    // Only the prefix of the broken file's reason is pinned, not the reason itself.
    QVERIFY(outcome.failures.at(0).startsWith("broken.jpg: "));
    QCOMPARE(outcome.failures.at(1), QStringLiteral("tiny.png: A GIF needs at least 16 pixels on each side."));
    QImageReader written(outcome.written.first());
    QCOMPARE(written.size(), QSize(40, 30));
    // A still becomes a one-frame GIF at its own size.
    QCOMPARE(written.imageCount(), 1);

    // The user sees the count and every failure with its reason.
    QString text;
    QString details;
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        text = box->text();
        details = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    IQBatchConversion::show(&window, outcome);
    // The message text ends with the heading, and the informative text holds the failure lines
    // joined by newlines.
    QCOMPARE(text, QStringLiteral("Batch conversion finished. Converted: 1 of 3. Files written: 1.\nNot converted:"));
    QCOMPARE(details, outcome.failures.join('\n'));
}

void TestIQBatchConversion::animationsReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    QTest::addRow("gif") << 4 << "clip.gif";
    QTest::addRow("webp") << 5 << "clip.webp";
}

void TestIQBatchConversion::animationsReadBack()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = format;
    // frameDuration 250 replaces the source's own delays on every frame, as frameDelays shows
    // below.
    options->frameDuration = 250;
    const auto outcome = IQBatchConversion::run(&window, "Convert", "Cancel", {in + "/clip.gif"}, settings, *options);
    // The GIF row writes clip.gif under the same name as its source, but in the output folder.
    QCOMPARE(outcome.written, QStringList{QDir(out).absoluteFilePath(file)});
    QImageReader reader(outcome.written.first());
    QCOMPARE(reader.size(), QSize(48, 32));
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(frameDelays(outcome.written.first()), (QList<int>{250, 250, 250}));
}

void TestIQBatchConversion::stoppedBatchNamesPartialAnimation_data()
{
    QTest::addColumn<QStringList>("before"); // names in the input folder listed before the clip
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("expected"); // the clip's output name
    QTest::newRow("own names") << QStringList{"a.png"} << QString() << "long.gif";
    // A file refused while it is decoded takes no number.
    QTest::newRow("numbered after an undecodable file")
        << QStringList{"undecodable.jpg", "a.png"} << "clip" << "clip_2.gif";
}

void TestIQBatchConversion::stoppedBatchNamesPartialAnimation()
{
    QFETCH(QStringList, before);
    QFETCH(QString, newName);
    QFETCH(QString, expected);
    // The long clip is made once and kept in the shared temporary folder for both rows; 100 frames
    // of 200 by 150 noise take long enough to stop midway.
    const int frames = 100;
    const QString longClip = tmp.filePath("long.gif");
    if (!QFile::exists(longClip))
        QVERIFY(writeAnimation(longClip, frames, QSize(200, 150)));
    IQBatchOptions* options = IQBatchOptions::instance();
    options->format = 4;
    // The small picture is done long before the stop, which ends the animation.
    QStringList files;
    for (const QString& name : before)
        files << in + "/" + name;
    files << longClip;
    // Renaming is on only when the row gives a name. In the second row undecodable.jpg takes no
    // number, a.png becomes clip_1.gif and the long clip clip_2.gif.
    IQConvertSettings numbered = settings;
    numbered.renameEnabled = !newName.isEmpty();
    numbered.renameNewName = newName;
    numbered.renameStart = 1;

    // Cancel once the worker has begun the long animation.
    whenModal<IQWorkerProgress>(this, [&](IQWorkerProgress* progress) {
        // The progress label names the source being worked on; this waits until it is the long
        // clip.
        QTRY_COMPARE_WITH_TIMEOUT(progress->labelText(), longClip, 30000);
        // A stop right after a source's first read writes nothing for it, nor
        // one before its first frame is in; once frames reach its file
        // (hidden, under its temporary name), the stop leaves it with the
        // frames so far.
        const auto framesWritten = [&] {
            // The file being written is hidden under a dot, the final name and a suffix; over 4096
            // bytes is taken to mean frames have reached it.
            const QFileInfoList begun = QDir(out).entryInfoList({"." + expected + ".*"}, QDir::Files | QDir::Hidden);
            return !begun.isEmpty() && begun.first().size() > 4096;
        };
        QTRY_VERIFY_WITH_TIMEOUT(framesWritten(), 30000);
        // The first push button found in the progress dialog is the one clicked to cancel.
        progress->findChild<QPushButton*>()->click();
    });
    const auto outcome = IQBatchConversion::run(&window, "Convert", "Cancel", files, numbered, *options);

    QVERIFY(outcome.stopped);
    const QString written = QDir(out).absoluteFilePath(expected);
    // The partial clip is the last file written and the only one listed as partial.
    QCOMPARE(outcome.written.last(), written);
    const int kept = QImageReader(written).imageCount();
    QCOMPARE(outcome.partialAnimations, QStringList{written});
    // Some frames, but not all 100, were kept.
    QVERIFY2(kept >= 1 && kept < frames, qPrintable(QString::number(kept)));
    // Only undecodable.jpg fails, so the count is 0 for the first row and 1 for the second.
    QCOMPARE(outcome.failures.size(), before.size() - 1);
    QVERIFY(IQBatchConversion::summary(outcome).startsWith(
        QStringLiteral("Batch conversion stopped. Files written before the stop: %1.\n").arg(outcome.written.size())));
    QVERIFY(IQBatchConversion::summary(outcome).contains(
        QStringLiteral("%1 holds only the frames written before the stop.").arg(expected)));
}

void TestIQBatchConversion::damagedSourcesConvertedAndListed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("resize"); // width asked of the resize module, 0 for none

    enum { Cut, EndMarkerInside };
    // Cut in half: the streaming readers give up, Qt's reader fills grey (JPEG) or gives up (PNG).
    QTest::newRow("jpeg cut") << "cut.jpg" << int(Cut) << 0;
    QTest::newRow("jpeg cut, shrunk") << "cut.jpg" << int(Cut) << 100;
    QTest::newRow("png cut") << "cut.png" << int(Cut) << 0;
    QTest::newRow("png cut, shrunk") << "cut.png" << int(Cut) << 100;
    // An end marker within the picture's data: libjpeg warns, fills grey and goes on.
    QTest::newRow("jpeg ends inside") << "inside.jpg" << int(EndMarkerInside) << 0;
    QTest::newRow("jpeg ends inside, shrunk") << "inside.jpg" << int(EndMarkerInside) << 100;
}

void TestIQBatchConversion::damagedSourcesConvertedAndListed()
{
    QFETCH(QString, name);
    QFETCH(int, damage);
    QFETCH(int, resize);

    // Colour in every row, so a missing half is missing picture.
    QImage picture(400, 300, QImage::Format_RGB32);
    // Green grows down the rows (40 at the top, 44 at row 8) and blue stays 200, so a grey or
    // missing band stands out against the colour expected.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3) & 255, 40 + y / 2, 200));
    const QString path = tmp.filePath(name);
    QVERIFY(picture.save(path, nullptr, 95));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Damage 0 is Cut, which truncates the file to half its size; otherwise the two end-marker
    // bytes are written at its midpoint.
    if (damage == 0) {
        QVERIFY(file.resize(file.size() / 2));
    } else {
        QVERIFY(file.seek(file.size() / 2));
        QVERIFY(file.write("\xff\xd9", 2) == 2);
    }
    file.close();

    IQConvertSettings shrink = settings;
    shrink.resizeEnabled = resize > 0;
    // Mode 0 with width 100 shrinks 400 by 300 to 100 by 75, as checked below; width 0 leaves the
    // resize off.
    shrink.resizeMode = 0;
    shrink.resizeWidth = resize;
    IQBatchOptions* options = IQBatchOptions::instance();
    // Format 0 writes JPEG, as the .jpg name checked below shows.
    options->format = 0;
    // a.png is converted alongside to show that a whole picture is not reported as damaged.
    const QStringList files{in + "/a.png", path};
    const auto outcome = IQBatchConversion::run(&window, "Convert", "Cancel", files, shrink, *options);

    // Converted as it decodes, and the user told so; the whole picture beside it is not listed.
    QVERIFY2(outcome.failures.isEmpty(), qPrintable(outcome.failures.join('\n')));
    QCOMPARE(outcome.written.size(), 2);
    QCOMPARE(outcome.damaged, QStringList{name + ": The file is damaged: part of the picture is missing."});
    // completeBaseName of cut.png is cut, so the output is cut.jpg in the output folder.
    const QString written = QDir(out).absoluteFilePath(QFileInfo(name).completeBaseName() + ".jpg");
    const QImage output(written);
    QCOMPARE(output.size(), resize ? QSize(100, 75) : picture.size());
    // The top of the picture is there.
    const QColor top = output.pixelColor(output.width() / 2, 2);
    // Example: source row 8 has green 44 and blue 200, and unshrunk output row 2 should be near
    // green 41, well within the tolerance of 24.
    const QColor expected = picture.pixelColor(picture.width() / 2, 8);
    QVERIFY2(qAbs(top.green() - expected.green()) < 24 && qAbs(top.blue() - expected.blue()) < 24,
             qPrintable(top.name()));

    QString text;
    QString details;
    whenModal<QMessageBox>(this, [&](QMessageBox* box) {
        text = box->text();
        details = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    IQBatchConversion::show(&window, outcome);
    // Both files count as converted, and the single damaged line becomes the informative text.
    QCOMPARE(text, QStringLiteral("Batch conversion finished. Converted: 2 of 2. Files written: 2.\n"
                                  "Converted from damaged files:"));
    QCOMPARE(details, outcome.damaged.first());
}

QTEST_MAIN(TestIQBatchConversion)
#include "tst_iqbatchconversion.moc"
