#pragma once

#include "base/day.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Finding the name days of a first name for the name-day reminder.

// One date found: the whole calendar line and its day and month in the year
// 1900, the year in which records keep name days.
struct FoundDate {
    QString line;
    Day date {};
};

struct NameDaySearchResult {
    std::vector<FoundDate> foundDates; // word by word, each in calendar order
    QString lastWord; // for the not-found message
};

// The words of a first name, cut at blanks from the left. A word is taken
// only while at least two characters remain, so a trailing initial («Jan P»)
// is left out; empty words from doubled or leading blanks are dropped.
[[nodiscard]] QStringList wordsOfName(const QString& name);

// Looks every word up in svatky.txt as a whole entry, case and diacritics
// aside, so «sarka» finds «Šárka» but «hana» not «Johana». Matches on lines
// of days that 1900 does not have (29 February, 31 April, …) and beyond the
// 372nd line are passed over. nullopt when svatky.txt cannot be read.
[[nodiscard]] std::optional<NameDaySearchResult> findNameDays(const QString& folder, const QString& name);
// The same in the lines of svatky.txt already read, for a look-up of many names.
[[nodiscard]] NameDaySearchResult findNameDays(const QStringList& lines, const QString& name);

// «24. prosince»: how the choice of dates shows one.
[[nodiscard]] QString foundDateText(Day date);

// The message when no word of the name is in the calendar.
[[nodiscard]] QString nameNotFoundText(const QString& word);
