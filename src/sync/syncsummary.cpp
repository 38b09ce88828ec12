#include "sync/syncsummary.h"

#include "calendar/wordforms.h"

QString SyncSummary::text() const
{
    const QString conflictPart = conflicts == 0
        ? QStringLiteral("konflikty 0")
        : pluralForm(conflicts, QStringLiteral("konflikt"), QStringLiteral("konflikty"), QStringLiteral("konfliktů"))
            + QStringLiteral(" (viz sync.log)");
    return QStringLiteral("staženo %1, odesláno %2, smazáno %3, %4")
        .arg(downloaded)
        .arg(uploaded)
        .arg(deleted)
        .arg(conflictPart);
}
