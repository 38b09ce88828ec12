#include "store/database.h"
#include "store/fileerror.h"
#include "store/recordfile.h"

WriteResult rewriteStoredRecords(const RecordChange& change, const RewriteOptions& options)
{
    const WriteLock lock;
    if (!options.ofDamagedFile)
        refuseWhileDamaged();
    FileSystem& fs = fileSystem();
    const bool existed = fs.exists(dataFileName);
    StoredFile stored;
    if (existed) {
        auto file = fs.open(dataFileName, OpenMode::ReadOnly);
        stored = readStoredFile(*file);
        if (options.idsFromEarlierRead)
            refuseIfReplaced(stored.identity);
        if (!options.ofDamagedFile && !stored.check.whole())
            throw FileError::damaged();
    }
    std::optional<std::vector<Record>> records = change(stored.records);
    if (!records)
        return {};

    RecordCheck check;
    std::int32_t id = 0;
    for (Record& record : *records) {
        record.id = ++id;
        check.add(record);
    }
    // The records' own memory, not a copy: at a million persons a copy is
    // 424 MB more to fault in.
    const QByteArray contents = QByteArray::fromRawData(reinterpret_cast<const char*>(records->data()),
                                                        qsizetype(records->size()) * qsizetype(recordSize));
    check.finish(contents.size());

    WriteResult result;
    FileIdentity written;
    if (!records->empty())
        result = saveSafely(dataFileName, temporaryFileName, contents, options.backupName, &written);
    else if (existed)
        result = removeSafely(dataFileName, options.backupName);
    rememberDataFile(written);
    noteCheck(check);
    return result;
}

WriteResult rewriteRecords(const RecordChange& change)
{
    return rewriteStoredRecords(change, {backupFileName});
}

WriteResult rewriteAllRecords(const std::vector<Record>& records)
{
    return rewriteStoredRecords([&](const std::vector<Record>&) { return std::optional(records); },
                                {backupFileName, false});
}
