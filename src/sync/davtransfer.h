#pragma once

#include "sync/carddavaccount.h"
#include "sync/syncerror.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QSslError;

struct DavLimits {
    qint64 maxAnswerBytes = 64 * 1024 * 1024;
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(60);
};

// An HTTP answer to judge by its status, or the reason why none came.
struct DavAnswer {
    // Where the answer came from, after the redirects.
    QUrl url;
    int status = 0;
    QByteArray body;
    QString etag;
    std::optional<SyncError> error;
    // Whether the request carried the account's credentials.
    bool sentCredentials = false;
};

// One request to a DAV server, followed through redirects on the same server,
// sent again with the account's Basic credentials once the server asks for
// them, read up to the size limit.
// Emits finished() once and deletes itself afterwards.
class DavTransfer : public QObject {
    Q_OBJECT

public:
    DavTransfer(
        QNetworkAccessManager* manager, const CardDavAccount& account, const DavLimits& limits, QObject* parent);
    ~DavTransfer() override;

    // With credentialsFirst the credentials go with the first attempt, for a server known to ask for them.
    void start(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body, bool credentialsFirst);

signals:
    void finished(const DavAnswer& answer);

private:
    static constexpr int maxRedirects = 5;

    void send();
    // False once the answer is over the limit.
    [[nodiscard]] bool read();
    void checkExpectedSize(qint64 total);
    void sendWithCredentials();
    void judgeCertificate(const QList<QSslError>& errors);
    void finish();
    [[nodiscard]] DavAnswer answerOf(const QNetworkReply* reply);
    void redirect(const DavAnswer& answer, const QUrl& location);
    void stop(SyncError error);
    void conclude(DavAnswer answer);

    QNetworkAccessManager* m_manager;
    CardDavAccount m_account;
    DavLimits m_limits;
    QByteArray m_verb;
    QNetworkRequest m_request;
    QByteArray m_requestBody;
    // The manager deletes its replies when it goes first, as when the window
    // closes in the middle of a sync.
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    int m_redirects = 0;
    bool m_sentCredentials = false;
    std::optional<SyncError> m_error;
};
