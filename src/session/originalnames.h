#pragma once

#include "store/person.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

// Whether the record's names are the Czech transcription of `original`
// («Pjotr» and «Čajkovskij» of «Пётр Чайковский»), given as "given family":
// each part as the import stores it. A renamed person no longer is.
[[nodiscard]] bool holdsTranscriptionOf(const Record& record, QStringView original);

// The names in their original script of the persons of a list, for finding
// them and showing them: few persons have one, so they stand by id beside
// the list's entries. A name counts only while its person's record holds the
// transcription; it counts again when the person gets that name back.
class OriginalNames {
public:
    // The book's originals: (id, "given family") in any order; nothing counts
    // until the records are seen.
    void reset(std::vector<std::pair<std::int32_t, QString>> names);
    // The record as read or as changed.
    void follow(const Record& record);
    // As PersonListModel::removeIds: those persons gone, the ones behind renumbered.
    void removeIds(const IdList& sortedDeletedIds);

    [[nodiscard]] bool isEmpty() const { return m_names.isEmpty(); }
    // The original of the record's person while the record holds its
    // transcription, or an empty text.
    [[nodiscard]] QString of(const Record& record) const;
    // Whether that original contains `foldedSearch` (see foldedText).
    [[nodiscard]] bool contains(std::int32_t id, QStringView foldedSearch) const;

private:
    struct Name {
        QString text;
        QString folded;
        bool held = false;
    };
    QHash<std::int32_t, Name> m_names;
};
