#include "reports/gui/reportcommands.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/messages.h"
#include "reports/informationtext.h"
#include "reports/comparison.h"
#include "store/database.h"
#include "tools/gui/showanswer.h"

void showInformation(MainWindow& form)
{
    // A person without a date of birth has no portrait; the double click
    // on the list gets here even so, and does nothing, like the disabled item.
    const QString name = form.entryText(form.currentPerson.record);
    if (const auto answer = informationText(form.currentPerson, form.workingDate, name))
        showAnswer(form, *answer);
}

void compareMarkedPersons(MainWindow& form)
{
    const IdList marked = form.markedIds();
    if (marked.size() != 2) {
        message(&form, selectTwoMessage);
        return;
    }
    // A person of its own: the current person stays the one the list and
    // the detail fields show.
    Person person;
    ComparedPerson compared[2];
    for (int i = 0; i < 2; ++i) {
        loadPerson(person, marked[static_cast<std::size_t>(i)]);
        compared[i] = { form.entryText(person.record), person.record.birthDate };
    }
    showAnswer(form, comparePersons(compared[0], compared[1], form.settings.oldestFirst));
}
