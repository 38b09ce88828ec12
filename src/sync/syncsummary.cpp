/*
 * Puts the counts of a finished sync into one Czech status line, to which the calendar's own line
 * is joined if the calendar was asked for.
 */
#include "sync/syncsummary.h"

#include "calendar/wordforms.h"

QString SyncSummary::text() const
{
    // Zero is written out by hand, without the pointer to sync.log.
    const QString conflictPart = conflicts == 0
        ? QStringLiteral("konflikty 0")
        : pluralForm(conflicts, QStringLiteral("konflikt"), QStringLiteral("konflikty"), QStringLiteral("konfliktů"))
            + QStringLiteral(" (viz sync.log)");
    const QString cards = QStringLiteral("staženo %1, odesláno %2, smazáno %3, %4")
                              .arg(downloaded)
                              .arg(uploaded)
                              .arg(deleted)
                              .arg(conflictPart);
    return calendar.asked ? cards + QStringLiteral("; ") + calendar.text() : cards;
}

QString CalendarSummary::text() const
{
    // Of events (události), feminine.
    QStringList parts;
    if (added > 0)
        parts += pluralForm(added, QStringLiteral("přidána"), QStringLiteral("přidány"), QStringLiteral("přidáno"));
    if (changed > 0)
        parts += pluralForm(changed, QStringLiteral("změněna"), QStringLiteral("změněny"), QStringLiteral("změněno"));
    if (removed > 0)
        parts += pluralForm(removed, QStringLiteral("odebrána"), QStringLiteral("odebrány"), QStringLiteral("odebráno"));
    // "beze změn" needs both no counts and no problems; otherwise a failed publish would read as
    // nothing to do.
    QString line = QStringLiteral("kalendář: ")
        + (parts.isEmpty() && problems.isEmpty() ? QStringLiteral("beze změn") : parts.join(QStringLiteral(", ")));
    // Just the first problem fits the line. The dash is left out when no counts precede it.
    if (!problems.isEmpty())
        line += (parts.isEmpty() ? QString() : QStringLiteral(" – ")) + problems.first();
    return line;
}
