#include "reminders/anniversary.h"

#include "calendar/date.h"

#include <algorithm>

namespace {

// The anniversary in `year`; a day the month lacks that year becomes its last day.
double anniversaryInYear(const DateParts& anniversary, int year)
{
    return makeDate(year, anniversary.month, std::min(anniversary.day, daysInMonth(year, anniversary.month)));
}

} // namespace

int daysToAnniversary(double date, double reference)
{
    const DateParts anniversary = splitDate(date);
    const int year = splitDate(reference).year;
    const int today = wholeDays(reference);
    int day = wholeDays(anniversaryInYear(anniversary, year));
    if (day < today)
        day = wholeDays(anniversaryInYear(anniversary, year + 1));
    return day - today;
}
