/*
 * Tests IQBatchDialog, the batch conversion form. It checks the layout and the rows that depend on
 * the format, how per-format qualities are loaded and stored, the forecast table filled on a
 * thread pool, and the folder checks behind the Convert button. The forecast gives each source's
 * output names, types and sizes, or the reason it is refused. Several tests then run
 * IQConvertThread on the same settings and compare the files on disk and each refusal reason with
 * the forecast rows. Before each test, init clears quality keys, resets the batch options and
 * empties the output folder, which it sets as the last batch folder.
 */
#include <QAbstractItemModel>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "codecs/iqfilecost.h"
#include "core/iqsettings.h"
#include "dialogs/iqbatchdialog.h"
#include "pipeline/iqanimationbound.h"
#include "pipeline/iqbatchoptions.h"
#include "pipeline/iqbatchsourcecheck.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqconvertthread.h"
#include "tests/pipeline/workerfixtures.h"
#include "tests/testsupport/childwidgets.h"
#include "tests/testsupport/hostilewebp.h"
#include "tests/testsupport/outputchecks.h"
#include "tests/testsupport/pngchunks.h"
#include "tests/testsupport/plainuser.h"
#include "tests/testsupport/specialfiles.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Returns the path on success, or an empty string if saving fails.
QString writeImage(const QString& folder, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder + QLatin1Char('/') + name;
    // The suffix may say otherwise ("x.jpeg"); the content decides.
    return image.save(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPG") ? path : QString();
}

// The forecast is read on the pool: true once every row shows it.
bool forecastShown(IQBatchDialog& dialog)
{
    // Waits up to 60 seconds for the forecast to end; false on timeout, which the caller's QVERIFY
    // reports.
    return QTest::qWaitFor([&] { return !dialog.isForecasting(); }, 60000);
}

} // namespace

class TestIQBatchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formAndStart();
    void reopenKeepsOtherQualities();
    void formatRows_data();
    void formatRows();
    void forecast_data();
    void forecast();
    void forecastMatchesWrittenFiles();
    void forecastIsWhatIsWritten_data();
    void forecastIsWhatIsWritten();
    void animationRefusalFollowsFormat();
    void forecastReadOnThePool();
    void newListDropsTheOld();
    void convertChecksFolder();
    void readOnlyFolderWarns();
    void cancelStoresNoQuality();

private:
    QTemporaryDir tmp;
    QString images;
    QString output;
};

void TestIQBatchDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(tmp.isValid());
    // The read-only check briefly runs as an unprivileged user, who must reach it.
    QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755));
    images = tmp.filePath("in");
    output = tmp.filePath("out");
    QDir().mkpath(images);
    QDir().mkpath(output);
    QVERIFY(!writeImage(images, "a.png", QSize(40, 30)).isEmpty());
    QVERIFY(!writeImage(images, "x.jpeg", QSize(64, 48)).isEmpty());
    QVERIFY(!writeImage(images, "holiday.tar.png", QSize(20, 10)).isEmpty());
    // broken.jpg holds no image, so every forecast lists it as not converted.
    writeFile(images + "/broken.jpg", QByteArray("\x01\x02not an image", 14));
}

void TestIQBatchDialog::init()
{
    // Quality keys are cleared so the tests that count stored keys see only what the dialog under
    // test stores.
    clearQualityKeys();
    IQSettings::instance()->setLastBatchDir(output);
    IQBatchOptions::instance()->reset();
    // Files from earlier tests are removed, since the forecast and the worker step past names
    // already in the folder.
    for (const QString& name : QDir(output).entryList(QDir::Files))
        QFile::remove(output + QLatin1Char('/') + name);
}

void TestIQBatchDialog::formAndStart()
{
    IQConvertSettings settings;
    IQBatchOptions* options = IQBatchOptions::instance();
    // The format and duration set here are replaced on opening by 0 (JPG) and 100, as checked
    // below.
    options->format = 4;
    options->frameDuration = 700;
    IQBatchDialog dialog(&settings, options, nullptr);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Batch Convert"));
    // Equal minimum and maximum mean a dialog of fixed size.
    QCOMPARE(dialog.minimumSize(), QSize(873, 480));
    QCOMPARE(dialog.maximumSize(), QSize(873, 480));
    QCOMPARE(child<QComboBox>(&dialog, "formatComboBox")->currentText(), QStringLiteral("JPG"));
    QCOMPARE(child<QComboBox>(&dialog, "formatComboBox")->count(), 6);
    QCOMPARE(options->format, 0);
    QCOMPARE(options->frameDuration, 100);
    QCOMPARE(child<QSpinBox>(&dialog, "durationSpinBox")->minimum(), 50);
    // The folder shown is the one checked and used.
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->text(), output);
    // A long path shows its start; the tip holds all of it.
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->cursorPosition(), 0);
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->toolTip(), output);
    // Opening the dialog writes the shown folder, which is the last batch folder set in init, into
    // the options.
    QCOMPARE(options->outputFolder, output);
    const QAbstractItemModel* model = child<QTableView>(&dialog, "tableView")->model();
    // Three columns: names, types, and image sizes under the "Image Size" header.
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Image Size"));
}

void TestIQBatchDialog::reopenKeepsOtherQualities()
{
    IQConvertSettings settings;
    IQBatchOptions* options = IQBatchOptions::instance();
    // What a WEBP batch at quality 50 left behind.
    options->format = 5;
    options->webpQuality = 50;
    options->gifQuality = 70;
    options->quality = 90;

    IQBatchDialog dialog(&settings, options, nullptr);
    // Although the options say WEBP, the dialog opens on JPG, so it loads the general quality of
    // 90 and not WEBP's 50.
    QCOMPARE(child<QSlider>(&dialog, "qualitySlider")->value(), 90);
    QCOMPARE(child<QLabel>(&dialog, "qualityLabel")->text(), QStringLiteral("90"));
    QCOMPARE(options->webpQuality, 50);
    QCOMPARE(options->gifQuality, 70);
    // Switching to WEBP loads its own 50 into the slider without touching the general quality.
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("WEBP"));
    QCOMPARE(child<QSlider>(&dialog, "qualitySlider")->value(), 50);
    QCOMPARE(options->quality, 90);
}

void TestIQBatchDialog::formatRows_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("quality");
    QTest::addColumn<bool>("duration");
    QTest::addColumn<bool>("tiff");
    QTest::addColumn<int>("shown"); // the quality the slider loads, 0 when it keeps its value

    // The values 81, 82 and 83 match quality, gifQuality and webpQuality as formatRows sets them;
    // PNG, BMP and TIF load nothing.
    QTest::newRow("JPG") << "JPG" << true << true << false << false << 81;
    QTest::newRow("PNG") << "PNG" << false << false << false << false << 0;
    QTest::newRow("BMP") << "BMP" << false << false << false << false << 0;
    QTest::newRow("TIF") << "TIF" << true << false << false << true << 0;
    QTest::newRow("GIF") << "GIF" << true << true << true << false << 82;
    QTest::newRow("WEBP") << "WEBP" << true << true << true << false << 83;
}

void TestIQBatchDialog::formatRows()
{
    QFETCH(QString, format);
    QFETCH(bool, options);
    QFETCH(bool, quality);
    QFETCH(bool, duration);
    QFETCH(bool, tiff);
    QFETCH(int, shown);

    IQConvertSettings settings;
    IQBatchOptions* record = IQBatchOptions::instance();
    record->quality = 81;
    record->gifQuality = 82;
    record->webpQuality = 83;
    IQBatchDialog dialog(&settings, record, nullptr);
    // The dialog opens on JPG and setting the same text again emits no change, so passing through
    // PNG makes every row, JPG included, a real change of format.
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("PNG"));
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(format);

    // isVisibleTo judges visibility within the dialog, which itself is never shown.
    QCOMPARE(child<QWidget>(&dialog, "formatOptionFrame")->isVisibleTo(&dialog), options);
    QCOMPARE(child<QWidget>(&dialog, "qualityFrame")->isVisibleTo(&dialog), quality);
    QCOMPARE(child<QWidget>(&dialog, "durationFrame")->isVisibleTo(&dialog), duration);
    QCOMPARE(child<QWidget>(&dialog, "tiffFrame")->isVisibleTo(&dialog), tiff);
    if (!shown)
        return;
    QCOMPARE(child<QSlider>(&dialog, "qualitySlider")->value(), shown);

    // Moving the slider changes the shown format's quality and no other.
    child<QSlider>(&dialog, "qualitySlider")->setValue(33);
    const QList<int> after{record->quality, record->gifQuality, record->webpQuality};
    QList<int> expected{81, 82, 83};
    // shown - 81 picks this format's field: for GIF, 82 - 81 = 1, which is gifQuality.
    expected[shown - 81] = 33;
    QCOMPARE(after, expected);
    QCOMPARE(child<QLabel>(&dialog, "qualityLabel")->text(), QStringLiteral("33"));
}

void TestIQBatchDialog::forecast_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("sizes");

    // Files: a.png, broken.jpg, x.jpeg, holiday.tar.png.
    // A file that is no picture is shown as not converted, with the worker's
    // reason, across the whole row: nothing under it in the other columns.
    const QString unreadable = QStringLiteral("The file cannot be read as an image.");
    const QString broken = "broken.jpg -> not converted: " + unreadable;
    // broken.jpg has empty sizes and types, because a refused row shows nothing in the other
    // columns.
    const QStringList sizes{"40 x 30 -> 40 x 30", "", "64 x 48 -> 64 x 48", "20 x 10 -> 20 x 10"};
    // Rotate mode 2 swaps width and height, so 40 x 30 becomes 30 x 40.
    const QStringList turned{"40 x 30 -> 30 x 40", "", "64 x 48 -> 48 x 64", "20 x 10 -> 10 x 20"};
    // With renaming off, prefix, name and suffix are ignored; holiday.tar.png keeps holiday.tar as
    // its base name.
    QTest::newRow("own names")
        << false << "a" << "Photo" << "b" << 0 << "JPG"
        << QStringList{"a.png -> a.jpg", broken, "x.jpeg -> x.jpg",
                       "holiday.tar.png -> holiday.tar.jpg"}
        << QStringList{"PNG -> JPG", "", "JPEG -> JPG", "PNG -> JPG"} << sizes;
    // Numbered from 5; the worker refuses the unreadable file, which takes no number.
    QTest::newRow("new name numbered")
        << true << "a" << "Photo" << "b" << 0 << "WEBP"
        << QStringList{"a.png -> aPhotob_5.webp", broken, "x.jpeg -> aPhotob_6.webp",
                       "holiday.tar.png -> aPhotob_7.webp"}
        << QStringList{"PNG -> WEBP", "", "JPEG -> WEBP", "PNG -> WEBP"} << sizes;
    // The worker keeps prefix and suffix around each file's own name.
    QTest::newRow("empty new name, turned")
        << true << "web_" << "" << "_s" << 2 << "PNG"
        << QStringList{"a.png -> web_a_s.png", broken, "x.jpeg -> web_x_s.png",
                       "holiday.tar.png -> web_holiday.tar_s.png"}
        << QStringList{"PNG -> PNG", "", "JPEG -> PNG", "PNG -> PNG"} << turned;
    // "%1" and "N%2" come out as typed, not as QString::arg placeholders.
    QTest::newRow("percent kept literally")
        << true << "%1" << "N%2" << "" << 0 << "GIF"
        << QStringList{"a.png -> %1N%2_5.gif", broken, "x.jpeg -> %1N%2_6.gif",
                       "holiday.tar.png -> %1N%2_7.gif"}
        << QStringList{"PNG -> GIF", "", "JPEG -> GIF", "PNG -> GIF"} << sizes;
}

void TestIQBatchDialog::forecast()
{
    QFETCH(bool, rename);
    QFETCH(QString, prefix);
    QFETCH(QString, newName);
    QFETCH(QString, suffix);
    QFETCH(int, rotate);
    QFETCH(QString, format);
    QFETCH(QStringList, names);
    QFETCH(QStringList, types);
    QFETCH(QStringList, sizes);

    IQConvertSettings settings;
    settings.renameEnabled = rename;
    settings.renamePrefix = prefix;
    settings.renameNewName = newName;
    settings.renameSuffix = suffix;
    // Numbering starts at 5: in the numbered rows a.png takes 5, broken.jpg none, x.jpeg 6 and
    // holiday.tar.png 7.
    settings.renameStart = 5;
    settings.rotateEnabled = rotate != 0;
    settings.rotateMode = rotate;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance(), nullptr);
    dialog.setFiles({images + "/a.png", images + "/broken.jpg", images + "/x.jpeg", images + "/holiday.tar.png"});
    // The format is set after the files, so the forecast is redone for it before being read.
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(format);
    QVERIFY(forecastShown(dialog));

    QCOMPARE(column(&dialog, 0), names);
    QCOMPARE(column(&dialog, 1), types);
    QCOMPARE(column(&dialog, 2), sizes);
}

void TestIQBatchDialog::forecastMatchesWrittenFiles()
{
    // A file already there: the worker steps past it, and so does the forecast.
    QVERIFY(!writeImage(output, "web_a.png", QSize(8, 8)).isEmpty());
    IQConvertSettings settings;
    // A prefix with no new name gives web_ plus each source's base name.
    settings.renameEnabled = true;
    settings.renamePrefix = QStringLiteral("web_");
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    const QStringList files{images + "/a.png", images + "/x.jpeg"};
    dialog.setFiles(files);
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("PNG"));
    QVERIFY(forecastShown(dialog));
    // web_a.png already exists, so a.png steps to web_a_1.png, while web_x.png is free.
    QCOMPARE(column(&dialog, 0), (QStringList{"a.png -> web_a_1.png", "x.jpeg -> web_x.png"}));
    // clickAnswering presses the button and returns the warning text it met; empty means no
    // warning, and the dialog accepts.
    QCOMPARE(clickAnswering(&dialog, "convertButton"), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The worker runs on this thread through run(), with the settings and options the dialog
    // accepted.
    IQConvertThread worker(files, &settings, options);
    QSignalSpy finished(&worker, &IQConvertThread::convertFinished);
    worker.run();
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished[0][1].toStringList().isEmpty());
    // The file that was there before stays beside the two new ones.
    QCOMPARE(QDir(output).entryList(QDir::Files, QDir::Name),
             (QStringList{"web_a.png", "web_a_1.png", "web_x.png"}));
    QCOMPARE(QImageReader(output + "/web_x.png").size(), QSize(64, 48));

    // With overwrite on, the forecast names the file that will be replaced.
    // Names are looked up on disk off the GUI thread, and shown when found.
    child<QCheckBox>(&dialog, "overwriteCheck")->setChecked(true);
    QVERIFY(forecastShown(dialog));
    // With overwrite on, a.png maps onto web_a.png itself.
    QCOMPARE(column(&dialog, 0), (QStringList{"a.png -> web_a.png", "x.jpeg -> web_x.png"}));
}

void TestIQBatchDialog::forecastIsWhatIsWritten_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("names");

    // photo, anim, huge, same.png, notanimage.jpg, pipe, same.bmp
    const QString refused = QStringLiteral("not converted: ");
    // In the own-names row the photo steps past trip_photo_web.jpg, which is already there, to _1;
    // the animation gives three frame files; same.bmp steps past the name same.png takes. Refused
    // rows are matched by their prefix only.
    QTest::newRow("own names") << QString()
                               << QStringList{"photo.jpg -> trip_photo_web_1.jpg",
                                              "anim.gif -> trip_anim_web_1.jpg … trip_anim_web_3.jpg (3 files)",
                                              "huge.gif -> " + refused, "same.png -> trip_same_web.jpg",
                                              "notanimage.jpg -> " + refused, "pipe.png -> " + refused,
                                              "same.bmp -> trip_same_web_1.jpg"};
    // The refused sources take no number: the pictures after them are
    // numbered as the worker numbers them.
    QTest::newRow("numbered") << QStringLiteral("trip")
                              << QStringList{"photo.jpg -> trip_trip_web_1.jpg",
                                             "anim.gif -> trip_trip_web_2_1.jpg … trip_trip_web_2_3.jpg (3 files)",
                                             "huge.gif -> " + refused, "same.png -> trip_trip_web_3.jpg",
                                             "notanimage.jpg -> " + refused, "pipe.png -> " + refused,
                                             "same.bmp -> trip_trip_web_4.jpg"};
}

void TestIQBatchDialog::forecastIsWhatIsWritten()
{
    QFETCH(QString, newName);
    QFETCH(QStringList, names);

    QTemporaryDir in;
    const QString photo = in.filePath("photo.jpg");
    // Stored 40 x 30, upright 30 x 40.
    QVERIFY(fixtures::writeJpegWithOrientation(photo, fixtures::solid(QSize(40, 30), Qt::red), 6));
    const QString anim = in.filePath("anim.gif");
    QVERIFY(fixtures::writeGif(anim, {Qt::red, Qt::green, Qt::blue}, QSize(24, 18)));
    // 200 frames of 4000 x 4000: past the bound, refused before a frame is decoded.
    const QString huge = in.filePath("huge.gif");
    QVERIFY(fixtures::writeSparseGif(huge, QSize(4000, 4000), 200));
    const QString samePng = writeImage(in.path(), "same.png", QSize(20, 10));
    QVERIFY(!samePng.isEmpty());
    const QString notImage = in.filePath("notanimage.jpg");
    writeFile(notImage, "plain text, no picture");
    // Opened, a pipe would hold the dialog until something writes into it.
    const QString pipe = makeSpecialFile(QStringLiteral("pipe"), in.path(), QStringLiteral("pipe.png"));
    QVERIFY(!pipe.isEmpty());
    // same.bmp shares same.png's base name, so its output has to step past the one same.png takes.
    QVERIFY(fixtures::solid(QSize(22, 11), Qt::gray).save(in.filePath("same.bmp")));
    // A name already in the folder: the forecast and the worker step past it.
    QVERIFY(!writeImage(output, "trip_photo_web.jpg", QSize(4, 4)).isEmpty());
    // The files already in the folder, kept for the final listing.
    const QStringList before = QDir(output).entryList(QDir::Files);

    IQConvertSettings settings;
    settings.renameEnabled = true;
    settings.renamePrefix = QStringLiteral("trip_");
    settings.renameNewName = newName;
    settings.renameSuffix = QStringLiteral("_web");
    // In the numbered row the photo takes 1, the animation 2 (frames _2_1 to _2_3), same.png 3 and
    // same.bmp 4; the three refused sources take none.
    settings.renameStart = 1;
    settings.rotateEnabled = true;
    settings.rotateMode = 2; // a quarter turn right
    settings.resizeEnabled = true;
    settings.resizeMode = 0;
    settings.resizeWidth = 12;
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    const QStringList files{photo, anim, huge, samePng, notImage, pipe, in.filePath("same.bmp")};
    dialog.setFiles(files);
    QVERIFY(forecastShown(dialog));
    const QStringList shown = column(&dialog, 0);
    QCOMPARE(shown.size(), names.size());
    // A row ending in ": " pins only the start, and the reason after it is checked against the
    // worker below.
    for (int row = 0; row < names.size(); ++row)
        QVERIFY2(names.at(row).endsWith(QStringLiteral(": ")) ? shown.at(row).startsWith(names.at(row))
                                                              : shown.at(row) == names.at(row),
                 qPrintable(shown.at(row)));
    // The upright 30 x 40 photo turns to 40 x 30 and is resized to width 12, giving 12 x 9.
    QCOMPARE(column(&dialog, 2).first(), QStringLiteral("30 x 40 -> 12 x 9"));

    // Every name shown, with the size shown, against the files written; every
    // refusal shown against the worker's reason.
    QList<QStringList> shownNames;
    QStringList shownSizes;
    QStringList shownRefusals;
    const QAbstractItemModel* model = child<QTableView>(&dialog, "tableView")->model();
    for (int row = 0; row < files.size(); ++row) {
        // An animation's tooltip lists one output name per line; a single output has an empty
        // tooltip, and the name is taken from the cell.
        const QString tip = model->index(row, 0).data(Qt::ToolTipRole).toString();
        // The text after the first arrow: "photo.jpg -> trip_photo_web_1.jpg" gives
        // "trip_photo_web_1.jpg".
        const QString name = shown.at(row).section(QStringLiteral(" -> "), 1);
        const QString refusedPrefix = QStringLiteral("not converted: ");
        const bool refused = name.startsWith(refusedPrefix);
        shownRefusals << (refused ? name.mid(refusedPrefix.size()) : QString());
        shownNames << (refused ? QStringList() : tip.isEmpty() ? QStringList{name} : tip.split(QLatin1Char('\n')));
        shownSizes << column(&dialog, 2).at(row).section(QStringLiteral(" -> "), 1);
    }
    QCOMPARE(shownRefusals.at(2), IQAnimationBound::tooLargeText(QSize(4000, 4000), 200));
    QCOMPARE(shownRefusals.at(4), QStringLiteral("The file cannot be read as an image."));
    QCOMPARE(clickAnswering(&dialog, "convertButton"), QString());

    IQConvertThread worker(files, &settings, options);
    QSignalSpy failed(&worker, &IQConvertThread::convertFailed);
    worker.run();
    // One empty reason per source; each convertFailed signal fills its source's index (argument 0)
    // with its reason (argument 2).
    QStringList reasons(files.size());
    for (const QList<QVariant>& failure : std::as_const(failed))
        reasons[failure.at(0).toInt()] = failure.at(2).toString();
    // The worker's refusals equal the forecast ones row by row, and are empty where a source
    // converted.
    QCOMPARE(reasons, shownRefusals);
    QStringList expected = before;
    for (int row = 0; row < files.size(); ++row) {
        for (const QString& name : shownNames.at(row)) {
            // Each forecast name must exist at the forecast size; a missing file reads as an
            // invalid size and fails the comparison.
            const QSize size = QImageReader(output + QLatin1Char('/') + name).size();
            QCOMPARE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), shownSizes.at(row));
            expected << name;
        }
    }
    expected.sort();
    // Nothing else was written: the folder holds exactly the old files and the forecast names.
    QCOMPARE(QDir(output).entryList(QDir::Files, QDir::Name), expected);
}

// A real 268-megapixel animation of 7 frames: written frame by frame it
// holds its canvas twice, within the reading limit; written as one
// animation the encoder's canvases pass it. The forecast follows the format
// as the worker's refusal does; Qt's readers may make no picture of more
// than a megabyte here, so the forecast decodes nothing.
void TestIQBatchDialog::animationRefusalFollowsFormat()
{
    const QString path = tmp.filePath("canvas7.webp");
    QVERIFY(writeLargeCanvasWebp(path, QSize(16383, 16383), 7));
    // Held until the test ends, so every forecast below runs under the limit.
    ReaderAllocationLimit noCanvas(1);
    IQConvertSettings settings;
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    auto* format = child<QComboBox>(&dialog, "formatComboBox");
    // Each format switch starts a new forecast, which is awaited before its row is read.
    format->setCurrentText(QStringLiteral("JPG"));
    dialog.setFiles({path});
    QVERIFY(forecastShown(dialog));
    const QString refused = QStringLiteral("canvas7.webp -> not converted: ") + IQAnimationBound::overReadLimitText();
    QVERIFY2(column(&dialog, 0).first().endsWith(QStringLiteral("(7 files)")), qPrintable(column(&dialog, 0).first()));
    format->setCurrentText(QStringLiteral("WEBP"));
    QVERIFY(forecastShown(dialog));
    QCOMPARE(column(&dialog, 0).first(), refused);
    format->setCurrentText(QStringLiteral("GIF"));
    QVERIFY(forecastShown(dialog));
    QCOMPARE(column(&dialog, 0).first(), refused);
    format->setCurrentText(QStringLiteral("PNG"));
    QVERIFY(forecastShown(dialog));
    QVERIFY2(column(&dialog, 0).first().endsWith(QStringLiteral("(7 files)")), qPrintable(column(&dialog, 0).first()));
}

// Weighing a file walks all of it, and a header read may take long: the
// dialog opens at once, each row showing its source's name, and the GUI
// thread walks nothing.
void TestIQBatchDialog::forecastReadOnThePool()
{
    // Texts of 4 MB after the picture data, each letter its own.
    QByteArray text(4 * 1024 * 1024, Qt::Uninitialized);
    // The letters come from a fixed-seed sequence, so the file is the same on every run and its
    // compressed text stays large.
    quint32 seed = 12345;
    for (char& letter : text) {
        seed = seed * 1103515245u + 12345u;
        letter = char('a' + (seed >> 16) % 26);
    }
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    const QString texts = tmp.filePath("texts.png");
    // The text goes in a compressed chunk before the PNG's end, so the picture stays readable
    // while walking the whole file crosses megabytes.
    writeFile(texts, pngchunks::beforeEnd(png, pngchunks::zTxt("Comment", text)));
    const QString webp = tmp.filePath("pool.webp");
    // pool.webp is a 64 by 32 animation of three frames.
    QVERIFY(writeLargeCanvasWebp(webp, QSize(64, 32), 3));
    const QStringList files{texts, images + "/x.jpeg", webp, images + "/broken.jpg"};

    // Qt's global pool, where the paint engine queues its fills and waits
    // for them, stays busy all along: the forecast does not queue there.
    struct BusyGlobalPool
    {
        // One task per global pool thread, each blocked on this semaphore until the destructor
        // releases them all and waits for them.
        QSemaphore free;
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        BusyGlobalPool()
        {
            for (int i = 0; i < threads; ++i)
                QThreadPool::globalInstance()->start([this] { free.acquire(); });
        }
        ~BusyGlobalPool()
        {
            free.release(threads);
            QThreadPool::globalInstance()->waitForDone();
        }
    } busy;
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance(), nullptr);
    // forecastShown is emitted once the whole forecast is in.
    QSignalSpy shown(&dialog, &IQBatchDialog::forecastShown);
    // The count of walks on this thread is taken before setFiles and must not change.
    const int walks = IQFileCost::walksOnThisThread();
    dialog.setFiles(files);
    // setFiles returns with the forecast still out.
    QVERIFY(dialog.isForecasting());
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
    // Until the answers arrive, rows show only source names and empty sizes.
    QCOMPARE(column(&dialog, 0), (QStringList{"texts.png", "x.jpeg", "pool.webp", "broken.jpg"}));
    QCOMPARE(column(&dialog, 2), QStringList(4));

    // wait() may return false if the signal came before waiting began, so the count decides in
    // that case.
    QVERIFY(shown.wait(60000) || shown.count() == 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(IQFileCost::walksOnThisThread(), walks);
    // An animated source going to JPG gives one still per frame.
    QCOMPARE(column(&dialog, 0), (QStringList{"texts.png -> texts.jpg", "x.jpeg -> x.jpg",
                                              "pool.webp -> pool_1.jpg … pool_3.jpg (3 files)",
                                              "broken.jpg -> not converted: " + IQBatchSourceCheck::unreadableText()}));
    QCOMPARE(column(&dialog, 2).mid(0, 3), (QStringList{"16 x 16 -> 16 x 16", "64 x 48 -> 64 x 48",
                                                        "64 x 32 -> 64 x 32"}));
}

// A new list, or a format that changes what an animation holds, while the
// old forecast is still out: what comes of the old is dropped.
void TestIQBatchDialog::newListDropsTheOld()
{
    QStringList many;
    // 120 sources, so the first forecast is still out when the list is replaced.
    for (int i = 0; i < 60; ++i)
        many << images + "/a.png" << images + "/broken.jpg";
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance(), nullptr);
    dialog.setFiles(many);
    dialog.setFiles({images + "/x.jpeg", images + "/broken.jpg"});
    QVERIFY(forecastShown(dialog));
    const QStringList expected{"x.jpeg -> x.jpg",
                               "broken.jpg -> not converted: " + IQBatchSourceCheck::unreadableText()};
    QCOMPARE(column(&dialog, 0), expected);
    // Whatever of the first list was still on its way has come by now.
    QThreadPool::globalInstance()->waitForDone();
    // A short wait lets any queued results reach the event loop.
    QTest::qWait(100);
    QCOMPARE(column(&dialog, 0), expected);
    // The refused row has no size.
    QCOMPARE(column(&dialog, 2), (QStringList{"64 x 48 -> 64 x 48", QString()}));

    // Asked as stills, turned to an animation format before any answer: the
    // answer for the frames is dropped, the animation's is shown.
    const QString anim = tmp.filePath("three.gif");
    QVERIFY(fixtures::writeGif(anim, {Qt::red, Qt::green, Qt::blue}, QSize(24, 18)));
    auto* format = child<QComboBox>(&dialog, "formatComboBox");
    format->setCurrentText(QStringLiteral("JPG"));
    // The forecast asked for stills is overtaken by the format change before any answer comes.
    dialog.setFiles({anim});
    format->setCurrentText(QStringLiteral("GIF"));
    QVERIFY(forecastShown(dialog));
    // GIF to GIF keeps the animation in one file.
    QCOMPARE(column(&dialog, 0), QStringList{"three.gif -> three.gif"});
    format->setCurrentText(QStringLiteral("PNG"));
    QVERIFY(forecastShown(dialog));
    // PNG splits the animation into three frame files.
    QCOMPARE(column(&dialog, 0), QStringList{"three.gif -> three_1.png … three_3.png (3 files)"});

    // Closed before any answer: none is shown, and nothing is looked at any more.
    QSignalSpy shown(&dialog, &IQBatchDialog::forecastShown);
    // Rejecting while the forecast is out ends it at once, and no answer shows even after 300 ms.
    dialog.setFiles(many);
    dialog.reject();
    QVERIFY(!dialog.isForecasting());
    QTest::qWait(300);
    QCOMPARE(shown.count(), 0);
    // The rows keep showing only the source names.
    QCOMPARE(column(&dialog, 0).first(), QStringLiteral("a.png"));
}

void TestIQBatchDialog::convertChecksFolder()
{
    IQConvertSettings settings;
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    // Set after construction, since opening the dialog writes the last batch folder into the
    // options.
    options->outputFolder = tmp.filePath("gone");
    // A missing folder gives the not-exist warning and a rejected dialog, and no quality key is
    // stored.
    QCOMPARE(clickAnswering(&dialog, "convertButton"), QStringLiteral("IDS_DIRECTORY_NOT_EXIST"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(storedQualityKeys().isEmpty());

    options->outputFolder = output;
    options->webpQuality = 44;
    QCOMPARE(clickAnswering(&dialog, "convertButton"), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting stores the five quality keys, including the WEBP quality set just before.
    QCOMPARE(storedQualityKeys().size(), 5);
    QCOMPARE(IQSettings::instance()->webpQuality(), 44);
}

void TestIQBatchDialog::readOnlyFolderWarns()
{
    const QString folder = tmp.filePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    // 0x5555 gives read and traverse to every class and no write bit.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x5555)));
    IQConvertSettings settings;
    IQBatchOptions* options = IQBatchOptions::instance();
    IQBatchDialog dialog(&settings, options, nullptr);
    options->outputFolder = folder;

    QString warning;
    bool reachable = true;
    {
        // For this block the check runs as an unprivileged user, for whom the missing write bits
        // hold; if no such user or view of the folder is available, the test is skipped.
        PlainUser user;
        if (user.ok() && QFileInfo(folder).isDir())
            warning = clickAnswering(&dialog, "convertButton");
        else
            reachable = false;
    }
    // The permissions are restored before the skip or any comparison, so no early return leaves
    // the folder read-only.
    QFile::setPermissions(folder, QFile::Permissions(0x7755));
    if (!reachable)
        QSKIP("no unprivileged identity can reach the temporary folder here");
    QCOMPARE(warning, QStringLiteral("IDS_DIRECTORY_NOT_WRITEABLE"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(storedQualityKeys().isEmpty());
}

void TestIQBatchDialog::cancelStoresNoQuality()
{
    IQConvertSettings settings;
    IQBatchDialog dialog(&settings, IQBatchOptions::instance(), nullptr);
    // Cancel stores no key, but the options object keeps the 55 from the slider.
    child<QSlider>(&dialog, "qualitySlider")->setValue(55);
    child<QPushButton>(&dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(storedQualityKeys().isEmpty());
    QCOMPARE(IQBatchOptions::instance()->quality, 55);
}

QTEST_MAIN(TestIQBatchDialog)
#include "tst_iqbatchdialog.moc"
