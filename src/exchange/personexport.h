#pragma once

#include "exchange/vcardwriter.h"
#include "store/person.h"

#include <QByteArray>

#include <vector>

// The stored persons to export in file order: all of them, or those whose id
// is in `ids` when it is not empty (the marked ones of the list). No data
// file gives none. Throws FileError.
[[nodiscard]] std::vector<Record> recordsToExport(const IdList& ids = {});

// One card each (cardFromRecord): UTF-8, CRLF, folded at 75 octets.
[[nodiscard]] QByteArray vCardsFromRecords(
    const std::vector<Record>& records, VCardWriter::Version version = VCardWriter::Version::Version40);
