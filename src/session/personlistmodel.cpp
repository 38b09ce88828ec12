#include "session/personlistmodel.h"

#include "calendar/nameday.h"
#include "session/session.h"
#include "store/database.h"
#include "store/listorder.h"

#include <QItemSelectionModel>

#include <algorithm>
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
    connect(m_marks, &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            for (const QItemSelection* changed : { &selected, &deselected })
                for (const QItemSelectionRange& range : *changed)
                    emit dataChanged(
                        range.topLeft(), range.bottomRight(), { Qt::CheckStateRole, Qt::AccessibleDescriptionRole });
        });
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
    // The marks live in the selection, which a screen reader does not tell
    // and a colour scheme may hide: a check box says it in any case.
    case Qt::CheckStateRole:
        return isMarked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case Qt::AccessibleDescriptionRole:
        return isMarked(index.row()) ? QStringLiteral("označeno") : QString();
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

void PersonListModel::insertPerson(const Record& record)
{
    (void)record;
    reload();
}

void PersonListModel::updatePerson(const Record& record)
{
    (void)record;
    reload();
}

void PersonListModel::removeIds(const IdList& deletedIds)
{
    IdList sorted = deletedIds;
    std::sort(sorted.begin(), sorted.end());
    keepIf([&](const Entry& entry) { return !std::binary_search(sorted.begin(), sorted.end(), entry.id); });
    for (Entry& entry : m_entries)
        entry.id -= std::int32_t(std::lower_bound(sorted.begin(), sorted.end(), entry.id) - sorted.begin());
    if (!m_entries.empty())
        emit dataChanged(index(0), index(count() - 1), { Qt::UserRole });
    reload();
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

QItemSelection PersonListModel::shownRows() const
{
    QItemSelection rows;
    for (int row = 0; row < count();) {
        if (!matchesSearch(row)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < count() && matchesSearch(row))
            ++row;
        rows.select(index(first), index(row - 1));
    }
    return rows;
}

void PersonListModel::markAll()
{
    m_marks->select(shownRows(), QItemSelectionModel::Select);
}

void PersonListModel::unmarkAll()
{
    m_marks->clearSelection();
}

void PersonListModel::invertMarks()
{
    m_marks->select(shownRows(), QItemSelectionModel::Toggle);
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

void PersonListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_foldedSearch = foldedText(text.trimmed());
    emit searchTextChanged();
}

bool PersonListModel::matchesSearch(int row) const
{
    if (row < 0 || row >= count())
        return false;
    return m_foldedSearch.isEmpty() || foldedText(m_entries[size_t(row)].text).contains(m_foldedSearch);
}

int PersonListModel::matchCount() const
{
    if (m_foldedSearch.isEmpty())
        return count();
    int matches = 0;
    for (int row = 0; row < count(); ++row)
        matches += matchesSearch(row) ? 1 : 0;
    return matches;
}

QModelIndexList PersonListModel::match(
    const QModelIndex& start, int role, const QVariant& value, int hits, Qt::MatchFlags flags) const
{
    if (m_foldedSearch.isEmpty())
        return QAbstractListModel::match(start, role, value, hits, flags);
    QModelIndexList found = QAbstractListModel::match(start, role, value, -1, flags);
    found.removeIf([this](const QModelIndex& index) { return !matchesSearch(index.row()); });
    if (hits >= 0 && found.size() > hits)
        found.resize(hits);
    return found;
}

QStringList PersonListModel::markedTexts() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row)
        if (isMarked(row))
            texts << m_entries[size_t(row)].text;
    return texts;
}

QString PersonListModel::summary() const
{
    const int shown = matchCount();
    QString text = shown == m_storedCount ? QStringLiteral("Zobrazeno %1").arg(shown)
                                          : QStringLiteral("Zobrazeno %1 z %2").arg(shown).arg(m_storedCount);
    const QString separator = QStringLiteral(" · ");
    if (const auto marked = m_marks->selectedIndexes().size(); marked > 0)
        text += separator + QStringLiteral("označeno %1").arg(marked);
    if (m_filtered)
        text += separator + QStringLiteral("filtr zapnut");
    if (m_markedOnly)
        text += separator + QStringLiteral("jen vybrané");
    return text;
}
