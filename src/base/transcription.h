#pragma once

#include <QString>
#include <QStringView>

// A text written in Latin letters that Windows-1250 holds, as a Czech reader
// would write it. What Windows-1250 holds stays as it is; Cyrillic and Greek
// are transcribed by the Czech rules (the table at the top of
// transcription.cpp); other scripts go through ICU's Any-Latin. A letter the
// code page lacks becomes its nearest letter ("ấ" → "â" is not in the code
// page, → "a"; "ø" → "o"); what has no such letter (an emoji) is dropped.
[[nodiscard]] QString czechTranscription(QStringView text);

// A character of a script other than Latin (Cyrillic, Greek, Han, Arabic...),
// which czechTranscription writes in Latin rather than replaces.
[[nodiscard]] bool isOtherScript(char32_t codePoint);
