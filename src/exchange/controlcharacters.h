#pragma once

#include <QString>
#include <QStringView>

// The characters that steer a terminal instead of being shown: C0 but for TAB,
// DEL and C1. A name from a card holding them could clear the screen or set the
// window title of whoever reads the import summary.
[[nodiscard]] constexpr bool isControlCharacter(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7f && c <= 0x9f);
}

[[nodiscard]] bool hasControlCharacters(QStringView text, bool keepTab = false);

// `text` without those characters; a TAB becomes a blank unless kept.
[[nodiscard]] QString withoutControlCharacters(QStringView text, bool keepTab = false);

// `text` with each of them written as «\x1b», for a terminal.
[[nodiscard]] QString escapedControlCharacters(QStringView text);
