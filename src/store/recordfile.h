#pragma once

// Shared by the store's own files: reading the record file with its rules
// checked on the way, and what the store remembers between operations.

#include "base/filesystem.h"
#include "store/folderstate.h"
#include "store/person.h"
#include "store/recordchange.h"

#include <QString>

#include <algorithm>
#include <span>
#include <vector>

// Walks the whole records of an open file in order, a batch at a time;
// `step` gets each batch (which it may change) and returns true to stop.
template<typename Step>
void walkBatches(File& file, Step&& step)
{
    constexpr qint64 recordsPerBatch = 512;
    const qint64 wholeRecords = file.size() / recordSize;
    std::vector<Record> batch(static_cast<size_t>(std::min(wholeRecords, recordsPerBatch)));
    for (qint64 start = 0; start < wholeRecords; start += recordsPerBatch) {
        const qint64 count = std::min(recordsPerBatch, wholeRecords - start);
        file.read(start * recordSize, reinterpret_cast<char*>(batch.data()), count * recordSize);
        if (step(std::span<Record>(batch.data(), static_cast<size_t>(count))))
            return;
    }
}

// Walks the whole records of an open file in order; `step` returns true to
// stop. Returns the index of the record it stopped at, or -1.
template<typename Step>
qint64 walkRecords(File& file, Step&& step)
{
    qint64 index = 0;
    qint64 stoppedAt = -1;
    walkBatches(file, [&](std::span<Record> batch) {
        for (const Record& record : batch) {
            if (step(record)) {
                stoppedAt = index;
                return true;
            }
            ++index;
        }
        return false;
    });
    return stoppedAt;
}

// Checks records in file order against the rules of the record file.
class RecordCheck
{
public:
    void add(const Record& record)
    {
        // Most records keep every rule; only a broken one is looked at closely.
        if (record.id == m_count + 1
            && (record.remindBirthday | record.remindNameDay | record.birthdayReminded | record.nameDayReminded) <= 1
            && isDateValue(record.birthDate) && isDateValue(record.nameDay)) {
            ++m_count;
            return;
        }
        addFaulty(record);
    }
    // The file's size decides whether a cut-short record follows the whole ones.
    void finish(qint64 fileSize);

    [[nodiscard]] bool whole() const { return m_faultyRecords == 0 && !m_cutShort; }
    [[nodiscard]] qint64 recordCount() const { return m_count; }
    [[nodiscard]] QString problem() const;

private:
    void addFaulty(const Record& record);

    qint64 m_count = 0;
    qint64 m_faultyRecords = 0;
    bool m_cutShort = false;
    QString m_firstProblem;
};

// «Soubor database.dat je poškozený.» and what is wrong with it.
[[nodiscard]] QString damageText(const QString& detail);

// The first broken rule of the record at `index`, or an empty text.
[[nodiscard]] QString recordProblem(const Record& record, qint64 index);

struct StoredFile {
    std::vector<Record> records; // as stored, whole records only
    qint64 size = 0;
    FileIdentity identity;
    RecordCheck check;
};

// Reads the whole open file; notes whether it is damaged.
[[nodiscard]] StoredFile readStoredFile(FolderState& folder, File& file);
// Checks the whole open file a batch at a time, holding no copy of it, and
// notes whether it is damaged.
RecordCheck checkStoredFile(FolderState& folder, File& file);

// Records what a full read found out about the file.
void noteCheck(FolderState& folder, const RecordCheck& check);
// Notes the file as damaged and refuses the write.
[[noreturn]] void refuseAsDamaged(FolderState& folder, const QString& problem);
// For writes, under the write lock: a file last seen damaged is read again
// (another copy may have repaired it) and the write refused while it is.
void refuseWhileDamaged(FolderState& folder);

// The data file this process last read or wrote, so that a write by ids
// read from it can tell when another copy has renumbered the file since.
void rememberDataFile(FolderState& folder, const FileIdentity& identity);
void refuseIfReplaced(const FolderState& folder, const FileIdentity& identity);

// A whole-file rewrite under the write lock: `change` gets the stored
// records and gives the new ones, which are renumbered 1..N. The previous
// file is kept as `backupName` unless it is empty. Refused on a damaged file
// unless `ofDamagedFile`, and when `idsFromEarlierRead` and the file was
// replaced since this process last read it.
struct RewriteOptions {
    QString backupName;
    bool idsFromEarlierRead = true;
    bool ofDamagedFile = false;
};
[[nodiscard]] WriteResult rewriteStoredRecords(FolderState& folder, const RecordChange& change,
                                              const RewriteOptions& options);

// Overwrites the stored records with the same ids (each once, in the file)
// by `records` in one streamed rewrite without a backup.
// `previous` receives the records they replace.
[[nodiscard]] WriteResult replaceStoredRecords(FolderState& folder, const std::vector<Record>& records,
                                               std::vector<Record>& previous);
