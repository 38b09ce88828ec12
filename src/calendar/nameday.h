#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The name-day calendar svatky.txt in the current directory: 372 lines of
// Windows-1250 text, 31 per month; line (m-1)*31+d belongs to day d of month m.

inline const QString nameDayFileName = QStringLiteral("svatky.txt");
inline const QString nameDayFileMissingText = QStringLiteral("Nemohu najít datový soubor se jmény.");

// The lines of the file, decoded, without line ends (CR LF, also a bare CR or
// LF); a Ctrl-Z ends the file. nullopt when the file cannot be read.
[[nodiscard]] std::optional<QStringList> readNameDays();

// The names of a date's day and month, the 29 February sentence, an empty
// text beyond a short file, or chybisvatky when the file cannot be read (also
// on 29 February: a missing calendar is not hidden behind the sentence).
[[nodiscard]] QString nameDayOf(double date);

// One line per day (in calendar order) on which `jmeno` has its name day:
// «24. června Jan». Lines after the 372nd are not looked at. nullopt when the
// file is missing (the caller shows chybisvatky and reports nothing found).
[[nodiscard]] std::optional<QStringList> nameDaysOfName(const QString& name);

// A day of the calendar's layout whose line holds a name. The layout gives
// every month 31 days, so the day may not exist in a given year.
struct DayWithName {
    int day = 0;
    int month = 0;
    QString line;
};

// The days, in calendar order, on whose line `jmeno` stands (jmenovradku);
// lines after the 372nd are not looked at.
[[nodiscard]] std::vector<DayWithName> daysWithName(const QStringList& lines, QStringView name);

// Whether `jmeno` stands in `radek` as a name: followed by ",", " " or the end
// of the line; case and diacritics count; at most 30 characters compared.
[[nodiscard]] bool nameInLine(QStringView name, QStringView line);
