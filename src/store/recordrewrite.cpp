/*
 * Rewrites database.dat as a whole, either from a list in memory or by streaming batches from the
 * old file into the new one. Each path takes the write lock, checks the stored file, renumbers
 * what is kept from 1 and hands the result to saveSafely(), or to removeSafely() when no record is
 * left. The identity and check of the new content are then noted in the folder, so that later
 * writes compare against this file and not the one it replaced.
 */
#include "store/database.h"

#include "base/fileerror.h"
#include "store/recordfile.h"
#include "store/writelock.h"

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
std::unique_ptr<File> openChecked(FolderState& folder, const std::function<void(const Record&)>& look, qint64& recordCount)
{
    // Damage noted earlier is looked into first; the walk below then finds damage that nobody has
    // noted yet.
    refuseWhileDamaged(folder);
    FileSystem& fs = fileSystem();
    if (!fs.exists(folder.file(dataFileName)))
        return nullptr;
    auto source = fs.open(folder.file(dataFileName), OpenMode::ReadOnly);
    refuseIfReplaced(folder, source->identity());
    RecordCheck stored;
    walkBatches(*source, [&](std::span<Record> batch) {
        for (const Record& record : batch) {
            stored.add(record);
            // `look` runs before the verdict on the whole file is known, so what it gathers counts
            // only when this function returns without throwing.
            look(record);
        }
        return false;
    });
    stored.finish(source->size());
    noteCheck(folder, stored);
    if (!stored.whole())
        throw FileError::damaged();
    recordCount = stored.recordCount();
    return source;
}

// Replaces database.dat with the records of `source` that `keep` keeps (it
// may change them), renumbered 1..N; erases it when `keptCount` is 0.
WriteResult streamInto(FolderState& folder, File& source, const std::function<bool(Record&)>& keep, qint64 keptCount,
                       const QString& backupName)
{
    WriteResult result;
    FileIdentity written;
    RecordCheck kept;
    // `keptCount` must match what `keep` will accept, because it alone chooses between removing
    // the file and writing a new one.
    if (keptCount == 0) {
        result = removeSafely(folder.file(dataFileName), folder.fileIfNamed(backupName));
    } else {
        const auto copyKept = [&](File& target) {
            std::vector<Record> batchKept;
            std::int32_t id = 0;
            qint64 position = 0;
            walkBatches(source, [&](std::span<Record> batch) {
                batchKept.clear();
                for (Record& record : batch) {
                    // `keep` sees the record under its stored id; the new id is given only
                    // afterwards. Keeping 1, 3 and 5 of five records stores them as 1, 2 and 3.
                    if (!keep(record))
                        continue;
                    record.id = ++id;
                    kept.add(record);
                    batchKept.push_back(record);
                }
                const qint64 bytes = qint64(batchKept.size()) * recordSize;
                target.write(position, reinterpret_cast<const char*>(batchKept.data()), bytes);
                // The target position moves by the kept bytes only, so dropped records leave no
                // gap between batches.
                position += bytes;
                return false;
            });
        };
        result = saveSafely(folder.file(dataFileName), folder.file(temporaryFileName), copyKept,
                            folder.fileIfNamed(backupName), &written);
    }
    // The size is worked out from the kept records, so this check cannot report a cut-short end.
    kept.finish(kept.recordCount() * recordSize);
    rememberDataFile(folder, written);
    noteCheck(folder, kept);
    return result;
}

} // namespace

WriteResult rewriteStoredRecords(FolderState& folder, const RecordChange& change, const RewriteOptions& options)
{
    const WriteLock lock(folder, DataChange::newFile);
    if (!options.ofDamagedFile)
        refuseWhileDamaged(folder);
    FileSystem& fs = fileSystem();
    const bool existed = fs.exists(folder.file(dataFileName));
    StoredFile stored;
    if (existed) {
        auto file = fs.open(folder.file(dataFileName), OpenMode::ReadOnly);
        stored = readStoredFile(folder, *file);
        // The identity comes from the opened file itself, and the test precedes `change`, which
        // may pick records by ids from an earlier read.
        if (options.idsFromEarlierRead)
            refuseIfReplaced(folder, stored.identity);
        if (!options.ofDamagedFile && !stored.check.whole())
            throw FileError::damaged();
    }
    // Without a file `change` gets an empty list. On nullopt the function returns before anything
    // is written.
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
    // `contents` only points into `records`, so the vector must stay alive and unchanged until
    // saveSafely() has returned.
    check.finish(contents.size());

    WriteResult result;
    // With no new records and no old file neither branch runs, and the result stays the default
    // one.
    FileIdentity written;
    if (!records->empty())
        result = saveSafely(folder.file(dataFileName), folder.file(temporaryFileName), contents,
                            folder.fileIfNamed(options.backupName), &written);
    else if (existed)
        result = removeSafely(folder.file(dataFileName),
                              folder.fileIfNamed(options.backupName));
    rememberDataFile(folder, written);
    noteCheck(folder, check);
    return result;
}

WriteResult rewriteDataFile(FolderState& folder, const RecordChange& change)
{
    return rewriteStoredRecords(folder, change, {backupFileName});
}

WriteResult replaceDataFile(FolderState& folder, const std::vector<Record>& records)
{
    // The stored records are ignored and the given list is copied, since the renumbering changes
    // ids. The `false` turns off the test for a replaced file: no id from an earlier read is used
    // here.
    return rewriteStoredRecords(folder, [&](const std::vector<Record>&) { return std::optional(records); },
                                {backupFileName, false});
}

// `ids` must be in ascending order for the binary search. `dropped` receives the ids really found,
// in file order: with five records and ids 2, 4, 9 it gets 2 and 4, and three records are kept.
WriteResult rewriteWithout(FolderState& folder, const IdList& ids, IdList& dropped)
{
    dropped.clear();
    const WriteLock lock(folder, DataChange::newFile);
    const auto leftOut = [&](const Record& record) { return std::binary_search(ids.begin(), ids.end(), record.id); };
    qint64 recordCount = 0;
    const auto source = openChecked(
        folder, [&](const Record& record) {
            if (leftOut(record))
                dropped.push_back(record.id);
        },
        recordCount);
    // When no id matches, the file is left as it is, with no rewrite and no backup.
    if (!source || dropped.empty())
        return {};
    return streamInto(
        folder, *source, [&](const Record& record) { return !leftOut(record); }, recordCount - qint64(dropped.size()),
        backupFileName);
}

WriteResult replaceStoredRecords(FolderState& folder, const std::vector<Record>& records, std::vector<Record>& previous)
{
    // By id, for the look-up while the file streams past.
    std::vector<const Record*> byId;
    byId.reserve(records.size());
    for (const Record& record : records)
        byId.push_back(&record);
    // The stored ids run upwards from 1, so with the new records in the same order one forward
    // step per match is enough. Ids must differ, as a repeated one would hold the cursor back for
    // the rest of the file.
    std::sort(byId.begin(), byId.end(), [](const Record* a, const Record* b) { return a->id < b->id; });

    const WriteLock lock(folder, DataChange::newFile);
    qint64 recordCount = 0;
    const auto source = openChecked(folder, [](const Record&) {}, recordCount);
    // The range can be tested only once the walk has counted the records, and must be tested
    // before the rewrite starts. With ten records, ids 0 and 11 are refused.
    for (const Record* record : byId)
        if (!source || record->id < 1 || record->id > recordCount)
            throw FileError::fromErrno(EINVAL);
    auto next = byId.begin();
    return streamInto(
        folder, *source,
        [&](Record& record) {
            if (next != byId.end() && (*next)->id == record.id) {
                // The old record is saved before it is overwritten. `previous` is appended to, in
                // id order and not in the order of `records`.
                previous.push_back(record);
                record = **next++;
            }
            return true;
        },
        recordCount, {});
}
