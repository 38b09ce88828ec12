#pragma once

#include "base/day.h"

#include <QString>
#include <QStringView>

#include <optional>

// The prompts of the one-line input dialog. Its check goes by the first word
// of the prompt, so the callers must use exactly these.
inline const QString workingDatePrompt = QStringLiteral("Zadej nové aktuální datum");
inline const QString nameDayPrompt = QStringLiteral("Vlož datum nebo jméno");
inline const QString weekdayPrompt = QStringLiteral("Vlož datum nebo název dne");

// Whether the input dialog may close with OK on `text` under the prompt
// `title`. "Zadej…" wants a date; "Vlož…" wants a date only from a text that
// begins with a digit, and tries a text ending in "." with the year 1900;
// anything else passes for the caller to interpret.
[[nodiscard]] bool isValidInput(QStringView title, QStringView text);

// A date typed under a "Vlož…" prompt. «24.12.» names a day without a year
// and is read as 24.12.1900; a date as written («24.12.2001.») is taken as
// it stands.
[[nodiscard]] std::optional<Day> parseLookupDate(QStringView text);

// The new working date typed under "Zadej nové aktuální datum": the system
// date for an empty text, nullopt for a text that is not a date.
[[nodiscard]] std::optional<Day> newWorkingDate(QStringView text);

// Whether a tool takes the text for a date rather than a name.
[[nodiscard]] bool startsWithDigit(QStringView text);
