#pragma once

#include "base/day.h"

#include <QString>

// The words of a wall calendar.

// «Leden» … «Prosinec», the month as a heading (1 = January).
[[nodiscard]] QString monthTitle(int month);

// «Po» … «Ne», 0 = Monday: the weeks of the calendar start on Monday.
[[nodiscard]] QString weekdayShortName(int column);

// The column of the day in a week that starts on Monday: 0 = Monday … 6 = Sunday.
[[nodiscard]] int mondayColumn(Day day);

// How many weeks (rows of a month grid) the month touches.
[[nodiscard]] int weekRows(int year, int month);
