#include "filter/filter.h"

#include "calendar/date.h"
#include "calendar/facts.h"
#include "calendar/wordforms.h"
#include "base/fileerror.h"
#include "base/cp1250.h"
#include "store/addressbook.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// The signs in the order of the zodiac combo's (`znamenicombo`) items 1..12
// (the combo shows "Střelec°", zodiacSign() says "Střelec").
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
// significant first; a criterion part for which `isAny` holds counts as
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

// The item of znamenicombo (1..12) for each day of the year, [month - 1][day - 1],
// taken once from zodiacSign().
[[nodiscard]] int zodiacItemOf(const DateParts& parts)
{
    static const auto items = [] {
        std::array<std::array<std::uint8_t, 31>, 12> table {};
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= daysInMonth(2000, month); ++day) {
                const QString sign = zodiacSign(makeDate(2000, month, day));
                const auto found = std::find(zodiacComboSigns.begin(), zodiacComboSigns.end(), sign);
                table[size_t(month - 1)][size_t(day - 1)] = std::uint8_t(found - zodiacComboSigns.begin() + 1);
            }
        }
        return table;
    }();
    return items[size_t(parts.month - 1)][size_t(parts.day - 1)];
}

} // namespace

PersonFilter::PersonFilter(const FilterCriteria& criteria, Day workingDate)
    : m_criteria(criteria)
    , m_workingDate(workingDate)
    , m_searchedName(encodeSearched(criteria.searchedName))
    , m_address(encodeSearched(criteria.address))
{
    const DateParts working = splitDate(workingDate);
    m_workingParts = { working.year, working.month, working.day };
    // Item 1 is Monday … item 7 Sunday; dayOfWeek() counts 1 = Sunday.
    if (criteria.weekday > 0)
        m_wantedWeekday = criteria.weekday > weekdayItemCount ? -1 : criteria.weekday % weekdayItemCount + 1;
    m_needsParts = criteria.ageComparison != Comparison::Any || criteria.leapYearsComparison != Comparison::Any
        || criteria.birthDateComparison != Comparison::Any || criteria.zodiacSign > 0;
    m_needsYear = m_wantedWeekday != 0 || criteria.ageComparison != Comparison::Any
        || criteria.totalDaysComparison != Comparison::Any || criteria.leapYearsComparison != Comparison::Any
        || (criteria.birthDateComparison != Comparison::Any && criteria.birthDateYear >= 1);
}

bool PersonFilter::passes(const Record& record) const
{
    // Every criterion must pass, so the order does not change the verdict:
    // the cheap and selective ones come first.
    const FilterCriteria& criteria = m_criteria;
    // The reminder switches and the day of the week are judged together,
    // without a jump between them: their verdicts vary from record to record
    // as a coin does, and a jump guessed wrong costs more than the day of the
    // week.
    const Day birthDate = Day::fromStored(record.birthDate);
    bool cheap = matchesReminders(record);
    if (m_wantedWeekday != 0)
        cheap &= dayOfWeek(birthDate) == m_wantedWeekday;
    if (!cheap)
        return false;
    // 1604 only holds the day and month: what the year decides never matches.
    if (m_needsYear && hasUnknownYear(birthDate))
        return false;
    if (criteria.sex != SexChoice::Any && sexOfFirstName(record.firstName) != static_cast<int>(criteria.sex))
        return false;
    if (criteria.totalDaysComparison != Comparison::Any
        && !satisfies(criteria.totalDaysComparison, comparePersons(daysLived(birthDate, m_workingDate), criteria.totalDays)))
        return false;
    if (m_needsParts) {
        const DateParts birth = splitDate(birthDate);
        if (criteria.zodiacSign > 0
            && (criteria.zodiacSign > static_cast<int>(zodiacComboSigns.size()) || zodiacItemOf(birth) != criteria.zodiacSign))
            return false;
        if (!matchesDateParts(birth))
            return false;
        if (criteria.ageComparison != Comparison::Any) {
            int years = 0;
            int months = 0;
            int ageDays = 0;
            dateDifference(birth, { m_workingParts[0], m_workingParts[1], m_workingParts[2] }, years, months, ageDays);
            if (!matchesAge(years, months, ageDays))
                return false;
        }
        if (criteria.leapYearsComparison != Comparison::Any
            && !satisfies(criteria.leapYearsComparison, comparePersons(leapYearsBetween(birth.year, m_workingParts[0]), criteria.leapYears)))
            return false;
    }
    return matchesTexts(record);
}

bool PersonFilter::matchesAge(int years, int months, int days) const
{
    const FilterCriteria& criteria = m_criteria;
    return satisfies(criteria.ageComparison,
        comparePersons({ years, months, days }, { criteria.years, criteria.months, criteria.days }, [](int bound) { return bound == anyAge; }));
}

bool PersonFilter::matchesDateParts(const DateParts& parts) const
{
    const FilterCriteria& criteria = m_criteria;
    return satisfies(criteria.birthDateComparison,
        comparePersons({ parts.year, parts.month, parts.day }, { criteria.birthDateYear, criteria.birthDateMonth, criteria.birthDateDay },
            [](int bound) { return bound < 1; }));
}

bool PersonFilter::matchesTexts(const Record& record) const
{
    if (!m_criteria.searchedName.isEmpty() && !fieldsContain<2>({ &record.firstName, &record.lastName }, m_searchedName))
        return false;
    if (!m_criteria.address.isEmpty() && !fieldsContain<3>({ &record.street, &record.town, &record.postCode }, m_address))
        return false;
    return true;
}

bool PersonFilter::matchesReminders(const Record& record) const
{
    return satisfies(m_criteria.birthdayReminder, record.remindBirthday) & satisfies(m_criteria.nameDayReminder, record.remindNameDay);
}

namespace {

// The verdicts of one run, kept by id: a table indexed by id - 1 for the ids
// a file normally holds, a map for any id a damaged list carries beyond them.
class Verdicts
{
public:
    enum Verdict : std::uint8_t { NotAsked, Asked, Passed, Failed };

    explicit Verdicts(const IdList& ids)
    {
        std::int32_t highest = 0;
        for (const std::int32_t id : ids)
            highest = std::max(highest, id);
        m_table.assign(size_t(std::min<std::int64_t>(highest, 2 * std::int64_t(ids.size()) + 1024)), NotAsked);
        for (const std::int32_t id : ids)
            slot(id) = Asked;
    }

    // Only an id that was asked for has a place; others get nullptr.
    [[nodiscard]] Verdict* find(std::int32_t id)
    {
        if (id >= 1 && size_t(id) <= m_table.size())
            return &m_table[size_t(id - 1)];
        const auto found = m_beyond.find(id);
        return found == m_beyond.end() ? nullptr : &found->second;
    }

private:
    Verdict& slot(std::int32_t id)
    {
        if (id >= 1 && size_t(id) <= m_table.size())
            return m_table[size_t(id - 1)];
        return m_beyond[id];
    }

    std::vector<Verdict> m_table;
    std::unordered_map<std::int32_t, Verdict> m_beyond;
};

} // namespace

std::vector<bool> filterPersons(AddressBook& book, const IdList& ids, FilterCriteria& criteria, Day workingDate)
{
    std::vector<bool> matching(ids.size());
    if (ids.empty())
        return matching;

    const PersonFilter filter(criteria, workingDate);
    Verdicts verdicts(ids);
    Person buffer;
    std::int64_t recordCount = 0;
    book.forEachRecordBatch([&](std::span<const Record> batch) {
        recordCount += std::int64_t(batch.size());
        for (const Record& record : batch) {
            // Only the first record with an id is judged, the one loadPerson finds.
            Verdicts::Verdict* verdict = verdicts.find(record.id);
            if (verdict && *verdict == Verdicts::Asked)
                *verdict = filter.passes(record) ? Verdicts::Passed : Verdicts::Failed;
        }
        buffer.record = batch.back();
    });

    // The buffer holds the last record now.
    std::optional<bool> missingPasses;
    for (size_t i = 0; i < ids.size(); ++i) {
        const Verdicts::Verdict verdict = *verdicts.find(ids[i]);
        if (verdict != Verdicts::Asked) {
            matching[i] = verdict == Verdicts::Passed;
            continue;
        }
        if (!missingPasses) {
            if (recordCount == 0)
                throw FileError::readBeyondEnd();
            std::memset(buffer.record.firstName, 0, fieldLength);
            std::memset(buffer.record.lastName, 0, fieldLength);
            missingPasses = filter.passes(buffer.record);
        }
        matching[i] = *missingPasses;
    }

    if (criteria.birthDateComparison != Comparison::Any) {
        for (int* part : { &criteria.birthDateDay, &criteria.birthDateMonth, &criteria.birthDateYear })
            if (*part < 1)
                *part = -1;
    }
    return matching;
}
