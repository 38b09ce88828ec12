// The whole-file rewrite of an import: the new records go into the
// temporary file as they come, behind the place the stored ones take.

#include "store/database.h"

#include "base/fileerror.h"
#include "store/recordfile.h"
#include "store/writelock.h"

#include <cerrno>

namespace {

// Takes the appended records during the change, holding at most one batch in memory. Ids from
// m_first + 1 to m_written are already in the target, those from m_written + 1 to m_next still
// wait in m_batch, and both ranges stay without gaps. With 3 stored records the first appended one
// gets id 4 and goes to offset 3 * recordSize, so the place of the stored ones stays free until
// they are written.
class FileAppender final : public AppendedRecords {
public:
    FileAppender(File& target, std::int32_t storedCount)
        : m_target(target)
        , m_first(storedCount)
        , m_next(storedCount)
        , m_written(storedCount)
    {
    }

    void append(Record& record) override
    {
        // The caller's record receives the id too, so it can name the person later in appended()
        // or replace().
        record.id = ++m_next;
        m_batch.push_back(record);
        if (m_batch.size() == batchSize)
            flush();
    }

    Record appended(std::int32_t id) override
    {
        check(id);
        // Ids past m_written are in memory: with m_written 1027, id 1028 is m_batch[0].
        if (id > m_written)
            return m_batch[size_t(id - m_written - 1)];
        Record record;
        m_target.read(offsetOf(id), reinterpret_cast<char*>(&record), recordSize);
        return record;
    }

    void replace(const Record& record) override
    {
        check(record.id);
        if (record.id > m_written)
            m_batch[size_t(record.id - m_written - 1)] = record;
        else
            m_target.write(offsetOf(record.id), reinterpret_cast<const char*>(&record), recordSize);
    }

    // Must run once more after the last append(), as the final batch is rarely full and readBack()
    // goes only as far as m_written. An empty batch leaves m_written where it was.
    void flush()
    {
        const qint64 bytes = qint64(m_batch.size()) * recordSize;
        m_target.write(offsetOf(m_written + 1), reinterpret_cast<const char*>(m_batch.data()), bytes);
        m_written += std::int32_t(m_batch.size());
        m_batch.clear();
    }

    [[nodiscard]] std::int32_t count() const { return m_next - m_first; }

    // The appended records as written, for the check of the new file.
    void readBack(RecordCheck& check)
    {
        std::vector<Record> batch;
        for (std::int32_t id = m_first + 1; id <= m_written; id += std::int32_t(batchSize)) {
            // The last batch is cut to what is left: with m_first 3 and m_written 1030 the first
            // holds ids 4 to 1027, the second min(1024, 3) = 3 records.
            batch.resize(std::min(batchSize, size_t(m_written - id + 1)));
            m_target.read(offsetOf(id), reinterpret_cast<char*>(batch.data()), qint64(batch.size()) * recordSize);
            for (const Record& record : batch)
                check.add(record);
        }
    }

private:
    // Some 400 kB at a time: few writes, little held.
    static constexpr size_t batchSize = 1024;

    [[nodiscard]] static qint64 offsetOf(std::int32_t id) { return qint64(id - 1) * recordSize; }
    void check(std::int32_t id) const
    {
        // A stored person's id is refused here: those records are changed in the list handed to
        // the change, and their place in the target is not written yet.
        if (id <= m_first || id > m_next)
            throw FileError::fromErrno(EINVAL);
    }

    File& m_target;
    const std::int32_t m_first;
    std::int32_t m_next;
    std::int32_t m_written;
    std::vector<Record> m_batch;
};

} // namespace

// Reads and checks the stored file, lets the change edit that list while new records stream into
// the temporary file, then puts the stored records in front of them. The lock is held from before
// the read until the return, so the list the change works on is still the current one when the new
// file takes its place.
WriteResult rewriteAppending(FolderState& folder, const AppendingChange& change)
{
    const WriteLock lock(folder, DataChange::newFile);
    refuseWhileDamaged(folder);
    FileSystem& fs = fileSystem();
    StoredFile stored;
    // Without a data file the stored list stays empty and the appended ids start at 1.
    if (fs.exists(folder.file(dataFileName))) {
        auto file = fs.open(folder.file(dataFileName), OpenMode::ReadOnly);
        stored = readStoredFile(folder, *file);
        refuseIfReplaced(folder, stored.identity);
        if (!stored.check.whole())
            throw FileError::damaged();
    }
    RecordCheck check;
    FileIdentity written;
    qint64 size = 0;
    const auto writeNew = [&](File& target) {
        const auto storedCount = std::int32_t(stored.records.size());
        FileAppender appended(target, storedCount);
        // Batches may already be in the temporary file when the change declines; database.dat has
        // not been touched by then. A result without a single record is declined too, so no empty
        // data file is made.
        if (!change(stored.records, appended) || (storedCount == 0 && appended.count() == 0))
            return false;
        appended.flush();
        std::int32_t id = 0;
        // Ids follow the position, whatever the change left in them. The change must keep the
        // length of the list: storedCount was taken before it ran and fixes where the appended
        // records begin.
        for (Record& record : stored.records) {
            record.id = ++id;
            check.add(record);
        }
        size = qint64(storedCount + appended.count()) * recordSize;
        // Written only now because the change may edit the stored records until it returns.
        if (storedCount > 0)
            target.write(0, reinterpret_cast<const char*>(stored.records.data()), qint64(storedCount) * recordSize);
        // Follows the stored records so that the check meets all ids in ascending order, and takes
        // the appended ones from the file because memory no longer holds them.
        appended.readBack(check);
        return true;
    };
    const std::optional<WriteResult> result = saveSafelyIf(folder.file(dataFileName), folder.file(temporaryFileName),
        writeNew, folder.fileIfNamed(backupFileName), &written);
    if (!result)
        return {};
    // The folder's state is updated only after the save has succeeded; a failed one throws before
    // this and leaves the state describing the old file.
    check.finish(size);
    rememberDataFile(folder, written);
    noteCheck(folder, check);
    return *result;
}
