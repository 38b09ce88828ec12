#pragma once

#include <QDate>

// Date values count whole days since 30.12.1899 (day 0) in the Gregorian
// calendar, as the records store them; 0 in a record means "not given".

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

[[nodiscard]] constexpr bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

[[nodiscard]] constexpr int daysInMonth(int year, int month)
{
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

[[nodiscard]] constexpr bool isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Whole days of a stored value, rounded to the nearest integer.
[[nodiscard]] int wholeDays(double date);

[[nodiscard]] DateParts splitDate(double date);
[[nodiscard]] double makeDate(int year, int month, int day);

[[nodiscard]] QDate toQDate(double date);
[[nodiscard]] double fromQDate(QDate date);

// 1 = Sunday … 7 = Saturday.
[[nodiscard]] int dayOfWeek(double date);

// The same day and month twelve months later; a day the month lacks
// (29 February into a common year) becomes the month's last day.
[[nodiscard]] double yearLater(double date);
