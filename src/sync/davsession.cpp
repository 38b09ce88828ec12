#include "sync/davsession.h"

namespace {

QString serverOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

void DavSession::setAccount(const CardDavAccount& account)
{
    m_account = account;
    m_basicServers.clear();
}

void DavSession::send(QObject* owner, const QByteArray& verb, QNetworkRequest request, const QByteArray& body,
    Answered answered, Failed failed) const
{
    auto* transfer = new DavTransfer(m_manager, m_account, m_limits, owner);
    QObject::connect(transfer, &DavTransfer::finished, transfer,
        [this, answered = std::move(answered), failed = std::move(failed)](const DavAnswer& answer) {
            if (answer.sentCredentials && answer.status != 401 && !answer.error)
                m_basicServers.insert(serverOf(answer.url));
            if (answer.error && answer.error->kind == SyncError::Kind::Authentication)
                m_basicServers.remove(serverOf(answer.url));
            if (answer.error)
                failed(*answer.error);
            else
                answered(answer);
        });
    transfer->start(verb, request, body, m_basicServers.contains(serverOf(request.url())));
}

void DavSession::multistatus(QObject* owner, const QByteArray& verb, const QUrl& url, int depth, const QByteArray& body,
    Read read, Failed failed, Refusal refusal) const
{
    QNetworkRequest request(url);
    // Xandikos refuses an XML body without its type.
    request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    request.setRawHeader("Depth", QByteArray::number(depth));
    send(
        owner, verb, request, body,
        [read = std::move(read), failed, refusal = std::move(refusal)](const DavAnswer& answer) {
            if (answer.status != 207) {
                failed(refusal ? refusal(answer) : SyncError::fromStatus(answer.url, answer.status));
                return;
            }
            QString problem;
            const std::optional<DavXml::Multistatus> result = DavXml::readMultistatus(answer.body, &problem);
            if (result)
                read(*result, answer.url);
            else
                failed(SyncError::badAnswer(answer.url, problem));
        },
        failed);
}

QUrl DavSession::resolve(const QUrl& answerUrl, const QString& href)
{
    return answerUrl.resolved(QUrl(href));
}

bool DavSession::samePath(const QUrl& a, const QUrl& b)
{
    const auto path = [](const QUrl& url) {
        QString path = url.path(QUrl::FullyDecoded);
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        return path;
    };
    return path(a) == path(b);
}

void DavSession::setCondition(QNetworkRequest& request, const QString& ifMatch)
{
    if (ifMatch.isEmpty())
        request.setRawHeader("If-None-Match", "*");
    else
        request.setRawHeader("If-Match", ifMatch.toLatin1());
}

QList<QByteArray> DavSession::hrefsOf(const QUrl& collection, const QList<QUrl>& resources)
{
    QList<QByteArray> hrefs;
    for (const QUrl& resource : resources)
        hrefs.append(collection.resolved(resource).path(QUrl::FullyEncoded).toLatin1());
    return hrefs;
}
