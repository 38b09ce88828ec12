/*
 * Supplies the Czech month and weekday headings and the Monday-first arithmetic for laying out
 * calendar grids.
 */
#include "yearcalendar/calendarwords.h"

#include "calendar/date.h"

#include <array>

QString monthTitle(int month)
{
    static const std::array<QString, 12> titles { QStringLiteral("Leden"), QStringLiteral("Únor"),
        QStringLiteral("Březen"), QStringLiteral("Duben"), QStringLiteral("Květen"), QStringLiteral("Červen"),
        QStringLiteral("Červenec"), QStringLiteral("Srpen"), QStringLiteral("Září"), QStringLiteral("Říjen"),
        QStringLiteral("Listopad"), QStringLiteral("Prosinec") };
    // A month outside 1 to 12 gives a null string instead of an index past the array.
    return month >= 1 && month <= 12 ? titles[size_t(month - 1)] : QString();
}

QString weekdayShortName(int column)
{
    static const std::array<QString, 7> names { QStringLiteral("Po"), QStringLiteral("Út"), QStringLiteral("St"),
        QStringLiteral("Čt"), QStringLiteral("Pá"), QStringLiteral("So"), QStringLiteral("Ne") };
    return column >= 0 && column < 7 ? names[size_t(column)] : QString();
}

// Monday (2) gives 7 % 7 = 0 and Sunday (1) gives 6.
int mondayColumn(Day day)
{
    // dayOfWeek(): 1 = Sunday … 7 = Saturday.
    return (dayOfWeek(day) + 5) % 7;
}

int weekRows(int year, int month)
{
    // Adding 6 rounds up: 31 days from a Sunday give (6 + 31 + 6) / 7 = 6 rows.
    return (mondayColumn(makeDate(year, month, 1)) + daysInMonth(year, month) + 6) / 7;
}
