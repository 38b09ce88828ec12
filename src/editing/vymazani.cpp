/*
 * Decides which persons a delete concerns, words the question for it and rewrites the data file
 * without them. The survivors are renumbered, so ids held from before vymazosoby no longer fit the
 * file.
 */
#include "editing/vymazani.h"

#include "store/database.h"
#include "store/listorder.h"
#include "store/filesystem.h"

#include <QByteArray>

#include <algorithm>

void seradid(IdList& id, int count)
{
    // The clamp keeps the sorted range inside the list; ids after it stay where they are.
    count = std::clamp(count, 0, static_cast<int>(id.size()));
    std::sort(id.begin(), id.begin() + count);
}

IdList osobykvymazani(const IdList& oznacene, std::int32_t aktualniid)
{
    // A single mark does not count: {7} marked with person 3 current gives {3}. The question uses
    // the same limit.
    if (oznacene.size() >= 2)
        return oznacene;
    return { aktualniid };
}

QString otazkavymazani(const IdList& oznacene, const Record& aktualni, bool firstNameFirst)
{
    if (oznacene.size() >= 2)
        return QStringLiteral("Vymazat označené záznamy?");
    return QStringLiteral("Vymazat osobu ") + entryText(aktualni, firstNameFirst) + u'?';
}

IdList vymazosoby(IdList id)
{
    if (id.empty() || !dataFileExists())
        return {};
    // binary_search below needs sorted ids.
    seradid(id, static_cast<int>(id.size()));
    const std::vector<Record> records = readAllRecords();

    QByteArray zbyvajici;
    zbyvajici.reserve(static_cast<qsizetype>(records.size()) * recordSize);
    IdList vymazane;
    std::int32_t noveid = 0;
    for (const Record& record : records) {
        if (std::binary_search(id.begin(), id.end(), record.id)) {
            vymazane.push_back(record.id);
            continue;
        }
        Record kopie = record;
        // Ids run from 1 without gaps: after deleting 2 of 1, 2, 3, the old 3 becomes 2.
        kopie.id = ++noveid;
        zbyvajici.append(reinterpret_cast<const char*>(&kopie), recordSize);
    }

    if (vymazane.empty())
        return {};
    if (noveid == 0)
        fileSystem().remove(dataFileName);
    else
        saveSafely(dataFileName, docasnysoubor, zbyvajici);
    std::sort(vymazane.begin(), vymazane.end());
    return vymazane;
}
