#pragma once

#include "exchange/personcard.h"
#include "exchange/vcardwriter.h"
#include "store/person.h"
#include "store/settings.h"

#include <QByteArray>
#include <QString>

#include <vector>

class AddressBook;

// The stored persons to export in file order: all of them, or those whose id
// is in `ids` when it is not empty (the marked ones of the list). No data
// file gives none. Throws FileError.
[[nodiscard]] std::vector<Record> recordsToExport(AddressBook& book, const IdList& ids = {});

// The same persons with what the identity index keeps of each: the UID, the
// card as it came, the names in their script.
struct PersonsToExport {
    std::vector<Record> records;
    std::vector<PersonCardInfo> cards; // of the same places
};
[[nodiscard]] PersonsToExport personsToExport(AddressBook& book, const IdList& ids = {});
[[nodiscard]] QByteArray vCardsOf(const PersonsToExport& persons,
                                  VCardWriter::Version version = VCardWriter::Version::Version40);
[[nodiscard]] QByteArray calendarOf(const PersonsToExport& persons, const Settings& settings, Day workingDate);

// One card each (cardFromRecord with the info of the same place): UTF-8,
// CRLF, folded at 75 octets. Without infos each person gets a UID derived
// from the record (personUuid).
[[nodiscard]] QByteArray vCardsFromRecords(const std::vector<Record>& records, const std::vector<PersonCardInfo>& infos,
    VCardWriter::Version version = VCardWriter::Version::Version40);

// Writes an exported file whole or not at all (temporary file, rename), so
// that a failed export leaves an older file of the same name as it was; a
// device or a FIFO is written directly. Every write and the final flush are
// checked. Throws FileError with the Czech reason.
void writeExportFile(const QString& path, const QByteArray& bytes);
