#include "exchange/personexport.h"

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
    std::erase_if(
        records, [&ids](const Record& record) { return std::find(ids.begin(), ids.end(), record.id) == ids.end(); });
    return records;
}

QByteArray vCardsFromRecords(
    const std::vector<Record>& records, const std::vector<PersonCardInfo>& infos, VCardWriter::Version version)
{
    const VCardWriter writer(version);
    QByteArray bytes;
    for (std::size_t i = 0; i < records.size(); ++i)
        bytes.append(writer.write(cardFromRecord(records[i], i < infos.size() ? infos[i] : PersonCardInfo {})));
    return bytes;
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(path, file.errorString()));
}
