#include "calendar/wordforms.h"

#include "calendar/date.h"

#include <algorithm>
#include <array>

QString pluralForm(std::int64_t count, const QString& one, const QString& few, const QString& other,
                  bool formOnly)
{
    QString result;
    if (!formOnly)
        result = QString::number(count) + QLatin1Char(' ');
    // Only the exact counts 2–4 take the middle form: «22 let», not «22 roky».
    if (count == 1)
        result += one;
    else if (count >= 2 && count <= 4)
        result += few;
    else
        result += other;
    return result;
}

QString monthName(int month)
{
    static const std::array<QString, 12> names = {
        QStringLiteral("ledna"),    QStringLiteral("února"),     QStringLiteral("března"),
        QStringLiteral("dubna"),    QStringLiteral("května"),    QStringLiteral("června"),
        QStringLiteral("července"), QStringLiteral("srpna"),     QStringLiteral("září"),
        QStringLiteral("října"),    QStringLiteral("listopadu"), QStringLiteral("prosince"),
    };
    if (month < 1 || month > 12)
        return {};
    return names[static_cast<size_t>(month - 1)];
}

QString dayAndMonth(int day, int month)
{
    return QString::number(day) + QStringLiteral(". ") + monthName(month);
}

QString dayName(Day date)
{
    // The day-of-week tool takes the first two letters of each for the
    // weekday's shortcut, which therefore must stay pairwise different.
    static const std::array<QString, 7> names = {
        QStringLiteral("neděli"),  QStringLiteral("pondělí"), QStringLiteral("úterý"), QStringLiteral("středu"),
        QStringLiteral("čtvrtek"), QStringLiteral("pátek"),   QStringLiteral("sobotu"),
    };
    return names[static_cast<size_t>(dayOfWeek(date) - 1)];
}

QString withCapital(const QString& text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.sliced(1);
}

QString withSmallLetter(const QString& text)
{
    return text.isEmpty() ? text : text.front().toLower() + text.sliced(1);
}

QString bySex(const QString& male, const QString& female, std::uint8_t sex)
{
    // A sex never worked out (0) reads as female, as every value but 1 does.
    return sex == 1 ? male : female;
}

void dateDifference(Day earlier, Day later, int& years, int& months, int& days)
{
    dateDifference(splitDate(earlier), splitDate(later), years, months, days);
}

void dateDifference(const DateParts& a, const DateParts& b, int& years, int& months, int& days)
{
    years = b.year - a.year;
    if (b.month < a.month) {
        months = b.month - a.month + 12;
        --years;
    } else {
        months = b.month - a.month;
    }

    if (b.day < a.day) {
        // The borrowed month is the one before the later date's month, in the
        // later date's year; the earlier date's own month plays no part.
        const int previous = b.month == 1 ? 12 : b.month - 1;
        const int length = daysInMonth(b.year, previous);
        // The earlier day does not exist in the borrowed month (31st before a
        // 30-day month): only the later date's days count.
        days = length < a.day ? b.day : length - a.day + b.day;
        --months;
    } else {
        days = b.day - a.day;
    }

    if (months < 0) {
        months += 12;
        --years;
    }
}

void computeAge(Person& person, Day workingDate)
{
    dateDifference(Day::fromStored(person.record.birthDate), workingDate, person.years, person.months, person.days);
}

QString periodText(std::int64_t years, std::int64_t months, std::int64_t days)
{
    QString result;
    if (years != 0) {
        result += pluralForm(years, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
        if (months == 0 && days == 0)
            result += QLatin1Char('.');
        else if (months == 0 || days == 0)
            result += QStringLiteral(" a ");
        else
            result += QStringLiteral(", ");
    }
    if (months != 0) {
        result += pluralForm(months, QStringLiteral("měsíc"), QStringLiteral("měsíce"), QStringLiteral("měsíců"));
        result += days != 0 ? QStringLiteral(" a ") : QStringLiteral(".");
    }
    if (days != 0) {
        result += pluralForm(days, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dnů"));
        result += QLatin1Char('.');
    }
    return result;
}

Day nextBirthday(Day birthDate, Day reference)
{
    const DateParts g = splitDate(birthDate);
    const DateParts t = splitDate(reference);
    int year = t.year;
    if (g.month < t.month || (g.month == t.month && g.day < t.day))
        ++year;
    // 29 February has no day of its own in a common year; 28 February stands
    // for it, which is never before the reference date here.
    return makeDate(year, g.month, std::min(g.day, daysInMonth(year, g.month)));
}

QString timeUntilBirthday(Day birthDate, Day reference)
{
    int years = 0;
    int months = 0;
    int days = 0;
    dateDifference(reference, nextBirthday(birthDate, reference), years, months, days);
    if (months == 0 && days == 0)
        return QStringLiteral("Dnes máš narozeniny, všechno nejlepší.");
    return periodText(years, months, days);
}
