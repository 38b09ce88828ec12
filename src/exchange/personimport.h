#pragma once

#include "exchange/importsummary.h"
#include "store/person.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

class AddressBook;

// Takes the persons of vCard files into the address book. A card is the
// person of the same UID, or without a UID the person taken from the same
// card content before. A card of neither whose person is in the book by name,
// date of birth and a phone or e-mail in common is a duplicate, not taken. A card of a
// person already stored updates that person when the card changed since it
// was taken or exported; a new one is added after the stored persons with a
// UID of its own (the card's). Each person keeps the card as it came.
//
// Nothing is read or stored before commit(): it holds the folder's lock,
// reads the files a card at a time, and writes the old, the updated and the
// new persons with their identities in one safe rewrite, into which the new
// persons stream as they come (AddressBook::rewriteAppending).
class PersonImport {
public:
    PersonImport(AddressBook& book, Day workingDate);

    // «-» is standard input; a pipe or a FIFO is read as it comes (ImportInput).
    void addFile(const QString& path);
    // `sourceName` names the cards that have no name of their own.
    void addCards(const QByteArray& bytes, const QString& sourceName);

    // Throws FileError when no card could be read at all, or when the store
    // fails; nothing is stored then.
    [[nodiscard]] ImportSummary commit();
    // What commit() would do, card by card (the outcomes), storing nothing.
    // Throws FileError when the stored persons cannot be read.
    [[nodiscard]] ImportSummary preview();

private:
    struct Source {
        QString path; // empty for bytes given
        QByteArray bytes;
        QString name;
    };
    class Run;

    AddressBook& m_book;
    Day m_workingDate;
    std::vector<Source> m_sources;
};

// The import of the menu command and of the command line.
[[nodiscard]] ImportSummary importVCardFiles(AddressBook& book, const QStringList& paths, Day workingDate);
