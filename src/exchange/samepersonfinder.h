#pragma once

#include "store/person.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

// Finds a person already in the book that a card without a known identity
// describes: the same first and last name (case and diacritics aside), the
// same date of birth, and one phone number (its last nine digits) or e-mail
// address (case aside) in common. Two persons of one name and date with no
// contact in common stay two persons.
class SamePersonFinder {
public:
    using RecordAt = std::function<Record(size_t place)>;

    // The stored records are read when the first look-up needs them;
    // `recordAt` gives the record at any place known, stored or added, for
    // a closer look at a likely one.
    SamePersonFinder(std::span<const Record> stored, RecordAt recordAt);

    // The place of the person `record` describes; when there is none, the
    // record is to be added at `place`, behind the stored ones, and the next
    // look-ups know it there.
    [[nodiscard]] std::optional<size_t> findOrNote(const Record& record, size_t place);

private:
    void add(const Record& record, size_t place);
    void addStored();

    std::span<const Record> m_stored;
    RecordAt m_recordAt;
    bool m_storedKnown = false;
    // The places by a hash of name and date of birth: the key's text for
    // every person of a large import would take more than its records.
    std::unordered_multimap<size_t, std::uint32_t> m_placesOfKey;
};
