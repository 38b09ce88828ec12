#pragma once

#include "exchange/icscalendar.h"
#include "store/person.h"
#include "store/settings.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

class QIODevice;

// The persons' birthdays and name days as an iCalendar file: for each date a
// yearly all-day event, «Narozeniny: Jan Novák» from the date of birth on (a
// birthday without a year from the working date's year on), «Svátek: Jan
// Novák» from the stored name day on, 29 February falling on 28 February in
// common years as the program's reminders have it. An event has an alarm as
// many days before as the settings remind when the person's reminder of that
// day is on. The UID of an event comes from the person's UID in `uids` (the
// same place as the record) and the occasion, so that a calendar that loads a
// later export updates the events instead of doubling them; for an empty or
// missing UID it comes from the given name, family name and date of birth.
// DTSTAMP is midnight UTC of the working date, so that an export depends on
// nothing but the data.
[[nodiscard]] QByteArray calendarFromRecords(
    const std::vector<Record>& records, const std::vector<QString>& uids, const Settings& settings, Day workingDate);

// The same calendar written to a device person by person, so that an export
// holds one person's events at a time.
class PersonCalendarWriter {
public:
    PersonCalendarWriter(QIODevice& output, const Settings& settings, Day workingDate);

    void add(const Record& record, const QString& personUid);
    // False when a write failed.
    [[nodiscard]] bool finish() { return m_calendar.finish(); }

private:
    [[nodiscard]] QString uniqueUid(const QString& uid);

    IcsCalendar m_calendar;
    Settings m_settings;
    Day m_workingDate;
    // Hashes of the UIDs given so far: a set of the texts would cost more
    // than the whole calendar held to a million persons.
    QSet<std::size_t> m_usedUids;
};

// «Jan Novák má za 5 dnů narozeniny», «Jan Novák má dnes svátek».
[[nodiscard]] QString alarmText(const QString& name, int daysBefore, bool birthday);
