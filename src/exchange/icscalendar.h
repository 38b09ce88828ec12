#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

struct icalcomponent_impl;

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

// A VCALENDAR for calendar programs, built and written by libical.
class IcsCalendar {
public:
    // The stamp is the DTSTAMP of every event: the moment of the export,
    // passed in so that the output depends on nothing else.
    explicit IcsCalendar(const QDateTime& stamp);
    ~IcsCalendar();
    IcsCalendar(const IcsCalendar&) = delete;
    IcsCalendar& operator=(const IcsCalendar&) = delete;

    // False, with nothing added, for an invalid date or a rule libical rejects.
    [[nodiscard]] bool addYearlyEvent(const IcsYearlyEvent& event);
    [[nodiscard]] QByteArray toIcs() const;

    // FREQ=YEARLY; for 29 February the last day of February, so that the
    // event falls on 28 February in common years instead of vanishing.
    [[nodiscard]] static QString yearlyRule(int month, int day);

private:
    struct Free {
        void operator()(icalcomponent_impl* component) const;
    };
    std::unique_ptr<icalcomponent_impl, Free> m_calendar;
    QDateTime m_stamp;
};
