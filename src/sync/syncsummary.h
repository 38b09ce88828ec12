#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// What the publish of the birthday and name-day calendar did.
struct CalendarSummary {
    // The calendar was to be published or withdrawn.
    bool asked = false;
    int added = 0;
    int changed = 0;
    int removed = 0;
    // Why the calendar is not fully in step, each a line for the user and sync.log.
    QStringList problems;

    // «kalendář: 3 přidány, 1 změněna»; «kalendář: beze změn»; a problem follows after a dash.
    [[nodiscard]] QString text() const;
};

// What a finished sync did.
struct SyncSummary {
    int downloaded = 0;
    int uploaded = 0;
    int deleted = 0;
    int conflicts = 0;
    // Cards one side could not take, each with its reason; the rest went on.
    QStringList problems;
    CalendarSummary calendar {};

    // «staženo 2, odesláno 1, smazáno 0, konflikty 0»; with conflicts the
    // last part is «1 konflikt (viz sync.log)»; the calendar's part follows
    // after a semicolon when it was asked for.
    [[nodiscard]] QString text() const;
};
Q_DECLARE_METATYPE(SyncSummary)
