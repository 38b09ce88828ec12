/*
 * Puts the result of an import into Czech text: the counts, a block for the changed persons and
 * one for the refused cards, each left out when empty, then the file problems and the warning.
 * Card names pass through shownName and the other outside texts through escapedControlCharacters
 * before they join a line. Each line ends with a line break, the last one too, which callers that
 * split the text must allow for.
 */
#include "exchange/importsummary.h"

#include "calendar/wordforms.h"
#include "exchange/controlcharacters.h"

namespace {
// The participle agrees with the count: «Odmítnuta 1 vizitka», «Odmítnuty
// 3 vizitky», «Odmítnuto 5 vizitek».
QString participle(qsizetype count, const QString& stem)
{
    // Gives the word alone; the number comes from persons() or cards() after it. With the stem
    // «Odmítnut», 1 gives «Odmítnuta», 3 «Odmítnuty» and 5 «Odmítnuto».
    return pluralForm(count, stem + u'a', stem + u'y', stem + u'o', true);
}

QString persons(qsizetype count)
{
    return pluralForm(count, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

QString cards(qsizetype count)
{
    return pluralForm(count, QStringLiteral("vizitka"), QStringLiteral("vizitky"), QStringLiteral("vizitek"));
}

// One piece of what is shown for `text` at `position`: a character, a
// surrogate pair, «⏎» for a line break or the escape of a control.
QString shownPiece(QStringView text, qsizetype& position)
{
    const QChar c = text[position++];
    if (c == u'\r' || c == u'\n') {
        // CR LF is one line break and gives one sign, so position moves past both.
        if (c == u'\r' && position < text.size() && text[position] == u'\n')
            ++position;
        return QStringLiteral("⏎");
    }
    if (c.isHighSurrogate() && position < text.size() && text[position].isLowSurrogate())
        return QString(c) + text[position++];
    return escapedControlCharacters(QStringView(&c, 1));
}
} // namespace

QString shownName(QStringView name)
{
    QString shown;
    for (qsizetype position = 0; position < name.size();) {
        const QString piece = shownPiece(name, position);
        // While text remains, one place is held back for «…». Of 61 letters, 59 are kept and «…»
        // is the 60th; a name of exactly 60 stays whole, as its last piece may use the held place.
        // A piece goes in whole or not at all, so an escape or surrogate pair is not split.
        if (shown.size() + piece.size() > maxShownNameLength - (position < name.size() ? 1 : 0)) {
            shown += u'…';
            break;
        }
        shown += piece;
    }
    return shown;
}

namespace {
void appendNotes(QString& text, const QList<CardNote>& notes)
{
    for (const CardNote& note : notes)
        text += QStringLiteral("  %1: %2\n").arg(shownName(note.name), escapedControlCharacters(note.text));
}
} // namespace

QString summaryText(const ImportSummary& summary)
{
    QString text = QStringLiteral("Vizitky: přidáno %1, aktualizováno %2, beze změny %3, odmítnuto %4.\n")
                       .arg(summary.added)
                       .arg(summary.updated)
                       .arg(summary.unchanged)
                       .arg(summary.refused.size());
    if (const qsizetype count = summary.changed.size(); count > 0) {
        text += QStringLiteral("Při převzetí %1 %2:\n")
                    .arg(participle(count, QStringLiteral("upraven")), persons(count));
        appendNotes(text, summary.changed);
    }
    if (const qsizetype count = summary.refused.size(); count > 0) {
        text += QStringLiteral("%1 %2:\n").arg(participle(count, QStringLiteral("Odmítnut")), cards(count));
        appendNotes(text, summary.refused);
    }
    // A file's name is the user's, and may hold anything.
    for (const QString& problem : summary.fileProblems)
        text += escapedControlCharacters(problem) + u'\n';
    if (!summary.warning.isEmpty())
        text += escapedControlCharacters(summary.warning) + u'\n';
    return text;
}
