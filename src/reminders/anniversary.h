#pragma once

#include "base/day.h"

// Days from `reference` to the next anniversary (same day and month) of
// `date` on or after it: 0 on the day itself, at most 365. A 29 February
// falls on 28 February in a common year.
[[nodiscard]] int daysToAnniversary(Day date, Day reference);

// The anniversary of a day and month in `year`: a day the month lacks that
// year (29 February in a common year) becomes the month's last day.
[[nodiscard]] Day anniversaryInYear(int month, int day, int year);
