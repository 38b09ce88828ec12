#pragma once

#include "tools/answer.h"

#include "base/day.h"

#include <QString>

#include <stdexcept>

// A text that the day-of-week tool must read as a date but cannot. The
// command does not catch it: the main window shows it in the error box.
class InvalidDateError : public std::runtime_error {
public:
    explicit InvalidDateError(const QString& text);
};

// The weekday name in the nominative («středa»), from the accusative that
// dayName gives («středu»).
[[nodiscard]] QString weekdayNominative(Day date);

// The answer of the day-of-week tool to the text typed under "Vlož datum nebo
// název dne", against the working date. An empty text asks for the working
// date. A text that begins with a digit is a date («24. prosince 2001 bylo
// pondělí.»); it is read as written and throws InvalidDateError when that fails.
// Any other text names a weekday by its first two letters, ahead or, after a
// "-", back in time, each "t" after the first blank one week further
// («Pondělí bude 21. prosince.»); a day before 1.1.0001 or after 31.12.9999
// is answered by a message instead.
[[nodiscard]] Answer weekday(const QString& text, Day workingDate);
