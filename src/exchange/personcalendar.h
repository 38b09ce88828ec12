#pragma once

#include "exchange/icscalendar.h"
#include "store/person.h"
#include "store/settings.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

class QIODevice;

// The persons' birthdays and name days as iCalendar events, for an exported
// file and for the calendar published on the CalDAV server alike: for each
// date a yearly all-day event, «Narozeniny: Jan Novák (1980)» from the date
// of birth on (a birthday without a year has no year in the summary),
// «Svátek: Jan Novák». A name day, a birthday without a year and a birthday
// on 29 February start in the leap year 2000, so that the yearly rule gives
// every occurrence from long ago; 29 February falls on 28 February in common
// years as the program's reminders have it (BYMONTH=2;BYMONTHDAY=-1). An
// event has an alarm as many days before as the settings remind when the
// person's reminder of that day is on. The UID of an event comes from the
// person's UID (the same place as the record in the identity index) and the
// occasion, so that it stays when the name or the date is edited and a
// calendar that loads a later export updates the events instead of doubling
// them; for an empty UID it comes from the given name, family name and date
// of birth. Each event names the person's UID in X-RODOKAL-PERSON.
[[nodiscard]] std::vector<IcsYearlyEvent> personEvents(
    const Record& record, const QString& personUid, const Settings& settings);

// The year of the first occurrence when the date's own year will not do.
inline constexpr int fixedFirstYear = 2000;

// All the persons' events in one calendar. DTSTAMP is midnight UTC of the
// working date, so that an export depends on nothing but the data.
[[nodiscard]] QByteArray calendarFromRecords(
    const std::vector<Record>& records, const std::vector<QString>& uids, const Settings& settings, Day workingDate);

// The same calendar written to a device person by person, so that an export
// holds one person's events at a time.
class PersonCalendarWriter {
public:
    PersonCalendarWriter(QIODevice& output, const Settings& settings, Day workingDate);

    // Midnight UTC of the working date.
    [[nodiscard]] static QDateTime stampOf(Day workingDate);

    void add(const Record& record, const QString& personUid);
    // False when a write failed.
    [[nodiscard]] bool finish() { return m_calendar.finish(); }

private:
    [[nodiscard]] QString uniqueUid(const QString& uid);

    IcsCalendar m_calendar;
    Settings m_settings;
    // Hashes of the UIDs given so far: a set of the texts would cost more
    // than the whole calendar held to a million persons.
    QSet<std::size_t> m_usedUids;
};

// «Jan Novák má za 5 dnů narozeniny», «Jan Novák má dnes svátek».
[[nodiscard]] QString alarmText(const QString& name, int daysBefore, bool birthday);
