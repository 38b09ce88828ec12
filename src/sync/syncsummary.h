#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What a finished sync did.
struct SyncSummary {
    int downloaded = 0;
    int uploaded = 0;
    int deleted = 0;
    int conflicts = 0;
    // Cards one side could not take, each with its reason; the rest went on.
    QStringList problems;

    // «staženo 2, odesláno 1, smazáno 0, konflikty 0»; with conflicts the
    // last part is «1 konflikt (viz sync.log)».
    [[nodiscard]] QString text() const;
};
Q_DECLARE_METATYPE(SyncSummary)
