#pragma once

#include "store/person.h"

#include <QString>

#include <optional>

// What the person dialog holds: its ten texts and two check boxes, exactly as
// typed. The dialog and the commands move a person through this value.
struct PersonDetails {
    QString firstName;
    QString lastName;
    QString birthDate;
    QString nameDay;
    QString street;
    QString town;
    QString postCode;
    QString phone;
    QString mobile;
    QString email;
    bool remindBirthday = false;
    bool remindNameDay = false;

    friend bool operator==(const PersonDetails&, const PersonDetails&) = default;
};

// A name day is typed as day and month; «24.12.» stands for 24.12.1900, the
// year that means "no particular year". «24.12» takes the system clock's year.
[[nodiscard]] std::optional<Day> parseNameDay(QStringView text);

// «24.12.» for a stored name day; empty for 0.
[[nodiscard]] QString nameDayText(Day nameDay);

// The dialog's view of a stored person; a date of birth of the unknown year
// reads «24.12.».
[[nodiscard]] PersonDetails detailsFromRecord(const Record& record);

// Writes the ten fields and both reminder flags into `record`; id and the
// dismissed flags stay. The texts must have passed checkDetails. A date of
// birth without a year («24.12.», as a vCard without one gives too) is
// stored in the unknown year. A name-day reminder asked for without a date
// is stored off here: the caller runs the name-day lookup (see
// findNameDays) which may switch it on.
void detailsToRecord(const PersonDetails& details, Record& record);

// The user wants the name day reminded but gave no date, so it must be looked up.
[[nodiscard]] bool needsNameDayLookup(const PersonDetails& details);
