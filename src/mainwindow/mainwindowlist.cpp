// The person list: building it from the file, its two orders and its views.

#include "filter/gui/filtercommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprivate.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/personlistmodel.h"
#include "store/database.h"
#include "store/listorder.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

// Empties the list, reads the file again and then applies filter, marked view and age order in
// that sequence. The check marks of the menu items steer it, so callers set them before the call.
void MainWindow::rebuildPersonList()
{
    // The "Jen vybrané" view holds across a rebuild: it goes on showing the
    // persons it showed, known by their ids.
    std::optional<std::unordered_set<std::int32_t>> shownIds;
    if (markedOnlyAction->isChecked()) {
        shownIds.emplace();
        for (int i = 0; i < entryCount(); ++i)
            shownIds->insert(entryId(i));
    }

    // The ids to keep were collected above because this empties the list.
    d->model->fill({});
    std::vector<Record> records;
    if (dataFileExists()) {
        Person buffer;
        try {
            // The buffer is reused for each record, so a copy is stored.
            forEachRecord(buffer, [&] { records.push_back(buffer.record); });
        } catch (...) {
            // A read error still leaves the persons read so far in the list; the exception then
            // goes to the caller and the steps below are skipped.
            fillPersonList(records);
            throw;
        }
        fillPersonList(records);
        if (entryCount() > 0) {
            setCurrentEntry(0);
            loadCurrentPerson(entryId(0));
            showCurrentPerson();
        }
    }

    if (entryCount() == 0) {
        enablePersonActions(false);
        remindBirthdayAction->setChecked(false);
        remindNameDayAction->setChecked(false);
        return;
    }
    enablePersonActions(true);
    // The count is taken before the filter, so a view narrowed to one person does not disable the
    // comparison.
    compareAction->setEnabled(entryCount() >= 2);
    if (applyFilterAction->isChecked())
        filterPersonList(*this);
    if (shownIds)
        d->model->keepIf([&](const ListEntry& p) { return shownIds->contains(p.tag.id); });
    // Sorting comes last because it rebuilds the list from the entries the views have left.
    if (ageOrderAction->isChecked())
        sortByAge(records);

    // Keep the focus on the current person where the view still shows it.
    for (int i = 0; i < entryCount(); ++i)
        if (entryId(i) == currentPerson.record.id) {
            setCurrentEntry(i);
            break;
        }
}

void MainWindow::fillPersonList(const std::vector<Record>& records)
{
    std::vector<ListEntry> entries;
    entries.reserve(records.size());
    for (const Record& z : records)
        entries.push_back({ entryText(z), EntryTag { z.id, 0 } });
    // Alphabetical sorting is skipped under the age order, as sortByAge puts the entries in order
    // later.
    if (!ageOrderAction->isChecked()) {
        std::vector<QString> texts;
        texts.reserve(entries.size());
        for (const ListEntry& p : entries)
            texts.push_back(p.text);
        std::vector<ListEntry> sorted;
        sorted.reserve(entries.size());
        // The order is a list of positions: the texts B, C, A give 2, 0, 1. Each position must
        // occur once, because the entry is moved out.
        for (const int i : alphabeticalOrder(texts))
            sorted.push_back(std::move(entries[size_t(i)]));
        entries = std::move(sorted);
    }
    d->model->fill(std::move(entries));
}

void MainWindow::enablePersonActions(bool enable)
{
    for (QAction* action : { deletePersonAction, remindBirthdayAction, remindNameDayAction, informationAction, remindersAction, markedOnlyAction,
             applyFilterAction, ageOrderAction, filterAction, markAllAction, unmarkAllAction, invertMarksAction, compareAction })
        action->setEnabled(enable);
}

// Sorts the entries now shown, not all the records, so a filtered list stays filtered.
void MainWindow::sortByAge(const std::vector<Record>& records)
{
    // The records were read by this rebuild; a person is found by its id as
    // nactiosobu finds it, at the first record with that id.
    std::unordered_map<std::int32_t, const Record*> byId;
    byId.reserve(records.size());
    // The map points into records, which must not change while it is in use.
    for (const Record& z : records)
        byId.try_emplace(z.id, &z);

    std::vector<const Record*> table;
    std::vector<double> data;
    for (int i = 0; i < entryCount(); ++i) {
        const auto found = byId.find(entryId(i));
        // An entry without a record is left out of both lists. They must stay parallel, since one
        // position from orderByAge indexes the two of them.
        if (found == byId.end())
            continue;
        table.push_back(found->second);
        data.push_back(found->second->birthDate);
    }
    std::vector<ListEntry> entries;
    entries.reserve(table.size());
    for (const int i : orderByAge(data, settings.oldestFirst)) {
        const Record& z = *table[size_t(i)];
        entries.push_back({ entryText(z), EntryTag { z.id, 0 } });
    }
    d->model->fill(std::move(entries));
}

void MainWindow::removeEntry(int line)
{
    if (line >= 0 && line < entryCount())
        d->model->removeEntry(line);
}

int MainWindow::entryCount() const
{
    return d->model->count();
}

std::int32_t MainWindow::entryId(int line) const
{
    // A line outside the list gives 0 instead of an error.
    if (line < 0 || line >= entryCount())
        return 0;
    return d->model->entry(line).tag.id;
}

bool MainWindow::isMarked(int line) const
{
    return line >= 0 && line < entryCount() && personList->selectionModel()->isSelected(d->model->index(line));
}

// The selection model returns its indexes in no fixed order, so the rows are sorted first: rows 5
// and 2 give the id of row 2, then that of row 5.
IdList MainWindow::markedIds() const
{
    std::vector<int> lines;
    for (const QModelIndex& index : personList->selectionModel()->selectedIndexes())
        lines.push_back(index.row());
    std::sort(lines.begin(), lines.end());
    IdList id;
    id.reserve(lines.size());
    for (const int line : lines)
        id.push_back(entryId(line));
    return id;
}

QString MainWindow::entryText(const Record& record) const
{
    return ::entryText(record, settings.firstNameFirst);
}

int MainWindow::currentEntry() const
{
    const QModelIndex index = personList->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void MainWindow::markEntry(int line, bool mark)
{
    if (line >= 0 && line < entryCount())
        personList->selectionModel()->select(
            d->model->index(line), mark ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// Closes the gaps in the numbering after a deletion. lower_bound counts the deleted ids below an
// id: with 3 and 7 deleted, 5 becomes 4 and 9 becomes 7. Each deleted id may appear once only, or
// it would be counted twice.
void MainWindow::renumberAfterDeletion(const IdList& deletedIds)
{
    IdList sorted = deletedIds;
    std::sort(sorted.begin(), sorted.end());
    d->model->keepIf(
        [&](const ListEntry& p) { return !std::binary_search(sorted.begin(), sorted.end(), p.tag.id); });
    d->model->updateTags([&](EntryTag& tag) {
        tag.id -= std::int32_t(std::lower_bound(sorted.begin(), sorted.end(), tag.id) - sorted.begin());
    });
}

void MainWindow::showAllPersons()
{
    if (allPersonsAction->isChecked())
        return;
    // The marks change before the rebuild, which reads them; a mark left on markedOnlyAction would
    // keep the narrowed list.
    allPersonsAction->setChecked(true);
    markedOnlyAction->setChecked(false);
    applyFilterAction->setChecked(false);
    rebuildPersonList();
}

// Narrows the list in memory without reading the file. An active filter stays checked, so both
// conditions can hold together.
void MainWindow::showMarkedOnly()
{
    if (markedOnlyAction->isChecked())
        return;
    markedOnlyAction->setChecked(true);
    allPersonsAction->setChecked(false);

    std::vector<bool> marked(static_cast<size_t>(entryCount()));
    for (int i = 0; i < entryCount(); ++i)
        marked[size_t(i)] = isMarked(i);
    keepEntries(marked);
}

// The vector needs one value per entry. Marks and focus are noted under the old rows and set again
// under the new ones.
void MainWindow::keepEntries(const std::vector<bool>& keep)
{
    // The same as removing the other entries one by one with odeberpolozku,
    // in one step: one by one is quadratic on a list of 100,000 persons.
    const int count = entryCount();
    std::vector<bool> marked(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        marked[size_t(i)] = keep[size_t(i)] && isMarked(i);
    const int current = currentEntry();
    // The new row is the number of kept entries before the current one: keeping rows 0, 2 and 3
    // moves row 3 to 2. If the current entry itself goes, this is the next kept one, or past the
    // end, hence the limit below.
    const int newCurrent
        = current < 0 ? -1 : int(std::count(keep.begin(), keep.begin() + current, true));

    // The callback gets no row number and counts for itself, which relies on one call per entry in
    // row order.
    size_t line = 0;
    d->model->keepIf([&](const ListEntry&) { return keep[line++]; });
    if (entryCount() == 0)
        return;

    // Runs of marked entries as whole ranges: a range per entry makes
    // selecting a long list slow.
    QItemSelection selection;
    // Counts kept rows only, so a run continues across removed ones: with rows 0, 2, 3, 4 kept and
    // 0, 2, 4 marked, the ranges are 0 to 1 and 3 to 3.
    int newRow = 0;
    int runStart = -1;
    for (int i = 0; i < count; ++i) {
        if (!keep[size_t(i)])
            continue;
        if (marked[size_t(i)] && runStart < 0)
            runStart = newRow;
        if (!marked[size_t(i)] && runStart >= 0) {
            selection.select(d->model->index(runStart), d->model->index(newRow - 1));
            runStart = -1;
        }
        ++newRow;
    }
    // A run that reaches the last entry has no unmarked row after it to close it.
    if (runStart >= 0)
        selection.select(d->model->index(runStart), d->model->index(newRow - 1));
    personList->selectionModel()->select(selection, QItemSelectionModel::Select);
    if (newCurrent >= 0)
        setCurrentEntry(std::min(newCurrent, entryCount() - 1));
}

void MainWindow::showFiltered()
{
    if (applyFilterAction->isChecked())
        return;
    applyFilterAction->setChecked(true);
    allPersonsAction->setChecked(false);
    // The whole file is read again, so the filter also finds persons the previous view had left
    // out, unless the marked view is still on.
    rebuildPersonList();
}

void MainWindow::toggleAgeOrder()
{
    // Unchecked, the list is sorted alphabetically again (naplnseznam reads the item).
    ageOrderAction->setChecked(!ageOrderAction->isChecked());
    rebuildPersonList();
}
