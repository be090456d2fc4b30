/*
 * Exercises IQImageBrowserFrame end to end: the count label and buttons that follow the grid, the
 * convert menu and browserItems signal, opening by double click, the info panel, and batch
 * renaming with its failure messages and its recovery from renames cut short. A Browser subclass
 * replaces each modal step with code that records what would have been shown and answers with
 * values the test sets. Renames therefore run on real files in temporary folders without a user.
 * Recovery runs when a Browser is built: tests first leave rename records behind, through a helper
 * process that crashes mid-rename or an IQRenameJournal let go uncleared, then construct a Browser
 * and wait for its recovery box. Tests that leave a set-aside record remove it at their end.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include "dialogs/iqworkerprogress.h"
#include "pipeline/iqrenamethread.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <functional>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "browser/fileinfoframe.h"
#include "browser/iqimagebrowserframe.h"
#include "browser/iqthumbsviewer.h"
#include "dialogs/iqbatchrenamedialog.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamejournal.h"
#include "pipeline/iqrenamerecovery.h"
#include "tests/testsupport/testfiles.h"
#include "tests/testsupport/waitbound.h"

namespace {

// The size row's text; its unit comes from the translation files.
QString sizeText(int width, int height)
{
    // For 64 and 48 this yields "64 x 48 " followed by the unit text from the FileInfoFrame
    // context; with no translation loaded, translate returns the key itself.
    return QStringLiteral("%1 x %2 %3")
        .arg(width)
        .arg(height)
        .arg(QCoreApplication::translate("FileInfoFrame", "IDS_PIX"));
}

// The three modal steps of a batch rename stand in for a user: the dialog
// answers as told, the progress "dialog" waits for the worker to end.
class Browser : public IQImageBrowserFrame
{
public:
    // Text of each failure box, one entry per box, in the order shown.
    QStringList failures;
    // Returned by execRenameDialog in place of running the dialog; Rejected makes the frame rename
    // nothing.
    int answer = QDialog::Accepted;
    // Written into the dialog before it returns. The tests use 0 to rename in place, and 1
    // together with outputDir to write copies there.
    int mode = 0;
    QString outputDir;
    // Runs while the dialog stands open, before mode and outputDir are written, so a test can
    // change the settings or the selection at that moment.
    std::function<void(IQBatchRenameDialog*)> onDialog;
    // The frame's renameSettings pointer as seen by each dialog; equal pointers show that one
    // record is reused across renames.
    QList<IQConvertSettings*> records;

protected:
    // The record is taken first, then the hook runs, then mode and outputDir are set, so the hook
    // cannot override those two fields.
    int execRenameDialog(IQBatchRenameDialog* dialog) override
    {
        records.append(renameSettings());
        if (onDialog)
            onDialog(dialog);
        dialog->mode = mode;
        dialog->outputDir = outputDir;
        return answer;
    }
    void runRenameWorker(IQWorkerProgress* progress, IQRenameThread* worker) override
    {
        // Before the worker runs, the progress box must be window-modal, carry the label "Rename"
        // and render its label as plain text.
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        QCOMPARE(progress->labelText(), QStringLiteral("Rename"));
        // It goes on to show file names: never as markup.
        const QLabel* label = progress->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QPointer<IQRenameThread> alive(worker);
        // After the frame's own implementation returns, the QTRY spins the event loop until the
        // worker object is deleted, so the test goes on only once the rename has ended.
        IQImageBrowserFrame::runRenameWorker(progress, worker);
        QTRY_VERIFY_WITH_TIMEOUT(!alive, kWaitBoundMs);
    }
    // Keeps the box's text and details instead of showing them.
    void showRenameFailure(const QString& text, const QString& details) override
    {
        failures.append(text);
        failureDetails.append(details);
    }
    // Keeps what the recovery box would show, whether it would be a warning and whether it offers
    // Stop Looking. The return value stands for the user's answer, taken from stopLooking.
    bool showRenameRecovery(const QString& text, const QString& details, bool warning, bool offerStop) override
    {
        recoveries.append({text, details});
        warned = warning;
        offeredStop = offerStop;
        return stopLooking;
    }

public:
    // Details of each failure box, paired by index with failures.
    QStringList failureDetails;
    QList<std::pair<QString, QString>> recoveries;
    bool warned = false;
    bool offeredStop = false;
    bool stopLooking = false; // the answer to the box
};

void writeImage(const QString& path)
{
    // A 64x48 picture; save picks the format from the file suffix, so one helper writes both the
    // .jpg and the .png files.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(path));
}

// Paths that need no real files: paths(3) gives /pictures/img0.jpg to img2.jpg, and a smaller n
// gives a prefix of a larger one.
QStringList paths(int n)
{
    QStringList result;
    for (int i = 0; i < n; ++i)
        result.append(QStringLiteral("/pictures/img%1.jpg").arg(i));
    return result;
}

// Finds a child by object name and returns null when none has it; tests use it to reach the
// frame's buttons and labels.
template <typename T>
T* child(QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// Clears the selection, then selects the rows one at a time in the given order, so {3, 1} makes a
// selection order that differs from row order.
void select(IQThumbsViewer* grid, const QList<int>& rows)
{
    grid->clearSelection();
    for (int row : rows)
        grid->selectionModel()->select(grid->model()->index(row, 0), QItemSelectionModel::Select);
}

} // namespace

// Registers Report with the meta-type system so it can be a column of test data.
Q_DECLARE_METATYPE(IQRenameRecovery::Report)

class TestImageBrowserFrame : public QObject
{
    Q_OBJECT

private slots:
    // Keeps settings and rename records in QStandardPaths' test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsEmpty()
    {
        Browser browser;
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QString());
        QVERIFY(!child<QPushButton>(browser, "convertButton")->isEnabled());
        QVERIFY(!child<QToolButton>(browser, "removeButn")->isEnabled());
        QVERIFY(!child<QToolButton>(browser, "batchRenameButn")->isEnabled());
        QVERIFY(child<QToolButton>(browser, "batchAISuperButn")->isHidden());
        QCOMPARE(child<QPushButton>(browser, "convertButton")->text(), QStringLiteral("Convert"));
        QCOMPARE(child<QToolButton>(browser, "selectTileButn")->toolTip(), QStringLiteral("Import"));
        // A png counts as a picture; a txt does not.
        QVERIFY(browser.isSupportedFile(QStringLiteral("/x/a.png")));
        QVERIFY(!browser.isSupportedFile(QStringLiteral("/x/a.txt")));
    }

    void countAndButtonsFollowTheGrid()
    {
        Browser browser;
        // Adding selects the first row, which enables the remove and batch rename buttons.
        browser.addFiles(paths(1));
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QStringLiteral("1 Photo(s)"));
        QVERIFY(child<QPushButton>(browser, "convertButton")->isEnabled());
        // The first row is selected by the add.
        QVERIFY(child<QToolButton>(browser, "removeButn")->isEnabled());
        QVERIFY(child<QToolButton>(browser, "batchRenameButn")->isEnabled());

        // paths(3) repeats img0.jpg, which is already listed, so the count goes to 3, not 4.
        browser.addFiles(paths(3));
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QStringLiteral("3 Photo(s)"));
        browser.thumbs()->selectAll();
        // Removing every row empties the label and disables the buttons again.
        QTest::mouseClick(child<QToolButton>(browser, "removeButn"), Qt::LeftButton);
        QCOMPARE(browser.fileCount(), 0);
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QString());
        QVERIFY(!child<QPushButton>(browser, "convertButton")->isEnabled());
        QVERIFY(!child<QToolButton>(browser, "removeButn")->isEnabled());
    }

    void convert_data()
    {
        QTest::addColumn<QList<int>>("selected");
        // Whether the convert button carries a menu; in these rows only a selection of some but
        // not all rows gets one.
        QTest::addColumn<bool>("menu");
        QTest::newRow("two of five") << QList<int>{3, 1} << true;
        QTest::newRow("all five") << QList<int>{0, 1, 2, 3, 4} << false;
        QTest::newRow("none") << QList<int>{} << false;
    }

    void convert()
    {
        QFETCH(QList<int>, selected);
        QFETCH(bool, menu);

        Browser browser;
        browser.addFiles(paths(5));
        select(browser.thumbs(), selected);
        auto* button = child<QPushButton>(browser, "convertButton");
        QCOMPARE(button->menu() != nullptr, menu);
        QSignalSpy items(&browser, &IQImageBrowserFrame::browserItems);

        if (menu) {
            // The first action converts the selection in selection order, here img3 then img1; the
            // second converts all five. Both emit browserItems with index 0 and leave the
            // selection as it was.
            QCOMPARE(button->menu(), browser.convertMenu());
            const QList<QAction*> actions = browser.convertMenu()->actions();
            QCOMPARE(actions.size(), 2);
            QCOMPARE(actions.at(0)->text(), QStringLiteral("Convert Selected Images"));
            QCOMPARE(actions.at(1)->text(), QStringLiteral("Convert All Images"));
            actions.at(0)->trigger();
            actions.at(1)->trigger();
            QCOMPARE(items.count(), 2);
            QCOMPARE(items.at(0).at(1).toStringList(),
                     (QStringList{paths(5).at(selected.at(0)), paths(5).at(selected.at(1))}));
            QCOMPARE(items.at(0).at(2).toInt(), 0);
            QCOMPARE(items.at(1).at(1).toStringList(), paths(5));
            QCOMPARE(items.at(1).at(2).toInt(), 0);
            QCOMPARE(browser.thumbs()->selectedCount(), selected.size());
        } else {
            // Without a menu, a click converts every file, sends the frame itself as the first
            // argument and clears the selection, which disables remove.
            button->click();
            QCOMPARE(items.count(), 1);
            QCOMPARE(items.at(0).at(0).value<QFrame*>(), &browser);
            QCOMPARE(items.at(0).at(1).toStringList(), paths(5));
            QCOMPARE(items.at(0).at(2).toInt(), 0);
            QCOMPARE(browser.thumbs()->selectedCount(), 0);
            QVERIFY(!child<QToolButton>(browser, "removeButn")->isEnabled());
        }
    }

    void doubleClickOpensAllAtThatFile()
    {
        Browser browser;
        // Shown, so the grid lays out its cells and visualRect gives a real place to click.
        browser.resize(1000, 700);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.addFiles(paths(6));
        QSignalSpy items(&browser, &IQImageBrowserFrame::browserItems);
        IQThumbsViewer* grid = browser.thumbs();
        const QRect cell = grid->visualRect(grid->model()->index(3, 0));
        // Double-clicking the fourth cell opens all six files, starting at index 3.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(items.count(), 1);
        QCOMPARE(items.at(0).at(1).toStringList(), paths(6));
        QCOMPARE(items.at(0).at(2).toInt(), 3);
    }

    void importButtonAsksForFiles()
    {
        Browser browser;
        QSignalSpy imports(&browser, &IQImageBrowserFrame::importFiles);
        QTest::mouseClick(child<QToolButton>(browser, "selectTileButn"), Qt::LeftButton);
        QCOMPARE(imports.count(), 1);
    }

    void renameResults()
    {
        Browser browser;
        browser.addFiles(paths(4));
        select(browser.thumbs(), {3});  // renamed rows need not be selected
        const QStringList before = paths(4);
        // Each result holds the old path, the new path, 0 for in place or 1 for a copy, and
        // whether it worked. Rows 0 and 2 are renamed in place, row 1 failed and keeps its path,
        // and row 3 was copied, so its row stays.
        QList<RenameResult> results{
            {before.at(0), QStringLiteral("/pictures/Photo_1.jpg"), 0, true},
            {before.at(1), before.at(1), 0, false},
            {before.at(2), QStringLiteral("/pictures/Photo_3.jpg"), 0, true},
            {before.at(3), QStringLiteral("/copies/Photo_4.jpg"), 1, true},
        };
        browser.renameFinished(results);
        QCOMPARE(browser.allFiles(), (QStringList{"/pictures/Photo_1.jpg", before.at(1), "/pictures/Photo_3.jpg",
                                                  before.at(3)}));
        QCOMPARE(browser.thumbs()->standardItem(2)->data(Qt::DisplayRole).toString(),
                 QStringLiteral("Photo_3.jpg"));
        // Only the failed row is counted, with its old path in the details.
        QCOMPARE(browser.failures, QStringList{QStringLiteral("1 file(s) could not be renamed.")});
        QCOMPARE(browser.failureDetails, QStringList{before.at(1)});

        // Copies and an all-good batch: no message, no row moves.
        browser.failures.clear();
        browser.failureDetails.clear();
        // A copy that worked moves no row and shows no box.
        browser.renameFinished({{before.at(1), QStringLiteral("/copies/x.jpg"), 1, true}});
        QCOMPARE(browser.allFiles().at(1), before.at(1));
        QVERIFY(browser.failures.isEmpty());

        // Two failures without new names: the details list the old paths one per line, with markup
        // kept as text.
        browser.renameFinished({{QStringLiteral("/a/1.jpg"), QString(), 1, false},
                                {QStringLiteral("/a/<b>2</b>.jpg"), QString(), 1, false}});
        QCOMPARE(browser.failures, QStringList{QStringLiteral("2 file(s) could not be renamed.")});
        QCOMPARE(browser.failureDetails, QStringList{QStringLiteral("/a/1.jpg\n/a/<b>2</b>.jpg")});

        // Files left hidden by a failure are told apart: the next start or
        // rename puts them back.
        browser.failures.clear();
        browser.failureDetails.clear();
        // The first failure was left under a hidden temporary name, so the box adds a sentence and
        // a detail line naming it. The second kept its own name and is listed plainly.
        browser.renameFinished({{QStringLiteral("/a/1.jpg"), QStringLiteral("/a/.1.jpg.renaming"), 0, false},
                                {QStringLiteral("/a/2.jpg"), QStringLiteral("/a/2.jpg"), 0, false}});
        QCOMPARE(browser.failures,
                 QStringList{QStringLiteral("2 file(s) could not be renamed. 1 of them stay under a hidden name until "
                                            "the next start or rename tries again to put them back.")});
        QCOMPARE(browser.failureDetails,
                 QStringList{QStringLiteral("/a/1.jpg is still hidden as /a/.1.jpg.renaming\n/a/2.jpg")});
    }

    void failureBoxSaysWhy_data()
    {
        // The fifth field of a result is an errno value that picks the sentence; with 0, or none
        // given, the generic sentence is used.
        QTest::addColumn<QList<RenameResult>>("results");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");

        const QString gone = QStringLiteral("1 file(s) were not renamed as they were no longer there: another "
                                            "program moved or deleted them.");
        // Only the ENOENT result failed; successful results do not appear in the box.
        QTest::newRow("one gone among many")
            << QList<RenameResult>{{"/a/1.png", "/a/Photo_1.png", 0, true, 0},
                                   {"/a/2.png", "/a/2.png", 0, false, ENOENT},
                                   {"/a/3.png", "/a/Photo_3.png", 0, true, 0}}
            << gone << "/a/2.png";
        QTest::newRow("name too long")
            << QList<RenameResult>{{"/a/long.png", "/a/long.png", 0, false, ENAMETOOLONG}}
            << "1 file(s) were not renamed as their new name would be longer than the file system allows."
            << "/a/long.png";
        QTest::newRow("name taken") << QList<RenameResult>{{"/a/1.png", "/a/1.png", 0, false, EEXIST}}
                                    << "1 file(s) were not renamed as another file took their new name meanwhile."
                                    << "/a/1.png";
        // EACCES and EPERM share one sentence and are counted together, two files; the hidden one
        // adds the extra sentence.
        QTest::newRow("no rights, hidden ones")
            << QList<RenameResult>{{"/a/1.png", "/a/.1.png.renaming", 0, false, EACCES},
                                   {"/a/2.png", "/a/2.png", 0, false, EPERM}}
            << "2 file(s) were not renamed as you have no rights to change their folder. 1 of them stay under a "
               "hidden name until the next start or rename tries again to put them back."
            << "/a/1.png is still hidden as /a/.1.png.renaming\n/a/2.png";
        QTest::newRow("disk full") << QList<RenameResult>{{"/a/1.png", "/a/1.png", 0, false, ENOSPC}}
                                   << "1 file(s) were not renamed as the disk is full." << "/a/1.png";
        QTest::newRow("input/output") << QList<RenameResult>{{"/a/1.png", "/a/1.png", 0, false, EIO}}
                                      << "1 file(s) were not renamed as the disk could not be read or written."
                                      << "/a/1.png";
        // Codes without a sentence of their own fall back to the system's message, built here the
        // same way so the expectation follows the locale.
        QTest::newRow("another error, in the system's words")
            << QList<RenameResult>{{"/a/1.png", "/a/1.png", 0, false, EXDEV}}
            << QStringLiteral("1 file(s) were not renamed: %1.").arg(QString::fromLocal8Bit(std::strerror(EXDEV)))
            << "/a/1.png";
        // Several reasons: a sentence each, own failures first, and the
        // details group the files under them.
        QTest::newRow("several reasons")
            << QList<RenameResult>{{"/a/1.png", "/a/.1.png.renaming", 0, false, EROFS},
                                   {"/a/2.png", "/a/2.png", 0, false, ENOENT},
                                   {"/a/3.png", "/b/3.png", 1, false, 0},
                                   {"/a/4.png", "/a/4.png", 0, false, EROFS},
                                   {"/a/5.png", "/a/5.png", 0, false, ENAMETOOLONG}}
            << gone + " 1 file(s) were not renamed as their new name would be longer than the file system allows. "
                      "2 file(s) were not renamed as their folder is read-only. 1 file(s) could not be renamed. 1 of "
                      "them stay under a hidden name until the next start or rename tries again to put them back."
            << gone + "\n/a/2.png\n\n1 file(s) were not renamed as their new name would be longer than the file "
                      "system allows.\n/a/5.png\n\n2 file(s) were not renamed as their folder is read-only.\n"
                      "/a/1.png is still hidden as /a/.1.png.renaming\n/a/4.png\n\n1 file(s) could not be renamed.\n"
                      "/a/3.png";
    }

    // Every failure box says why, a sentence per reason, the files behind
    // "Show Details".
    void failureBoxSaysWhy()
    {
        QFETCH(QList<RenameResult>, results);
        QFETCH(QString, text);
        QFETCH(QString, details);
        Browser browser;
        // One renameFinished call raises exactly one failure box, holding every reason.
        browser.renameFinished(results);
        QCOMPARE(browser.failures, QStringList{text});
        QCOMPARE(browser.failureDetails, QStringList{details});
    }

    void batchRename()
    {
        // Real files in a temporary folder; the names include an extra dot and markup.
        QTemporaryDir dir;
        QTemporaryDir copies;
        const QStringList names{"IMG_1.jpg", "IMG_2.png", "a.b.jpg", "<h1>gone.png"};
        QStringList files;
        for (const QString& name : names) {
            files.append(dir.filePath(name));
            writeImage(files.last());
        }
        Browser browser;
        browser.addFiles(files);
        QVERIFY(child<QToolButton>(browser, "batchRenameButn")->isEnabled());

        // A rejected dialog renames nothing; the record is made on first use.
        browser.answer = QDialog::Rejected;
        select(browser.thumbs(), {1, 0});
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        // The rejected dialog still leaves a record behind, with "Photo" as its default new name,
        // and no file changes.
        QCOMPARE(browser.records.size(), 1);
        QVERIFY(browser.renameSettings());
        QCOMPARE(browser.renameSettings()->renameNewName, QStringLiteral("Photo"));
        QCOMPARE(browser.allFiles(), files);

        // In place, two selected files; the selection changes while the worker runs.
        browser.answer = QDialog::Accepted;
        // While the dialog is open, the hook sets the numbering start to 10 and selects row 3
        // instead.
        browser.onDialog = [&](IQBatchRenameDialog*) {
            browser.renameSettings()->renameStart = 10;
            select(browser.thumbs(), {3});
        };
        select(browser.thumbs(), {1, 0});
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        // The rename uses the selection from before the dialog, in its order. Row 1, IMG_2.png,
        // becomes Photo_10.png and row 0, IMG_1.jpg, becomes Photo_11.jpg, each keeping its
        // suffix; row 3 is not touched. QTRY waits while files and rows are updated.
        QTRY_VERIFY(QFile::exists(dir.filePath("Photo_11.jpg")));
        QVERIFY(QFile::exists(dir.filePath("Photo_10.png")));
        QTRY_COMPARE(browser.allFiles(), (QStringList{dir.filePath("Photo_11.jpg"), dir.filePath("Photo_10.png"),
                                                      files.at(2), files.at(3)}));
        QCOMPARE(browser.thumbs()->standardItem(1)->data(Qt::DisplayRole).toString(),
                 QStringLiteral("Photo_10.png"));
        QVERIFY(browser.failures.isEmpty());

        // The next rename starts from the same record; copies leave the rows
        // alone; a vanished file is reported with its old path.
        browser.onDialog = nullptr;
        // Copies go to the second folder, and the fourth file is deleted first so it has vanished
        // when the worker looks for it.
        browser.mode = 1;
        browser.outputDir = copies.path();
        QVERIFY(QFile::remove(files.at(3)));
        select(browser.thumbs(), {2, 3});
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        // Three clicks make three records, and the third is the very object the first saw, still
        // holding the start of 10 set earlier.
        QCOMPARE(browser.records.size(), 3);
        QCOMPARE(browser.records.at(2), browser.records.at(0));
        QCOMPARE(browser.renameSettings()->renameStart, 10);
        QTRY_COMPARE(browser.failures, QStringList{QStringLiteral("1 file(s) could not be renamed.")});
        QCOMPARE(browser.failureDetails, QStringList{files.at(3)});
        // a.b.jpg is copied as Photo_10.jpg and its original stays. Rows 2 and 3, the vanished
        // file included, keep their paths.
        QVERIFY(QFile::exists(QDir(copies.path()).filePath("Photo_10.jpg")));
        QVERIFY(QFile::exists(files.at(2)));
        QCOMPARE(browser.allFiles().mid(2), files.mid(2));
    }

    void infoPanelShowsTheFirstSelectedFile()
    {
        QTemporaryDir dir;
        const QStringList files{dir.filePath("first.png"), dir.filePath("second.png")};
        for (const QString& file : files)
            writeImage(file);
        Browser browser;
        browser.addFiles(files);
        auto shows = [&](const QString& text) {
            for (QLabel* label : browser.infoPanel()->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
            return false;
        };
        // Right after the add, the panel shows the first row.
        QVERIFY(shows(QStringLiteral("first.png")));
        select(browser.thumbs(), {1, 0});
        // With rows 1 and 0 selected in that order, the panel follows the first selected row,
        // second.png.
        QVERIFY(shows(QStringLiteral("second.png")));
        QTRY_VERIFY(shows(sizeText(64, 48))); // read on the panel's runner
        browser.thumbs()->clearSelection();
        // With nothing selected, the panel no longer shows the name.
        QVERIFY(!shows(QStringLiteral("second.png")));
    }

    // Renamed in place, the shown file keeps its place in the panel under its
    // new name; renaming other files or copying leaves the panel alone.
    void infoPanelFollowsARename()
    {
        QTemporaryDir dir;
        QTemporaryDir copies;
        const QStringList files{dir.filePath("first.png"), dir.filePath("second.png")};
        for (const QString& file : files)
            writeImage(file);
        Browser browser;
        browser.addFiles(files);
        auto shows = [&](const QString& text) {
            for (QLabel* label : browser.infoPanel()->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
            return false;
        };
        select(browser.thumbs(), {1});
        QVERIFY(shows(QStringLiteral("second.png")));

        browser.mode = 1;
        browser.outputDir = copies.path();
        // A copy of second.png is written to the other folder, and the panel keeps its file.
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(QDir(copies.path()).filePath("Photo_1.png")));
        QVERIFY(shows(QStringLiteral("second.png")));

        browser.mode = 0;
        // In place, with row 1 first in the selection: row 1 gets a name starting with Photo_, and
        // the panel takes that name and drops second.png.
        select(browser.thumbs(), {1, 0});
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        QTRY_VERIFY(browser.allFiles().at(1) != files.at(1));
        const QString renamed = QFileInfo(browser.allFiles().at(1)).fileName();
        QVERIFY(renamed.startsWith(QLatin1String("Photo_")));
        QVERIFY(shows(renamed));
        QVERIFY(!shows(QStringLiteral("second.png")));

        // A rename of a file the panel does not show: the panel stays.
        const QString shown = browser.allFiles().at(1);
        // A result for row 0 alone, a file the panel does not show.
        browser.renameFinished({{browser.allFiles().at(0), dir.filePath("other.png"), 0, true}});
        QVERIFY(shows(renamed));
        QCOMPARE(browser.allFiles().at(1), shown);
    }

    void crashedRenameToldAtStart_data()
    {
        // stage and index go to the helper. told is the expected sentence, moved the expected
        // number of detail lines, and renamed whether each file ends under its new name.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("moved");
        QTest::addColumn<bool>("renamed");
        // Killed after 6 of 12 files had their temporary names: those 6 move
        // back. (No translator is loaded here: the plural is the source's.)
        QTest::newRow("undone") << "temporary" << 5
                                << "A rename that was cut short has been undone: 6 file(s) were given their old names "
                                   "back."
                                << 6 << false;
        QTest::newRow("undone, one file")
            << "temporary" << 0
            << "A rename that was cut short has been undone: 1 file(s) were given their old names back." << 1 << false;
        // 4 of 12 had their new names: the other 8 get theirs.
        QTest::newRow("finished") << "final" << 3
                                  << "A rename that was cut short has been finished: 8 file(s) were given their new "
                                     "names."
                                  << 8 << true;
        // Index -1 means no step was reached, so nothing has to move.
        QTest::newRow("nothing moved yet")
            << "planned" << -1 << "A rename was cut short before any file had moved, so no file had to move." << 0
            << false;
        // The final stage at the last index, 11, means all twelve files already had their new
        // names.
        QTest::newRow("every file renamed")
            << "final" << 11 << "A rename was cut short after every file had its new name, so no file had to move."
            << 0 << true;
    }

    // A rename killed half-way is finished or undone at the next start, and
    // the user is told in one sentence how many files moved, with each of
    // them behind "Show Details".
    void crashedRenameToldAtStart()
    {
        QFETCH(QString, stage);
        QFETCH(int, index);
        QFETCH(QString, told);
        QFETCH(int, moved);
        QFETCH(bool, renamed);

        QTemporaryDir dir;
        QStringList files;
        // Twelve files, p00 to p11, each holding its own index as text, so the content later shows
        // which file ended where.
        for (int i = 0; i < 12; ++i) {
            files << dir.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            writeFile(files.last(), QByteArray::number(i));
        }
        QProcess helper;
        // The helper is given the folder, the stage, the index, a "1" and the application name,
        // and it must end in a crash.
        helper.start(QStringLiteral(RENAME_HELPER),
                     {dir.path(), stage, QString::number(index), "1", QCoreApplication::applicationName()});
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

        Browser browser;
        // Building the frame runs the recovery, which must produce one box within the wait bound.
        QTRY_COMPARE_WITH_TIMEOUT(browser.recoveries.size(), 1, kWaitBoundMs);
        const auto& [text, details] = browser.recoveries.first();
        QCOMPARE(text, told);
        // One sentence: one full stop, at the end, on one line.
        QCOMPARE(text.count(QLatin1Char('.')), 1);
        QVERIFY(text.endsWith(QLatin1Char('.')) && !text.contains(QLatin1Char('\n')));
        // A recovery that went through is reported as information, not as a warning.
        QVERIFY(!browser.warned);
        const QStringList lines = details.isEmpty() ? QStringList() : details.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), moved);
        // The detail lines name the folder in canonical form, so the comparison resolves any
        // symbolic link in the temporary path.
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        for (int i = 0; i < files.size(); ++i) {
            const QString renamedTo = QStringLiteral("%1/renamed_%2.jpg").arg(dir.path()).arg(i + 1);
            // Each file's content is its index: under renamed_1 to renamed_12 when the rename was
            // finished, and under its old name when it was undone.
            QCOMPARE(readFile(renamed ? renamedTo : files.at(i)), QByteArray::number(i));
        }
        for (const QString& line : lines) {
            // Each detail line reads "from → to"; the target must exist and must start with
            // renamed_ exactly when the files were renamed.
            const QStringList ends = line.split(QStringLiteral(" → "));
            QCOMPARE(ends.size(), 2);
            QCOMPARE(QFileInfo(ends[0]).path(), folder);
            QVERIFY(QFile::exists(ends[1]));
            QCOMPARE(QFileInfo(ends[1]).fileName().startsWith("renamed_"), renamed);
        }
        // The folder ends with twelve entries, hidden files counted, so no temporary name is left
        // over.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
    }

    // Several renames cut short are told of in one box, their files added up.
    void leftoverJournalsInOneBox()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int journal = 0; journal < 3; ++journal) {
            IQRenameJournal::Step step;
            const QString name = QStringLiteral("p%1.jpg").arg(journal);
            // Canonical paths, as the rename writes them. The file exists only under its temporary
            // name, as if the rename was cut short after hiding it.
            step.source = QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/') + name;
            step.temporary = QFileInfo(step.source).path() + QLatin1Char('/') + IQRenameJournal::temporaryName(name);
            step.target = QFileInfo(step.source).path() + QStringLiteral("/renamed_%1.jpg").arg(journal);
            writeFile(step.temporary, QByteArray::number(journal));
            // The step records the device and inode of the temporary file, read with lstat.
            struct stat status;
            QCOMPARE(::lstat(QFile::encodeName(step.temporary).constData(), &status), 0);
            step.device = quint64(status.st_dev);
            step.inode = quint64(status.st_ino);
            // Let go without being cleared: as a killed rename leaves it.
            IQRenameJournal left;
            QVERIFY(left.record({step}));
            files << step.source;
        }
        Browser browser;
        // All at once, in one box.
        QTRY_VERIFY_WITH_TIMEOUT(!browser.recoveries.isEmpty(), kWaitBoundMs);
        QCOMPARE(browser.recoveries.size(), 1);
        const auto& [text, details] = browser.recoveries.first();
        // Three records of one file each are told in one box with their files summed, and each
        // file is back under its old name with its own content.
        QCOMPARE(text, QStringLiteral("3 renames were cut short. 3 file(s) were given their old names back."));
        QCOMPARE(details.split(QLatin1Char('\n')).size(), 3);
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(readFile(files.at(i)), QByteArray::number(i));
    }

    // A record not acted on still tells which files stay hidden, and where.
    void setAsideRecordNamesHiddenFiles()
    {
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        // Two of the three files the record names exist under their hidden names; c.png's hidden
        // name does not.
        writeFile(dir.filePath(".a.png.renaming"), "a");
        writeFile(dir.filePath(".b.png.renaming"), "b");
        // No file ids: not as the rename writes a record.
        QVERIFY(QDir().mkpath(IQRenameJournal::folder()));
        // A record written by hand, with "?" in place of the file ids.
        const QString record = IQRenameJournal::folder() + QStringLiteral("/renaming-2147483646.json");
        writeFile(record, R"({"folders":[{"folder":")" + QFile::encodeName(folder)
                              + R"(","steps":[["a.png",".a.png.renaming","x.png","?"],)"
                                R"(["b.png",".b.png.renaming","y.png","?"],["c.png",".c.png.renaming","z.png","?"]]}]})");
        Browser browser;
        QTRY_VERIFY_WITH_TIMEOUT(!browser.recoveries.isEmpty(), kWaitBoundMs);
        const auto& [text, details] = browser.recoveries.first();
        // The record is set aside instead of being acted on. Only the two hidden files that exist
        // are counted, and the box is a warning.
        QCOMPARE(text, QStringLiteral("The record of a rename that was cut short was set aside unread, as it does "
                                      "not describe a rename this program made. 2 file(s) named in a record set "
                                      "aside stay under a hidden name; the details say where."));
        QCOMPARE(details, QStringLiteral("The record is kept as %1.set-aside.\n%2/a.png is still hidden as "
                                         "%2/.a.png.renaming\n%2/b.png is still hidden as %2/.b.png.renaming")
                              .arg(record, folder));
        QVERIFY(browser.warned);
        // Removing the set-aside copy keeps it out of the tests that follow.
        QFile::remove(record + QStringLiteral(".set-aside"));
    }

    void recoveryBoxNamesEveryFile_data()
    {
        // Each report goes straight to showRecovered, so the rows describe outcomes without any
        // files on disk.
        QTest::addColumn<IQRenameRecovery::Report>("report");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("offersStop");

        using Outcome = IQRenameRecovery::Outcome;
        IQRenameRecovery::Report mixed;
        mixed.outcome = Outcome::Incomplete;
        // files are the files moved. placed are those whose names were settled, told as "is now"
        // when the name changed and "keeps its name" when it did not.
        mixed.files = {{"/p/b.jpg", "/p/b.jpg", 0, true}};
        mixed.placed = {{"/p/a.jpg", "/p/n_1.jpg", 0, true}, {"/p/c.jpg", "/p/c.jpg", 0, true}};
        QTest::newRow("neither way open, nothing left hidden")
            << mixed
            << "A rename that was cut short could be neither finished nor undone. 1 file(s) were moved; the details "
               "say where. 1 file(s) now have their new names and the others their old ones, as other files hold "
               "names the rest need; the details name each."
            << "/p/b.jpg → /p/b.jpg\n/p/a.jpg is now /p/n_1.jpg\n/p/c.jpg keeps its name" << false;
        IQRenameRecovery::Report gone;
        gone.outcome = Outcome::Undone;
        gone.files = {{"/p/b.jpg", "/p/b.jpg", 0, true}};
        // A gone file with a new path names that path as possibly the file; one with an empty path
        // is only said to be missing.
        gone.gone = {{"/p/a.jpg", "/p/n_1.jpg", 0, false}, {"/p/c.jpg", QString(), 0, false}};
        QTest::newRow("files found under none of their names")
            << gone
            << "A rename that was cut short has been undone: 1 file(s) were given their old names back. 2 file(s) were "
               "found under none of their names: another program moved or deleted them; the details name them."
            << "/p/b.jpg → /p/b.jpg\n/p/a.jpg was found under none of its names; /p/n_1.jpg may be it, saved over by "
               "another program\n/p/c.jpg was found under none of its names"
            << false;
        IQRenameRecovery::Report damaged;
        damaged.outcome = Outcome::Undone;
        // A damaged report puts a sentence in front of the text and the set-aside record's path at
        // the top of the details.
        damaged.damaged = true;
        damaged.journal = "/data/renaming-7.json.set-aside";
        damaged.files = {{"/p/a.jpg", "/p/a.jpg", 0, true}};
        QTest::newRow("record cut short")
            << damaged
            << "The record of a rename that was cut short was damaged and was read as far as it could be; the files "
               "it had hidden were looked for by their hidden names. A rename that was cut short has been undone: 1 "
               "file(s) were given their old names back."
            << "The record is kept as /data/renaming-7.json.set-aside.\n/p/a.jpg → /p/a.jpg" << false;
        IQRenameRecovery::Report readOnly;
        readOnly.outcome = Outcome::Incomplete;
        // Stuck files get one sentence per reason: EROFS reads as a read-only disk, and 0 as names
        // held by other files.
        readOnly.stuck = {{"/p/a.jpg", "/p/.a.jpg.renaming-0123456789ab", 0, false, EROFS},
                          {"/p/b.jpg", "/p/.b.jpg.renaming-0123456789ab", 0, false, 0}};
        QTest::newRow("disk back read-only")
            << readOnly
            << "A rename that was cut short could be neither finished nor undone. 1 file(s) stay under a hidden "
               "name, as other files hold both their names; the next start or rename tries again. 1 file(s) stay "
               "under a hidden name, as their disk is read-only; the next start or rename tries again."
            << "/p/a.jpg is still hidden as /p/.a.jpg.renaming-0123456789ab\n/p/b.jpg is still hidden as "
               "/p/.b.jpg.renaming-0123456789ab"
            << false;
        IQRenameRecovery::Report another;
        another.outcome = Outcome::Incomplete;
        // ESTALE reads as another folder or disk standing at the path, and it is the only row here
        // that offers Stop Looking.
        another.stuck = {{"/p/a.jpg", QString(), 0, false, ESTALE}};
        another.journal = "/data/renaming-7-0123456789ab.journal";
        QTest::newRow("another folder at its path")
            << another
            << "A rename that was cut short could not be put right yet. 1 file(s) are out of reach: another folder or "
               "disk now stands where their folder was. The record is kept, and the next start or rename looks for "
               "them there again; the details say where they were. If their folder was deleted for good, Stop "
               "Looking sets the record aside."
            << "/p/a.jpg was not found where it was; the next start or rename looks for it there again" << true;
    }

    // Every recovery box counts and names each file under the name it has now.
    void recoveryBoxNamesEveryFile()
    {
        QFETCH(IQRenameRecovery::Report, report);
        QFETCH(QString, text);
        QFETCH(QString, details);
        QFETCH(bool, offersStop);
        Browser browser;
        // Every row of this table ends as a warning.
        browser.showRecovered({report});
        QCOMPARE(browser.recoveries.size(), 1);
        QCOMPARE(browser.recoveries.first().first, text);
        QCOMPARE(browser.recoveries.first().second, details);
        QVERIFY(browser.warned);
        QCOMPARE(browser.offeredStop, offersStop);
    }

    // A rename cut short whose folder is out of reach (its disk not mounted,
    // the mount point left empty) is told with where each file was; the box
    // offers to stop looking, which sets the record aside for good.
    void folderOutOfReachToldUntilForgotten()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("disk"));
        const QString folder = QFileInfo(dir.filePath("disk")).canonicalFilePath();
        IQRenameJournal::Step step;
        step.source = folder + QStringLiteral("/a.png");
        // The file exists only under its temporary name, in a subfolder that plays the part of the
        // disk.
        step.temporary = folder + QLatin1Char('/') + IQRenameJournal::temporaryName("a.png");
        step.target = folder + QStringLiteral("/renamed_1.png");
        writeFile(step.temporary, "a");
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(step.temporary).constData(), &status), 0);
        step.device = quint64(status.st_dev);
        step.inode = quint64(status.st_ino);
        QString record;
        {
            // Let go without being cleared: as a killed rename leaves it.
            IQRenameJournal left;
            QVERIFY(left.record({step}));
            record = left.file();
        }
        // The disk goes away, its mount point stays empty.
        QVERIFY(QFile::rename(folder, dir.filePath("away")));
        QVERIFY(QDir().mkdir(folder));

        // The run that keeps looking must come first: it leaves the record in place, so the second
        // run still finds it and can set it aside.
        for (const bool stop : {false, true}) {
            Browser browser;
            browser.stopLooking = stop;
            QTRY_VERIFY_WITH_TIMEOUT(!browser.recoveries.isEmpty(), kWaitBoundMs);
            const auto& [text, details] = browser.recoveries.first();
            QCOMPARE(text, QStringLiteral("A rename that was cut short could not be put right yet. 1 file(s) were not "
                                          "found where they were, as their folder is gone, moved, empty or on a disk "
                                          "that is not mounted. The record is kept, and the next start or rename "
                                          "looks for them there again; the details say where they were. If their "
                                          "folder was deleted for good, Stop Looking sets the record aside."));
            QCOMPARE(details, QStringLiteral("%1/a.png was not found where it was; the next start or rename looks for "
                                             "it there again")
                                  .arg(folder));
            QVERIFY(browser.warned);
            QVERIFY(browser.offeredStop);
            // The record stays when Stop Looking is declined and is gone once it is accepted.
            QCOMPARE(QFile::exists(record), !stop);
        }
        // Setting aside renames the record with .set-aside. Afterwards no recovery is left to run,
        // and the hidden file remains untouched in the moved folder.
        QVERIFY(QFile::exists(record + QStringLiteral(".set-aside")));
        QVERIFY(IQRenameRecovery::recoverAll().isEmpty());
        QCOMPARE(readFile(dir.filePath("away/.a.png.renaming")), QByteArray("a"));
        QFile::remove(record + QStringLiteral(".set-aside"));
    }

    // Without a saved plan the rename does not start, and says where it could not save it.
    void unsavedPlanSaysWhy()
    {
        QTemporaryDir dir;
        const QStringList files{dir.filePath("a.png"), dir.filePath("b.png")};
        for (const QString& file : files)
            writeImage(file);
        const QString journals = IQRenameJournal::folder();
        // Any records left by earlier tests go with the folder.
        QVERIFY(QDir(journals).removeRecursively());
        QVERIFY(QDir().mkpath(QFileInfo(journals).path()));
        // A plain file at the records folder's path, so the plan cannot be saved there.
        writeFile(journals, "in the way");
        Browser browser;
        browser.addFiles(files);
        browser.thumbs()->selectAll();
        QTest::mouseClick(child<QToolButton>(browser, "batchRenameButn"), Qt::LeftButton);
        QTRY_COMPARE(browser.failures.size(), 1);
        // Removed before the checks, so a failing check does not leave it in the way of later
        // tests.
        QFile::remove(journals);
        QVERIFY2(browser.failures.first().startsWith("No file was renamed: the plan"), qPrintable(browser.failures.first()));
        QVERIFY(browser.failures.first().contains(journals));
        // No file was touched: the folder holds only the two originals, hidden entries included,
        // and the rows are unchanged.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.png", "b.png"}));
        QCOMPARE(browser.allFiles(), files);
    }
};

// QTEST_MAIN supplies main for the test object; the .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestImageBrowserFrame)
#include "tst_iqimagebrowserframe.moc"
