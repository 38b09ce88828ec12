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
    QStringView aspect;
    QString title;
    int daysBefore;
    bool remind;
    bool birthday;
};

QString eventUid(const Record& record, const QString& personUid, QStringView aspect)
{
    if (personUid.isEmpty())
        return personUuid(record, aspect).toString(QUuid::WithoutBraces);
    static const QUuid eventNamespace = QUuid::createUuidV5(QUuid(), QStringLiteral("rodokal-udalost"));
    return QUuid::createUuidV5(eventNamespace, personUid + u'\n' + aspect.toString()).toString(QUuid::WithoutBraces);
}

// A birthday without a year has no first one to start from.
QDate firstDate(Day date, bool birthday, Day workingDate)
{
    if (!birthday || !hasUnknownYear(date))
        return date.toQDate();
    const DateParts parts = splitDate(date);
    const int year = splitDate(workingDate).year;
    return QDate(year, parts.month, std::min(parts.day, daysInMonth(year, parts.month)));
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

PersonCalendarWriter::PersonCalendarWriter(QIODevice& output, const Settings& settings, Day workingDate)
    : m_calendar(output, QDateTime(workingDate.toQDate(), QTime(0, 0), Qt::UTC))
    , m_settings(settings)
    , m_workingDate(workingDate)
{
}

// Two records of one person (a file may hold the same person twice) must
// still give two different UIDs.
QString PersonCalendarWriter::uniqueUid(const QString& uid)
{
    QString candidate = uid;
    for (int copy = 2; m_usedUids.contains(qHash(candidate)); ++copy)
        candidate = uid + u'-' + QString::number(copy);
    m_usedUids.insert(qHash(candidate));
    return candidate;
}

void PersonCalendarWriter::add(const Record& record, const QString& personUid)
{
    // A record of an older import may hold control characters.
    const QString name
        = withoutControlCharacters((fieldText(record.firstName) + u' ' + fieldText(record.lastName)).trimmed());
    const Occasion occasions[] = {
        { Day::fromStored(record.birthDate), u"narozeniny", QStringLiteral("Narozeniny: "),
            m_settings.birthdayReminderDays, record.remindBirthday != 0, true },
        { Day::fromStored(record.nameDay), u"svátek", QStringLiteral("Svátek: "), m_settings.nameDayReminderDays,
            record.remindNameDay != 0, false },
    };
    for (const Occasion& occasion : occasions) {
        if (occasion.date.isNone())
            continue;
        const DateParts date = splitDate(occasion.date);
        IcsYearlyEvent event;
        event.uid = uniqueUid(eventUid(record, personUid, occasion.aspect));
        event.summary = occasion.title + name;
        event.firstDate = firstDate(occasion.date, occasion.birthday, m_workingDate);
        event.rule = IcsCalendar::yearlyRule(date.month, date.day);
        if (occasion.remind) {
            event.alarmDaysBefore = occasion.daysBefore;
            event.alarmDescription = alarmText(name, occasion.daysBefore, occasion.birthday);
        }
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
    for (std::size_t i = 0; i < records.size(); ++i)
        writer.add(records[i], i < uids.size() ? uids[i] : QString());
    // Writes to memory do not fail.
    (void)writer.finish();
    return bytes;
}
