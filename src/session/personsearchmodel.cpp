/*
 * Presents the person list to a view with just the rows the search finds, without touching the
 * list itself. While showsAll() holds, rows map one to one and the list's row changes are passed
 * straight on. Otherwise m_rows holds the list rows shown, in ascending order, and a position in
 * it is the row the view sees. A reset, a layout change or a new search text rebuilds m_rows
 * through judgeAll(), while insertions, removals and moves adjust it in place. The handlers come
 * in pairs: the first runs before the list changes, the second after, relying on what the first
 * noted or announced.
 */
#include "session/personsearchmodel.h"

#include "session/personlistmodel.h"

#include <algorithm>

PersonSearchModel::PersonSearchModel(PersonListModel& list, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_list(list)
{
    setSourceModel(&list);
    connect(&list, &PersonListModel::searchTextChanged, this, &PersonSearchModel::rejudgeAll);
    connect(&list, &QAbstractItemModel::modelAboutToBeReset, this, &PersonSearchModel::beginResetModel);
    connect(&list, &QAbstractItemModel::modelReset, this, [this] {
        judgeAll();
        endResetModel();
    });
    connect(&list, &QAbstractItemModel::layoutAboutToBeChanged, this, &PersonSearchModel::beginRearranging);
    connect(&list, &QAbstractItemModel::layoutChanged, this, [this] {
        judgeAll();
        endRearranging();
    });
    connect(&list, &QAbstractItemModel::rowsAboutToBeInserted, this,
        [this](const QModelIndex&, int first, int last) { listRowsAboutToBeInserted(first, last); });
    connect(&list, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int first, int last) { listRowsInserted(first, last); });
    connect(&list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) { listRowsAboutToBeRemoved(first, last); });
    connect(&list, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex&, int first, int last) { listRowsRemoved(first, last); });
    connect(&list, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
            listRowsAboutToBeMoved(first, last, destination);
        });
    connect(&list, &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
            listRowsMoved(first, last, destination);
        });
    connect(&list, &QAbstractItemModel::dataChanged, this, &PersonSearchModel::listDataChanged);
    // The list may hold entries and a search text already, and no signal will tell of them.
    judgeAll();
}

QModelIndex PersonSearchModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

Qt::ItemFlags PersonSearchModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool PersonSearchModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

QModelIndex PersonSearchModel::parent(const QModelIndex&) const
{
    return {};
}

int PersonSearchModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return showsAll() ? m_list.rowCount() : int(m_rows.size());
}

int PersonSearchModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_list.columnCount();
}

QVariant PersonSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

QModelIndex PersonSearchModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    const int row = proxyIndex.row();
    // With m_rows {2, 5, 9}, row 1 here is row 5 of the list.
    return m_list.index(showsAll() ? row : m_rows[size_t(row)], proxyIndex.column());
}

QModelIndex PersonSearchModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != &m_list)
        return {};
    const int row = sourceIndex.row();
    if (showsAll())
        return index(row, sourceIndex.column());
    const int place = placeOf(row);
    // placeOf() also answers for a hidden row, with the place of the next shown one: in {2, 5, 9},
    // row 6 gives place 2, where 9 stands, so row 6 has no index here.
    if (place == int(m_rows.size()) || m_rows[size_t(place)] != row)
        return {};
    return index(place, sourceIndex.column());
}

// The number of shown rows before the list row `row`, which is also where that row would be
// inserted. The binary search needs m_rows ascending.
int PersonSearchModel::placeOf(int row) const
{
    return int(std::lower_bound(m_rows.begin(), m_rows.end(), row) - m_rows.begin());
}

void PersonSearchModel::judgeAll()
{
    // Every verdict is made anew here, so none is left over from before a change of data.
    m_verdictsKept = false;
    m_searching = m_list.isSearching();
    m_rows = m_searching ? m_list.foundRows() : std::vector<int>();
}

void PersonSearchModel::beginRearranging()
{
    // Sent before the persistent indexes are collected, as listeners may create more of them in
    // answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rearranged = persistentIndexList();
    m_rearrangedEntries.clear();
    m_rearrangedEntries.reserve(m_rearranged.size());
    // Mapped while m_rows still has the old rows. Being persistent indexes of the list, these
    // follow their entries through whatever the list does before endRearranging().
    for (const QModelIndex& shown : std::as_const(m_rearranged))
        m_rearrangedEntries.append(QPersistentModelIndex(mapToSource(shown)));
}

void PersonSearchModel::endRearranging()
{
    QModelIndexList now;
    now.reserve(m_rearranged.size());
    // An entry no longer shown maps to an invalid index, which is appended all the same: the two
    // lists are paired by position, and the view's index to that entry becomes invalid.
    for (const QPersistentModelIndex& entry : std::as_const(m_rearrangedEntries))
        now.append(mapFromSource(entry));
    changePersistentIndexList(m_rearranged, now);
    m_rearranged.clear();
    m_rearrangedEntries.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PersonSearchModel::rejudgeAll()
{
    // Told as a layout change, not a reset, so that persistent indexes to entries still shown
    // survive.
    beginRearranging();
    judgeAll();
    endRearranging();
}

void PersonSearchModel::listRowsAboutToBeInserted(int first, int last)
{
    // During a search nothing can be announced yet: matchesSearch() needs the new rows in the
    // list, so listRowsInserted() does it all.
    if (showsAll())
        beginInsertRows({}, first, last);
}

void PersonSearchModel::listRowsInserted(int first, int last)
{
    if (showsAll()) {
        endInsertRows();
        return;
    }
    const int count = last - first + 1;
    const int place = placeOf(first);
    // Shown rows from `first` on have moved down, whether or not a new row is found. Inserting
    // rows 4 to 5 turns {2, 5, 9} into {2, 7, 11}; if row 4 matches, it enters at place 1.
    for (auto row = m_rows.begin() + place; row != m_rows.end(); ++row)
        *row += count;
    std::vector<int> found;
    for (int row = first; row <= last; ++row)
        if (m_list.matchesSearch(row))
            found.push_back(row);
    if (!found.empty()) {
        // The rows are in the list already; the view learns of them here.
        beginInsertRows({}, place, place + int(found.size()) - 1);
        m_rows.insert(m_rows.begin() + place, found.begin(), found.end());
        endInsertRows();
    }
    // Changed data left some verdicts standing (see listDataChanged); now that the rows are
    // settled, all are made again.
    if (m_verdictsKept)
        rejudgeAll();
}

void PersonSearchModel::listRowsAboutToBeRemoved(int first, int last)
{
    if (showsAll()) {
        beginRemoveRows({}, first, last);
        return;
    }
    // The shown part of the removed rows, end exclusive, kept for listRowsRemoved(). Removing rows
    // 4 to 6 from {2, 5, 9} gives 1 and 2, so one row goes, and 9 later becomes 6. With equal
    // bounds the view is told nothing.
    m_removedFrom = placeOf(first);
    m_removedTo = placeOf(last + 1);
    if (m_removedTo > m_removedFrom)
        beginRemoveRows({}, m_removedFrom, m_removedTo - 1);
}

void PersonSearchModel::listRowsRemoved(int first, int last)
{
    if (showsAll()) {
        endRemoveRows();
        return;
    }
    const int count = last - first + 1;
    // m_rows has to be right before endRemoveRows(), since views ask for rows in answer to it. The
    // rows behind shift even if no shown one was removed.
    m_rows.erase(m_rows.begin() + m_removedFrom, m_rows.begin() + m_removedTo);
    for (auto row = m_rows.begin() + m_removedFrom; row != m_rows.end(); ++row)
        *row -= count;
    if (m_removedTo > m_removedFrom)
        endRemoveRows();
    if (m_verdictsKept)
        rejudgeAll();
}

void PersonSearchModel::listRowsAboutToBeMoved(int first, int last, int destination)
{
    // During a search the move may leave the shown order as it is, and beginMoveRows() refuses a
    // move that goes nowhere: with {2, 5, 9}, moving row 5 before row 7 is one. A layout change
    // covers every case.
    if (showsAll())
        beginMoveRows({}, first, last, {}, destination);
    else
        beginRearranging();
}

void PersonSearchModel::listRowsMoved(int first, int last, int destination)
{
    if (showsAll()) {
        endMoveRows();
        return;
    }
    // Each shown row goes where the move took its entry, with its verdict.
    const int count = last - first + 1;
    // `destination` is counted before the move. Moving rows 2 to 3 before row 6 sends them to 4
    // and 5, while 4 and 5 go back to 2 and 3; row 6 stays.
    for (int& row : m_rows) {
        if (row >= first && row <= last)
            row += destination > last ? destination - last - 1 : destination - first;
        else if (destination > last && row > last && row < destination)
            row -= count;
        else if (destination < first && row >= destination && row < first)
            row += count;
    }
    // The new numbers may be out of order, and placeOf(), which endRearranging() uses through
    // mapFromSource(), needs them ascending.
    std::sort(m_rows.begin(), m_rows.end());
    endRearranging();
}

void PersonSearchModel::listDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // A changed text doesn't show or hide its row at once; the flag has the next insertion or
    // removal judge all rows again. Empty roles mean that anything may have changed.
    if (!showsAll() && (roles.isEmpty() || roles.contains(Qt::DisplayRole)))
        m_verdictsKept = true;
    const int from = showsAll() ? topLeft.row() : placeOf(topLeft.row());
    // The last shown row at or before the changed range's end. If the range has no shown row, this
    // falls below `from`: for rows 3 to 4 in {2, 5, 9}, `from` is 1 and `to` is 0, and nothing is
    // sent.
    const int to = showsAll() ? bottomRight.row() : placeOf(bottomRight.row() + 1) - 1;
    if (from <= to)
        emit dataChanged(index(from, topLeft.column()), index(to, bottomRight.column()), roles);
}
