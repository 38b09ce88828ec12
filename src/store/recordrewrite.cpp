#include "store/database.h"
#include "base/fileerror.h"
#include "store/recordfile.h"

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

// The streamed rewrites: the stored records pass a batch at a time from the
// file into the new one, so that a deletion or many flags at a million
// persons hold no copy of the file. Under the write lock.

// Opens database.dat and checks it in a first walk, in which `look` sees
// every record; a damaged or replaced file is refused before anything is
// written. Null when there is no file.
std::unique_ptr<File> openChecked(const std::function<void(const Record&)>& look, qint64& recordCount)
{
    refuseWhileDamaged();
    FileSystem& fs = fileSystem();
    if (!fs.exists(dataFileName))
        return nullptr;
    auto source = fs.open(dataFileName, OpenMode::ReadOnly);
    refuseIfReplaced(source->identity());
    RecordCheck stored;
    walkBatches(*source, [&](std::span<Record> batch) {
        for (const Record& record : batch) {
            stored.add(record);
            look(record);
        }
        return false;
    });
    stored.finish(source->size());
    noteCheck(stored);
    if (!stored.whole())
        throw FileError::damaged();
    recordCount = stored.recordCount();
    return source;
}

// Replaces database.dat with the records of `source` that `keep` keeps (it
// may change them), renumbered 1..N; erases it when `keptCount` is 0.
WriteResult streamInto(File& source, const std::function<bool(Record&)>& keep, qint64 keptCount,
                       const QString& backupName)
{
    WriteResult result;
    FileIdentity written;
    RecordCheck kept;
    if (keptCount == 0) {
        result = removeSafely(dataFileName, backupName);
    } else {
        const auto copyKept = [&](File& target) {
            std::vector<Record> batchKept;
            std::int32_t id = 0;
            qint64 position = 0;
            walkBatches(source, [&](std::span<Record> batch) {
                batchKept.clear();
                for (Record& record : batch) {
                    if (!keep(record))
                        continue;
                    record.id = ++id;
                    kept.add(record);
                    batchKept.push_back(record);
                }
                const qint64 bytes = qint64(batchKept.size()) * recordSize;
                target.write(position, reinterpret_cast<const char*>(batchKept.data()), bytes);
                position += bytes;
                return false;
            });
        };
        result = saveSafely(dataFileName, temporaryFileName, copyKept, backupName, &written);
    }
    kept.finish(kept.recordCount() * recordSize);
    rememberDataFile(written);
    noteCheck(kept);
    return result;
}

} // namespace

WriteResult rewriteStoredRecords(const RecordChange& change, const RewriteOptions& options)
{
    const WriteLock lock(DataChange::newFile);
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

WriteResult rewriteWithout(const IdList& ids, IdList& dropped)
{
    dropped.clear();
    const WriteLock lock(DataChange::newFile);
    const auto leftOut = [&](const Record& record) { return std::binary_search(ids.begin(), ids.end(), record.id); };
    qint64 recordCount = 0;
    const auto source = openChecked(
        [&](const Record& record) {
            if (leftOut(record))
                dropped.push_back(record.id);
        },
        recordCount);
    if (!source || dropped.empty())
        return {};
    return streamInto(
        *source, [&](const Record& record) { return !leftOut(record); }, recordCount - qint64(dropped.size()),
        backupFileName);
}

WriteResult replaceStoredRecords(const std::vector<Record>& records)
{
    // By id, for the look-up while the file streams past.
    std::vector<const Record*> byId;
    byId.reserve(records.size());
    for (const Record& record : records)
        byId.push_back(&record);
    std::sort(byId.begin(), byId.end(), [](const Record* a, const Record* b) { return a->id < b->id; });

    const WriteLock lock(DataChange::newFile);
    qint64 recordCount = 0;
    const auto source = openChecked([](const Record&) {}, recordCount);
    for (const Record* record : byId)
        if (!source || record->id < 1 || record->id > recordCount)
            throw FileError::fromErrno(EINVAL);
    auto next = byId.begin();
    return streamInto(
        *source,
        [&](Record& record) {
            if (next != byId.end() && (*next)->id == record.id)
                record = **next++;
            return true;
        },
        recordCount, {});
}
