#pragma once

#include <QByteArray>

#include <cstdint>

class QPagedPaintDevice;
class YearCalendar;

// How the year calendar goes on paper.
struct CalendarPrintOptions {
    enum class Layout : std::uint8_t {
        YearPage, // the whole year on one landscape A4 page, a column per month
        MonthPages, // a portrait A4 page per month, a week per row
    };
    Layout layout = Layout::YearPage;
    // The persons' name days beside their birthdays.
    bool nameDays = true;
    // The name-day calendar's names of each day, as a wall calendar has them.
    bool calendarNames = true;
};

// Sets the device to A4 in the layout's orientation and draws the pages on it.
void drawCalendar(QPagedPaintDevice& device, const YearCalendar& calendar, const CalendarPrintOptions& options);

// The calendar as a PDF document, its fonts embedded.
[[nodiscard]] QByteArray calendarPdf(const YearCalendar& calendar, const CalendarPrintOptions& options);
