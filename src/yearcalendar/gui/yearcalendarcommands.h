#pragma once

#include <QObject>

#include <optional>

class CalendarPrintDialog;
class PersonListModel;
class QWidget;
class Session;
class YearCalendarWindow;
struct CalendarPrintOptions;

// The year of birthdays and name days in its window and on paper, and the
// print of the person list as the list shows it.
class YearCalendarCommands : public QObject {
    Q_OBJECT

public:
    YearCalendarCommands(Session& session, PersonListModel& personList, QWidget* parent);

    // Opens the window on the working date's year, or brings it forward.
    void showYear();
    void printCalendar();
    void saveCalendarPdf();
    // The persons the list shows, in its order, with page numbers.
    void printList();

private:
    // The year and the layout the user picks; none when cancelled.
    [[nodiscard]] bool askCalendar();
    [[nodiscard]] int offeredYear() const;

    Session& m_session;
    PersonListModel& m_personList;
    QWidget* m_parent;
    YearCalendarWindow* m_window = nullptr;
    CalendarPrintDialog* m_printDialog = nullptr;
};
