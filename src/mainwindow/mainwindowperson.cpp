// The current person in the detail fields, and the marks of the entries.

#include "calendar/date.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowprivate.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/personlistmodel.h"
#include "mainwindow/sound.h"
#include "store/database.h"
#include "tools/datetext.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

// «Hlavní 5, 110 00  Praha»: each part only when given.
QString address(const Record& z)
{
    // Without a post code, «Hlavní 5» and «Praha» give «Hlavní 5, Praha».
    QString text;
    if (const QString street = fieldText(z.street); !street.isEmpty())
        text += street + QStringLiteral(", ");
    if (const QString postCode = fieldText(z.postCode); !postCode.isEmpty())
        text += postCode + QStringLiteral("  ");
    text += fieldText(z.town);
    return text;
}

} // namespace

// Reads nothing but currentPerson, so loadCurrentPerson must have run before it.
void MainWindow::showCurrentPerson()
{
    const Record& z = currentPerson.record;
    // A date of 0 means none was given: the field is emptied and the actions that need the date
    // are disabled.
    const bool birthDate = z.birthDate != 0;
    birthDateEdit->setText(birthDate ? dateText(z.birthDate) : QString());
    informationAction->setEnabled(birthDate);
    remindBirthdayAction->setEnabled(birthDate);

    const bool nameDay = z.nameDay != 0;
    if (nameDay) {
        // The year is dropped, so 24 December shows as «24.12.».
        const DateParts day = splitDate(z.nameDay);
        nameDayEdit->setText(QStringLiteral("%1.%2.").arg(day.day).arg(day.month));
    } else {
        nameDayEdit->clear();
    }
    remindNameDayAction->setEnabled(nameDay);

    addressEdit->setText(address(z));
    phoneEdit->setText(fieldText(z.phone));
    mobileEdit->setText(fieldText(z.mobile));
    emailEdit->setText(fieldText(z.email));

    remindBirthdayAction->setChecked(z.remindBirthday != 0);
    remindNameDayAction->setChecked(z.remindNameDay != 0);
}

void MainWindow::selectPerson(std::int32_t id)
{
    int line = entryCount() - 1;
    for (int i = 0; i < entryCount(); ++i)
        if (entryId(i) == id) {
            line = i;
            break;
        }
    setCurrentEntry(line);
    loadCurrentPerson(id);
    showCurrentPerson();
}

void MainWindow::setCurrentEntry(int line)
{
    const QModelIndex index = line >= 0 ? d->model->index(line) : QModelIndex();
    // NoUpdate moves the focus and leaves the marks alone.
    personList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        personList->scrollTo(index);
}

// Loads into a temporary first: a failed read must not leave aktosoba
// holding another person than the one the fields show, since the commands
// work on aktosoba.
void MainWindow::loadCurrentPerson(std::int32_t id)
{
    Person loaded;
    loadPerson(loaded, id);
    currentPerson = loaded;
}

void MainWindow::showFocusedPerson()
{
    // Without a focused entry the fields keep the person they show.
    const int line = currentEntry();
    if (line < 0)
        return;
    loadCurrentPerson(entryId(line));
    showCurrentPerson();
    // The sound comes last because playSound returns only when it has ended; the fields already
    // show the new person by then.
    if (isMarked(line) && settings.soundForSelected)
        playSound(soundForSelected);
}

void MainWindow::markAll()
{
    // An empty list has no first and last index to span a range. One range marks all entries in a
    // single selection change.
    if (entryCount() > 0)
        personList->selectionModel()->select(
            QItemSelection(d->model->index(0), d->model->index(entryCount() - 1)), QItemSelectionModel::Select);
}

void MainWindow::unmarkAll()
{
    // clearSelection drops the marks but keeps the current entry, which clear would lose as well.
    personList->selectionModel()->clearSelection();
}

void MainWindow::invertMarks()
{
    // With entries 0 and 2 of four marked, the toggle leaves 1 and 3 marked.
    if (entryCount() > 0)
        personList->selectionModel()->select(
            QItemSelection(d->model->index(0), d->model->index(entryCount() - 1)), QItemSelectionModel::Toggle);
}
