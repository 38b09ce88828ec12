#include "exchange/importsummary.h"

#include "calendar/wordforms.h"

namespace {
// The participle agrees with the count: «Odmítnuta 1 vizitka», «Odmítnuty
// 3 vizitky», «Odmítnuto 5 vizitek».
QString participle(qsizetype count, const QString& stem)
{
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

void appendNotes(QString& text, const QList<CardNote>& notes)
{
    for (const CardNote& note : notes)
        text += QStringLiteral("  %1: %2\n").arg(note.name, note.text);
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
    for (const QString& problem : summary.fileProblems)
        text += problem + u'\n';
    if (!summary.warning.isEmpty())
        text += summary.warning + u'\n';
    return text;
}
