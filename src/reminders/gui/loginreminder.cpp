#include "reminders/gui/loginreminder.h"

#include "desktop/notification.h"
#include "reminders/gui/remindercommands.h"
#include "reminders/reminders.h"
#include "session/personlistmodel.h"
#include "session/session.h"
#include "store/addressbook.h"
#include "base/fileerror.h"
#include "widgets/messagebox.h"

bool isLoginReminderStart(const QStringList& arguments)
{
    return !arguments.isEmpty() && arguments.first() == u"/p";
}

std::int32_t remindAtLogin(AddressBook& book, const OccasionNotify& notify)
{
    try {
        // What an interrupted write left is finished before the file is read;
        // a damaged file is read as far as it goes and repaired from the main window.
        book.recover();
        Session session(book);
        session.setSettings(book.loadSettings());
        // One read of the file gives the lines, the notification and the window.
        WriteResult released;
        std::vector<ReminderLine> lines = loadReminders(book, session.workingDate(), session.settings(), &released);
        if (released.hasWarning())
            MessageBox::error(nullptr, released.warning);
        if (lines.empty())
            return 0;
        QStringList texts;
        for (const ReminderLine& line : lines)
            texts.append(line.text);
        if (notify)
            notify(texts);
        else
            static_cast<void>(OccasionNotifier().notify(texts));
        PersonListModel personList(session);
        return ReminderCommands(session, personList, nullptr).showReminderLines(std::move(lines));
    } catch (const FileError& error) {
        MessageBox::error(nullptr, error.message());
    }
    return 0;
}
