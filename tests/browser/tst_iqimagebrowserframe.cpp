#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "iqimagebrowserframe.h"
#include "iqthumbsviewer.h"

namespace {

class Browser : public IQImageBrowserFrame
{
public:
    QStringList failures;

protected:
    void showRenameFailure(const QString& text) override { failures.append(text); }
};

QStringList paths(int n)
{
    QStringList result;
    for (int i = 0; i < n; ++i)
        result.append(QStringLiteral("/pictures/img%1.jpg").arg(i));
    return result;
}

template <typename T>
T* child(QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

void select(IQThumbsViewer* grid, const QList<int>& rows)
{
    grid->clearSelection();
    for (int row : rows)
        grid->selectionModel()->select(grid->model()->index(row, 0), QItemSelectionModel::Select);
}

} // namespace

class TestImageBrowserFrame : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(browser.isSupportedFile(QStringLiteral("/x/a.png")));
        QVERIFY(!browser.isSupportedFile(QStringLiteral("/x/a.txt")));
    }

    void countAndButtonsFollowTheGrid()
    {
        Browser browser;
        browser.addFiles(paths(1));
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QStringLiteral("1 Photo(s)"));
        QVERIFY(child<QPushButton>(browser, "convertButton")->isEnabled());
        // The first row is selected by the add.
        QVERIFY(child<QToolButton>(browser, "removeButn")->isEnabled());
        QVERIFY(child<QToolButton>(browser, "batchRenameButn")->isEnabled());

        browser.addFiles(paths(3));
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QStringLiteral("3 Photo(s)"));
        browser.thumbs()->selectAll();
        QTest::mouseClick(child<QToolButton>(browser, "removeButn"), Qt::LeftButton);
        QCOMPARE(browser.fileCount(), 0);
        QCOMPARE(child<QLabel>(browser, "numberLabel")->text(), QString());
        QVERIFY(!child<QPushButton>(browser, "convertButton")->isEnabled());
        QVERIFY(!child<QToolButton>(browser, "removeButn")->isEnabled());
    }

    void convert_data()
    {
        QTest::addColumn<QList<int>>("selected");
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
        browser.resize(1000, 700);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.addFiles(paths(6));
        QSignalSpy items(&browser, &IQImageBrowserFrame::browserItems);
        IQThumbsViewer* grid = browser.thumbs();
        const QRect cell = grid->visualRect(grid->model()->index(3, 0));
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
        QList<RenameResult> results{
            {before.at(0), QStringLiteral("/pictures/Photo_1.jpg"), 0, true},
            {before.at(1), QStringLiteral("/pictures/Photo_2.jpg"), 0, false},
            {before.at(2), QStringLiteral("/pictures/Photo_3.jpg"), 0, true},
            {before.at(3), QStringLiteral("/copies/Photo_4.jpg"), 1, true},
        };
        browser.renameFinished(results);
        QCOMPARE(browser.allFiles(), (QStringList{"/pictures/Photo_1.jpg", before.at(1), "/pictures/Photo_3.jpg",
                                                  before.at(3)}));
        QCOMPARE(browser.thumbs()->standardItem(2)->data(Qt::DisplayRole).toString(),
                 QStringLiteral("Photo_3.jpg"));
        QCOMPARE(browser.failures, QStringList{before.at(1) + QStringLiteral("\nRename failed.")});

        // Copies and an all-good batch: no message, no row moves.
        browser.failures.clear();
        browser.renameFinished({{before.at(1), QStringLiteral("/copies/x.jpg"), 1, true}});
        QCOMPARE(browser.allFiles().at(1), before.at(1));
        QVERIFY(browser.failures.isEmpty());

        browser.renameFinished({{QStringLiteral("/a/1.jpg"), QString(), 1, false},
                                {QStringLiteral("/a/<b>2</b>.jpg"), QString(), 1, false}});
        QCOMPARE(browser.failures,
                 QStringList{QStringLiteral("/a/1.jpg\n/a/<b>2</b>.jpg\nRename failed.")});
    }
};

QTEST_MAIN(TestImageBrowserFrame)
#include "tst_iqimagebrowserframe.moc"
