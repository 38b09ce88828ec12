/*
 * Decides whether a person's name in the original script still counts, by transcribing it anew and
 * comparing the result with the names in the record. A map by id holds each text with its folded
 * form: reset() fills it, follow() then sets the flag that contains() relies on, while of() checks
 * the record it is given. removeIds() shifts the ids as the list does.
 */
#include "session/originalnames.h"

#include "base/collation.h"
#include "base/transcription.h"

#include <algorithm>

namespace {

bool storedAs(QStringView original, const QString& stored)
{
    // Cut to the field's length first, or a long transcription would never equal the name stored
    // from it.
    return czechTranscription(original).left(fieldLength) == stored;
}

} // namespace

bool holdsTranscriptionOf(const Record& record, QStringView original)
{
    const QString given = fieldText(record.firstName);
    const QString family = fieldText(record.lastName);
    if (family.isEmpty() || given.isEmpty())
        return storedAs(original, given + family);
    // The parts are joined by a blank, and either may hold blanks of its own;
    // a text-wide rule of the transcription (Ukrainian letters) asks for each
    // part on its own.
    for (qsizetype blank = original.indexOf(u' '); blank >= 0; blank = original.indexOf(u' ', blank + 1))
        if (storedAs(original.left(blank), given) && storedAs(original.mid(blank + 1), family))
            return true;
    return false;
}

void OriginalNames::reset(std::vector<std::pair<std::int32_t, QString>> names)
{
    m_names.clear();
    m_names.reserve(qsizetype(names.size()));
    for (auto& [id, text] : names) {
        QString folded = foldedText(text);
        m_names.insert(id, { std::move(text), std::move(folded) });
    }
}

void OriginalNames::follow(const Record& record)
{
    if (const auto name = m_names.find(record.id); name != m_names.end())
        name->held = holdsTranscriptionOf(record, name->text);
}

void OriginalNames::removeIds(const IdList& sortedDeletedIds)
{
    if (m_names.isEmpty())
        return;
    // Built beside the old map: a lowered id may equal one that is still waiting to be visited.
    QHash<std::int32_t, Name> kept;
    kept.reserve(m_names.size());
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name) {
        const auto below = std::lower_bound(sortedDeletedIds.begin(), sortedDeletedIds.end(), name.key());
        if (below != sortedDeletedIds.end() && *below == name.key())
            continue;
        // The id drops by the number of deleted ids below it: with 3 and 7 deleted, 5 becomes 4
        // and 9 becomes 7.
        kept.insert(name.key() - std::int32_t(below - sortedDeletedIds.begin()), name.value());
    }
    m_names = std::move(kept);
}

QString OriginalNames::of(const Record& record) const
{
    const auto name = m_names.constFind(record.id);
    return name != m_names.cend() && holdsTranscriptionOf(record, name->text) ? name->text : QString();
}

bool OriginalNames::contains(std::int32_t id, QStringView foldedSearch) const
{
    const auto name = m_names.constFind(id);
    return name != m_names.cend() && name->held && name->folded.contains(foldedSearch);
}
