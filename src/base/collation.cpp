/*
 * Opens an ICU collator for a locale, compares two names with it and turns many names into sort
 * keys laid end to end in one block. Comparison and keys use the same collator, so both give one
 * order. The alphabetical sort builds on the keys, while folding a text for searching needs no
 * collator.
 */
#include "base/collation.h"

#include <unicode/ucol.h>

#include <algorithm>

Collation::Collation(const QLocale& locale)
{
    // QCollator opens the locale by its BCP 47 name with '_' and sets these
    // attributes; a collator that cannot be opened gives every text an empty
    // key, as QCollator's does.
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
    m_collator = ucol_open(name.constData(), &status);
    // ICU's warnings, such as a fall back to a more general locale, are no failure, and the
    // collator is kept.
    if (U_FAILURE(status)) {
        m_collator = nullptr;
        return;
    }
    // Accents still tell names apart, spaces and punctuation count, and digits compare one by one:
    // «10» comes before «2».
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY}, // case ignored
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto& [attribute, value] : settings) {
        // ICU calls do nothing when handed a failed status, so without the reset one refused
        // setting would block those after it.
        status = U_ZERO_ERROR;
        ucol_setAttribute(m_collator, attribute, value, &status);
    }
}

Collation::~Collation()
{
    if (m_collator)
        ucol_close(m_collator);
}

// Each call adds one start and one prefix, so key i belongs to the i-th text appended.
void Collation::Keys::append(QStringView text)
{
    const size_t start = m_bytes.size();
    m_starts.push_back(start);
    int length = 0;
    if (m_collator) {
        const auto* characters = reinterpret_cast<const UChar*>(text.utf16());
        const auto count = int32_t(text.size());
        // A first guess at the size; when it is too small ICU returns the length needed and the
        // key is made again. `start` is an index because a resize may move the block.
        m_bytes.resize(start + size_t(16 + 3 * text.size()));
        length = ucol_getSortKey(m_collator, characters, count, m_bytes.data() + start, int32_t(m_bytes.size() - start));
        if (size_t(length) > m_bytes.size() - start) {
            m_bytes.resize(start + size_t(length));
            length = ucol_getSortKey(m_collator, characters, count, m_bytes.data() + start, length);
        }
    }
    // The length counts the key's closing 0 byte; without a collator the key is that byte alone.
    m_bytes.resize(start + size_t(std::max(length, 1)));
    m_bytes[m_bytes.size() - 1] = 0;
    // The first byte goes highest and short keys are filled with zeros: bytes 2A 10 00 give
    // 0x2A10000000000000.
    std::uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (start + i < m_bytes.size() ? m_bytes[start + i] : 0);
    m_prefixes.push_back(prefix);
}

int Collation::compare(QStringView a, QStringView b) const
{
    if (!m_collator)
        return 0;
    const UCollationResult result = ucol_strcoll(m_collator, reinterpret_cast<const UChar*>(a.utf16()),
        int32_t(a.size()), reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size()));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

QLocale collationLocale(const QLocale& userLocale)
{
    if (userLocale.language() == QLocale::C)
        return QLocale(QLocale::Czech, QLocale::Czechia);
    return userLocale;
}

std::vector<int> alphabeticalOrder(const std::vector<QString>& texts, const QLocale& locale)
{
    return Collation(locale).order(
        texts.size(), [&](size_t i) { return QStringView(texts[i]); },
        [&](size_t i) -> const QString& { return texts[i]; });
}

// Decomposing comes first, since only then is an accent a character of its own that can be
// removed. A letter without a decomposition, such as «ł», stays.
QString foldedText(QStringView text)
{
    QString result = text.toString().normalized(QString::NormalizationForm_D);
    result.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return result.toCaseFolded();
}
