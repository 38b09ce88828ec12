/*
 * Lists an address book, fetches all its cards and returns them by UID, running the event loop
 * until the last batch is in. A failed listing gives an empty map, just as an empty address book
 * does.
 */
#include "servercards.h"

#include "clientoutcome.h"

#include "exchange/vcardreader.h"

QMultiMap<QString, FetchedCard> serverCards(CardDavClient& client, const QUrl& addressBook)
{
    QMultiMap<QString, FetchedCard> cards;
    const auto listed = outcomeOf(client, client.listCards(addressBook), &CardDavClient::cardsListed);
    if (!listed.result)
        return cards;
    QList<QUrl> urls;
    for (const CardVersion& card : *listed.result)
        urls.append(card.url);
    const quint64 request = client.fetchCards(addressBook, urls);
    // With no cards to fetch there is nothing to wait for.
    bool complete = urls.isEmpty();
    QObject context;
    QObject::connect(&client, &CardDavClient::cardsFetched, &context, [&](quint64 id, const CardBatch& batch) {
        if (id != request)
            return;
        for (const FetchedCard& card : batch.cards) {
            const QList<VCard> read = VCardReader().read(card.data);
            const VCardProperty* uid = read.isEmpty() ? nullptr : read.first().find(QStringLiteral("UID"));
            // Cards without a readable UID share the empty key; the multimap keeps them all, and
            // duplicates too.
            cards.insert(uid ? uid->value : QString(), card);
        }
        complete = batch.complete;
    });
    while (!complete)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return cards;
}
