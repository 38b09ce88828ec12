#pragma once

#include "tools/answer.h"

#include <QString>

// The answer of the name-day lookup to the text typed under "Vlož datum nebo
// jméno". A text that begins with a digit, or no text (the working date), is
// a date: two lines, «24. prosince má svátek» and the calendar line. Any
// other text is a name: one line per day on which it has its name day, or
// the message that it was not found (after the message about a missing
// calendar file).
[[nodiscard]] Answer lookUpNameDay(const QString& text, double workingDate);

// "V den tvých narozenin má svátek " and the like put a calendar line into a
// sentence; the 29 February sentence and the missing-file sentence already
// end with a period, and the line must not get a second one.
[[nodiscard]] QString withPeriod(const QString& text);
