/*
 * Finds the next yearly return of a day by trying the reference's year first and then the
 * following one.
 */
#include "reminders/anniversary.h"

#include "calendar/date.h"

#include <algorithm>

Day anniversaryInYear(int month, int day, int year)
{
    return calendarDay(makeDate(year, month, std::min(day, daysInMonth(year, month))));
}

int daysToAnniversary(Day date, Day reference)
{
    const DateParts anniversary = splitDate(date);
    const int year = splitDate(reference).year;
    // From 2 March 2023, 29 February gives 28 February 2023, already past, so 29 February 2024 is
    // taken: 364 days.
    Day day = anniversaryInYear(anniversary.month, anniversary.day, year);
    if (day < reference)
        day = anniversaryInYear(anniversary.month, anniversary.day, year + 1);
    return day - reference;
}
