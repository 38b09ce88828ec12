#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

struct UCollator;

// How names are put in alphabetical order: by ICU with the rules and settings
// QCollator uses for the locale with case ignored, so that the order is the
// one QCollator::compare() gives. Every sort of names goes through here.

// The locale whose collation orders the names: the user's, but Czech when
// the user has none (C or POSIX), since every name in the file is Czech.
[[nodiscard]] QLocale collationLocale(const QLocale& userLocale = QLocale::system());

class Collation
{
public:
    explicit Collation(const QLocale& locale = collationLocale());
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // Below, at or above 0 as `a` sorts before, with or after `b`.
    [[nodiscard]] int compare(QStringView a, QStringView b) const;

    // The positions of `count` texts in alphabetical order; equal texts keep
    // their given order. sameAt(i) gives a view of text i in which equal
    // texts are equal (a QStringView, or the Windows-1250 bytes), textAt(i)
    // the text itself.
    template <typename SameAt, typename TextAt>
    [[nodiscard]] std::vector<int> order(size_t count, SameAt sameAt, TextAt textAt) const;

private:
    // The collation keys of many texts in one block, for sorting a million
    // names without an allocation and a pointer per key.
    class Keys
    {
    public:
        explicit Keys(UCollator* collator)
            : m_collator(collator)
        {
        }
        void append(QStringView text);
        // The first eight bytes of key i as one number: keys whose numbers
        // differ compare as those numbers do.
        [[nodiscard]] std::uint64_t prefix(size_t i) const { return m_prefixes[i]; }
        [[nodiscard]] int compare(size_t a, size_t b) const
        {
            return std::strcmp(reinterpret_cast<const char*>(m_bytes.data() + m_starts[a]),
                               reinterpret_cast<const char*>(m_bytes.data() + m_starts[b]));
        }

    private:
        UCollator* m_collator;
        std::vector<std::uint8_t> m_bytes;
        std::vector<size_t> m_starts;
        std::vector<std::uint64_t> m_prefixes;
    };

    struct ViewHash {
        size_t operator()(QStringView text) const { return qHash(text); }
        size_t operator()(QByteArrayView bytes) const { return qHash(bytes); }
    };

    UCollator* m_collator = nullptr;
};

// Lower case without diacritics, for finding a text as a reader would:
// «Šárka» becomes «sarka». The search of the list and of the name-day
// calendar compare texts so.
[[nodiscard]] QString foldedText(QStringView text);

// The positions of `texts` in alphabetical order by the collation of `locale`.
[[nodiscard]] std::vector<int> alphabeticalOrder(const std::vector<QString>& texts,
                                                 const QLocale& locale = collationLocale());

template <typename SameAt, typename TextAt>
std::vector<int> Collation::order(size_t count, SameAt sameAt, TextAt textAt) const
{
    // Names repeat: each distinct text gets one collation key, which costs
    // far more to make than to find again (bench_commands times both at a
    // million persons: some 30 times faster).
    using View = decltype(sameAt(size_t(0)));
    std::unordered_map<View, int, ViewHash> distinct;
    std::vector<int> textOf(count);
    Keys keys(m_collator);
    for (size_t i = 0; i < count; ++i) {
        const auto [at, added] = distinct.try_emplace(sameAt(i), int(distinct.size()));
        if (added)
            keys.append(textAt(i));
        textOf[i] = at->second;
    }
    const size_t texts = distinct.size();

    // The distinct texts in collation order: the keys' first bytes beside the
    // text, so that most comparisons end without a look into the keys.
    struct Item {
        std::uint64_t prefix;
        int text;
    };
    std::vector<Item> items(texts);
    for (size_t t = 0; t < texts; ++t)
        items[t] = {keys.prefix(t), int(t)};
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : keys.compare(size_t(a.text), size_t(b.text)) < 0;
    });
    // Texts that collate equal (they differ in case only) share a rank.
    std::vector<int> rank(texts);
    int ranks = 0;
    for (size_t k = 0; k < texts; ++k) {
        if (k > 0 && keys.compare(size_t(items[k - 1].text), size_t(items[k].text)) != 0)
            ++ranks;
        rank[size_t(items[k].text)] = ranks;
    }

    // The positions counted into place by rank: equal texts keep their given
    // order, and the pass is linear in the persons.
    std::vector<size_t> start(size_t(ranks) + 2, 0);
    for (size_t i = 0; i < count; ++i)
        ++start[size_t(rank[size_t(textOf[i])]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(count);
    for (size_t i = 0; i < count; ++i)
        order[start[size_t(rank[size_t(textOf[i])])]++] = int(i);
    return order;
}
