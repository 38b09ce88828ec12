#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A card named in the summary, with what happened to it.
struct CardNote {
    QString name {};
    QString text {};

    friend bool operator==(const CardNote&, const CardNote&) = default;
};

// What an import of vCards did.
struct ImportSummary {
    qsizetype cardsRead = 0;
    // New persons.
    qsizetype added = 0;
    // Stored persons whose card changed since it was taken or exported.
    qsizetype updated = 0;
    // Cards of stored persons as they were, also a card twice in one import.
    qsizetype unchanged = 0;
    // Why each refused card was refused: the person dialog's message.
    QList<CardNote> refused {};
    // Added or updated persons whose card could not be taken as written.
    QList<CardNote> changed {};
    // A sentence for each file that could not be read or held no card.
    QStringList fileProblems {};
    // The persons are stored, but their durability was not confirmed.
    QString warning {};
};

// A card's name as the summary shows it: on one line (a line break as «⏎»),
// control characters as «\x1b», cut to maxShownNameLength characters with «…»
// at the end; a name of 24 MB gives no line of 24 MB.
inline constexpr qsizetype maxShownNameLength = 60;
[[nodiscard]] QString shownName(QStringView name);

// The summary in Czech, shown on a terminal as it is: «Vizitky: přidáno 3, aktualizováno 1, beze změny 5,
// odmítnuto 1.», then «Při převzetí upravena 1 osoba:» with a line for each,
// «Odmítnuta 1 vizitka:» with its name and the reason, the files that could
// not be read, and a warning.
[[nodiscard]] QString summaryText(const ImportSummary& summary);
