#pragma once

#include "store/person.h"

#include <QString>

#include <cstdint>
#include <vector>

// A person for a test, in the words a test writes: dates as «5.3.1980» and
// name days as «24.12.» (stored in the year 1900); an empty text is no date.
struct PersonSpec {
    QString firstName {};
    QString lastName {};
    QString birthDate {};
    QString nameDay {};
    QString street {};
    QString postCode {};
    QString town {};
    QString phone {};
    QString mobile {};
    QString email {};
    bool remindBirthday = false;
    bool remindNameDay = false;
};

// A person by the fields most tests look at.
[[nodiscard]] PersonSpec person(const QString& name, const QString& lastName, const QString& birthDate = {},
    const QString& nameDay = {}, bool remindBirthday = false, bool remindNameDay = false);

// «5.3.1980» or «24.12.» (year 1900) as a stored date value; "" gives 0.
[[nodiscard]] double testDate(const QString& text);

// The stored record of a person; `id` as given.
[[nodiscard]] Record makeRecord(const PersonSpec& spec, std::int32_t id);

// Writes database.dat with the persons, ids 1..N in this order.
void writePersons(const std::vector<PersonSpec>& persons);
