#include "calendar/date.h"

#include <algorithm>
#include <cstdint>

// By integer arithmetic, as the filter and the reminders split every date of
// the file; years as QDate numbers them: the year before 1 is -1.
DateParts splitDate(Day date)
{
    const MarchYearDay marchDay = marchYearDay(calendarDay(date).count());
    const int shiftedMonth = (5 * marchDay.dayOfYear + 2) / 153; // 0 = March
    const int day = marchDay.dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    int year = int(marchDay.year + (month <= 2 ? 1 : 0));
    if (year <= 0)
        --year;
    return {year, month, day};
}

Day makeDate(int year, int month, int day)
{
    // What the calendar does not hold is QDate's to judge.
    if (!isValidDate(year, month, day))
        return Day::fromQDate(QDate(year, month, day));
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return Day(std::int32_t(std::int64_t(era) * 146097 + dayOfEra - dayZeroFromEraStart));
}

int dayOfWeek(Day date)
{
    // 30.12.1899 was a Saturday (7).
    const int fromSunday = int((std::int64_t(calendarDay(date).count()) + 6) % 7);
    return (fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

Day yearLater(Day date)
{
    const DateParts c = splitDate(date);
    const int year = c.year + 1;
    return makeDate(year, c.month, std::min(c.day, daysInMonth(year, c.month)));
}

bool hasUnknownYear(Day birthDate)
{
    static const Day first = makeDate(unknownBirthYear, 1, 1);
    static const Day last = makeDate(unknownBirthYear, 12, 31);
    return birthDate >= first && birthDate <= last;
}
