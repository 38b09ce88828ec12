#include "reminders/reminders.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "reminders/anniversary.h"
#include "store/database.h"
#include "store/listorder.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

struct Occasion {
    ReminderKind kind;
    std::uint8_t enabled;
    double date;
    std::uint8_t& reminded;
    int limit;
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

Reminders buildReminders(const std::vector<Record>& records, double workingDate, const Settings& settings)
{
    Reminders result;
    std::vector<QString> names;
    // A copy of each record, since a released flag is cleared in it.
    for (Record record : records) {
        if (record.firstName[0] == '\0')
            break;
        const Occasion occasions[] = {
            { ReminderKind::birthday, record.remindBirthday, record.birthDate, record.birthdayReminded,
                settings.birthdayReminderDays },
            { ReminderKind::nameDay, record.remindNameDay, record.nameDay, record.nameDayReminded, settings.nameDayReminderDays },
        };
        bool anyReleased = false;
        for (const Occasion& p : occasions) {
            if (p.enabled == 0 || p.date == 0)
                continue;
            const int days = daysToAnniversary(p.date, workingDate);
            // With the working date set back before a birth, the coming
            // "birthday" is not one yet: no line with a negative or zero age.
            if (p.kind == ReminderKind::birthday && ageReached(p.date, days, workingDate) < 1)
                continue;
            if (p.reminded == 0 && days <= p.limit) {
                const QString name = entryText(record, settings.firstNameFirst);
                result.lines.push_back(
                    { reminderText(p.kind, record, name, days, workingDate), { { record.id, 0 }, p.kind }, days });
                names.push_back(name);
            } else if (p.reminded != 0 && days > p.limit) {
                p.reminded = 0;
                anyReleased = true;
            }
        }
        if (anyReleased)
            result.released.push_back(record);
    }
    sortByDate(result.lines, names);
    return result;
}

std::vector<ReminderLine> loadReminders(double workingDate, const Settings& settings)
{
    if (!dataFileExists())
        return {};
    Reminders reminders = buildReminders(readAllRecords(), workingDate, settings);
    Person person;
    for (const Record& record : reminders.released) {
        person.record = record;
        savePerson(person);
    }
    return std::move(reminders.lines);
}

void saveDismissals(const std::vector<ReminderLine>& lines)
{
    // Both lines of one person are written in one store.
    std::map<std::int32_t, std::pair<bool, bool>> dismissed;
    for (const ReminderLine& line : lines) {
        if (line.tag.person.reminded == 0)
            continue;
        auto& [birthday, nameDay] = dismissed[line.tag.person.id];
        (line.tag.kind == ReminderKind::birthday ? birthday : nameDay) = true;
    }
    if (dismissed.empty())
        return;
    Person person;
    for (const Record& record : readAllRecords()) {
        const auto it = dismissed.find(record.id);
        if (it == dismissed.end())
            continue;
        person.record = record;
        if (it->second.first)
            person.record.birthdayReminded = 1;
        if (it->second.second)
            person.record.nameDayReminded = 1;
        savePerson(person);
        // A second record with the same id would only overwrite the first one.
        dismissed.erase(it);
    }
}
