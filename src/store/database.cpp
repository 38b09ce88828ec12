#include "store/database.h"

#include "store/fileerror.h"
#include "store/filesystem.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 recordsPerBatch = 512;

// Walks the whole records of an open file in order; `krok` returns true to
// stop. Returns the index of the record it stopped at, or -1. A cut-short
// last record throws after the whole ones have been walked.
template<typename Step>
qint64 walkRecords(File& file, Step&& step)
{
    const qint64 size = file.size();
    const qint64 wholeRecords = size / recordSize;
    std::vector<Record> batch(static_cast<size_t>(std::min(wholeRecords, recordsPerBatch)));
    for (qint64 start = 0; start < wholeRecords; start += recordsPerBatch) {
        const qint64 count = std::min(recordsPerBatch, wholeRecords - start);
        file.read(start * recordSize, reinterpret_cast<char*>(batch.data()), count * recordSize);
        for (qint64 i = 0; i < count; ++i)
            if (step(batch[static_cast<size_t>(i)]))
                return start + i;
    }
    if (size % recordSize != 0)
        throw FileError::readBeyondEnd();
    return -1;
}

} // namespace

bool dataFileExists()
{
    return fileSystem().exists(dataFileName);
}

void forEachRecord(Person& buffer, const std::function<void()>& step)
{
    auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
    walkRecords(*file, [&](const Record& z) {
        buffer.record = z;
        step();
        return false;
    });
    file->close();
}

std::vector<Record> readAllRecords()
{
    auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(file->size() / recordSize));
    walkRecords(*file, [&](const Record& z) {
        records.push_back(z);
        return false;
    });
    file->close();
    return records;
}

void loadPerson(Person& person, std::int32_t id)
{
    auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
    if (file->size() < recordSize)
        throw FileError::readBeyondEnd();
    bool found = false;
    walkRecords(*file, [&](const Record& z) {
        person.record = z;
        found = z.id == id;
        return found;
    });
    file->close();
    if (!found) {
        std::memset(person.record.firstName, 0, fieldLength);
        std::memset(person.record.lastName, 0, fieldLength);
    }
}

int recordIndexOf(std::int32_t id)
{
    auto file = fileSystem().open(dataFileName, OpenMode::ReadOnly);
    const qint64 position = walkRecords(*file, [&](const Record& z) { return z.id == id; });
    file->close();
    return static_cast<int>(position);
}

void savePerson(Person& person)
{
    qint64 position = 0;
    {
        auto file = fileSystem().open(dataFileName, OpenMode::Create);
        const qint64 size = file->size();
        // Never append behind a cut-short record: that would shift every later record.
        if (size % recordSize != 0)
            throw FileError::readBeyondEnd();
        if (size == 0) {
            person.record.id = 1;
        } else if (person.record.id == 0) {
            Record last;
            file->read(size - recordSize, reinterpret_cast<char*>(&last), recordSize);
            person.record.id = last.id + 1;
            position = size;
        } else {
            file->close();
            const int index = recordIndexOf(person.record.id);
            if (index < 0)
                throw FileError::fromErrno(EINVAL);
            position = qint64(index) * recordSize;
            file = fileSystem().open(dataFileName, OpenMode::ReadWrite);
        }
        try {
            file->write(position, reinterpret_cast<const char*>(&person.record), recordSize);
        } catch (const FileError&) {
            // A cut-short appended record would make the whole file unreadable
            // as records; take it back off, the error is reported all the same.
            if (position == size) {
                try {
                    file->truncate(size);
                } catch (const FileError&) {
                }
            }
            throw;
        }
        file->close();
    }
}

void saveStoredRecords(const std::vector<Record>& records)
{
    for (const Record& record : records) {
        Person person;
        person.record = record;
        savePerson(person);
    }
}
