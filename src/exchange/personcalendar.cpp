/*
 * Makes yearly calendar events from address book records and passes them to an IcsCalendar.
 * personEvents gives at most two events for a record, the birthday and then the name day, and
 * leaves out a day that is not set. PersonCalendarWriter::add makes their UIDs unique within the
 * calendar and writes them; finish() must follow the last add(). calendarFromRecords runs these
 * steps for a whole list in memory. The stamp comes from the working date, not from the clock.
 */
#include "exchange/personcalendar.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "exchange/controlcharacters.h"
#include "exchange/icscalendar.h"
#include "exchange/personcard.h"

#include <QBuffer>

#include <algorithm>

namespace {
struct Occasion {
    Day date;
    // A view of a literal in personEvents, so it stays valid. Its text is part of what the UID is
    // made from: rewording it would give existing events new UIDs.
    QStringView aspect;
    QString summary;
    int daysBefore;
    bool remind;
    bool birthday;
};

QString eventUid(const Record& record, const QString& personUid, QStringView aspect)
{
    if (personUid.isEmpty())
        return personUuid(record, aspect).toString(QUuid::WithoutBraces);
    static const QUuid eventNamespace = QUuid::createUuidV5(QUuid(), QStringLiteral("rodokal-udalost"));
    // A version 5 UUID is computed from its input, so the same person and aspect get the same UID
    // in each export. The aspect keeps a person's birthday and name day apart.
    return QUuid::createUuidV5(eventNamespace, personUid + u'\n' + aspect.toString()).toString(QUuid::WithoutBraces);
}

// A birthday of a known year, and not on 29 February, starts on the day of birth.
QDate firstDate(Day date, bool birthday)
{
    const DateParts parts = splitDate(date);
    // Name days, birthdays of an unknown year and those on 29 February start in fixedFirstYear
    // instead; only month and day are taken from the date.
    const bool ownYear = birthday && !hasUnknownYear(date) && !(parts.month == 2 && parts.day == 29);
    return ownYear ? date.toQDate() : QDate(fixedFirstYear, parts.month, parts.day);
}

} // namespace

QString alarmText(const QString& name, int daysBefore, bool birthday)
{
    const QString occasion = birthday ? QStringLiteral("narozeniny") : QStringLiteral("svátek");
    if (daysBefore == 0)
        return QStringLiteral("%1 má dnes %2").arg(name, occasion);
    return QStringLiteral("%1 má za %2 %3")
        .arg(name, pluralForm(daysBefore, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dnů")),
            occasion);
}

std::vector<IcsYearlyEvent> personEvents(const Record& record, const QString& personUid, const Settings& settings)
{
    // A record of an older import may hold control characters.
    const QString name
        = withoutControlCharacters((fieldText(record.firstName) + u' ' + fieldText(record.lastName)).trimmed());
    const Day birthDate = Day::fromStored(record.birthDate);
    // The year of birth goes into the title only when it is known; otherwise the title ends with
    // the name.
    const QString birthYear = birthDate.isNone() || hasUnknownYear(birthDate)
        ? QString()
        : QStringLiteral(" (%1)").arg(splitDate(birthDate).year);
    const Occasion occasions[] = {
        { birthDate, u"narozeniny", QStringLiteral("Narozeniny: ") + name + birthYear, settings.birthdayReminderDays,
            record.remindBirthday != 0, true },
        { Day::fromStored(record.nameDay), u"svátek", QStringLiteral("Svátek: ") + name,
            settings.nameDayReminderDays, record.remindNameDay != 0, false },
    };
    std::vector<IcsYearlyEvent> events;
    for (const Occasion& occasion : occasions) {
        if (occasion.date.isNone())
            continue;
        const DateParts date = splitDate(occasion.date);
        IcsYearlyEvent event;
        event.uid = eventUid(record, personUid, occasion.aspect);
        event.summary = occasion.summary;
        event.firstDate = firstDate(occasion.date, occasion.birthday);
        event.rule = IcsCalendar::yearlyRule(date.month, date.day);
        event.personUid = personUid;
        // Without the record's own flag the event is still made, only with no alarm. The number of
        // days comes from the settings, separately for birthdays and name days.
        if (occasion.remind) {
            event.alarmDaysBefore = occasion.daysBefore;
            event.alarmDescription = alarmText(name, occasion.daysBefore, occasion.birthday);
        }
        events.push_back(std::move(event));
    }
    return events;
}

QDateTime PersonCalendarWriter::stampOf(Day workingDate)
{
    // Midnight UTC of the working date, so the stamp is the same for exports made with the same
    // working date.
    return QDateTime(workingDate.toQDate(), QTime(0, 0), Qt::UTC);
}

PersonCalendarWriter::PersonCalendarWriter(QIODevice& output, const Settings& settings, Day workingDate)
    : m_calendar(output, stampOf(workingDate))
    , m_settings(settings)
{
}

// Two records of one person (a file may hold the same person twice) must
// still give two different UIDs.
QString PersonCalendarWriter::uniqueUid(const QString& uid)
{
    QString candidate = uid;
    // The first event keeps its UID, the next with the same one gets «-2», then «-3». The set
    // holds hashes, not the texts: two different UIDs with one hash cost a needless suffix, but
    // equal UIDs are not missed.
    for (int copy = 2; m_usedUids.contains(qHash(candidate)); ++copy)
        candidate = uid + u'-' + QString::number(copy);
    m_usedUids.insert(qHash(candidate));
    return candidate;
}

void PersonCalendarWriter::add(const Record& record, const QString& personUid)
{
    for (IcsYearlyEvent& event : personEvents(record, personUid, m_settings)) {
        event.uid = uniqueUid(event.uid);
        // Only a date QDate cannot hold is refused; such a record has no day to remind of.
        (void)m_calendar.addYearlyEvent(event);
    }
}

QByteArray calendarFromRecords(
    const std::vector<Record>& records, const std::vector<QString>& uids, const Settings& settings, Day workingDate)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PersonCalendarWriter writer(buffer, settings, workingDate);
    // The UIDs belong to the records by position. A record past the end of uids gets an empty one,
    // and eventUid then derives the event's UID from the record itself.
    for (std::size_t i = 0; i < records.size(); ++i)
        writer.add(records[i], i < uids.size() ? uids[i] : QString());
    // Writes to memory do not fail.
    (void)writer.finish();
    return bytes;
}
