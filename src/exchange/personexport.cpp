#include "exchange/personexport.h"

#include "exchange/personcalendar.h"
#include "exchange/personcard.h"
#include "store/addressbook.h"
#include "base/fileerror.h"

#include <QSaveFile>

#include <algorithm>

std::vector<Record> recordsToExport(AddressBook& book, const IdList& ids)
{
    if (!book.dataFileExists())
        return {};
    std::vector<Record> records = book.readAllRecords();
    if (ids.empty())
        return records;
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
    for (const PersonCardInfo& card : persons.cards)
        uids.push_back(card.uid);
    return calendarFromRecords(persons.records, uids, settings, workingDate);
}

bool writeCalendarOf(AddressBook& book, QIODevice& output, const Settings& settings, Day workingDate)
{
    PersonCalendarWriter writer(output, settings, workingDate);
    if (book.dataFileExists()) {
        std::vector<QString> uids;
        for (IdentityKey& key : book.identityKeys()) {
            if (key.id < 1)
                continue;
            if (size_t(key.id) > uids.size())
                uids.resize(size_t(key.id));
            uids[size_t(key.id) - 1] = std::move(key.uid);
        }
        book.forEachRecordBatch([&](std::span<const Record> records) {
            for (const Record& record : records) {
                const size_t place = size_t(record.id) - 1;
                writer.add(record, record.id >= 1 && place < uids.size() ? uids[place] : QString());
            }
        });
    }
    return writer.finish();
}

QByteArray vCardsFromRecords(
    const std::vector<Record>& records, const std::vector<PersonCardInfo>& infos, VCardWriter::Version version)
{
    const VCardWriter writer(version);
    QByteArray bytes;
    for (std::size_t i = 0; i < records.size(); ++i)
        bytes.append(writer.write(cardFromRecord(records[i], i < infos.size() && !infos[i].uid.isEmpty()
                                                                 ? infos[i]
                                                                 : PersonCardInfo {})));
    return bytes;
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    writeExportFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

void writeExportFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        throw FileError(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(path, file.errorString()));
}
