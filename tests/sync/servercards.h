#pragma once

#include "sync/carddavclient.h"

#include <QMultiMap>

// Every card of the address book as the server now keeps it, by the UID the
// card holds: a UID stored twice shows twice.
[[nodiscard]] QMultiMap<QString, FetchedCard> serverCards(CardDavClient& client, const QUrl& addressBook);
