#include "store/journal.h"

#include "store/datafolder.h"
#include "store/fileerror.h"

#include <cstring>

namespace {

constexpr char magic[8] = {'R', 'D', 'K', 'J', 'N', 'L', '1', '\n'};
constexpr qsizetype headerSize = 40;
constexpr qsizetype entrySize = 8 + recordSize;
constexpr qsizetype checksumSize = 8;
// Far beyond any address book; keeps a damaged count from asking for huge memory.
constexpr qint64 largestPosition = qint64(1) << 40;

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

bool isRecordPosition(qint64 position)
{
    return position >= 0 && position < largestPosition && position % recordSize == 0;
}

void writeEntries(File& data, const Journal& change)
{
    for (const JournalEntry& entry : change.entries)
        data.write(entry.position, reinterpret_cast<const char*>(&entry.record), recordSize);
}

// Writes and syncs the journal; from then on the change survives a crash.
void commitJournal(const Journal& change)
{
    FileSystem& fs = fileSystem();
    const QByteArray bytes = journalBytes(change);
    auto file = fs.open(journalFileName, OpenMode::CreateNew);
    try {
        file->write(0, bytes.constData(), bytes.size());
        file->syncData();
        file.reset();
        // A new name is durable only once its folder is.
        fs.syncFolder(journalFileName);
    } catch (const FileError&) {
        file.reset();
        try {
            fs.remove(journalFileName);
        } catch (const FileError&) {
            // Left as it is, the journal is finished at the next write, which
            // is no worse; the first error is the one to report.
        }
        throw;
    }
}

// Puts database.dat back as it was before the change.
void undo(std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous)
{
    FileSystem& fs = fileSystem();
    if (change.createsFile) {
        data.reset();
        if (fs.exists(dataFileName))
            fs.remove(dataFileName);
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

} // namespace

qint64 Journal::sizeAfter() const
{
    qint64 size = sizeBefore;
    for (const JournalEntry& entry : entries)
        size = std::max(size, entry.position + recordSize);
    return size;
}

bool Journal::belongsTo(const FileIdentity& identity, qint64 size) const
{
    // A change that creates the file may meet it missing or already begun;
    // under the write lock nothing else could have made it.
    if (createsFile)
        return size <= sizeAfter();
    if (dataFile.known() && identity != dataFile)
        return false;
    return size >= sizeBefore && size <= sizeAfter();
}

QByteArray journalBytes(const Journal& journal)
{
    QByteArray bytes;
    bytes.reserve(headerSize + qsizetype(journal.entries.size()) * entrySize + checksumSize);
    bytes.append(magic, sizeof magic);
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
    if (bytes.size() < headerSize + checksumSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return std::nullopt;
    const auto count = take<std::uint32_t>(bytes, 32);
    if (count == 0 || count > largestJournaledChange || (bytes.size() - headerSize - checksumSize) / entrySize != qsizetype(count)
        || (bytes.size() - headerSize - checksumSize) % entrySize != 0)
        return std::nullopt;
    const qsizetype end = bytes.size() - checksumSize;
    if (take<std::uint64_t>(bytes, end) != fnv1a(bytes.first(end)))
        return std::nullopt;
    Journal journal;
    journal.dataFile = {take<std::uint64_t>(bytes, 8), take<std::uint64_t>(bytes, 16)};
    journal.sizeBefore = take<std::int64_t>(bytes, 24);
    const auto createsFile = take<std::uint32_t>(bytes, 36);
    if (!isRecordPosition(journal.sizeBefore) || createsFile > 1 || (createsFile == 1 && journal.sizeBefore != 0))
        return std::nullopt;
    journal.createsFile = createsFile == 1;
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

void writeAsOneChange(std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous)
{
    FileSystem& fs = fileSystem();
    commitJournal(change);
    try {
        if (!data)
            data = fs.open(dataFileName, OpenMode::Create);
        writeEntries(*data, change);
        data->syncData();
        if (change.createsFile)
            fs.syncFolder(dataFileName);
    } catch (const FileError&) {
        try {
            undo(data, change, previous);
            fs.remove(journalFileName);
        } catch (const FileError&) {
            // The journal stays, and the next write completes the change:
            // better stored late than torn. The first error is the one to report.
        }
        throw;
    }
    try {
        fs.remove(journalFileName);
    } catch (const FileError&) {
        // The change is stored and durable; a journal left behind is
        // finished again, to the same bytes, before the next write.
    }
}

void finishJournal()
{
    FileSystem& fs = fileSystem();
    QByteArray bytes;
    {
        auto file = fs.open(journalFileName, OpenMode::ReadOnly);
        // Anything longer is no journal of ours and is not worth reading.
        const qint64 largest = headerSize + qint64(largestJournaledChange) * entrySize + checksumSize;
        bytes.resize(std::min(file->size(), largest + 1));
        file->read(0, bytes.data(), bytes.size());
    }
    if (const std::optional<Journal> change = parseJournal(bytes)) {
        const bool dataExists = fs.exists(dataFileName);
        std::unique_ptr<File> data;
        if (dataExists)
            data = fs.open(dataFileName, OpenMode::ReadWrite);
        const FileIdentity identity = data ? data->identity() : FileIdentity{};
        const qint64 size = data ? data->size() : 0;
        if (change->belongsTo(identity, size)) {
            if (!data)
                data = fs.open(dataFileName, OpenMode::Create);
            writeEntries(*data, *change);
            data->syncData();
            if (change->createsFile)
                fs.syncFolder(dataFileName);
        }
    }
    fs.remove(journalFileName);
}
