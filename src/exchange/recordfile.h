#pragma once

#include "store/person.h"

#include <vector>

// Replaces database.dat with exactly these records in one safe rewrite
// (temporary file, sync, rename, folder sync): a failure at any step, or the
// program killed at any moment, leaves the old file whole. Throws FileError.
void replaceAllRecords(const std::vector<Record>& records);
