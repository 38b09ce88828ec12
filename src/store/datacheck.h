#pragma once

#include "base/filesystem.h"
#include "store/folderstate.h"

#include <QString>

// Whether database.dat keeps the rules of the record file: whole records,
// ids 1..N in file order, flag bytes 0 or 1, dates that are numbers within
// 1.1.0001 to 31.12.9999 (or 0). A file that breaks them is damaged: it is
// read as far as it can be, and the store refuses every write to it until
// it is repaired, so that nothing is built on a broken file.

struct DataFileCheck {
    bool damaged = false;
    // The first broken rule, in Czech, and how many records break one.
    QString problem;
    qint64 readableRecords = 0;

    // The problem and what the user can do about it, for the message at start.
    [[nodiscard]] QString message() const;
};

// For the start of the program: finishes or removes what an interrupted
// write left in the data folder, then checks database.dat. A missing file
// is whole.
[[nodiscard]] DataFileCheck checkRecordFile(FolderState& folder);

// Keeps the damaged file as database.poskozeny and writes its readable
// records back: whole records only, renumbered 1..N in file order, flags
// that were set read 1, dates that are no dates become 0. Does nothing to a
// whole file.
[[nodiscard]] WriteResult repairRecordFile(FolderState& folder);
