#pragma once

#include <QStringView>

#include <optional>

struct VCardProperty;

// A day of the year from BDAY or ANNIVERSARY, with or without its year.
struct VCardDate {
    bool valid = false;
    std::optional<int> year;
    int month = 0;
    int day = 0;

    friend bool operator==(const VCardDate&, const VCardDate&) = default;
};

// Reads 1980-03-12, 19800312, --1224 and --12-24. The date part of a date-time
// (1980-03-12T10:00:00Z) counts as written: the day someone was born does not
// move with the time zone of the phone that stored it. Year 1604 is the
// "year not known" of Apple's address book. Anything else is no date.
[[nodiscard]] VCardDate parseVCardDate(QStringView text);
// As above; a value declared as free text (BDAY;VALUE=text:…) is no date.
// X-APPLE-OMIT-YEAR=1980 on a date in 1980 says that the year is not known.
[[nodiscard]] VCardDate parseVCardDate(const VCardProperty& property);
