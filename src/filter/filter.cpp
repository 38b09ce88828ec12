#include "filter/filter.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"
#include "store/fileerror.h"
#include "store/cp1250.h"
#include "store/database.h"

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The signs in the order of znamenicombo's items 1..12 (the combo shows
// "Střelec°", znameni() says "Střelec").
const std::array<QString, 12> zodiacComboSigns = {
    QStringLiteral("Beran"),
    QStringLiteral("Blíženci"),
    QStringLiteral("Býk"),
    QStringLiteral("Kozoroh"),
    QStringLiteral("Lev"),
    QStringLiteral("Panna"),
    QStringLiteral("Rak"),
    QStringLiteral("Ryby"),
    QStringLiteral("Střelec"),
    QStringLiteral("Štír"),
    QStringLiteral("Váhy"),
    QStringLiteral("Vodnář"),
};

constexpr int weekdayItemCount = 7;

// -1, 0 or 1: the person's parts against the criterion's, the most
// significant first; a criterion part for which `libovolna` holds counts as
// equal to the person's.
template <typename AnyPredicate>
int comparePersons(const std::array<int, 3>& persons, const std::array<int, 3>& bounds, AnyPredicate isAny)
{
    for (size_t i = 0; i < persons.size(); ++i) {
        if (isAny(bounds[i]) || persons[i] == bounds[i])
            continue;
        return persons[i] < bounds[i] ? -1 : 1;
    }
    return 0;
}

[[nodiscard]] int comparePersons(int value, int bound)
{
    return value < bound ? -1 : (value > bound ? 1 : 0);
}

[[nodiscard]] bool satisfies(Comparison choice, int comparison)
{
    switch (choice) {
    case Comparison::AtLeast:
        return comparison >= 0;
    case Comparison::AtMost:
        return comparison <= 0;
    case Comparison::Exactly:
        return comparison == 0;
    case Comparison::Any:
        break;
    }
    return true;
}

[[nodiscard]] bool satisfies(ReminderChoice choice, std::uint8_t flag)
{
    switch (choice) {
    case ReminderChoice::Remind:
        return flag != 0;
    case ReminderChoice::DoNotRemind:
        return flag == 0;
    case ReminderChoice::Any:
        break;
    }
    return true;
}

// Searches the raw field bytes, zero fill included, joined by blanks: a
// text never matches across a field's zero fill into the next field.
template <size_t N>
[[nodiscard]] bool fieldsContain(const std::array<const TextField*, N>& field, const std::optional<QByteArray>& searched)
{
    if (!searched)
        return false;
    std::array<char, N * fieldLength + N - 1> text {};
    char* out = text.data();
    for (size_t i = 0; i < N; ++i) {
        if (i > 0)
            *out++ = ' ';
        std::memcpy(out, *field[i], fieldLength);
        out += fieldLength;
    }
    const std::string_view where(text.data(), text.size());
    return where.find(std::string_view(searched->constData(), static_cast<size_t>(searched->size())))
        != std::string_view::npos;
}

[[nodiscard]] std::optional<QByteArray> encodeSearched(const QString& text)
{
    return text.isEmpty() ? std::optional<QByteArray>(QByteArray()) : toCp1250(text);
}

} // namespace

PersonFilter::PersonFilter(const FilterCriteria& criteria, double workingDate)
    : m_criteria(criteria)
    , m_workingDate(workingDate)
    , m_searchedName(encodeSearched(criteria.searchedName))
    , m_address(encodeSearched(criteria.address))
{
}

bool PersonFilter::matches(Person& person) const
{
    determineSex(person);
    computeAge(person, m_workingDate);
    const FilterCriteria& k = m_criteria;

    if (k.sex != SexChoice::Any && person.sex != static_cast<int>(k.sex))
        return false;
    if (!satisfies(k.ageComparison, comparePersons({ person.years, person.months, person.days }, { k.years, k.months, k.days }, [](int bound) {
            return bound == anyAge;
        })))
        return false;
    // Signed counts: someone born after the working date has lived fewer
    // than 0 days, not some 65,000.
    if (k.totalDaysComparison != Comparison::Any
        && !satisfies(k.totalDaysComparison, comparePersons(daysLived(person, m_workingDate), k.totalDays)))
        return false;
    if (k.leapYearsComparison != Comparison::Any
        && !satisfies(k.leapYearsComparison, comparePersons(leapYearsSinceBirth(person, m_workingDate), k.leapYears)))
        return false;
    return matchesDate(person) && matchesTexts(person.record) && satisfies(k.birthdayReminder, person.record.remindBirthday)
        && satisfies(k.nameDayReminder, person.record.remindNameDay);
}

bool PersonFilter::matchesDate(const Person& person) const
{
    const FilterCriteria& k = m_criteria;
    const double date = person.record.birthDate;
    if (k.birthDateComparison != Comparison::Any) {
        const DateParts c = splitDate(date);
        if (!satisfies(k.birthDateComparison,
                comparePersons({ c.year, c.month, c.day }, { k.birthDateYear, k.birthDateMonth, k.birthDateDay },
                    [](int bound) { return bound < 1; })))
            return false;
    }
    // Item 1 is Monday … item 7 Sunday; dentydne counts 1 = Sunday.
    if (k.weekday > 0 && (k.weekday > weekdayItemCount || dayOfWeek(date) != k.weekday % weekdayItemCount + 1))
        return false;
    if (k.zodiacSign > 0
        && (k.zodiacSign > static_cast<int>(zodiacComboSigns.size())
            || zodiacSign(date) != zodiacComboSigns[static_cast<size_t>(k.zodiacSign - 1)]))
        return false;
    return true;
}

bool PersonFilter::matchesTexts(const Record& z) const
{
    if (!m_criteria.searchedName.isEmpty() && !fieldsContain<2>({ &z.firstName, &z.lastName }, m_searchedName))
        return false;
    if (!m_criteria.address.isEmpty() && !fieldsContain<3>({ &z.street, &z.town, &z.postCode }, m_address))
        return false;
    return true;
}

bool matchesFilter(Person& person, const FilterCriteria& criteria, double workingDate)
{
    return PersonFilter(criteria, workingDate).matches(person);
}

std::vector<bool> filterPersons(const IdList& ids, FilterCriteria& criteria, double workingDate)
{
    std::vector<bool> matching(ids.size());
    if (ids.empty())
        return matching;

    const std::vector<Record> records = readAllRecords();
    std::unordered_map<std::int32_t, size_t> position;
    position.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        position.try_emplace(records[i].id, i); // the first of equal ids, as nactiosobu finds it

    const PersonFilter filter(criteria, workingDate);
    Person person;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto found = position.find(ids[i]);
        if (found != position.end()) {
            person.record = records[found->second];
        } else {
            if (records.empty())
                throw FileError::readBeyondEnd();
            person.record = records.back();
            std::memset(person.record.firstName, 0, fieldLength);
            std::memset(person.record.lastName, 0, fieldLength);
        }
        matching[i] = filter.matches(person);
    }

    if (criteria.birthDateComparison != Comparison::Any) {
        for (int* part : { &criteria.birthDateDay, &criteria.birthDateMonth, &criteria.birthDateYear })
            if (*part < 1)
                *part = -1;
    }
    return matching;
}
