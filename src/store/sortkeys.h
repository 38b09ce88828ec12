#pragma once

#include "store/largeallocator.h"

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <vector>

struct UCollator;

// The collation keys of many texts in one block, for sorting a million names
// without an allocation and a pointer per key. They are made by ICU with the
// rules and settings QCollator uses for `locale` with case ignored, so that
// they order texts exactly as QCollator::compare() does.
class SortKeys
{
public:
    explicit SortKeys(const QLocale& locale);
    ~SortKeys();
    SortKeys(const SortKeys&) = delete;
    SortKeys& operator=(const SortKeys&) = delete;

    void append(QStringView text);

    // The first eight bytes of key i as one number: keys whose numbers differ
    // compare as those numbers do.
    [[nodiscard]] std::uint64_t prefix(size_t i) const { return m_prefixes[i]; }
    // Below, at or above 0 as key a sorts before, with or after key b.
    [[nodiscard]] int compare(size_t a, size_t b) const
    {
        return std::strcmp(reinterpret_cast<const char*>(m_bytes.data() + m_starts[a]),
                           reinterpret_cast<const char*>(m_bytes.data() + m_starts[b]));
    }

private:
    UCollator* m_collator = nullptr;
    std::vector<std::uint8_t, LargeAllocator<std::uint8_t>> m_bytes;
    std::vector<size_t, LargeAllocator<size_t>> m_starts;
    std::vector<std::uint64_t, LargeAllocator<std::uint64_t>> m_prefixes;
};
