#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A card named in the summary, with what happened to it.
struct CardNote {
    QString name {};
    QString text {};

    friend bool operator==(const CardNote&, const CardNote&) = default;
};

// What an import of vCards did.
struct ImportSummary {
    qsizetype cardsRead = 0;
    qsizetype imported = 0;
    qsizetype duplicates = 0;
    // Why each refused card was refused: the person dialog's message.
    QList<CardNote> refused {};
    // Imported persons whose card could not be taken as written; they are
    // counted among the imported ones.
    QList<CardNote> changed {};
    // A sentence for each file that could not be read or held no card.
    QStringList fileProblems {};
    // The persons are stored, but their durability was not confirmed.
    QString warning {};
};

// The summary in Czech, one statement a line, the counts in their grammatical
// number: «Importovány 3 osoby.», «Z toho upravena 1 osoba:» with a line for
// it, «Jako duplicitní přeskočeno 5 vizitek.», «Odmítnuta 1 vizitka:» with
// its name and the reason. Counts of nothing are left out, except the
// imported persons.
[[nodiscard]] QString summaryText(const ImportSummary& summary);
