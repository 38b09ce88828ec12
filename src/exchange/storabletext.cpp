#include "exchange/storabletext.h"

#include "base/cp1250.h"
#include "store/person.h"

#include <QList>
#include <QStringList>

namespace {
bool isMark(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// The character with its marks taken off from the last until Windows-1250
// holds what is left; empty when nothing is left that it holds.
QString nearestStorable(QStringView character)
{
    QString decomposed = character.toString().normalized(QString::NormalizationForm_D);
    while (decomposed.size() > 1 && isMark(decomposed.back().unicode())) {
        decomposed.chop(1);
        const QString composed = decomposed.normalized(QString::NormalizationForm_C);
        if (isStorable(composed))
            return composed;
    }
    return {};
}

QString withoutLineBreaks(QStringView text)
{
    QStringList lines;
    for (QStringView line : text.split(u'\n', Qt::SkipEmptyParts))
        lines.append(line.toString());
    return lines.join(QStringLiteral(", "));
}

QString replacedCharacters(const QString& text)
{
    // Composed first, so that a letter written as base letter and mark finds
    // its one storable character ("e" + U+0301 → "é").
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const qsizetype length = composed[i].isHighSurrogate() && i + 1 < composed.size() ? 2 : 1;
        const QStringView character = QStringView(composed).sliced(i, length);
        i += length - 1;
        if (isStorable(character)) {
            result.append(character);
            continue;
        }
        const char32_t codePoint
            = length == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (isMark(codePoint))
            continue;
        const QString nearest = nearestStorable(character);
        result.append(nearest.isEmpty() ? character.toString() : nearest);
    }
    return result;
}
} // namespace

StorableText storableText(QStringView text)
{
    StorableText result { text.contains(u'\n') ? withoutLineBreaks(text) : text.toString() };
    if (!isStorable(result.text)) {
        const QString replaced = replacedCharacters(result.text);
        result.replaced = replaced != result.text;
        result.text = replaced;
    }
    if (result.text.size() > fieldLength) {
        qsizetype length = fieldLength;
        if (result.text[length - 1].isHighSurrogate())
            --length;
        result.text.truncate(length);
        result.cut = true;
    }
    return result;
}
