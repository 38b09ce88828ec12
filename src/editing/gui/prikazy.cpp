#include "editing/gui/prikazy.h"

#include "editing/udaje.h"
#include "editing/vymazani.h"
#include "forms/unit5.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reminders/gui/prikazy.h"
#include "store/database.h"

#include <QAction>

namespace {

// Shows the person dialog; false when it was not closed with OK.
bool ukazdialog(TForm1& form, const QString& titulek, const tudajeosoby& udaje)
{
    form.Form5->priprav(titulek, udaje, form.workingDate);
    return form.Form5->exec() == QDialog::Accepted;
}

// Puts the dialog's values into aktosoba. A name-day reminder wanted without
// a date runs the name-day lookup on aktosoba; when it finds no date (or the
// user chooses none), the person is stored with the reminder off.
void prevedudaje(TForm1& form, const tudajeosoby& udaje)
{
    udajedozaznamu(udaje, form.aktosoba.record);
    if (!hledatsvatek(udaje))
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
    if (!ukazdialog(form, QStringLiteral("Nová osoba"), tudajeosoby {}))
        return;
    const tudajeosoby udaje = form.Form5->udaje();
    ulozaktosobu(form, [&] {
        Record& z = form.aktosoba.record;
        z.id = 0;
        z.birthdayReminded = 0;
        z.nameDayReminded = 0;
        prevedudaje(form, udaje);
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
    if (!ukazdialog(form, QStringLiteral("Upravit údaje"), udajezzaznamu(ulozeny)))
        return;
    const tudajeosoby udaje = form.Form5->udaje();
    ulozaktosobu(form, [&] {
        form.aktosoba.record = ulozeny;
        prevedudaje(form, udaje);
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
    const IdList oznacene = form.oznaceneid();
    if (!otazka(&form, otazkavymazani(oznacene, form.aktosoba.record, form.settings.firstNameFirst)))
        return;
    const IdList vymazane = vymazosoby(osobykvymazani(oznacene, form.aktosoba.record.id));
    form.precislujpovymazani(vymazane);
    form.obnovseznam();
}
