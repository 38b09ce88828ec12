#include "tools/gui/prikazy.h"

#include "forms/unit6.h"
#include "mainwindow/form1.h"
#include "tools/datumtext.h"
#include "tools/dnyvtydnu.h"
#include "tools/gui/ukazodpoved.h"
#include "tools/hledanisvatku.h"
#include "tools/vstup.h"

void Zmnitaktulndatum1Click(TForm1& form)
{
    const auto text = form.Form6->zeptejse(vyzvaaktualnidatum, datumtext(form.workingDate));
    if (!text)
        return;
    // The dialog has refused every text that is not a date.
    const auto date = novedatum(*text);
    if (!date)
        return;
    form.workingDate = *date;
    form.nastavtitulekpodatu();
}

void Svtek1Click(TForm1& form)
{
    if (const auto text = form.Form6->zeptejse(vyzvasvatek))
        ukazodpoved(form, hledejsvatek(*text, form.workingDate));
}

void Dnyvtdnu1Click(TForm1& form)
{
    if (const auto text = form.Form6->zeptejse(vyzvadentydnu))
        ukazodpoved(form, denvtydnu(*text, form.workingDate));
}
