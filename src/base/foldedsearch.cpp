#include "base/foldedsearch.h"

#include "base/collation.h"
#include "base/cp1250.h"

#include <QHash>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

// Each byte value's foldedText(), as codes of the characters folded texts
// hold: folding works character by character (a decomposition, its marks
// dropped, the case folded), so a text folds as its bytes do one by one.
class FoldTable {
public:
    static constexpr size_t longestFold = 4;

    FoldTable()
    {
        for (int value = 0; value < 256; ++value) {
            const char byte = char(value);
            const QString folded = foldedText(fromCp1250(QByteArrayView(&byte, 1)));
            if (size_t(folded.size()) > longestFold)
                throw std::logic_error("a folded byte longer than the table holds");
            Fold& fold = m_folds[size_t(value)];
            for (const QChar c : folded) {
                auto code = m_codes.constFind(c.unicode());
                if (code == m_codes.constEnd()) {
                    if (m_codes.size() == 255)
                        throw std::logic_error("more folded characters than codes");
                    code = m_codes.insert(c.unicode(), char(m_codes.size() + 1));
                }
                fold.codes[fold.length++] = *code;
            }
        }
    }

    // Appends the codes of `byte` at `out`; gives how many.
    size_t fold(unsigned char byte, char* out) const
    {
        const Fold& fold = m_folds[byte];
        std::memcpy(out, fold.codes.data(), longestFold);
        return fold.length;
    }

    // The code of a character of a folded text, or 0.
    [[nodiscard]] char codeOf(QChar c) const { return m_codes.value(c.unicode(), 0); }

private:
    struct Fold {
        std::array<char, longestFold> codes {};
        std::uint8_t length = 0;
    };
    std::array<Fold, 256> m_folds {};
    QHash<char16_t, char> m_codes;
};

const FoldTable& foldTable()
{
    static const FoldTable table;
    return table;
}

} // namespace

FoldedSearch::FoldedSearch(QStringView text)
    : m_folded(foldedText(text))
{
    const FoldTable& table = foldTable();
    m_codes.reserve(size_t(m_folded.size()));
    for (const QChar c : m_folded) {
        const char code = table.codeOf(c);
        m_codable = m_codable && code != 0;
        m_codes.push_back(code);
    }
}

bool FoldedSearch::isIn(QByteArrayView cp1250) const
{
    if (m_folded.isEmpty())
        return true;
    if (!m_codable)
        return false;
    const FoldTable& table = foldTable();
    // A record's names fit: two fields and a blank, each byte at most longestFold codes.
    std::array<char, 1024 * FoldTable::longestFold> codes;
    if (size_t(cp1250.size()) > codes.size() / FoldTable::longestFold - 1)
        return foldedText(fromCp1250(cp1250)).contains(m_folded);
    size_t length = 0;
    for (const char byte : cp1250)
        length += table.fold(static_cast<unsigned char>(byte), codes.data() + length);
    return std::string_view(codes.data(), length).find(m_codes) != std::string_view::npos;
}
