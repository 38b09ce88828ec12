#pragma once

#include "base/day.h"

#include <QString>

// The short texts of the window's overviews, where a date stands beside a
// name and must be read at a glance: day and month with a blank after each dot.

// «2. 1. 2027»
[[nodiscard]] QString spacedDateText(Day date);
// «24. 12.»
[[nodiscard]] QString spacedDayMonthText(Day date);
// «po», «út», «st», «čt», «pá», «so», «ne»
[[nodiscard]] QString weekdayAbbreviation(Day date);
// How far a day is: «dnes», «zítra», «za 2 dny», «za 5 dní».
[[nodiscard]] QString countdownText(int days);
