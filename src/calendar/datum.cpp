/*
 * Converts stored day numbers to calendar dates and back through QDate, rounding to whole days on
 * the way to a date.
 */
#include "calendar/datum.h"

#include <cmath>

namespace {
// Julian day number of 30.12.1899, the day the stored values count from.
constexpr qint64 juliandennula = 2415019;
} // namespace

int celednydata(double datum)
{
    return static_cast<int>(std::lround(datum));
}

QDate naqdate(double datum)
{
    return QDate::fromJulianDay(juliandennula + celednydata(datum));
}

double zqdate(QDate datum)
{
    return static_cast<double>(datum.toJulianDay() - juliandennula);
}

tcastidata rozlozdatum(double datum)
{
    const QDate d = naqdate(datum);
    return {d.year(), d.month(), d.day()};
}

double slozdatum(int rok, int mesic, int den)
{
    return zqdate(QDate(rok, mesic, den));
}

int dentydne(double datum)
{
    // QDate counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 % 7 + 1 =
    // 7.
    return naqdate(datum).dayOfWeek() % 7 + 1;
}

double zarok(double datum)
{
    const tcastidata c = rozlozdatum(datum);
    const int rok = c.rok + 1;
    return slozdatum(rok, c.mesic, std::min(c.den, delkamesice(rok, c.mesic)));
}
