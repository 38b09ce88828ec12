#pragma once

#include "base/collation.h"
#include "base/foldedsearch.h"
#include "store/person.h"

#include <QLocale>
#include <QString>

#include <cmath>

#include <vector>

// The two orders of the person list and the text of its entries. Pure
// functions over records, so that the list logic can be checked (and timed
// on a million persons) without a window.

// The key the age order sorts a date of birth by, the smallest first: the
// date itself from the oldest, negated from the youngest; a date that is not
// a number counts as 0 (30.12.1899, as a person without a date). A date in
// the unknown year has no age: from either end it comes after every day of
// the calendar, in the order of its day and month. (Values beyond the
// calendar, from a damaged file, keep their own place.)
class AgeKey {
public:
    explicit AgeKey(bool oldestFirst);

    [[nodiscard]] double operator()(double date) const
    {
        // Without a jump: the counting sort takes every key twice.
        const bool unknownYear = (date > m_unknownYearFrom) & (date <= m_unknownYearTo);
        const double key = std::isnan(date) ? 0.0 : date;
        const double dated = m_oldestFirst ? key : -key;
        return unknownYear ? m_afterDated + (date - m_unknownYearStart) : dated;
    }

private:
    bool m_oldestFirst;
    // The stored values a day of the unknown year is read from (rounded to
    // the nearest day), its first day and a key beyond every dated one.
    double m_unknownYearFrom;
    double m_unknownYearTo;
    double m_unknownYearStart;
    double m_afterDated;
};

// The positions of `dates` (of birth) in exactly the order the list's
// selection sort leaves them: for each place i from the front, the first
// smallest date of the unsorted rest (the first greatest when not
// `oldestFirst`) is swapped into place i. The swaps make equal dates come
// out in an order that depends on the whole list (X 1980, Y 1980, Z 1970 give
// Z, Y, X), so they are replayed: in O(n log n), since the places the swaps
// take the dates of one value from are known before they start. The dates
// are compared by their AgeKey.
[[nodiscard]] std::vector<int> orderByAge(const std::vector<double>& dates, bool oldestFirst);
// orderByAge() by a comparison sort of the dates, as it orders dates that
// are not whole days; whole days it orders by a counting sort, which bench/
// measures beside this.
[[nodiscard]] std::vector<int> orderByAgeComparing(const std::vector<double>& dates, bool oldestFirst);

// The entries of the person list: per person its id, its date of birth, its
// name day, the text the list shows and the town, and nothing else. The texts stay in Windows-1250
// in one block, so a million entries take some 40 MB and are built without
// an allocation per person.
class PersonEntries {
public:
    [[nodiscard]] size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    void reserve(size_t count);
    void append(const Record& record, bool firstNameFirst);

    [[nodiscard]] std::int32_t id(size_t row) const { return m_entries[row].id; }
    [[nodiscard]] double birthDate(size_t row) const { return m_entries[row].birthDate; }
    [[nodiscard]] double nameDay(size_t row) const { return m_entries[row].nameDay; }
    // The entryText() of the person.
    [[nodiscard]] QString text(size_t row) const;
    [[nodiscard]] QString town(size_t row) const;
    // Whether the search finds the entry's text, as in foldedText() of it.
    [[nodiscard]] bool textContains(size_t row, const FoldedSearch& search) const
    {
        return search.isIn(textBytes(row));
    }
    // Different after every change of the entries, and never the same for
    // two lists: what was worked out from the entries holds while it stays.
    [[nodiscard]] std::uint64_t stamp() const { return m_stamp; }

    // In the order of alphabeticalOrder() of the texts.
    void sortAlphabetically(const QLocale& locale = collationLocale());
    // In the order of orderByAge() of the dates.
    void sortByAge(bool oldestFirst);

    // Changes of single rows, for a list that follows the file in place. A
    // changed text is stored anew; the old bytes stay unused until clear().
    void insert(size_t row, const Record& record, bool firstNameFirst);
    void replace(size_t row, const Record& record, bool firstNameFirst);
    // The entry at `from` ends at row `to`, the others keep their order.
    void move(size_t from, size_t to);
    void erase(size_t row);
    void setId(size_t row, std::int32_t id)
    {
        m_entries[row].id = id;
        touch();
    }
    // Keeps the rows whose flag is set, in their order.
    void keep(const std::vector<bool>& keep);
    // Puts the entry of row order[i] at row i.
    void reorder(const std::vector<int>& order);
    // Empties the list and keeps its memory for the next fill: a list that is
    // read anew (another order, a reload) then fills the pages it has.
    void clear();

private:
    struct Entry {
        double birthDate;
        double nameDay;
        std::int32_t id;
        std::uint32_t text; // where its length byte and its bytes start in m_texts, the town's behind them
    };

    [[nodiscard]] QByteArrayView textBytes(size_t row) const;
    [[nodiscard]] QByteArrayView townBytes(size_t row) const;
    void touch() { m_stamp = nextStamp(); }
    static std::uint64_t nextStamp();
    [[nodiscard]] std::uint32_t storeText(const Record& record, bool firstNameFirst);

    std::vector<Entry> m_entries;
    std::vector<char> m_texts;
    std::uint64_t m_stamp = nextStamp();
};
