// Any bytes as a vCard file give the persons an import would store; those
// persons written as vCards of 4.0 and 3.0 and read again must be the same
// records, and written as a calendar every birthday and name day must be an
// event of that day under the person's name. A difference stops the run.

#include "calendar/date.h"
#include "exchange/personcalendar.h"
#include "exchange/personcard.h"
#include "exchange/personexport.h"
#include "exchange/vcardreader.h"
#include "store/settings.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
const Day workingDate = makeDate(2026, 12, 14);

QByteArray shown(const Record& record)
{
    const TextField* fields[] = { &record.firstName, &record.lastName, &record.street, &record.town, &record.postCode,
        &record.phone, &record.mobile, &record.email };
    QStringList parts;
    for (const TextField* field : fields)
        parts.append(fieldText(*field));
    parts.append(QStringLiteral("%1 %2 %3%4%5%6")
                     .arg(record.birthDate)
                     .arg(record.nameDay)
                     .arg(record.remindBirthday)
                     .arg(record.remindNameDay)
                     .arg(record.birthdayReminded)
                     .arg(record.nameDayReminded));
    return parts.join(u'|').toUtf8();
}

// Says what differs, so that a finding can be read without a debugger.
bool sameRecord(const Record& a, const Record& b)
{
    if (std::memcmp(&a, &b, sizeof(Record)) == 0)
        return true;
    std::fprintf(stderr, "stored:    %s\nread back: %s\n", shown(a).constData(), shown(b).constData());
    return false;
}

void checkCards(const std::vector<Record>& records, VCardWriter::Version version)
{
    const QByteArray cards = vCardsFromRecords(records, {}, version);
    std::size_t next = 0;
    VCardReader().readEach(cards, [&](VCard&& card) {
        const ImportedCard again = recordFromCard(card, workingDate);
        if (next >= records.size() || !again.record || !sameRecord(records[next], *again.record))
            __builtin_trap();
        ++next;
    });
    if (next != records.size())
        __builtin_trap();
}

// (summary, first day) of each event as the calendar should hold them.
using Event = std::pair<QByteArray, QByteArray>;

// libical leaves some control characters out of a text value and keeps
// others; names are compared without any.
QString withoutControls(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return text;
}

// A birthday of a known year starts on the day of birth and names the year;
// a name day, a birthday without a year and any 29 February start in 2000,
// a leap year long past.
std::vector<Event> expectedEvents(const std::vector<Record>& records)
{
    const auto fixedYear = [](Day day) {
        const DateParts parts = splitDate(day);
        return QDate(2000, parts.month, parts.day).toString(u"yyyyMMdd").toLatin1();
    };
    std::vector<Event> events;
    for (const Record& record : records) {
        const QString name
            = withoutControls((fieldText(record.firstName) + u' ' + fieldText(record.lastName)).trimmed());
        const Day birth = Day::fromStored(record.birthDate);
        if (!birth.isNone() && !hasUnknownYear(birth)) {
            const DateParts parts = splitDate(birth);
            const bool leapDay = parts.month == 2 && parts.day == 29;
            events.push_back({ QStringLiteral("Narozeniny: %1 (%2)").arg(name).arg(parts.year).toUtf8(),
                leapDay ? fixedYear(birth) : birth.toQDate().toString(u"yyyyMMdd").toLatin1() });
        } else if (!birth.isNone()) {
            events.push_back({ ("Narozeniny: " + name).toUtf8(), fixedYear(birth) });
        }
        const Day nameDay = Day::fromStored(record.nameDay);
        if (!nameDay.isNone())
            events.push_back({ ("Svátek: " + name).toUtf8(), fixedYear(nameDay) });
    }
    return events;
}

void checkCalendar(const std::vector<Record>& records)
{
    Settings settings;
    settings.birthdayReminderDays = 3;
    const QByteArray text = calendarFromRecords(records, {}, settings, workingDate);
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (!calendar)
        __builtin_trap();
    std::vector<Event> events;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const QByteArray summary = withoutControls(QString::fromUtf8(icalcomponent_get_summary(event))).toUtf8();
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const QByteArray day = QDate(start.year, start.month, start.day).toString(u"yyyyMMdd").toLatin1();
        events.push_back({ summary, day });
    }
    icalcomponent_free(calendar);
    std::vector<Event> expected = expectedEvents(records);
    std::sort(events.begin(), events.end());
    std::sort(expected.begin(), expected.end());
    if (events != expected) {
        std::vector<Event> missing;
        std::set_symmetric_difference(
            events.begin(), events.end(), expected.begin(), expected.end(), std::back_inserter(missing));
        for (const Event& event : missing)
            std::fprintf(stderr, "event only on one side: %s %s\n", event.first.constData(), event.second.constData());
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::vector<Record> records;
    VCardReader().readEach(QByteArrayView(data, qsizetype(size)), [&](VCard&& card) {
        if (const ImportedCard imported = recordFromCard(card, workingDate); imported.record)
            records.push_back(*imported.record);
    });
    checkCards(records, VCardWriter::Version::Version40);
    checkCards(records, VCardWriter::Version::Version30);
    checkCalendar(records);
    return 0;
}
