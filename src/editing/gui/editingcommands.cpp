#include "editing/gui/editingcommands.h"

#include "editing/persondetails.h"
#include "editing/deletion.h"
#include "editing/gui/persondialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messages.h"
#include "reminders/gui/remindercommands.h"
#include "store/database.h"

#include <QAction>

namespace {

// Shows the person dialog; false when it was not closed with OK.
bool showPersonDialog(MainWindow& form, const QString& title, const PersonDetails& details)
{
    form.personDialog->prepare(title, details, form.workingDate);
    return form.personDialog->exec() == QDialog::Accepted;
}

// Puts the dialog's values into aktosoba. A name-day reminder wanted without
// a date runs the name-day lookup on aktosoba; when it finds no date (or the
// user chooses none), the person is stored with the reminder off.
void applyPersonData(MainWindow& form, const PersonDetails& details)
{
    detailsToRecord(details, form.currentPerson.record);
    if (!needsNameDayLookup(details))
        return;
    form.remindNameDayAction->setChecked(true);
    toggleNameDayReminder(form, false);
    if (!form.remindNameDayAction->isChecked())
        form.currentPerson.record.remindNameDay = 0;
}

// Runs `ulozit` on aktosoba. Should it fail, aktosoba and the check marks
// are the person the window shows again, not a half-made one that a later
// command (a reminder switch) would write back.
template <typename Save> void saveCurrentPerson(MainWindow& form, Save&& save)
{
    const Person original = form.currentPerson;
    try {
        save();
    } catch (...) {
        form.currentPerson = original;
        form.showCurrentPerson();
        throw;
    }
}

// The current person as stored: the reminder list may have changed its flags
// in the file since it was shown.
Record storedRecord(const MainWindow& form)
{
    const std::int32_t id = form.currentPerson.record.id;
    if (id != 0 && dataFileExists() && recordIndexOf(id) >= 0) {
        Person storedPerson;
        loadPerson(storedPerson, id);
        return storedPerson.record;
    }
    // Not stored (no data file yet, or its last person deleted): OK stores it anew.
    return form.currentPerson.record;
}

} // namespace

void addPerson(MainWindow& form)
{
    if (!showPersonDialog(form, QStringLiteral("Nová osoba"), PersonDetails {}))
        return;
    const PersonDetails details = form.personDialog->details();
    saveCurrentPerson(form, [&] {
        Record& z = form.currentPerson.record;
        z.id = 0;
        z.birthdayReminded = 0;
        z.nameDayReminded = 0;
        applyPersonData(form, details);
        savePerson(form.currentPerson);
    });
    const std::int32_t id = form.currentPerson.record.id;
    form.rebuildPersonList();
    // Current even when the filter hides the new person.
    form.selectPerson(id);
}

void editPerson(MainWindow& form)
{
    const Record stored = storedRecord(form);
    if (!showPersonDialog(form, QStringLiteral("Upravit údaje"), detailsFromRecord(stored)))
        return;
    const PersonDetails details = form.personDialog->details();
    saveCurrentPerson(form, [&] {
        form.currentPerson.record = stored;
        applyPersonData(form, details);
        savePerson(form.currentPerson);
    });
    const std::int32_t id = form.currentPerson.record.id;
    form.rebuildPersonList();
    form.selectPerson(id);
}

void deletePersons(MainWindow& form)
{
    if (!dataFileExists())
        return;
    const IdList marked = form.markedIds();
    if (!question(&form, deleteQuestion(marked, form.currentPerson.record, form.settings.firstNameFirst)))
        return;
    const IdList deleted = deletePersons(personsToDelete(marked, form.currentPerson.record.id));
    form.renumberAfterDeletion(deleted);
    form.rebuildPersonList();
}
