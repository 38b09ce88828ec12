/*
 * Tests, cleans or escapes a text one UTF-16 unit at a time by the rule of isControlCharacter,
 * under which line breaks count as controls too, while each function treats TAB in its own way.
 */
#include "exchange/controlcharacters.h"

#include <algorithm>

bool hasControlCharacters(QStringView text, bool keepTab)
{
    return std::any_of(text.cbegin(), text.cend(),
        [keepTab](QChar c) { return (c == u'\t' && !keepTab) || isControlCharacter(c.unicode()); });
}

QString withoutControlCharacters(QStringView text, bool keepTab)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // isControlCharacter does not count TAB, so without this branch it would stay in the text
        // as it is.
        if (c == u'\t')
            result.append(keepTab ? c : QChar(u' '));
        else if (!isControlCharacter(c.unicode()))
            result.append(c);
    }
    return result;
}

QString escapedControlCharacters(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Two hex digits are enough, as the highest control is 0x9f: 0x07 becomes \x07.
        if (isControlCharacter(c.unicode()))
            result.append(QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')));
        else
            result.append(c);
    }
    return result;
}
