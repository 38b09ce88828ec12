#pragma once

#include "base/day.h"

#include <QString>

#include <optional>

// Dates as the user reads and types them: day.month.year, never by locale.

// «5.3.2001»: no leading zeros, four-digit year.
[[nodiscard]] QString dateText(Day date);

// «5.3.»: the day and month alone, as a name day is written.
[[nodiscard]] QString dayMonthText(Day date);

// A date of birth: dateText(), or dayMonthText() when its year is unknown.
[[nodiscard]] QString birthDateText(Day birthDate);

// Reads a date typed by the user. Blanks may stand before each number and
// separator; one "." may follow the year; a year of one or two digits falls
// into the hundred years that begin 50 years before the system clock's year;
// no year means the system clock's year; «24.12.» is not a date.
[[nodiscard]] std::optional<Day> parseDate(QStringView text);

// A typed date of birth: parseDate(), and a day and month that end in a
// dot («24.12.», «24. 12.», as a name day is typed) as that day in the
// unknown year. «24.12» stays the system clock's year, as parseDate() reads it.
[[nodiscard]] std::optional<Day> parseBirthDate(QStringView text);
