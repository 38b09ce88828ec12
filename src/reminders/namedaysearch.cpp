/*
 * Looks a first name up in the name-day calendar and makes the texts shown for the result. The
 * name is cut into words by wordsOfName(), and the hits of each word are gathered in one list,
 * with days the fixed year lacks left out.
 */
#include "reminders/namedaysearch.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"

namespace {

constexpr int nameDayYear = 1900;

} // namespace

QStringList wordsOfName(const QString& name)
{
    QStringList words;
    qsizetype position = 0;
    // The limit is on what remains, not on the word: «Jan P» stops with one character left, yet «J
    // Pavel» gives «J» too.
    while (name.size() - position >= 2) {
        qsizetype end = name.indexOf(QLatin1Char(' '), position);
        if (end < 0)
            end = name.size();
        if (end > position)
            words.append(name.mid(position, end - position));
        // After the last word this is size() + 1, and the signed remainder of -1 ends the loop.
        position = end + 1;
    }
    return words;
}

std::optional<NameDaySearchResult> findNameDays(const QString& folder, const QString& name)
{
    const std::optional<QStringList> lines = readNameDays(folder);
    if (!lines)
        return std::nullopt;
    return findNameDays(*lines, name);
}

NameDaySearchResult findNameDays(const QStringList& lines, const QString& name)
{
    NameDaySearchResult result;
    // A name too short to give a word is still named in the message.
    result.lastWord = name.trimmed();
    for (const QString& word : wordsOfName(name)) {
        result.lastWord = word;
        for (const DayWithName& d : daysWithName(lines, word, NameMatch::Forgiving))
            if (isValidDate(nameDayYear, d.month, d.day))
                result.foundDates.push_back({ d.line, makeDate(nameDayYear, d.month, d.day) });
    }
    return result;
}

QString foundDateText(Day date)
{
    const DateParts parts = splitDate(date);
    return dayAndMonth(parts.day, parts.month);
}

QString nameNotFoundText(const QString& word)
{
    return QStringLiteral("jméno ") + word
        + QStringLiteral(" nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum "
                         "jejího svátku vložit sami (menu Osoba, položka Upravit údaje).");
}
