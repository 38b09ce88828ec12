#pragma once

#include "calendar/date.h"
#include "store/person.h"

#include <QString>

#include <cstdint>

// Czech word forms and period texts for dates and ages.
// Counts are never cut to 16 bits: 70000 prints as «70000» with its form.

// «1 rok», «3 roky», «0 let»; only the exact counts 2–4 take the middle form.
// Counts from 21 up ending in 1–4 take the form of 5 («21 let», «22 let»):
// standard Czech after a number in digits, and one form for all of them where
// «22 roky» would also pass.
// With `formOnly` only the form is returned.
[[nodiscard]] QString pluralForm(std::int64_t count, const QString& one, const QString& few,
                                const QString& other, bool formOnly = false);

// Month name in the genitive, 1 = "ledna" … 12 = "prosince".
[[nodiscard]] QString monthName(int month);

// A day of a month as the sentences write it: «24. prosince».
[[nodiscard]] QString dayAndMonth(int day, int month);

// Weekday of a date in the accusative ("neděli", "pondělí", …, "sobotu").
[[nodiscard]] QString dayName(Day date);

// The text with its first letter in upper case, to begin a sentence:
// «Pondělí bude 21. prosince.»
[[nodiscard]] QString withCapital(const QString& text);

// The text with its first letter in lower case, to stand inside a sentence.
[[nodiscard]] QString withSmallLetter(const QString& text);

// The male form when `sex` is exactly 1, otherwise the female form.
[[nodiscard]] QString bySex(const QString& male, const QString& female, std::uint8_t sex);

// Difference in whole years, months beyond them and days beyond those.
void dateDifference(Day earlier, Day later, int& years, int& months, int& days);
void dateDifference(const DateParts& earlier, const DateParts& later, int& years, int& months, int& days);

// The age of `person` on the working date into its years, months, days.
void computeAge(Person& person, Day workingDate);

// «30 let, 2 měsíce a 5 dnů.»; empty for 0, 0, 0.
[[nodiscard]] QString periodText(std::int64_t years, std::int64_t months, std::int64_t days);

// The next birthday on or after `reference`. Someone born on 29 February has
// the birthday on 28 February in a common year.
[[nodiscard]] Day nextBirthday(Day birthDate, Day reference);

// "Dnes máš narozeniny, všechno nejlepší." or the time left until the next birthday.
[[nodiscard]] QString timeUntilBirthday(Day birthDate, Day reference);
