#pragma once

#include <QString>
#include <QStringView>

// A text from another program made fit for a 50-byte Windows-1250 field of a
// record, or as close to fit as it can be made.
struct StorableText {
    QString text;
    // Characters were replaced or dropped: a letter Windows-1250 lacks by its
    // base letter ("Ñ" → "N"), a combining mark the code page lacks.
    bool replaced = false;
    // The text was longer than the field and was cut.
    bool cut = false;
};

// Line breaks become ", " (a field holds one line); a character Windows-1250
// cannot hold is replaced by the nearest letter it can, found by taking the
// character's combining marks off one by one ("ấ" → "â" is not in the code
// page, → "a"); a character without such a letter (Cyrillic, Greek, CJK)
// stays, so that the caller's check can refuse the text. The result is cut
// at a character boundary to the field's 50 bytes (one byte per character).
[[nodiscard]] StorableText storableText(QStringView text);
