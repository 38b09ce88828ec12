#pragma once

#include "store/person.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <vector>

// The two orders of the person list and the text of its entries. Pure
// functions over records, so that the list logic can be checked (and timed
// on a million persons) without a window.

// «Nováková Jana», or with `firstNameFirst` «Jana Nováková»; the blank is always there.
[[nodiscard]] QString entryText(const Record& record, bool firstNameFirst);

// The locale whose collation orders the names: the user's, but Czech when
// the user has none (C or POSIX), since every name in the file is Czech.
[[nodiscard]] QLocale collationLocale(const QLocale& userLocale = QLocale::system());

// The positions of `texts` in alphabetical order, ignoring case, by the
// collation of `locale`. Equal texts keep their given order.
[[nodiscard]] std::vector<int> alphabeticalOrder(const std::vector<QString>& texts, const QLocale& locale = collationLocale());

// The positions of `dates` (of birth) in exactly the order the list's
// selection sort leaves them: for each place i from the front, the first
// smallest date of the unsorted rest (the first greatest when not
// `oldestFirst`) is swapped into place i. The swaps make equal dates come
// out in an order that depends on the whole list (X 1980, Y 1980, Z 1970 give
// Z, Y, X), so the swaps are replayed, with a tournament tree finding each
// first minimum in O(log n). A date that is not a number counts as 0.
[[nodiscard]] std::vector<int> orderByAge(const std::vector<double>& dates, bool oldestFirst);

// One entry of the person list: what it shows and what it is sorted by, and
// nothing else of the person.
struct PersonEntry {
    QString text;
    double birthDate = 0;
    std::int32_t id = 0;
};

// The entry of a record, its text formatted once.
[[nodiscard]] PersonEntry personEntry(const Record& record, bool firstNameFirst);

// Sorts by the texts in the order of alphabeticalOrder().
void sortAlphabetically(std::vector<PersonEntry>& entries, const QLocale& locale = collationLocale());

// Sorts by the dates of birth in the order of orderByAge().
void sortByAge(std::vector<PersonEntry>& entries, bool oldestFirst);
