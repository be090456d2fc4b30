#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QListView>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

#include "browser/iqthumbnailitem.h"
#include "core/iqtaskrunner.h"

class QStandardItem;
class QStandardItemModel;
class SortFilterModel;

using IQThumbnailItemPtr = std::shared_ptr<IQThumbnailItem>;

// Geometry of the grid's cells, fixed for the whole run.
inline constexpr int thumbSize = 120;       // picture edge, logical pixels
inline constexpr int thumbMargin = 10;      // picture inset left and right, device pixels
inline constexpr int thumbsLookAhead = 2;   // screens read ahead = lookAhead + 1
inline const QColor thumbsBackgroundColor(34, 34, 34);
inline const QColor thumbsPaletteColor(Qt::white);

// Roles of a grid row beside Qt's own; shared with the file browser frame.
enum ThumbRole {
    ThumbIdRole = Qt::UserRole + 1,
    ThumbNameRole,
    ThumbSuffixRole,
    ThumbCreatedRole,
    ThumbAddedRole,
    ThumbLoadedRole,
};

// The browser's grid of thumbnails: one cell per item, in the order added.
// Pictures are decoded on worker threads, several at once, only for the rows
// in view and then a look-ahead band in the direction of scrolling; a cell
// shows the loading picture until its thumbnail arrives.
class IQThumbsViewer : public QListView
{
    Q_OBJECT
public:
    // Called for each row before it is removed, highest row first; returning
    // false keeps that row and every row still to go, setting the flag stops
    // after the current row.
    using RemoveCallback = std::function<bool(IQThumbnailItemPtr item, int index, bool* cancel)>;

    explicit IQThumbsViewer(QWidget* parent = nullptr);
    ~IQThumbsViewer() override;

    void setLoadingIcon(const QString& resourcePath);
    void setErrorIcon(const QString& resourcePath);

    void addItems(const QList<IQThumbnailItemPtr>& items);
    void removeSelected(const RemoveCallback& callback = RemoveCallback());
    void clear();
    void setItems(const QList<IQThumbnailItemPtr>& items);
    void addItem(const IQThumbnailItemPtr& item);

    int count() const;
    int visibleCount() const;
    int lastRow() const;
    int currentRow() const;
    int nextRow() const;
    int previousRow() const;
    int randomRow() const;
    QStandardItem* standardItem(int row) const;
    IQThumbnailItemPtr item(const QString& id) const;
    IQThumbnailItemPtr itemAtRow(int row) const;
    QModelIndexList selectedSourceIndexes() const;
    int selectedCount() const;
    QList<IQThumbnailItemPtr> selectedItems() const;
    QList<IQThumbnailItemPtr> allItems(bool proxyOrder = false) const;

    bool setCurrentRow(int row);
    void selectCurrentRow();
    void selectRow(int row);
    void setCurrentRowNumber(int row);
    void abortLoading();
    void refreshCount();
    void setScrollToTopOnClear(bool enabled);
    void applyListStyle();

    QStandardItemModel* sourceModel() const { return itemModel; }

    // First and last row at least partly inside the viewport, -1 when none.
    int firstVisibleRow() const;
    int lastVisibleRow() const;

public slots:
    void loadVisibleThumbs(int scrollBarValue);
    void loadVisibleThumbs();
    void loadThumbsRange();
    void onSelectionChanged(const QItemSelection& selection);
    void invertSelection();
    void applyFilter(const QString& filter);

signals:
    void selectionCountChanged(int selection);
    void countChanged(int count);
    void contextMenu(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap composeThumbnail(const QImage& image) const;
    IQThumbnailItemPtr entryOf(const QStandardItem* row) const;
    QStandardItem* makeRow(const IQThumbnailItemPtr& item, const QSize& sizeHint) const;
    int columnsPerLine(int row) const;
    void removeSourceRows(QList<int> rows);
    void startThumbJobs();
    void thumbArrived(const QString& id, IQTaskRunner::Task task, const QString& path, const QIcon& icon,
                      const QSize& imageSize,
                      const QString& refusal);
    void forgetRequests();

    // A thumbnail being read: the row it is for, the path it reads and the
    // runner's task. A result that no longer matches is dropped.
    struct ThumbRequest
    {
        QStandardItem* row = nullptr;
        QString path;
        IQTaskRunner::Task task = 0;
    };

    QStandardItemModel* itemModel = nullptr;  // the source model; model() is the proxy
    SortFilterModel* proxyModel = nullptr;
    int thumbSize = ::thumbSize;
    QMap<QString, IQThumbnailItemPtr> itemMap;
    QModelIndex currentIndex;
    bool restartPending = false;
    bool scrollToTopOnClear = false;
    int currentRowValue = 0;
    bool scrollingDown = true;
    int loadFirst = -1;
    int loadLast = -1;
    QPixmap loadingIcon;
    QPixmap errorIcon;
    QIcon loadingDecoration;

    bool removing = false;      // a removal is running; a second one does nothing
    int wheelRemainder = 0;     // angle delta not yet turned into scrolling
    QTimer passTimer;           // one pass after show and resize, coalesced

    QList<QStandardItem*> waitingRows; // to be read, in order
    QHash<QString, ThumbRequest> runningReads; // by item id
    // One job per worker: the grid keeps the queue itself, so a scroll can
    // reorder what is still waiting. Last member: waits for its jobs before the rest goes.
    IQTaskRunner thumbRunner{qMax(2, QThread::idealThreadCount())};
};
