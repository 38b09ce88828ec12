#include "reports/gui/reportcommands.h"

#include "reports/comparison.h"
#include "reports/informationtext.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "session/listorder.h"
#include "tools/gui/showanswer.h"
#include "widgets/messagebox.h"

ReportCommands::ReportCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
{
}

void ReportCommands::showInformation()
{
    // A person without a date of birth has no portrait; the double click
    // on the list gets here even so, and does nothing, like the disabled item.
    Person person = m_session.currentPerson();
    const QString name = entryText(person.record, m_session.settings().firstNameFirst);
    if (const auto answer = informationText(m_session.addressBook().folder(), person, m_session.workingDate(), name))
        showAnswer(m_parent, *answer);
}

void ReportCommands::compareMarkedPersons()
{
    const IdList marked = m_personList.markedIds();
    if (marked.size() != 2) {
        MessageBox::message(m_parent, selectTwoMessage);
        return;
    }
    // Persons of their own: the current person stays the one the list and
    // the detail fields show.
    const bool firstNameFirst = m_session.settings().firstNameFirst;
    Person person;
    ComparedPerson compared[2];
    for (int i = 0; i < 2; ++i) {
        m_session.addressBook().loadPerson(person, marked[static_cast<std::size_t>(i)]);
        compared[i] = { entryText(person.record, firstNameFirst), Day::fromStored(person.record.birthDate) };
    }
    showAnswer(m_parent, comparePersons(compared[0], compared[1], m_session.settings().oldestFirst));
}
