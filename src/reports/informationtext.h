#pragma once

#include "store/person.h"
#include "tools/answer.h"

#include <QString>

#include <optional>

// The portrait of one person on the working date: the caption «Novák Jan
// (12.3.1980)» and eight sentences addressed to the person, about the age,
// the days and leap years lived, the next birthday, the weekday of birth and
// how often the birthday fell on it, the name day on the birthday and the
// zodiac sign. A person born after the working date is told that and in how
// long, and the lines that only make sense after birth are left out. Of a
// birth date in the unknown year only the caption «Novák Jan (24.12.)», the
// next birthday, the name day and the sign are told.
//
// `name` is the person's name as the list writes it. Sets the person's
// `sex`, and its `years`, `months`, `days` unless born on the working date
// or in the unknown year.
// Nothing for a person without a date of birth.
[[nodiscard]] std::optional<Answer> informationText(const QString& folder, Person& person, Day workingDate,
                                                   const QString& name);
