#pragma once

#include <QObject>

class InputDialog;
class PersonListModel;
class QWidget;
class Session;

// The calendar menu: the working date, the name days of a day or a name, the
// days of the week. Each asks in the input dialog and answers in the text window.
class ToolCommands : public QObject {
    Q_OBJECT

public:
    ToolCommands(Session& session, PersonListModel& personList, QWidget* parent);

    void changeWorkingDate();
    void showNameDay();
    void showDayOfWeek();

private:
    [[nodiscard]] InputDialog& inputDialog();

    Session& m_session;
    QWidget* m_parent;
    InputDialog* m_inputDialog = nullptr;
};
