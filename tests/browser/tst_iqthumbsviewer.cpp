/*
 * Tests for the thumbnail grid: each test fills a shown grid with items and checks, through the
 * model's roles, scroll bar and signals, what it reads, shows and removes. Worker threads read
 * pictures in the background, so most checks wait with QTRY until results come back through the
 * event loop. FakeThumbnailItem counts its reads. HeldFileItem and onDecode hooks block a read on
 * a semaphore, so a test can scroll, rename or remove while that read is still running. The
 * read-ahead band is checked as three times the visible span in the scroll direction, with the
 * visible range found by brute force.
 */
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include "browser/iqfileitem.h"
#include "browser/iqimagefileitem.h"
#include "pipeline/iqanimationbound.h"
#include "browser/iqthumbsviewer.h"
#include "tests/browser/fakethumbnailitem.h"
#include "tests/testsupport/hostilewebp.h"

#include <QSemaphore>
#include <QTemporaryDir>

namespace {

// Rows whose cell lies at least partly in the viewport, found the slow way.
QPair<int, int> bruteVisibleRange(IQThumbsViewer& grid)
{
    // Both stay -1 when no cell meets the viewport, as with an empty model.
    int first = -1;
    int last = -1;
    const QRect viewport = grid.viewport()->rect();
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        // visualRect is in viewport coordinates, so intersecting the viewport rect also counts
        // cells that are only partly shown.
        if (grid.visualRect(grid.model()->index(row, 0)).intersects(viewport)) {
            if (first < 0)
                first = row;
            last = row;
        }
    }
    return {first, last};
}

// Returns rows in ascending order, so the result can be compared with range() directly.
QList<int> decodedRows(const QList<std::shared_ptr<FakeThumbnailItem>>& fakes)
{
    QList<int> rows;
    for (int i = 0; i < fakes.size(); ++i)
        if (fakes.at(i)->decodes > 0)
            rows.append(i);
    return rows;
}

// An empty list gives true.
bool allLoaded(IQThumbsViewer& grid, const QList<int>& rows)
{
    for (int row : rows)
        if (!grid.standardItem(row)->data(ThumbLoadedRole).toBool())
            return false;
    return true;
}

// Both ends are included; first greater than last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

// A listed file whose picture is read only when the test lets it go.
class HeldFileItem : public IQFileItem {
public:
    using IQFileItem::IQFileItem;
    // This runs on a worker thread. Releasing started before acquiring gate lets the test know the
    // read has begun, then hold it there. Each gate permit lets exactly one call through.
    QImage scaledImage(QSize box) const override
    {
        started.release();
        gate.acquire();
        ++decodes;
        QImage image(box, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    QString displayName() override { return fileName(); }

    mutable QSemaphore started;
    mutable QSemaphore gate;
    // Atomic because the worker increments it while the test thread reads it.
    mutable std::atomic<int> decodes{0};
};

struct ShownGrid
{
    ShownGrid(QSize size = QSize(700, 500))
    {
        grid.resize(size);
        grid.show();
        // A failed QVERIFY here returns only from the constructor; the failure is still recorded
        // for the test.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    IQThumbsViewer grid;
};

} // namespace

class TestThumbsViewer : public QObject
{
    Q_OBJECT

private slots:
    void addingReadsVisibleRowsAndDownwardBand()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        // The spy is attached before adding, so it proves that a whole batch emits countChanged
        // once.
        QSignalSpy counts(&grid, &IQThumbsViewer::countChanged);
        grid.addItems(makeFakes(250, &fakes));

        QCOMPARE(grid.count(), 250);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.first().first().toInt(), 250);
        const auto [first, last] = bruteVisibleRange(grid);
        QCOMPARE(grid.firstVisibleRow(), first);
        QCOMPARE(grid.lastVisibleRow(), last);
        QVERIFY(last > first);
        // Until its picture arrives from the workers a cell shows the placeholder.
        QVERIFY(!grid.standardItem(first)->data(ThumbLoadedRole).toBool());
        // The comparison is exact, so rows above the first visible row and past the band must stay
        // unread. For example, visible rows 0 to 17 give a band ending at 17 + 3 * 17 = 68.
        QTRY_COMPARE(decodedRows(fakes), range(first, qMin(249, last + 3 * (last - first))));
        QTRY_VERIFY(allLoaded(grid, range(first, qMin(249, last + 3 * (last - first)))));
        // Each row is read at most once, even as passes overlap.
        for (const auto& fake : fakes)
            QVERIFY(fake->decodes <= 1);

        // Adding to an empty grid leaves row 0 selected.
        const QModelIndexList selected = grid.selectedSourceIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);

        // Rows keep the order of adding; a second add keeps the selection.
        grid.selectRow(3);
        grid.addItems(makeFakes(5));
        QCOMPARE(grid.count(), 255);
        QCOMPARE(grid.selectedSourceIndexes().first().row(), 3);
        // Row 249 still holds the last item of the first batch, so the five new items went after
        // it.
        QCOMPARE(grid.itemAtRow(249)->id(), fakes.last()->id());
        const QStandardItem* row = grid.standardItem(7);
        QCOMPARE(row->data(ThumbIdRole).toString(), fakes.at(7)->id());
        QCOMPARE(row->data(ThumbNameRole).toString(), QStringLiteral("file7.png"));
        QCOMPARE(row->data(Qt::DisplayRole).toString(), QStringLiteral("file7.png"));
        QCOMPARE(row->data(ThumbSuffixRole).toString(), QStringLiteral("png"));
        QCOMPARE(row->data(ThumbAddedRole).toDateTime(), fakes.at(7)->added);
        QCOMPARE(row->data(Qt::TextAlignmentRole).toInt(), 36);
    }

    // Three cells fit on screen, so every row is read and nothing more.
    void smallGridReadsEveryRow()
    {
        ShownGrid shown;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        shown.grid.addItems(makeFakes(3, &fakes));
        QTRY_VERIFY(allLoaded(shown.grid, range(0, 2)));
        QCOMPARE(decodedRows(fakes), range(0, 2));
    }

    void scrollingReadsInItsDirection()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        grid.addItems(makeFakes(2000, &fakes));
        QScrollBar* bar = grid.verticalScrollBar();

        // Waits for the first pass, so the scroll below starts a fresh one.
        QTRY_VERIFY(grid.standardItem(0)->data(ThumbLoadedRole).toBool());
        bar->setValue(bar->maximum() / 2);
        auto [first, last] = bruteVisibleRange(grid);
        QTRY_VERIFY(allLoaded(grid, range(first, qMin(1999, last + 3 * (last - first)))));
        for (int row : range(first, qMin(1999, last + 3 * (last - first))))
            QVERIFY2(fakes.at(row)->decodes == 1, qPrintable(QString::number(row)));
        // Halfway down 2000 rows, first is above 0. The row just above the view stays unread
        // because the band runs only downward.
        QCOMPARE(fakes.at(first - 1)->decodes.load(), 0);

        // Reset so the next checks count only reads caused by scrolling up.
        for (auto& fake : fakes)
            fake->decodes = 0;
        bar->setValue(bar->value() - 3 * grid.viewport()->height());
        std::tie(first, last) = bruteVisibleRange(grid);
        // Upwards: a whole line below the last visible row, three screens above.
        QTRY_VERIFY(allLoaded(grid, range(qMax(0, first - 3 * (last - first)), last + 1)));
        for (const auto& fake : fakes)
            QVERIFY(fake->decodes <= 1);
    }

    void scrollDuringPassRestartsWithoutRereading()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        const QList<IQThumbnailItemPtr> items = makeFakes(3000, &fakes);
        // Row 2's read is held on its worker until the grid has scrolled.
        QSemaphore started;
        QSemaphore gate;
        // This runs on the worker and blocks it until the test releases gate.
        fakes.at(2)->onDecode = [&](int) {
            started.release();
            gate.acquire();
        };
        grid.addItems(items);
        // With fewer readers than the rows before it, row 2 starts only once
        // earlier reads have come back through the event loop.
        bool rowStarted = false;
        // Polls without blocking, for at most ten seconds. qWait keeps the event loop running so
        // earlier results arrive and let row 2's read start.
        for (QDeadlineTimer deadline(10000); !(rowStarted = started.tryAcquire(1)) && !deadline.hasExpired();)
            QTest::qWait(10);
        QVERIFY(rowStarted);
        // Scrolling needs a laid-out range first.
        QTRY_VERIFY(grid.verticalScrollBar()->maximum() > 0);
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 3);
        // Released only after the scroll, so the held read finishes during the new pass.
        gate.release();
        const auto [first, last] = bruteVisibleRange(grid);
        // Row 2 is now off screen, so its load below can only come from the held read.
        QVERIFY(first > 2);
        QTRY_VERIFY(allLoaded(grid, range(first, last)));
        // The held read still lands on its row, which is still listed.
        QTRY_VERIFY(grid.standardItem(2)->data(ThumbLoadedRole).toBool());
        for (const auto& fake : fakes)
            QVERIFY(fake->decodes <= 1);

        // The pass is no longer running: a later scroll reads again.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        // Row 2999 loads only if the scroll starts a new pass.
        QTRY_VERIFY(grid.standardItem(2999)->data(ThumbLoadedRole).toBool());
    }

    void growingTheGridReadsNewlyShownRows()
    {
        // In a 300 x 200 window, row 59 lies past the band, as the check below confirms.
        ShownGrid shown(QSize(300, 200));
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        shown.grid.addItems(makeFakes(60, &fakes));
        const auto [first, last] = bruteVisibleRange(shown.grid);
        QTRY_VERIFY(allLoaded(shown.grid, range(first, qMin(59, last + 3 * (last - first)))));
        QCOMPARE(fakes.at(59)->decodes.load(), 0);
        shown.grid.resize(1300, 1000);
        // Enlarging the window shows row 59, and it is read once.
        QTRY_COMPARE(fakes.at(59)->decodes.load(), 1);
    }

    // A read that ends after its row was removed, or after its file was
    // renamed, must not touch that row; the renamed one is read again.
    void lateResultsMatchPathAndRequest()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        auto removed = std::make_shared<HeldFileItem>(QStringLiteral("/pictures/removed.png"));
        auto renamed = std::make_shared<HeldFileItem>(QStringLiteral("/pictures/old.png"));
        grid.addItems({removed, renamed});
        // Both reads are now inside scaledImage, each waiting on its gate; the wait is bounded at
        // ten seconds.
        QVERIFY(removed->started.tryAcquire(1, 10000));
        QVERIFY(renamed->started.tryAcquire(1, 10000));

        // The rename happens while the old path's read is in flight.
        renamed->setFilePath(QStringLiteral("/pictures/new.png"));
        grid.selectRow(0);
        // Row 0 holds the removed item.
        grid.removeSelected();
        QCOMPARE(grid.count(), 1);
        removed->gate.release();
        // Two permits: one for the stale read and one for the read that follows the rename.
        renamed->gate.release(2);

        QTRY_VERIFY(grid.standardItem(0)->data(ThumbLoadedRole).toBool());
        // Two reads show that the stale result was dropped and the file was read again.
        QCOMPARE(renamed->decodes.load(), 2);
        QVERIFY(grid.standardItem(0)->data(Qt::ToolTipRole).toString().contains(QStringLiteral("new.png")));
        // The removed row's job let go of its item: nothing holds it but us.
        QTRY_COMPARE(removed.use_count(), 1L);
        QCOMPARE(removed->decodes.load(), 1);
    }

    // A refused file's tool tip says why beside its name: an animation past
    // the bound, refused from its header before a frame is decoded.
    void refusedFileSaysWhyInToolTip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("canvas.webp"));
        QVERIFY(writeLargeCanvasWebp(path, QSize(16383, 16383), 300));
        // This object lives to the end of the test, so its limit covers the worker's read.
        ReaderAllocationLimit noCanvas(1);
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        grid.setErrorIcon(QStringLiteral(":/gx/icon/icon_loading_error.png"));
        grid.addItems({std::make_shared<IQImageFileItem>(path)});
        const QStandardItem* row = grid.standardItem(0);
        QTRY_VERIFY(row->data(ThumbLoadedRole).toBool());
        // The tool tip is the file name, a newline, then the bound's text for the declared canvas.
        QCOMPARE(row->data(Qt::ToolTipRole).toString(),
                 QStringLiteral("canvas.webp\n") + IQAnimationBound::tooLargeText(QSize(16383, 16383), 300));
    }

    void unreadableFileShowsErrorPicture()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        grid.setErrorIcon(QStringLiteral(":/gx/icon/icon_loading_error.png"));
        // The angle brackets in the name test escaping.
        auto bad = std::make_shared<FakeThumbnailItem>(QStringLiteral("<b>bad</b>.png"), false);
        grid.addItems({bad});
        const QStandardItem* row = grid.standardItem(0);
        QTRY_VERIFY(row->data(ThumbLoadedRole).toBool());
        const QString tip = row->data(Qt::ToolTipRole).toString();
        // The tool tip shows the name HTML-escaped, so the brackets display as text.
        QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;bad&lt;/b&gt;.png")), qPrintable(tip));
        const QIcon icon = row->data(Qt::DecorationRole).value<QIcon>();
        // Converting to ARGB32 makes pixelColor report a usable alpha for the red test.
        const QImage shownPicture = icon.pixmap(120, 120).toImage().convertToFormat(QImage::Format_ARGB32);
        // The error picture has a red badge; the fakes' pictures are cyan.
        bool red = false;
        for (int y = 0; y < shownPicture.height() && !red; ++y)
            for (int x = 0; x < shownPicture.width() && !red; ++x) {
                const QColor c = shownPicture.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 120 && c.alpha() > 200;
            }
        QVERIFY(red);
        // A failed read is not retried.
        QCOMPARE(bad->decodes.load(), 1);
    }

    void removeSelected_data()
    {
        QTest::addColumn<QList<int>>("select");
        QTest::addColumn<int>("stopAt");  // callback refuses at this k, -1 never
        QTest::addColumn<QList<int>>("removedOrder");

        // Rows are removed from the highest down: 7, 5, 2.
        QTest::newRow("three rows") << QList<int>{5, 2, 7} << -1 << QList<int>{7, 5, 2};
        // Refusing at k = 1 stops the removal after the first row, 7.
        QTest::newRow("refused second") << QList<int>{5, 2, 7} << 1 << QList<int>{7};
        QTest::newRow("one run") << QList<int>{3, 4, 5, 6} << -1 << QList<int>{6, 5, 4, 3};
        QList<int> every;
        QList<int> everyDown;
        // This selects 150 scattered rows: 0, 2, … 298.
        for (int row = 0; row < 300; row += 2)
            every.append(row);
        for (int i = int(every.size()) - 1; i >= 0; --i)
            everyDown.append(every.at(i));
        QTest::newRow("scattered") << every << -1 << everyDown;
    }

    void removeSelected()
    {
        QFETCH(QList<int>, select);
        QFETCH(int, stopAt);
        QFETCH(QList<int>, removedOrder);

        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        grid.addItems(makeFakes(400, &fakes));
        grid.clearSelection();
        for (int row : select)
            grid.selectionModel()->select(grid.model()->index(row, 0), QItemSelectionModel::Select);

        QSignalSpy counts(&grid, &IQThumbsViewer::countChanged);
        QSignalSpy selections(&grid, &IQThumbsViewer::selectionCountChanged);
        QList<int> seen;
        // k counts calls in removal order. The bool pointer is left untouched here.
        grid.removeSelected([&](IQThumbnailItemPtr item, int k, bool*) {
            if (k == stopAt)
                return false;
            // For "file12.png", mid(4) drops "file" and chopped(4) drops ".png", leaving 12.
            seen.append(item->displayName().mid(4).chopped(4).toInt());
            // A second Remove while this one runs must change nothing.
            grid.removeSelected();
            return true;
        });
        QCOMPARE(seen, removedOrder);
        // The whole removal, nested call included, emits one countChanged and one
        // selectionCountChanged.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(selections.count(), 1);
        QCOMPARE(grid.count(), 400 - removedOrder.size());

        QList<int> expected;
        for (int row = 0; row < 400; ++row)
            if (!removedOrder.contains(row))
                expected.append(row);
        for (int row = 0; row < grid.count(); ++row)
            QCOMPARE(grid.itemAtRow(row)->id(), fakes.at(expected.at(row))->id());
        for (int row : removedOrder)
            QVERIFY(!grid.item(fakes.at(row)->id()));
        // allItems holds no trace of removed rows.
        QCOMPARE(grid.allItems().size(), grid.count());
    }

    void removeAllThenRandomRow()
    {
        ShownGrid shown;
        shown.grid.addItems(makeFakes(10));
        QVERIFY(shown.grid.randomRow() >= 0 && shown.grid.randomRow() < 10);
        shown.grid.selectAll();
        shown.grid.removeSelected();
        QCOMPARE(shown.grid.count(), 0);
        // An empty grid gives -1.
        QCOMPARE(shown.grid.randomRow(), -1);
        QCOMPARE(shown.grid.selectedCount(), 0);
    }

    void wheel_data()
    {
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("move");

        // Deltas are angle units; move is the expected change in scroll pixels. One 120 notch
        // moves 120 pixels against its sign.
        QTest::newRow("notch up") << QList<int>{120} << 0 << -120;
        QTest::newRow("notch down") << QList<int>{-120} << 0 << 120;
        // Fifteen steps of -8 add up to -120 and move 120 pixels, the same as one notch.
        QTest::newRow("fine steps add up") << QList<int>(15, -8) << 0 << 120;
        QTest::newRow("small step") << QList<int>{8} << 0 << -8;
        // A purely horizontal delta leaves the vertical bar alone.
        QTest::newRow("horizontal tilt") << QList<int>{0} << 120 << 0;
    }

    void wheel()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(int, horizontal);
        QFETCH(int, move);

        ShownGrid shown;
        shown.grid.addItems(makeFakes(500));
        QScrollBar* bar = shown.grid.verticalScrollBar();
        // Starting at 1000 leaves room to move both ways in 500 rows.
        bar->setValue(1000);
        const QPointF pos(50, 50);
        for (int dy : deltas) {
            // The angle delta carries the tested values; the pixel delta is null.
            QWheelEvent event(pos, shown.grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(horizontal, dy),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(shown.grid.viewport(), &event);
        }
        QCOMPARE(bar->value(), 1000 + move);
    }

    void doubleClick()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        grid.addItems(makeFakes(5));
        QSignalSpy clicks(&grid, &QAbstractItemView::doubleClicked);
        const QRect cell = grid.visualRect(grid.model()->index(3, 0));
        // The double-click also selects row 3 alone.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toModelIndex().row(), 3);
        QCOMPARE(grid.selectedCount(), 1);

        // With only five cells, the bottom-right corner is empty.
        const QPoint empty(grid.viewport()->width() - 5, grid.viewport()->height() - 5);
        QVERIFY(!grid.indexAt(empty).isValid());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
        QCOMPARE(clicks.count(), 1);
        // Double-clicking empty space clears the selection and emits no doubleClicked.
        QCOMPARE(grid.selectedCount(), 0);
    }

    void rowQueries()
    {
        ShownGrid shown;
        IQThumbsViewer& grid = shown.grid;
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        grid.addItems(makeFakes(6, &fakes));
        QCOMPARE(grid.lastRow(), 5);
        grid.selectRow(5);
        QCOMPARE(grid.currentRow(), 5);
        // At the last row, nextRow gives -1.
        QCOMPARE(grid.nextRow(), -1);
        QCOMPARE(grid.previousRow(), 4);
        // Row 6 does not exist, so the call returns false.
        QVERIFY(!grid.setCurrentRow(6));
        QVERIFY(grid.setCurrentRow(0));
        QCOMPARE(grid.previousRow(), -1);
        QCOMPARE(grid.nextRow(), 1);
        QCOMPARE(grid.itemAtRow(2)->id(), fakes.at(2)->id());
        QVERIFY(!grid.itemAtRow(6));
        QVERIFY(!grid.item(QStringLiteral("no such id")));

        // invertSelection: row 5 was selected, now the other five are.
        grid.invertSelection();
        QCOMPARE(grid.selectedCount(), 5);
        QVERIFY(!grid.selectionModel()->isSelected(grid.model()->index(5, 0)));

        // applyFilter hides rows whose name does not contain the text, any case.
        QSignalSpy counts(&grid, &IQThumbsViewer::countChanged);
        grid.applyFilter(QStringLiteral("FILE3"));
        QCOMPARE(grid.visibleCount(), 1);
        QCOMPARE(grid.count(), 6);
        // countChanged carries the visible count, not the total.
        QCOMPARE(counts.last().first().toInt(), 1);
        // With true, allItems returns only rows that pass the filter.
        QCOMPARE(grid.allItems(true).size(), 1);
        grid.applyFilter(QString());
        QCOMPARE(grid.visibleCount(), 6);

        // setItems replaces everything; addItem reads its picture at once.
        grid.setItems(makeFakes(2));
        QCOMPARE(grid.count(), 2);
        auto single = std::make_shared<FakeThumbnailItem>(QStringLiteral("single.png"));
        grid.addItem(single);
        QCOMPARE(grid.count(), 3);
        // No QTRY: addItem reads the picture before it returns.
        QCOMPARE(single->decodes.load(), 1);
        QVERIFY(grid.standardItem(2)->data(ThumbLoadedRole).toBool());
        QCOMPARE(grid.standardItem(2)->data(Qt::ToolTipRole).toString(), QStringLiteral("single.png"));
        QVERIFY(!grid.standardItem(2)->data(Qt::BackgroundRole).isValid());
        // Row 0 carries this background colour and a 120-pixel cell width, while row 2 has no
        // background set.
        QCOMPARE(grid.standardItem(0)->data(Qt::BackgroundRole).value<QColor>(), QColor(39, 39, 39));
        QCOMPARE(grid.standardItem(0)->data(Qt::SizeHintRole).toSize().width(), 120);
    }

    void manyRowsKeepOrder()
    {
        // The grid is never shown; adding and ordering do not depend on layout here.
        IQThumbsViewer grid;
        grid.resize(800, 600);
        QList<std::shared_ptr<FakeThumbnailItem>> fakes;
        grid.addItems(makeFakes(20000, &fakes));
        QCOMPARE(grid.count(), 20000);
        const QList<IQThumbnailItemPtr> all = grid.allItems();
        // Samples every 997th row, then the last one below.
        for (int i = 0; i < all.size(); i += 997)
            QCOMPARE(all.at(i)->id(), fakes.at(i)->id());
        QCOMPARE(all.last()->id(), fakes.last()->id());
    }
};

QTEST_MAIN(TestThumbsViewer)
#include "tst_iqthumbsviewer.moc"
