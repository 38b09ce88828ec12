#pragma once

#include "base/day.h"

#include <QString>

#include <optional>

// Dates as the user reads and types them: day.month.year, never by locale.

// «5.3.2001»: no leading zeros, four-digit year.
[[nodiscard]] QString dateText(Day date);

// Reads a date typed by the user. Blanks may stand before each number and
// separator; one "." may follow the year; a year of one or two digits falls
// into the hundred years that begin 50 years before the system clock's year;
// no year means the system clock's year; «24.12.» is not a date.
[[nodiscard]] std::optional<Day> parseDate(QStringView text);
