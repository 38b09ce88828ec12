#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class QIODevice;

// An all-day event that comes back every year: a birthday or a name day.
struct IcsYearlyEvent {
    QString uid {};
    QString summary {};
    QDate firstDate {};
    // An RRULE value; IcsCalendar::yearlyRule gives the right one for a day.
    QString rule = QStringLiteral("FREQ=YEARLY");
    // A reminder this many days before the day; none without a value.
    std::optional<int> alarmDaysBefore {};
    QString alarmDescription {};
    // X-RODOKAL-PERSON: the UID of the person the event is made from, by
    // which this program tells its own events from others in a shared
    // calendar; not written when empty.
    QString personUid {};

    friend bool operator==(const IcsYearlyEvent&, const IcsYearlyEvent&) = default;
};

// A VCALENDAR for calendar programs, written to a device event by event:
// libical builds and serialises one event at a time, so that the memory does
// not grow with the number of events.
class IcsCalendar {
public:
    // Writes the calendar's head. The stamp is the DTSTAMP of every event:
    // the moment of the export, passed in so that the output depends on
    // nothing else.
    IcsCalendar(QIODevice& output, const QDateTime& stamp);

    // False, with nothing written, for an invalid date or a rule libical rejects.
    [[nodiscard]] bool addYearlyEvent(const IcsYearlyEvent& event);
    // Writes the calendar's end; false when this or any earlier write failed.
    [[nodiscard]] bool finish();

    // FREQ=YEARLY; for 29 February the last day of February, so that the
    // event falls on 28 February in common years instead of vanishing.
    [[nodiscard]] static QString yearlyRule(int month, int day);

    // A whole calendar holding the one event, as a CalDAV server keeps each
    // event in a resource of its own; empty when addYearlyEvent would refuse it.
    [[nodiscard]] static QByteArray singleEvent(const IcsYearlyEvent& event, const QDateTime& stamp);
    // The first event of a calendar as singleEvent writes it, read back
    // with the rule in libical's order; nullopt when there is none or the
    // text is no calendar. What this program does not write is left out,
    // so that an event compares equal to the one it was written from.
    [[nodiscard]] static std::optional<IcsYearlyEvent> readYearlyEvent(const QByteArray& calendar);

private:
    void write(QByteArrayView bytes);

    QIODevice& m_output;
    QDateTime m_stamp;
    QByteArray m_end;
    bool m_failed = false;
};
