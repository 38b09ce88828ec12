#pragma once

#include "base/day.h"

#include <cstdint>

// The calendar of Day values.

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

// The year address books on phones and Macs store a birthday in when its
// year is not known; a leap year, so that 29 February fits. A birth date in
// it is a day and month only: no age, no weekday of birth.
inline constexpr int unknownBirthYear = 1604;

// The day as the calendar takes it: one beyond 1.1.0001 … 31.12.9999 (a sum
// of days past an end) is day 0, as a value no record can hold reads.
[[nodiscard]] constexpr Day calendarDay(Day date)
{
    return date.inCalendar() ? date : Day::none();
}

// Of calendarDay(date).
[[nodiscard]] DateParts splitDate(Day date);

// Whether a birth date is a day and month of the unknown year.
[[nodiscard]] bool hasUnknownYear(Day birthDate);

// Day 0 (30.12.1899) counted from 1.3.0000, where an era of 400 years begins.
inline constexpr std::int64_t dayZeroFromEraStart = 693899;

// A day counted in years that begin on 1 March, so that 29 February is the
// last day of its year: `dayOfYear` 0 is 1 March, 305 is 31 December, 365 is
// 29 February. A day and month hold the same place in every year, leap or
// common, and a table of 366 places serves any year. By integer arithmetic.
struct MarchYearDay {
    std::int64_t year = 0; // the year 1 March begins, counted from 0
    int dayOfYear = 0;
};

[[nodiscard]] constexpr MarchYearDay marchYearDay(int wholeDays)
{
    const std::int64_t z = std::int64_t(wholeDays) + dayZeroFromEraStart;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    return {yearOfEra + era * 400, int(dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100))};
}

[[nodiscard]] Day makeDate(int year, int month, int day);

// 1 = Sunday … 7 = Saturday, of calendarDay(date).
[[nodiscard]] int dayOfWeek(Day date);

// The same day and month twelve months later; a day the month lacks
// (29 February into a common year) becomes the month's last day.
[[nodiscard]] Day yearLater(Day date);
