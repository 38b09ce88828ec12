#include "reminders/reminders.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "reminders/anniversary.h"
#include "store/database.h"
#include "store/filesystem.h"
#include "store/listorder.h"

#include <algorithm>
#include <map>

namespace {

struct Occasion {
    ReminderKind kind;
    std::uint8_t enabled;
    double date;
    std::uint8_t& reminded;
    int limit;
};

void sortByText(std::vector<ReminderLine>& lines)
{
    std::vector<QString> texts;
    texts.reserve(lines.size());
    for (const ReminderLine& line : lines)
        texts.push_back(line.text);
    std::vector<ReminderLine> sorted;
    sorted.reserve(lines.size());
    for (const int i : alphabeticalOrder(texts))
        sorted.push_back(std::move(lines[size_t(i)]));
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
    bool add(Record record);
    [[nodiscard]] Reminders finish();

private:
    double m_workingDate;
    const Settings& m_settings;
    Reminders m_result;
};

ReminderBuilder::ReminderBuilder(double workingDate, const Settings& settings)
    : m_workingDate(workingDate)
    , m_settings(settings)
{
}

bool ReminderBuilder::add(Record record)
{
    // The record is a copy, since a released flag is cleared in it.
    if (record.firstName[0] == '\0')
        return false;
    const Occasion occasions[] = {
        { ReminderKind::birthday, record.remindBirthday, record.birthDate, record.birthdayReminded,
            m_settings.birthdayReminderDays },
        { ReminderKind::nameDay, record.remindNameDay, record.nameDay, record.nameDayReminded, m_settings.nameDayReminderDays },
    };
    bool anyReleased = false;
    for (const Occasion& p : occasions) {
        if (p.enabled == 0 || p.date == 0)
            continue;
        const int days = daysToAnniversary(p.date, m_workingDate);
        // With the working date set back before a birth, the coming
        // "birthday" is not one yet: no line with a negative or zero age.
        if (p.kind == ReminderKind::birthday && ageReached(p.date, days, m_workingDate) < 1)
            continue;
        if (p.reminded == 0 && days <= p.limit) {
            const QString name = entryText(record, m_settings.firstNameFirst);
            m_result.lines.push_back(
                { reminderText(p.kind, record, name, days, m_workingDate), { { record.id, 0 }, p.kind } });
        } else if (p.reminded != 0 && days > p.limit) {
            p.reminded = 0;
            anyReleased = true;
        }
    }
    if (anyReleased)
        m_result.released.push_back(record);
    return true;
}

Reminders ReminderBuilder::finish()
{
    sortByText(m_result.lines);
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

std::vector<ReminderLine> loadReminders(double workingDate, const Settings& settings)
{
    if (!dataFileExists())
        return {};
    // The records stream through one buffer: a million of them held at once
    // would take 424 MB.
    ReminderBuilder builder(workingDate, settings);
    bool walking = true;
    Person buffer;
    forEachRecord(buffer, [&] {
        if (walking)
            walking = builder.add(buffer.record);
    });
    Reminders reminders = builder.finish();
    if (!reminders.released.empty())
        saveStoredRecords(reminders.released);
    return std::move(reminders.lines);
}

void saveDismissals(const std::vector<ReminderLine>& lines)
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
        return;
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
    if (!changed.empty())
        saveStoredRecords(changed);
}
