// The address book's way to the sync state its identity index keeps.

#include "store/addressbook.h"

#include "base/fileerror.h"
#include "store/personindex.h"

#include <QStringList>

PersonIndex& AddressBook::syncIndex()
{
    // The local variable shadows the method, hence the this-> in the call.
    PersonIndex* index = this->index();
    // A null index means the folder has none; throwing here lets every caller below use the
    // reference without a test of its own.
    if (!index)
        throw FileError(QStringLiteral("Složka %1 není složkou s daty.").arg(folder()));
    // Refreshed on every call, not just the first, because the records may have changed since the
    // last one; sync state read or noted against rows that no longer match the records would land
    // on the wrong persons.
    index->refresh();
    return *index;
}

std::optional<SyncAccountRow> AddressBook::syncAccount()
{
    return syncIndex().syncAccount();
}

void AddressBook::setSyncAccount(const std::optional<SyncAccountRow>& account)
{
    syncIndex().setSyncAccount(account);
}

void AddressBook::setSyncToken(const QString& token)
{
    syncIndex().setSyncToken(token);
}

void AddressBook::noteSynced(const std::vector<SyncedCard>& cards)
{
    syncIndex().noteSynced(cards);
}

void AddressBook::forgetDeleted(const QStringList& uids)
{
    syncIndex().forgetDeleted(uids);
}

std::vector<PublishedEvent> AddressBook::publishedEvents()
{
    return syncIndex().publishedEvents();
}

void AddressBook::notePublished(const std::vector<PublishedEvent>& events)
{
    syncIndex().notePublished(events);
}

void AddressBook::forgetPublished(const QStringList& uids)
{
    syncIndex().forgetPublished(uids);
}

void AddressBook::forgetAllPublished()
{
    syncIndex().forgetAllPublished();
}

void AddressBook::setCalendar(bool publish, const QString& url, bool created)
{
    syncIndex().setCalendar(publish, url, created);
}
