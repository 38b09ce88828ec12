/*
 * Runs three calendar commands on the main form. Each asks for text through Form6 and does nothing
 * when that returns no text. Two pass the text with the form's working date to a lookup and show
 * its Answer; the other replaces the working date and then refreshes the title.
 */
#include "tools/gui/prikazy.h"

#include "forms/unit6.h"
#include "mainwindow/form1.h"
#include "tools/datetext.h"
#include "tools/weekday.h"
#include "tools/gui/ukazodpoved.h"
#include "tools/namedaylookup.h"
#include "tools/input.h"

void Zmnitaktulndatum1Click(TForm1& form)
{
    const auto text = form.Form6->zeptejse(workingDatePrompt, dateText(form.workingDate));
    if (!text)
        return;
    // The dialog has refused every text that is not a date.
    const auto date = newWorkingDate(*text);
    if (!date)
        return;
    form.workingDate = *date;
    form.nastavtitulekpodatu();
}

void Svtek1Click(TForm1& form)
{
    if (const auto text = form.Form6->zeptejse(nameDayPrompt))
        ukazodpoved(form, lookUpNameDay(*text, form.workingDate));
}

void Dnyvtdnu1Click(TForm1& form)
{
    if (const auto text = form.Form6->zeptejse(weekdayPrompt))
        ukazodpoved(form, weekday(*text, form.workingDate));
}
