#pragma once

#include "store/person.h"

#include <QString>

class AddressBook;

// Deleting persons from database.dat. The survivors keep their order and are
// renumbered 1..N-d, the ids the rest of the program relies on.

// Sorts the first `count` ids ascending.
void sortIds(IdList& id, int count);

// Who goes: every marked person when two or more are marked, otherwise the
// current one (even when the one marked entry is another person).
[[nodiscard]] IdList personsToDelete(const IdList& marked, std::int32_t currentId);

// «Vymazat osobu Nováková Jana?», the name in the order the settings give;
// for two or more marked persons (`markedNames`, as the list shows them) how
// many go and who, the first five by name, so that a mark set by mistake is
// seen before it costs a person.
[[nodiscard]] QString deleteQuestion(const QStringList& markedNames, const Record& current, bool firstNameFirst);

// What a deletion did. Once the ids are given, the persons are gone even
// with a warning (the folder sync after the rename failed): the list must be
// renumbered and rebuilt in every case, and the warning shown.
struct Deletion {
    IdList deleted; // ascending
    QString warning;

    // For callers that only renumber by the deleted ids.
    operator IdList() const { return deleted; }
};

// Removes the records with these ids in one whole-file rewrite (the file
// before stays as database.bak), so a failure at any step before the rename
// leaves database.dat as it was and is thrown. When nobody remains the file
// is erased. An id not in the file is ignored; when none is, the file is not
// touched. Refused when another copy of the program renumbered the file since
// these ids were read.
[[nodiscard]] Deletion deletePersons(AddressBook& book, IdList ids);
