#pragma once

#include "base/day.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The name-day calendar svatky.txt of a data folder: 372 lines of
// Windows-1250 text, 31 per month; line (m-1)*31+d belongs to day d of month m.

inline const QString nameDayFileName = QStringLiteral("svatky.txt");
// The message box of a lookup that found no calendar; the sentences that
// tell the same in a text are built where the text is.
inline const QString nameDayFileMissingText = QStringLiteral("Nemohu najít datový soubor se jmény.");

// The lines of the file, decoded, without line ends (CR LF, also a bare CR or
// LF); a Ctrl-Z ends the file. nullopt when the file cannot be read.
// `folder` is the data folder that holds svatky.txt.
[[nodiscard]] std::optional<QStringList> readNameDays(const QString& folder);

// What the calendar says of one day. Every name in the calendar is one
// word; an entry of several words names a holiday that stands in the place
// of names («Nový rok», «Tři králové»).
struct DayNames {
    enum class Kind : std::uint8_t {
        Names, // `text` is the calendar line, as the calendar writes it
        Holiday, // `text` is the calendar line, which holds no person's name
        LeapDay, // 29 February, which the calendar leaves without names
        Nobody, // an empty line, also beyond the end of a short file
        NoCalendar, // svatky.txt cannot be read
    };
    Kind kind = Kind::Nobody;
    QString text;
};

// The calendar's entry for the day and month of `date`. A missing calendar
// is told also on 29 February, so that it is not hidden.
[[nodiscard]] DayNames nameDayOf(const QString& folder, Day date);
// The same of calendar lines read before (readNameDays), for many days at once.
[[nodiscard]] DayNames nameDayIn(const QStringList& lines, int month, int day);

// One line per day (in calendar order) on which `name` has its name day:
// «24. června Jan». The name is found forgivingly (see NameMatch). Lines
// after the 372nd are not looked at. nullopt when the file is missing.
[[nodiscard]] std::optional<QStringList> nameDaysOfName(const QString& folder, const QString& name);

// A day of the calendar's layout whose line holds a name. The layout gives
// every month 31 days, so the day may not exist in a given year.
struct DayWithName {
    int day = 0;
    int month = 0;
    QString line;
};

// How a name is looked for in a calendar line.
enum class NameMatch : std::uint8_t {
    // nameInLine: the name as typed, anywhere in the line.
    Exact,
    // nameAmongEntries: a whole entry, case and diacritics aside.
    Forgiving,
};

// The days, in calendar order, on whose line `name` stands; lines after the
// 372nd are not looked at.
[[nodiscard]] std::vector<DayWithName> daysWithName(
    const QStringList& lines, QStringView name, NameMatch match = NameMatch::Exact);

// Whether `name` stands in `line` as a name: followed by ",", " " or the end
// of the line; case and diacritics count; at most 30 characters compared.
[[nodiscard]] bool nameInLine(QStringView name, QStringView line);

// Whether `name` is one of the comma-separated entries of `line`, blanks
// around either aside, ignoring case and diacritics: «sarka» and «ŠÁRKA» are
// «Šárka». Whole entries only, so «hana» is not «Johana», and «Jana» is not
// found in «Den upálení mistra Jana Husa». No two entries of the delivered
// calendar become equal this way.
[[nodiscard]] bool nameAmongEntries(QStringView name, QStringView line);

// The calendar's entries by their folded form: daysWithName(lines, name,
// NameMatch::Forgiving) for many names, each looked up at once instead of
// folding the whole calendar again.
class NameDayEntries
{
public:
    explicit NameDayEntries(const QStringList& lines);
    [[nodiscard]] std::vector<DayWithName> days(QStringView name) const;

private:
    QHash<QString, std::vector<DayWithName>> m_daysOfEntry;
};
