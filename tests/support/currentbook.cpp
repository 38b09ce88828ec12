/*
 * Keeps a single AddressBook in a function-local static and replaces it when the path of the
 * current directory changes.
 */
#include "support/currentbook.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {
std::unique_ptr<AddressBook>& book()
{
    static std::unique_ptr<AddressBook> current;
    return current;
}
} // namespace

AddressBook& currentBook()
{
    std::unique_ptr<AddressBook>& current = book();
    const QString folder = QDir::currentPath();
    if (!current || current->folder() != folder) {
        // References returned earlier dangle from here on: the new book is opened first, then the
        // assignment destroys the old one.
        current = std::make_unique<AddressBook>(folder);
        // Its index closes its database while Qt's registry of databases still exists.
        static const bool closedAtExit = [] {
            qAddPostRoutine(closeCurrentBook);
            return true;
        }();
        (void)closedAtExit;
    }
    return *current;
}

void closeCurrentBook()
{
    book().reset();
}
