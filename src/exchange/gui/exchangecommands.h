#pragma once

#include <QObject>

class ImportPreviewDialog;
class PersonListModel;
class QWidget;
class Session;

// The exchange with other address books and calendars: persons read from
// vCard files, and the persons written as vCards or as a calendar.
class ExchangeCommands : public QObject {
    Q_OBJECT

public:
    ExchangeCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // Shows what the import of the vCard files the user picks would do;
    // once confirmed, adds and updates the persons, makes the first of them
    // current and shows what the import did.
    void importVCards();
    // The marked persons, or all of them when none is marked, as vCard 4.0
    // or 3.0 (the file dialog's choice).
    void exportVCards();
    // Every person's birthday and name day, with the settings' reminder days.
    void exportCalendar();

signals:
    // A line for the window to show of what a command did: «Uloženo do … (316 osob)».
    void reported(const QString& line);

private:
    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
    ImportPreviewDialog* m_previewDialog = nullptr;
};
