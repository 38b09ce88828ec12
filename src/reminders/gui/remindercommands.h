#pragma once

#include "reminders/gui/namedaychooser.h"
#include "reminders/reminders.h"

#include <QObject>

#include <cstdint>

class PersonListModel;
class QWidget;
class ReminderListDialog;
class Session;

// The reminders: the two switches of the current person and the list of
// coming birthdays and name days.
class ReminderCommands : public QObject {
    Q_OBJECT

public:
    // Without a parent (the reminders at login), the commands own their dialog.
    ReminderCommands(Session& session, PersonListModel& personList, QWidget* parent);
    ~ReminderCommands() override;

    // Switches the birthday reminder of the current person and stores it;
    // switching on also clears a dismissal.
    void toggleBirthdayReminder();
    // Switches the name-day reminder of the current person and stores it.
    // Switching on a person without a name day looks the date up first; when
    // none is found or chosen, nothing changes. Switching off keeps the date
    // and the dismissal.
    void toggleNameDayReminder();
    // The reminder list (F5, "/p", after start-up), shown only when there is
    // something to remind; the user's dismissals are stored however it closes.
    void showReminders();
    // The same with lines computed already (the reminders at login, which
    // read the file once), released flags stored. Gives the id of the person
    // the user asked to see, 0 when none.
    std::int32_t showReminderLines(std::vector<ReminderLine> lines);

signals:
    // «Zobrazit osobu»: the window has closed and the person is to be current.
    void personRequested(std::int32_t id);

private:
    Session& m_session;
    QWidget* m_parent;
    NameDayChooser m_nameDays;
    ReminderListDialog* m_listDialog = nullptr;
};
