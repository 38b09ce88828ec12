#pragma once

#include "store/person.h"

#include <functional>
#include <optional>
#include <vector>

// A whole-file rewrite's change: it gets the records as stored now (read
// under the write lock) and gives the new list, or nullopt to leave the
// file alone.
using RecordChange = std::function<std::optional<std::vector<Record>>(const std::vector<Record>& stored)>;
