/*
 * Drives the batch rename dialog through its widgets and checks both its preview table and the
 * files the rename worker leaves on disk. Each test builds a dialog over a caller-owned
 * IQConvertSettings record, edits fields with simulated keys, clicks or direct setters, then reads
 * back the table columns, the record and the dialog's public mode and outputDir members. The
 * end-to-end tests pass the same file list, record, outputDir and mode to IQRenameThread and
 * compare the resulting files with the names the table listed. Every case works in its own
 * subfolder from freshDir, so no test sees another's files.
 */
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "core/iqsettings.h"
#include "dialogs/iqbatchrenamedialog.h"
#include "pipeline/iqconvertsettings.h"
#include "pipeline/iqrenamethread.h"
#include "tests/testsupport/childwidgets.h"
#include "tests/testsupport/plainuser.h"
#include "tests/testsupport/renamefixtures.h"
#include "tests/testsupport/testfiles.h"

namespace {

// Clicks Rename and returns the warning it raised, or an empty text.
QString clickRename(IQBatchRenameDialog& dialog)
{
    // The watcher is given a local guard object, so whatever whenModal attaches to it goes no
    // further than this one click.
    QObject guard;
    QString warning;
    // The handler must be armed before the click: a modal box would block inside click() until
    // dismissed, so the handler saves its text and presses Ok to let the click return.
    whenModal<QMessageBox>(&guard, [&](QMessageBox* box) {
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    }, 20);
    // convertButton is the button labelled Rename, as formAndStart checks.
    child<QPushButton>(&dialog, "convertButton")->click();
    // A warning pops up at once if it comes at all; give the poller its tries.
    QTest::qWait(0);
    // Stays empty when no box appeared within the poller's tries, which the callers treat as
    // "accepted without complaint".
    return warning;
}

// Runs the rename worker as the browser does after an accepted dialog.
QList<RenameResult> runWorker(const QStringList& files, IQConvertSettings* settings,
                              const IQBatchRenameDialog& dialog)
{
    // The worker reads the dialog's final outputDir and mode, so tests that change either after
    // acceptance must do so before calling this.
    IQRenameThread worker(files, settings, dialog.outputDir, dialog.mode);
    return runRenameWorker(&worker);
}

// Only plain files, sorted by name, so results compare directly with sorted name lists; subfolders
// are left out.
QStringList fileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Each private slot is a QtTest case, run in declaration order; a slot ending in _data supplies
// the rows for the slot of the same name.
class TestIQBatchRenameDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formAndStart();
    void newNames_data();
    void newNames();
    void tableFollowsEveryEdit();
    void validatorRefuses_data();
    void validatorRefuses();
    void lengthLimits();
    void modeShowsFolderRow();
    void renameChecksFolderOnlyWhenCopying_data();
    void renameChecksFolderOnlyWhenCopying();
    void readOnlyFolderWarns();
    void cancelRejects();
    void recordCarriesOver();
    void selectFolderStoresChoice();
    void renamedInPlaceAsListed();
    void copiedIntoFolderAsListed();
    void collisionsNeverReplace();
    void renumberedAsPreviewed();
    void failuresLeaveFilesAlone();

private:
    // One temporary root for all cases, removed with the test object; freshDir carves subfolders
    // out of it.
    QTemporaryDir tmp;
    // Only ever incremented, so each freshDir call yields a name not used before in this run.
    int counter = 0;
    QString freshDir();
};

// Runs once before every case; test mode points standard paths at test locations, so settings
// stored under them stay apart from the user's own.
void TestIQBatchRenameDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(tmp.isValid());
    // The read-only check briefly runs as an unprivileged user, who must reach it.
    QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755));
}

// Returns tmp/d1, tmp/d2 and so on; mkpath's result is not checked, so callers that need the
// folder rely on it being created.
QString TestIQBatchRenameDialog::freshDir()
{
    const QString path = tmp.filePath(QStringLiteral("d%1").arg(++counter));
    QDir().mkpath(path);
    return path;
}

void TestIQBatchRenameDialog::formAndStart()
{
    // The stored folder must already exist, because the dialog is expected to start with it as
    // outputDir.
    const QString stored = freshDir();
    IQSettings::instance()->setLastBatchRenameDir(stored);
    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Batch Rename"));
    // Equal minimum and maximum sizes pin the dialog at 800x480.
    QCOMPARE(dialog.minimumSize(), QSize(800, 480));
    QCOMPARE(dialog.maximumSize(), QSize(800, 480));
    QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
    QCOMPARE(dialog.mode, 0);
    QCOMPARE(dialog.outputDir, stored);
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->text(), stored);
    // The tooltip is compared after turning its HTML into plain text, so any markup around the
    // path does not matter.
    QCOMPARE(QTextDocumentFragment::fromHtml(child<QLineEdit>(&dialog, "outputEdit")->toolTip()).toPlainText(),
             stored);
    QCOMPARE(child<QLineEdit>(&dialog, "newNameEdit")->text(), QStringLiteral("Photo"));
    QCOMPARE(child<QLineEdit>(&dialog, "newNameEdit")->placeholderText(), QStringLiteral("Original name"));
    QCOMPARE(child<QSpinBox>(&dialog, "startSpinBox")->value(), 1);
    QCOMPARE(child<QSpinBox>(&dialog, "startSpinBox")->maximum(), 99);
    QCOMPARE(child<QPushButton>(&dialog, "convertButton")->text(), QStringLiteral("Rename"));
    // The raw IDS_ keys show that no translation is loaded in this test.
    QCOMPARE(child<QPushButton>(&dialog, "selectButton")->text(), QStringLiteral("IDS_SELECT"));
    QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QStringLiteral("IDS_CANCEL"));
    const QAbstractItemModel* model = child<QTableView>(&dialog, "tableView")->model();
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("New name"));
    QVERIFY(child<QRadioButton>(&dialog, "radioButton")->isChecked());
    // isVisibleTo judges against the dialog itself, so it works although the dialog is never
    // shown: the folder row is hidden in mode 0.
    QVERIFY(!child<QWidget>(&dialog, "outputWidget")->isVisibleTo(&dialog));
}

// Rows give the input files, the three text fields, the start number and the expected "New name"
// column.
void TestIQBatchRenameDialog::newNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");

    const QStringList two{"/p/IMG_1.jpg", "/p/IMG_2.png"};
    // New names are prefix, name, suffix, "_" and a counter that starts at start and grows by one
    // per row, then the original extension: Photo with start 1 gives Photo_1.jpg and Photo_2.png.
    QTest::newRow("defaults") << two << "" << "" << "Photo" << 1
                              << QStringList{"Photo_1.jpg", "Photo_2.png"};
    // x + Photo + y with start 10 gives xPhotoy_10.jpg, then xPhotoy_11.png.
    QTest::newRow("all parts, start 10") << two << "x" << "y" << "Photo" << 10
                                         << QStringList{"xPhotoy_10.jpg", "xPhotoy_11.png"};
    // The whole name before the last dot, as the worker will name it.
    QTest::newRow("own names keep inner dots")
        << QStringList{"/p/a.b.jpg", "/p/IMG_2.png"} << "" << "" << "" << 1
        << QStringList{"a.b_1.jpg", "IMG_2_2.png"};
    // A file without a dot gets no trailing dot or extension.
    QTest::newRow("no extension gets none") << QStringList{"/p/README"} << "" << "" << "Photo" << 1
                                            << QStringList{"Photo_1"};
    // Checks that percent sequences in any field come out as typed rather than being replaced the
    // way QString::arg would replace them.
    QTest::newRow("percent signs stay literal") << QStringList{"/p/x.jpg"} << "%1" << "%2" << "n%3" << 5
                                                << QStringList{"%1n%3%2_5.jpg"};
    // The extension keeps its upper case, and 99, the spin box maximum, is still accepted as a
    // start.
    QTest::newRow("suffix case kept") << QStringList{"/p/X.JPEG"} << "" << "" << "" << 99
                                      << QStringList{"X_99.JPEG"};
}

void TestIQBatchRenameDialog::newNames()
{
    QFETCH(QStringList, files);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, newName);
    QFETCH(int, start);
    QFETCH(QStringList, expected);

    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);

    QTest::keyClicks(child<QLineEdit>(&dialog, "prefixEdit"), prefix);
    QTest::keyClicks(child<QLineEdit>(&dialog, "suffixEdit"), suffix);
    // The field starts with Photo from the record, so it is cleared first; with the empty newName
    // row it stays empty and each file's own base name is used.
    child<QLineEdit>(&dialog, "newNameEdit")->clear();
    QTest::keyClicks(child<QLineEdit>(&dialog, "newNameEdit"), newName);
    child<QSpinBox>(&dialog, "startSpinBox")->setValue(start);

    QStringList names;
    for (const QString& f : files)
        names.append(QFileInfo(f).fileName());
    // Column 0 lists only the file names, without their folders.
    QCOMPARE(column(&dialog, 0), names);
    QCOMPARE(column(&dialog, 1), expected);
    // The record reflects the edits straight away, with no button pressed, so the dialog writes
    // into the caller's settings as the user types.
    QCOMPARE(record.renamePrefix, prefix);
    QCOMPARE(record.renameSuffix, suffix);
    QCOMPARE(record.renameNewName, newName);
    QCOMPARE(record.renameStart, start);
}

// Each single keystroke or spin step must refresh the whole preview at once.
void TestIQBatchRenameDialog::tableFollowsEveryEdit()
{
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles({"/p/one.jpg", "/p/two.png"});
    QCOMPARE(column(&dialog, 1), (QStringList{"one_1.jpg", "two_2.png"}));

    auto* edit = child<QLineEdit>(&dialog, "newNameEdit");
    // Key_T without Shift types a lowercase t.
    QTest::keyClick(edit, Qt::Key_T);
    QCOMPARE(column(&dialog, 1), (QStringList{"t_1.jpg", "t_2.png"}));
    QTest::keyClick(edit, Qt::Key_R);
    QCOMPARE(column(&dialog, 1), (QStringList{"tr_1.jpg", "tr_2.png"}));
    // Key_Up raises the start from 1 to 2, moving every number up by one.
    QTest::keyClick(child<QSpinBox>(&dialog, "startSpinBox"), Qt::Key_Up);
    QCOMPARE(column(&dialog, 1), (QStringList{"tr_2.jpg", "tr_3.png"}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Two Backspaces empty the name again, so the original names return but keep the new start of
    // 2.
    QCOMPARE(column(&dialog, 1), (QStringList{"one_2.jpg", "two_3.png"}));
    // Column 0 never changes.
    QCOMPARE(column(&dialog, 0), (QStringList{"one.jpg", "two.png"}));
}

void TestIQBatchRenameDialog::validatorRefuses_data()
{
    QTest::addColumn<QString>("character");
    // One row per character, each row named after the character it tests.
    for (const char* c : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestIQBatchRenameDialog::validatorRefuses()
{
    QFETCH(QString, character);
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    for (const char* name : {"prefixEdit", "suffixEdit", "newNameEdit"}) {
        auto* edit = child<QLineEdit>(&dialog, name);
        edit->clear();
        // Typing a, the bad character, then b: only the bad character is dropped.
        QTest::keyClicks(edit, QStringLiteral("a") + character + QStringLiteral("b"));
        QCOMPARE(edit->text(), QStringLiteral("ab"));

        // A paste passes through the same validator and is refused as a whole, so x and y are lost
        // too and the text stays ab.
        QApplication::clipboard()->setText(QStringLiteral("x") + character + QStringLiteral("y"));
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("ab"));
    }
    // The record keeps ab, the last text the validator accepted.
    QCOMPARE(record.renamePrefix, QStringLiteral("ab"));
    QCOMPARE(record.renameNewName, QStringLiteral("ab"));
}

// 80 characters are typed into each field; prefix and suffix stop at 32 and the new name at 64,
// and the extra keystrokes are dropped.
void TestIQBatchRenameDialog::lengthLimits()
{
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    const QString longText(80, QLatin1Char('n'));
    QTest::keyClicks(child<QLineEdit>(&dialog, "prefixEdit"), longText);
    QTest::keyClicks(child<QLineEdit>(&dialog, "suffixEdit"), longText);
    QTest::keyClicks(child<QLineEdit>(&dialog, "newNameEdit"), longText);
    QCOMPARE(record.renamePrefix.size(), 32);
    QCOMPARE(record.renameSuffix.size(), 32);
    QCOMPARE(record.renameNewName.size(), 64);
}

void TestIQBatchRenameDialog::modeShowsFolderRow()
{
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    // Shown so the simulated mouse clicks land on real, visible buttons.
    dialog.show();
    auto* folderRow = child<QWidget>(&dialog, "outputWidget");

    // radioButton_2 selects copying into a folder (mode 1) and reveals the folder row; radioButton
    // goes back to renaming in place (mode 0).
    QTest::mouseClick(child<QRadioButton>(&dialog, "radioButton_2"), Qt::LeftButton);
    QCOMPARE(dialog.mode, 1);
    QVERIFY(folderRow->isVisibleTo(&dialog));

    QTest::mouseClick(child<QRadioButton>(&dialog, "radioButton"), Qt::LeftButton);
    QCOMPARE(dialog.mode, 0);
    QVERIFY(!folderRow->isVisibleTo(&dialog));
}

// folderKind chooses how outputDir is spoiled; warning is the expected box text, or a null string
// when the dialog should accept.
void TestIQBatchRenameDialog::renameChecksFolderOnlyWhenCopying_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("folderKind");
    QTest::addColumn<QString>("warning");

    // In place the output folder is never checked, so even a missing or empty folder lets the
    // dialog accept.
    QTest::newRow("in place, vanished folder") << 0 << "vanished" << QString();
    QTest::newRow("in place, empty folder name") << 0 << "empty" << QString();
    QTest::newRow("copy, vanished folder") << 1 << "vanished" << "IDS_DIRECTORY_NOT_EXIST";
    QTest::newRow("copy, empty folder name") << 1 << "empty" << "IDS_DIRECTORY_NOT_EXIST";
    // A path that exists but is a plain file is reported the same way as a missing folder.
    QTest::newRow("copy, a plain file") << 1 << "file" << "IDS_DIRECTORY_NOT_EXIST";
    QTest::newRow("copy, writable folder") << 1 << "folder" << QString();
}

void TestIQBatchRenameDialog::renameChecksFolderOnlyWhenCopying()
{
    QFETCH(int, mode);
    QFETCH(QString, folderKind);
    QFETCH(QString, warning);

    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    // Shown so that isVisible can tell an accepted, hidden dialog from one kept open by a warning.
    dialog.show();
    if (mode == 1)
        child<QRadioButton>(&dialog, "radioButton_2")->click();
    QCOMPARE(dialog.mode, mode);

    const QString base = freshDir();
    // outputDir is set directly after the mode, bypassing the folder chooser.
    if (folderKind == QLatin1String("vanished")) {
        dialog.outputDir = base + QStringLiteral("/gone");
    } else if (folderKind == QLatin1String("empty")) {
        dialog.outputDir.clear();
    } else if (folderKind == QLatin1String("file")) {
        dialog.outputDir = base + QStringLiteral("/plain");
        writeFile(dialog.outputDir, "x");
    } else {
        dialog.outputDir = base;
    }

    QCOMPARE(clickRename(dialog), warning);
    // Without a warning the dialog accepts and hides; with one it stays open and result() still
    // reads Rejected, its value before any accept.
    if (warning.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    } else {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestIQBatchRenameDialog::readOnlyFolderWarns()
{
    const QString folder = freshDir();
    // All write bits are removed; read and traverse remain for owner, group and others.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                              | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.show();
    child<QRadioButton>(&dialog, "radioButton_2")->click();
    dialog.outputDir = folder;

    QString warning;
    bool reachable = true;
    {
        // The click happens only while PlainUser is alive; a privileged account could write to the
        // folder whatever its bits say, which would hide the warning. isDir confirms the folder is
        // still reachable under that identity.
        PlainUser user;
        if (user.ok() && QFileInfo(folder).isDir())
            warning = clickRename(dialog);
        else
            reachable = false;
    }
    // Restored before QSKIP or any failing compare can leave the function, so the temporary root
    // can still be removed afterwards.
    QFile::setPermissions(folder, QFile::Permissions(0x7755));
    if (!reachable)
        QSKIP("no unprivileged identity can reach the temporary folder here");
    QCOMPARE(warning, QStringLiteral("IDS_DIRECTORY_NOT_WRITEABLE"));
    QVERIFY(dialog.isVisible());
}

void TestIQBatchRenameDialog::cancelRejects()
{
    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.show();
    // The typed prefix reaches the record before Cancel is pressed, and cancelling does not undo
    // it.
    QTest::keyClicks(child<QLineEdit>(&dialog, "prefixEdit"), QStringLiteral("kept"));
    child<QPushButton>(&dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // What was typed stays in the caller's record.
    QCOMPARE(record.renamePrefix, QStringLiteral("kept"));
}

// A second dialog over the same record must start from the values the first one left in it.
void TestIQBatchRenameDialog::recordCarriesOver()
{
    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    {
        IQBatchRenameDialog first(&record, nullptr);
        QTest::keyClicks(child<QLineEdit>(&first, "prefixEdit"), QStringLiteral("x"));
        QTest::keyClicks(child<QLineEdit>(&first, "suffixEdit"), QStringLiteral("y"));
        child<QSpinBox>(&first, "startSpinBox")->setValue(10);
        QTest::mouseClick(child<QRadioButton>(&first, "radioButton_2"), Qt::LeftButton);
    }
    // Built after the first dialog is destroyed, so only the record links the two.
    IQBatchRenameDialog second(&record, nullptr);
    QCOMPARE(child<QLineEdit>(&second, "prefixEdit")->text(), QStringLiteral("x"));
    QCOMPARE(child<QLineEdit>(&second, "suffixEdit")->text(), QStringLiteral("y"));
    QCOMPARE(child<QLineEdit>(&second, "newNameEdit")->text(), QStringLiteral("Photo"));
    QCOMPARE(child<QSpinBox>(&second, "startSpinBox")->value(), 10);
    // The mode is not remembered.
    QCOMPARE(second.mode, 0);
    second.setFiles({"/p/a.jpg", "/p/b.jpg"});
    // Numbering starts at the remembered 10: xPhotoy_10.jpg, xPhotoy_11.jpg.
    QCOMPARE(column(&second, 1), (QStringList{"xPhotoy_10.jpg", "xPhotoy_11.jpg"}));
}

void TestIQBatchRenameDialog::selectFolderStoresChoice()
{
    const QString start = freshDir();
    // The folder name holds HTML-like markup, so the tooltip check passes only if the path is
    // shown literally rather than read as bold text.
    const QString chosen = start + QStringLiteral("/<b>out</b>");
    QVERIFY(QDir().mkpath(chosen));
    // The expected result is start plus the typed relative name, which holds only if the chooser
    // opens in the stored folder.
    IQSettings::instance()->setLastBatchRenameDir(start);

    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.show();
    QObject guard;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* chooser) {
        // fileNameEdit is the name field of Qt's widget-based file dialog; entering the relative
        // name picks that subfolder.
        chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("<b>out</b>"));
        // Queued so the handler returns before the chooser closes and its blocking exec call ends.
        QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
    });
    child<QPushButton>(&dialog, "selectButton")->click();
    QCOMPARE(dialog.outputDir, chosen);
    QCOMPARE(child<QLineEdit>(&dialog, "outputEdit")->text(), chosen);
    QCOMPARE(QTextDocumentFragment::fromHtml(child<QLineEdit>(&dialog, "outputEdit")->toolTip()).toPlainText(),
             chosen);
    // The choice is also kept as the last batch rename folder, for later dialogs.
    QCOMPARE(IQSettings::instance()->lastBatchRenameDir(), chosen);

    // A cancelled chooser changes nothing.
    whenModal<QFileDialog>(&guard, [&](QFileDialog* chooser) {
        // Rejecting must leave outputDir and the stored folder at the earlier choice.
        QMetaObject::invokeMethod(chooser, "reject", Qt::QueuedConnection);
    });
    child<QPushButton>(&dialog, "selectButton")->click();
    QCOMPARE(dialog.outputDir, chosen);
    QCOMPARE(IQSettings::instance()->lastBatchRenameDir(), chosen);
}

void TestIQBatchRenameDialog::renamedInPlaceAsListed()
{
    const QString folder = freshDir();
    QStringList files;
    for (const char* name : {"IMG_1.jpg", "a.b.png", "README"}) {
        files.append(folder + QLatin1Char('/') + QLatin1String(name));
        // Each file holds its own original name, so afterwards its content tells which original a
        // new name came from.
        writeFile(files.last(), name);
    }
    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);
    // With the name cleared, originals are kept behind the prefix: trip-IMG_1_1.jpg,
    // trip-a.b_2.png, trip-README_3.
    child<QLineEdit>(&dialog, "newNameEdit")->clear();
    QTest::keyClicks(child<QLineEdit>(&dialog, "prefixEdit"), QStringLiteral("trip-"));
    QCOMPARE(clickRename(dialog), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QStringList listed = column(&dialog, 1);
    // The listed names were captured before the worker ran; each result target must be the folder
    // plus the listed name in the same row.
    const QList<RenameResult> results = runWorker(files, &record, dialog);
    QCOMPARE(results.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(results.at(i).success);
        QCOMPARE(results.at(i).target, folder + QLatin1Char('/') + listed.at(i));
    }
    // Sorted because fileNames returns the folder's files in name order.
    QStringList expected = listed;
    expected.sort();
    QCOMPARE(fileNames(folder), expected);
    // trip-a.b_2.png holds a.b.png, so the second file got the second listed name.
    QCOMPARE(readFile(folder + QStringLiteral("/trip-a.b_2.png")), QByteArray("a.b.png"));
}

void TestIQBatchRenameDialog::copiedIntoFolderAsListed()
{
    const QString source = freshDir();
    const QString target = freshDir();
    const QStringList files{source + QStringLiteral("/x.jpg"), source + QStringLiteral("/y.tif")};
    writeFile(files.at(0), "first");
    writeFile(files.at(1), "second");
    // The stored last folder becomes the dialog's outputDir, so no chooser is needed.
    IQSettings::instance()->setLastBatchRenameDir(target);

    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);
    dialog.show();
    child<QRadioButton>(&dialog, "radioButton_2")->click();
    // The target exists and is writable, so no warning appears.
    QCOMPARE(clickRename(dialog), QString());
    QCOMPARE(dialog.outputDir, target);

    const QList<RenameResult> results = runWorker(files, &record, dialog);
    QCOMPARE(results.size(), 2);
    QVERIFY(results.at(0).success && results.at(1).success);
    // The listed names Photo_1.jpg and Photo_2.tif are already in name order, so they compare
    // directly with the target folder.
    QCOMPARE(fileNames(target), column(&dialog, 1));
    QCOMPARE(readFile(target + QStringLiteral("/Photo_2.tif")), QByteArray("second"));
    // Copies leave the originals where they were.
    QCOMPARE(fileNames(source), (QStringList{"x.jpg", "y.tif"}));
}

void TestIQBatchRenameDialog::collisionsNeverReplace()
{
    const QString folder = freshDir();
    const QStringList files{folder + QStringLiteral("/a.jpg"), folder + QStringLiteral("/b.jpg")};
    writeFile(files.at(0), "a");
    writeFile(files.at(1), "b");
    // A file outside the batch already holds the first wanted name, Photo_1.jpg.
    writeFile(folder + QStringLiteral("/Photo_1.jpg"), "precious");

    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);
    // The table shows the name the worker will use, marked as stepped past
    // the file outside the batch.
    QCOMPARE(column(&dialog, 1), (QStringList{"Photo_1_1.jpg", "Photo_2.jpg"}));
    const QAbstractItemModel* model = child<QTableView>(&dialog, "tableView")->model();
    // Only the stepped-past row gets a foreground colour and a tooltip; row 1 keeps its plain
    // look.
    QVERIFY(model->index(0, 1).data(Qt::ForegroundRole).isValid());
    QVERIFY(!model->index(0, 1).data(Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(!model->index(1, 1).data(Qt::ForegroundRole).isValid());
    QCOMPARE(clickRename(dialog), QString());

    const QList<RenameResult> results = runWorker(files, &record, dialog);
    QCOMPARE(results.size(), 2);
    QVERIFY(results.at(0).success);
    // The first file is stepped past the taken name to Photo_1_1.jpg, just as the table showed.
    QCOMPARE(QFileInfo(results.at(0).target).fileName(), QStringLiteral("Photo_1_1.jpg"));
    // The outside file keeps its content, so nothing was overwritten.
    QCOMPARE(readFile(folder + QStringLiteral("/Photo_1.jpg")), QByteArray("precious"));
    QCOMPARE(readFile(folder + QStringLiteral("/Photo_1_1.jpg")), QByteArray("a"));
    QCOMPARE(readFile(folder + QStringLiteral("/Photo_2.jpg")), QByteArray("b"));
}

// Files already named Photo_1 to Photo_3 are shifted to Photo_2 to Photo_4, so most targets are
// names held by other files in the same batch.
void TestIQBatchRenameDialog::renumberedAsPreviewed()
{
    const QString folder = freshDir();
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
        files << folder + QStringLiteral("/Photo_%1.jpg").arg(i);
        writeFile(files.last(), QByteArray::number(i));
    }
    IQConvertSettings record;
    record.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);
    child<QSpinBox>(&dialog, "startSpinBox")->setValue(2);
    const QStringList listed = column(&dialog, 1);
    // Photo_2.jpg and Photo_3.jpg already belong to batch files that will move away, so they count
    // as free: no _1 step and no marking.
    QCOMPARE(listed, (QStringList{"Photo_2.jpg", "Photo_3.jpg", "Photo_4.jpg"}));
    const QAbstractItemModel* model = child<QTableView>(&dialog, "tableView")->model();
    for (int row = 0; row < 3; ++row)
        QVERIFY(!model->index(row, 1).data(Qt::ForegroundRole).isValid());
    QCOMPARE(clickRename(dialog), QString());

    const QList<RenameResult> results = runWorker(files, &record, dialog);
    QCOMPARE(results.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(results.at(i).success);
        QCOMPARE(results.at(i).target, folder + QLatin1Char('/') + listed.at(i));
        // Photo_k ends up holding what Photo_(k-1) held, so no file was lost or overwritten along
        // the way.
        QCOMPARE(readFile(results.at(i).target), QByteArray::number(i + 1));
    }
    QCOMPARE(fileNames(folder), listed);
}

void TestIQBatchRenameDialog::failuresLeaveFilesAlone()
{
    // Files and folders can change between the dialog and the worker.
    const QString source = freshDir();
    const QString target = freshDir();
    const QStringList files{source + QStringLiteral("/kept.jpg"), source + QStringLiteral("/gone.jpg")};
    writeFile(files.at(0), "kept");
    writeFile(files.at(1), "gone");

    IQConvertSettings record;
    IQBatchRenameDialog dialog(&record, nullptr);
    dialog.setFiles(files);
    dialog.show();
    child<QRadioButton>(&dialog, "radioButton_2")->click();
    dialog.outputDir = target;
    // Accepted while both the file and the target folder still exist; they are removed only
    // afterwards.
    QCOMPARE(clickRename(dialog), QString());

    QVERIFY(QFile::remove(files.at(1)));
    QVERIFY(QDir(target).removeRecursively());
    QList<RenameResult> results = runWorker(files, &record, dialog);
    QCOMPARE(results.size(), 2);
    // With the target folder gone, copying fails for both files, including the one still present,
    // and the source folder is left untouched.
    QVERIFY(!results.at(0).success);
    QVERIFY(!results.at(1).success);
    QCOMPARE(fileNames(source), QStringList{"kept.jpg"});

    // In place, the missing file fails and the other is still renamed.
    dialog.mode = 0;
    results = runWorker(files, &record, dialog);
    QVERIFY(results.at(0).success);
    QVERIFY(!results.at(1).success);
    // The surviving file is renamed with its own name and counter 1; the missing one fails without
    // touching anything else.
    QCOMPARE(fileNames(source), QStringList{"kept_1.jpg"});
}

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestIQBatchRenameDialog)
#include "tst_iqbatchrenamedialog.moc"
