#include "store/listorder.h"

#include "store/cp1250.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

[[nodiscard]] size_t textLength(const TextField& field)
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, fieldLength));
    return end ? size_t(end - field) : size_t(fieldLength);
}

template <typename TextAt>
std::vector<int> alphabeticalOrderOf(size_t count, TextAt textAt, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(textAt(i)));
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

// The bytes of entryText(), joined into `out` (2 * fieldLength + 1 bytes); gives their count.
size_t joinedNames(const Record& record, bool firstNameFirst, char* out)
{
    const TextField& first = firstNameFirst ? record.firstName : record.lastName;
    const TextField& second = firstNameFirst ? record.lastName : record.firstName;
    const size_t firstLength = textLength(first);
    const size_t secondLength = textLength(second);
    std::memcpy(out, first, firstLength);
    out[firstLength] = ' ';
    std::memcpy(out + firstLength + 1, second, secondLength);
    return firstLength + 1 + secondLength;
}

} // namespace

QString entryText(const Record& record, bool firstNameFirst)
{
    // Joined as bytes, so the text is decoded and allocated once.
    char joined[2 * fieldLength + 1];
    const size_t length = joinedNames(record, firstNameFirst, joined);
    return fromCp1250(QByteArrayView(joined, qsizetype(length)));
}

QLocale collationLocale(const QLocale& userLocale)
{
    if (userLocale.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return userLocale;
}

std::vector<int> alphabeticalOrder(const std::vector<QString>& texts, const QLocale& locale)
{
    return alphabeticalOrderOf(texts.size(), [&](size_t i) -> const QString& { return texts[i]; }, locale);
}

std::vector<int> orderByAge(const std::vector<double>& dates, bool oldestFirst)
{
    const size_t n = dates.size();
    // at[place]: the date now at a place; place[i]: where date i now is.
    std::vector<int> at(n);
    std::iota(at.begin(), at.end(), 0);
    if (n < 2)
        return at;
    std::vector<int> place = at;

    // The dates in ascending order of their keys, equal keys together.
    std::vector<std::pair<double, int>> byKey(n);
    for (size_t i = 0; i < n; ++i) {
        const double date = std::isnan(dates[i]) ? 0.0 : dates[i];
        // From the youngest the greatest date comes first: negate, so one order serves both.
        byKey[i] = { oldestFirst ? date : -date, int(i) };
    }
    std::sort(byKey.begin(), byKey.end());

    // The selection sort takes the dates of the smallest key remaining one by
    // one, each time the first of them at or after the place it fills, and
    // swaps it there. Those dates only move when taken and the dates swapped
    // away from the front land behind the place being filled, so the k-th
    // date taken is the one that stood at the k-th of their places when the
    // first was taken.
    std::vector<int> places;
    size_t filled = 0;
    for (size_t first = 0; first < n;) {
        size_t end = first + 1;
        while (end < n && byKey[end].first == byKey[first].first)
            ++end;
        places.clear();
        for (size_t k = first; k < end; ++k)
            places.push_back(place[size_t(byKey[k].second)]);
        std::sort(places.begin(), places.end());
        for (const int from : places) {
            if (size_t(from) != filled) {
                std::swap(at[filled], at[size_t(from)]);
                place[size_t(at[filled])] = int(filled);
                place[size_t(at[size_t(from)])] = from;
            }
            ++filled;
        }
        first = end;
    }
    return at;
}

void PersonEntries::reserve(size_t count)
{
    m_entries.reserve(count);
    // A surname and a first name take some twenty bytes.
    m_texts.reserve(count * 24);
}

void PersonEntries::append(const Record& record, bool firstNameFirst)
{
    char joined[2 * fieldLength + 1];
    const size_t length = joinedNames(record, firstNameFirst, joined);
    if (m_texts.size() + 1 + length > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many persons for the list");
    m_entries.push_back({ record.birthDate, record.id, std::uint32_t(m_texts.size()) });
    m_texts.push_back(char(length));
    m_texts.insert(m_texts.end(), joined, joined + length);
}

QByteArrayView PersonEntries::textBytes(size_t row) const
{
    const char* start = m_texts.data() + m_entries[row].text;
    return QByteArrayView(start + 1, qsizetype(static_cast<unsigned char>(*start)));
}

QString PersonEntries::text(size_t row) const
{
    return fromCp1250(textBytes(row));
}

void PersonEntries::sortAlphabetically(const QLocale& locale)
{
    std::vector<int> order = alphabeticalOrderOf(size(), [&](size_t row) { return text(row); }, locale);
    arrange(order);
}

void PersonEntries::sortByAge(bool oldestFirst)
{
    std::vector<double> dates;
    dates.reserve(size());
    for (const Entry& entry : m_entries)
        dates.push_back(entry.birthDate);
    std::vector<int> order = orderByAge(dates, oldestFirst);
    dates = {};
    arrange(order);
}

void PersonEntries::arrange(std::vector<int>& order)
{
    std::vector<Entry> arranged;
    arranged.reserve(m_entries.size());
    for (const int row : order)
        arranged.push_back(m_entries[size_t(row)]);
    m_entries = std::move(arranged);
}
