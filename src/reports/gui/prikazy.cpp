#include "reports/gui/prikazy.h"

#include "mainwindow/form1.h"
#include "mainwindow/zpravy.h"
#include "reports/informationtext.h"
#include "reports/comparison.h"
#include "store/database.h"
#include "tools/gui/ukazodpoved.h"

void informace1Click(TForm1& form)
{
    // A person without a date of birth has no portrait; the double click
    // on the list gets here even so, and does nothing, like the disabled item.
    const QString name = form.entryText(form.aktosoba.record);
    if (const auto answer = informationText(form.aktosoba, form.workingDate, name))
        ukazodpoved(form, *answer);
}

void Porovnnosob1Click(TForm1& form)
{
    const IdList marked = form.oznaceneid();
    if (marked.size() != 2) {
        message(&form, selectTwoMessage);
        return;
    }
    // A person of its own: the current person stays the one the list and
    // the detail fields show.
    Person person;
    ComparedPerson porovnavane[2];
    for (int i = 0; i < 2; ++i) {
        loadPerson(person, marked[static_cast<std::size_t>(i)]);
        porovnavane[i] = { form.entryText(person.record), person.record.birthDate };
    }
    ukazodpoved(form, comparePersons(porovnavane[0], porovnavane[1], form.settings.oldestFirst));
}
