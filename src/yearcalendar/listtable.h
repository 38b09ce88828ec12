#pragma once

#include "store/person.h"

#include <QString>

#include <vector>

class AddressBook;

// The printed person list: one row per person, the texts as the window shows them.
struct ListRow {
    QString name;
    QString birthDate; // «5.3.1980», «5.3.» in the unknown year
    QString age; // whole years on the working date; empty without a year of birth
    QString nameDay; // «24.12.»
    QString phone; // the phone and the mobile, each when given
    QString email;
};

// The rows of the persons of `ids`, in that order; an id not stored is left out.
[[nodiscard]] std::vector<ListRow> listRows(AddressBook& book, const IdList& ids, Day workingDate, bool firstNameFirst);

// Every person of the book in the order the window's list first shows them (by name).
[[nodiscard]] IdList idsInNameOrder(AddressBook& book, bool firstNameFirst);

// «Seznam osob (12), 31.12.2026»: the header line of the printed list.
[[nodiscard]] QString listTitle(int count, Day workingDate);

// «Strana 2 z 5»
[[nodiscard]] QString pageNumberText(int page, int pageCount);
