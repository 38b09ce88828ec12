/*
 * Answers which names the calendar gives a day and on which days a name stands. Both directions
 * rest on one mapping: index (month − 1) * 31 + day − 1 in the list of lines. The functions that
 * take a folder read the file anew on each call, while the others work on lines from readNameDays,
 * so many questions can share one reading. Names are compared either as typed or in the folded
 * form of foldedText.
 */
#include "calendar/nameday.h"

#include "base/collation.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "base/cp1250.h"
#include "base/fileerror.h"
#include "base/filesystem.h"

namespace {

constexpr int linesPerMonth = 31;
// Bounds the searches by name: index 372 would already come out as month 13.
constexpr int calendarLineCount = 12 * linesPerMonth;
constexpr char endOfFileMark = 26; // Ctrl-Z

QByteArray readCalendarFile(const QString& folder)
{
    auto file = fileSystem().open(folder + u'/' + nameDayFileName, OpenMode::ReadOnly);
    QByteArray contents(file->size(), Qt::Uninitialized);
    file->read(0, contents.data(), contents.size());
    file->close();
    return contents;
}

// A line ends at CR, LF, or CR LF taken together; a line end at the very end
// of the text opens no further line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar character = text.at(i);
        if (character != QLatin1Char('\r') && character != QLatin1Char('\n'))
            continue;
        // Empty lines are kept, because a line's position is its date: "a", CR LF, CR LF, "b"
        // gives three lines, the middle one empty.
        lines.append(text.mid(start, i - start));
        if (character == QLatin1Char('\r') && i + 1 < length && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

// Lower case without diacritics: «Šárka» becomes «sarka».

bool isHolidayLine(QStringView line)
{
    // The blank after a comma is trimmed away, so «Jan, Petr» is no holiday; a single entry with
    // an inner blank makes the whole line one.
    for (const QStringView entry : line.tokenize(u','))
        if (entry.trimmed().contains(u' '))
            return true;
    return false;
}

} // namespace


std::optional<QStringList> readNameDays(const QString& folder)
{
    QByteArray contents;
    try {
        contents = readCalendarFile(folder);
    } catch (const FileError&) {
        return std::nullopt;
    }
    // The mark is looked for in the raw bytes, so nothing after it is decoded or counted as a
    // line.
    const qsizetype end = contents.indexOf(endOfFileMark);
    if (end >= 0)
        contents.truncate(end);
    return splitLines(fromCp1250(contents));
}

DayNames nameDayOf(const QString& folder, Day date)
{
    const std::optional<QStringList> lines = readNameDays(folder);
    if (!lines)
        return { DayNames::Kind::NoCalendar, {} };
    const DateParts d = splitDate(date);
    return nameDayIn(*lines, d.month, d.day);
}

DayNames nameDayIn(const QStringList& lines, int month, int day)
{
    if (month == 2 && day == 29)
        return { DayNames::Kind::LeapDay, {} };
    // Every month has a block of 31 lines, whatever its length; a file that is
    // too short reads as empty lines.
    const qsizetype line = qsizetype(month - 1) * linesPerMonth + day - 1;
    // 24 December is index 11 * 31 + 23 = 364. Only the upper end is tested here, so month and day
    // must be at least 1.
    const QString text = line < lines.size() ? lines.at(line) : QString();
    if (text.trimmed().isEmpty())
        return { DayNames::Kind::Nobody, {} };
    return { isHolidayLine(text) ? DayNames::Kind::Holiday : DayNames::Kind::Names, text };
}

NameDayEntries::NameDayEntries(const QStringList& lines)
{
    const qsizetype count = std::min<qsizetype>(lines.size(), calendarLineCount);
    for (qsizetype i = 0; i < count; ++i) {
        // Turns the index back into a date: 59 gives day 59 % 31 + 1 = 29 and month 59 / 31 + 1 =
        // 2.
        const DayWithName day { int(i % linesPerMonth) + 1, int(i / linesPerMonth) + 1, lines.at(i) };
        for (const QStringView entry : lines.at(i).tokenize(u',')) {
            const QString folded = foldedText(entry.trimmed());
            if (folded.isEmpty())
                continue;
            // Lines are walked in calendar order, so each list is in that order too, and a repeat
            // from the same line can only be its last element.
            std::vector<DayWithName>& days = m_daysOfEntry[folded];
            // An entry twice on one line is one day.
            if (days.empty() || days.back().month != day.month || days.back().day != day.day)
                days.push_back(day);
        }
    }
}

std::vector<DayWithName> NameDayEntries::days(QStringView name) const
{
    // Must trim and fold exactly as the constructor does for its keys, or the lookup would miss;
    // an unknown name gives an empty list.
    const QString wanted = foldedText(name.trimmed());
    if (wanted.isEmpty())
        return {};
    return m_daysOfEntry.value(wanted);
}

std::vector<DayWithName> daysWithName(const QStringList& lines, QStringView name, NameMatch match)
{
    const auto found = match == NameMatch::Exact ? nameInLine : nameAmongEntries;
    std::vector<DayWithName> days;
    const qsizetype count = std::min<qsizetype>(lines.size(), calendarLineCount);
    for (qsizetype i = 0; i < count; ++i)
        if (found(name, lines.at(i)))
            days.push_back({ int(i % linesPerMonth) + 1, int(i / linesPerMonth) + 1, lines.at(i) });
    return days;
}

std::optional<QStringList> nameDaysOfName(const QString& folder, const QString& name)
{
    const std::optional<QStringList> lines = readNameDays(folder);
    if (!lines)
        return std::nullopt;
    QStringList found;
    for (const DayWithName& d : daysWithName(*lines, name, NameMatch::Forgiving))
        found.append(dayAndMonth(d.day, d.month) + QLatin1Char(' ') + d.line);
    return found;
}

bool nameInLine(QStringView name, QStringView line)
{
    // Only 30 characters are ever compared, so a longer name is never found.
    constexpr qsizetype maxComparedChars = 30;
    const qsizetype n = name.size();
    // While at least n characters remain, the slices below stay in range. «Jan» in «Jana, Jan»
    // fails at 0, where "a" follows, and is found at 6, where the line ends. An empty name matches
    // every line.
    for (qsizetype start = 0; line.size() - start >= n; ++start) {
        const QStringView rest = line.sliced(start);
        if (rest.first(std::min(n, maxComparedChars)) != name)
            continue;
        // Nothing is asked of the character before the name, only of the one after it.
        if (rest.size() == n || rest.at(n) == QLatin1Char(',') || rest.at(n) == QLatin1Char(' '))
            return true;
    }
    return false;
}

bool nameAmongEntries(QStringView name, QStringView line)
{
    const QString wanted = foldedText(name.trimmed());
    // Without this an empty name would equal the empty entry between two adjacent commas.
    if (wanted.isEmpty())
        return false;
    for (const QStringView entry : line.tokenize(u','))
        if (foldedText(entry.trimmed()) == wanted)
            return true;
    return false;
}
