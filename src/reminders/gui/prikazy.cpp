#include "reminders/gui/prikazy.h"

#include "calendar/svatky.h"
#include "forms/unit4.h"
#include "forms/unit9.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reminders/nalezenadata.h"
#include "reminders/pripominky.h"
#include "store/databaze.h"

#include <QAction>

namespace {

void prepni(QAction* polozka)
{
    polozka->setChecked(!polozka->isChecked());
}

// Stores the current person. When the store fails, the person and the check
// mark are put back, so that the menu never shows a switch the file lacks.
void ulozneboobnov(TForm1& form, const tosoba& puvodni, QAction* polozka, bool puvodnistav)
{
    try {
        ulozosobu(form.aktosoba);
    } catch (...) {
        form.aktosoba = puvodni;
        polozka->setChecked(puvodnistav);
        throw;
    }
}

// Finds the name-day date of the current person's first name and sets it.
// False when no date was found or chosen; the user has then been told why.
bool najdidatumsvatku(TForm1& form)
{
    const auto vysledek = najdisvatky(poletext(form.aktosoba.zaznam.jmeno));
    if (!vysledek) {
        zprava(&form, chybisvatky);
        return false;
    }
    const std::vector<tnalezenedatum>& data = vysledek->nalezenadata;
    if (data.empty()) {
        zprava(&form, textnenalezeno(vysledek->poslednislovo));
        return false;
    }
    if (data.size() == 1) {
        form.aktosoba.zaznam.svatek = data.front().datumsvatku;
        return true;
    }
    form.Form4->nastavdata(data);
    if (form.Form4->exec() != QDialog::Accepted)
        return false;
    const std::optional<double> datum = form.Form4->vybranedatum();
    if (!datum)
        return false;
    form.aktosoba.zaznam.svatek = *datum;
    return true;
}

} // namespace

void prnarozmenuClick(TForm1& form)
{
    const tosoba puvodni = form.aktosoba;
    const bool puvodnistav = form.prnarozmenu->isChecked();
    prepni(form.prnarozmenu);
    tzaznam& zaznam = form.aktosoba.zaznam;
    zaznam.prnaroz = form.prnarozmenu->isChecked() ? 1 : 0;
    if (zaznam.prnaroz != 0)
        zaznam.pripomenutonaroz = 0;
    ulozneboobnov(form, puvodni, form.prnarozmenu, puvodnistav);
}

void prsvatmenuClick(TForm1& form, bool zmenu)
{
    const tosoba puvodni = form.aktosoba;
    const bool puvodnistav = form.prsvatmenu->isChecked();
    if (zmenu)
        prepni(form.prsvatmenu);
    form.Form4->vyprazdni();
    tzaznam& zaznam = form.aktosoba.zaznam;
    if (form.prsvatmenu->isChecked()) {
        if (zaznam.svatek == 0 && !najdidatumsvatku(form)) {
            form.prsvatmenu->setChecked(false);
            return;
        }
        zaznam.prsvat = 1;
        zaznam.pripomenutosvat = 0;
    } else {
        zaznam.prsvat = 0;
    }
    if (zmenu)
        ulozneboobnov(form, puvodni, form.prsvatmenu, puvodnistav);
}

void Pipomenutnarozeninasvtk1Click(TForm1& form)
{
    std::vector<tradekpripominky> radky = nactipripominky(form.aktualnidatum, form.nastaveni);
    if (radky.empty())
        return;
    form.Form9->nastavradky(std::move(radky));
    // However the window is closed, the user's dismissals count.
    form.Form9->exec();
    ulozodmitnute(form.Form9->radky());
}
