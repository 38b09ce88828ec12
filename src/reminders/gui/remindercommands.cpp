/*
 * Carries out the reminder commands between the session, the address book and the dialogs. The
 * list's lines go from loadReminders() into the dialog and, with the user's changes, on to
 * saveDismissals(). The list dialog is made when first needed and refilled for each later showing.
 */
#include "reminders/gui/remindercommands.h"

#include "store/addressbook.h"

#include "widgets/messagebox.h"

#include "reminders/gui/reminderlistdialog.h"
#include "reminders/reminders.h"
#include "session/session.h"

ReminderCommands::ReminderCommands(Session& session, PersonListModel& /*personList*/, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_parent(parent)
    , m_nameDays(session.addressBook().folder(), parent)
{
}

ReminderCommands::~ReminderCommands()
{
    // With a parent the dialog is its Qt child and is deleted with it; without one nothing else
    // would delete it.
    if (!m_parent)
        delete m_listDialog;
}

// The switches store a copy first: when the store fails, the session keeps
// the person as the file has it, and the menu goes on showing its flags.

void ReminderCommands::toggleBirthdayReminder()
{
    Person person = m_session.currentPerson();
    Record& record = person.record;
    record.remindBirthday = record.remindBirthday != 0 ? 0 : 1;
    if (record.remindBirthday != 0)
        record.birthdayReminded = 0;
    m_session.addressBook().savePerson(person);
    m_session.updateCurrentRecord(record);
}

void ReminderCommands::toggleNameDayReminder()
{
    Person person = m_session.currentPerson();
    Record& record = person.record;
    if (record.remindNameDay == 0) {
        // A name day already kept is used as it is, without a new search.
        if (Day::fromStored(record.nameDay).isNone()) {
            const auto date = m_nameDays.choose(fieldText(record.firstName));
            // Nothing has been saved yet and the person is a local copy, so leaving here changes
            // neither the file nor the session.
            if (!date)
                return;
            record.nameDay = date->toStored();
        }
        record.remindNameDay = 1;
        record.nameDayReminded = 0;
    } else {
        record.remindNameDay = 0;
    }
    m_session.addressBook().savePerson(person);
    m_session.updateCurrentRecord(record);
}

void ReminderCommands::showReminders()
{
    WriteResult released;
    std::vector<ReminderLine> lines = loadReminders(m_session.addressBook(), m_session.workingDate(), m_session.settings(), &released);
    if (released.hasWarning())
        MessageBox::error(m_parent, released.warning);
    showReminderLines(std::move(lines));
}

std::int32_t ReminderCommands::showReminderLines(std::vector<ReminderLine> lines)
{
    if (lines.empty())
        return 0;
    if (!m_listDialog)
        m_listDialog = new ReminderListDialog(m_parent);
    m_listDialog->setLines(std::move(lines));
    m_listDialog->exec();
    if (const WriteResult dismissed = saveDismissals(m_session.addressBook(), m_listDialog->lines()); dismissed.hasWarning())
        MessageBox::error(m_parent, dismissed.warning);
    const std::int32_t requested = m_listDialog->requestedPerson();
    // The dismissals are saved before the signal goes out, so a receiver that reads the address
    // book again comes after them. If saving throws, the signal is not sent.
    if (requested > 0)
        emit personRequested(requested);
    return requested;
}
