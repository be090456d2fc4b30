#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The grid's pass-through proxy: rows whose display text contains the filter
// text (any row while the text is empty), in source order unless sorted.
class SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SortFilterModel(QObject* parent = nullptr);

    void setFilterText(const QString& text);
    QString filterText() const { return filter; }
    bool matchesFilter(const QString& text) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString filter;
};
