#pragma once

#include "store/person.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// Finds a person already in the book that a card without a known identity
// describes: the same first and last name (case and diacritics aside), the
// same date of birth, and one phone number (its last nine digits) or e-mail
// address (case aside) in common. Two persons of one name and date with no
// contact in common stay two persons.
class SamePersonFinder {
public:
    // The records are read when the first look-up needs them; those added
    // to `records` later, at the next look-up.
    explicit SamePersonFinder(const std::vector<Record>& records);

    // The place in `records` of the person `record` describes.
    [[nodiscard]] std::optional<size_t> find(const Record& record);

private:
    void addAll();

    const std::vector<Record>& m_records;
    size_t m_known = 0;
    QHash<QString, std::vector<size_t>> m_placesOfKey;
};
