#include "reminders/reminders.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "reminders/anniversary.h"
#include "store/database.h"
#include "store/filesystem.h"
#include "store/listorder.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

struct Occasion {
    ReminderKind kind;
    std::uint8_t enabled;
    double date;
    std::uint8_t Record::*reminded;
    int limit;
};

// daysToAnniversary() and the years from a date to its coming anniversary,
// worked out once for the working date: both depend on a date only through
// its day and month (and its year), and a run looks them up for every person.
class AnniversaryTable
{
public:
    struct Anniversary {
        int daysAhead = 0;
        int years = 0; // from the date's year to the anniversary's
    };

    explicit AnniversaryTable(double workingDate)
        : m_byDay(daysCached)
    {
        for (int month = 1; month <= 12; ++month) {
            // A leap year, so that 29 February has its place.
            for (int day = 1; day <= daysInMonth(2000, month); ++day) {
                const int days = daysToAnniversary(makeDate(2000, month, day), workingDate);
                m_byDayOfYear[size_t(month - 1)][size_t(day - 1)] = {days, splitDate(workingDate + days).year};
            }
        }
    }

    // For a date value that isDateValue() accepts.
    [[nodiscard]] Anniversary of(double date)
    {
        // A million persons share some forty thousand dates: each day is split
        // into its parts once, then found by its number in slots that hold any
        // 179 years of days without two on one slot. A value that is no whole
        // day (the program never stores one) is split every time.
        const auto day = std::int32_t(date);
        if (day == 0 || double(day) != date)
            return split(date);
        Slot& slot = m_byDay[size_t(std::uint32_t(day) % daysCached)];
        if (slot.day != day) {
            const Anniversary anniversary = split(date);
            slot = {day, std::int16_t(anniversary.daysAhead), std::int16_t(anniversary.years)};
        }
        return {slot.daysAhead, slot.years};
    }

private:
    [[nodiscard]] Anniversary split(double date) const
    {
        const DateParts parts = splitDate(date);
        const Anniversary& inYear = m_byDayOfYear[size_t(parts.month - 1)][size_t(parts.day - 1)];
        return {inYear.daysAhead, inYear.years - parts.year};
    }

    static constexpr size_t daysCached = 65536;
    // Eight bytes, so that the slots of the days in use stay in the cache;
    // day 0 is no date and marks an empty slot. Days ahead and years (at most
    // 9999 apart) fit in 16 bits.
    struct Slot {
        std::int32_t day = 0;
        std::int16_t daysAhead = 0;
        std::int16_t years = 0;
    };

    // Here `years` holds the year the anniversary falls in.
    std::array<std::array<Anniversary, 31>, 12> m_byDayOfYear {};
    std::vector<Slot> m_byDay;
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

// The stored records of `ids` (ascending, each once). A record is looked for
// where its id puts it, at position id - 1, and the file is walked only for
// the ids a damaged file holds elsewhere; an id the file lacks is left out.
std::vector<Record> storedRecords(const std::vector<std::int32_t>& ids)
{
    std::vector<Record> found;
    found.reserve(ids.size());
    std::vector<std::int32_t> elsewhere;
    {
        auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
        const qint64 count = file->size() / recordSize;
        Record record;
        for (const std::int32_t id : ids) {
            if (id >= 1 && id <= count) {
                file->read(qint64(id - 1) * recordSize, reinterpret_cast<char*>(&record), recordSize);
                if (record.id == id) {
                    found.push_back(record);
                    continue;
                }
            }
            elsewhere.push_back(id);
        }
        file->close();
    }
    if (elsewhere.empty())
        return found;
    Person buffer;
    forEachRecord(buffer, [&] {
        // The first record with an id is the one a look-up by id finds.
        const auto it = std::lower_bound(elsewhere.begin(), elsewhere.end(), buffer.record.id);
        if (it != elsewhere.end() && *it == buffer.record.id) {
            found.push_back(buffer.record);
            elsewhere.erase(it);
        }
    });
    return found;
}

// The age reached on the coming birthday, which may lie in the next year.
int ageReached(double birthDate, int days, double workingDate)
{
    return splitDate(workingDate + days).year - splitDate(birthDate).year;
}

} // namespace

QString reminderText(ReminderKind kind, const Record& record, const QString& name, int days, double workingDate)
{
    const double date = kind == ReminderKind::birthday ? record.birthDate : record.nameDay;
    const DateParts parts = splitDate(date);
    QString text = days == 0
        ? QStringLiteral("Dnes ")
        : dayAndMonth(parts.day, parts.month) + QLatin1Char(' ');
    text += name;
    if (kind == ReminderKind::nameDay)
        return text + QStringLiteral(" svátek");
    return text + QLatin1Char(' ')
        + pluralForm(ageReached(date, days, workingDate), QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
}

namespace {

// Collects the lines and the released records of one walk through the
// records in file order, one record at a time.
class ReminderBuilder
{
public:
    ReminderBuilder(double workingDate, const Settings& settings);
    // False at a record without a first name, where the walk ends.
    bool add(const Record& record);
    [[nodiscard]] Reminders finish();

private:
    double m_workingDate;
    const Settings& m_settings;
    AnniversaryTable m_anniversaries;
    Reminders m_result;
    std::vector<QString> m_names; // the list text of each line's person, for the order
};

ReminderBuilder::ReminderBuilder(double workingDate, const Settings& settings)
    : m_workingDate(workingDate)
    , m_settings(settings)
    , m_anniversaries(workingDate)
{
}

bool ReminderBuilder::add(const Record& record)
{
    if (record.firstName[0] == '\0')
        return false;
    const Occasion occasions[] = {
        { ReminderKind::birthday, record.remindBirthday, record.birthDate, &Record::birthdayReminded,
            m_settings.birthdayReminderDays },
        { ReminderKind::nameDay, record.remindNameDay, record.nameDay, &Record::nameDayReminded,
            m_settings.nameDayReminderDays },
    };
    // A copy only of a record whose flag is cleared, after both occasions.
    bool released[2] = {false, false};
    for (size_t k = 0; k < 2; ++k) {
        const Occasion& p = occasions[k];
        if (p.enabled == 0 || p.date == 0)
            continue;
        const AnniversaryTable::Anniversary anniversary = m_anniversaries.of(p.date);
        const int days = anniversary.daysAhead;
        // With the working date set back before a birth, the coming
        // "birthday" is not one yet: no line with a negative or zero age.
        if (p.kind == ReminderKind::birthday && anniversary.years < 1)
            continue;
        const std::uint8_t reminded = record.*p.reminded;
        if (reminded == 0 && days <= p.limit) {
            const QString name = entryText(record, m_settings.firstNameFirst);
            m_result.lines.push_back(
                { reminderText(p.kind, record, name, days, m_workingDate), { { record.id, 0 }, p.kind }, days });
            m_names.push_back(name);
        } else if (reminded != 0 && days > p.limit) {
            released[k] = true;
        }
    }
    if (released[0] || released[1]) {
        Record changed = record;
        for (size_t k = 0; k < 2; ++k)
            if (released[k])
                changed.*occasions[k].reminded = 0;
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

Reminders buildReminders(const std::vector<Record>& records, double workingDate, const Settings& settings)
{
    ReminderBuilder builder(workingDate, settings);
    for (const Record& record : records)
        if (!builder.add(record))
            break;
    return builder.finish();
}

std::vector<ReminderLine> loadReminders(double workingDate, const Settings& settings, WriteResult* stored)
{
    if (!dataFileExists())
        return {};
    // The records stream through one buffer: a million of them held at once
    // would take 424 MB.
    ReminderBuilder builder(workingDate, settings);
    bool walking = true;
    forEachRecordBatch([&](std::span<const Record> batch) {
        for (const Record& record : batch) {
            if (!walking)
                return;
            walking = builder.add(record);
        }
    });
    Reminders reminders = builder.finish();
    if (!reminders.released.empty()) {
        const WriteResult result = saveStoredRecords(reminders.released);
        if (stored)
            *stored = result;
    }
    return std::move(reminders.lines);
}

WriteResult saveDismissals(const std::vector<ReminderLine>& lines)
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
    for (Record& record : storedRecords(ids)) {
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
    return saveStoredRecords(changed);
}
