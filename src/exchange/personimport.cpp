#include "exchange/personimport.h"

#include "calendar/date.h"
#include "exchange/personcard.h"
#include "exchange/vcardreader.h"
#include "store/addressbook.h"
#include "base/fileerror.h"
#include "base/filesystem.h"

#include <QFileInfo>

#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace {
QByteArray fieldBytes(const TextField& field)
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, fieldLength));
    return QByteArray(field, end ? end - field : fieldLength);
}

// What makes two records one person for the import.
QByteArray identity(const Record& record)
{
    return fieldBytes(record.firstName) + '\0' + fieldBytes(record.lastName) + '\0'
        + QByteArray::number(Day::fromStored(record.birthDate).count());
}

// Earlier versions left a birthday without a year out: such a person is
// stored without a date of birth and is the same person still.
bool isKnown(const QSet<QByteArray>& identities, const Record& record)
{
    if (identities.contains(identity(record)))
        return true;
    if (!hasUnknownYear(Day::fromStored(record.birthDate)))
        return false;
    Record withoutBirthDate = record;
    withoutBirthDate.birthDate = 0;
    return identities.contains(identity(withoutBirthDate));
}

QByteArray fileContents(const QString& path)
{
    auto file = fileSystem().open(path, OpenMode::ReadOnly);
    QByteArray bytes(file->size(), Qt::Uninitialized);
    file->read(0, bytes.data(), bytes.size());
    file->close();
    return bytes;
}
} // namespace

PersonImport::PersonImport(AddressBook& book, Day workingDate)
    : m_book(book)
    , m_workingDate(workingDate)
{
    if (book.dataFileExists())
        m_records = book.readAllRecords();
    m_storedCount = m_records.size();
    if (!m_records.empty())
        m_nextId = m_records.back().id + 1;
    m_identities.reserve(static_cast<qsizetype>(m_records.size()));
    for (const Record& record : m_records)
        m_identities.insert(identity(record));
}

void PersonImport::addFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    try {
        bytes = fileContents(path);
    } catch (const FileError& error) {
        m_summary.fileProblems.append(QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(path, error.message()));
        return;
    }
    const qsizetype before = m_summary.cardsRead;
    addCards(bytes, name);
    if (m_summary.cardsRead == before)
        m_summary.fileProblems.append(QStringLiteral("V souboru %1 není žádná vizitka.").arg(path));
}

void PersonImport::addCards(QByteArrayView bytes, const QString& sourceName)
{
    // A card of a real address book takes a few hundred bytes.
    m_records.reserve(m_records.size() + static_cast<std::size_t>(bytes.size() / 200));
    VCardReader reader;
    qsizetype number = 0;
    reader.readEach(bytes, [&](VCard&& card) { addCard(card, sourceName, ++number); });
}

void PersonImport::addCard(const VCard& card, const QString& sourceName, qsizetype number)
{
    ++m_summary.cardsRead;
    ImportedCard imported = recordFromCard(card, m_workingDate);
    const QString name = imported.name.isEmpty()
        ? QStringLiteral("%1. vizitka v souboru %2").arg(number).arg(sourceName)
        : imported.name;
    if (!imported.record) {
        m_summary.refused.append({ name, imported.refusal });
        return;
    }
    Record& record = *imported.record;
    if (isKnown(m_identities, record)) {
        ++m_summary.duplicates;
        return;
    }
    m_identities.insert(identity(record));
    record.id = m_nextId++;
    m_records.push_back(record);
    ++m_summary.imported;
    if (!imported.changes.isEmpty())
        m_summary.changed.append({ name, imported.changes.join(QStringLiteral("; ")) + u'.' });
}

ImportSummary PersonImport::commit()
{
    if (m_summary.cardsRead == 0) {
        QStringList lines { QStringLiteral("Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.") };
        lines.append(m_summary.fileProblems);
        throw FileError(lines.join(u'\n'));
    }
    if (m_records.size() > m_storedCount) {
        // The new persons go after the persons stored when the write lock is
        // held, so that a person another copy of the program added meanwhile
        // stays; one it added that a card also holds is not added twice.
        const std::span<const Record> added(m_records.begin() + static_cast<std::ptrdiff_t>(m_storedCount),
                                            m_records.end());
        try {
            const WriteResult result = m_book.rewriteRecords([&](const std::vector<Record>& stored) {
                QSet<QByteArray> storedIdentities;
                storedIdentities.reserve(static_cast<qsizetype>(stored.size()));
                for (const Record& record : stored)
                    storedIdentities.insert(identity(record));
                std::vector<Record> all;
                all.reserve(stored.size() + added.size());
                all = stored;
                for (const Record& record : added) {
                    if (isKnown(storedIdentities, record)) {
                        --m_summary.imported;
                        ++m_summary.duplicates;
                    } else {
                        all.push_back(record);
                    }
                }
                return std::optional(std::move(all));
            });
            m_summary.warning = result.warning;
        } catch (const FileError& error) {
            throw FileError(QStringLiteral("Osoby z vizitek nelze uložit (%1), seznam osob zůstal beze změny.")
                                .arg(error.message()));
        }
    }
    return m_summary;
}

ImportSummary importVCardFiles(AddressBook& book, const QStringList& paths, Day workingDate)
{
    PersonImport import(book, workingDate);
    for (const QString& path : paths)
        import.addFile(path);
    return import.commit();
}
