#include "support/currentbook.h"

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
    if (!current || current->folder() != folder)
        current = std::make_unique<AddressBook>(folder);
    return *current;
}

void closeCurrentBook()
{
    book().reset();
}
