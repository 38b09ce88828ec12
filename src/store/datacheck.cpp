/*
 * Decides whether the data file is fit to be written to, and mends it on request. The check first
 * lets an interrupted write be finished or cleared away, then reads the file and leaves its
 * verdict in the FolderState as well as in the returned DataFileCheck. The repair runs the same
 * check again and rewrites the stored records only when that finds damage.
 */
#include "store/datacheck.h"

#include "base/fileerror.h"
#include "store/recordfile.h"
#include "store/writelock.h"

QString DataFileCheck::message() const
{
    return problem
        + QStringLiteral("\n\nOsoby, které lze přečíst, se zobrazí, ale dokud soubor neopravíte, program do něj nic "
                         "nezapíše. Oprava uschová poškozený soubor jako database.poskozeny a zapíše čitelné "
                         "záznamy znovu, očíslované po pořádku.");
}

DataFileCheck checkRecordFile(FolderState& folder)
{
    // Comes first, so that the check sees the file after an interrupted write has been settled,
    // not halfway through it.
    recoverDataFolder(folder);
    FileSystem& fs = fileSystem();
    RecordCheck check;
    if (fs.exists(folder.file(dataFileName))) {
        auto file = fs.open(folder.file(dataFileName), OpenMode::ReadOnly);
        rememberDataFile(folder, file->identity());
        check = checkStoredFile(folder, *file);
    } else {
        // A missing file is noted with the untouched RecordCheck, so the folder state gets a
        // result on this path too.
        noteCheck(folder, check);
    }
    return {!check.whole(), check.problem(), check.recordCount()};
}

WriteResult repairRecordFile(FolderState& folder)
{
    if (!checkRecordFile(folder).damaged)
        return {};
    return rewriteStoredRecords(
        folder,
        [](const std::vector<Record>& stored) -> std::optional<std::vector<Record>> {
            std::vector<Record> repaired;
            repaired.reserve(stored.size());
            // Taken by value, because the stored list is const and each record is changed before
            // it goes into the new one.
            for (Record record : stored) {
                record = readable(record);
                // A set flag may hold any nonzero byte: 255 becomes 1, while 0 stays 0.
                for (std::uint8_t* flag : {&record.remindBirthday, &record.remindNameDay, &record.birthdayReminded,
                                           &record.nameDayReminded})
                    *flag = *flag != 0 ? 1 : 0;
                repaired.push_back(record);
            }
            return repaired;
        },
        {damagedCopyFileName, false, true});
}
