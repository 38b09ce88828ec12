#include "store/database.h"

#include "store/datacheck.h"
#include "base/fileerror.h"
#include "store/journal.h"
#include "store/recordfile.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

namespace {

std::unique_ptr<File> openForReading()
{
    auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
    rememberDataFile(file->identity());
    return file;
}

Record readRecord(File& file, qint64 index)
{
    Record record;
    file.read(index * recordSize, reinterpret_cast<char*>(&record), recordSize);
    return record;
}

// The place of the stored record with `id` and that record. The ids are
// 1..N in file order, so the record is at id - 1; only a file that breaks
// the rules has it elsewhere, and such a file is refused.
qint64 storedPosition(File& file, qint64 size, std::int32_t id, Record& stored)
{
    const qint64 count = size / recordSize;
    if (id >= 1 && id <= count) {
        stored = readRecord(file, id - 1);
        if (stored.id == id) {
            if (const QString problem = recordProblem(stored, id - 1); !problem.isEmpty())
                refuseAsDamaged(damageText(problem));
            return qint64(id - 1) * recordSize;
        }
    }
    const StoredFile whole = readStoredFile(file);
    if (!whole.check.whole())
        throw FileError::damaged();
    // A whole file without the id: the person is no longer stored.
    throw FileError::fromErrno(EINVAL);
}

// The size of an open data file that a write may change: whole records only.
qint64 wholeSize(File& file)
{
    const qint64 size = file.size();
    if (size % recordSize != 0) {
        RecordCheck check;
        check.finish(size);
        refuseAsDamaged(check.problem());
    }
    return size;
}

// The id a new person gets behind `count` records, the last of which is `last`.
std::int32_t nextId(const Record& last, qint64 count)
{
    if (last.id != count)
        refuseAsDamaged(damageText(recordProblem(last, count - 1)));
    if (count >= std::numeric_limits<std::int32_t>::max())
        throw FileError::fromErrno(EFBIG);
    return static_cast<std::int32_t>(count + 1);
}

} // namespace

bool dataFileExists()
{
    return fileSystem().exists(dataFileName);
}

void forEachRecordBatch(const std::function<void(std::span<const Record>)>& step)
{
    auto file = openForReading();
    RecordCheck check;
    walkBatches(*file, [&](std::span<Record> batch) {
        // In parts that stay in the first-level cache between the check and the step.
        constexpr size_t part = 64;
        for (size_t start = 0; start < batch.size(); start += part) {
            const std::span<Record> records = batch.subspan(start, std::min(part, batch.size() - start));
            for (Record& record : records) {
                check.add(record);
                if (!isDateValue(record.birthDate) || !isDateValue(record.nameDay))
                    record = readable(record);
            }
            step(records);
        }
        return false;
    });
    check.finish(file->size());
    noteCheck(check);
}

void forEachRecord(Person& buffer, const std::function<void()>& step)
{
    forEachRecordBatch([&](std::span<const Record> batch) {
        for (const Record& record : batch) {
            buffer.record = record;
            step();
        }
    });
}

std::vector<Record> readAllRecords()
{
    auto file = openForReading();
    std::vector<Record> records = readStoredFile(*file).records;
    for (Record& record : records)
        record = readable(record);
    return records;
}

void loadPerson(Person& person, std::int32_t id)
{
    auto file = openForReading();
    const qint64 count = file->size() / recordSize;
    if (count == 0)
        throw FileError::readBeyondEnd();
    // Where the ids are 1..N the record is at id - 1. Saving looks there
    // first too, so that even in a file with an id twice the person saved
    // is the person loaded.
    if (id >= 1 && id <= count) {
        person.record = readRecord(*file, id - 1);
        if (person.record.id == id) {
            person.record = readable(person.record);
            return;
        }
    }
    bool found = false;
    walkRecords(*file, [&](const Record& record) {
        person.record = readable(record);
        found = record.id == id;
        return found;
    });
    if (!found) {
        // The person may be the cut-short record: that is no "not stored".
        if (file->size() % recordSize != 0)
            throw FileError::readBeyondEnd();
        std::memset(person.record.firstName, 0, fieldLength);
        std::memset(person.record.lastName, 0, fieldLength);
    }
}

int recordIndexOf(std::int32_t id)
{
    auto file = openForReading();
    const qint64 index = walkRecords(*file, [&](const Record& record) { return record.id == id; });
    if (index < 0 && file->size() % recordSize != 0)
        throw FileError::readBeyondEnd();
    return static_cast<int>(index);
}

void savePerson(Person& person)
{
    const WriteLock lock;
    refuseWhileDamaged();
    FileSystem& fs = fileSystem();
    Journal change;
    std::vector<Record> previous;
    std::unique_ptr<File> file;
    if (!fs.exists(dataFileName)) {
        // The file is made only once the journal holds its first record, so
        // that a crash never leaves an empty database.dat behind.
        change.createsFile = true;
        person.record.id = 1;
    } else {
        file = fs.open(dataFileName, OpenMode::ReadWrite);
        change.dataFile = file->identity();
        change.sizeBefore = wholeSize(*file);
        const qint64 count = change.sizeBefore / recordSize;
        if (count == 0) {
            person.record.id = 1;
        } else if (person.record.id == 0) {
            person.record.id = nextId(readRecord(*file, count - 1), count);
        } else {
            refuseIfReplaced(change.dataFile);
            Record stored;
            const qint64 position = storedPosition(*file, change.sizeBefore, person.record.id, stored);
            change.entries.push_back({position, person.record});
            previous.push_back(stored);
        }
    }
    if (change.entries.empty())
        change.entries.push_back({change.sizeBefore, person.record});
    writeAsOneChange(file, change, previous);
    rememberDataFile(change.dataFile);
}

WriteResult saveStoredRecords(const std::vector<Record>& records)
{
    if (records.empty())
        return {};
    std::set<std::int32_t> ids;
    for (const Record& record : records)
        if (!ids.insert(record.id).second)
            throw FileError::fromErrno(EINVAL);
    // No backup: it keeps the file before a deletion, which flags must not replace.
    if (records.size() > largestJournaledChange)
        return replaceStoredRecords(records);
    const WriteLock lock;
    refuseWhileDamaged();
    std::unique_ptr<File> file = fileSystem().open(dataFileName, OpenMode::ReadWrite);
    Journal change;
    change.dataFile = file->identity();
    refuseIfReplaced(change.dataFile);
    change.sizeBefore = wholeSize(*file);
    std::vector<Record> previous;
    for (const Record& record : records) {
        Record stored;
        change.entries.push_back({storedPosition(*file, change.sizeBefore, record.id, stored), record});
        previous.push_back(stored);
    }
    writeAsOneChange(file, change, previous);
    rememberDataFile(change.dataFile);
    return {};
}
