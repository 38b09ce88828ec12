/*
 * Tests the records of database.dat for their id, flags and dates, words the faults as Czech
 * messages and keeps the outcome in FolderState. Records pass through a RecordCheck in file order,
 * finish() then adds the verdict on the file's size, and noteCheck() copies the result into the
 * folder. The refuse functions stop a write with a FileError, judging by that noted state or by
 * the identity of the data file last remembered.
 */
#include "store/recordfile.h"

#include "store/filenames.h"
#include "base/fileerror.h"

#include <QStringList>

#include <optional>

namespace {

bool isFlag(std::uint8_t value)
{
    return value <= 1;
}

} // namespace

QString damageText(const QString& detail)
{
    return QStringLiteral("Soubor database.dat je poškozený. ") + detail;
}

// The rules are tried in the order id, flags, dates, and the first broken one gives the text.
// `index` counts from 0 and ids from 1, so the record at index 4 must have id 5.
QString recordProblem(const Record& record, qint64 index)
{
    const qint64 number = index + 1;
    if (record.id != number)
        return QStringLiteral("%1. záznam má číslo osoby %2 místo %1.").arg(number).arg(record.id);
    for (const std::uint8_t flag :
         {record.remindBirthday, record.remindNameDay, record.birthdayReminded, record.nameDayReminded}) {
        if (!isFlag(flag))
            return QStringLiteral("%1. záznam má v údajích o připomínání hodnotu %2, povolena je jen 0 nebo 1.")
                .arg(number)
                .arg(flag);
    }
    if (!isDateValue(record.birthDate))
        return QStringLiteral("%1. záznam má neplatné datum narození.").arg(number);
    if (!isDateValue(record.nameDay))
        return QStringLiteral("%1. záznam má neplatné datum svátku.").arg(number);
    return {};
}

// add() comes here when its quick test fails, before m_count has grown, so m_count is still this
// record's index. It grows for a faulty record too: ids 1, 7, 3 give one fault, because the third
// is still compared with 3.
void RecordCheck::addFaulty(const Record& record)
{
    if (QString problem = recordProblem(record, m_count); !problem.isEmpty()) {
        if (m_faultyRecords == 0)
            m_firstProblem = std::move(problem);
        ++m_faultyRecords;
    }
    ++m_count;
}

void RecordCheck::finish(qint64 fileSize)
{
    // A size of 3 * recordSize + 1 leaves a remainder: three whole records and the start of a
    // fourth.
    m_cutShort = fileSize % recordSize != 0;
}

QString RecordCheck::problem() const
{
    if (whole())
        return {};
    QStringList details;
    if (m_faultyRecords > 0) {
        details << m_firstProblem;
        if (m_faultyRecords > 1)
            details << QStringLiteral("Vadných záznamů je celkem %1.").arg(m_faultyRecords);
    }
    if (m_cutShort)
        details << QStringLiteral("Soubor končí neúplným záznamem.");
    return damageText(details.join(u' '));
}

StoredFile readStoredFile(FolderState& folder, File& file)
{
    StoredFile stored;
    stored.identity = file.identity();
    stored.size = file.size();
    // The division drops a cut-short tail, just as the walk below does.
    stored.records.reserve(static_cast<size_t>(stored.size / recordSize));
    walkRecords(file, [&](const Record& record) {
        stored.records.push_back(record);
        stored.check.add(record);
        return false;
    });
    stored.check.finish(stored.size);
    noteCheck(folder, stored.check);
    return stored;
}

RecordCheck checkStoredFile(FolderState& folder, File& file)
{
    RecordCheck check;
    walkBatches(file, [&](std::span<Record> batch) {
        for (const Record& record : batch)
            check.add(record);
        return false;
    });
    check.finish(file.size());
    noteCheck(folder, check);
    return check;
}

void noteCheck(FolderState& folder, const RecordCheck& check)
{
    folder.damaged = !check.whole();
    // A whole file gives an empty text here, which clears the problem noted earlier.
    folder.problem = check.problem();
    folder.readableRecords = check.recordCount();
}

void refuseAsDamaged(FolderState& folder, const QString& problem)
{
    // The state is set before the throw, so the next refuseWhileDamaged() reads the file again
    // instead of passing at once.
    folder.damaged = true;
    folder.problem = problem;
    throw FileError::damaged();
}

void refuseWhileDamaged(FolderState& folder)
{
    if (!folder.damaged)
        return;
    FileSystem& fs = fileSystem();
    if (fs.exists(folder.file(dataFileName))) {
        auto file = fs.open(folder.file(dataFileName), OpenMode::ReadOnly);
        // This sets folder.damaged anew, so the test at the end sees the file as it is now.
        checkStoredFile(folder, *file);
    } else {
        folder.damaged = false;
        folder.problem.clear();
    }
    if (folder.damaged)
        throw FileError::damaged();
}

void rememberDataFile(FolderState& folder, const FileIdentity& identity)
{
    folder.remembered = identity;
}

void refuseIfReplaced(const FolderState& folder, const FileIdentity& identity)
{
    // With no remembered identity, or with either one unknown, there is nothing to compare and the
    // write goes on.
    if (folder.remembered && folder.remembered->known() && identity.known() && *folder.remembered != identity)
        throw FileError::changedMeanwhile();
}
