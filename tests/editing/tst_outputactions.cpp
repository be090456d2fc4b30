/*
 * Drives the editing screen's save, batch, crop, PDF, icon and print actions through their real
 * modal dialogs. It then checks the files and stored settings they leave behind. A ModalDriver
 * polls for each new modal window, records its class name and runs a per-class answer from a
 * queued call. A blocking call such as save or print therefore returns only after those answers
 * have closed the dialogs. init gives every test function its own empty output folder and points
 * the last save and batch folders there, so each check of written files starts from nothing.
 */
#include "editing/iqeditingframe.h"

#include "composer/iqiconcomposerdialog.h"
#include "core/iqsettings.h"
#include "dialogs/iqbatchdialog.h"
#include "dialogs/iqexportdialog.h"
#include "dialogs/iqworkerprogress.h"
#include "dialogs/printdialog.h"
#include "editing/iqcropdialog.h"
#include "pipeline/iqconvertengine.h"
#include "tests/editing/editingfixtures.h"
#include "tests/testsupport/modaldialogs.h"
#include "tests/testsupport/outputchecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace EditingFixtures;

namespace {

// Records the class of every modal window that shows, in order, and runs
// the answer given for it; the progress dialogs are only recorded.
class ModalDriver : public QObject
{
public:
    // Class names in the order the modal windows first became active; a window is recorded once,
    // however long it stays open.
    QStringList seen;
    // Answer per class name; a window whose class has no entry is only recorded and must close by
    // itself.
    QHash<QString, std::function<void(QWidget*)>> answers;

    // Polls every 5 ms while the driver lives; the timer is a member, so polling stops when the
    // driver goes out of scope at the end of a test.
    ModalDriver() { timer.callOnTimeout(this, &ModalDriver::poll); timer.start(5); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // No modal window, or the same one as on the previous poll, means there is nothing new to
        // record.
        if (!modal || modal == last)
            return;
        // last is a QPointer, so it reads null once a recorded window is destroyed, and a later
        // window at the same address is still seen as new.
        last = modal;
        const QString name = QString::fromLatin1(modal->metaObject()->className());
        seen.append(name);
        // Answered from a fresh event: an answer that opens the next modal
        // window must not hold this poll, which would then never see it.
        if (answers.contains(name))
            QTimer::singleShot(0, modal, [answer = answers.value(name), modal] { answer(modal); });
    }

    QTimer timer;
    QPointer<QWidget> last;
};

// Fills in the export dialog. mode is the index of optionComboBox: in these tests 0 writes one
// image, 1 writes one file per frame and 2 writes an animation. format is the text chosen in
// formatComboBox, and a duration of 0 leaves the spin box as it is. Clicking convert accepts the
// dialog.
void chooseExport(QWidget* dialog, int mode, const QString& format, int duration = 0)
{
    dialog->findChild<QComboBox*>("optionComboBox")->setCurrentIndex(mode);
    dialog->findChild<QComboBox*>("formatComboBox")->setCurrentText(format);
    if (duration)
        dialog->findChild<QSpinBox*>("durationSpinBox")->setValue(duration);
    dialog->findChild<QPushButton*>("convertButton")->click();
}

void clickOk(QWidget* box)
{
    // Assumes the window is a QMessageBox with an OK button; used for notices the tests only need
    // to dismiss.
    static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
}

} // namespace

// The editing screen's output actions, driven as a user would.
class TestOutputActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exportStillConvertedOnce();
    void rejectedExportStoresNothing();
    void failedExportWarnsAfterProgressAndKeepsChoices();
    void exportAnimation();
    void exportFramesReplacesAgreedSet();
    void currentFrameOfAnimationConvertedOnce();
    void batchConvertShowsOutcome();
    void cropOpensOnShownImage();
    void pdfExportFailsHonestly();
    void iconComposerNeedsSquare_data();
    void iconComposerNeedsSquare();
    void printKeepsChoices();

private:
    QTemporaryDir dir;
    QString out;
};

void TestOutputActions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestOutputActions::init()
{
    // One folder per test function, emptied first so that a leftover file cannot break the
    // QDir(out).isEmpty checks.
    out = dir.filePath(QStringLiteral("out_%1").arg(QTest::currentTestFunction()));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    IQSettings::instance()->setLastSaveDir(out);
    IQSettings::instance()->setLastBatchDir(out);
    // Starts with no stored quality keys, so the counts from storedQualityKeys reflect only this
    // test's export.
    clearQualityKeys();
}

void TestOutputActions::exportStillConvertedOnce()
{
    const QString path = writeImage(dir, "still.png", QSize(64, 48));
    auto frame = shownScreen();
    // Rotation is set before loading, so the preview is already turned when save runs.
    frame->convertSettings()->rotateMode = 2;
    frame->loadFiles({path}, 0);

    ModalDriver driver;
    driver.answers["IQExportDialog"] = [](QWidget* d) {
        d->findChild<QSlider*>("qualitySlider")->setValue(77);
        chooseExport(d, 0, "PNG");
    };
    // save blocks while the export dialog is open and returns 1 once it is accepted.
    QCOMPARE(frame->save(), 1);
    QCOMPARE(driver.seen.first(), QStringLiteral("IQExportDialog"));

    const QImage written(out + "/still.png");
    // A 64x48 source written as 48x64 shows the rotation reached the file.
    QCOMPARE(written.size(), QSize(48, 64));
    IQConvertSettings settings = *frame->convertSettings();
    IQConvertEngine engine(&settings);
    // The file must equal one run of a fresh engine on the untouched source, so the already turned
    // preview was not turned a second time.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             engine.convert(QImage(path)).convertToFormat(QImage::Format_RGB32));
    // Accepting the dialog stores five quality keys, and the slider's 77 comes back as the JPEG
    // quality.
    QCOMPARE(storedQualityKeys().size(), 5);
    QCOMPARE(IQSettings::instance()->jpegQuality(), 77);
}

void TestOutputActions::rejectedExportStoresNothing()
{
    const QString path = writeImage(dir, "still.png", QSize(64, 48));
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    ModalDriver driver;
    driver.answers["IQExportDialog"] = [](QWidget* d) { d->findChild<QPushButton*>("cancelButton")->click(); };
    // Cancel makes save return 0 and leaves both the quality keys and the folder untouched.
    QCOMPARE(frame->save(), 0);
    QVERIFY(storedQualityKeys().isEmpty());
    QVERIFY(QDir(out).isEmpty());
}

void TestOutputActions::failedExportWarnsAfterProgressAndKeepsChoices()
{
    const QString path = writeImage(dir, "tiny.png", QSize(10, 10));
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);

    ModalDriver driver;
    QString warning;
    bool progressGone = false;
    driver.answers["IQExportDialog"] = [](QWidget* d) { chooseExport(d, 0, "GIF"); };
    driver.answers["QMessageBox"] = [&](QWidget* box) {
        warning = static_cast<QMessageBox*>(box)->text();
        // Read while the warning is open: by then no IQWorkerProgress may remain a child of the
        // frame.
        progressGone = frame->findChildren<IQWorkerProgress*>().isEmpty();
        clickOk(box);
    };
    // save still returns 1, because the dialog was accepted even though writing failed.
    QCOMPARE(frame->save(), 1);
    // QTRY_COMPARE keeps the event loop running until the answer has read the warning's text.
    QTRY_COMPARE(warning, QStringLiteral("Failed to export file."));
    // The warning came once the progress dialog had gone.
    QVERIFY(progressGone);
    QCOMPARE(driver.seen.last(), QStringLiteral("QMessageBox"));
    // Accepted, so the numbers are stored although the file was not written.
    QCOMPARE(storedQualityKeys().size(), 5);
    QVERIFY(QDir(out).isEmpty());

    // The next try opens on the choices that failed.
    QString format;
    // This answer only reads the format the dialog opens with, then cancels.
    driver.answers["IQExportDialog"] = [&](QWidget* d) {
        format = d->findChild<QComboBox*>("formatComboBox")->currentText();
        d->findChild<QPushButton*>("cancelButton")->click();
    };
    QCOMPARE(frame->save(), 0);
    QCOMPARE(format, QStringLiteral("GIF"));
}

void TestOutputActions::exportAnimation()
{
    const QString path = writeGif(dir, "anim.gif");
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    // Waits until the GIF's first frame is shown before exporting.
    QTRY_VERIFY(!frame->image().isNull());

    ModalDriver driver;
    // Mode 2 with a duration of 200: every frame of the written GIF must carry that delay.
    driver.answers["IQExportDialog"] = [](QWidget* d) { chooseExport(d, 2, "GIF", 200); };
    driver.answers["QMessageBox"] = clickOk;
    QCOMPARE(frame->save(), 1);
    // Complete when save returns: the progress waited for the encoder's end.
    QImageReader reader(out + "/anim.gif");
    // The written animation keeps the source's three 40x30 frames.
    QCOMPARE(reader.size(), QSize(40, 30));
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(frameDelays(out + "/anim.gif"), (QList<int>{200, 200, 200}));
}

void TestOutputActions::exportFramesReplacesAgreedSet()
{
    const QString path = writeGif(dir, "anim.gif");
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    QTRY_VERIFY(!frame->image().isNull());

    ModalDriver driver;
    QString question;
    // Mode 1 writes each frame to its own file, named after the source with _1, _2 and _3.
    driver.answers["IQExportDialog"] = [](QWidget* d) { chooseExport(d, 1, "PNG"); };
    driver.answers["QMessageBox"] = [&](QWidget* box) {
        question = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    };
    QCOMPARE(frame->save(), 1);
    const QStringList set{"anim_1.png", "anim_2.png", "anim_3.png"};
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), set);
    // No question comes on the first run, since the folder was empty.
    QVERIFY(question.isEmpty());

    // Again: one question for the whole set, then the same three files.
    QCOMPARE(frame->save(), 1);
    // The names of the whole set are joined into one question, and a single Yes answers it for all
    // three files.
    QCOMPARE(question, QStringLiteral("anim_1.png, anim_2.png, anim_3.png already exists. Do you want to replace it?"));
    // Replacing keeps exactly the same three names, with no renamed copies beside them.
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), set);
    for (const QString& name : set)
        QCOMPARE(QImageReader(out + "/" + name).size(), QSize(40, 30));
}

void TestOutputActions::currentFrameOfAnimationConvertedOnce()
{
    const QString path = writeGif(dir, "anim.gif");
    auto frame = shownScreen();
    frame->convertSettings()->rotateMode = 2;
    frame->loadFiles({path}, 0);
    // The preview shows the turned frame.
    QTRY_COMPARE(frame->image().size(), QSize(30, 40));

    ModalDriver driver;
    driver.answers["IQExportDialog"] = [](QWidget* d) { chooseExport(d, 0, "PNG"); };
    QCOMPARE(frame->save(), 1);
    // 30x40 in the file: the shown frame was turned once, not again on export.
    QCOMPARE(QImageReader(out + "/anim.png").size(), QSize(30, 40));
}

void TestOutputActions::batchConvertShowsOutcome()
{
    const QString a = writeImage(dir, "a.png", QSize(64, 48));
    const QString b = writeImage(dir, "b.png", QSize(32, 20));
    auto frame = shownScreen();
    frame->loadFiles({a, b}, 0);

    ModalDriver driver;
    QString outcome;
    driver.answers["IQBatchDialog"] = [](QWidget* d) {
        d->findChild<QComboBox*>("formatComboBox")->setCurrentText("WEBP");
        d->findChild<QPushButton*>("convertButton")->click();
    };
    driver.answers["QMessageBox"] = [&](QWidget* box) {
        outcome = static_cast<QMessageBox*>(box)->text();
        clickOk(box);
    };
    // The batch dialog opens from the frame's button; its convert button starts the run, and the
    // outcome box follows.
    child<QPushButton>(frame.get(), "batchButn")->click();
    QTRY_VERIFY(!outcome.isEmpty());
    // Both images were converted and written, and each keeps its own size in the WEBP output.
    QCOMPARE(outcome, QStringLiteral("Batch conversion finished. Converted: 2 of 2. Files written: 2."));
    QCOMPARE(QImageReader(out + "/a.webp").size(), QSize(64, 48));
    QCOMPARE(QImageReader(out + "/b.webp").size(), QSize(32, 20));
    // No worker progress may still be busy once the outcome has been shown.
    QVERIFY(!IQWorkerProgress::isBusy());
}

void TestOutputActions::cropOpensOnShownImage()
{
    const QString path = writeImage(dir, "still.png", QSize(320, 200));
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    ModalDriver driver;
    QString width;
    driver.answers["IQCropDialog"] = [&](QWidget* d) {
        // The width field may be filled after the dialog shows, so the answer waits for the
        // image's 320.
        QTRY_COMPARE(d->findChild<QLineEdit*>("widthEdit")->text(), QStringLiteral("320"));
        width = d->findChild<QLineEdit*>("widthEdit")->text();
        d->findChild<QPushButton*>("cancelButton")->click();
    };
    child<QToolButton>(frame.get(), "cropButton")->click();
    // The click returns only after the crop dialog has closed, so width is already set here.
    QCOMPARE(width, QStringLiteral("320"));
}

void TestOutputActions::pdfExportFailsHonestly()
{
    const QString path = writeImage(dir, "still.png", QSize(64, 48));
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    ModalDriver driver;
    QString warning;
    const QString pdf = out + "/doc.pdf";
    // The file dialog opens in out, so the name doc lands there.
    IQSettings::instance()->setLastPdfDir(out);
    driver.answers["QFileDialog"] = [&](QWidget* d) {
        auto* files = static_cast<QFileDialog*>(d);
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("doc"));
        // Queued, so that accept runs after the name is in place and after this answer has
        // returned.
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    };
    driver.answers["QMessageBox"] = [&](QWidget* box) {
        warning = static_cast<QMessageBox*>(box)->text();
        clickOk(box);
    };
    // The slot is called by name through the meta-object; invokeMethod returns false when no such
    // slot exists, which fails the test.
    QVERIFY(QMetaObject::invokeMethod(frame.get(), "on_pdfButton_clicked"));
    QTRY_COMPARE(warning, QStringLiteral("Failed to export file."));
    // Besides the warning, no file may be left behind, and the chosen folder is still stored as
    // the last PDF folder.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(IQSettings::instance()->lastPdfDir(), out);
}

void TestOutputActions::iconComposerNeedsSquare_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("opened");
    QTest::newRow("square") << QSize(256, 256) << "IQIconComposerDialog";
    QTest::newRow("not square") << QSize(300, 200) << "QMessageBox";
}

void TestOutputActions::iconComposerNeedsSquare()
{
    QFETCH(QSize, size);
    QFETCH(QString, opened);
    // The file name carries the width, so the two rows write different files.
    const QString path = writeImage(dir, QStringLiteral("icon_%1.png").arg(size.width()), size);
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    ModalDriver driver;
    driver.answers["IQIconComposerDialog"] = [](QWidget* d) { static_cast<QDialog*>(d)->reject(); };
    driver.answers["QMessageBox"] = clickOk;
    QMenu* menu = child<QToolButton>(frame.get(), "iconButton")->menu();
    QVERIFY(menu);
    menu->actions().at(1)->trigger(); // Windows icon (ico)
    // Exactly one modal window per row: the composer for a square image, a message box otherwise.
    QCOMPARE(driver.seen, QStringList{opened});
}

void TestOutputActions::printKeepsChoices()
{
    const QString path = writeImage(dir, "still.png", QSize(64, 48));
    auto frame = shownScreen();
    frame->loadFiles({path}, 0);
    ModalDriver driver;
    driver.answers["PrintDialog"] = [](QWidget* d) {
        d->findChild<QRadioButton*>("landscape")->setChecked(true);
        d->findChild<QCheckBox*>("fitToPageCheckBox")->setChecked(false);
        // The dialog is rejected, yet the choices made in it must still be there the next time it
        // opens.
        static_cast<QDialog*>(d)->reject();
    };
    frame->print();
    bool landscape = false;
    bool fit = true;
    driver.answers["PrintDialog"] = [&](QWidget* d) {
        landscape = d->findChild<QRadioButton*>("landscape")->isChecked();
        fit = d->findChild<QCheckBox*>("fitToPageCheckBox")->isChecked();
        static_cast<QDialog*>(d)->reject();
    };
    frame->print();
    // Landscape and an unchecked fit-to-page come back in the second dialog.
    QVERIFY(landscape);
    QVERIFY(!fit);
}

QTEST_MAIN(TestOutputActions)
#include "tst_outputactions.moc"
