#pragma once

#include "filter/criteria.h"
#include "store/person.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

struct DateParts;
class AddressBook;

// The filter's test of one person, with the criteria prepared once for a run
// (the searched texts encoded as the records store them). It needs no file:
// a run over database.dat and a test judge records the same way.
class PersonFilter {
public:
    PersonFilter(const FilterCriteria& criteria, Day workingDate);

    // True when the record, as the store reads it (a date value that is no
    // date read as 0), passes every active criterion. Straight from the
    // record's bytes, for a run over a whole file: the sex from the first
    // name's bytes, the sign from a table, and only what an active criterion
    // needs. A birth date in the unknown year fails the criteria that need
    // its year (age, days and leap years lived, weekday of birth, a year of
    // birth asked for); those of its day and month judge it as any other.
    [[nodiscard]] bool passes(const Record& record) const;

private:
    [[nodiscard]] bool matchesAge(int years, int months, int days) const;
    [[nodiscard]] bool matchesDateParts(const DateParts& parts) const;
    [[nodiscard]] bool matchesTexts(const Record& record) const;
    [[nodiscard]] bool matchesReminders(const Record& record) const;

    FilterCriteria m_criteria;
    Day m_workingDate;
    // nullopt: the text holds a character no record can store.
    std::optional<QByteArray> m_searchedName;
    std::optional<QByteArray> m_address;
    // The working date's parts, the weekday wanted in dayOfWeek()'s
    // numbering (0: any, -1: none) and whether the parts of the date of
    // birth are needed at all.
    std::array<int, 3> m_workingParts {};
    int m_wantedWeekday = 0;
    bool m_needsParts = false;
    // Whether an active criterion needs the year of birth, which a birth
    // date in the unknown year lacks.
    bool m_needsYear = false;
};

// Whether each person of `ids` passes, in the same order. Reads database.dat
// once, in file order (none at all for no ids); an id the file lacks stands
// for what loadPerson would load: the last record with its names emptied.
// When the run tests anyone with the date-of-birth criterion on, the date
// parts below 1 become -1 in `criteria`, for the dialog to show.
[[nodiscard]] std::vector<bool> filterPersons(AddressBook& book, const IdList& ids, FilterCriteria& criteria,
                                            Day workingDate);
