#include "store/listorder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <numeric>

QString entryText(const Record& record, bool firstNameFirst)
{
    const QString name = fieldText(record.firstName);
    const QString lastName = fieldText(record.lastName);
    return firstNameFirst ? name + u' ' + lastName : lastName + u' ' + name;
}

QLocale collationLocale(const QLocale& userLocale)
{
    if (userLocale.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return userLocale;
}

std::vector<int> alphabeticalOrder(const std::vector<QString>& texts, const QLocale& locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(collator.sortKey(text));
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

namespace {

// A tournament over the positions of the table: each inner node holds the
// position that wins its range, a smaller key winning and a tie going to the
// lower position, which is what the selection sort's strict comparison does.
class Tournament
{
public:
    explicit Tournament(std::vector<double> keys)
        : m_keys(std::move(keys))
    {
        m_leafCount = 1;
        while (m_leafCount < m_keys.size())
            m_leafCount *= 2;
        m_tree.assign(2 * m_leafCount, none);
        for (size_t i = 0; i < m_keys.size(); ++i)
            m_tree[m_leafCount + i] = i;
        for (size_t node = m_leafCount - 1; node >= 1; --node)
            m_tree[node] = winner(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    // The winner of the positions from `od` to the end. A win is decided by
    // (key, position), which does not depend on the order of the pieces.
    [[nodiscard]] size_t winnerFrom(size_t from) const
    {
        size_t best = none;
        for (size_t l = from + m_leafCount, r = m_keys.size() + m_leafCount; l < r; l /= 2, r /= 2) {
            if (l & 1)
                best = winner(best, m_tree[l++]);
            if (r & 1)
                best = winner(best, m_tree[--r]);
        }
        return best;
    }

    void swapPositions(size_t a, size_t b)
    {
        std::swap(m_keys[a], m_keys[b]);
        updatePath(a);
        updatePath(b);
    }

private:
    static constexpr size_t none = size_t(-1);

    [[nodiscard]] size_t winner(size_t a, size_t b) const
    {
        if (a == none)
            return b;
        if (b == none)
            return a;
        if (m_keys[b] < m_keys[a] || (m_keys[b] == m_keys[a] && b < a))
            return b;
        return a;
    }

    void updatePath(size_t position)
    {
        for (size_t node = (position + m_leafCount) / 2; node >= 1; node /= 2)
            m_tree[node] = winner(m_tree[2 * node], m_tree[2 * node + 1]);
    }

    std::vector<double> m_keys;
    size_t m_leafCount = 1;
    std::vector<size_t> m_tree;
};

} // namespace

std::vector<int> orderByAge(const std::vector<double>& data, bool oldestFirst)
{
    const size_t n = data.size();
    std::vector<double> keys(n);
    for (size_t i = 0; i < n; ++i) {
        const double date = std::isnan(data[i]) ? 0.0 : data[i];
        // From the youngest the greatest date wins: negate, so one tree serves both.
        keys[i] = oldestFirst ? date : -date;
    }
    std::vector<int> table(n);
    std::iota(table.begin(), table.end(), 0);
    if (n < 2)
        return table;
    Tournament tournament(std::move(keys));
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t m = tournament.winnerFrom(i);
        if (m != i) {
            tournament.swapPositions(i, m);
            std::swap(table[i], table[m]);
        }
    }
    return table;
}
