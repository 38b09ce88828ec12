#pragma once

#include "store/person.h"

#include <QString>

// Deleting persons from database.dat. The survivors keep their order and are
// renumbered 1..N-d, the ids the rest of the program relies on.

inline const QString temporaryFileName = QStringLiteral("database.tmp");

// Sorts the first `pocet` ids ascending.
void sortIds(IdList& id, int count);

// Who goes: every marked person when two or more are marked, otherwise the
// current one (even when the one marked entry is another person).
[[nodiscard]] IdList personsToDelete(const IdList& marked, std::int32_t currentId);

// «Vymazat osobu Nováková Jana?», the name in the order the settings give;
// for two or more marked persons (`markedNames`, as the list shows them) how
// many go and who, the first five by name, so that a mark set by mistake is
// seen before it costs a person.
[[nodiscard]] QString deleteQuestion(const QStringList& markedNames, const Record& current, bool firstNameFirst);

// Removes the records with these ids. The file is read once; the survivors
// replace it through database.tmp in one atomic rename, so a failure at any
// step leaves database.dat as it was. When nobody remains the file is erased.
// An id not in the file is ignored; when none is, the file is not touched.
// Gives the ids that were deleted, ascending.
[[nodiscard]] IdList deletePersons(IdList id);
