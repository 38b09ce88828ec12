#pragma once

#include <QObject>

class PersonListModel;
class QWidget;
class Session;

// The exchange with other address books and calendars: persons read from
// vCard files, and the persons written as vCards or as a calendar.
class ExchangeCommands : public QObject {
    Q_OBJECT

public:
    ExchangeCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // Adds the persons of the vCard files the user picks, shows what the
    // import did and rebuilds the list.
    void importVCards();
    // The marked persons, or all of them when none is marked.
    void exportVCards();
    // Every person's birthday and name day, with the settings' reminder days.
    void exportCalendar();

private:
    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
};
