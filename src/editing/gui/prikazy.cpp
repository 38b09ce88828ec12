#include "editing/gui/prikazy.h"

#include "editing/persondetails.h"
#include "editing/deletion.h"
#include "forms/unit5.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reminders/gui/prikazy.h"
#include "store/database.h"

#include <QAction>

namespace {

// Shows the person dialog; false when it was not closed with OK.
bool ukazdialog(TForm1& form, const QString& title, const PersonDetails& details)
{
    form.Form5->priprav(title, details, form.workingDate);
    return form.Form5->exec() == QDialog::Accepted;
}

// Puts the dialog's values into aktosoba. A name-day reminder wanted without
// a date runs the name-day lookup on aktosoba; when it finds no date (or the
// user chooses none), the person is stored with the reminder off.
void prevedudaje(TForm1& form, const PersonDetails& details)
{
    detailsToRecord(details, form.aktosoba.record);
    if (!needsNameDayLookup(details))
        return;
    form.prsvatmenu->setChecked(true);
    prsvatmenuClick(form, false);
    if (!form.prsvatmenu->isChecked())
        form.aktosoba.record.remindNameDay = 0;
}

// Runs `ulozit` on aktosoba. Should it fail, aktosoba and the check marks
// are the person the window shows again, not a half-made one that a later
// command (a reminder switch) would write back.
template <typename Ulozit> void ulozaktosobu(TForm1& form, Ulozit&& ulozit)
{
    const Person puvodni = form.aktosoba;
    try {
        ulozit();
    } catch (...) {
        form.aktosoba = puvodni;
        form.zobrazosobu();
        throw;
    }
}

// The current person as stored: the reminder list may have changed its flags
// in the file since it was shown.
Record ulozenyzaznam(const TForm1& form)
{
    const std::int32_t id = form.aktosoba.record.id;
    if (id != 0 && dataFileExists() && recordIndexOf(id) >= 0) {
        Person ulozena;
        loadPerson(ulozena, id);
        return ulozena.record;
    }
    // Not stored (no data file yet, or its last person deleted): OK stores it anew.
    return form.aktosoba.record;
}

} // namespace

void novosoba1Click(TForm1& form)
{
    if (!ukazdialog(form, QStringLiteral("Nová osoba"), PersonDetails {}))
        return;
    const PersonDetails details = form.Form5->details();
    ulozaktosobu(form, [&] {
        Record& z = form.aktosoba.record;
        z.id = 0;
        z.birthdayReminded = 0;
        z.nameDayReminded = 0;
        prevedudaje(form, details);
        savePerson(form.aktosoba);
    });
    const std::int32_t id = form.aktosoba.record.id;
    form.obnovseznam();
    // Current even when the filter hides the new person.
    form.vyberosobu(id);
}

void Upravitdaje1Click(TForm1& form)
{
    const Record ulozeny = ulozenyzaznam(form);
    if (!ukazdialog(form, QStringLiteral("Upravit údaje"), detailsFromRecord(ulozeny)))
        return;
    const PersonDetails details = form.Form5->details();
    ulozaktosobu(form, [&] {
        form.aktosoba.record = ulozeny;
        prevedudaje(form, details);
        savePerson(form.aktosoba);
    });
    const std::int32_t id = form.aktosoba.record.id;
    form.obnovseznam();
    form.vyberosobu(id);
}

void Vymazatosobu1Click(TForm1& form)
{
    if (!dataFileExists())
        return;
    const IdList marked = form.oznaceneid();
    if (!question(&form, deleteQuestion(marked, form.aktosoba.record, form.settings.firstNameFirst)))
        return;
    const IdList deleted = deletePersons(personsToDelete(marked, form.aktosoba.record.id));
    form.precislujpovymazani(deleted);
    form.obnovseznam();
}
