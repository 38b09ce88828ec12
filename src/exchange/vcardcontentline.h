#pragma once

#include "exchange/vcard.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

struct VCardLineOptions {
    // Parameter values use RFC 6868 caret escapes (^n, ^^, ^') only in 4.0.
    bool caretEscapes = false;
    // A 4.0 card is UTF-8 whatever its bytes: no fallback charset applies.
    bool utf8 = false;
    QByteArray fallbackCharset;
    qsizetype maxListItems = 64;
};

// One unfolded content line to a decoded property; nullopt when the line is
// not a property (no colon, or a name no writer would produce). Bytes that
// should be UTF-8 and are not are read as U+FFFD and set `invalidUtf8`.
[[nodiscard]] std::optional<VCardProperty> parseContentLine(
    QByteArrayView line, const VCardLineOptions& options, bool* invalidUtf8 = nullptr);

[[nodiscard]] QByteArray decodeQuotedPrintable(QByteArrayView encoded);
// Resolves \\ \, \; \: \n \N; any other backslash stays as written.
[[nodiscard]] QString unescapeText(QStringView text);
// Splits at semicolons not preceded by a backslash and unescapes each part;
// parts beyond maxParts stay joined in the last one.
[[nodiscard]] QStringList splitComponents(QStringView text, qsizetype maxParts);
