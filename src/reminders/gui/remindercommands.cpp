#include "reminders/gui/remindercommands.h"

#include "calendar/nameday.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/gui/reminderlistdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messages.h"
#include "reminders/namedaysearch.h"
#include "reminders/reminders.h"
#include "store/database.h"

#include <QAction>

namespace {

void toggle(QAction* entry)
{
    entry->setChecked(!entry->isChecked());
}

// Stores the current person. When the store fails, the person and the check
// mark are put back, so that the menu never shows a switch the file lacks.
void saveOrRestore(MainWindow& form, const Person& original, QAction* entry, bool originalChecked)
{
    try {
        savePerson(form.currentPerson);
    } catch (...) {
        form.currentPerson = original;
        entry->setChecked(originalChecked);
        throw;
    }
}

// Finds the name-day date of the current person's first name and sets it.
// False when no date was found or chosen; the user has then been told why.
bool chooseNameDayDate(MainWindow& form)
{
    const auto result = findNameDays(fieldText(form.currentPerson.record.firstName));
    if (!result) {
        message(&form, nameDayFileMissingText);
        return false;
    }
    const std::vector<FoundDate>& data = result->foundDates;
    if (data.empty()) {
        message(&form, nameNotFoundText(result->lastWord));
        return false;
    }
    if (data.size() == 1) {
        form.currentPerson.record.nameDay = data.front().date;
        return true;
    }
    form.nameDayChoiceDialog->setDates(data);
    if (form.nameDayChoiceDialog->exec() != QDialog::Accepted)
        return false;
    const std::optional<double> date = form.nameDayChoiceDialog->selectedDate();
    if (!date)
        return false;
    form.currentPerson.record.nameDay = *date;
    return true;
}

} // namespace

void toggleBirthdayReminder(MainWindow& form)
{
    const Person original = form.currentPerson;
    const bool originalChecked = form.remindBirthdayAction->isChecked();
    toggle(form.remindBirthdayAction);
    Record& record = form.currentPerson.record;
    record.remindBirthday = form.remindBirthdayAction->isChecked() ? 1 : 0;
    if (record.remindBirthday != 0)
        record.birthdayReminded = 0;
    saveOrRestore(form, original, form.remindBirthdayAction, originalChecked);
}

void toggleNameDayReminder(MainWindow& form, bool fromMenu)
{
    const Person original = form.currentPerson;
    const bool originalChecked = form.remindNameDayAction->isChecked();
    if (fromMenu)
        toggle(form.remindNameDayAction);
    form.nameDayChoiceDialog->clearDates();
    Record& record = form.currentPerson.record;
    if (form.remindNameDayAction->isChecked()) {
        if (record.nameDay == 0 && !chooseNameDayDate(form)) {
            form.remindNameDayAction->setChecked(false);
            return;
        }
        record.remindNameDay = 1;
        record.nameDayReminded = 0;
    } else {
        record.remindNameDay = 0;
    }
    if (fromMenu)
        saveOrRestore(form, original, form.remindNameDayAction, originalChecked);
}

void showReminders(MainWindow& form)
{
    std::vector<ReminderLine> lines = loadReminders(form.workingDate, form.settings);
    if (lines.empty())
        return;
    form.reminderListDialog->setLines(std::move(lines));
    // However the window is closed, the user's dismissals count.
    form.reminderListDialog->exec();
    saveDismissals(form.reminderListDialog->lines());
}
