#include "browser/iqthumbsviewer.h"

#include "browser/iqfileitem.h"
#include "browser/iqitemthumbthread.h"
#include "browser/sortfiltermodel.h"
#include "widgets/plaintooltip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTime>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Shared by every grid: the scroll position of the previous pass.
int thumbsLastScrollValue = 0;

// What a thumbnail read is matched against when it comes back: the file's
// path for a listed file, else the entry's name.
QString requestPath(IQThumbnailItem* item)
{
    if (auto* file = dynamic_cast<IQFileItem*>(item))
        return file->filePath();
    return item->fileName();
}

// Rows go into the model in batches, and the event loop runs between batches
// once this much time has passed, so the window stays live while thousands
// of files are added without relaying out the whole grid every few rows.
constexpr int addTurnBudgetMs = 40;
constexpr int addBatchRows = 4096;

// Past this many separate runs, removal rebuilds the model in one pass.
constexpr int removeRunLimit = 64;

// A grid row. The roles that never change once the row is made are answered
// from the item rather than stored: a row then costs about half the memory,
// and the birth-time lookup (which nothing reads) stays off the adding path.
class ThumbRow : public QStandardItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 1;

    ThumbRow(IQThumbnailItemPtr item, QSize sizeHint, bool background)
        : entry(std::move(item))
        , hint(sizeHint)
        , background(background)
    {
    }

    int type() const override { return Type; }

    QVariant data(int role) const override
    {
        switch (role) {
        case ThumbCreatedRole:
            return entry->createdTime();
        case ThumbAddedRole:
            return entry->addedTime();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignHCenter | Qt::AlignTop);
        case Qt::SizeHintRole:
            return hint;
        case Qt::BackgroundRole:
            return background ? QVariant(QColor(39, 39, 39)) : QVariant();
        default:
            return QStandardItem::data(role);
        }
    }

    const IQThumbnailItemPtr& item() const { return entry; }

private:
    IQThumbnailItemPtr entry;
    QSize hint;
    bool background;
};

} // namespace

IQThumbsViewer::IQThumbsViewer(QWidget* parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    // Cells never move (dragging starts nothing), and every row has the same
    // size hint: a static layout with one cached cell size lays out 100 000
    // rows in a few milliseconds.
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSpacing(0);
    setTextElideMode(Qt::ElideMiddle);
    setIconSize(QSize(thumbSize, thumbSize));

    itemModel = new QStandardItemModel(this);
    itemModel->setSortRole(ThumbNameRole);
    proxyModel = new SortFilterModel(this);
    proxyModel->setSourceModel(itemModel);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setSortRole(ThumbNameRole);
    proxyModel->setFilterRole(Qt::DisplayRole);
    setModel(proxyModel);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<int>(&IQThumbsViewer::loadVisibleThumbs));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &IQThumbsViewer::onSelectionChanged);

    passTimer.setSingleShot(true);
    passTimer.setInterval(0);
    connect(&passTimer, &QTimer::timeout, this,
            [this] { loadVisibleThumbs(verticalScrollBar()->value()); });

    srand(uint(QTime::currentTime().msec()));
    clear();
}

IQThumbsViewer::~IQThumbsViewer()
{
    waitingRows.clear();
    thumbRunner.stop();
}

QPixmap IQThumbsViewer::composeThumbnail(const QImage& image) const
{
    const qreal dpr = devicePixelRatioF();
    const int side = int(thumbSize * dpr);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int inner = int(thumbSize * dpr - 2 * thumbMargin);
    QIcon(QPixmap::fromImage(image)).paint(&painter, QRect(thumbMargin, 0, inner, inner), Qt::AlignCenter);
    return pixmap;
}

void IQThumbsViewer::setLoadingIcon(const QString& resourcePath)
{
    loadingIcon = composeThumbnail(QImage(resourcePath));
    // One icon shared by every placeholder row.
    loadingDecoration = QIcon(loadingIcon);
}

void IQThumbsViewer::setErrorIcon(const QString& resourcePath)
{
    errorIcon = composeThumbnail(QImage(resourcePath));
}

QStandardItem* IQThumbsViewer::makeRow(const IQThumbnailItemPtr& item, const QSize& sizeHint) const
{
    auto* row = new ThumbRow(item, sizeHint, true);
    const QString name = item->displayName();
    row->setData(false, ThumbLoadedRole);
    row->setData(name, ThumbNameRole);
    row->setData(item->suffix(), ThumbSuffixRole);
    row->setData(item->id(), ThumbIdRole);
    row->setData(name, Qt::DisplayRole);
    row->setData(loadingDecoration, Qt::DecorationRole);
    return row;
}

void IQThumbsViewer::addItems(const QList<IQThumbnailItemPtr>& items)
{
    const QSize sizeHint(thumbSize, thumbSize + int(1.5 * fontMetrics().height()));
    QList<QStandardItem*> batch;
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    for (const IQThumbnailItemPtr& item : items) {
        if (!item)
            continue;
        itemMap.insert(item->id(), item);
        batch.append(makeRow(item, sizeHint));
        const bool turn = sinceTurn.elapsed() >= addTurnBudgetMs;
        if (turn || batch.size() >= addBatchRows) {
            itemModel->invisibleRootItem()->appendRows(batch);
            batch.clear();
        }
        if (turn) {
            QCoreApplication::processEvents();
            sinceTurn.restart();
        }
    }
    if (!batch.isEmpty())
        itemModel->invisibleRootItem()->appendRows(batch);

    emit countChanged(visibleCount());
    loadFirst = -1;
    loadLast = -1;
    loadVisibleThumbs(verticalScrollBar()->value());

    if (!itemMap.isEmpty() && !selectionModel()->hasSelection()) {
        setCurrentRow(0);
        selectCurrentRow();
    }
}

void IQThumbsViewer::addItem(const IQThumbnailItemPtr& item)
{
    if (!item)
        return;
    auto* row = new ThumbRow(item, QSize(thumbSize, thumbSize + int(1.5 * fontMetrics().height())), false);
    const QString name = item->displayName();
    row->setData(true, ThumbLoadedRole);
    row->setData(name, ThumbNameRole);
    row->setData(item->suffix(), ThumbSuffixRole);
    row->setData(item->id(), ThumbIdRole);
    row->setData(name, Qt::DisplayRole);
    const QImage image = item->scaledImage(QSize(int(thumbSize * devicePixelRatioF()),
                                                 int(thumbSize * devicePixelRatioF())));
    row->setData(QIcon(image.isNull() ? errorIcon : composeThumbnail(image)), Qt::DecorationRole);
    row->setData(plainToolTip(item->fileName()), Qt::ToolTipRole);
    itemMap.insert(item->id(), item);
    itemModel->appendRow(row);
}

void IQThumbsViewer::setItems(const QList<IQThumbnailItemPtr>& items)
{
    clear();
    itemMap.clear();
    addItems(items);
}

void IQThumbsViewer::clear()
{
    itemModel->clear();
    proxyModel->setFilterText(QString());
    proxyModel->invalidate();
    setIconSize(QSize(thumbSize, thumbSize));
    setSpacing(fontMetrics().height());
    if (scrollToTopOnClear)
        scrollToTop();
    forgetRequests();
    restartPending = false;
    loadFirst = -1;
    loadLast = -1;
}

int IQThumbsViewer::count() const
{
    return itemModel->rowCount();
}

int IQThumbsViewer::visibleCount() const
{
    return proxyModel->rowCount();
}

int IQThumbsViewer::lastRow() const
{
    return count() - 1;
}

int IQThumbsViewer::currentRow() const
{
    return currentRowValue;
}

int IQThumbsViewer::nextRow() const
{
    return currentRowValue == count() - 1 ? -1 : currentRowValue + 1;
}

int IQThumbsViewer::previousRow() const
{
    return currentRowValue - 1;
}

int IQThumbsViewer::randomRow() const
{
    const int n = count();
    return n > 0 ? rand() % n : -1;
}

QStandardItem* IQThumbsViewer::standardItem(int row) const
{
    return itemModel->item(row);
}

IQThumbnailItemPtr IQThumbsViewer::item(const QString& id) const
{
    return itemMap.value(id);
}

IQThumbnailItemPtr IQThumbsViewer::itemAtRow(int row) const
{
    return entryOf(itemModel->item(row));
}

QModelIndexList IQThumbsViewer::selectedSourceIndexes() const
{
    QModelIndexList result;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    result.reserve(selected.size());
    for (const QModelIndex& index : selected)
        result.append(proxyModel->mapToSource(index));
    return result;
}

int IQThumbsViewer::selectedCount() const
{
    // Summing the ranges avoids listing every index of a large selection.
    int n = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        n += range.height() * range.width();
    return n;
}

QList<IQThumbnailItemPtr> IQThumbsViewer::selectedItems() const
{
    QList<IQThumbnailItemPtr> result;
    for (const QModelIndex& index : selectedSourceIndexes()) {
        IQThumbnailItemPtr entry = entryOf(itemModel->itemFromIndex(index));
        if (entry)
            result.append(entry);
    }
    return result;
}

// The item of a row: every row we make carries it; any other row is traced
// through its id.
IQThumbnailItemPtr IQThumbsViewer::entryOf(const QStandardItem* row) const
{
    if (!row)
        return IQThumbnailItemPtr();
    if (row->type() == ThumbRow::Type) {
        return static_cast<const ThumbRow*>(row)->item();
    }
    return itemMap.value(row->data(ThumbIdRole).toString());
}

QList<IQThumbnailItemPtr> IQThumbsViewer::allItems(bool proxyOrder) const
{
    QList<IQThumbnailItemPtr> result;
    const int rows = proxyOrder ? proxyModel->rowCount() : itemModel->rowCount();
    result.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const int sourceRow = proxyOrder ? proxyModel->mapToSource(proxyModel->index(row, 0)).row() : row;
        IQThumbnailItemPtr entry = entryOf(itemModel->item(sourceRow));
        if (entry)
            result.append(entry);
    }
    return result;
}

bool IQThumbsViewer::setCurrentRow(int row)
{
    if (row < 0 || row >= count())
        return false;
    currentIndex = itemModel->index(row, 0);
    currentRowValue = row;
    return true;
}

void IQThumbsViewer::selectCurrentRow()
{
    if (!currentIndex.isValid() || count() == 0)
        return;
    const QModelIndex index = proxyModel->mapFromSource(currentIndex);
    scrollTo(index, QAbstractItemView::EnsureVisible);
    setCurrentIndex(index);
}

void IQThumbsViewer::selectRow(int row)
{
    setCurrentRow(row);
    selectCurrentRow();
}

void IQThumbsViewer::setCurrentRowNumber(int row)
{
    currentRowValue = qMax(0, row);
}

void IQThumbsViewer::abortLoading()
{
    restartPending = true;
}

void IQThumbsViewer::refreshCount()
{
    emit countChanged(visibleCount());
}

void IQThumbsViewer::setScrollToTopOnClear(bool enabled)
{
    scrollToTopOnClear = enabled;
}

void IQThumbsViewer::applyListStyle()
{
    const QPalette barPalette = verticalScrollBar()->palette();
    setStyleSheet(QStringLiteral("QListView { background: rgb(%1, %2, %3); background-attachment: fixed; }")
                      .arg(thumbsBackgroundColor.red())
                      .arg(thumbsBackgroundColor.green())
                      .arg(thumbsBackgroundColor.blue()));
    QPalette pal = palette();
    pal.setColor(QPalette::Text, thumbsPaletteColor);
    setPalette(pal);
    verticalScrollBar()->setPalette(barPalette);
}

// Rows are laid out left to right in lines, so their tops never decrease
// with the row number: both ends of the visible range are binary searches.
int IQThumbsViewer::firstVisibleRow() const
{
    const int rows = proxyModel->rowCount();
    const int height = viewport()->height();
    int lo = 0;
    int hi = rows;  // first row whose bottom reaches into the viewport
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const QRect rect = visualRect(proxyModel->index(mid, 0));
        if (rect.isValid() && rect.bottom() < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo >= rows)
        return -1;
    const QRect rect = visualRect(proxyModel->index(lo, 0));
    return rect.isValid() && rect.top() < height ? lo : -1;
}

int IQThumbsViewer::lastVisibleRow() const
{
    const int rows = proxyModel->rowCount();
    const int height = viewport()->height();
    int lo = 0;
    int hi = rows;  // first row whose top lies below the viewport
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const QRect rect = visualRect(proxyModel->index(mid, 0));
        if (rect.isValid() && rect.top() < height)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int last = lo - 1;
    if (last < 0)
        return -1;
    const QRect rect = visualRect(proxyModel->index(last, 0));
    return rect.isValid() && rect.bottom() >= 0 ? last : -1;
}

int IQThumbsViewer::columnsPerLine(int row) const
{
    const int rows = proxyModel->rowCount();
    const int top = visualRect(proxyModel->index(row, 0)).top();
    int n = 1;
    while (row + n < rows && visualRect(proxyModel->index(row + n, 0)).top() == top)
        ++n;
    return n;
}

void IQThumbsViewer::loadVisibleThumbs()
{
    loadVisibleThumbs(0);
}

void IQThumbsViewer::loadVisibleThumbs(int scrollBarValue)
{
    scrollingDown = thumbsLastScrollValue <= scrollBarValue;
    thumbsLastScrollValue = scrollBarValue;
    for (;;) {
        int first = firstVisibleRow();
        int last = lastVisibleRow();
        if (restartPending || first < 0 || last < 0)
            return;
        const int extra = (thumbsLookAhead + 1) * (last - first);
        if (scrollingDown) {
            last += extra;
        } else {
            // A whole line below the last visible row, so the right-hand cells
            // of a partly shown bottom line are read too.
            last += qMax(10, columnsPerLine(last));
            first = qMax(0, first - extra);
        }
        last = qMin(last, count() - 1);
        if (first == loadFirst && last == loadLast)
            return;
        loadFirst = first;
        loadLast = last;
        loadThumbsRange();
        if (restartPending)
            return;
    }
}

void IQThumbsViewer::loadThumbsRange()
{
    // Only plans the reads: the decoding runs on the pool, so nothing here
    // lets the event loop in and one pass can no longer overtake another.
    const int firstShown = firstVisibleRow();
    const int lastShown = lastVisibleRow();
    QList<QStandardItem*> shown;
    QList<QStandardItem*> band;
    int row = scrollingDown ? loadFirst : loadLast;
    while (row >= 0 && row >= loadFirst && row <= loadLast && row < count()) {
        QStandardItem* rowItem = itemModel->item(row);
        if (rowItem && !rowItem->data(ThumbLoadedRole).toBool()
            && !runningReads.contains(rowItem->data(ThumbIdRole).toString())) {
            (row >= firstShown && row <= lastShown ? shown : band).append(rowItem);
        }
        row += scrollingDown ? 1 : -1;
    }
    // The rows in view first, then the look-ahead band.
    waitingRows = shown + band;
    restartPending = false;
    startThumbJobs();
}

void IQThumbsViewer::startThumbJobs()
{
    const qreal dpr = devicePixelRatioF();
    const QSize box(int(thumbSize * dpr), int(thumbSize * dpr));
    while (runningReads.size() < thumbRunner.maxThreadCount() && !waitingRows.isEmpty()) {
        QStandardItem* rowItem = waitingRows.takeFirst();
        const QString id = rowItem->data(ThumbIdRole).toString();
        if (rowItem->data(ThumbLoadedRole).toBool() || runningReads.contains(id))
            continue;
        const IQThumbnailItemPtr entry = entryOf(rowItem);
        if (!entry)
            continue;
        const QString path = requestPath(entry.get());
        // The job holds the item, so a row removed while its picture is read leaves nothing dangling.
        const IQTaskRunner::Task task = thumbRunner.run(
            this, [entry, box] { return IQItemThumbThread::thumbnailOf(*entry, box); },
            [this, id, path](const IQFileThumbThread::Thumbnail& made, IQTaskRunner::Task task) {
                thumbArrived(id, task, path, made.icon, made.imageOriginalSize, made.refusal);
            });
        runningReads.insert(id, ThumbRequest{rowItem, path, task});
    }
}

void IQThumbsViewer::thumbArrived(const QString& id, IQTaskRunner::Task task, const QString& path, const QIcon& icon,
                                  const QSize& imageSize, const QString& refusal)
{
    const auto request = runningReads.constFind(id);
    // The row was removed, or the grid was cleared, after the read began.
    if (request == runningReads.constEnd() || request->task != task)
        return;
    QStandardItem* rowItem = request->row;
    runningReads.erase(request);
    const IQThumbnailItemPtr entry = entryOf(rowItem);
    if (entry && requestPath(entry.get()) == path) {
        // The job reports a picture it could not read with an empty size.
        rowItem->setData(imageSize.isEmpty() ? QIcon(errorIcon) : icon, Qt::DecorationRole);
        // A picture not shown says why where the user looks for it.
        rowItem->setData(plainToolTip(IQFileThumbThread::toolTipText(entry->fileName(), refusal)),
                         Qt::ToolTipRole);
        rowItem->setData(true, ThumbLoadedRole);
    } else if (entry) {
        // Renamed while it was read: the old path may be gone, read it again.
        loadFirst = -1;
        loadLast = -1;
        passTimer.start();
    }
    startThumbJobs();
}

void IQThumbsViewer::forgetRequests()
{
    // Jobs still running finish on their own; their results are dropped.
    thumbRunner.drop();
    waitingRows.clear();
    runningReads.clear();
}

void IQThumbsViewer::onSelectionChanged(const QItemSelection&)
{
    const int selected = selectedCount();
    if (selected == 1) {
        const QModelIndexList indexes = selectedSourceIndexes();
        if (!indexes.isEmpty())
            currentRowValue = qMax(0, indexes.first().row());
    }
    emit selectionCountChanged(selected);
}

void IQThumbsViewer::invertSelection()
{
    const int rows = proxyModel->rowCount();
    if (rows == 0)
        return;
    selectionModel()->select(QItemSelection(proxyModel->index(0, 0), proxyModel->index(rows - 1, 0)),
                             QItemSelectionModel::Toggle);
}

void IQThumbsViewer::applyFilter(const QString& filter)
{
    proxyModel->setFilterText(filter);
    proxyModel->invalidate();
    emit selectionCountChanged(selectedCount());
    emit countChanged(visibleCount());
}

void IQThumbsViewer::removeSelected(const RemoveCallback& callback)
{
    // The callback may run the event loop: a second Remove meanwhile must not
    // act on the rows this one is still working through.
    if (removing)
        return;
    QScopedValueRollback<bool> guard(removing, true);
    const bool wasBlocked = blockSignals(true);

    QList<int> rows;
    for (const QModelIndex& index : selectedSourceIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    QList<int> doomed;  // highest first
    for (int k = 0; k < rows.size(); ++k) {
        const int row = rows.at(rows.size() - 1 - k);
        bool cancel = false;
        if (callback && !callback(itemAtRow(row), k, &cancel))
            break;
        doomed.append(row);
        if (cancel)
            break;
    }
    waitingRows.clear(); // planned again below
    for (int row : std::as_const(doomed)) {
        const QString id = itemModel->item(row)->data(ThumbIdRole).toString();
        itemMap.remove(id);
        runningReads.remove(id);
    }
    removeSourceRows(doomed);

    loadFirst = -1;
    loadLast = -1;
    blockSignals(wasBlocked);
    loadVisibleThumbs(verticalScrollBar()->value());
    emit selectionCountChanged(selectedCount());
    emit countChanged(visibleCount());
}

// Removes rows given highest first: each contiguous run in one call, or, when
// the rows are scattered over many runs, by rebuilding the model at once.
void IQThumbsViewer::removeSourceRows(QList<int> rows)
{
    if (rows.isEmpty())
        return;
    struct Run { int first; int count; };
    QList<Run> runs;
    for (int row : std::as_const(rows)) {
        if (!runs.isEmpty() && runs.last().first == row + 1) {
            runs.last().first = row;
            ++runs.last().count;
        } else {
            runs.append({row, 1});
        }
    }
    if (runs.size() <= removeRunLimit) {
        for (const Run& run : std::as_const(runs))
            itemModel->removeRows(run.first, run.count);
        return;
    }
    // Many runs would each remap the proxy and relayout the grid: take the
    // rows that stay out of the model quietly, then reset it with them.
    QList<bool> gone(itemModel->rowCount(), false);
    for (int row : std::as_const(rows))
        gone[row] = true;
    QList<QStandardItem*> kept;
    kept.reserve(itemModel->rowCount() - rows.size());
    {
        const QSignalBlocker quiet(itemModel);
        for (int row = 0; row < gone.size(); ++row)
            if (!gone.at(row))
                kept.append(itemModel->takeItem(row));
    }
    itemModel->clear();
    itemModel->invisibleRootItem()->appendRows(kept);
}

void IQThumbsViewer::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
}

void IQThumbsViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click selects like a plain press; the editing screen opens
    // only when it leaves exactly one row selected. On empty space it clears
    // the selection and opens nothing.
    QListView::mousePressEvent(event);
    if (!indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        return;
    }
    const QModelIndexList selected = selectedSourceIndexes();
    if (selected.size() == 1)
        emit doubleClicked(selected.first());
}

void IQThumbsViewer::wheelEvent(QWheelEvent* event)
{
    // Notched wheels send 120 per step, high-resolution wheels and touchpads
    // many small deltas: one cell of scrolling per 120 units either way.
    const int dy = event->angleDelta().y();
    event->accept();
    if (dy == 0)
        return;
    wheelRemainder += dy;
    const int steps = wheelRemainder * thumbSize / 120;
    wheelRemainder -= steps * 120 / thumbSize;
    if (steps != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - steps);
}

void IQThumbsViewer::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenu(index);
}

void IQThumbsViewer::startDrag(Qt::DropActions)
{
}

void IQThumbsViewer::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    passTimer.start();
}

void IQThumbsViewer::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    passTimer.start();
}
