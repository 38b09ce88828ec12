#pragma once

#include "store/person.h"

#include <QString>

// Facts worked out from a person's record: zodiac sign, sex, leap years, days lived.

// "Kozoroh", "Vodnář", … by day and month.
[[nodiscard]] QString zodiacSign(Day date);

// Sets `sex`: 2 for a first name ending in "a" or "e" or on the list of
// female exceptions, else 1.
void determineSex(Person& person);

// The same from the stored bytes of the first name, without building a text.
[[nodiscard]] std::uint8_t sexOfFirstName(const TextField& firstName);

// Leap years among the year of birth … the year of the working date, both
// included; 0 when the working date's year is earlier.
[[nodiscard]] int leapYearsSinceBirth(const Person& person, Day workingDate);
[[nodiscard]] int leapYearsBetween(int fromYear, int toYear);

// Days from the date of birth to the working date; negative before birth.
// A count beyond what a date value holds (some eight thousand years) is 0,
// as it has always been given.
[[nodiscard]] int daysLived(const Person& person, Day workingDate);
[[nodiscard]] int daysLived(Day birthDate, Day workingDate);
