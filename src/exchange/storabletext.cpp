/*
 * Makes a text fit a record field and reports in flags what was lost on the way. The order of
 * steps matters: the losses are noted while the original characters are still there, and the
 * length is checked last, because transcription can make a text longer.
 */
#include "exchange/storabletext.h"

#include "exchange/controlcharacters.h"

#include "base/cp1250.h"
#include "base/transcription.h"
#include "store/person.h"

#include <QStringList>

namespace {
QString withoutLineBreaks(QStringView text)
{
    // Empty lines leave no stray commas: "a\n\nb\n" becomes "a, b".
    QStringList lines;
    for (QStringView line : text.split(u'\n', Qt::SkipEmptyParts))
        lines.append(line.toString());
    return lines.join(QStringLiteral(", "));
}

// Tells the letters of another script, with the marks on them, from what is
// replaced.
void noteUnstorable(QStringView text, StorableText& result)
{
    // True while the marks that follow belong to a letter of another script; they go with that
    // letter and do not count as replaced.
    bool onOtherScript = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype start = i;
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (isOtherScript(codePoint)) {
            result.transcribed = onOtherScript = true;
        } else if (!onOtherScript || !QChar::isMark(codePoint)) {
            // The slice covers both halves of a surrogate pair.
            result.replaced = result.replaced || !isStorable(text.sliced(start, i + 1 - start));
            onOtherScript = false;
        }
    }
}
} // namespace

StorableText storableText(QStringView text)
{
    StorableText result { text.contains(u'\n') ? withoutLineBreaks(text) : text.toString() };
    if (hasControlCharacters(result.text)) {
        result.text = withoutControlCharacters(result.text);
        result.controls = true;
    }
    if (!isStorable(result.text)) {
        noteUnstorable(result.text, result);
        result.text = czechTranscription(result.text);
    }
    // Every character Windows-1250 holds is one UTF-16 unit and one byte.
    if (result.text.size() > fieldLength) {
        result.text.truncate(fieldLength);
        result.cut = true;
    }
    return result;
}
