#pragma once

#include "store/person.h"

#include <QList>
#include <QString>

#include <optional>

// A field both sides changed to different values: the server's stays, the
// local one is written to sync.log.
struct FieldConflict {
    QString field; // «telefon»
    QString local;
    QString server;
};

struct FieldMerge {
    Record record;
    QList<FieldConflict> conflicts;
};

// The three-way merge of a person against the card of the last sync: a field
// changed on one side takes that side's value, one changed on both to
// different values the server's. Without a base every differing field counts
// as changed on both sides. The id is the local one.
[[nodiscard]] FieldMerge mergeFields(const std::optional<Record>& base, const Record& local, const Record& server);

// Whether the two hold the same person, whatever their ids.
[[nodiscard]] bool sameFields(const Record& a, const Record& b);
