#pragma once

#include "calendar/nameday.h"
#include "tools/answer.h"

#include <QString>

// The answer of the name-day lookup to the text typed under "Vlož datum nebo
// jméno". A text that begins with a digit, or no text (the working date), is
// a date: two lines, «24. prosince má svátek» and the calendar line, or one
// sentence for a day without names. Any other text is a name, found whatever
// its case and diacritics: one line per day on which it has its name day, as
// the calendar writes it, or the message that it was not found. A missing
// calendar is told in a message box.
[[nodiscard]] Answer lookUpNameDay(const QString& folder, const QString& text, Day workingDate);

// Who has the name day on a day that `when` names («V den tvých narozenin»,
// «24. prosince»), as one sentence: «V den tvých narozenin má svátek Řehoř.»,
// «… nemá nikdo svátek.», or that the calendar is missing.
[[nodiscard]] QString nameDaySentence(const QString& when, const DayNames& names);

// A calendar line put at the end of a sentence gets its period, unless it
// already ends with one.
[[nodiscard]] QString withPeriod(const QString& text);
