#include "reminders/reminders.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "reminders/anniversary.h"
#include "base/collation.h"
#include "store/addressbook.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// daysToAnniversary() for every date of a run: it depends on a date only
// through its day and month, that is its place in a year that begins on
// 1 March, and the run looks it up for every person.
class AnniversaryTable
{
public:
    explicit AnniversaryTable(Day workingDate)
        : m_today(workingDate.count())
        , m_cyclesStart(makeDate(1896, 3, 1).count())
        , m_after28February1900(makeDate(1900, 3, 1).count())
    {
        for (int month = 1; month <= 12; ++month) {
            // A leap year, so that 29 February has its place.
            for (int day = 1; day <= daysInMonth(2000, month); ++day) {
                const Day date = makeDate(2000, month, day);
                m_daysAheadByPlace[size_t(marchYearDay(date.count()).dayOfYear)]
                    = std::int16_t(daysToAnniversary(date, workingDate));
            }
        }
        // Three years of 365 days from 1 March, then one of 366.
        for (int day = 0; day < cycleDays; ++day)
            m_daysAheadByCycleDay[size_t(day)] = m_daysAheadByPlace[size_t(day - 365 * std::min(day / 365, 3))];
    }

    [[nodiscard]] int daysAhead(int day) const
    {
        // From 1.3.1896 to 29.2.2096, where nearly every date of a person lies
        // (name days are kept in 1900), every fourth year is a leap year but
        // 1900. Counted as if 1900 had a 29 February too, a day's place in its
        // cycle of four years gives its day and month, without the split into years.
        const std::int64_t sinceStart = std::int64_t(day) - m_cyclesStart + (day >= m_after28February1900 ? 1 : 0);
        if (sinceStart >= 0 && sinceStart < cycles * cycleDays)
            return m_daysAheadByCycleDay[size_t(sinceStart % cycleDays)];
        return m_daysAheadByPlace[size_t(marchYearDay(day).dayOfYear)];
    }

    // Whether the coming anniversary `daysAhead` away is the date itself or
    // lies before it: then it is no anniversary yet (the working date is set
    // back before a birth), and its years would be below one.
    [[nodiscard]] bool notYetReached(int day, int daysAhead) const { return day >= m_today + daysAhead; }

private:
    static constexpr int cycleDays = 4 * 365 + 1;
    static constexpr int cycles = (2096 - 1896) / 4;

    int m_today;
    int m_cyclesStart;
    int m_after28February1900;
    std::array<std::int16_t, 366> m_daysAheadByPlace {};
    std::array<std::int16_t, cycleDays> m_daysAheadByCycleDay {};
};

// The order comes from the days kept with each line, never from its text,
// where «2. ledna» would stand before «16. prosince».
void sortByDate(std::vector<ReminderLine>& lines, const std::vector<QString>& names)
{
    // Equal names keep their order, so a person's birthday stays before the name day.
    std::vector<size_t> rankByName(lines.size());
    size_t rank = 0;
    for (const int i : alphabeticalOrder(names))
        rankByName[size_t(i)] = rank++;
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::tie(lines[a].daysAhead, rankByName[a]) < std::tie(lines[b].daysAhead, rankByName[b]);
    });
    std::vector<ReminderLine> sorted;
    sorted.reserve(lines.size());
    for (const size_t i : order)
        sorted.push_back(std::move(lines[i]));
    lines = std::move(sorted);
}

// The age reached on the coming birthday, which may lie in the next year.
int ageReached(Day birthDate, int days, Day workingDate)
{
    return splitDate(workingDate + days).year - splitDate(birthDate).year;
}

} // namespace

QString reminderText(ReminderKind kind, const Record& record, const QString& name, int days, Day workingDate)
{
    const Day date = Day::fromStored(kind == ReminderKind::birthday ? record.birthDate : record.nameDay);
    const DateParts parts = splitDate(date);
    QString text = days == 0
        ? QStringLiteral("Dnes ")
        : dayAndMonth(parts.day, parts.month) + QLatin1Char(' ');
    text += name;
    if (kind == ReminderKind::nameDay)
        return text + QStringLiteral(" svátek");
    if (hasUnknownYear(date))
        return text + QStringLiteral(" narozeniny");
    return text + QLatin1Char(' ')
        + pluralForm(ageReached(date, days, workingDate), QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
}

namespace {

// Collects the lines and the released records of one walk through the
// records in file order, one record at a time.
class ReminderBuilder
{
public:
    ReminderBuilder(Day workingDate, const Settings& settings);
    // False at a record without a first name, where the walk ends.
    bool add(const Record& record);
    [[nodiscard]] Reminders finish();

private:
    // Lists the occasion when its reminder is due; true when its dismissed
    // flag is to be cleared.
    bool releases(const Record& record, ReminderKind kind, std::uint8_t enabled, double date,
                  std::uint8_t reminded, int limit);
    // Out of the way of the walk, which lists few of the persons it passes.
    Q_DECL_COLD_FUNCTION void addLine(const Record& record, ReminderKind kind, int days);

    Day m_workingDate;
    const Settings& m_settings;
    AnniversaryTable m_anniversaries;
    Reminders m_result;
    std::vector<QString> m_names; // the list text of each line's person, for the order
};

ReminderBuilder::ReminderBuilder(Day workingDate, const Settings& settings)
    : m_workingDate(workingDate)
    , m_settings(settings)
    , m_anniversaries(workingDate)
{
}

inline bool ReminderBuilder::releases(const Record& record, ReminderKind kind, std::uint8_t enabled, double date,
                                      std::uint8_t reminded, int limit)
{
    if (enabled == 0)
        return false;
    const Day stored = Day::fromStored(date);
    if (stored.isNone())
        return false;
    const int day = stored.count();
    const int days = m_anniversaries.daysAhead(day);
    // With the working date set back before a birth, the coming
    // "birthday" is not one yet: no line with a negative or zero age.
    if (kind == ReminderKind::birthday && m_anniversaries.notYetReached(day, days))
        return false;
    if (reminded == 0 && days <= limit)
        addLine(record, kind, days);
    return reminded != 0 && days > limit;
}

void ReminderBuilder::addLine(const Record& record, ReminderKind kind, int days)
{
    const QString name = entryText(record, m_settings.firstNameFirst);
    const Day birthDate = Day::fromStored(record.birthDate);
    const int age = kind == ReminderKind::birthday && !hasUnknownYear(birthDate)
        ? ageReached(birthDate, days, m_workingDate)
        : 0;
    m_result.lines.push_back({ reminderText(kind, record, name, days, m_workingDate), { { record.id, 0 }, kind }, days,
        name, m_workingDate + days, age });
    m_names.push_back(name);
}

bool ReminderBuilder::add(const Record& record)
{
    if (record.firstName[0] == '\0')
        return false;
    const bool birthday = releases(record, ReminderKind::birthday, record.remindBirthday, record.birthDate,
                                   record.birthdayReminded, m_settings.birthdayReminderDays);
    const bool nameDay = releases(record, ReminderKind::nameDay, record.remindNameDay, record.nameDay,
                                  record.nameDayReminded, m_settings.nameDayReminderDays);
    // A copy only of a record whose flag is cleared, after both occasions.
    if (birthday || nameDay) {
        Record changed = record;
        if (birthday)
            changed.birthdayReminded = 0;
        if (nameDay)
            changed.nameDayReminded = 0;
        m_result.released.push_back(changed);
    }
    return true;
}

Reminders ReminderBuilder::finish()
{
    sortByDate(m_result.lines, m_names);
    return std::move(m_result);
}

} // namespace

Reminders buildReminders(const std::vector<Record>& records, Day workingDate, const Settings& settings)
{
    ReminderBuilder builder(workingDate, settings);
    for (const Record& record : records)
        if (!builder.add(record))
            break;
    return builder.finish();
}

Reminders readReminders(AddressBook& book, Day workingDate, const Settings& settings)
{
    if (!book.dataFileExists())
        return {};
    // The records stream through one buffer: a million of them held at once
    // would take 424 MB.
    ReminderBuilder builder(workingDate, settings);
    bool walking = true;
    book.forEachRecordBatch([&](std::span<const Record> batch) {
        for (const Record& record : batch) {
            if (!walking)
                return;
            walking = builder.add(record);
        }
    });
    return builder.finish();
}

std::vector<ReminderLine> loadReminders(AddressBook& book, Day workingDate, const Settings& settings,
                                        WriteResult* stored)
{
    Reminders reminders = readReminders(book, workingDate, settings);
    if (!reminders.released.empty()) {
        const WriteResult result = book.saveStoredRecords(reminders.released);
        if (stored)
            *stored = result;
    }
    return std::move(reminders.lines);
}

WriteResult saveDismissals(AddressBook& book, const std::vector<ReminderLine>& lines)
{
    // Both lines of one person go into one record.
    std::map<std::int32_t, std::pair<bool, bool>> dismissed;
    for (const ReminderLine& line : lines) {
        if (line.tag.person.reminded == 0)
            continue;
        auto& [birthday, nameDay] = dismissed[line.tag.person.id];
        (line.tag.kind == ReminderKind::birthday ? birthday : nameDay) = true;
    }
    if (dismissed.empty())
        return {};
    std::vector<std::int32_t> ids;
    ids.reserve(dismissed.size());
    for (const auto& entry : dismissed)
        ids.push_back(entry.first);
    std::vector<Record> changed;
    for (Record& record : book.recordsOf(ids)) {
        const auto [birthday, nameDay] = dismissed[record.id];
        if ((!birthday || record.birthdayReminded == 1) && (!nameDay || record.nameDayReminded == 1))
            continue;
        if (birthday)
            record.birthdayReminded = 1;
        if (nameDay)
            record.nameDayReminded = 1;
        changed.push_back(record);
    }
    if (changed.empty())
        return {};
    return book.saveStoredRecords(changed);
}
