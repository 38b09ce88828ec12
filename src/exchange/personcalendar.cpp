#include "exchange/personcalendar.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "exchange/controlcharacters.h"
#include "exchange/icscalendar.h"
#include "exchange/personcard.h"

#include <QSet>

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

// Two records of one person (a file may hold the same person twice) must
// still give two different UIDs.
QString uniqueUid(const QString& uid, QSet<QString>& used)
{
    QString candidate = uid;
    for (int copy = 2; used.contains(candidate); ++copy)
        candidate = uid + u'-' + QString::number(copy);
    used.insert(candidate);
    return candidate;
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

QByteArray calendarFromRecords(
    const std::vector<Record>& records, const std::vector<QString>& uids, const Settings& settings, Day workingDate)
{
    IcsCalendar calendar(QDateTime(workingDate.toQDate(), QTime(0, 0), Qt::UTC));
    QSet<QString> usedUids;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        const QString personUid = i < uids.size() ? uids[i] : QString();
        // A record of an older import may hold control characters.
        const QString name
            = withoutControlCharacters((fieldText(record.firstName) + u' ' + fieldText(record.lastName)).trimmed());
        const Occasion occasions[] = {
            { Day::fromStored(record.birthDate), u"narozeniny", QStringLiteral("Narozeniny: "),
                settings.birthdayReminderDays, record.remindBirthday != 0, true },
            { Day::fromStored(record.nameDay), u"svátek", QStringLiteral("Svátek: "), settings.nameDayReminderDays,
                record.remindNameDay != 0, false },
        };
        for (const Occasion& occasion : occasions) {
            if (occasion.date.isNone())
                continue;
            const DateParts date = splitDate(occasion.date);
            IcsYearlyEvent event;
            event.uid = uniqueUid(eventUid(record, personUid, occasion.aspect), usedUids);
            event.summary = occasion.title + name;
            event.firstDate = firstDate(occasion.date, occasion.birthday, workingDate);
            event.rule = IcsCalendar::yearlyRule(date.month, date.day);
            if (occasion.remind) {
                event.alarmDaysBefore = occasion.daysBefore;
                event.alarmDescription = alarmText(name, occasion.daysBefore, occasion.birthday);
            }
            // Only a date QDate cannot hold is refused; such a record has no day to remind of.
            (void)calendar.addYearlyEvent(event);
        }
    }
    return calendar.toIcs();
}
