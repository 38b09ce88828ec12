/*
 * Reads database.dat as a row of fixed-size records and changes single records in it through a
 * journal. A whole file has the person with id n at index n - 1, so lookups try that place first
 * and search the file only when it holds another id. Reads take no lock, remember the identity of
 * the file they opened and pass on records made readable. Writes take the lock first, refuse a
 * damaged file, and gather places and previous bytes before anything is written. An overwrite also
 * refuses a file replaced since it was last remembered, because its ids may mean other persons by
 * now.
 */
#include "store/database.h"

#include "base/fileerror.h"
#include "store/journal.h"
#include "store/recordfile.h"
#include "store/writelock.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_map>

namespace {

std::unique_ptr<File> openForReading(FolderState& folder)
{
    auto file = fileSystem().open(folder.file(dataFileName), OpenMode::ReadOnly);
    // Remembered at every open for reading, so that a later overwrite can tell whether the ids its
    // caller holds came from the same file.
    rememberDataFile(folder, file->identity());
    return file;
}

Record readRecord(File& file, qint64 index)
{
    Record record;
    file.read(index * recordSize, reinterpret_cast<char*>(&record), recordSize);
    return record;
}

// The place of the stored record with `id` that a write may overwrite, and that record.
qint64 storedPosition(FolderState& folder, File& file, qint64 size, std::int32_t id, Record& stored)
{
    const qint64 count = size / recordSize;
    // In a whole file the record is at id - 1; one found elsewhere is in a
    // file that breaks the rules, and such a file is refused.
    if (id >= 1 && id <= count) {
        if (const qint64 place = placesOf(file, {id}).front(); place == id - 1) {
            stored = readRecord(file, place);
            // The id alone does not make the record sound; its other contents are checked before a
            // write may cover them.
            if (const QString problem = recordProblem(stored, id - 1); !problem.isEmpty())
                refuseAsDamaged(folder, damageText(problem));
            return qint64(id - 1) * recordSize;
        }
    }
    if (!checkStoredFile(folder, file).whole())
        throw FileError::damaged();
    // A whole file without the id: the person is no longer stored.
    throw FileError::fromErrno(EINVAL);
}

// The size of an open data file that a write may change: whole records only.
qint64 wholeSize(FolderState& folder, File& file)
{
    const qint64 size = file.size();
    if (size % recordSize != 0) {
        // No record is added: the size alone is enough to give the check its problem text.
        RecordCheck check;
        check.finish(size);
        refuseAsDamaged(folder, check.problem());
    }
    return size;
}

// The id a new person gets behind `count` records, the last of which is `last`.
std::int32_t nextId(FolderState& folder, const Record& last, qint64 count)
{
    // The last id must equal the count, or count + 1 might already be taken: 5 records ending in
    // id 5 give 6, while 5 records ending in id 7 are refused.
    if (last.id != count)
        refuseAsDamaged(folder, damageText(recordProblem(last, count - 1)));
    if (count >= std::numeric_limits<std::int32_t>::max())
        throw FileError::fromErrno(EFBIG);
    return static_cast<std::int32_t>(count + 1);
}

} // namespace

bool hasDataFile(const FolderState& folder)
{
    return fileSystem().exists(folder.file(dataFileName));
}

void walkDataFile(FolderState& folder, const std::function<void(std::span<const Record>)>& step)
{
    auto file = openForReading(folder);
    RecordCheck check;
    walkBatches(*file, [&](std::span<Record> batch) {
        // In parts that stay in the first-level cache between the check and the step.
        constexpr size_t part = 64;
        // A batch of 150 records goes out as 64, 64 and 22.
        for (size_t start = 0; start < batch.size(); start += part) {
            const std::span<Record> records = batch.subspan(start, std::min(part, batch.size() - start));
            for (Record& record : records) {
                // The check must see the bytes as stored, so it comes before the record is made
                // readable.
                check.add(record);
                if (!isDateValue(record.birthDate) || !isDateValue(record.nameDay))
                    record = readable(record);
            }
            step(records);
        }
        // False asks for the next batch; the verdict on the file needs all of them.
        return false;
    });
    // Reached only when the walk ran to its end: if a step throws, the folder keeps its earlier
    // verdict.
    check.finish(file->size());
    noteCheck(folder, check);
}

void walkPersons(FolderState& folder, Person& buffer, const std::function<void()>& step)
{
    walkDataFile(folder, [&](std::span<const Record> batch) {
        for (const Record& record : batch) {
            // One buffer serves all persons, so a step must copy whatever it wants to keep.
            buffer.record = record;
            step();
        }
    });
}

std::vector<Record> readDataFile(FolderState& folder)
{
    auto file = openForReading(folder);
    std::vector<Record> records = readStoredFile(folder, *file).records;
    // Only the copies in memory are made readable; the file keeps its bytes.
    for (Record& record : records)
        record = readable(record);
    return records;
}

// Gives for each id the index of its record, or -1, in the order of `ids`. The first pass reads
// one record per id at its expected place; the file is walked only for those not found there. For
// ids 3, 9, 3 in a file holding 1, 2, 5, 3 the result is 3, -1, 3.
std::vector<qint64> placesOf(File& file, const IdList& ids, std::vector<Record>* records)
{
    // The division drops a cut-short record at the end, so it is never read as a whole one.
    const qint64 count = file.size() / recordSize;
    std::vector<qint64> places(ids.size(), -1);
    if (records)
        records->assign(ids.size(), Record{});
    // Keeps every position an id was asked at, so repeated ids are all answered by one match.
    std::unordered_map<std::int32_t, std::vector<size_t>> elsewhere;
    Record record;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::int32_t id = ids[i];
        if (id >= 1 && id <= count) {
            record = readRecord(file, id - 1);
            if (record.id == id) {
                places[i] = id - 1;
                if (records)
                    (*records)[i] = record;
                continue;
            }
        }
        elsewhere[id].push_back(i);
    }
    if (elsewhere.empty())
        return places;
    walkRecords(file, [&, index = qint64(0)](const Record& stored) mutable {
        if (const auto it = elsewhere.find(stored.id); it != elsewhere.end()) {
            for (const size_t i : it->second) {
                places[i] = index;
                if (records)
                    (*records)[i] = stored;
            }
            // The first record with an id wins; erasing it also lets the walk stop as soon as
            // nothing is left to find.
            elsewhere.erase(it);
        }
        ++index;
        return elsewhere.empty();
    });
    return places;
}

void readPerson(FolderState& folder, Person& person, std::int32_t id)
{
    auto file = openForReading(folder);
    const qint64 count = file->size() / recordSize;
    if (count == 0)
        throw FileError::readBeyondEnd();
    const qint64 place = placesOf(*file, {id}).front();
    if (place >= 0) {
        person.record = readable(readRecord(*file, place));
        return;
    }
    // The person may be the cut-short record: that is no "not stored".
    if (file->size() % recordSize != 0)
        throw FileError::readBeyondEnd();
    // An id that is not stored raises no error: the buffer gets the last record with both names
    // emptied, and the other fields, the id included, stay those of that record.
    person.record = readable(readRecord(*file, count - 1));
    std::memset(person.record.firstName, 0, fieldLength);
    std::memset(person.record.lastName, 0, fieldLength);
}

int indexOfId(FolderState& folder, std::int32_t id)
{
    auto file = openForReading(folder);
    const qint64 index = placesOf(*file, {id}).front();
    // -1 means "not stored" only when the file ends on a whole record; otherwise the person might
    // be the one cut short.
    if (index < 0 && file->size() % recordSize != 0)
        throw FileError::readBeyondEnd();
    return static_cast<int>(index);
}

std::vector<Record> readRecordsOf(FolderState& folder, const IdList& ids)
{
    auto file = openForReading(folder);
    std::vector<Record> records;
    // An id given twice yields its record twice, and absent ones are skipped, so the result can be
    // shorter than `ids` and must be matched by id, not by position.
    const std::vector<qint64> places = placesOf(*file, ids, &records);
    std::vector<Record> found;
    found.reserve(ids.size());
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i] >= 0)
            found.push_back(readable(records[i]));
    return found;
}

// Appends or overwrites one person as a single journaled change. `previousRecord` tells the caller
// which: it is empty after an append and holds the old record after an overwrite.
void writePerson(FolderState& folder, Person& person, std::optional<Record>& previousRecord)
{
    previousRecord.reset();
    const WriteLock lock(folder);
    refuseWhileDamaged(folder);
    FileSystem& fs = fileSystem();
    Journal change;
    std::vector<Record> previous;
    std::unique_ptr<File> file;
    if (!fs.exists(folder.file(dataFileName))) {
        // The file is made only once the journal holds its first record, so
        // that a crash never leaves an empty database.dat behind.
        change.createsFile = true;
        person.record.id = 1;
    } else {
        file = fs.open(folder.file(dataFileName), OpenMode::ReadWrite);
        change.dataFile = file->identity();
        change.sizeBefore = wholeSize(folder, *file);
        const qint64 count = change.sizeBefore / recordSize;
        if (count == 0) {
            // In a file without records the person becomes number 1, whatever id it came with.
            person.record.id = 1;
        } else if (person.record.id == 0) {
            person.record.id = nextId(folder, readRecord(*file, count - 1), count);
        } else {
            // Needed only for an overwrite: an append goes by the count found under the lock, not
            // by an id read earlier.
            refuseIfReplaced(folder, change.dataFile);
            Record stored;
            const qint64 position = storedPosition(folder, *file, change.sizeBefore, person.record.id, stored);
            change.entries.push_back({position, person.record});
            // The raw bytes go to the write and the readable form to the caller; the two may
            // differ when a stored date is unusable.
            previous.push_back(stored);
            previousRecord = readable(stored);
        }
    }
    // No entry yet means an append, placed right at the old end: behind 5 records, id 6 goes to
    // offset 5 * recordSize.
    if (change.entries.empty())
        change.entries.push_back({change.sizeBefore, person.record});
    // `file` is still null here when there is no database.dat yet.
    writeAsOneChange(folder, file, change, previous);
    rememberDataFile(folder, change.dataFile);
}

WriteResult writeStoredRecords(FolderState& folder, const std::vector<Record>& records, std::vector<Record>& previous)
{
    previous.clear();
    // Nothing to write needs neither the lock nor an existing file.
    if (records.empty())
        return {};
    std::set<std::int32_t> ids;
    for (const Record& record : records)
        if (!ids.insert(record.id).second)
            throw FileError::fromErrno(EINVAL);
    // No backup: it keeps the file before a deletion, which flags must not replace.
    if (records.size() > largestJournaledChange)
        return replaceStoredRecords(folder, records, previous);
    const WriteLock lock(folder);
    refuseWhileDamaged(folder);
    std::unique_ptr<File> file = fileSystem().open(folder.file(dataFileName), OpenMode::ReadWrite);
    Journal change;
    change.dataFile = file->identity();
    refuseIfReplaced(folder, change.dataFile);
    change.sizeBefore = wholeSize(folder, *file);
    // All places are found before anything is written, so one missing or faulty record throws and
    // none of the others changes. previous[i] belongs to records[i].
    for (const Record& record : records) {
        Record stored;
        change.entries.push_back({storedPosition(folder, *file, change.sizeBefore, record.id, stored), record});
        previous.push_back(stored);
    }
    writeAsOneChange(folder, file, change, previous);
    rememberDataFile(folder, change.dataFile);
    return {};
}
