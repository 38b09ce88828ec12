#include "session/personlistmodel.h"

#include "session/session.h"
#include "store/database.h"
#include "store/listorder.h"
#include "store/recordfile.h"

#include <QItemSelectionModel>

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

PersonListModel::PersonListModel(Session& session, QObject* parent)
    : QAbstractListModel(parent)
    , m_session(session)
    , m_marks(new QItemSelectionModel(this, this))
    , m_oldestFirst(session.settings().oldestFirst)
{
    connect(&session, &Session::settingsChanged, this, [this] { setOldestFirst(m_session.settings().oldestFirst); });
}

int PersonListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry& entry = m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.text;
    case Qt::UserRole:
        return entry.id;
    default:
        return {};
    }
}

std::int32_t PersonListModel::id(int row) const
{
    return row >= 0 && row < count() ? m_entries[size_t(row)].id : 0;
}

IdList PersonListModel::ids() const
{
    IdList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.push_back(entry.id);
    return result;
}

void PersonListModel::reload()
{
    // The only-marked view holds across a reload: it goes on showing the
    // persons it showed, known by their ids.
    std::optional<std::unordered_set<std::int32_t>> shownIds;
    if (m_markedOnly) {
        const IdList shown = ids();
        shownIds.emplace(shown.begin(), shown.end());
    }

    setEntries({});
    std::vector<Record> records;
    if (dataFileExists()) {
        Person buffer;
        try {
            forEachRecord(buffer, [&] { records.push_back(buffer.record); });
        } catch (...) {
            setEntries(entriesOf(records));
            throw;
        }
        setEntries(entriesOf(records));
        if (count() > 0) {
            setCurrentRow(0);
            m_session.loadCurrentPerson(id(0));
        }
    }
    m_storedCount = count();
    emit loaded();
    if (count() == 0)
        return;

    if (m_filtered)
        keepRows(matchingRows());
    if (shownIds)
        keepIf([&](const Entry& entry) { return shownIds->contains(entry.id); });
    if (m_order == Order::ByAge)
        sortByAge(records);

    const std::int32_t currentId = m_session.currentPerson().record.id;
    for (int row = 0; row < count(); ++row)
        if (id(row) == currentId) {
            setCurrentRow(row);
            break;
        }
}

namespace {
QCollator nameCollator()
{
    QCollator collator(collationLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
} // namespace

// An append, an edit and a delete change the rows they touch and leave the
// rest, with its marks and focus, as it is: on a list of a million persons a
// reload takes seconds. The rows come out as a reload would leave them.

void PersonListModel::insertPerson(const Record& record)
{
    ++m_storedCount;
    emit storedCountChanged();
    if (shownAfterChange(record.id, false))
        insertEntry(entryOf(record));
    else if (m_order == Order::ByAge)
        arrangeByAge(); // as a reload orders the rows it shows
}

void PersonListModel::updatePerson(const Record& record)
{
    const int oldRow = rowOf(record.id);
    const bool shown = shownAfterChange(record.id, oldRow >= 0);
    if (oldRow < 0) {
        if (shown)
            insertEntry(entryOf(record));
        return;
    }
    if (!shown) {
        beginRemoveRows({}, oldRow, oldRow);
        m_entries.erase(m_entries.begin() + oldRow);
        endRemoveRows();
        return;
    }
    Entry entry = entryOf(record);
    if (m_order == Order::ByAge) {
        m_entries[size_t(oldRow)] = std::move(entry);
        emit dataChanged(index(oldRow), index(oldRow));
        arrangeByAge();
        return;
    }
    // The old entry stands in its sorted place, so the entries before the
    // new one are still a prefix of the list.
    const int before = nameRow(entry);
    const int row = before > oldRow ? before - 1 : before;
    if (row != oldRow) {
        beginMoveRows({}, oldRow, oldRow, {}, row > oldRow ? row + 1 : row);
        const auto at = m_entries.begin();
        if (row > oldRow)
            std::rotate(at + oldRow, at + oldRow + 1, at + row + 1);
        else
            std::rotate(at + row, at + oldRow, at + oldRow + 1);
        m_entries[size_t(row)] = std::move(entry);
        endMoveRows();
    } else {
        m_entries[size_t(row)] = std::move(entry);
    }
    emit dataChanged(index(row), index(row));
}

void PersonListModel::removeIds(const IdList& deletedIds)
{
    IdList sorted = deletedIds;
    std::sort(sorted.begin(), sorted.end());
    std::vector<bool> keep(m_entries.size());
    for (size_t row = 0; row < m_entries.size(); ++row)
        keep[row] = !std::binary_search(sorted.begin(), sorted.end(), m_entries[row].id);
    keepRows(keep);
    for (Entry& entry : m_entries)
        entry.id -= std::int32_t(std::lower_bound(sorted.begin(), sorted.end(), entry.id) - sorted.begin());
    if (!m_entries.empty())
        emit dataChanged(index(0), index(count() - 1), { Qt::UserRole });
    m_storedCount = std::max(0, m_storedCount - int(deletedIds.size()));
    emit storedCountChanged();
    if (m_order == Order::ByAge)
        arrangeByAge();
    // The entry that followed a deleted current one takes its place; a
    // person that stays may have a new id.
    if (const int row = currentRow(); row >= 0)
        m_session.loadCurrentPerson(id(row));
}

int PersonListModel::rowOf(std::int32_t id) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; });
    return found == m_entries.end() ? -1 : int(found - m_entries.begin());
}

bool PersonListModel::shownAfterChange(std::int32_t id, bool shownBefore) const
{
    // The only-marked view goes on showing the persons it showed.
    if (m_markedOnly && !shownBefore)
        return false;
    return !m_filtered || !m_filter || m_filter(IdList { id }).front();
}

PersonListModel::Entry PersonListModel::entryOf(const Record& record) const
{
    const Record readableRecord = readable(record);
    return { record.id, readableRecord.birthDate, entryText(record, m_session.settings().firstNameFirst) };
}

int PersonListModel::nameRow(const Entry& entry) const
{
    // The alphabetical order puts equal names in file order, which is the order of the ids.
    const QCollator collator = nameCollator();
    const auto after = std::partition_point(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        const int comparison = collator.compare(e.text, entry.text);
        return comparison < 0 || (comparison == 0 && e.id < entry.id);
    });
    return int(after - m_entries.begin());
}

void PersonListModel::insertEntry(Entry entry)
{
    const int row = m_order == Order::ByAge ? count() : nameRow(entry);
    beginInsertRows({}, row, row);
    m_entries.insert(m_entries.begin() + row, std::move(entry));
    endInsertRows();
    if (m_order == Order::ByAge)
        arrangeByAge();
}

void PersonListModel::arrangeByAge()
{
    // The age order of equal dates depends on the whole list (see
    // orderByAge), so it is made again from the entries in file order.
    const size_t n = m_entries.size();
    std::vector<int> fileOrder(n);
    std::iota(fileOrder.begin(), fileOrder.end(), 0);
    std::sort(fileOrder.begin(), fileOrder.end(),
        [&](int a, int b) { return m_entries[size_t(a)].id < m_entries[size_t(b)].id; });
    std::vector<double> dates(n);
    for (size_t i = 0; i < n; ++i)
        dates[i] = m_entries[size_t(fileOrder[i])].birthDate;
    const std::vector<int> order = orderByAge(dates, m_oldestFirst);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(n);
    std::vector<Entry> arranged;
    arranged.reserve(n);
    for (size_t row = 0; row < n; ++row) {
        const int old = fileOrder[size_t(order[row])];
        newRow[size_t(old)] = int(row);
        arranged.push_back(std::move(m_entries[size_t(old)]));
    }
    m_entries = std::move(arranged);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from)
        to.append(index(newRow[size_t(old.row())]));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<PersonListModel::Entry> PersonListModel::entriesOf(const std::vector<Record>& records) const
{
    const bool firstNameFirst = m_session.settings().firstNameFirst;
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (const Record& record : records)
        entries.push_back({ record.id, record.birthDate, entryText(record, firstNameFirst) });
    // The age order is made from the file order once the view is applied.
    if (m_order == Order::ByAge)
        return entries;
    std::vector<QString> texts;
    texts.reserve(entries.size());
    for (const Entry& entry : entries)
        texts.push_back(entry.text);
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const int i : alphabeticalOrder(texts))
        sorted.push_back(std::move(entries[size_t(i)]));
    return sorted;
}

void PersonListModel::setEntries(std::vector<Entry> entries)
{
    // A reset: the marks and the focus go with the old rows.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void PersonListModel::keepIf(const std::function<bool(const Entry&)>& keep)
{
    std::vector<Entry> remaining;
    remaining.reserve(m_entries.size());
    for (Entry& entry : m_entries)
        if (keep(entry))
            remaining.push_back(std::move(entry));
    setEntries(std::move(remaining));
}

void PersonListModel::sortByAge(const std::vector<Record>& records)
{
    // A person is found by its id as loadPerson finds it, at the first
    // record with that id.
    std::unordered_map<std::int32_t, const Record*> byId;
    byId.reserve(records.size());
    for (const Record& record : records)
        byId.try_emplace(record.id, &record);

    std::vector<const Record*> shown;
    std::vector<double> birthDates;
    for (const Entry& entry : m_entries) {
        const auto found = byId.find(entry.id);
        if (found == byId.end())
            continue;
        shown.push_back(found->second);
        birthDates.push_back(found->second->birthDate);
    }
    const bool firstNameFirst = m_session.settings().firstNameFirst;
    std::vector<Entry> entries;
    entries.reserve(shown.size());
    for (const int i : orderByAge(birthDates, m_oldestFirst)) {
        const Record& record = *shown[size_t(i)];
        entries.push_back({ record.id, record.birthDate, entryText(record, firstNameFirst) });
    }
    setEntries(std::move(entries));
}

std::vector<bool> PersonListModel::matchingRows() const
{
    if (!m_filter)
        return std::vector<bool>(m_entries.size(), true);
    return m_filter(ids());
}

int PersonListModel::currentRow() const
{
    const QModelIndex current = m_marks->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PersonListModel::setCurrentRow(int row)
{
    const QModelIndex current = row >= 0 && row < count() ? index(row) : QModelIndex();
    m_marks->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void PersonListModel::selectRow(int row)
{
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
    m_session.loadCurrentPerson(id(row));
}

void PersonListModel::selectPerson(std::int32_t id)
{
    int row = count() - 1;
    for (int i = 0; i < count(); ++i)
        if (this->id(i) == id) {
            row = i;
            break;
        }
    setCurrentRow(row);
    m_session.loadCurrentPerson(id);
}

bool PersonListModel::isMarked(int row) const
{
    return row >= 0 && row < count() && m_marks->isSelected(index(row));
}

void PersonListModel::mark(int row, bool marked)
{
    if (row >= 0 && row < count())
        m_marks->select(index(row), marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

IdList PersonListModel::markedIds() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_marks->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    IdList result;
    result.reserve(rows.size());
    for (const int row : rows)
        result.push_back(id(row));
    return result;
}

void PersonListModel::markAll()
{
    if (count() > 0)
        m_marks->select(QItemSelection(index(0), index(count() - 1)), QItemSelectionModel::Select);
}

void PersonListModel::unmarkAll()
{
    m_marks->clearSelection();
}

void PersonListModel::invertMarks()
{
    if (count() > 0)
        m_marks->select(QItemSelection(index(0), index(count() - 1)), QItemSelectionModel::Toggle);
}

void PersonListModel::setOldestFirst(bool oldestFirst)
{
    if (oldestFirst == m_oldestFirst)
        return;
    m_oldestFirst = oldestFirst;
    emit oldestFirstChanged();
}

void PersonListModel::showAll()
{
    if (isShowingAll())
        return;
    m_filtered = false;
    m_markedOnly = false;
    emit viewChanged();
    reload();
}

void PersonListModel::showMarkedOnly()
{
    if (m_markedOnly)
        return;
    m_markedOnly = true;
    emit viewChanged();
    std::vector<bool> marked(m_entries.size());
    for (int row = 0; row < count(); ++row)
        marked[size_t(row)] = isMarked(row);
    keepRows(marked);
}

void PersonListModel::showFiltered()
{
    if (m_filtered)
        return;
    m_filtered = true;
    emit viewChanged();
    reload();
}

void PersonListModel::applyFilter()
{
    if (!m_filtered) {
        m_filtered = true;
        emit viewChanged();
    }
    keepRows(matchingRows());
}

void PersonListModel::setOrder(Order order)
{
    if (order == m_order)
        return;
    m_order = order;
    emit viewChanged();
    reload();
}

void PersonListModel::setFilter(Filter filter)
{
    m_filter = std::move(filter);
}

void PersonListModel::keepRows(const std::vector<bool>& keep)
{
    // The same as removing the other rows one by one, in one step: one by
    // one is quadratic on a list of 100,000 persons.
    const int rows = count();
    std::vector<bool> marked(size_t(rows), false);
    for (int row = 0; row < rows; ++row)
        marked[size_t(row)] = keep[size_t(row)] && isMarked(row);
    const int current = currentRow();
    const int newCurrent = current < 0 ? -1 : int(std::count(keep.begin(), keep.begin() + current, true));

    size_t row = 0;
    keepIf([&](const Entry&) { return keep[row++]; });
    if (count() == 0)
        return;

    // Runs of marked rows as whole ranges: a range per row makes marking a
    // long list slow.
    QItemSelection selection;
    int newRow = 0;
    int runStart = -1;
    for (int i = 0; i < rows; ++i) {
        if (!keep[size_t(i)])
            continue;
        if (marked[size_t(i)] && runStart < 0)
            runStart = newRow;
        if (!marked[size_t(i)] && runStart >= 0) {
            selection.select(index(runStart), index(newRow - 1));
            runStart = -1;
        }
        ++newRow;
    }
    if (runStart >= 0)
        selection.select(index(runStart), index(newRow - 1));
    m_marks->select(selection, QItemSelectionModel::Select);
    if (newCurrent >= 0)
        setCurrentRow(std::min(newCurrent, count() - 1));
}
