/*
 * Runs three short calendar dialogues: a prompt goes to the shared input dialog, the typed text to
 * a tool function, and the result to the session or the text window. Both lookups read the working
 * date from the session on each call, so changing it alters what they answer from then on.
 */
#include "tools/gui/toolcommands.h"

#include "store/addressbook.h"
#include "session/session.h"
#include "calendar/datetext.h"
#include "tools/gui/inputdialog.h"
#include "tools/gui/showanswer.h"
#include "tools/input.h"
#include "tools/namedaylookup.h"
#include "tools/weekday.h"

ToolCommands::ToolCommands(Session& session, PersonListModel& /*personList*/, QWidget* parent)
    : QObject(parent)
    , m_session(session)
    , m_parent(parent)
{
}

InputDialog& ToolCommands::inputDialog()
{
    // Built on first use; later commands get the same dialog.
    if (!m_inputDialog)
        m_inputDialog = new InputDialog(m_parent);
    return *m_inputDialog;
}

void ToolCommands::changeWorkingDate()
{
    const auto text = inputDialog().askText(workingDatePrompt, dateText(m_session.workingDate()));
    if (!text)
        return;
    // The dialog has refused every text that is not a date.
    if (const auto date = newWorkingDate(*text))
        m_session.setWorkingDate(*date);
}

void ToolCommands::showNameDay()
{
    if (const auto text = inputDialog().askText(nameDayPrompt))
        showAnswer(m_parent, lookUpNameDay(m_session.addressBook().folder(), *text, m_session.workingDate()));
}

void ToolCommands::showDayOfWeek()
{
    if (const auto text = inputDialog().askText(weekdayPrompt))
        showAnswer(m_parent, weekday(*text, m_session.workingDate()));
}
