/*
 * Checks how IQFileBrowserFrame keeps its list of paths in step with the IQThumbsViewer grid it
 * receives through setThumbsViewer. Added paths are appended in the order given, and a path
 * already listed is skipped, compared exactly and case-sensitively, including repeats within one
 * call. Renames and removals, whether done by the frame or by the grid itself, change what later
 * adds treat as listed. Each test builds a fresh Browser, so no list or selection crosses tests.
 */
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include "browser/iqfilebrowserframe.h"
#include "browser/iqthumbsviewer.h"

namespace {

// The grid sits in the frame's layout and is passed to setThumbsViewer, which also styles it. The
// frame is shown only where a test needs focus.
struct Browser
{
    Browser()
    {
        auto* layout = new QVBoxLayout(&frame);
        grid = new IQThumbsViewer(&frame);
        layout->addWidget(grid);
        frame.setThumbsViewer(grid);
        frame.resize(600, 400);
    }
    IQFileBrowserFrame frame;
    IQThumbsViewer* grid;
};

// Prefixes each bare name with "/pictures/", so {"a.png"} becomes {"/pictures/a.png"}; the
// expected lists go through the same function.
QStringList paths(const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        result.append(QStringLiteral("/pictures/") + name);
    return result;
}

} // namespace

class TestFileBrowserFrame : public QObject
{
    Q_OBJECT

private slots:
    void addFiles_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");

        // Added paths follow the listed one in the order given, unsorted: b.jpg, then a.png and
        // c.png.
        QTest::newRow("new after listed") << QStringList{"b.jpg"} << QStringList{"a.png", "c.png"}
                                          << QStringList{"b.jpg", "a.png", "c.png"};
        QTest::newRow("same path skipped") << QStringList{"a.png", "b.png"} << QStringList{"b.png", "c.png"}
                                           << QStringList{"a.png", "b.png", "c.png"};
        // Linux file names differ by case: two files.
        QTest::newRow("case variant is another file") << QStringList{"Photo.JPG"} << QStringList{"photo.jpg"}
                                                      << QStringList{"Photo.JPG", "photo.jpg"};
        // A path repeated within one call is kept once, at its first place.
        QTest::newRow("repeat inside one call") << QStringList{} << QStringList{"a.png", "b.png", "a.png"}
                                                << QStringList{"a.png", "b.png"};
        // The name goes into the list and into the row's text exactly as given.
        QTest::newRow("hostile name kept as is") << QStringList{} << QStringList{"<img src=x>.png"}
                                                 << QStringList{"<img src=x>.png"};
    }

    void addFiles()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);

        Browser browser;
        // addFiles returns true even when it adds nothing.
        QVERIFY(browser.frame.addFiles(paths(listed)));
        QVERIFY(browser.frame.addFiles(paths(added)));
        QCOMPARE(browser.frame.allFiles(), paths(expected));
        QCOMPARE(browser.frame.fileCount(), expected.size());
        // A row's text is the bare file name, without its folder.
        QCOMPARE(browser.grid->standardItem(0)->data(Qt::DisplayRole).toString(), expected.first());
    }

    void addingOnlyListedChangesNothing()
    {
        Browser browser;
        browser.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser.frame));
        browser.frame.addFiles(paths({"a.png", "b.png"}));
        browser.frame.setFocus();
        QSignalSpy counts(browser.grid, &IQThumbsViewer::countChanged);
        // Re-adding only listed paths, or an empty list, emits no countChanged and does not move
        // focus to the grid.
        QVERIFY(browser.frame.addFiles(paths({"b.png", "a.png"})));
        QVERIFY(browser.frame.addFiles({}));
        QCOMPARE(counts.count(), 0);
        QVERIFY(!browser.grid->hasFocus());
        QCOMPARE(browser.frame.fileCount(), 2);
    }

    void renameFollowsEveryRow()
    {
        Browser browser;
        browser.frame.addFiles(paths({"a.png", "b.png", "c.png"}));
        browser.grid->selectRow(0);  // the renamed file is not selected
        // The renamed row, at index 1, takes the new bare name as both its text and its tooltip.
        QVERIFY(browser.frame.renameFile(paths({"b.png"}).first(), paths({"new name.png"}).first()));
        QCOMPARE(browser.frame.allFiles(), paths({"a.png", "new name.png", "c.png"}));
        const QStandardItem* row = browser.grid->standardItem(1);
        QCOMPARE(row->data(Qt::DisplayRole).toString(), QStringLiteral("new name.png"));
        QCOMPARE(row->data(Qt::ToolTipRole).toString(), QStringLiteral("new name.png"));
        // Renaming a path nobody lists changes nothing.
        QVERIFY(browser.frame.renameFile(QStringLiteral("/elsewhere/x.png"), QStringLiteral("/y.png")));
        QCOMPARE(browser.frame.allFiles(), paths({"a.png", "new name.png", "c.png"}));
        // Later adds compare with the new path.
        browser.frame.addFiles(paths({"b.png", "new name.png"}));
        QCOMPARE(browser.frame.allFiles(), paths({"a.png", "new name.png", "c.png", "b.png"}));
    }

    void selectedFilesInSelectionOrder()
    {
        Browser browser;
        browser.frame.addFiles(paths({"0.png", "1.png", "2.png", "3.png", "4.png", "5.png"}));
        // Row 5 is selected first and row 2 second, so selectedFiles gives 5.png then 2.png:
        // selection order, not row order.
        browser.grid->selectRow(5);
        browser.grid->selectionModel()->select(browser.grid->model()->index(2, 0), QItemSelectionModel::Select);
        QCOMPARE(browser.frame.selectedFiles(), paths({"5.png", "2.png"}));
        browser.frame.removeSelectedFiles();
        QCOMPARE(browser.frame.allFiles(), paths({"0.png", "1.png", "3.png", "4.png"}));
    }

    void removedFilesCanBeAddedAgain()
    {
        Browser browser;
        browser.frame.addFiles(paths({"a.png", "b.png", "c.png"}));
        browser.grid->selectRow(1);
        // After removal the frame forgets b.png, so adding it again appends it at the end.
        browser.frame.removeSelectedFiles();
        browser.frame.addFiles(paths({"b.png"}));
        QCOMPARE(browser.frame.allFiles(), paths({"a.png", "c.png", "b.png"}));
        // Also when the grid removes rows on its own.
        browser.grid->selectRow(0);
        // The grid removes a.png by itself and the frame drops it too. Of a.png and c.png, only
        // a.png is new, so it goes last.
        browser.grid->removeSelected();
        browser.frame.addFiles(paths({"a.png", "c.png"}));
        QCOMPARE(browser.frame.allFiles(), paths({"c.png", "b.png", "a.png"}));
    }

    void setThumbsViewerStylesTheGrid()
    {
        Browser browser;
        // setThumbsViewer has put the grid in icon mode, with 120x120 icons and the frame's item
        // style sheet.
        QCOMPARE(browser.grid->viewMode(), QListView::IconMode);
        QCOMPARE(browser.grid->iconSize(), QSize(120, 120));
        QCOMPARE(browser.grid->styleSheet(), IQFileBrowserFrame::itemStyleSheet);
        // This frame accepts any file name, even a text file.
        QVERIFY(browser.frame.isSupportedFile(QStringLiteral("anything.txt")));
    }
};

QTEST_MAIN(TestFileBrowserFrame)
#include "tst_iqfilebrowserframe.moc"
