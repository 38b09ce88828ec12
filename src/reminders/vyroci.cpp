#include "reminders/vyroci.h"

#include "calendar/date.h"

#include <algorithm>

namespace {

// The anniversary in `rok`; a day the month lacks that year becomes its last day.
double vyrocivroce(const DateParts& vyroci, int year)
{
    return makeDate(year, vyroci.month, std::min(vyroci.day, daysInMonth(year, vyroci.month)));
}

} // namespace

int dnydovyroci(double date, double reference)
{
    const DateParts vyroci = splitDate(date);
    const int year = splitDate(reference).year;
    const int dnes = wholeDays(reference);
    int day = wholeDays(vyrocivroce(vyroci, year));
    if (day < dnes)
        day = wholeDays(vyrocivroce(vyroci, year + 1));
    return day - dnes;
}
