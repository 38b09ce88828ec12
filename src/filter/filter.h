#pragma once

#include "filter/criteria.h"
#include "store/person.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The filter's test of one person, with the criteria prepared once for a run
// (the searched texts encoded as the records store them).
class PersonFilter {
public:
    PersonFilter(const FilterCriteria& criteria, double workingDate);

    // Fills the person's pohlavi, roky, mesice and dny first, then applies
    // the criteria in the dialog's order; true when every active one passes.
    [[nodiscard]] bool matches(Person& person) const;

private:
    [[nodiscard]] bool matchesDate(const Person& person) const;
    [[nodiscard]] bool matchesTexts(const Record& record) const;

    FilterCriteria m_criteria;
    double m_workingDate;
    // nullopt: the text holds a character no record can store.
    std::optional<QByteArray> m_searchedName;
    std::optional<QByteArray> m_address;
};

[[nodiscard]] bool matchesFilter(Person& person, const FilterCriteria& criteria, double workingDate);

// Whether each person of `idcka` passes, in the same order. Reads
// database.dat once (none at all for no ids); an id the file lacks stands for
// what nactiosobu would load: the last record with its names emptied.
// When the run tests anyone with the date-of-birth criterion on, the date
// parts below 1 become -1 in `kriteria`, for the dialog to show.
[[nodiscard]] std::vector<bool> filterPersons(const IdList& ids, FilterCriteria& criteria, double workingDate);
