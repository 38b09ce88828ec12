#pragma once

#include <QObject>

class PersonListModel;
class QWidget;
class Session;

// The reports: the information text of the current person and the
// comparison of the two marked persons, in the text window.
class ReportCommands : public QObject {
    Q_OBJECT

public:
    ReportCommands(Session& session, PersonListModel& personList, QWidget* parent);

    void showInformation();
    void compareMarkedPersons();

private:
    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
};
