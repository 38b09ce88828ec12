#include "editing/gui/prikazy.h"

#include "editing/udaje.h"
#include "editing/vymazani.h"
#include "forms/unit5.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reminders/gui/prikazy.h"
#include "store/databaze.h"

#include <QAction>

namespace {

// Shows the person dialog; false when it was not closed with OK.
bool ukazdialog(TForm1& form, const QString& titulek, const tudajeosoby& udaje)
{
    form.Form5->priprav(titulek, udaje, form.aktualnidatum);
    return form.Form5->exec() == QDialog::Accepted;
}

// Puts the dialog's values into aktosoba. A name-day reminder wanted without
// a date runs the name-day lookup on aktosoba; when it finds no date (or the
// user chooses none), the person is stored with the reminder off.
void prevedudaje(TForm1& form, const tudajeosoby& udaje)
{
    udajedozaznamu(udaje, form.aktosoba.zaznam);
    if (!hledatsvatek(udaje))
        return;
    form.prsvatmenu->setChecked(true);
    prsvatmenuClick(form, false);
    if (!form.prsvatmenu->isChecked())
        form.aktosoba.zaznam.prsvat = 0;
}

// Runs `ulozit` on aktosoba. Should it fail, aktosoba and the check marks
// are the person the window shows again, not a half-made one that a later
// command (a reminder switch) would write back.
template <typename Ulozit> void ulozaktosobu(TForm1& form, Ulozit&& ulozit)
{
    const tosoba puvodni = form.aktosoba;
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
tzaznam ulozenyzaznam(const TForm1& form)
{
    const std::int32_t id = form.aktosoba.zaznam.id;
    if (id != 0 && databazeexistuje() && poziceosoby(id) >= 0) {
        tosoba ulozena;
        nactiosobu(ulozena, id);
        return ulozena.zaznam;
    }
    // Not stored (no data file yet, or its last person deleted): OK stores it anew.
    return form.aktosoba.zaznam;
}

} // namespace

void novosoba1Click(TForm1& form)
{
    if (!ukazdialog(form, QStringLiteral("Nová osoba"), tudajeosoby {}))
        return;
    const tudajeosoby udaje = form.Form5->udaje();
    ulozaktosobu(form, [&] {
        tzaznam& z = form.aktosoba.zaznam;
        z.id = 0;
        z.pripomenutonaroz = 0;
        z.pripomenutosvat = 0;
        prevedudaje(form, udaje);
        ulozosobu(form.aktosoba);
    });
    const std::int32_t id = form.aktosoba.zaznam.id;
    form.obnovseznam();
    // Current even when the filter hides the new person.
    form.vyberosobu(id);
}

void Upravitdaje1Click(TForm1& form)
{
    const tzaznam ulozeny = ulozenyzaznam(form);
    if (!ukazdialog(form, QStringLiteral("Upravit údaje"), udajezzaznamu(ulozeny)))
        return;
    const tudajeosoby udaje = form.Form5->udaje();
    ulozaktosobu(form, [&] {
        form.aktosoba.zaznam = ulozeny;
        prevedudaje(form, udaje);
        ulozosobu(form.aktosoba);
    });
    const std::int32_t id = form.aktosoba.zaznam.id;
    form.obnovseznam();
    form.vyberosobu(id);
}

void Vymazatosobu1Click(TForm1& form)
{
    if (!databazeexistuje())
        return;
    const typpole oznacene = form.oznaceneid();
    if (!otazka(&form, otazkavymazani(oznacene, form.aktosoba.zaznam, form.nastaveni.jmenoprvni)))
        return;
    const typpole vymazane = vymazosoby(osobykvymazani(oznacene, form.aktosoba.zaznam.id));
    form.precislujpovymazani(vymazane);
    form.obnovseznam();
}
