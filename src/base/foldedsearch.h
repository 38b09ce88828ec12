#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string>

// A search text found in Windows-1250 texts as foldedText() of both finds it
// («novak» in «Nováková»), without a QString made of each text: the bytes
// are folded by a table of the 256 byte values, made once, so that a search
// through a million names is one pass over their bytes.
class FoldedSearch {
public:
    FoldedSearch() = default;
    // `text` is folded by foldedText().
    explicit FoldedSearch(QStringView text);

    [[nodiscard]] bool isEmpty() const { return m_folded.isEmpty(); }
    [[nodiscard]] const QString& folded() const { return m_folded; }

    // Whether foldedText(fromCp1250(bytes)) contains the folded search text.
    [[nodiscard]] bool isIn(QByteArrayView cp1250) const;

private:
    QString m_folded;
    // The folded text in the table's codes; without them when it holds a
    // character no folded Windows-1250 text holds.
    std::string m_codes;
    bool m_codable = true;
};
