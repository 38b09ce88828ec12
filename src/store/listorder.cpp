#include "store/listorder.h"

#include "store/cp1250.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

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

// Puts items[order[i]] at place i, moving each item once and without a
// second vector of them; `order` is used up.
template <typename T>
void arrange(std::vector<T>& items, std::vector<int>& order)
{
    for (size_t start = 0; start < items.size(); ++start) {
        if (order[start] < 0 || size_t(order[start]) == start)
            continue;
        T held = std::move(items[start]);
        size_t at = start;
        for (;;) {
            const auto from = size_t(order[at]);
            order[at] = -1;
            if (from == start) {
                items[at] = std::move(held);
                break;
            }
            items[at] = std::move(items[from]);
            at = from;
        }
    }
}

// A tournament over the places of the list: each inner node holds the key
// and place that win its range, a smaller key winning and a tie going to the
// lower place, which is what the selection sort's strict comparison does.
// Places already sorted leave the tournament, so the root is always the
// next place's winner.
class Tournament
{
public:
    explicit Tournament(const std::vector<double>& keys)
    {
        while (m_leafCount < keys.size())
            m_leafCount *= 2;
        m_tree.assign(2 * m_leafCount, none);
        for (size_t i = 0; i < keys.size(); ++i)
            m_tree[m_leafCount + i] = { keys[i], std::uint32_t(i) };
        for (size_t node = m_leafCount - 1; node >= 1; --node)
            m_tree[node] = winner(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    [[nodiscard]] size_t winner() const { return m_tree[1].place; }

    // The winner is swapped into `sorted`, the first place still in the
    // tournament, which leaves it; the key it held moves to the winner's place.
    void swapIntoPlace(size_t sorted)
    {
        const size_t won = m_tree[1].place;
        if (won != sorted) {
            m_tree[m_leafCount + won].key = m_tree[m_leafCount + sorted].key;
            updatePath(won);
        }
        m_tree[m_leafCount + sorted] = none;
        updatePath(sorted);
    }

private:
    struct Node {
        double key;
        std::uint32_t place;
    };
    static constexpr Node none { std::numeric_limits<double>::infinity(), std::numeric_limits<std::uint32_t>::max() };

    [[nodiscard]] static Node winner(const Node& a, const Node& b)
    {
        if (b.key < a.key || (b.key == a.key && b.place < a.place))
            return b;
        return a;
    }

    void updatePath(size_t place)
    {
        for (size_t node = (place + m_leafCount) / 2; node >= 1; node /= 2)
            m_tree[node] = winner(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    size_t m_leafCount = 1;
    std::vector<Node> m_tree;
};

} // namespace

QString entryText(const Record& record, bool firstNameFirst)
{
    const TextField& first = firstNameFirst ? record.firstName : record.lastName;
    const TextField& second = firstNameFirst ? record.lastName : record.firstName;
    // Joined as bytes, so the text is decoded and allocated once.
    char joined[2 * fieldLength + 1];
    const size_t firstLength = textLength(first);
    const size_t secondLength = textLength(second);
    std::memcpy(joined, first, firstLength);
    joined[firstLength] = ' ';
    std::memcpy(joined + firstLength + 1, second, secondLength);
    return fromCp1250(QByteArrayView(joined, qsizetype(firstLength + 1 + secondLength)));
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
    std::vector<int> table(n);
    std::iota(table.begin(), table.end(), 0);
    if (n < 2)
        return table;
    std::vector<double> keys(n);
    for (size_t i = 0; i < n; ++i) {
        const double date = std::isnan(dates[i]) ? 0.0 : dates[i];
        // From the youngest the greatest date wins: negate, so one tree serves both.
        keys[i] = oldestFirst ? date : -date;
    }
    Tournament tournament(keys);
    keys = {};
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t m = tournament.winner();
        tournament.swapIntoPlace(i);
        std::swap(table[i], table[m]);
    }
    return table;
}

PersonEntry personEntry(const Record& record, bool firstNameFirst)
{
    return { entryText(record, firstNameFirst), record.birthDate, record.id };
}

void sortAlphabetically(std::vector<PersonEntry>& entries, const QLocale& locale)
{
    std::vector<int> order
        = alphabeticalOrderOf(entries.size(), [&](size_t i) -> const QString& { return entries[i].text; }, locale);
    arrange(entries, order);
}

void sortByAge(std::vector<PersonEntry>& entries, bool oldestFirst)
{
    std::vector<double> dates;
    dates.reserve(entries.size());
    for (const PersonEntry& entry : entries)
        dates.push_back(entry.birthDate);
    std::vector<int> order = orderByAge(dates, oldestFirst);
    dates = {};
    arrange(entries, order);
}
