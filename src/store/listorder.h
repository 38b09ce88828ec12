#pragma once

#include "store/person.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <vector>

// The two orders of the person list and the text of its entries. Pure
// functions over records, so that the list logic can be checked (and timed
// on 100,000 persons) without a window.

// «Nováková Jana», or with `jmenoprvni` «Jana Nováková»; the blank is always there.
[[nodiscard]] QString entryText(const Record& record, bool firstNameFirst);

// The locale whose collation orders the names: the user's, but Czech when
// the user has none (C or POSIX), since every name in the file is Czech.
[[nodiscard]] QLocale collationLocale(const QLocale& userLocale = QLocale::system());

// The positions of `texty` in alphabetical order, ignoring case, by the
// collation of `jazyk`. Equal texts keep their given order.
[[nodiscard]] std::vector<int> alphabeticalOrder(const std::vector<QString>& texts, const QLocale& locale = collationLocale());

// The positions of `data` (dates of birth) in exactly the order the list's
// selection sort leaves them: for each place i from the front, the first
// smallest date of the unsorted rest (the first greatest when not
// `odnejstarsiho`) is swapped into place i. The swaps make equal dates come
// out in an order that depends on the whole list (X 1980, Y 1980, Z 1970 give
// Z, Y, X), so the swaps are replayed, with a tournament tree finding each
// first minimum in O(log n). A date that is not a number counts as 0.
[[nodiscard]] std::vector<int> orderByAge(const std::vector<double>& data, bool oldestFirst);
