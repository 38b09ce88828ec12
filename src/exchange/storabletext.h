#pragma once

#include <QString>
#include <QStringView>

// A text from another program made fit for a 50-byte Windows-1250 field of a
// record.
struct StorableText {
    QString text;
    // Characters were replaced or dropped: a letter Windows-1250 lacks by its
    // base letter ("Ñ" → "N", "ø" → "o"), a combining mark the code page
    // lacks, a sign without a letter (an emoji).
    bool replaced = false;
    // Letters of another script were written in Latin ("Пётр" → "Pjotr").
    bool transcribed = false;
    // Control characters were dropped, a TAB became a blank.
    bool controls = false;
    // The text was longer than the field and was cut.
    bool cut = false;
};

// Line breaks become ", " (a field holds one line), control characters are
// dropped (controlcharacters.h); what Windows-1250 cannot
// hold is written as czechTranscription writes it. The result is cut at a
// character boundary to the field's 50 bytes (one byte per character).
[[nodiscard]] StorableText storableText(QStringView text);
