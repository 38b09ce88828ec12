#include "calendar/facts.h"

#include "calendar/date.h"

#include <array>

namespace {

struct SignBoundary {
    int lastDay; // the last day of the month that still belongs to `dosud`
    const char16_t* earlierSign;
    const char16_t* laterSign;
};

// Indexed by month − 1.
constexpr std::array<SignBoundary, 12> bounds = {{
    {20, u"Kozoroh", u"Vodnář"},
    {19, u"Vodnář", u"Ryby"},
    {20, u"Ryby", u"Beran"},
    {21, u"Beran", u"Býk"},
    {20, u"Býk", u"Blíženci"},
    {21, u"Blíženci", u"Rak"},
    {22, u"Rak", u"Lev"},
    {23, u"Lev", u"Panna"},
    {23, u"Panna", u"Váhy"},
    {23, u"Váhy", u"Štír"},
    {22, u"Štír", u"Střelec"},
    {21, u"Střelec", u"Kozoroh"},
}};

// Female first names that do not end in "a" or "e".
constexpr std::array<const char16_t*, 33> femaleExceptions = {
    u"Ingrid", u"Marin",   u"Merlin",  u"Mervin",   u"Rút",     u"Maud",   u"Iris",    u"Ariel",    u"Irenej",
    u"Mabel",  u"Margit",  u"Mildred", u"Karmen",   u"Beatrice", u"Virgin", u"Marilin", u"Muriel",  u"Miriam",
    u"Manon",  u"Marion",  u"Joel",    u"Mercedes", u"Ráchel",  u"Brit",   u"Bret",    u"Birgit",   u"Skarlet",
    u"Astrid", u"Katrin",  u"Dagmar",  u"Dag",      u"Niké",    u"Natanael",
};

// Leap years among 1 … rok (floor division keeps the difference right for any pair of years).
qint64 leapYearsUpTo(qint64 year)
{
    const auto floorDiv = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400);
}

} // namespace

QString zodiacSign(double date)
{
    const DateParts d = splitDate(date);
    // A value beyond the calendar (a damaged record) has no month to look up.
    if (d.month < 1 || d.month > 12)
        return {};
    const SignBoundary& bound = bounds[static_cast<size_t>(d.month - 1)];
    return QString::fromUtf16(d.day <= bound.lastDay ? bound.earlierSign : bound.laterSign);
}

void determineSex(Person& person)
{
    const QString name = fieldText(person.record.firstName);
    // Only the lower-case endings count: «JANA» and «René» come out male.
    const bool femaleEnding = name.endsWith(QLatin1Char('a')) || name.endsWith(QLatin1Char('e'));
    person.sex = femaleEnding ? 2 : 1;
    for (const char16_t* exceptionName : femaleExceptions) {
        if (name == QStringView(exceptionName)) {
            person.sex = 2;
            break;
        }
    }
}

int leapYearsSinceBirth(const Person& person, double workingDate)
{
    const int fromYear = splitDate(person.record.birthDate).year;
    const int toYear = splitDate(workingDate).year;
    if (toYear < fromYear)
        return 0;
    // Whole calendar years count, whether or not their 29 February was lived through.
    return static_cast<int>(leapYearsUpTo(toYear) - leapYearsUpTo(fromYear - 1));
}

int daysLived(const Person& person, double workingDate)
{
    return wholeDays(workingDate - person.record.birthDate);
}
