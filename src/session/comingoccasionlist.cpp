/*
 * Keeps a sorted vector of occasions in step with a person list by listening to the model signals
 * of the list. Small inserts, moves and changes renumber the stored rows and work out only the
 * affected ones again, while resets, layout changes and larger changes go through rebuild(). The
 * stored row numbers have to match the list before new occasions are placed, because row is part
 * of the sort order. Until setSpan() gives a span of zero or more days, the signals are ignored.
 */
#include "session/comingoccasionlist.h"

#include "session/personlistmodel.h"

#include <algorithm>

namespace {

// More changed rows than this are worked out by one pass over the list.
constexpr int largestFollowedChange = 64;

} // namespace

ComingOccasionList::ComingOccasionList(const PersonListModel& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
{
    connect(&list, &QAbstractItemModel::modelReset, this, &ComingOccasionList::rebuild);
    connect(&list, &QAbstractItemModel::layoutChanged, this, &ComingOccasionList::rebuild);
    connect(&list, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex&, int first, int last) { followInserted(first, last); });
    connect(&list, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex&, int first, int last) { followRemoved(first, last); });
    connect(&list, &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
            followMoved(first, last, destination);
        });
    connect(&list, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            followChanged(topLeft.row(), bottomRight.row(), roles);
        });
}

void ComingOccasionList::setSpan(Day today, int days)
{
    m_today = today;
    m_days = days;
    rebuild();
}

void ComingOccasionList::rebuild()
{
    if (m_days < 0)
        return;
    m_occasions = comingOccasions(m_list, m_today, m_days);
    emit changed();
}

void ComingOccasionList::addRows(int first, int last)
{
    std::vector<Occasion> added;
    for (int row = first; row <= last; ++row)
        addOccasionsOfRow(added, m_list, row, m_today, m_days);
    for (Occasion& occasion : added) {
        // The binary search needs m_occasions sorted by comesBefore() with its row numbers already
        // brought up to date.
        const auto place = std::lower_bound(m_occasions.begin(), m_occasions.end(), occasion, comesBefore);
        m_occasions.insert(place, std::move(occasion));
    }
}

void ComingOccasionList::dropRows(int first, int last)
{
    std::erase_if(
        m_occasions, [first, last](const Occasion& occasion) { return occasion.row >= first && occasion.row <= last; });
}

void ComingOccasionList::followInserted(int first, int last)
{
    if (m_days < 0)
        return;
    if (last - first >= largestFollowedChange)
        return rebuild();
    const int count = last - first + 1;
    // The rows are shifted before addRows(), which compares against them. With rows 3 to 4
    // inserted, the occasion of old row 3 moves to row 5. The shift keeps the order of the stored
    // occasions, so no new sort is needed.
    for (Occasion& occasion : m_occasions)
        if (occasion.row >= first)
            occasion.row += count;
    addRows(first, last);
    emit changed();
}

void ComingOccasionList::followRemoved(int first, int last)
{
    if (m_days < 0)
        return;
    // No size limit here: a removal works out no dates, it only passes over the stored occasions.
    dropRows(first, last);
    const int count = last - first + 1;
    for (Occasion& occasion : m_occasions)
        if (occasion.row > last)
            occasion.row -= count;
    emit changed();
}

void ComingOccasionList::followMoved(int first, int last, int destination)
{
    if (m_days < 0)
        return;
    if (last - first >= largestFollowedChange)
        return rebuild();
    // The rows between keep their order among themselves, so only the moved
    // ones need a new place.
    dropRows(first, last);
    const int count = last - first + 1;
    // The destination counts rows as they stood before the move. Rows 2 to 3 moved to 6 pull rows
    // 4 and 5 up to 2 and 3 and land at 6 - 2 = 4; rows 5 to 6 moved to 2 push rows 2 to 4 down to
    // 4 to 6 and land at 2.
    const bool down = destination > last;
    for (Occasion& occasion : m_occasions) {
        if (down && occasion.row > last && occasion.row < destination)
            occasion.row -= count;
        else if (!down && occasion.row >= destination && occasion.row < first)
            occasion.row += count;
    }
    const int newFirst = down ? destination - count : destination;
    addRows(newFirst, newFirst + count - 1);
    emit changed();
}

void ComingOccasionList::followChanged(int first, int last, const QList<int>& roles)
{
    if (m_days < 0)
        return;
    // A mark changes no date.
    if (roles.contains(Qt::CheckStateRole))
        return;
    // The ids of all stored occasions are read again, whatever rows the signal names; the order
    // does not depend on them.
    if (roles == QList<int> { Qt::UserRole }) {
        // Ids renumbered after a deletion.
        for (Occasion& occasion : m_occasions)
            occasion.id = m_list.id(occasion.row);
        emit changed();
        return;
    }
    if (last - first >= largestFollowedChange)
        return rebuild();
    dropRows(first, last);
    addRows(first, last);
    emit changed();
}
