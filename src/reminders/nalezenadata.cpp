/*
 * Searches the name-day calendar for each word of a first name and gathers the dates found,
 * together with the texts that present them. najdisvatky() reads the calendar once, splits the
 * name with slovajmena() and appends the matches word by word.
 */
#include "reminders/nalezenadata.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "calendar/nameday.h"

namespace {

constexpr int rokdatsvatku = 1900;

} // namespace

QStringList slovajmena(const QString& name)
{
    QStringList slova;
    qsizetype position = 0;
    // «Jan P» gives «Jan» and moves to position 4, where one character is left, so the loop ends.
    // A single letter in front, as in «A Jan», is still taken.
    while (name.size() - position >= 2) {
        qsizetype end = name.indexOf(QLatin1Char(' '), position);
        if (end < 0)
            end = name.size();
        if (end > position)
            slova.append(name.mid(position, end - position));
        position = end + 1;
    }
    return slova;
}

std::optional<tvysledekhledani> najdisvatky(const QString& name)
{
    const std::optional<QStringList> lines = readNameDays();
    if (!lines)
        return std::nullopt;
    tvysledekhledani result;
    // A name too short to give a word is still named in the message.
    result.poslednislovo = name.trimmed();
    for (const QString& slovo : slovajmena(name)) {
        // Overwritten by each word, so a message about a failed search names the last one.
        result.poslednislovo = slovo;
        for (const DayWithName& d : daysWithName(*lines, slovo))
            if (isValidDate(rokdatsvatku, d.month, d.day))
                result.nalezenadata.push_back({ d.line, makeDate(rokdatsvatku, d.month, d.day) });
    }
    return result;
}

QString textdatasvatku(double date)
{
    const DateParts casti = splitDate(date);
    return dayAndMonth(casti.day, casti.month);
}

QString textnenalezeno(const QString& slovo)
{
    return QStringLiteral("jméno ") + slovo
        + QStringLiteral(" nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum "
                         "jejího svátku vložit sami (menu Osoba, položka Upravit údaje).");
}
