/*
 * Drives the export dialog through its widgets and checks what it shows and what getOptions hands
 * back. initTestCase builds a still PNG and a three-frame GIF once, in a temporary folder. Each
 * test then makes an IQImageFile and an IQExportOptions record from optionsFor, opens the dialog
 * on them, and changes widgets found by object name. It then compares visibility, combo contents
 * and the options read back. Tests that press the convert button check which message, if any, the
 * click raises and whether the dialog ends accepted or rejected.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/iqexportdialog.h"
#include "pipeline/iqexportoptions.h"
#include "pipeline/iqgifskisavinghelper.h"
#include "pipeline/iqimagefile.h"
#include "tests/testsupport/childwidgets.h"
#include "tests/testsupport/plainuser.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Collects the combo's item texts in order, so a whole format list can be compared with one
// QCOMPARE.
QStringList items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Uses isVisibleTo rather than isVisible, so the result says whether the child would show with the
// dialog and does not depend on the dialog itself being on screen.
bool visible(QWidget* dialog, const char* name)
{
    return child<QWidget>(dialog, name)->isVisibleTo(dialog);
}

} // namespace

class TestIQExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void kindAndMode_data();
    void kindAndMode();
    void formatRows_data();
    void formatRows();
    void qualityGoesToShownFormat();
    void optionsRoundTrip();
    void durationShownIsDurationUsed_data();
    void durationShownIsDurationUsed();
    void emptyNameDisablesExport();
    void folderChecks();
    void readOnlyFolderWarns();
    void replaceQuestion_data();
    void replaceQuestion();

private:
    IQExportOptions optionsFor(const QString& name) const;

    // Holds both source files and is the output folder optionsFor puts in every record; it lives
    // for the whole test case.
    QTemporaryDir tmp;
    QString still;
    QString animation;
};

void TestIQExportDialog::initTestCase()
{
    // Points the standard locations Qt reports into a test area, so nothing the dialog looks up
    // there touches the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(tmp.isValid());
    // The read-only check briefly runs as an unprivileged user, who must reach it.
    QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755));
    still = tmp.filePath("still.png");
    // The animation below reuses this same 32 by 24 image, refilled per frame, so both sources
    // share one size.
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(still));
    animation = tmp.filePath("anim.gif");
    IQGifSkiSavingHelper writer;
    QVERIFY(writer.begin(32, 24, animation, 90));
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        image.fill(color);
        QVERIFY(writer.addFrame(image, 100));
    }
    // finish must succeed before any test opens the GIF; a failed write stops the whole test case
    // here.
    QVERIFY(writer.finish());
}

// Only folder and name are set; every other field keeps the IQExportOptions defaults, which is
// what the dialog starts from in each test.
IQExportOptions TestIQExportDialog::optionsFor(const QString& name) const
{
    IQExportOptions options;
    options.outputFolder = tmp.path();
    options.fileName = name;
    return options;
}

void TestIQExportDialog::kindAndMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("optionRow");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("duration");

    // six is the format list expected for a single image or for frames, two the list once mode 2
    // is chosen.
    const QStringList six{"JPG", "PNG", "BMP", "TIF", "GIF", "WEBP"};
    const QStringList two{"GIF", "WEBP"};
    // Each kind 0 to 2 is paired with each mode 0 to 2, minus kind 1's modes 1 and 2, giving seven
    // rows. For example, kind 2 mode 2 expects the option row, only GIF and WEBP, and the duration
    // frame. Kind 0 mode 2 gets the same two formats but no duration.
    for (int kind = 0; kind <= 2; ++kind) {
        for (int mode = 0; mode <= 2; ++mode) {
            // A still image is exported in mode 0 only: the row is hidden.
            if (kind == 1 && mode > 0)
                continue;
            QTest::addRow("kind %d mode %d", kind, mode)
                << kind << mode << (kind != 1) << (mode == 2 ? two : six) << (kind == 2 && mode == 2);
        }
    }
}

void TestIQExportDialog::kindAndMode()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, optionRow);
    QFETCH(QStringList, formats);
    QFETCH(bool, duration);

    // Kind 1 is paired with the still PNG, the others with the GIF; setKind then forces the kind
    // under test.
    IQImageFile file(kind == 1 ? still : animation);
    file.setKind(kind);
    IQExportOptions options = optionsFor("out");
    options.exportMode = 2; // the dialog opens in mode 0 whatever the record held
    // A stored format of 5 is expected to be ignored as well: the current text is checked to be
    // the first entry of whichever list the mode shows.
    options.format = 5;
    IQExportDialog dialog(&file, &options, nullptr);
    auto* modes = child<QComboBox>(&dialog, "optionComboBox");
    QCOMPARE(modes->currentIndex(), 0);
    QCOMPARE(visible(&dialog, "optionComboBox"), optionRow);
    // The format list and the duration frame are read only after this change, so they reflect the
    // mode just chosen.
    modes->setCurrentIndex(mode);

    auto* format = child<QComboBox>(&dialog, "formatComboBox");
    QCOMPARE(items(format), formats);
    QCOMPARE(format->currentText(), formats.first());
    QCOMPARE(visible(&dialog, "durationFrame"), duration);
    IQExportOptions chosen;
    dialog.getOptions(&chosen);
    QCOMPARE(chosen.exportMode, mode);
    // The format comes back as an index into the six-format list, so the first entry of the
    // two-format list, GIF, is 4 and JPG is 0.
    QCOMPARE(chosen.format, mode == 2 ? 4 : 0);

    // Back to a single frame: the six formats again, no duration.
    modes->setCurrentIndex(0);
    QCOMPARE(format->count(), 6);
    QVERIFY(!visible(&dialog, "durationFrame"));
}

void TestIQExportDialog::formatRows_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("compress");
    QTest::addColumn<bool>("quality");

    // Columns say whether the format option frame, the compression frame and the quality frame
    // show. For example, TIF shows options and compression but no quality, while PNG and BMP show
    // none of them.
    QTest::newRow("JPG") << "JPG" << true << false << true;
    QTest::newRow("PNG") << "PNG" << false << false << false;
    QTest::newRow("BMP") << "BMP" << false << false << false;
    QTest::newRow("TIF") << "TIF" << true << true << false;
    QTest::newRow("GIF") << "GIF" << true << false << true;
    QTest::newRow("WEBP") << "WEBP" << true << false << true;
}

void TestIQExportDialog::formatRows()
{
    QFETCH(QString, format);
    QFETCH(bool, options);
    QFETCH(bool, compress);
    QFETCH(bool, quality);

    IQImageFile file(still);
    IQExportOptions record = optionsFor("out");
    IQExportDialog dialog(&file, &record, nullptr);
    // The still file stays in mode 0, so all six formats are in the list and setCurrentText can
    // pick any of them.
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(format);
    QCOMPARE(visible(&dialog, "formatOptionFrame"), options);
    QCOMPARE(visible(&dialog, "compressFrame"), compress);
    QCOMPARE(visible(&dialog, "qualityFrame"), quality);
    // Duration never shows for a still, whatever the format.
    QVERIFY(!visible(&dialog, "durationFrame"));
}

void TestIQExportDialog::qualityGoesToShownFormat()
{
    IQImageFile file(still);
    IQExportOptions record = optionsFor("out");
    // One slider serves every format. It shows the quality field of the selected format: JPG
    // starts at 81, and switching to GIF loads 82. Moving it to 40 then changes only gifQuality,
    // while quality and webpQuality keep 81 and 83.
    record.quality = 81;
    record.gifQuality = 82;
    record.webpQuality = 83;
    IQExportDialog dialog(&file, &record, nullptr);
    auto* slider = child<QSlider>(&dialog, "qualitySlider");
    QCOMPARE(slider->value(), 81);
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("GIF"));
    QCOMPARE(slider->value(), 82);
    // The label beside the slider follows its value as text.
    QCOMPARE(child<QLabel>(&dialog, "qualityLabel")->text(), QStringLiteral("82"));
    slider->setValue(40);

    IQExportOptions chosen;
    dialog.getOptions(&chosen);
    QCOMPARE(chosen.gifQuality, 40);
    QCOMPARE(chosen.quality, 81);
    QCOMPARE(chosen.webpQuality, 83);
    QCOMPARE(chosen.format, 4);
}

void TestIQExportDialog::optionsRoundTrip()
{
    IQImageFile file(still);
    IQExportOptions record = optionsFor("name");
    // avifQuality belongs to no format in either list, yet it must pass through getOptions
    // unchanged, as must tiffCompression, applySettings and frameDuration on a still.
    record.avifQuality = 61;
    record.tiffCompression = 1;
    record.applySettings = false;
    record.frameDuration = 300;
    IQExportDialog dialog(&file, &record, nullptr);
    // tiffCompression 1 shows as a checked compression box and applySettings false as an unchecked
    // apply box.
    QVERIFY(child<QCheckBox>(&dialog, "compressionChck")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "applyCheckBox")->isChecked());
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->text(), tmp.path());

    IQExportOptions copy;
    dialog.getOptions(&copy);
    QCOMPARE(copy.avifQuality, 61);
    QCOMPARE(copy.tiffCompression, 1);
    QCOMPARE(copy.applySettings, false);
    QCOMPARE(copy.frameDuration, 300);
    QCOMPARE(copy.fileName, QStringLiteral("name"));
    QCOMPARE(copy.outputFolder, tmp.path());

    // After widgets are edited, getOptions is called again on the same copy, which must now carry
    // the new values.
    child<QCheckBox>(&dialog, "applyCheckBox")->setChecked(true);
    child<QLineEdit>(&dialog, "nameEdit")->setText(QStringLiteral("other"));
    dialog.getOptions(&copy);
    QVERIFY(copy.applySettings);
    QCOMPARE(copy.fileName, QStringLiteral("other"));
    // The caller's record is untouched until it asks.
    QCOMPARE(record.fileName, QStringLiteral("name"));
}

void TestIQExportDialog::durationShownIsDurationUsed_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("used");
    // Each row gives the stored frameDuration and the value that both the spin box and getOptions
    // must show. 10 is raised to 50 and 2000 lowered to 1000, while 120 lies between and passes
    // unchanged.
    QTest::newRow("gif of 10 ms") << 10 << 50;
    QTest::newRow("too long") << 2000 << 1000;
    QTest::newRow("in range") << 120 << 120;
}

void TestIQExportDialog::durationShownIsDurationUsed()
{
    QFETCH(int, given);
    QFETCH(int, used);
    IQImageFile file(animation);
    // The duration spin box belongs to animation export, so the GIF is opened as an animation.
    file.setKind(IQDocumentInfo::Animation);
    IQExportOptions record = optionsFor("out");
    record.frameDuration = given;
    IQExportDialog dialog(&file, &record, nullptr);
    QCOMPARE(child<QSpinBox>(&dialog, "durationSpinBox")->value(), used);
    IQExportOptions chosen;
    dialog.getOptions(&chosen);
    QCOMPARE(chosen.frameDuration, used);
}

void TestIQExportDialog::emptyNameDisablesExport()
{
    IQImageFile file(still);
    IQExportOptions record = optionsFor(QString());
    IQExportDialog dialog(&file, &record, nullptr);
    auto* button = child<QPushButton>(&dialog, "convertButton");
    // With an empty file name the convert button starts disabled and enables once a name is typed.
    QVERIFY(!button->isEnabled());
    auto* name = child<QLineEdit>(&dialog, "nameEdit");
    // keyClicks sends each character as a key event, so the field's input filtering applies, which
    // setText would not exercise.
    QTest::keyClicks(name, QStringLiteral("a:b/c"));
    // The characters no file name may hold are refused as typed.
    QCOMPARE(name->text(), QStringLiteral("abc"));
    QVERIFY(button->isEnabled());
}

void TestIQExportDialog::folderChecks()
{
    // Three dialogs in turn. An empty folder and a missing subfolder both raise the not-exist
    // message and leave the dialog rejected. The existing temporary folder raises no message and
    // the dialog is accepted.
    IQImageFile file(still);
    IQExportOptions record = optionsFor("fresh");
    record.outputFolder.clear();
    {
        // An empty folder is missing, not the working folder.
        IQExportDialog dialog(&file, &record, nullptr);
        QCOMPARE(clickAnswering(&dialog, "convertButton"), QStringLiteral("IDS_DIRECTORY_NOT_EXIST"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    record.outputFolder = tmp.filePath("missing");
    {
        IQExportDialog dialog(&file, &record, nullptr);
        QCOMPARE(clickAnswering(&dialog, "convertButton"), QStringLiteral("IDS_DIRECTORY_NOT_EXIST"));
    }
    record.outputFolder = tmp.path();
    {
        IQExportDialog dialog(&file, &record, nullptr);
        // An empty string means no message box appeared on the click.
        QCOMPARE(clickAnswering(&dialog, "convertButton"), QString());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

void TestIQExportDialog::readOnlyFolderWarns()
{
    const QString folder = tmp.filePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    // The new folder gets its own permissions for this test; the root folder's permissions stay as
    // initTestCase set them.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x5555)));
    IQImageFile file(still);
    IQExportOptions record = optionsFor("fresh");
    record.outputFolder = folder;
    IQExportDialog dialog(&file, &record, nullptr);

    QString warning;
    // Cleared when the click cannot be made under PlainUser, so the test skips instead of failing.
    bool reachable = true;
    {
        PlainUser user;
        if (user.ok() && QFileInfo(folder).isDir())
            warning = clickAnswering(&dialog, "convertButton");
        else
            reachable = false;
    }
    // Permissions are restored after the user scope ends and before any skip or compare can
    // return, so tmp can still be removed.
    QFile::setPermissions(folder, QFile::Permissions(0x7755));
    if (!reachable)
        QSKIP("no unprivileged identity can reach the temporary folder here");
    QCOMPARE(warning, QStringLiteral("IDS_DIRECTORY_NOT_WRITEABLE"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestIQExportDialog::replaceQuestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("accepted");

    // Rows give the export mode, the file already present, the answer pressed, the question
    // expected (empty when none is asked), and whether the dialog is accepted.
    QTest::newRow("single file, no") << 0 << "q.jpg" << int(QMessageBox::No)
                                     << "q.jpg already exists. Do you want to replace it?" << false;
    QTest::newRow("single file, yes") << 0 << "q.jpg" << int(QMessageBox::Yes)
                                      << "q.jpg already exists. Do you want to replace it?" << true;
    // Frames are written as q_1, q_2, q_3: those are the names asked about.
    QTest::newRow("frames, one exists") << 1 << "q_2.jpg" << int(QMessageBox::No)
                                        << "q_2.jpg already exists. Do you want to replace it?" << false;
    // In frames mode only the numbered names are checked, so an existing q.jpg raises no question
    // and the dialog is accepted.
    QTest::newRow("frames, plain name exists") << 1 << "q.jpg" << int(QMessageBox::Yes) << "" << true;
    QTest::newRow("animation exists") << 2 << "q.gif" << int(QMessageBox::Yes)
                                      << "q.gif already exists. Do you want to replace it?" << true;
}

void TestIQExportDialog::replaceQuestion()
{
    QFETCH(int, mode);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, accepted);

    // A fresh folder per row keeps one row's existing file from being found by another.
    QTemporaryDir folder;
    writeFile(folder.filePath(existing), "old");
    // Opened as an animation so the option combo offers all three modes.
    IQImageFile file(animation);
    file.setKind(IQDocumentInfo::Animation);
    IQExportOptions record = optionsFor("q");
    record.outputFolder = folder.path();
    IQExportDialog dialog(&file, &record, nullptr);
    child<QComboBox>(&dialog, "optionComboBox")->setCurrentIndex(mode);

    // answer is the button pressed on any box that appears. The returned text is compared with the
    // question, and an empty string means none was asked.
    QCOMPARE(clickAnswering(&dialog, "convertButton", QMessageBox::StandardButton(answer)), question);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // The file still holds its old bytes whatever the answer, so the dialog only asks and writes
    // nothing itself.
    QCOMPARE(readFile(folder.filePath(existing)), QByteArray("old"));
}

QTEST_MAIN(TestIQExportDialog)
#include "tst_iqexportdialog.moc"
