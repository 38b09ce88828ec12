/*
 * Turns yearly events into iCalendar text through libical and reads such text back. The
 * constructor writes the calendar's head and keeps its end in m_end; each addYearlyEvent then
 * builds, writes and frees one VEVENT. finish() must come last, since it writes the kept end and
 * tells whether a write failed. Output goes through write(), whose m_failed stays set after the
 * first failure. singleEvent runs the same steps on a memory buffer, and readYearlyEvent goes the
 * other way.
 */
#include "exchange/icscalendar.h"

#include "exchange/cardproperties.h"

#include <libical/ical.h>

#include <QBuffer>
#include <QIODevice>

#include <cstdlib>
#include <utility>

namespace {
icaltimetype dateOf(QDate date)
{
    // A null date, unlike a null time, is marked as a date without a time of day, which makes the
    // event last all day.
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

icalcomponent* alarm(int daysBefore, const QString& description)
{
    // libical keeps the sign apart from the amount: 3 days before gives is_neg 1 and days 3,
    // written as -P3D. A negative daysBefore gives a reminder after the start, and 0 one at the
    // start.
    icaldurationtype before = icaldurationtype_null_duration();
    before.is_neg = daysBefore > 0 ? 1 : 0;
    before.days = static_cast<unsigned int>(std::abs(daysBefore));
    icaltriggertype trigger {};
    // A null time tells libical that the trigger is the duration relative to the start, not a
    // fixed moment.
    trigger.time = icaltime_null_time();
    trigger.duration = before;

    icalcomponent* component = icalcomponent_new_valarm();
    icalcomponent_add_property(component, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(component, icalproperty_new_description(description.toUtf8().constData()));
    icalcomponent_add_property(component, icalproperty_new_trigger(trigger));
    return component;
}

constexpr const char* personProperty = "X-RODOKAL-PERSON";

QDate dateFrom(icaltimetype time)
{
    return icaltime_is_null_time(time) ? QDate() : QDate(time.year, time.month, time.day);
}

QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

void readAlarm(icalcomponent* vevent, IcsYearlyEvent& into)
{
    icalcomponent* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT);
    if (!alarm)
        return;
    if (icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
        // The reverse of alarm(), with weeks counted in as well: -P1W gives 7 days before, P2D
        // gives -2. Only the first alarm of the event is looked at.
        const icaldurationtype before = icalproperty_get_trigger(trigger).duration;
        const int days = int(before.days + 7 * before.weeks);
        into.alarmDaysBefore = before.is_neg ? days : -days;
    }
    if (icalproperty* description = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY))
        into.alarmDescription = textOf(icalproperty_get_description(description));
}

// libical's text of a component, freed at once.
QByteArray serialised(icalcomponent* component)
{
    // The _r form hands over memory the caller must free. The component is freed too, with its
    // properties and subcomponents, so callers must not touch it after this call.
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray result(text);
    free(text);
    icalcomponent_free(component);
    return result;
}
} // namespace

IcsCalendar::IcsCalendar(QIODevice& output, const QDateTime& stamp)
    : m_output(output)
    , m_stamp(stamp.toUTC())
{
    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_prodid(rodokalProductId.toUtf8().constData()));
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    // The empty calendar as libical writes it, cut before its END: the events
    // go in between, as they would in the whole tree.
    QByteArray whole = serialised(calendar);
    const qsizetype end = whole.lastIndexOf("END:VCALENDAR");
    // The end is copied out before truncate() drops it from the head; head, events and m_end
    // joined make one whole calendar.
    m_end = whole.sliced(end);
    whole.truncate(end);
    write(whole);
}

bool IcsCalendar::addYearlyEvent(const IcsYearlyEvent& event)
{
    if (!event.firstDate.isValid())
        return false;
    // icalerrno keeps its value from earlier calls, so an old error would make a good rule look
    // rejected. Both refusals come before the VEVENT is made, so there is nothing to free.
    icalerror_clear_errno();
    const icalrecurrencetype rule = icalrecurrencetype_from_string(event.rule.toUtf8().constData());
    if (rule.freq == ICAL_NO_RECURRENCE || icalerrno != ICAL_NO_ERROR) {
        icalerror_clear_errno();
        return false;
    }

    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.toUtf8().constData()));
    icalcomponent_add_property(vevent,
        icalproperty_new_dtstamp(
            icaltime_from_timet_with_zone(m_stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.toUtf8().constData()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(dateOf(event.firstDate)));
    // DTEND is exclusive: an all-day event on 5 May ends on 6 May.
    icalcomponent_add_property(vevent, icalproperty_new_dtend(dateOf(event.firstDate.addDays(1))));
    icalcomponent_add_property(vevent, icalproperty_new_rrule(rule));
    // A birthday does not make anyone busy.
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (!event.personUid.isEmpty()) {
        icalproperty* person = icalproperty_new_x(event.personUid.toUtf8().constData());
        icalproperty_set_x_name(person, personProperty);
        // The event takes over the properties and the alarm added to it; freeing it in
        // serialised() frees them as well.
        icalcomponent_add_property(vevent, person);
    }
    if (event.alarmDaysBefore)
        icalcomponent_add_component(vevent, alarm(*event.alarmDaysBefore, event.alarmDescription));
    write(serialised(vevent));
    return true;
}

bool IcsCalendar::finish()
{
    // Taking m_end out leaves it empty, so a second finish() writes nothing more and gives the
    // same answer.
    write(std::exchange(m_end, QByteArray()));
    return !m_failed;
}

void IcsCalendar::write(QByteArrayView bytes)
{
    // A short write counts as a failure. After it nothing further is written, so no event follows
    // a broken one.
    if (!m_failed && !bytes.isEmpty() && m_output.write(bytes.data(), bytes.size()) != bytes.size())
        m_failed = true;
}

QString IcsCalendar::yearlyRule(int month, int day)
{
    // BYMONTHDAY=-1 counts from the end of the month: 28 February in 2023, 29 February in 2024.
    // Other days need only the frequency, as month and day then come from DTSTART.
    if (month == 2 && day == 29)
        return QStringLiteral("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1");
    return QStringLiteral("FREQ=YEARLY");
}

QByteArray IcsCalendar::singleEvent(const IcsYearlyEvent& event, const QDateTime& stamp)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    IcsCalendar calendar(buffer, stamp);
    // The constructor has already written the head into bytes, so a refused event returns a fresh
    // empty array and not half a calendar.
    if (!calendar.addYearlyEvent(event))
        return {};
    // Writes to memory do not fail.
    (void)calendar.finish();
    return bytes;
}

std::optional<IcsYearlyEvent> IcsCalendar::readYearlyEvent(const QByteArray& text)
{
    icalcomponent* root = icalparser_parse_string(text.constData());
    icalerror_clear_errno();
    if (!root)
        return std::nullopt;
    // The parser returns the outermost component, which is the event itself when the text has no
    // VCALENDAR around it.
    icalcomponent* vevent = icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT
        ? root
        : icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
    std::optional<IcsYearlyEvent> event;
    if (vevent) {
        event.emplace();
        event->uid = textOf(icalcomponent_get_uid(vevent));
        event->summary = textOf(icalcomponent_get_summary(vevent));
        event->firstDate = dateFrom(icalcomponent_get_dtstart(vevent));
        // A new IcsYearlyEvent starts with FREQ=YEARLY; cleared, an event without an RRULE reads
        // back with an empty rule.
        event->rule.clear();
        if (icalproperty* rule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype value = icalproperty_get_rrule(rule);
            // libical's own ring buffer: not to be freed.
            event->rule = textOf(icalrecurrencetype_as_string(&value));
        }
        for (icalproperty* property = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); property;
             property = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
            if (qstrcmp(icalproperty_get_x_name(property), personProperty) == 0)
                event->personUid = textOf(icalproperty_get_x(property));
        }
        readAlarm(vevent, *event);
    }
    // Frees the event inside too. The result stays valid because textOf has copied each string
    // into a QString.
    icalcomponent_free(root);
    return event;
}
