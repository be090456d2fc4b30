#include "browser/sortfiltermodel.h"

#include <QDateTime>

SortFilterModel::SortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void SortFilterModel::setFilterText(const QString& text)
{
    filter = text;
}

bool SortFilterModel::matchesFilter(const QString& text) const
{
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Every batch of added rows passes through here: skip the data lookup
    // while no filter is set, which is always the case in the program.
    if (filter.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return matchesFilter(sourceModel()->data(index, filterRole()).toString());
}

bool SortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = sourceModel()->data(left, sortRole());
    const QVariant b = sourceModel()->data(right, sortRole());
    if (!a.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    if (a.metaType().id() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    if (a.metaType().id() == QMetaType::QString)
        return a.toString() < b.toString();
    return QSortFilterProxyModel::lessThan(left, right);
}
