#include "calendar/facts.h"

#include "calendar/date.h"
#include "base/cp1250.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct SignBoundary {
    int lastDay; // the last day of the month that still belongs to `earlierSign`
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

// Leap years among 1 … `year` (floor division keeps the difference right for any pair of years).
qint64 leapYearsUpTo(qint64 year)
{
    const auto floorDiv = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400);
}

} // namespace

QString zodiacSign(Day date)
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
    person.sex = sexOfFirstName(person.record.firstName);
}

std::uint8_t sexOfFirstName(const TextField& firstName)
{
    const auto* end = static_cast<const char*>(std::memchr(firstName, 0, fieldLength));
    const size_t length = end ? size_t(end - firstName) : size_t(fieldLength);
    // Only the lower-case endings count: «JANA» and «René» come out male.
    if (length > 0 && (firstName[length - 1] == 'a' || firstName[length - 1] == 'e'))
        return 2;
    // No exception is longer than eight bytes, so each is one number and the
    // list is searched without building a text from the field.
    if (length == 0 || length > sizeof(std::uint64_t))
        return 1;
    static const auto exceptionKeys = [] {
        std::array<std::uint64_t, femaleExceptions.size()> keys {};
        for (size_t i = 0; i < keys.size(); ++i) {
            const QByteArray bytes = *toCp1250(QStringView(femaleExceptions[i]));
            Q_ASSERT(size_t(bytes.size()) <= sizeof(std::uint64_t));
            std::memcpy(&keys[i], bytes.constData(), size_t(bytes.size()));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    std::uint64_t key = 0;
    std::memcpy(&key, firstName, length);
    return std::binary_search(exceptionKeys.begin(), exceptionKeys.end(), key) ? 2 : 1;
}

int leapYearsSinceBirth(const Person& person, Day workingDate)
{
    return leapYearsBetween(splitDate(Day::fromStored(person.record.birthDate)).year, splitDate(workingDate).year);
}

int leapYearsBetween(int fromYear, int toYear)
{
    if (toYear < fromYear)
        return 0;
    // Whole calendar years count, whether or not their 29 February was lived through.
    return static_cast<int>(leapYearsUpTo(toYear) - leapYearsUpTo(fromYear - 1));
}

int daysLived(const Person& person, Day workingDate)
{
    return daysLived(Day::fromStored(person.record.birthDate), workingDate);
}

int daysLived(Day birthDate, Day workingDate)
{
    const std::int32_t lived = workingDate - birthDate;
    return lived >= Day::first().count() && lived <= Day::last().count() ? lived : 0;
}
