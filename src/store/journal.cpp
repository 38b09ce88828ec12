#include "store/journal.h"

#include "store/filenames.h"
#include "base/fileerror.h"

#include <QRandomGenerator>

#include <cstring>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr char magic[8] = {'R', 'D', 'K', 'J', 'N', 'L', '2', '\n'};
constexpr qsizetype headerSize = 56;
constexpr qsizetype entrySize = 8 + recordSize;
constexpr qsizetype checksumSize = 8;
// Far beyond any address book; keeps a damaged count from asking for huge memory.
constexpr qint64 largestPosition = qint64(1) << 40;
constexpr qint64 largestBlock = headerSize + qint64(largestJournaledChange) * entrySize + checksumSize;
// Before the log grows past this, database.dat is synced and the log begins
// anew: room for the largest change, and for two thousand saves of one
// person between two syncs of database.dat.
constexpr qint64 checkpointSize = 1024 * 1024;
static_assert(checkpointSize >= largestBlock);
// Anything longer is no log of ours and is not worth reading.
constexpr qint64 largestLog = checkpointSize;

std::uint64_t fnv1a(QByteArrayView bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

template<typename T>
void put(QByteArray& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template<typename T>
T take(QByteArrayView bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

qsizetype blockSize(std::uint32_t count)
{
    return headerSize + qsizetype(count) * entrySize + checksumSize;
}

// The fields of a block before its entries, from its first headerSize bytes;
// nullopt when they are no block's.
struct BlockHeader {
    std::uint64_t logId = 0;
    std::uint64_t sequence = 0;
    FileIdentity dataFile;
    qint64 sizeBefore = 0;
    std::uint32_t count = 0;
    std::uint32_t createsFile = 0;
};

std::optional<BlockHeader> readHeader(QByteArrayView bytes)
{
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return std::nullopt;
    return BlockHeader{take<std::uint64_t>(bytes, 8),
                       take<std::uint64_t>(bytes, 16),
                       {take<std::uint64_t>(bytes, 24), take<std::uint64_t>(bytes, 32)},
                       take<std::int64_t>(bytes, 40),
                       take<std::uint32_t>(bytes, 48),
                       take<std::uint32_t>(bytes, 52)};
}

bool isRecordPosition(qint64 position)
{
    return position >= 0 && position < largestPosition && position % recordSize == 0;
}

std::uint64_t newLogId()
{
    std::uint64_t id = 0;
    while (id == 0)
        id = QRandomGenerator::system()->generate64();
    return id;
}

LogContents readLog(File& log)
{
    QByteArray bytes(qsizetype(std::min(log.size(), largestLog)), Qt::Uninitialized);
    log.read(0, bytes.data(), bytes.size());
    return parseLog(bytes);
}

// The log id and sequence number of the block at `offset`; zeros when
// there is none.
std::pair<std::uint64_t, std::uint64_t> headerAt(File& log, qint64 size, qint64 offset)
{
    char bytes[headerSize];
    if (offset + headerSize > size)
        return {};
    log.read(offset, bytes, headerSize);
    const std::optional<BlockHeader> header = readHeader(QByteArrayView(bytes, headerSize));
    return header ? std::pair(header->logId, header->sequence) : std::pair<std::uint64_t, std::uint64_t>();
}

// Whether the log is as this process left it, for the data file as it left it.
bool logIsAsLeft(const LogState& ownLog, File& log, const FileIdentity& dataFile, qint64 dataSize)
{
    if (ownLog.logId == 0 || dataFile != ownLog.dataFile || dataSize != ownLog.dataSize)
        return false;
    const qint64 size = log.size();
    using Header = std::pair<std::uint64_t, std::uint64_t>;
    return size >= ownLog.end && headerAt(log, size, 0).first == ownLog.logId
        && headerAt(log, size, ownLog.lastBlock) == Header{ownLog.logId, ownLog.sequence}
        && headerAt(log, size, ownLog.end) != Header{ownLog.logId, ownLog.sequence + 1};
}

void writeEntries(File& data, const Journal& change)
{
    for (const JournalEntry& entry : change.entries)
        data.write(entry.position, reinterpret_cast<const char*>(&entry.record), recordSize);
}

// Writes what `contents` holds into database.dat and syncs it, when the
// changes were made to the database.dat there is; those of a file since
// replaced or removed are dropped.
void complete(const FolderState& folder, const LogContents& contents)
{
    if (contents.changes.empty())
        return;
    FileSystem& fs = fileSystem();
    std::unique_ptr<File> data;
    if (fs.exists(folder.file(dataFileName)))
        data = fs.open(folder.file(dataFileName), OpenMode::ReadWrite);
    const FileIdentity identity = data ? data->identity() : FileIdentity{};
    if (!contents.belongsTo(identity, data ? data->size() : 0))
        return;
    if (!data)
        data = fs.open(folder.file(dataFileName), OpenMode::Create);
    // Each place's last record, written only where the file does not hold it
    // yet: a log of writes that all ended (the program's own, at its end)
    // leaves database.dat untouched, and so the identity index in step with it.
    std::map<qint64, const Record*> last;
    for (const Journal& change : contents.changes)
        for (const JournalEntry& entry : change.entries)
            last[entry.position] = &entry.record;
    const qint64 size = data->size();
    for (const auto& [position, record] : last) {
        if (position + recordSize <= size) {
            Record held;
            data->read(position, reinterpret_cast<char*>(&held), recordSize);
            if (std::memcmp(&held, record, recordSize) == 0)
                continue;
        }
        data->write(position, reinterpret_cast<const char*>(record), recordSize);
    }
    // Held is not yet durable: a write that ended may not have been synced.
    data->syncData();
    if (contents.changes.front().createsFile)
        fs.syncFolder(folder.file(dataFileName));
}

// Makes the block at `offset` no block, so that the log ends before it.
void clearMark(File& log, qint64 offset)
{
    static constexpr char zeros[sizeof magic] = {};
    log.write(offset, zeros, sizeof zeros);
}

// The same, durably: for a block whose change failed.
void dropBlock(File& log, qint64 offset)
{
    clearMark(log, offset);
    log.syncData();
}

// Puts database.dat back as it was before the change.
void undo(const FolderState& folder, std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous)
{
    FileSystem& fs = fileSystem();
    if (change.createsFile) {
        data.reset();
        if (fs.exists(folder.file(dataFileName)))
            fs.remove(folder.file(dataFileName));
        return;
    }
    for (size_t i = 0; i < change.entries.size(); ++i) {
        const JournalEntry& entry = change.entries[i];
        if (entry.position < change.sizeBefore)
            data->write(entry.position, reinterpret_cast<const char*>(&previous.at(i)), recordSize);
    }
    if (data->size() != change.sizeBefore)
        data->truncate(change.sizeBefore);
    data->syncData();
}

// database.dat holds every change of the log durably: the log begins anew.
// Without a sync of the log, for the next block goes to the log's start
// and overwrites the first one; until then a replay writes synced bytes again.
void checkpoint(LogState& ownLog, File& data, File& log)
{
    data.syncData();
    clearMark(log, 0);
    ownLog = {};
}

} // namespace

qint64 Journal::sizeAfter() const
{
    qint64 size = sizeBefore;
    for (const JournalEntry& entry : entries)
        size = std::max(size, entry.position + recordSize);
    return size;
}

bool LogContents::belongsTo(const FileIdentity& identity, qint64 size) const
{
    if (changes.empty())
        return false;
    const Journal& first = changes.front();
    qint64 sizeAfter = 0;
    for (const Journal& change : changes)
        sizeAfter = std::max(sizeAfter, change.sizeAfter());
    // A change that creates the file may meet it missing or already begun;
    // under the write lock nothing else could have made it.
    if (first.createsFile)
        return size <= sizeAfter;
    if (first.dataFile.known() && identity != first.dataFile)
        return false;
    return size >= first.sizeBefore && size <= sizeAfter;
}

QByteArray journalBytes(const Journal& journal)
{
    QByteArray bytes;
    bytes.reserve(blockSize(std::uint32_t(journal.entries.size())));
    bytes.append(magic, sizeof magic);
    put<std::uint64_t>(bytes, journal.logId);
    put<std::uint64_t>(bytes, journal.sequence);
    put<std::uint64_t>(bytes, journal.dataFile.device);
    put<std::uint64_t>(bytes, journal.dataFile.inode);
    put<std::int64_t>(bytes, journal.sizeBefore);
    put<std::uint32_t>(bytes, static_cast<std::uint32_t>(journal.entries.size()));
    put<std::uint32_t>(bytes, journal.createsFile ? 1 : 0);
    for (const JournalEntry& entry : journal.entries) {
        put<std::int64_t>(bytes, entry.position);
        bytes.append(reinterpret_cast<const char*>(&entry.record), recordSize);
    }
    put<std::uint64_t>(bytes, fnv1a(bytes));
    return bytes;
}

std::optional<Journal> parseJournal(QByteArrayView bytes)
{
    const std::optional<BlockHeader> header = readHeader(bytes);
    if (!header)
        return std::nullopt;
    const std::uint32_t count = header->count;
    if (count == 0 || count > largestJournaledChange || bytes.size() != blockSize(count))
        return std::nullopt;
    const qsizetype end = bytes.size() - checksumSize;
    if (take<std::uint64_t>(bytes, end) != fnv1a(bytes.first(end)))
        return std::nullopt;
    Journal journal;
    journal.logId = header->logId;
    journal.sequence = header->sequence;
    journal.dataFile = header->dataFile;
    journal.sizeBefore = header->sizeBefore;
    if (!isRecordPosition(journal.sizeBefore) || header->createsFile > 1
        || (header->createsFile == 1 && journal.sizeBefore != 0))
        return std::nullopt;
    journal.createsFile = header->createsFile == 1;
    journal.entries.resize(count);
    for (qsizetype i = 0; i < qsizetype(count); ++i) {
        JournalEntry& entry = journal.entries[size_t(i)];
        const qsizetype offset = headerSize + i * entrySize;
        entry.position = take<std::int64_t>(bytes, offset);
        if (!isRecordPosition(entry.position) || entry.position > journal.sizeBefore + qint64(count) * recordSize)
            return std::nullopt;
        std::memcpy(&entry.record, bytes.data() + offset + 8, recordSize);
    }
    return journal;
}

LogContents parseLog(QByteArrayView bytes)
{
    LogContents log;
    for (;;) {
        const qsizetype offset = qsizetype(log.end);
        const std::optional<BlockHeader> header = readHeader(bytes.sliced(offset));
        if (!header)
            break;
        if (!log.changes.empty()
            && (header->logId != log.changes.back().logId || header->sequence != log.changes.back().sequence + 1))
            break;
        const std::uint32_t count = header->count;
        if (count == 0 || count > largestJournaledChange || bytes.size() - offset < blockSize(count))
            break;
        std::optional<Journal> change = parseJournal(bytes.sliced(offset, blockSize(count)));
        if (!change)
            break;
        if (!log.changes.empty()) {
            // One file, each change where the one before left it.
            const Journal& before = log.changes.back();
            if (before.createsFile || change->createsFile || change->dataFile != before.dataFile
                || change->sizeBefore != before.sizeAfter())
                break;
        }
        log.changes.push_back(std::move(*change));
        log.end = offset + blockSize(count);
    }
    return log;
}

void writeAsOneChange(FolderState& folder, std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous)
{
    FileSystem& fs = fileSystem();
    auto log = fs.open(folder.file(lockFileName), OpenMode::Create);
    const bool logWasEmpty = log->size() == 0;
    const qint64 blockBytes = blockSize(std::uint32_t(change.entries.size()));

    // Where the log ends, and its last block.
    std::uint64_t logId = 0;
    std::uint64_t sequence = 0;
    qint64 end = 0;
    bool beginAnew = false;
    if (data && logIsAsLeft(folder.log, *log, change.dataFile, change.sizeBefore)) {
        logId = folder.log.logId;
        sequence = folder.log.sequence;
        end = folder.log.end;
    } else {
        folder.log = {};
        const LogContents contents = data ? readLog(*log) : LogContents{};
        // The changes of a file that is no longer there are dropped.
        if (contents.belongsTo(change.dataFile, change.sizeBefore)) {
            for (const Journal& logged : contents.changes)
                writeEntries(*data, logged);
            logId = contents.changes.back().logId;
            sequence = contents.changes.back().sequence;
            end = contents.end;
            // Nothing follows a change that made the file (see below).
            if (contents.changes.front().createsFile) {
                fs.syncFolder(folder.file(dataFileName));
                beginAnew = true;
            }
        }
    }
    if (logId != 0 && (beginAnew || end + blockBytes > checkpointSize)) {
        checkpoint(folder.log, *data, *log);
        logId = 0;
    }

    Journal block = change;
    qint64 offset = 0;
    if (logId == 0) {
        block.logId = newLogId();
        block.sequence = 1;
    } else {
        block.logId = logId;
        block.sequence = sequence + 1;
        offset = end;
    }
    const QByteArray bytes = journalBytes(block);
    try {
        log->write(offset, bytes.constData(), bytes.size());
        log->syncData();
        // The lock file may be new; its name must last as long as the change.
        if (logWasEmpty)
            fs.syncFolder(folder.file(lockFileName));
    } catch (const FileError&) {
        folder.log = {};
        try {
            dropBlock(*log, offset);
        } catch (const FileError&) {
            // The first error is the one to report.
        }
        throw;
    }
    // From here on the change survives a crash.
    try {
        if (!data)
            data = fs.open(folder.file(dataFileName), OpenMode::Create);
        writeEntries(*data, change);
        if (change.createsFile) {
            // The log's changes are tied to the file's identity, which a
            // crash could change while the new name is not durable: the
            // file is made durable at once, and the log begins anew.
            data->syncData();
            fs.syncFolder(folder.file(dataFileName));
        }
    } catch (const FileError&) {
        folder.log = {};
        try {
            undo(folder, data, change, previous);
            dropBlock(*log, offset);
        } catch (const FileError&) {
            // The change stays in the log and is completed at the next
            // start: better stored late than torn. The first error is the one to report.
        }
        throw;
    }
    folder.log = {block.logId, block.sequence, offset, offset + bytes.size(), change.dataFile, block.sizeAfter()};
    if (change.createsFile) {
        try {
            checkpoint(folder.log, *data, *log);
        } catch (const FileError&) {
            // The file and the change are durable; the next write begins
            // the log anew.
        }
    }
}

void finishJournal(FolderState& folder)
{
    FileSystem& fs = fileSystem();
    if (fs.exists(folder.file(journalFileName))) {
        {
            auto file = fs.open(folder.file(journalFileName), OpenMode::ReadOnly);
            complete(folder, readLog(*file));
        }
        fs.remove(folder.file(journalFileName));
    }
    if (!fs.exists(folder.file(lockFileName)))
        return;
    auto log = fs.open(folder.file(lockFileName), OpenMode::ReadWrite);
    if (log->size() == 0)
        return;
    complete(folder, readLog(*log));
    log->truncate(0);
    log->syncData();
    folder.log = {};
}
