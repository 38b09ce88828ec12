#pragma once

#include "base/day.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "database.dat is little-endian and is read as one block");

constexpr int fieldLength = 50;
using TextField = char[fieldLength];

// One stored person: exactly the 424 bytes of a record in database.dat.
// Dates count days since 30.12.1899 (0 = not given); they are read and
// written through Day::fromStored() and Day::toStored().
struct Record {
    TextField firstName{};
    TextField lastName{};
    TextField street{};
    TextField town{};
    TextField postCode{};
    TextField phone{};
    TextField mobile{};
    TextField email{};
    double birthDate = 0;
    std::int32_t id = 0;
    std::uint8_t remindBirthday = 0;
    std::uint8_t remindNameDay = 0;
    std::uint8_t birthdayReminded = 0;
    std::uint8_t nameDayReminded = 0;
    double nameDay = 0;
};

constexpr int recordSize = 424;
static_assert(sizeof(Record) == recordSize);
static_assert(offsetof(Record, lastName) == 50);
static_assert(offsetof(Record, street) == 100);
static_assert(offsetof(Record, town) == 150);
static_assert(offsetof(Record, postCode) == 200);
static_assert(offsetof(Record, phone) == 250);
static_assert(offsetof(Record, mobile) == 300);
static_assert(offsetof(Record, email) == 350);
static_assert(offsetof(Record, birthDate) == 400);
static_assert(offsetof(Record, id) == 408);
static_assert(offsetof(Record, remindBirthday) == 412);
static_assert(offsetof(Record, remindNameDay) == 413);
static_assert(offsetof(Record, birthdayReminded) == 414);
static_assert(offsetof(Record, nameDayReminded) == 415);
static_assert(offsetof(Record, nameDay) == 416);

// The dates a record can hold, 1.1.0001 to 31.12.9999; 0 means "not given".
constexpr double firstDateValue = Day::first().toStored();
constexpr double lastDateValue = Day::last().toStored();

// Whether a stored date value is a number within that range. Anything else
// comes from a damaged file and reads as "not given".
[[nodiscard]] inline bool isDateValue(double value)
{
    return Day::isStorable(value);
}

// The record as readers get it: a date value that is no date reads as 0.
[[nodiscard]] Record readable(Record record);

// A person: the stored record plus values computed on demand and never stored.
class Person
{
public:
    Record record;
    std::int32_t years = 0;
    std::int32_t months = 0;
    std::int32_t days = 0;
    std::uint8_t sex = 0; // 1 = male, 2 = female
};

// The tag of a list entry: the person's id, and in the reminder list also
// the dismissed flag of the entry's occasion.
struct EntryTag {
    std::int32_t id = 0;
    std::uint8_t reminded = 0;
};

using IdList = std::vector<std::int32_t>;

// The text of a 50-byte field: up to the first zero byte, at most 50 characters.
[[nodiscard]] QString fieldText(const TextField& field);

// Writes `text` into the field and zero-fills the rest. Never writes past the
// 50 bytes: a longer text is cut at 50 characters. A character Windows-1250
// cannot hold throws std::invalid_argument; the person dialog refuses such
// text before it gets here.
void setFieldText(QStringView text, TextField& field);

// «Nováková Jana», or with `firstNameFirst` «Jana Nováková»; «Eva» alone without a blank.
[[nodiscard]] QString entryText(const Record& record, bool firstNameFirst);
// The Windows-1250 bytes of entryText() joined into `out` (2 * fieldLength + 1
// bytes), for a list that keeps its texts undecoded; gives their count.
size_t joinedNames(const Record& record, bool firstNameFirst, char* out);
