/*
 * Decides which birthdays and name days are due, and keeps the flags by which the user dismisses
 * them. sestavpripominky() works on records in memory and returns the sorted lines plus the
 * records whose dismissal has run out; nactipripominky() feeds it from the store and saves those
 * records. After the user has seen the lines, ulozodmitnute() writes the new dismissals back. A
 * dismissal thus lasts until the occasion is again further away than its limit.
 */
#include "reminders/pripominky.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "reminders/vyroci.h"
#include "store/database.h"
#include "store/listorder.h"

#include <algorithm>
#include <map>

namespace {

struct tprilezitost {
    tdruhpripominky druh;
    std::uint8_t zapnuto;
    double date;
    // A reference into the record being examined, so clearing the flag here changes the record
    // that is later handed out for saving.
    std::uint8_t& reminded;
    int limit;
};

void seradpodletextu(std::vector<tradekpripominky>& lines)
{
    std::vector<QString> texts;
    texts.reserve(lines.size());
    for (const tradekpripominky& line : lines)
        texts.push_back(line.text);
    std::vector<tradekpripominky> serazene;
    serazene.reserve(lines.size());
    // Each index is expected once, because its line is moved out and left empty.
    for (const int i : alphabeticalOrder(texts))
        serazene.push_back(std::move(lines[size_t(i)]));
    lines = std::move(serazene);
}

// The age reached on the coming birthday, which may lie in the next year.
int vekvden(double birthDate, int days, double workingDate)
{
    // Seen on 30 December 2023, a birthday on 2 January is 3 days away and falls in 2024; someone
    // born in 1990 turns 2024 - 1990 = 34, not 33.
    return splitDate(workingDate + days).year - splitDate(birthDate).year;
}

} // namespace

QString textpripominky(tdruhpripominky druh, const Record& record, const QString& name, int days, double workingDate)
{
    const double date = druh == tdruhpripominky::narozeniny ? record.birthDate : record.nameDay;
    const DateParts casti = splitDate(date);
    QString text = days == 0
        ? QStringLiteral("Dnes ")
        : dayAndMonth(casti.day, casti.month) + QLatin1Char(' ');
    text += name;
    // A name day ends here, since years are counted for birthdays alone.
    if (druh == tdruhpripominky::nameDay)
        return text + QStringLiteral(" svátek");
    return text + QLatin1Char(' ')
        + pluralForm(vekvden(date, days, workingDate), QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
}

tpripominky sestavpripominky(const std::vector<Record>& records, double workingDate, const Settings& settings)
{
    tpripominky result;
    // A copy of each record, since a released flag is cleared in it.
    for (Record record : records) {
        // An empty first name ends the whole walk, so records behind it give neither lines nor
        // released flags.
        if (record.firstName[0] == '\0')
            break;
        const tprilezitost prilezitosti[] = {
            { tdruhpripominky::narozeniny, record.remindBirthday, record.birthDate, record.birthdayReminded,
                settings.birthdayReminderDays },
            { tdruhpripominky::nameDay, record.remindNameDay, record.nameDay, record.nameDayReminded, settings.nameDayReminderDays },
        };
        bool uvolneno = false;
        for (const tprilezitost& p : prilezitosti) {
            if (p.zapnuto == 0 || p.birthDate == 0)
                continue;
            const int days = dnydovyroci(p.birthDate, workingDate);
            // With the working date set back before a birth, the coming
            // "birthday" is not one yet: no line with a negative or zero age.
            if (p.druh == tdruhpripominky::narozeniny && vekvden(p.birthDate, days, workingDate) < 1)
                continue;
            // With a limit of 7, an occasion 7 days away is listed unless dismissed. A dismissed
            // one stays silent up to day 7, and at 8 or more its flag is cleared so that it can be
            // listed the next time round.
            if (p.reminded == 0 && days <= p.limit) {
                const QString name = entryText(record, settings.firstNameFirst);
                // The 0 beside the id is the line's own flag: it starts as not dismissed.
                result.lines.push_back(
                    { textpripominky(p.druh, record, name, days, workingDate), { { record.id, 0 }, p.druh } });
            } else if (p.reminded != 0 && days > p.limit) {
                p.reminded = 0;
                uvolneno = true;
            }
        }
        // Checked after both occasions, so a record with two cleared flags is handed out once,
        // with both changes in it.
        if (uvolneno)
            result.uvolnene.push_back(record);
    }
    seradpodletextu(result.lines);
    return result;
}

std::vector<tradekpripominky> nactipripominky(double workingDate, const Settings& settings)
{
    if (!dataFileExists())
        return {};
    tpripominky pripominky = sestavpripominky(readAllRecords(), workingDate, settings);
    Person person;
    // Saving waits until all records have been read and examined.
    for (const Record& record : pripominky.uvolnene) {
        person.record = record;
        savePerson(person);
    }
    // A plain return would copy the member of a local object; the move avoids that.
    return std::move(pripominky.lines);
}

void ulozodmitnute(const std::vector<tradekpripominky>& lines)
{
    // Both lines of one person are written in one store.
    std::map<std::int32_t, std::pair<bool, bool>> odmitnute;
    for (const tradekpripominky& line : lines) {
        if (line.znacka.person.reminded == 0)
            continue;
        // The first dismissed line of a person creates the pair as false, false; a second line for
        // the same id sets the other half.
        auto& [narozeniny, nameDay] = odmitnute[line.znacka.person.id];
        (line.znacka.druh == tdruhpripominky::narozeniny ? narozeniny : nameDay) = true;
    }
    // Without dismissals the records are neither read nor written.
    if (odmitnute.empty())
        return;
    Person person;
    for (const Record& record : readAllRecords()) {
        const auto it = odmitnute.find(record.id);
        if (it == odmitnute.end())
            continue;
        person.record = record;
        // Flags are only ever set here; an occasion that was not dismissed keeps its stored value.
        if (it->second.first)
            person.record.birthdayReminded = 1;
        if (it->second.second)
            person.record.nameDayReminded = 1;
        savePerson(person);
        // A second record with the same id would only overwrite the first one.
        odmitnute.erase(it);
    }
}
