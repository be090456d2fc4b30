#include "browser/iqfilebrowserframe.h"

#include "browser/iqimagefileitem.h"
#include "browser/iqthumbsviewer.h"
#include "widgets/plaintooltip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardItem>
#include <QStandardItemModel>

const QString IQFileBrowserFrame::itemStyleSheet = QStringLiteral(
    "QListView::Item{padding-top:0px; padding-bottom:0px; }"
    "QListView::Item:hover{background:rgb(79,79,79); }"
    "QListView::Item:selected{background:rgb(79,79,79); }"
    "QListView::item:selected:!active{border-width:2px; background:rgb(49,49,49); }");

IQFileBrowserFrame::IQFileBrowserFrame(QWidget* parent)
    : QFrame(parent)
{
}

bool IQFileBrowserFrame::isSupportedFile(const QString&)
{
    return true;
}

void IQFileBrowserFrame::initFrame()
{
}

bool IQFileBrowserFrame::addFiles(QStringList paths)
{
    if (paths.isEmpty() || !thumbsViewer)
        return true;
    // A set rather than a scan: adding 20 000 files to 20 000 listed ones must
    // not freeze the window. Linux paths differ by case, so the comparison is
    // exact; a repeat inside one call is dropped too. The set is kept up to
    // date by adding, removing and renaming, and made again from the grid
    // should the counts ever disagree.
    if (adding.isEmpty() && listedPaths.size() != fileCount()) {
        listedPaths.clear();
        for (const QString& path : allFiles())
            listedPaths.insert(path);
    }

    // Making 100 000 items takes a while: let the event loop run meanwhile. A
    // second call reached through it must see these paths as listed, as it
    // must while the grid adds them.
    QList<IQThumbnailItemPtr> items;
    QStringList added;
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    for (const QString& path : std::as_const(paths)) {
        if (listedPaths.contains(path))
            continue;
        listedPaths.insert(path);
        adding.insert(path);
        added.append(path);
        items.append(std::make_shared<IQImageFileItem>(path));
        if (sinceTurn.elapsed() >= 40) {
            QCoreApplication::processEvents();
            sinceTurn.restart();
        }
    }
    if (items.isEmpty())
        return true;

    thumbsViewer->addItems(items);
    for (const QString& path : std::as_const(added))
        adding.remove(path);
    thumbsViewer->setFocus(Qt::NoFocusReason);
    return true;
}

void IQFileBrowserFrame::removeSelectedFiles()
{
    if (!thumbsViewer)
        return;
    thumbsViewer->removeSelected([this](IQThumbnailItemPtr item, int, bool*) {
        if (auto* file = dynamic_cast<IQImageFileItem*>(item.get()))
            listedPaths.remove(file->filePath());
        return true;
    });
}

void IQFileBrowserFrame::setThumbsViewer(IQThumbsViewer* view)
{
    thumbsViewer = view;
    if (!view)
        return;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(120, 120));
    view->setStyleSheet(itemStyleSheet);
}

int IQFileBrowserFrame::fileCount() const
{
    return thumbsViewer ? thumbsViewer->count() : 0;
}

namespace {

QStringList pathsOf(const QList<IQThumbnailItemPtr>& items)
{
    QStringList paths;
    paths.reserve(items.size());
    for (const IQThumbnailItemPtr& item : items) {
        if (auto* file = dynamic_cast<IQImageFileItem*>(item.get()))
            paths.append(file->filePath());
    }
    return paths;
}

} // namespace

QStringList IQFileBrowserFrame::allFiles() const
{
    return thumbsViewer ? pathsOf(thumbsViewer->allItems(false)) : QStringList();
}

QStringList IQFileBrowserFrame::selectedFiles() const
{
    return thumbsViewer ? pathsOf(thumbsViewer->selectedItems()) : QStringList();
}

bool IQFileBrowserFrame::renameFile(const QString& oldPath, const QString& newPath)
{
    renameFiles({{oldPath, newPath}});
    return true;
}

void IQFileBrowserFrame::renameFiles(const QHash<QString, QString>& moves)
{
    if (!thumbsViewer || moves.isEmpty())
        return;
    // Every row, not only the selected ones: the selection may have changed
    // while the rename ran, and a row left on the old path would be dead.
    // One walk for the whole batch keeps a large rename into a long list fast.
    QStandardItemModel* model = thumbsViewer->sourceModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* rowItem = model->item(row);
        const IQThumbnailItemPtr item = thumbsViewer->itemAtRow(row);
        auto* file = dynamic_cast<IQImageFileItem*>(item.get());
        if (!rowItem || !file)
            continue;
        const auto move = moves.constFind(file->filePath());
        if (move == moves.constEnd())
            continue;
        listedPaths.remove(file->filePath());
        listedPaths.insert(move.value());
        file->setFilePath(move.value());
        rowItem->setData(file->displayName(), Qt::DisplayRole);
        rowItem->setData(plainToolTip(file->fileName()), Qt::ToolTipRole);
    }
}
