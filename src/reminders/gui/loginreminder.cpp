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

void remindAtLogin(AddressBook& book, const OccasionNotify& notify)
{
    try {
        // What an interrupted write left is finished before the file is read;
        // a damaged file is read as far as it goes and repaired from the main window.
        static_cast<void>(book.checkDataFile());
        Session session(book);
        session.setSettings(book.loadSettings());
        QStringList texts;
        for (const ReminderLine& line : loadReminders(book, session.workingDate(), session.settings()))
            texts.append(line.text);
        if (texts.isEmpty())
            return;
        if (notify)
            notify(texts);
        else
            static_cast<void>(OccasionNotifier().notify(texts));
        PersonListModel personList(session);
        ReminderCommands(session, personList, nullptr).showReminders();
    } catch (const FileError& error) {
        MessageBox::error(nullptr, error.message());
    }
}
