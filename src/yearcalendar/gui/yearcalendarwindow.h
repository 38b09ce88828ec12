#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class PersonListModel;
class QCheckBox;
class QLabel;
class QPushButton;
class Session;
class YearCalendar;
class YearCalendarView;

// The window of a year of birthdays and name days: the view, the year with
// the steps to the previous and the next one, the switch of the name days.
// A name picked from a day's menu becomes the current person. The window
// follows the book: a change of a person draws the year anew.
class YearCalendarWindow : public QDialog {
    Q_OBJECT

public:
    YearCalendarWindow(Session& session, PersonListModel& personList, QWidget* parent);
    ~YearCalendarWindow() override;

    // Shows the year (1 to 9999), reading the book.
    void showYear(int year);
    [[nodiscard]] int year() const;
    [[nodiscard]] const YearCalendar* calendar() const { return m_calendar.get(); }
    [[nodiscard]] YearCalendarView* view() const { return m_view; }
    // Room for the whole year: a scroll area alone asks for a small part of it.
    [[nodiscard]] QSize sizeHint() const override;

private:
    void reload();
    void showMarks();
    void offerNames(int dayIndex, const QPoint& globalPosition);

    Session& m_session;
    PersonListModel& m_personList;
    std::unique_ptr<YearCalendar> m_calendar;
    int m_year = 0;
    YearCalendarView* m_view;
    QLabel* m_yearLabel;
    QPushButton* m_previous;
    QPushButton* m_next;
    QCheckBox* m_nameDays;
};
