#include "reminders/gui/prikazy.h"

#include "calendar/nameday.h"
#include "forms/unit4.h"
#include "forms/unit9.h"
#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reminders/namedaysearch.h"
#include "reminders/reminders.h"
#include "store/database.h"

#include <QAction>

namespace {

void prepni(QAction* polozka)
{
    polozka->setChecked(!polozka->isChecked());
}

// Stores the current person. When the store fails, the person and the check
// mark are put back, so that the menu never shows a switch the file lacks.
void ulozneboobnov(TForm1& form, const Person& puvodni, QAction* polozka, bool puvodnistav)
{
    try {
        savePerson(form.aktosoba);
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
    const auto result = findNameDays(fieldText(form.aktosoba.record.firstName));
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
        form.aktosoba.record.nameDay = data.front().date;
        return true;
    }
    form.Form4->nastavdata(data);
    if (form.Form4->exec() != QDialog::Accepted)
        return false;
    const std::optional<double> date = form.Form4->vybranedatum();
    if (!date)
        return false;
    form.aktosoba.record.nameDay = *date;
    return true;
}

} // namespace

void prnarozmenuClick(TForm1& form)
{
    const Person puvodni = form.aktosoba;
    const bool puvodnistav = form.prnarozmenu->isChecked();
    prepni(form.prnarozmenu);
    Record& record = form.aktosoba.record;
    record.remindBirthday = form.prnarozmenu->isChecked() ? 1 : 0;
    if (record.remindBirthday != 0)
        record.birthdayReminded = 0;
    ulozneboobnov(form, puvodni, form.prnarozmenu, puvodnistav);
}

void prsvatmenuClick(TForm1& form, bool zmenu)
{
    const Person puvodni = form.aktosoba;
    const bool puvodnistav = form.prsvatmenu->isChecked();
    if (zmenu)
        prepni(form.prsvatmenu);
    form.Form4->vyprazdni();
    Record& record = form.aktosoba.record;
    if (form.prsvatmenu->isChecked()) {
        if (record.nameDay == 0 && !najdidatumsvatku(form)) {
            form.prsvatmenu->setChecked(false);
            return;
        }
        record.remindNameDay = 1;
        record.nameDayReminded = 0;
    } else {
        record.remindNameDay = 0;
    }
    if (zmenu)
        ulozneboobnov(form, puvodni, form.prsvatmenu, puvodnistav);
}

void Pipomenutnarozeninasvtk1Click(TForm1& form)
{
    std::vector<ReminderLine> lines = loadReminders(form.workingDate, form.settings);
    if (lines.empty())
        return;
    form.Form9->nastavradky(std::move(lines));
    // However the window is closed, the user's dismissals count.
    form.Form9->exec();
    saveDismissals(form.Form9->lines());
}
