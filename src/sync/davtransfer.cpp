#include "sync/davtransfer.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslError>

namespace {

QString fingerprintText(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex(':').toUpper());
}

QByteArray normalisedFingerprint(const QString& text)
{
    QByteArray hex = text.toLatin1().toLower();
    hex.removeIf([](char c) { return c == ':' || c == ' '; });
    return hex;
}

bool sameServer(const QUrl& a, const QUrl& b)
{
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Errors of the connection itself, as opposed to an HTTP status Qt also turns into an error.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolFailure;
}

// Qt's texts are English: the user reads Czech, with Qt's number of the error.
QString networkErrorText(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("server spojení odmítl (neběží, nebo je adresa či port chybný)");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("server spojení předčasně ukončil");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("server tohoto jména neexistuje");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("server neodpověděl včas");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("zabezpečené spojení se nepodařilo navázat");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("síť není dostupná");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("proxy server spojení nezprostředkoval");
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("odpověď serveru neodpovídá protokolu HTTP");
    default:
        return QStringLiteral("chyba sítě (%1)").arg(int(error));
    }
}

// Qt sometimes reports an answer whose connection closed before its
// Content-Length as complete. A compressed body has another length once
// unpacked, so only a plain one is checked.
bool cutShort(const QNetworkReply* reply, qint64 received)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && !reply->hasRawHeader("Content-Encoding") && received < length.toLongLong();
}

} // namespace

DavTransfer::DavTransfer(
    QNetworkAccessManager* manager, const CardDavAccount& account, const DavLimits& limits, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_account(account)
    , m_limits(limits)
{
    // Digest is computed by Qt, with the password in UTF-8; Basic goes in
    // the request itself (sendWithCredentials). Offered once: asking again
    // would only lock the account on some servers.
    connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                const QByteArray challenge = reply->rawHeader("WWW-Authenticate").toLower();
                if (reply != m_reply || m_sentCredentials || m_account.userName.isEmpty()
                    || !challenge.contains("digest") || challenge.contains("basic"))
                    return;
                m_sentCredentials = true;
                authenticator->setUser(m_account.userName);
                authenticator->setPassword(m_account.password);
            });
}

DavTransfer::~DavTransfer()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void DavTransfer::start(
    const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body, bool credentialsFirst)
{
    m_verb = verb;
    m_request = request;
    m_requestBody = body;
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_request.setTransferTimeout(static_cast<int>(m_limits.transferTimeout.count()));
    // A cached answer would hide what another client changed meanwhile.
    m_request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (credentialsFirst && !m_account.userName.isEmpty())
        sendWithCredentials();
    else
        send();
}

void DavTransfer::send()
{
    m_body.clear();
    m_reply = m_manager->sendCustomRequest(m_request, m_verb, m_requestBody);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (!read())
            stop(SyncError::tooLarge(m_request.url(), m_limits.maxAnswerBytes));
    });
    connect(
        m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) { checkExpectedSize(total); });
    connect(m_reply, &QNetworkReply::sslErrors, this, &DavTransfer::judgeCertificate);
    connect(m_reply, &QNetworkReply::finished, this, &DavTransfer::finish);
}

bool DavTransfer::read()
{
    // One byte beyond the limit is enough to know it is exceeded.
    if (!m_error && m_reply->isOpen())
        m_body += m_reply->read(m_limits.maxAnswerBytes + 1 - m_body.size());
    return m_body.size() <= m_limits.maxAnswerBytes;
}

void DavTransfer::checkExpectedSize(qint64 total)
{
    if (!m_error && total > m_limits.maxAnswerBytes)
        stop(SyncError::tooLarge(m_request.url(), m_limits.maxAnswerBytes));
}

void DavTransfer::stop(SyncError error)
{
    m_error = std::move(error);
    m_reply->abort();
}

// The credentials go in the request itself rather than through the manager's
// authenticationRequired: QAuthenticator writes Basic in Latin-1, which has no
// "č" and which Radicale does not read (RFC 7617 says UTF-8), and a shared
// manager would answer with the credentials another account left in its cache.
// A refusal of these ends the request: asking again would only lock the
// account on some servers.
void DavTransfer::sendWithCredentials()
{
    m_sentCredentials = true;
    const QByteArray credentials = (m_account.userName + u':' + m_account.password).toUtf8();
    m_request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    send();
}

void DavTransfer::judgeCertificate(const QList<QSslError>& errors)
{
    const QSslCertificate certificate = m_reply->sslConfiguration().peerCertificate();
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256);
    const QByteArray pinned = normalisedFingerprint(m_account.pinnedCertificateSha256);
    if (!certificate.isNull() && !pinned.isEmpty() && digest.toHex() == pinned) {
        m_reply->ignoreSslErrors(errors);
        return;
    }
    QStringList reasons;
    for (const QSslError& error : errors)
        reasons.append(error.errorString());
    m_error = SyncError::untrustedCertificate(m_request.url(), fingerprintText(digest), reasons.join(u"; "));
}

void DavTransfer::finish()
{
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    if (!read() && !m_error)
        m_error = SyncError::tooLarge(m_request.url(), m_limits.maxAnswerBytes);
    m_reply = nullptr;

    DavAnswer answer = answerOf(reply);
    if (!answer.error && answer.status == 401 && !m_sentCredentials && !m_account.userName.isEmpty()
        && reply->rawHeader("WWW-Authenticate").toLower().contains("basic")) {
        sendWithCredentials();
        return;
    }
    if (answer.status == 401)
        answer.error = SyncError::authentication();
    // Qt's LocationHeader drops a relative Location, and Radicale sends one.
    const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location"));
    if (!answer.error && isRedirect(answer.status) && !location.isEmpty() && location.isValid())
        redirect(answer, location);
    else
        conclude(std::move(answer));
}

DavAnswer DavTransfer::answerOf(const QNetworkReply* reply)
{
    DavAnswer answer;
    answer.url = m_request.url();
    answer.sentCredentials = m_sentCredentials;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (m_error) {
        answer.error = m_error;
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Only the transfer timeout cancels a reply this object did not stop itself.
        answer.error = SyncError::timeout(answer.url);
    } else if (!status.isValid() || isTransportError(error)) {
        answer.error = SyncError::network(answer.url, networkErrorText(error));
    } else if (cutShort(reply, m_body.size())) {
        answer.error = SyncError::network(answer.url, QStringLiteral("server ukončil spojení uprostřed odpovědi"));
    } else {
        answer.status = status.toInt();
        answer.body = std::move(m_body);
        answer.etag = QString::fromLatin1(reply->rawHeader("ETag"));
    }
    return answer;
}

void DavTransfer::redirect(const DavAnswer& answer, const QUrl& location)
{
    const QUrl target = answer.url.resolved(location);
    if (!sameServer(answer.url, target))
        conclude({ answer.url, answer.status, {}, {}, SyncError::foreignRedirect(answer.url, target) });
    else if (++m_redirects > maxRedirects)
        conclude({ answer.url, answer.status, {}, {}, SyncError::tooManyRedirects(answer.url) });
    else {
        m_request.setUrl(target);
        send();
    }
}

void DavTransfer::conclude(DavAnswer answer)
{
    emit finished(answer);
    deleteLater();
}
