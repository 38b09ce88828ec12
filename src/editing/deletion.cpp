#include "editing/deletion.h"

#include "store/database.h"
#include "store/filesystem.h"
#include "store/listorder.h"

#include <QByteArray>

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
        text += u'\n';
        for (const QString& name : markedNames.first(std::min(count, namesShown)))
            text += u'\n' + name;
        if (count > namesShown)
            text += QStringLiteral("\n… a další %1").arg(count - namesShown);
        return text;
    }
    return QStringLiteral("Vymazat osobu ") + entryText(current, firstNameFirst) + u'?';
}

IdList deletePersons(IdList id)
{
    if (id.empty() || !dataFileExists())
        return {};
    sortIds(id, static_cast<int>(id.size()));
    const std::vector<Record> records = readAllRecords();

    QByteArray survivors;
    survivors.reserve(static_cast<qsizetype>(records.size()) * recordSize);
    IdList deleted;
    std::int32_t newId = 0;
    for (const Record& record : records) {
        if (std::binary_search(id.begin(), id.end(), record.id)) {
            deleted.push_back(record.id);
            continue;
        }
        Record copy = record;
        copy.id = ++newId;
        survivors.append(reinterpret_cast<const char*>(&copy), recordSize);
    }

    if (deleted.empty())
        return {};
    if (newId == 0)
        fileSystem().remove(dataFileName);
    else
        saveSafely(dataFileName, temporaryFileName, survivors);
    std::sort(deleted.begin(), deleted.end());
    return deleted;
}
