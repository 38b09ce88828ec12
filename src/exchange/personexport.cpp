/*
 * Collects the stored persons to export, turns them into vCard or iCalendar bytes and writes
 * finished bytes to a path. personsToExport pairs the records with their identity data by
 * position, and vCardsOf and calendarOf rely on that pairing. The bytes are complete in memory
 * before writeExportFile gets them, so a failure while they are being built does not touch the
 * target.
 */
#include "exchange/personexport.h"

#include "exchange/personcalendar.h"
#include "exchange/personcard.h"
#include "store/addressbook.h"
#include "base/fileerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

std::vector<Record> recordsToExport(AddressBook& book, const IdList& ids)
{
    if (!book.dataFileExists())
        return {};
    std::vector<Record> records = book.readAllRecords();
    if (ids.empty())
        return records;
    // The sorted copy serves the binary search; the records keep their file order. An id that no
    // record has is passed over, and a repeated one changes nothing.
    IdList wanted = ids;
    std::sort(wanted.begin(), wanted.end());
    std::erase_if(records, [&wanted](const Record& record) {
        return !std::binary_search(wanted.begin(), wanted.end(), record.id);
    });
    return records;
}

PersonsToExport personsToExport(AddressBook& book, const IdList& ids)
{
    PersonsToExport persons;
    persons.records = recordsToExport(book, ids);
    if (persons.records.empty())
        return persons;
    const std::vector<PersonIdentity> identities = book.allIdentities();
    persons.cards.reserve(persons.records.size());
    for (const Record& record : persons.records) {
        // The identities lie by id, the person with id 1 at place 0. A person outside that range
        // or without a UID gets an empty info instead of being skipped, which would shift the
        // infos of those behind.
        const size_t place = size_t(record.id) - 1;
        persons.cards.push_back(record.id >= 1 && place < identities.size() && !identities[place].uid.isEmpty()
                                    ? cardInfo(identities[place])
                                    : PersonCardInfo{});
    }
    return persons;
}

QByteArray vCardsOf(const PersonsToExport& persons, VCardWriter::Version version)
{
    return vCardsFromRecords(persons.records, persons.cards, version);
}

QByteArray calendarOf(const PersonsToExport& persons, const Settings& settings, Day workingDate)
{
    std::vector<QString> uids;
    uids.reserve(persons.cards.size());
    // A person without an identity passes an empty UID on, and the events then take theirs from
    // the record.
    for (const PersonCardInfo& card : persons.cards)
        uids.push_back(card.uid);
    return calendarFromRecords(persons.records, uids, settings, workingDate);
}

QByteArray vCardsFromRecords(
    const std::vector<Record>& records, const std::vector<PersonCardInfo>& infos, VCardWriter::Version version)
{
    const VCardWriter writer(version);
    QByteArray bytes;
    // `infos` may be shorter than `records`: with three records and one info the second and third
    // person get an empty one.
    for (std::size_t i = 0; i < records.size(); ++i)
        bytes.append(writer.write(cardFromRecord(records[i], i < infos.size() && !infos[i].uid.isEmpty()
                                                                 ? infos[i]
                                                                 : PersonCardInfo {})));
    return bytes;
}

namespace {
FileError exportError(const QString& path, const FileError& error)
{
    return FileError(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(path, error.message()));
}

// A device or a FIFO (/dev/stdout, a process substitution) has no old
// contents to keep, and a temporary file renamed over it would replace the
// device itself.
void writeToDevice(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Cleared so that a number left by an earlier call is not reported as the reason of this
    // failure.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw exportError(path, FileError::fromFileDevice(file, errno));
    // Closing can still fail, so the error is asked for once more afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw exportError(path, FileError::fromFileDevice(file, errno));
}
} // namespace

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile refuses a folder by its own check, which leaves no error number.
    if (QFileInfo(path).isDir())
        throw exportError(path, FileError::fromErrno(EISDIR));
    // A path that does not exist yet goes on to QSaveFile; only something that exists and is
    // neither a folder nor a regular file is written directly.
    if (const QFileInfo target(path); target.exists() && !target.isFile()) {
        writeToDevice(path, bytes);
        return;
    }
    // The bytes go to a temporary file until commit() renames it. When the exception leaves before
    // that, the destructor discards the temporary file and the old one stays.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw exportError(path, FileError::fromFileDevice(file, errno));
}
