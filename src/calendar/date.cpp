#include "calendar/date.h"

#include "store/person.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Julian day number of 30.12.1899, the day the stored values count from.
constexpr qint64 julianDayZero = 2415019;
} // namespace

int wholeDays(double date)
{
    // A damaged record's bytes are no date; rounding them would overflow.
    if (!isDateValue(date))
        return 0;
    // The program stores whole days: those need no rounding call.
    const auto whole = static_cast<int>(date);
    return double(whole) == date ? whole : static_cast<int>(std::lround(date));
}

QDate toQDate(double date)
{
    return QDate::fromJulianDay(julianDayZero + wholeDays(date));
}

double fromQDate(QDate date)
{
    // A date QDate cannot make (30 February) is no date; its day number would overflow.
    if (!date.isValid())
        return 0;
    return static_cast<double>(date.toJulianDay() - julianDayZero);
}

// By integer arithmetic, as the filter and the reminders split every date of
// the file; years as QDate numbers them: the year before 1 is -1.
DateParts splitDate(double date)
{
    const MarchYearDay marchDay = marchYearDay(wholeDays(date));
    const int shiftedMonth = (5 * marchDay.dayOfYear + 2) / 153; // 0 = March
    const int day = marchDay.dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    int year = int(marchDay.year + (month <= 2 ? 1 : 0));
    if (year <= 0)
        --year;
    return {year, month, day};
}

double makeDate(int year, int month, int day)
{
    // What the calendar does not hold is QDate's to judge.
    if (!isValidDate(year, month, day))
        return fromQDate(QDate(year, month, day));
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<double>(std::int64_t(era) * 146097 + dayOfEra - dayZeroFromEraStart);
}

int dayOfWeek(double date)
{
    // 30.12.1899 was a Saturday (7).
    const int fromSunday = int((std::int64_t(wholeDays(date)) + 6) % 7);
    return (fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

double yearLater(double date)
{
    const DateParts c = splitDate(date);
    const int year = c.year + 1;
    return makeDate(year, c.month, std::min(c.day, daysInMonth(year, c.month)));
}
