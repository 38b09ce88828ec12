#pragma once

#include "exchange/importsummary.h"
#include "store/person.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class AddressBook;

struct VCard;

// Adds the persons of vCard files to database.dat. The cards are mapped one
// by one (recordFromCard); a person already in the file or already taken
// from an earlier card (same given name, family name and date of birth) is
// not added again. Nothing is stored before commit(), which writes the old
// and the new persons in one safe rewrite.
class PersonImport {
public:
    // Reads the stored persons (FileError when the file cannot be read).
    PersonImport(AddressBook& book, Day workingDate);

    // A file that cannot be read or holds no card is noted in the summary.
    void addFile(const QString& path);
    // `sourceName` names the cards that have no name of their own.
    void addCards(QByteArrayView bytes, const QString& sourceName);

    // Stores the new persons with ids following the last stored one and gives
    // the summary. Throws FileError when no card could be read at all, or when
    // the store fails; nothing is stored then.
    [[nodiscard]] ImportSummary commit();

    [[nodiscard]] const ImportSummary& summary() const { return m_summary; }

private:
    void addCard(const VCard& card, const QString& sourceName, qsizetype number);

    AddressBook& m_book;
    Day m_workingDate;
    std::vector<Record> m_records;
    std::size_t m_storedCount = 0;
    std::int32_t m_nextId = 1;
    QSet<QByteArray> m_identities;
    ImportSummary m_summary;
};

// The import of the menu command and of the command line.
[[nodiscard]] ImportSummary importVCardFiles(AddressBook& book, const QStringList& paths, Day workingDate);
