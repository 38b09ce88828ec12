#include "exchange/personcalendar.h"

#include "calendar/date.h"
#include "calendar/wordforms.h"
#include "exchange/icscalendar.h"
#include "exchange/personcard.h"

#include <QSet>

namespace {
struct Occasion {
    Day date;
    QStringView aspect;
    QString title;
    int daysBefore;
    bool birthday;
};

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

QByteArray calendarFromRecords(const std::vector<Record>& records, const Settings& settings, Day workingDate)
{
    IcsCalendar calendar(QDateTime(workingDate.toQDate(), QTime(0, 0), Qt::UTC));
    QSet<QString> usedUids;
    for (const Record& record : records) {
        const QString name = (fieldText(record.firstName) + u' ' + fieldText(record.lastName)).trimmed();
        const Occasion occasions[] = {
            { Day::fromStored(record.birthDate), u"narozeniny", QStringLiteral("Narozeniny: "),
                settings.birthdayReminderDays, true },
            { Day::fromStored(record.nameDay), u"svátek", QStringLiteral("Svátek: "), settings.nameDayReminderDays,
                false },
        };
        for (const Occasion& occasion : occasions) {
            if (occasion.date.isNone())
                continue;
            const DateParts date = splitDate(occasion.date);
            IcsYearlyEvent event;
            event.uid = uniqueUid(personUuid(record, occasion.aspect).toString(QUuid::WithoutBraces), usedUids);
            event.summary = occasion.title + name;
            event.firstDate = occasion.date.toQDate();
            event.rule = IcsCalendar::yearlyRule(date.month, date.day);
            event.alarmDaysBefore = occasion.daysBefore;
            event.alarmDescription = alarmText(name, occasion.daysBefore, occasion.birthday);
            // Only a date QDate cannot hold is refused; such a record has no day to remind of.
            (void)calendar.addYearlyEvent(event);
        }
    }
    return calendar.toIcs();
}
