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

private:
    void write(QByteArrayView bytes);

    QIODevice& m_output;
    QDateTime m_stamp;
    QByteArray m_end;
    bool m_failed = false;
};
