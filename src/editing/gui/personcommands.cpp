/*
 * Carries out adding, editing and deleting persons by joining the dialog, the session, the address
 * book and the list. Adding and editing take the same path: askDetails gets the values,
 * applyDetails puts them into a copy of the current person, and saveAsCurrent writes that copy and
 * only then makes it current. A cancelled dialog ends the command before anything is changed.
 * Deleting asks first and then leaves the rewrite to the free function deletePersons.
 */
#include "editing/gui/personcommands.h"

#include "calendar/nameday.h"

#include "editing/deletion.h"
#include "editing/gui/persondialog.h"
#include "editing/persondetails.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "widgets/messagebox.h"

PersonCommands::PersonCommands(Session& session, PersonListModel& personList, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_personList(personList)
    , m_parent(parent)
    , m_nameDays(session.addressBook().folder(), parent)
{
}

void PersonCommands::addPerson()
{
    const auto details = askDetails(QStringLiteral("Nová osoba"), PersonDetails {});
    if (!details)
        return;
    Person person = m_session.currentPerson();
    Record& record = person.record;
    // Id 0 marks a person not stored yet. The two reminded marks are cleared because the copy
    // still carries those of the person shown before.
    record.id = 0;
    record.birthdayReminded = 0;
    record.nameDayReminded = 0;
    applyDetails(*details, record);
    saveAsCurrent(person);
    // `record` refers into `person`, which savePerson takes by reference, so the id is read only
    // after saving.
    m_personList.selectPerson(record.id);
}

void PersonCommands::editPerson()
{
    const Record stored = storedCurrentRecord();
    const auto details = askDetails(QStringLiteral("Upravit údaje"), detailsFromRecord(stored));
    if (!details)
        return;
    Person person = m_session.currentPerson();
    // Only the record is replaced, by the one from the file, so that flags changed there since the
    // person was shown are not written back in their old state.
    person.record = stored;
    applyDetails(*details, person.record);
    saveAsCurrent(person);
    m_personList.selectPerson(person.record.id);
}

void PersonCommands::deletePersons()
{
    if (!m_session.addressBook().dataFileExists())
        return;
    const IdList marked = m_personList.markedIds();
    const Record& current = m_session.currentPerson().record;
    const QString question = deleteQuestion(m_personList.markedTexts(), current, m_session.settings().firstNameFirst);
    if (!MessageBox::question(m_parent, question, marked.size() < 2))
        return;
    // The `::` is needed: inside this class the plain name means the member function, which hides
    // the free one.
    const Deletion deletion = ::deletePersons(m_session.addressBook(), personsToDelete(marked, current.id));
    if (!deletion.warning.isEmpty())
        MessageBox::error(m_parent, deletion.warning);
}

std::optional<PersonDetails> PersonCommands::askDetails(const QString& title, const PersonDetails& details)
{
    // Made at the first use and kept for later ones; the parent widget owns it.
    if (!m_dialog)
        m_dialog = new PersonDialog(m_parent);
    // Read at each showing: the user may have edited the calendar meanwhile.
    std::shared_ptr<const NameDayEntries> calendar;
    if (const std::optional<QStringList> lines = readNameDays(m_session.addressBook().folder()))
        calendar = std::make_shared<const NameDayEntries>(*lines);
    m_dialog->prepare(title, details, m_session.workingDate(), std::move(calendar));
    if (m_dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return m_dialog->details();
}

void PersonCommands::applyDetails(const PersonDetails& details, Record& record)
{
    // This must come first, as the lookup below reads the first name from the record.
    detailsToRecord(details, record);
    if (!needsNameDayLookup(details))
        return;
    if (const auto date = m_nameDays.choose(fieldText(record.firstName))) {
        record.nameDay = date->toStored();
        record.remindNameDay = 1;
        // The date is new, so a reminder already given for an earlier one must not count for it.
        record.nameDayReminded = 0;
    }
}

void PersonCommands::saveAsCurrent(Person& person)
{
    const Person original = m_session.currentPerson();
    try {
        m_session.addressBook().savePerson(person);
    } catch (...) {
        // The caught error is thrown on after the restore, so addPerson and editPerson stop before
        // they select anybody.
        m_session.setCurrentPerson(original);
        throw;
    }
    m_session.setCurrentPerson(person);
}

Record PersonCommands::storedCurrentRecord() const
{
    // The reminder list may have changed the flags in the file since the
    // person was shown.
    const Record& current = m_session.currentPerson().record;
    AddressBook& book = m_session.addressBook();
    // The file is asked for the id only when the id is not 0 and the file exists; loadPerson runs
    // only for an id that was found.
    if (current.id != 0 && book.dataFileExists() && book.recordIndexOf(current.id) >= 0) {
        Person stored;
        book.loadPerson(stored, current.id);
        return stored.record;
    }
    // Not stored (no data file yet, or its last person deleted): OK stores it anew.
    return current;
}
