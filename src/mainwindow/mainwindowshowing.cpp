#include "mainwindow/mainwindow.h"

#include "mainwindow/mainwindowprivate.h"

#include "base/fileerror.h"
#include "calendar/clock.h"
#include "calendar/date.h"
#include "calendar/datetext.h"
#include "calendar/spaceddate.h"
#include "mainwindow/comingdayspane.h"
#include "mainwindow/emptylistnote.h"
#include "mainwindow/listheader.h"
#include "mainwindow/personcard.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/rememberedperson.h"
#include "mainwindow/sound.h"
#include "mainwindow/todaystrip.h"
#include "session/comingoccasionlist.h"
#include "session/filteredselectionmodel.h"
#include "session/personlistmodel.h"
#include "session/personsearchmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>

#include <algorithm>
#include <functional>

// What the window shows follows the session, the list and the book.

namespace {

// The strip names its week whatever the span of the pane.
constexpr int stripDays = 7;

} // namespace

void MainWindow::followComingDays()
{
    d->comingDays->setDays(d->comingDaysSpan);
    d->occasions->setSpan(d->session->workingDate(), std::max(d->comingDaysSpan, stripDays));
}

void MainWindow::showOccasions()
{
    // The bells are read from the records of the few persons the strip names.
    std::vector<Occasion> shown = stripOccasions(d->occasions->occasions(), *d->personList);
    runCommand([this, &shown] { markReminded(shown, *d->book); });
    d->strip->showOccasions(shown);
}

void MainWindow::showChosenPerson(std::int32_t id)
{
    // The search must not hide the person the user asked for.
    // The field, not the list: a text still on its way to the list counts too.
    if (!d->searchEdit->text().isEmpty())
        d->searchEdit->clear();
    d->personList->selectPerson(id);
    d->listView->scrollTo(d->listView->currentIndex());
}

void MainWindow::showRememberedPerson()
{
    const std::int32_t id = rememberedPerson(*d->book);
    PersonListModel& list = *d->personList;
    for (int row = 0; id > 0 && row < list.count(); ++row)
        if (list.id(row) == id) {
            list.selectRow(row);
            d->listView->scrollTo(d->listView->currentIndex(), QAbstractItemView::PositionAtCenter);
            return;
        }
}

void MainWindow::showIndexProblem(const QString& line)
{
    if (!line.isEmpty())
        statusBar()->showMessage(line, indexProblemShownFor);
}

bool MainWindow::offerRepair()
{
    const DataFileCheck check = d->book->lastCheck();
    if (!check.damaged || !MessageBox::repairQuestion(this, check.message()))
        return false;
    const WriteResult result = d->book->repairDataFile();
    if (result.hasWarning())
        MessageBox::error(this, result.warning);
    return true;
}

bool MainWindow::isReady() const
{
    return d->ready;
}

void MainWindow::showCurrentPerson()
{
    const Record& record = d->session->currentPerson().record;
    const bool birthDate = !Day::fromStored(readable(record).birthDate).isNone();
    d->information->setEnabled(birthDate);
    d->remindBirthday->setEnabled(birthDate);
    d->remindNameDay->setEnabled(!Day::fromStored(readable(record).nameDay).isNone());
    showReminderFlags();
    showCard();
}

void MainWindow::showCard()
{
    // A person the search or the view hides is not shown as if it were picked.
    const PersonListModel& list = *d->personList;
    const Record& record = d->session->currentPerson().record;
    int row = list.currentRow();
    // The focus may stand elsewhere when loading the focused person failed.
    if (row >= 0 && list.id(row) != record.id)
        for (row = 0; row < list.count() && list.id(row) != record.id; ++row) { }
    if (row < 0 || row >= list.count() || record.id == 0 || !list.matchesSearch(row)) {
        d->card->showNobody();
        return;
    }
    d->card->showPerson(
        record, list.originalName(record), d->session->workingDate(), d->session->settings().firstNameFirst);
}

void MainWindow::showReminderFlags()
{
    const Record& record = d->session->currentPerson().record;
    d->remindBirthday->setChecked(record.remindBirthday != 0);
    d->remindNameDay->setChecked(record.remindNameDay != 0);
}

void MainWindow::showView()
{
    const PersonListModel& list = *d->personList;
    d->allPersons->setChecked(list.isShowingAll());
    d->applyFilter->setChecked(list.isFiltered());
    d->markedOnly->setChecked(list.isMarkedOnly());
    d->ageOrder->setChecked(list.order() == PersonListModel::Order::ByAge);
    d->header->showOrder(list);
}

void MainWindow::enableListActions()
{
    // Right after a reload the person items are enabled even when the first
    // person has no date of birth or no name day; the next person shown sets
    // them by that person again.
    const int persons = d->personList->storedCount();
    for (QAction* action :
        { d->deletePerson, d->remindBirthday, d->remindNameDay, d->information, d->reminders, d->markedOnly,
            d->applyFilter, d->ageOrder, d->filter, d->markAll, d->unmarkAll, d->invertMarks, d->compare })
        action->setEnabled(persons > 0);
    if (persons == 0) {
        d->remindBirthday->setChecked(false);
        d->remindNameDay->setChecked(false);
        return;
    }
    d->compare->setEnabled(persons >= 2);
}

void MainWindow::showWorkingDate()
{
    const Day date = d->session->workingDate();
    d->workingDate->setText(QStringLiteral("Pracovní datum ") + spacedDateText(date));
    // A date changed by hand stands out, so that nobody takes it for today.
    QFont font = d->workingDate->font();
    font.setBold(date != Day::fromQDate(systemDate()));
    d->workingDate->setFont(font);
}

void MainWindow::updateWindowTitle()
{
    showWorkingDate();
    setWindowTitle(applicationTitle + QStringLiteral(" (") + dateText(d->session->workingDate()) + u')');
}

void MainWindow::followFocusedEntry()
{
    PersonListModel& list = *d->personList;
    const int row = list.currentRow();
    if (row < 0)
        return;
    list.selectRow(row);
    if (list.isMarked(row) && d->session->settings().soundForSelected)
        playSound(d->book->filePath(soundForSelected));
}

void MainWindow::showSummary()
{
    d->summary->setText(d->personList->summary());
    d->filterState->setVisible(d->personList->isFiltered());
    showEmptyNote();
}

void MainWindow::showEmptyNote()
{
    const PersonListModel& list = *d->personList;
    const bool nobody = d->ready && list.storedCount() == 0;
    const bool noMatch = !nobody && !list.searchText().isEmpty() && list.matchCount() == 0;
    if (nobody)
        d->emptyNote->showNoPersons();
    else if (noMatch)
        d->emptyNote->showNoMatch(list.searchText());
    const bool empty = nobody || noMatch;
    if (empty == d->emptyNote->isVisible())
        return;
    d->emptyNote->setVisible(empty);
    d->listView->setVisible(!empty);
    if (!empty && !QApplication::focusWidget())
        d->listView->setFocus();
}

void MainWindow::followSearch()
{
    showSummary();
    PersonListModel& list = *d->personList;
    const int current = list.currentRow();
    if (current >= 0 && list.matchesSearch(current))
        return;
    for (int row = 0; row < list.count(); ++row)
        if (list.matchesSearch(row)) {
            runCommand([&list, row] { list.selectRow(row); });
            return;
        }
}

void MainWindow::focusSearch()
{
    d->searchEdit->setFocus(Qt::ShortcutFocusReason);
    d->searchEdit->selectAll();
}
