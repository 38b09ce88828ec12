#include "calendar/date.h"

#include "store/person.h"

#include <cmath>

namespace {
// Julian day number of 30.12.1899, the day the stored values count from.
constexpr qint64 julianDayZero = 2415019;
} // namespace

int wholeDays(double date)
{
    // A damaged record's bytes are no date; rounding them would overflow.
    if (!isDateValue(date))
        return 0;
    return static_cast<int>(std::lround(date));
}

QDate toQDate(double date)
{
    return QDate::fromJulianDay(julianDayZero + wholeDays(date));
}

double fromQDate(QDate date)
{
    return static_cast<double>(date.toJulianDay() - julianDayZero);
}

DateParts splitDate(double date)
{
    const QDate d = toQDate(date);
    return {d.year(), d.month(), d.day()};
}

double makeDate(int year, int month, int day)
{
    return fromQDate(QDate(year, month, day));
}

int dayOfWeek(double date)
{
    return toQDate(date).dayOfWeek() % 7 + 1;
}

double yearLater(double date)
{
    const DateParts c = splitDate(date);
    const int year = c.year + 1;
    return makeDate(year, c.month, std::min(c.day, daysInMonth(year, c.month)));
}
