/*
 * Keeps the current person as a list of data folder, UID and id, and finds that person again in
 * the same folder.
 */
#include "mainwindow/rememberedperson.h"

#include "mainwindow/windowgeometry.h"
#include "store/addressbook.h"

#include <QDir>
#include <QStringList>

namespace {

const QString currentPersonKey = QStringLiteral("MainWindow/currentPerson");

QString folderOf(const AddressBook& book)
{
    return QDir(book.folder()).absolutePath();
}

} // namespace

void rememberCurrentPerson(AddressBook& book, std::int32_t id)
{
    // Without a current person the earlier stored value stays.
    if (id <= 0)
        return;
    const std::optional<PersonIdentity> identity = book.identityOf(id);
    rememberValue(
        currentPersonKey, QStringList { folderOf(book), identity ? identity->uid : QString(), QString::number(id) });
}

std::int32_t rememberedPerson(AddressBook& book)
{
    const QStringList kept = rememberedValue(currentPersonKey).toStringList();
    // A value never stored gives an empty list, so the size test must come before the indexing.
    if (kept.size() != 3 || kept[0] != folderOf(book))
        return 0;
    if (!kept[1].isEmpty())
        if (const std::int32_t id = book.idOfUid(kept[1]); id > 0)
            return id;
    return kept[2].toInt();
}
