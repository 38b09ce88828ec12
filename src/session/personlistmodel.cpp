/*
 * Shows the persons of the address book as a table and keeps the rows, the marks and the current
 * row in step with the file. A full read runs through prepareRead(), readEntries() and showRead(),
 * either at once or with the middle step on another thread; single changes arrive as signals of
 * the book and touch the rows in place. Marks and current row live in one selection model, which
 * every reset empties, so keepRows() carries them across. The search removes no rows: its matches
 * are cached under the stamp of the entries.
 */
#include "session/personlistmodel.h"

#include "base/collation.h"
#include "base/fileerror.h"
#include "calendar/date.h"
#include "calendar/spaceddate.h"
#include "calendar/wordforms.h"
#include "session/listorder.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "store/filenames.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

PersonListModel::PersonListModel(Session& session, QObject* parent)
    : QAbstractTableModel(parent)
    , m_session(session)
    , m_marks(new QItemSelectionModel(this, this))
    , m_oldestFirst(session.settings().oldestFirst)
{
    connect(&session, &Session::settingsChanged, this, [this] { setOldestFirst(m_session.settings().oldestFirst); });
    connect(&session, &Session::workingDateChanged, this, &PersonListModel::announceDateColumns);
    AddressBook& book = session.addressBook();
    // While a background read runs, the change is read with the file again.
    connect(&book, &AddressBook::personsAdded, this, [this](const std::vector<Record>& records) {
        if (outdatesRead())
            return;
        for (const Record& record : records)
            insertPerson(record);
    });
    connect(&book, &AddressBook::personChanged, this, [this](const Record& record, const Record& previous) {
        if (!outdatesRead())
            followChange(record, previous);
    });
    connect(&book, &AddressBook::personsRemoved, this, [this](const IdList& ids) {
        if (!outdatesRead())
            removeIds(ids);
    });
    connect(&book, &AddressBook::reset, this, [this] {
        if (outdatesRead())
            return;
        // Also sent from the event loop, where no command catches an error.
        try {
            reload();
        } catch (const FileError& error) {
            emit loadFailed(error.message());
        }
    });
    connect(m_marks, &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& selected, const QItemSelection& deselected) {
            // Rows that lost their mark need a repaint as much as those that gained one.
            for (const QItemSelection* changed : { &selected, &deselected })
                for (const QItemSelectionRange& range : *changed)
                    emit dataChanged(
                        range.topLeft(), range.bottomRight(), { Qt::CheckStateRole, Qt::AccessibleDescriptionRole });
        });
}

QModelIndex PersonListModel::index(int row, int column, const QModelIndex& parent) const
{
    return QAbstractTableModel::index(row, column, parent);
}

int PersonListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so a valid parent gets 0; columnCount() answers alike.
    return parent.isValid() ? 0 : count();
}

int PersonListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PersonListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Jméno");
    case BirthdayColumn:
        return QStringLiteral("Narozeniny");
    case CountdownColumn:
        return QStringLiteral("Za");
    case AgeColumn:
        return QStringLiteral("Věk");
    case NameDayColumn:
        return QStringLiteral("Svátek");
    case TownColumn:
        return QStringLiteral("Obec");
    default:
        return {};
    }
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const auto row = size_t(index.row());
    // The columns beside the name carry no mark: they answer with their text, the alignment of the
    // age and the person's id, which is the same in every column of a row.
    if (index.column() != NameColumn) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return columnText(row, index.column());
        if (role == Qt::TextAlignmentRole && index.column() == AgeColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return role == Qt::UserRole ? QVariant(m_entries.id(row)) : QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_entries.text(row);
    case Qt::UserRole:
        return m_entries.id(row);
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

QVariant PersonListModel::columnText(size_t row, int column) const
{
    if (column == TownColumn)
        return m_entries.town(row);
    const bool nameDay = column == NameDayColumn;
    const double stored = nameDay ? m_entries.nameDay(row) : m_entries.birthDate(row);
    // The stored number is tested before it becomes a Day; one that fails the test shows as blank,
    // like a missing date.
    const Day date = isDateValue(stored) ? Day::fromStored(stored) : Day::none();
    if (date.isNone())
        return QString();
    const Day today = m_session.workingDate();
    switch (column) {
    case BirthdayColumn:
    case NameDayColumn:
        return spacedDayMonthText(date);
    case CountdownColumn:
        return countdownText(nextBirthday(date, today) - today);
    case AgeColumn: {
        // A birth in the unknown year or after the working date has no age. Otherwise the whole
        // years are shown and the months and days dropped.
        if (hasUnknownYear(date) || date > today)
            return QString();
        int years = 0, months = 0, days = 0;
        dateDifference(date, today, years, months, days);
        return QString::number(years);
    }
    default:
        return {};
    }
}

// Countdown and age are worked out from the working date whenever data() is asked, so nothing
// stored changes here and the views only have to ask again. An empty list has no last row to name
// and is passed over.
void PersonListModel::announceDateColumns()
{
    if (count() > 0)
        emit dataChanged(index(0, CountdownColumn), index(count() - 1, AgeColumn), { Qt::DisplayRole });
}

std::int32_t PersonListModel::id(int row) const
{
    // A row outside the list, such as the -1 of currentRow(), gives 0.
    return row >= 0 && row < count() ? m_entries.id(size_t(row)) : 0;
}

IdList PersonListModel::ids() const
{
    IdList result;
    result.reserve(m_entries.size());
    for (size_t row = 0; row < m_entries.size(); ++row)
        result.push_back(m_entries.id(row));
    return result;
}

bool PersonListModel::firstNameFirst() const
{
    return m_session.settings().firstNameFirst;
}

namespace {

// The records stream into the compact entries (a million of them held at
// once would take 424 MB), alphabetically when `byName`, and the originals
// follow them. A file that fails half-way leaves the entries read before.
void readEntries(PersonEntries& entries, OriginalNames& originals, bool names, bool byName, qint64 stored,
    const std::function<void(const std::function<void(std::span<const Record>)>&)>& walk)
{
    // The count comes from the file's size and only reserves memory; the walk decides how many
    // entries there really are.
    entries.reserve(size_t(std::max<qint64>(stored, 0)));
    try {
        walk([&](std::span<const Record> batch) {
            for (const Record& record : batch)
                entries.append(record, names);
            // Done while the batch is at hand, since the entries do not keep the separate names
            // that an original is checked against.
            if (!originals.isEmpty())
                for (const Record& record : batch)
                    originals.follow(record);
        });
    } catch (...) {
        // What was read before the failure is sorted too: nameRow() searches by halves and needs
        // the names in order.
        if (byName)
            entries.sortAlphabetically();
        throw;
    }
    // The age order is made from the file order once the view is applied.
    if (byName)
        entries.sortAlphabetically();
}

} // namespace

// All that a background read works on and hands back. It owns its data, so the worker shares no
// entries or originals with the model, and an error travels beside the entries read before it.
struct PersonListModel::BackgroundRead {
    PersonEntries entries;
    OriginalNames originals;
    FolderState reading { QString() };
    std::optional<QString> error;
};

// The common start of both reads: notes what the only-marked view shows, loads the originals,
// empties the list and hands its memory to the caller. The ids have to be taken first, while the
// rows still exist. Without the only-marked view the result is empty, which showRead() takes as no
// restriction.
PersonListModel::ShownIds PersonListModel::prepareRead(PersonEntries& buffer, bool& hasFile)
{
    // The only-marked view holds across a reload: it goes on showing the
    // persons it showed, known by their ids.
    ShownIds shownIds;
    if (m_markedOnly) {
        const IdList shown = ids();
        shownIds.emplace(shown.begin(), shown.end());
    }
    AddressBook& book = m_session.addressBook();
    hasFile = book.dataFileExists();
    // Before the list empties: a failed read of the index leaves it as it was.
    m_originals.reset(hasFile ? book.originalNames() : std::vector<std::pair<std::int32_t, QString>>());
    forgetSearchMatches();
    // Into the memory of the entries they replace.
    buffer = std::move(m_entries);
    // The move leaves the old member without defined content; the reset gives it an empty list
    // with a stamp of its own and tells the views.
    setEntries({});
    buffer.clear();
    return shownIds;
}

void PersonListModel::reload()
{
    if (m_reading) {
        // This read replaces the one in the background.
        m_reading->disconnect(this);
        m_reading->deleteLater();
        m_reading = nullptr;
        m_readShownIds.reset();
        // Whoever waits for the end of the background read is told here, as its own finish will
        // not be heard any more.
        emit loadEnded();
    }
    PersonEntries entries;
    bool hasFile = false;
    const ShownIds shownIds = prepareRead(entries, hasFile);
    if (hasFile) {
        AddressBook& book = m_session.addressBook();
        const qint64 stored = QFileInfo(book.filePath(dataFileName)).size() / qint64(recordSize);
        try {
            readEntries(entries, m_originals, firstNameFirst(), m_order == Order::ByName, stored,
                [&book](const auto& step) { book.forEachRecordBatch(step); });
        } catch (...) {
            // The part read before the error is shown, and the error still goes on to the caller.
            setEntries(std::move(entries));
            throw;
        }
    }
    showRead(std::move(entries), shownIds);
}

void PersonListModel::reloadInBackground()
{
    PersonEntries entries;
    bool hasFile = false;
    m_readShownIds = prepareRead(entries, hasFile);
    m_readOutdated = false;
    AddressBook& book = m_session.addressBook();
    const qint64 stored = hasFile ? QFileInfo(book.filePath(dataFileName)).size() / qint64(recordSize) : 0;
    // Nothing of the book, the model or the session goes along: the window
    // may close before the read ends.
    auto read = [entries = std::move(entries), originals = std::move(m_originals), reading = book.detachedState(),
                    names = firstNameFirst(), byName = m_order == Order::ByName, stored, hasFile]() mutable {
        // The captures are moved into the result, which is why the lambda is mutable and good for
        // one run.
        BackgroundRead result { std::move(entries), std::move(originals), std::move(reading), std::nullopt };
        try {
            // Without a data file the result is an empty list and no error.
            if (hasFile)
                readEntries(result.entries, result.originals, names, byName, stored,
                    [&result](const auto& step) { AddressBook::walkDetached(result.reading, step); });
        } catch (const FileError& error) {
            result.error = error.message();
        } catch (const std::exception& error) {
            result.error = QString::fromLocal8Bit(error.what());
        }
        return result;
    };
    // The originals went along with the worker; until they come back the model holds an empty set.
    m_originals = OriginalNames();
    m_reading = new QFutureWatcher<BackgroundRead>(this);
    // Connected before the future is set, so that a read which ends at once is not missed.
    connect(m_reading, &QFutureWatcherBase::finished, this, &PersonListModel::takeBackgroundRead);
    m_reading->setFuture(QtConcurrent::run(std::move(read)));
}

void PersonListModel::takeBackgroundRead()
{
    BackgroundRead read = m_reading->future().takeResult();
    // Let go before anything else happens: outdatesRead() goes by this pointer, and a repeated
    // read below sets it again.
    m_reading->deleteLater();
    m_reading = nullptr;
    if (m_readOutdated) {
        // The file changed under the read: read once more, with what was shown before.
        ShownIds shownIds = std::move(m_readShownIds);
        try {
            reloadInBackground();
            // The list is empty while a read runs, so prepareRead() has just noted no persons; the
            // ids saved before the first read take their place.
            m_readShownIds = std::move(shownIds);
        } catch (const FileError& error) {
            emit loadFailed(error.message());
            // Sent only when the new read could not start. Otherwise loading goes on, and the end
            // of that read announces it.
            emit loadEnded();
        }
        return;
    }
    // The book takes over the state of the finished read before showRead() has the session load a
    // person.
    m_session.addressBook().adoptRead(read.reading);
    m_originals = std::move(read.originals);
    const ShownIds shownIds = std::exchange(m_readShownIds, std::nullopt);
    if (read.error) {
        // A failed read shows its entries as they came, without the view's filter or age order.
        setEntries(std::move(read.entries));
        emit loadFailed(*read.error);
    } else {
        try {
            showRead(std::move(read.entries), shownIds);
        } catch (const FileError& error) {
            emit loadFailed(error.message());
        }
    }
    emit loadEnded();
}

// More than a question: asking while a read runs also marks it outdated. The caller then drops its
// change, because takeBackgroundRead() will discard the result and read the file again.
bool PersonListModel::outdatesRead()
{
    if (m_reading)
        m_readOutdated = true;
    return m_reading != nullptr;
}

// Puts a finished read on show in a fixed order: the whole list with its first person, the stored
// count, then filter, only-marked view and age order. Each later step narrows or arranges what the
// one before left.
void PersonListModel::showRead(PersonEntries entries, const ShownIds& shownIds)
{
    setEntries(std::move(entries));
    if (count() > 0) {
        setCurrentRow(0);
        m_session.loadCurrentPerson(id(0));
    }
    // Taken before any row is filtered out, as summary() sets the shown rows against all persons
    // in the file.
    m_storedCount = count();
    emit loaded();
    if (count() == 0)
        return;

    if (m_filtered)
        keepRows(matchingRows());
    if (shownIds)
        keepIds([&](std::int32_t id) { return shownIds->contains(id); });
    // Sorted after the narrowing and from file order, as arrangeByAge() does it: equal dates come
    // out by the whole list, so sorting before the filter could order them differently.
    if (m_order == Order::ByAge) {
        PersonEntries arranged = std::move(m_entries);
        arranged.sortByAge(m_oldestFirst);
        setEntries(std::move(arranged));
    }

    // The resets above drop the current row, so it is looked up again by the id of the person the
    // session holds. If that person is not shown, the loop changes nothing.
    const std::int32_t currentId = m_session.currentPerson().record.id;
    for (int row = 0; row < count(); ++row)
        if (id(row) == currentId) {
            setCurrentRow(row);
            break;
        }
}

// An append, an edit and a delete change the rows they touch and leave the
// rest, with its marks and focus, as it is: on a list of a million persons a
// reload takes seconds. The rows come out as a reload would leave them.

void PersonListModel::insertPerson(const Record& record)
{
    // Counts the persons of the file, so it grows even when the view leaves the new one out.
    ++m_storedCount;
    emit storedCountChanged();
    if (shownAfterChange(record.id, false))
        insertRow(record);
    else if (m_order == Order::ByAge)
        arrangeByAge(); // as a reload orders the rows it shows
}

void PersonListModel::updatePerson(const Record& record)
{
    // A new name can end the hold of an original or bring it back. The stamp of the entries does
    // not tell this, so the cached matches are dropped explicitly.
    m_originals.follow(record);
    forgetSearchMatches();
    const int oldRow = rowOf(record.id);
    const bool shown = shownAfterChange(record.id, oldRow >= 0);
    // A change can also bring a person into a filtered view or take it out: hidden before and
    // fitting now inserts a row, shown before and no longer fitting removes it, hidden both times
    // does nothing.
    if (oldRow < 0) {
        if (shown)
            insertRow(record);
        return;
    }
    if (!shown) {
        beginRemoveRows({}, oldRow, oldRow);
        m_entries.erase(size_t(oldRow));
        endRemoveRows();
        return;
    }
    const Record readableRecord = readable(record);
    if (m_order == Order::ByAge) {
        m_entries.replace(size_t(oldRow), readableRecord, firstNameFirst());
        emit dataChanged(index(oldRow), index(oldRow, ColumnCount - 1));
        arrangeByAge();
        return;
    }
    // The old entry stands in its sorted place, so the entries before the
    // new one are still a prefix of the list.
    const int before = nameRow(entryText(record, firstNameFirst()), record.id);
    // The old entry is still counted when it stands before the new place. Moving row 2 to just
    // before row 5 gives 5 from nameRow(), but once row 2 is taken out the entry ends at row 4.
    const int row = before > oldRow ? before - 1 : before;
    if (row != oldRow) {
        // Qt wants the target as the row to stand before, counted while the old row is still
        // there: from 2 to 4 it is given 5, from 4 to 2 it is given 2. A move onto itself is
        // refused, hence the test above.
        beginMoveRows({}, oldRow, oldRow, {}, row > oldRow ? row + 1 : row);
        m_entries.move(size_t(oldRow), size_t(row));
        m_entries.replace(size_t(row), readableRecord, firstNameFirst());
        endMoveRows();
    } else {
        m_entries.replace(size_t(row), readableRecord, firstNameFirst());
    }
    emit dataChanged(index(row), index(row, ColumnCount - 1));
}

void PersonListModel::followChange(const Record& record, const Record& previous)
{
    // The list shows no reminder flags: a change of them alone (a switch,
    // the reminder list) leaves the rows, and the view, as they are.
    Record withFlags = previous;
    // With the four flags made equal, any byte that still differs is a change the list has to
    // follow.
    withFlags.remindBirthday = record.remindBirthday;
    withFlags.remindNameDay = record.remindNameDay;
    withFlags.birthdayReminded = record.birthdayReminded;
    withFlags.nameDayReminded = record.nameDayReminded;
    if (std::memcmp(&withFlags, &record, sizeof record) == 0)
        return;
    updatePerson(record);
}

// Deleting closes the gaps in the numbering, so the persons that stay get lower ids. The rows are
// dropped first, while their ids still match the deleted ones; then originals and entries are
// renumbered by the same sorted list, which keeps the two in step.
void PersonListModel::removeIds(const IdList& deletedIds)
{
    IdList sorted = deletedIds;
    std::sort(sorted.begin(), sorted.end());
    std::vector<bool> keep(m_entries.size());
    for (size_t row = 0; row < m_entries.size(); ++row)
        keep[row] = !std::binary_search(sorted.begin(), sorted.end(), m_entries.id(row));
    keepRows(keep);
    m_originals.removeIds(sorted);
    for (size_t row = 0; row < m_entries.size(); ++row) {
        const std::int32_t id = m_entries.id(row);
        m_entries.setId(row, id - std::int32_t(std::lower_bound(sorted.begin(), sorted.end(), id) - sorted.begin()));
    }
    // The texts are unchanged, but views may hold on to ids, so that role alone is announced.
    if (!m_entries.empty())
        emit dataChanged(index(0), index(count() - 1), { Qt::UserRole });
    m_storedCount = std::max(0, m_storedCount - int(deletedIds.size()));
    emit storedCountChanged();
    // Taking out a row can change the order of equal dates among the rest.
    if (m_order == Order::ByAge)
        arrangeByAge();
    // The entry that followed a deleted current one takes its place; a
    // person that stays may have a new id.
    if (const int row = currentRow(); row >= 0)
        m_session.loadCurrentPerson(id(row));
}

int PersonListModel::rowOf(std::int32_t id) const
{
    // The rows are in order of name or age, not of id, so each has to be looked at; -1 means the
    // person is not shown.
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (m_entries.id(row) == id)
            return int(row);
    return -1;
}

bool PersonListModel::shownAfterChange(std::int32_t id, bool shownBefore) const
{
    // The only-marked view goes on showing the persons it showed.
    if (m_markedOnly && !shownBefore)
        return false;
    // With no filter set everybody passes. The filter takes a list of ids and answers with a flag
    // for each, so a single person is asked about as a list of one.
    return !m_filtered || !m_filter || m_filter(IdList { id }).front();
}

int PersonListModel::nameRow(const QString& text, std::int32_t id) const
{
    // The alphabetical order puts equal names in file order, which is the order of the ids.
    // Opened once: opening a collator costs more than the whole look-up.
    static const Collation collation;
    // Everything before low sorts before the new entry, and nothing from high on does. With Adam
    // 4, Jan 2, Jan 7 in the list, a Jan with id 5 passes Jan 2, stops at Jan 7 and gets row 2.
    // The result is the list's length when the entry belongs at the end.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int comparison = collation.compare(m_entries.text(size_t(middle)), text);
        if (comparison < 0 || (comparison == 0 && m_entries.id(size_t(middle)) < id))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void PersonListModel::insertRow(const Record& record)
{
    // In age order the new row is simply added at the end, and arrangeByAge() then brings it to
    // its place.
    const int row = m_order == Order::ByAge ? count() : nameRow(entryText(record, firstNameFirst()), record.id);
    beginInsertRows({}, row, row);
    m_entries.insert(size_t(row), readable(record), firstNameFirst());
    endInsertRows();
    if (m_order == Order::ByAge)
        arrangeByAge();
}

void PersonListModel::arrangeByAge()
{
    // The age order of equal dates depends on the whole list (see
    // orderByAge), so it is made again from the entries in file order.
    const size_t n = m_entries.size();
    // Positions of the rows by ascending id: rows with the ids 7, 3, 5 give 1, 2, 0.
    std::vector<int> fileOrder(n);
    std::iota(fileOrder.begin(), fileOrder.end(), 0);
    std::sort(fileOrder.begin(), fileOrder.end(),
        [&](int a, int b) { return m_entries.id(size_t(a)) < m_entries.id(size_t(b)); });
    std::vector<double> dates(n);
    for (size_t i = 0; i < n; ++i)
        dates[i] = m_entries.birthDate(size_t(fileOrder[i]));
    std::vector<int> order = orderByAge(dates, m_oldestFirst);
    // orderByAge() answers with places in file order, which are turned back into present rows; in
    // the example above, place 0 is row 1.
    for (int& row : order)
        row = fileOrder[size_t(row)];

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The reverse of order: that one tells which old row comes to a new row, this one where an old
    // row goes. An order of 2, 0, 1 gives 1, 2, 0.
    std::vector<int> newRow(n);
    for (size_t row = 0; row < n; ++row)
        newRow[size_t(order[row])] = int(row);
    m_entries.reorder(order);
    // The marks and the current row hang on persistent indexes. Remapping them between the two
    // layout signals lets them follow their persons, where a reset would lose them.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from)
        to.append(index(newRow[size_t(old.row())], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PersonListModel::setEntries(PersonEntries entries)
{
    // A reset: the marks and the focus go with the old rows.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

// Unlike keepRows() this carries neither marks nor the current row across the reset; showRead()
// uses it on a fresh list and sets the current row afterwards.
void PersonListModel::keepIds(const std::function<bool(std::int32_t id)>& keep)
{
    std::vector<bool> kept(m_entries.size());
    for (size_t row = 0; row < m_entries.size(); ++row)
        kept[row] = keep(m_entries.id(row));
    PersonEntries remaining = std::move(m_entries);
    remaining.keep(kept);
    setEntries(std::move(remaining));
}

// One flag per row in row order, the form keepRows() takes.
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
    // NoUpdate moves the focus and leaves the marks alone, since both live in the same selection
    // model. A row outside the list leaves no current row.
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
    // A person not in the list leaves the focus on the last row, while the session still loads the
    // person asked for.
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
    // The selection lists its indexes in the order of its ranges, so they are sorted to give the
    // ids in the order shown.
    std::sort(rows.begin(), rows.end());
    IdList result;
    result.reserve(rows.size());
    for (const int row : rows)
        result.push_back(id(row));
    return result;
}

// Collects the rows that match the search as runs: with matches at rows 0, 1 and 4 it gives the
// ranges 0 to 1 and 4 to 4. Without a search the whole list is one range.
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
        // The inner loop has stopped one row behind the run, hence the minus one.
        rows.select(index(first), index(row - 1));
    }
    return rows;
}

void PersonListModel::markAll()
{
    // Marks on rows the search does not find stay as they are, as they do in invertMarks().
    m_marks->select(shownRows(), QItemSelectionModel::Select);
}

void PersonListModel::unmarkAll()
{
    // Clears every mark, also on rows the search leaves out; the current row stays.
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
    // No row moves here: the direction is read when showRead() or arrangeByAge() next sorts.
    m_oldestFirst = oldestFirst;
    emit oldestFirstChanged();
}

void PersonListModel::showAll()
{
    if (isShowingAll())
        return;
    // Both flags fall before the reload, which asks them what to show: left set, the only-marked
    // flag would hold the new read to the persons shown so far.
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
    // Needs no reading, as the marked rows are all in the list already. Their flags are copied
    // first because keepRows() replaces the rows.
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
    // Starts from the whole file, so persons that an earlier filter left out can appear again;
    // applyFilter() only narrows the rows now shown.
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
    // Only stored: the rows change when the filter is next applied or the list is read.
    m_filter = std::move(filter);
}

// Expects one flag per present row. Marks and current row are noted by old row before the reset
// and set again by new row after it.
void PersonListModel::keepRows(const std::vector<bool>& keep)
{
    // The same as removing the other rows one by one, in one step: one by
    // one is quadratic on a list of 100,000 persons.
    const int rows = count();
    std::vector<bool> marked(size_t(rows), false);
    for (int row = 0; row < rows; ++row)
        marked[size_t(row)] = keep[size_t(row)] && isMarked(row);
    const int current = currentRow();
    // The new row is the number of kept rows before the current one. If the current row itself
    // goes, this is the next one kept: with rows 0, 2 and 3 kept and row 1 current, it is 1, the
    // former row 2.
    const int newCurrent = current < 0 ? -1 : int(std::count(keep.begin(), keep.begin() + current, true));

    PersonEntries remaining = std::move(m_entries);
    remaining.keep(keep);
    setEntries(std::move(remaining));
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
        // Runs are counted in new rows, so a dropped row does not break one: if rows 0, 2 and 3
        // stay and 0 and 2 are marked, the range is 0 to 1.
        if (marked[size_t(i)] && runStart < 0)
            runStart = newRow;
        if (!marked[size_t(i)] && runStart >= 0) {
            selection.select(index(runStart), index(newRow - 1));
            runStart = -1;
        }
        ++newRow;
    }
    // A run that reaches the end of the list meets no unmarked row to close it.
    if (runStart >= 0)
        selection.select(index(runStart), index(newRow - 1));
    m_marks->select(selection, QItemSelectionModel::Select);
    // When the current row and all behind it are gone, the count points one past the end, so the
    // last row is taken.
    if (newCurrent >= 0)
        setCurrentRow(std::min(newCurrent, count() - 1));
}

void PersonListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // Blanks at either end do not count for the search, though the text is kept as typed.
    m_search = FoldedSearch(text.trimmed());
    forgetSearchMatches();
    emit searchTextChanged();
}

const std::vector<bool>& PersonListModel::searchMatches() const
{
    // The stamp changes with every change of the entries, so an equal one means the flags still
    // fit. What the entries do not show, a new search text or a changed original, has to call
    // forgetSearchMatches().
    if (m_matchesOf == m_entries.stamp())
        return m_matches;
    // One pass, which the shown rows, their count and the first of them all
    // take from: a keystroke in the search field costs one pass, not one per question.
    m_matches.assign(m_entries.size(), false);
    m_matches.shrink_to_fit();
    m_matchCount = 0;
    const bool originals = !m_originals.isEmpty();
    for (size_t row = 0; row < m_entries.size(); ++row) {
        // The original is looked up only when the shown text does not match, and not at all when
        // the list has none.
        const bool found = m_entries.textContains(row, m_search)
            || (originals && m_originals.contains(m_entries.id(row), m_search.folded()));
        m_matches[row] = found;
        m_matchCount += found ? 1 : 0;
    }
    m_matchesOf = m_entries.stamp();
    return m_matches;
}

bool PersonListModel::matchesSearch(int row) const
{
    if (row < 0 || row >= count())
        return false;
    return m_search.isEmpty() || searchMatches()[size_t(row)];
}

std::vector<int> PersonListModel::foundRows() const
{
    std::vector<int> rows;
    // The count makes the pass over the entries, and the next line then gets the same flags from
    // the cache.
    rows.reserve(size_t(matchCount()));
    const std::vector<bool>& matches = searchMatches();
    for (size_t row = 0; row < matches.size(); ++row)
        if (matches[row])
            rows.push_back(int(row));
    return rows;
}

int PersonListModel::matchCount() const
{
    if (m_search.isEmpty())
        return count();
    // Called for its effect: it brings m_matchCount up to date.
    static_cast<void>(searchMatches());
    return m_matchCount;
}

QModelIndexList PersonListModel::match(
    const QModelIndex& start, int role, const QVariant& value, int hits, Qt::MatchFlags flags) const
{
    if (m_search.isEmpty())
        return QAbstractTableModel::match(start, role, value, hits, flags);
    // All hits are fetched and the limit is applied after the sifting. With a limit of 1, a first
    // hit that the search leaves out would otherwise end the look-up with nothing found.
    QModelIndexList found = QAbstractTableModel::match(start, role, value, -1, flags);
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
            texts << m_entries.text(size_t(row));
    return texts;
}

// With 12 of 340 persons shown, 3 marked and the filter on, this gives "Zobrazeno 12 z 340 ·
// označeno 3 · filtr zapnut". The marks are counted over the whole list, including rows the search
// does not find.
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
