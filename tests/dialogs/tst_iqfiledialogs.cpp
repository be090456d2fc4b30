/*
 * Drives the application's file-dialog helpers as a user would. Each test registers a whenModal
 * callback on a local guard object and then calls the helper. Inside the modal loop the callback
 * types into the file name field, steps the filter combo, answers any nested QMessageBox and
 * queues accept or reject. What the callback saw (caption, filters, selected filter, file mode)
 * goes into locals. After the helper returns, those locals are compared, together with its return
 * code and the out-parameter. Out-parameters start as "unchanged" so a rejected dialog can be
 * shown to leave them alone.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "dialogs/iqfiledialogs.h"
#include "tests/testsupport/modaldialogs.h"

namespace {

// Sets the text of the child named "fileNameEdit" directly instead of sending keystrokes; the
// later accept reads it as the typed name.
void typeName(QFileDialog* dialog, const QString& name)
{
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

void acceptLater(QFileDialog* dialog)
{
    // Queued, so accept runs from the event loop after the current callback has returned and
    // anything it set up afterwards is already in place.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

// Moves the filter choice down as a user would with the keyboard.
void chooseFilterDown(QFileDialog* dialog, int steps)
{
    // Zero or negative steps press nothing; saveImage handles negative counts with Up presses
    // itself.
    auto combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Writes a single byte so the file exists and is not empty; the QFile destructor closes it.
void touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

} // namespace

// The dialog tests share one temporary folder for the whole run, so files made by one test
// (exists.gif, taken.gif) are still there for later ones.
class TestIQFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveImage_data();
    void saveImage();
    void saveImageAsksBeforeReplacing();
    void saveImageCancel();
    void savePdf();
    void saveGif();
    void selectFolder();
    void openImages();
    void openShowsUpperCaseSuffixes();

private:
    // Created once per test object; every test except the two open tests builds its paths under
    // it.
    QTemporaryDir m_dir;
};

void TestIQFileDialogs::initTestCase()
{
    // Test mode points the standard locations at test-only folders, so the run does not touch the
    // user's own paths.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestIQFileDialogs::saveImage_data()
{
    // Filter passed to the helper; an empty string leaves the helper's default, which the rows
    // expect to be JPEG.
    QTest::addColumn<QString>("preselect");
    // Positive values press Down that many times, negative values press Up.
    QTest::addColumn<int>("filterSteps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("startFilter");
    QTest::addColumn<QString>("fileName");

    const QString jpeg = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
    const QString gif = QStringLiteral("GIF image (*.gif)");
    // The typed name has no suffix, so the expected result gets the suffix of the filter in use:
    // "out" under JPEG becomes "out.jpg".
    QTest::newRow("default jpeg") << QString() << 0 << "out" << jpeg << "out.jpg";
    QTest::newRow("gif preselected") << gif << 0 << "out" << gif << "out.gif";
    // The rows fix the helper's filter order as the test expects it: one Down from JPEG is PNG,
    // four are WebP, and one Up from GIF is BMP.
    QTest::newRow("user picks png") << QString() << 1 << "out" << jpeg << "out.png";
    QTest::newRow("user picks webp") << QString() << 4 << "out" << jpeg << "out.webp";
    QTest::newRow("user moves from gif to bmp") << gif << -1 << "out" << gif << "out.bmp";
    // A typed name that already has a suffix keeps it even though GIF is selected.
    QTest::newRow("own suffix kept") << gif << 0 << "x.png" << gif << "x.png";
}

void TestIQFileDialogs::saveImage()
{
    QFETCH(QString, preselect);
    QFETCH(int, filterSteps);
    QFETCH(QString, typed);
    QFETCH(QString, startFilter);
    QFETCH(QString, fileName);

    QObject guard;
    QString shownFilter;
    QString caption;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        // Read before any key press, so it shows the filter the helper itself selected.
        shownFilter = dialog->selectedNameFilter();
        caption = dialog->windowTitle();
        auto combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // For -1 this presses Up once, and the Down loop in chooseFilterDown then runs zero times.
        for (int i = 0; i < -filterSteps; ++i)
            QTest::keyClick(combo, Qt::Key_Up);
        chooseFilterDown(dialog, filterSteps);
        typeName(dialog, typed);
        acceptLater(dialog);
    });
    // Sentinel value: on acceptance the helper must overwrite it with the full path.
    QString path = QStringLiteral("unchanged");
    QCOMPARE(getSaveImageFileName(nullptr, path, m_dir.path(), preselect), int(QDialog::Accepted));
    QCOMPARE(shownFilter, startFilter);
    QCOMPARE(caption, QStringLiteral("IDS_SAVE_FILE"));
    // For "default jpeg" this is m_dir.filePath("out.jpg"), a path inside the start folder.
    QCOMPARE(path, m_dir.filePath(fileName));
}

void TestIQFileDialogs::saveImageAsksBeforeReplacing()
{
    // Puts a file in the way so that accepting "exists" under the GIF filter needs an overwrite
    // answer.
    touch(m_dir.filePath(QStringLiteral("exists.gif")));
    QObject guard;
    QString question;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        // Registered only once the file dialog is up, so it catches the confirmation box that
        // follows the accept. dialog is captured by value so the inner lambda can still reach it.
        whenModal<QMessageBox>(&guard, [&, dialog](QMessageBox* box) {
            question = box->text();
            // Refusing to overwrite leaves the file dialog open, so it is rejected on the next
            // event loop pass. That makes the helper return Rejected.
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        typeName(dialog, QStringLiteral("exists"));
        acceptLater(dialog);
    });
    QString path = QStringLiteral("unchanged");
    QCOMPARE(getSaveImageFileName(nullptr, path, m_dir.path(), QStringLiteral("GIF image (*.gif)")),
             int(QDialog::Rejected));
    // The question must name the full file, with the ".gif" suffix added to the typed "exists".
    QVERIFY2(question.contains(QStringLiteral("exists.gif")), qPrintable(question));
    QCOMPARE(path, QStringLiteral("unchanged"));
}

void TestIQFileDialogs::saveImageCancel()
{
    QObject guard;
    whenModal<QFileDialog>(&guard, [](QFileDialog* dialog) {
        typeName(dialog, QStringLiteral("never"));
        // Rejects after typing, to show a typed but unaccepted name never reaches the
        // out-parameter.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    QString path = QStringLiteral("unchanged");
    QCOMPARE(getSaveImageFileName(nullptr, path, m_dir.path(), QString()), int(QDialog::Rejected));
    QCOMPARE(path, QStringLiteral("unchanged"));
}

void TestIQFileDialogs::savePdf()
{
    QObject guard;
    QString caption;
    QStringList filters;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        typeName(dialog, QStringLiteral("doc"));
        acceptLater(dialog);
    });
    QString path;
    // The caption comes from the caller here; the input path starts empty.
    QCOMPARE(getSavePdfFileName(nullptr, QStringLiteral("Export PDF"), path, m_dir.path()), int(QDialog::Accepted));
    QCOMPARE(caption, QStringLiteral("Export PDF"));
    // Exactly one filter is offered, so the suffix added to "doc" can only be ".pdf".
    QCOMPARE(filters, QStringList { QStringLiteral("PDF (*.pdf)") });
    QCOMPARE(path, m_dir.filePath(QStringLiteral("doc.pdf")));
}

void TestIQFileDialogs::saveGif()
{
    // Shared folder, distinct name from exists.gif, so the two replace tests do not depend on each
    // other's files.
    touch(m_dir.filePath(QStringLiteral("taken.gif")));
    QObject guard;
    bool asked = false;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        whenModal<QMessageBox>(&guard, [&](QMessageBox* box) {
            asked = true;
            // Agreeing to overwrite lets the accept go through, so the helper returns Accepted
            // with the existing file's path.
            box->button(QMessageBox::Yes)->click();
        });
        typeName(dialog, QStringLiteral("taken"));
        acceptLater(dialog);
    });
    QString path;
    QCOMPARE(getSaveGifFileName(nullptr, QStringLiteral("Save"), path, m_dir.path()), int(QDialog::Accepted));
    QVERIFY(asked);
    QCOMPARE(path, m_dir.filePath(QStringLiteral("taken.gif")));
}

void TestIQFileDialogs::selectFolder()
{
    // mkpath creates both levels, so the dialog opens in "pick" and can see "inner".
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pick/inner")));
    const QString start = m_dir.filePath(QStringLiteral("pick"));
    QObject guard;
    QString caption;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        mode = dialog->fileMode();
        // In Directory mode, accepting a typed subfolder name selects that folder rather than the
        // start folder.
        typeName(dialog, QStringLiteral("inner"));
        acceptLater(dialog);
    });
    QString folder = QStringLiteral("unchanged");
    // The global scope operator is needed because the test slot of the same name hides the free
    // function.
    QCOMPARE(::selectFolder(nullptr, folder, start), int(QDialog::Accepted));
    QCOMPARE(caption, QStringLiteral("IDS_SELECT_FOLDER"));
    QCOMPARE(mode, QFileDialog::Directory);
    QCOMPARE(folder, m_dir.filePath(QStringLiteral("pick/inner")));

    // A second registration on the same guard handles the second modal dialog in this test.
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    folder = QStringLiteral("unchanged");
    QCOMPARE(selectFolderUntitled(nullptr, folder, start), int(QDialog::Rejected));
    // Without a caption Qt titles the dialog itself.
    QVERIFY(caption != QStringLiteral("IDS_SELECT_FOLDER"));
    QCOMPARE(folder, QStringLiteral("unchanged"));
}

void TestIQFileDialogs::openImages()
{
    // Its own folder, so only the two PNGs are present and the shared folder's files cannot
    // interfere.
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a.png")));
    touch(dir.filePath(QStringLiteral("b.png")));
    QObject guard;
    QStringList filters;
    QString caption;
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        caption = dialog->windowTitle();
        // Several names go into the file name field as quoted strings separated by spaces, which
        // is how QFileDialog accepts a multiple selection.
        typeName(dialog, QStringLiteral("\"a.png\" \"b.png\""));
        acceptLater(dialog);
    });
    QStringList files;
    QCOMPARE(getOpenImageFileNames(nullptr, files, dir.path(), QFileDialog::ExistingFiles), int(QDialog::Accepted));
    QCOMPARE(caption, QStringLiteral("Open File"));
    QCOMPARE(filters.size(), 1);
    QVERIFY(filters.constFirst().startsWith(QStringLiteral("All Images (")));
    // Sorted because the order of the returned names is not relied on.
    files.sort();
    QCOMPARE(files, (QStringList { dir.filePath(QStringLiteral("a.png")), dir.filePath(QStringLiteral("b.png")) }));
}

// Camera files come with upper-case suffixes; the lower-case filter must
// still list them on a case-sensitive file system.
void TestIQFileDialogs::openShowsUpperCaseSuffixes()
{
    QTemporaryDir dir;
    // Mixed-case suffixes, including a raw camera extension, all expected to pass the image
    // filter.
    const QStringList images = { "IMG_0001.CR2", "PHOTO.JPG", "a.png" };
    for (const QString& name : images)
        touch(dir.filePath(name));
    // Not an image; if the filter let it through, four rows would be shown and the final compare
    // would fail.
    touch(dir.filePath(QStringLiteral("notes.txt")));

    QObject guard;
    QStringList shown;
    // The file system model fills the list asynchronously, so this reads the rows under the view's
    // root index and retries every 10 ms, up to 500 times. It rejects the dialog once three rows
    // appear or the retries run out. A std::function is used so the lambda can call itself through
    // its reference capture. It stays valid because the helper does not return until the reject.
    std::function<void(QFileDialog*, int)> collect = [&](QFileDialog* dialog, int tries) {
        auto view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QAbstractItemModel* model = view->model();
        shown.clear();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            shown << model->index(row, 0, view->rootIndex()).data().toString();
        // Stops at three rows or more; a row count below that with tries left schedules another
        // look.
        if (shown.size() < images.size() && tries > 0)
            QTimer::singleShot(10, dialog, [&collect, dialog, tries] { collect(dialog, tries - 1); });
        else
            dialog->reject();
    };
    whenModal<QFileDialog>(&guard, [&](QFileDialog* dialog) { collect(dialog, 500); });
    QStringList files;
    // The dialog is only ever rejected here, so the out-list must stay empty.
    QCOMPARE(getOpenImageFileNames(nullptr, files, dir.path(), QFileDialog::ExistingFiles), int(QDialog::Rejected));
    shown.sort();
    QCOMPARE(shown, (QStringList { "IMG_0001.CR2", "PHOTO.JPG", "a.png" }));
    QVERIFY(files.isEmpty());
}

QTEST_MAIN(TestIQFileDialogs)
#include "tst_iqfiledialogs.moc"
