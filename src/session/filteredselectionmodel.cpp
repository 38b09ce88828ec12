/*
 * Mirrors the marks and the current row of a list's selection model onto a proxy that hides some
 * rows. Changes made by the view are mapped to list rows and given to m_list; its signals then
 * come back through followListSelection() and followListCurrent(). Those call the base class
 * methods explicitly, since the overrides would send the change to the list again. When the rows
 * of the proxy change, the shown marks are copied afresh from the list.
 */
#include "session/filteredselectionmodel.h"

#include <QAbstractProxyModel>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The rows of `selection` mapped one by one, joined into runs again: the
// proxy's own mapping makes a range of every row, and a selection of a
// hundred thousand ranges makes every later question about a mark slow.
QItemSelection mapRuns(const QItemSelection& selection, const QAbstractItemModel& target,
    const std::function<QModelIndex(const QModelIndex&)>& map)
{
    // Rows without a counterpart in the target are dropped. Mapped rows 7, 3, 4, 4, 5 are sorted
    // and thinned to 3, 4, 5, 7 and become the two ranges 3 to 5 and 7 to 7.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (const QModelIndex mapped = map(range.model()->index(row, 0, range.parent())); mapped.isValid())
                rows.push_back(mapped.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QItemSelection result;
    for (size_t first = 0; first < rows.size();) {
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        result.select(target.index(rows[first], 0), target.index(rows[last], 0));
        first = last + 1;
    }
    return result;
}

} // namespace

FilteredSelectionModel::FilteredSelectionModel(
    QAbstractProxyModel& proxy, QItemSelectionModel& listSelection, QObject* parent)
    : QItemSelectionModel(&proxy, parent)
    , m_proxy(proxy)
    , m_list(listSelection)
{
    connect(&listSelection, &QItemSelectionModel::selectionChanged, this, &FilteredSelectionModel::followListSelection);
    connect(&listSelection, &QItemSelectionModel::currentChanged, this, &FilteredSelectionModel::followListCurrent);
    // Rows the proxy shows again come with their marks; the base class,
    // connected first, has already let go of the rows that went.
    connect(&proxy, &QAbstractItemModel::rowsInserted, this, &FilteredSelectionModel::showListSelection);
    // The base class may move the current row to a neighbour when its row goes, so it is set again
    // from the list, whose focus can still be on the hidden row.
    connect(&proxy, &QAbstractItemModel::rowsRemoved, this, &FilteredSelectionModel::followListCurrent);
    connect(&proxy, &QAbstractItemModel::layoutChanged, this, &FilteredSelectionModel::showListSelection);
    connect(&proxy, &QAbstractItemModel::modelReset, this, &FilteredSelectionModel::showListSelection);
}

void FilteredSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // The list's selection model reports back what changed, and this one
    // follows it.
    m_list.select(toList(selection), command);
}

void FilteredSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    // The focus moves without touching marks; these follow through select(), whose index form ends
    // in the override above.
    m_list.setCurrentIndex(m_proxy.mapToSource(index), QItemSelectionModel::NoUpdate);
    if (command != QItemSelectionModel::NoUpdate)
        select(index, command);
}

int FilteredSelectionModel::hiddenCurrentPlace() const
{
    const QModelIndex current = m_list.currentIndex();
    if (!current.isValid() || m_proxy.mapFromSource(current).isValid())
        return -1;
    // Binary search for the first shown row that stands after the current one in the list, which
    // works because the proxy keeps the list's order. With list rows 2, 5 and 9 shown and row 7
    // current, the result is 2.
    int low = 0;
    int high = m_proxy.rowCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_proxy.mapToSource(m_proxy.index(middle, 0)).row() < current.row())
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void FilteredSelectionModel::followListSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    QItemSelectionModel::select(toShown(deselected), QItemSelectionModel::Deselect);
    QItemSelectionModel::select(toShown(selected), QItemSelectionModel::Select);
}

void FilteredSelectionModel::followListCurrent()
{
    // For a hidden row the mapped index is invalid, and setting it leaves the view without a
    // current row.
    const QModelIndex shown = m_proxy.mapFromSource(m_list.currentIndex());
    if (shown != currentIndex())
        QItemSelectionModel::setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
}

void FilteredSelectionModel::showListSelection()
{
    // ClearAndSelect replaces whatever marks were shown, so none is left from the former rows.
    QItemSelectionModel::select(toShown(m_list.selection()), QItemSelectionModel::ClearAndSelect);
    followListCurrent();
}

QItemSelection FilteredSelectionModel::toList(const QItemSelection& shown) const
{
    return mapRuns(
        shown, *m_proxy.sourceModel(), [this](const QModelIndex& index) { return m_proxy.mapToSource(index); });
}

QItemSelection FilteredSelectionModel::toShown(const QItemSelection& listed) const
{
    return mapRuns(listed, m_proxy, [this](const QModelIndex& index) { return m_proxy.mapFromSource(index); });
}
