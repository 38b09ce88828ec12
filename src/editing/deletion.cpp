/*
 * Settles whom a deletion concerns, words the question and passes sorted ids to the address book.
 * The question and the choice of ids both turn to the marked persons at two, so the names and ids
 * given must come from the same marks.
 */
#include "editing/deletion.h"

#include "store/addressbook.h"

#include <algorithm>

void sortIds(IdList& id, int count)
{
    count = std::clamp(count, 0, static_cast<int>(id.size()));
    std::sort(id.begin(), id.begin() + count);
}

IdList personsToDelete(const IdList& marked, std::int32_t currentId)
{
    if (marked.size() >= 2)
        return marked;
    return { currentId };
}

QString deleteQuestion(const QStringList& markedNames, const Record& current, bool firstNameFirst)
{
    constexpr qsizetype namesShown = 5;
    const qsizetype count = markedNames.size();
    if (count >= 2) {
        QString text = count <= 4 ? QStringLiteral("Vymazat %1 označené osoby?").arg(count)
                                  : QStringLiteral("Vymazat %1 označených osob?").arg(count);
        // Seven marked persons give the question, a blank line, five names and «… a další 2»; five
        // give no last line.
        text += u'\n';
        for (const QString& name : markedNames.first(std::min(count, namesShown)))
            text += u'\n' + name;
        if (count > namesShown)
            text += QStringLiteral("\n… a další %1").arg(count - namesShown);
        return text;
    }
    return QStringLiteral("Vymazat osobu ") + entryText(current, firstNameFirst) + u'?';
}

Deletion deletePersons(AddressBook& book, IdList ids)
{
    if (ids.empty() || !book.dataFileExists())
        return {};
    // `ids` is this function's own copy, so sorting leaves the caller's list alone.
    sortIds(ids, static_cast<int>(ids.size()));
    IdList deleted;
    const WriteResult result = book.removePersons(ids, deleted);
    return {deleted, result.warning};
}
