#pragma once

#include "store/person.h"

#include <functional>
#include <optional>
#include <vector>

// A whole-file rewrite's change: it gets the records as stored now (read
// under the write lock) and gives the new list, or nullopt to leave the
// file alone.
using RecordChange = std::function<std::optional<std::vector<Record>>(const std::vector<Record>& stored)>;

// The records a streamed rewrite appends after the stored ones. Each goes
// into the new file as it comes, so that an import of many holds none of
// them in memory.
class AppendedRecords {
public:
    virtual ~AppendedRecords() = default;
    // Stores `record` under the next id, which it receives.
    virtual void append(Record& record) = 0;
    // An appended record by its id, and one overwritten by a later version.
    [[nodiscard]] virtual Record appended(std::int32_t id) = 0;
    virtual void replace(const Record& record) = 0;
};

// A streamed rewrite's change: it may change the stored records (read under
// the write lock) in place, keeping their ids, and appends new ones; false
// leaves the file alone.
using AppendingChange = std::function<bool(std::vector<Record>& stored, AppendedRecords& appended)>;
