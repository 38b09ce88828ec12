#include "session/listorder.h"

#include "base/collation.h"
#include "base/cp1250.h"
#include "calendar/date.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// One of the dates of the key being taken, and the place it stands at.
struct Standing {
    int place;
    int date;
};

// Sorts `moved` by place. At a million persons a date has some twenty-five
// persons, and a comparison sort of so few unordered numbers spends its time
// in mispredicted jumps, more of them per person the more persons share a
// date. Places are distinct: each one's rank is the count of those before
// it, counted without a jump. `sorted` is the sort's room.
void sortByPlace(std::vector<Standing>& moved, std::vector<Standing>& sorted)
{
    const size_t n = moved.size();
    if (n < 2)
        return;
    if (n > 32) {
        std::sort(moved.begin(), moved.end(), [](Standing a, Standing b) { return a.place < b.place; });
        return;
    }
    sorted.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int place = moved[i].place;
        int rank = 0;
        for (size_t j = 0; j < n; ++j)
            rank += int(moved[j].place < place);
        sorted[size_t(rank)] = moved[i];
    }
    moved.swap(sorted);
}

// orderByAge() of the dates dateAt(0) … dateAt(n - 1).
// The selection sort takes the dates of the smallest key remaining one by
// one, each time the first of them at or after the place it fills, and swaps
// it there. Those dates only move when taken and the dates swapped away from
// the front land behind the place being filled, so the k-th date taken is
// the one that stood at the k-th of their places when the first was taken.
// `sorted` holds the dates by key, equal keys together in the order of their
// indexes; gives at[place].
template <typename Sorted, typename SameKey, typename IndexOf>
std::vector<int> replaySwaps(const Sorted& sorted, SameKey sameKey, IndexOf indexOf)
{
    const size_t n = sorted.size();
    // at[place]: the date now at a place not filled yet, and the date taken
    // to a filled one; place[i]: where date i was swapped to, once it was.
    std::vector<int> at(n);
    std::iota(at.begin(), at.end(), 0);
    std::vector<int> place(n);
    std::vector<Standing> moved;
    std::vector<Standing> room;
    size_t filled = 0;
    for (size_t first = 0; first < n;) {
        size_t end = first + 1;
        while (end < n && sameKey(sorted[end], sorted[first]))
            ++end;
        // A date that began behind the places filled so far still stands
        // there, and those come last, in the order of their places: only the
        // others, swapped away from the front, are looked up and sorted.
        size_t unmoved = first;
        moved.clear();
        for (; unmoved < end && size_t(indexOf(sorted[unmoved])) < filled; ++unmoved) {
            const int date = indexOf(sorted[unmoved]);
            moved.push_back({ place[size_t(date)], date });
        }
        sortByPlace(moved, room);
        moved.push_back({ std::numeric_limits<int>::max(), 0 });
        // Both in the order of their places, merged without a jump: which of
        // the two comes next is as unforeseeable as the places, and a
        // mispredicted jump per date cost a tenth of the order (bench/). A
        // swap of a place with itself writes what is there already, so none
        // is left out.
        size_t next = 0;
        for (size_t left = end - first; left > 0; --left) {
            const int standing = unmoved < end ? indexOf(sorted[unmoved]) : std::numeric_limits<int>::max();
            const bool takeMoved = moved[next].place < standing;
            const int from = takeMoved ? moved[next].place : standing;
            const int date = takeMoved ? moved[next].date : standing;
            next += size_t(takeMoved);
            unmoved += size_t(!takeMoved);
            const int displaced = at[filled];
            at[size_t(from)] = displaced;
            place[size_t(displaced)] = from;
            at[filled] = date;
            ++filled;
        }
        first = end;
    }
    return at;
}

// Values key << 32 | index of whole days, sorted by their key of `keyBits`
// bits by a counting sort per 11 bits, which keeps equal keys in their given
// order: linear in the persons, where a comparison sort of a million dates
// took longer per date the more there were. The counts of every pass are
// taken as the values are added, so the values are read once per pass.
class KeySort {
public:
    KeySort(size_t count, int keyBits)
        : m_passes((keyBits + bitsPerPass - 1) / bitsPerPass)
    {
        m_values.reserve(count);
    }

    void append(std::uint64_t value)
    {
        m_values.push_back(value);
        for (int pass = 0; pass < m_passes; ++pass)
            ++m_counts[size_t(pass)][digit(value, pass)];
    }

    [[nodiscard]] std::vector<std::uint64_t> sorted() &&
    {
        std::vector<std::uint64_t> other(m_values.size());
        for (int pass = 0; pass < m_passes; ++pass) {
            std::array<size_t, buckets>& start = m_counts[size_t(pass)];
            size_t sum = 0;
            for (size_t& count : start)
                sum += std::exchange(count, sum);
            for (const std::uint64_t value : m_values)
                other[start[digit(value, pass)]++] = value;
            m_values.swap(other);
        }
        return std::move(m_values);
    }

private:
    static constexpr int bitsPerPass = 11;
    static constexpr size_t buckets = size_t(1) << bitsPerPass;
    [[nodiscard]] static size_t digit(std::uint64_t value, int pass)
    {
        return (value >> (32 + pass * bitsPerPass)) & (buckets - 1);
    }

    std::vector<std::uint64_t> m_values;
    int m_passes;
    // A key of whole days has at most 32 bits.
    std::array<std::array<size_t, buckets>, 3> m_counts {};
};

// The AgeKey of each date: the selection sort's order is the ascending one
// of the keys, from either end.
template <typename DateAt> [[nodiscard]] auto keyOf(DateAt dateAt, bool oldestFirst)
{
    return [dateAt, key = AgeKey(oldestFirst)](size_t i) { return key(dateAt(i)); };
}

template <typename KeyAt> std::vector<int> comparisonAgeOrder(size_t n, KeyAt keyAt)
{
    std::vector<std::pair<double, int>> byKey(n);
    for (size_t i = 0; i < n; ++i)
        byKey[i] = { keyAt(i), int(i) };
    std::sort(byKey.begin(), byKey.end());
    return replaySwaps(
        byKey, [](const auto& a, const auto& b) { return a.first == b.first; }, [](const auto& a) { return a.second; });
}

// orderByAge() of the dates dateAt(0) … dateAt(n - 1).
template <typename DateAt> std::vector<int> ageOrderOf(size_t n, DateAt dateAt, bool oldestFirst)
{
    if (n < 2)
        return std::vector<int>(n, 0);
    const auto keyAt = keyOf(dateAt, oldestFirst);
    constexpr double packable = 2147483648.0;
    bool allWholeDays = true;
    double smallest = packable;
    double greatest = -packable;
    for (size_t i = 0; i < n && allWholeDays; ++i) {
        const double key = keyAt(i);
        allWholeDays = key == std::floor(key) && key >= -packable && key < packable;
        smallest = std::min(smallest, key);
        greatest = std::max(greatest, key);
    }
    if (!allWholeDays)
        return comparisonAgeOrder(n, keyAt);
    // Whole days, as the records hold them: key and index in one number, the
    // key counted from the smallest, so that it has few bits.
    KeySort byKey(n, std::bit_width(std::uint64_t(greatest - smallest)));
    for (size_t i = 0; i < n; ++i)
        byKey.append(std::uint64_t(std::int64_t(keyAt(i)) - std::int64_t(smallest)) << 32 | i);
    return replaySwaps(
        std::move(byKey).sorted(), [](std::uint64_t a, std::uint64_t b) { return a >> 32 == b >> 32; },
        [](std::uint64_t a) { return int(a & 0xffffffffu); });
}

} // namespace

AgeKey::AgeKey(bool oldestFirst)
    : m_oldestFirst(oldestFirst)
    // Day::fromStored() rounds half a day away from zero, and these days lie before day 0.
    , m_unknownYearFrom(makeDate(unknownBirthYear, 1, 1).toStored() - 0.5)
    , m_unknownYearTo(makeDate(unknownBirthYear, 12, 31).toStored() + 0.5)
    , m_unknownYearStart(makeDate(unknownBirthYear, 1, 1).toStored())
    , m_afterDated(oldestFirst ? Day::last().toStored() + 1 : -Day::first().toStored() + 1)
{
}

std::vector<int> orderByAge(const std::vector<double>& dates, bool oldestFirst)
{
    return ageOrderOf(
        dates.size(), [&](size_t i) { return dates[i]; }, oldestFirst);
}

std::vector<int> orderByAgeComparing(const std::vector<double>& dates, bool oldestFirst)
{
    return comparisonAgeOrder(dates.size(), keyOf([&](size_t i) { return dates[i]; }, oldestFirst));
}

std::uint64_t PersonEntries::nextStamp()
{
    static std::atomic<std::uint64_t> stamps { 0 };
    return ++stamps;
}

void PersonEntries::reserve(size_t count)
{
    // With room for the persons added after a load, so that the first of
    // them does not move the whole table: pages never touched take no memory.
    m_entries.reserve(count + count / 8 + 16);
    // A surname and a first name take some twenty bytes.
    m_texts.reserve(count * 24);
}

std::uint32_t PersonEntries::storeText(const Record& record, bool firstNameFirst)
{
    char joined[2 * fieldLength + 1];
    const size_t length = joinedNames(record, firstNameFirst, joined);
    const size_t townLength = qstrnlen(record.town, fieldLength);
    if (m_texts.size() + 2 + length + townLength > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many persons for the list");
    const auto at = std::uint32_t(m_texts.size());
    m_texts.push_back(char(length));
    m_texts.insert(m_texts.end(), joined, joined + length);
    m_texts.push_back(char(townLength));
    m_texts.insert(m_texts.end(), record.town, record.town + townLength);
    return at;
}

void PersonEntries::append(const Record& record, bool firstNameFirst)
{
    touch();
    const std::uint32_t text = storeText(record, firstNameFirst);
    m_entries.push_back({ record.birthDate, record.nameDay, record.id, text });
}

void PersonEntries::insert(size_t row, const Record& record, bool firstNameFirst)
{
    touch();
    const std::uint32_t text = storeText(record, firstNameFirst);
    m_entries.insert(m_entries.begin() + std::ptrdiff_t(row), { record.birthDate, record.nameDay, record.id, text });
}

void PersonEntries::replace(size_t row, const Record& record, bool firstNameFirst)
{
    touch();
    const std::uint32_t text = storeText(record, firstNameFirst);
    m_entries[row] = { record.birthDate, record.nameDay, record.id, text };
}

void PersonEntries::move(size_t from, size_t to)
{
    touch();
    const auto at = m_entries.begin();
    if (from < to)
        std::rotate(at + std::ptrdiff_t(from), at + std::ptrdiff_t(from) + 1, at + std::ptrdiff_t(to) + 1);
    else if (to < from)
        std::rotate(at + std::ptrdiff_t(to), at + std::ptrdiff_t(from), at + std::ptrdiff_t(from) + 1);
}

void PersonEntries::erase(size_t row)
{
    touch();
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(row));
}

void PersonEntries::keep(const std::vector<bool>& keep)
{
    touch();
    size_t kept = 0;
    for (size_t row = 0; row < m_entries.size(); ++row)
        if (keep[row])
            m_entries[kept++] = m_entries[row];
    m_entries.resize(kept);
}

void PersonEntries::clear()
{
    touch();
    m_entries.clear();
    m_texts.clear();
}

QByteArrayView PersonEntries::textBytes(size_t row) const
{
    const char* start = m_texts.data() + m_entries[row].text;
    return QByteArrayView(start + 1, qsizetype(static_cast<unsigned char>(*start)));
}

QByteArrayView PersonEntries::townBytes(size_t row) const
{
    const QByteArrayView name = textBytes(row);
    const char* start = name.data() + name.size();
    return QByteArrayView(start + 1, qsizetype(static_cast<unsigned char>(*start)));
}

QString PersonEntries::text(size_t row) const
{
    return fromCp1250(textBytes(row));
}

QString PersonEntries::town(size_t row) const
{
    return fromCp1250(townBytes(row));
}

void PersonEntries::sortAlphabetically(const QLocale& locale)
{
    reorder(Collation(locale).order(
        size(), [&](size_t row) { return textBytes(row); }, [&](size_t row) { return text(row); }));
}

void PersonEntries::sortByAge(bool oldestFirst)
{
    reorder(ageOrderOf(
        size(), [&](size_t row) { return m_entries[row].birthDate; }, oldestFirst));
}

void PersonEntries::reorder(const std::vector<int>& order)
{
    touch();
    std::vector<Entry> arranged;
    arranged.reserve(m_entries.capacity());
    // The texts too, in the new order: a search reads them row by row, and
    // a million texts read in another order than they stand in memory cost
    // a cache miss each. The bytes of replaced texts are left behind.
    std::vector<char> texts;
    texts.reserve(m_texts.capacity());
    for (const int row : order) {
        Entry entry = m_entries[size_t(row)];
        entry.text = std::uint32_t(texts.size());
        for (const QByteArrayView bytes : { textBytes(size_t(row)), townBytes(size_t(row)) }) {
            texts.push_back(char(bytes.size()));
            texts.insert(texts.end(), bytes.begin(), bytes.end());
        }
        arranged.push_back(entry);
    }
    m_entries = std::move(arranged);
    m_texts = std::move(texts);
}
