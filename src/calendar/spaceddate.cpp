/*
 * Builds short date texts from the numbers of a split date, without leading zeros, and words a
 * count of days in Czech with the help of the shared weekday names and plural forms.
 */
#include "calendar/spaceddate.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"

QString spacedDateText(Day date)
{
    const DateParts parts = splitDate(date);
    return QStringLiteral("%1. %2. %3").arg(parts.day).arg(parts.month).arg(parts.year);
}

QString spacedDayMonthText(Day date)
{
    const DateParts parts = splitDate(date);
    return QStringLiteral("%1. %2.").arg(parts.day).arg(parts.month);
}

QString weekdayAbbreviation(Day date)
{
    // The names differ in their first two letters, as the day-of-week tool relies on.
    return dayName(date).left(2);
}

QString countdownText(int days)
{
    if (days == 0)
        return QStringLiteral("dnes");
    if (days == 1)
        return QStringLiteral("zítra");
    // With 1 answered above, «den» is never chosen here: 2 to 4 give «dny», other counts «dní».
    return QStringLiteral("za ")
        + pluralForm(days, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dní"));
}
