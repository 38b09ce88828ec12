#pragma once

#include "base/day.h"
#include "sync/carddavclient.h"
#include "sync/syncplan.h"
#include "sync/syncsummary.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

class AddressBook;

// One two-way sync of an address book with the account's CardDAV address
// book. It lists what changed on the server (sync-collection with the stored
// token, else the ETags of every card), fetches those cards, merges them with
// the persons field by field against the card of the last sync, writes the
// local side in one safe rewrite, then sends the local changes and
// deletions. Every step leaves the index in a state the next sync resumes
// from: a card counts as synced only once its ETag is noted. Nothing is
// deleted on the server because of a local error. When the account
// publishes the birthday and name-day calendar, CalendarPublisher brings it
// in step afterwards, from the book as the card sync left it; its problems
// are the summary's and leave the cards' result as it is.
class SyncEngine : public QObject {
    Q_OBJECT

public:
    // Far above any real address book's share of deletions in one go.
    static constexpr qsizetype massDeletionCount = 10;

    SyncEngine(AddressBook& book, const CardDavAccount& account, Day workingDate,
        QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);

    // Lets through a sync that deletes more than half of one side.
    void setForce(bool force) { m_force = force; }
    void start();

signals:
    void progress(const QString& step);
    void finished(const SyncSummary& summary);
    void failed(const SyncError& error);

private:
    using Step = std::function<void()>;

    void list();
    void listAll();
    void listed(const QList<CardVersion>& changed, const QSet<QString>& removed, const QString& token);
    void apply();
    void writeLocal(const SyncPlan& plan, const LocalState& local);
    void uploadNext();
    void uploaded();
    void removeNext();
    void done();
    void publishCalendar();
    void fail(const SyncError& error);
    // Runs a store step; its FileError ends the sync.
    [[nodiscard]] bool stored(const Step& step);
    void writeConflicts(const QList<PersonConflict>& conflicts);
    template <typename Result>
    void await(quint64 request, void (CardDavClient::*signal)(quint64, const Result&),
        std::function<void(const Result&)> handle, std::function<void(const SyncError&)> failed = {});
    [[nodiscard]] QUrl urlOf(const QString& href) const;

    AddressBook& m_book;
    QNetworkAccessManager* m_manager;
    CardDavClient m_client;
    QUrl m_collection;
    Day m_workingDate;
    bool m_force = false;
    bool m_running = false;
    int m_round = 0;
    bool m_again = false;
    QString m_token;
    QSet<QString> m_removed;
    QList<ServerCard> m_cards;
    QList<QUrl> m_toFetch;
    QList<QUrl> m_uploadedUrls;
    std::deque<CardUpload> m_uploads;
    std::deque<CardRemoval> m_removals;
    QHash<QString, QString> m_uidOfUploaded;
    int m_inFlight = 0;
    SyncSummary m_summary;
    // The listing by sync token while its answers come.
    std::shared_ptr<std::function<void(const QString&)>> m_listing;
};
