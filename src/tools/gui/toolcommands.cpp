#include "tools/gui/toolcommands.h"

#include "tools/gui/inputdialog.h"
#include "mainwindow/mainwindow.h"
#include "tools/datetext.h"
#include "tools/weekday.h"
#include "tools/gui/showanswer.h"
#include "tools/namedaylookup.h"
#include "tools/input.h"

void changeWorkingDate(MainWindow& form)
{
    const auto text = form.inputDialog->askText(workingDatePrompt, dateText(form.workingDate));
    if (!text)
        return;
    // The dialog has refused every text that is not a date.
    const auto date = newWorkingDate(*text);
    if (!date)
        return;
    form.workingDate = *date;
    form.updateWindowTitle();
}

void showNameDay(MainWindow& form)
{
    if (const auto text = form.inputDialog->askText(nameDayPrompt))
        showAnswer(form, lookUpNameDay(*text, form.workingDate));
}

void showDayOfWeek(MainWindow& form)
{
    if (const auto text = form.inputDialog->askText(weekdayPrompt))
        showAnswer(form, weekday(*text, form.workingDate));
}
