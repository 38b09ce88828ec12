#pragma once

#include "sync/carddavaccount.h"
#include "sync/davtransfer.h"
#include "sync/davxml.h"

#include <QSet>

#include <functional>

class QNetworkAccessManager;

// What the requests of one account share: the manager, the credentials and
// the limits; and the two ways a DAV request ends, an answer or an error.
class DavSession {
public:
    using Failed = std::function<void(const SyncError&)>;
    using Answered = std::function<void(const DavAnswer&)>;
    using Read = std::function<void(const DavXml::Multistatus&, const QUrl& answerUrl)>;
    // The error for an answer that is not the expected multistatus.
    using Refusal = std::function<SyncError(const DavAnswer&)>;

    explicit DavSession(QNetworkAccessManager* manager)
        : m_manager(manager)
    {
    }

    [[nodiscard]] const CardDavAccount& account() const { return m_account; }
    void setAccount(const CardDavAccount& account);
    void setLimits(const DavLimits& limits) { m_limits = limits; }

    // Every HTTP answer but 401 goes to answered; the owner's end cancels the request.
    void send(QObject* owner, const QByteArray& verb, QNetworkRequest request, const QByteArray& body,
        Answered answered, Failed failed) const;
    // A PROPFIND or REPORT whose answer must be a readable 207 multistatus.
    void multistatus(QObject* owner, const QByteArray& verb, const QUrl& url, int depth, const QByteArray& body,
        Read read, Failed failed, Refusal refusal = {}) const;

    [[nodiscard]] static QUrl resolve(const QUrl& answerUrl, const QString& href);
    [[nodiscard]] static bool samePath(const QUrl& a, const QUrl& b);
    // If-Match with the ETag; without one, If-None-Match: * so that nothing is overwritten.
    static void setCondition(QNetworkRequest& request, const QString& ifMatch);
    // The percent-encoded paths of the resources for a multiget REPORT on the collection.
    [[nodiscard]] static QList<QByteArray> hrefsOf(const QUrl& collection, const QList<QUrl>& resources);

private:
    QNetworkAccessManager* m_manager;
    CardDavAccount m_account;
    DavLimits m_limits;
    // The servers that took the account's Basic credentials: they get them with the first attempt,
    // saving the refusal and the second request.
    mutable QSet<QString> m_basicServers;
};
