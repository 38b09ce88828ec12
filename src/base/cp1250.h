#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one place where the program's stored texts (records, svatky.txt) cross
// between Windows-1250 bytes and QString. The mapping is total and exact in
// both directions for all 256 byte values: the five values the code page
// leaves unassigned map to the C1 control characters of the same number.

[[nodiscard]] QString fromCp1250(QByteArrayView bytes);

// Gives nullopt when the text holds a character Windows-1250 cannot store.
[[nodiscard]] std::optional<QByteArray> toCp1250(QStringView text);

// Index of the first character that cannot be stored, or -1.
[[nodiscard]] qsizetype firstUnstorable(QStringView text);

[[nodiscard]] inline bool isStorable(QStringView text)
{
    return firstUnstorable(text) < 0;
}
