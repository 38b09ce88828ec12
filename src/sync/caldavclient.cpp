/*
 * Sends each calendar operation as an asynchronous request on one DavSession and hands the outcome
 * to a pair of callbacks, one for the result and one for a SyncError. Reads go through
 * multistatus(), which delivers the parsed responses with the URL that answered, and their hrefs
 * are resolved against that URL. Writes go through send() and are judged here by HTTP status.
 * Finding the home can take a second request and fetching resources takes one per batch, each
 * started from the callback of the one before.
 */
#include "sync/caldavclient.h"

#include <QNetworkAccessManager>

using namespace DavXml;

// A manager made here is a child of this client. Members are destroyed before QObject deletes
// children, so m_session goes before that manager does.
CalDavClient::CalDavClient(const CardDavAccount& account, QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_session(manager ? manager : new QNetworkAccessManager(this))
{
    m_session.setAccount(account);
}

// Asks for the calendar home and the principal at once, so a server that gives the home straight
// away costs one request. If only a principal such as /principals/u1/ comes back, readHome() asks
// there. Depth 0 concerns a single resource, hence only the first response is looked at.
void CalDavClient::findHome(Done<QUrl> found, Failed failed)
{
    const CardDavAccount& account = m_session.account();
    const QUrl start = account.addressBookUrl.isEmpty() ? account.serverUrl : account.addressBookUrl;
    m_session.multistatus(
        this, "PROPFIND", start, 0, propfind({ currentUserPrincipal, calendarHomeSet }),
        [this, found, failed](const Multistatus& answer, const QUrl& answerUrl) {
            const Response* response = answer.responses.isEmpty() ? nullptr : &answer.responses.first();
            if (response && !response->calendarHomeHref.isEmpty())
                found(DavSession::resolve(answerUrl, response->calendarHomeHref));
            else if (response && !response->principalHref.isEmpty())
                readHome(DavSession::resolve(answerUrl, response->principalHref), found, failed);
            else
                failed(SyncError::noCalendarHome(answerUrl));
        },
        failed);
}

// The last step of the search: a principal without a home ends in noCalendarHome() and no further
// href is followed, so the search cannot go round in circles.
void CalDavClient::readHome(const QUrl& principal, Done<QUrl> found, Failed failed)
{
    m_session.multistatus(
        this, "PROPFIND", principal, 0, propfind({ calendarHomeSet }),
        [found, failed](const Multistatus& answer, const QUrl& answerUrl) {
            if (answer.responses.isEmpty() || answer.responses.first().calendarHomeHref.isEmpty())
                failed(SyncError::noCalendarHome(answerUrl));
            else
                found(DavSession::resolve(answerUrl, answer.responses.first().calendarHomeHref));
        },
        failed);
}

// Depth 1 brings the home itself and whatever else lies in it, so only responses marked as
// calendars are kept. An empty list is a success, and the caller may then create a calendar.
void CalDavClient::listCalendars(const QUrl& home, Done<QList<CalendarInfo>> listed, Failed failed)
{
    m_session.multistatus(
        this, "PROPFIND", home, 1, propfind({ resourceType, displayName }),
        [listed](const Multistatus& answer, const QUrl& answerUrl) {
            QList<CalendarInfo> calendars;
            for (const Response& response : answer.responses)
                if (response.isCalendar)
                    calendars.append({ DavSession::resolve(answerUrl, response.href), response.displayName });
            listed(calendars);
        },
        failed);
}

void CalDavClient::createCalendar(const QUrl& url, const QString& name, Done<QUrl> created, Failed failed)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    m_session.send(
        this, "MKCALENDAR", request, makeCalendar(name),
        [created, failed](const DavAnswer& answer) {
            // Only 201 counts as created; another 2xx status ends in failed too.
            if (answer.status == 201)
                created(answer.url);
            else
                failed(SyncError::calendarNotCreated(answer.url, answer.status));
        },
        failed);
}

void CalDavClient::listResources(const QUrl& calendar, Done<QList<CardVersion>> listed, Failed failed)
{
    m_session.multistatus(
        this, "PROPFIND", calendar, 1, propfind({ resourceType, etag }),
        [listed, failed](const Multistatus& answer, const QUrl& answerUrl) {
            QList<CardVersion> resources;
            // Xandikos answers for a collection that is gone with a multistatus of a 404 alone.
            bool gone = !answer.responses.isEmpty();
            for (const Response& response : answer.responses) {
                // Stays true only while each response is a 404, so one 404 beside a living
                // resource merely leaves that one out. An answer with no responses starts as false
                // and gives an empty list, not an error.
                gone &= response.status == 404;
                const QUrl url = DavSession::resolve(answerUrl, response.href);
                // At depth 1 the calendar lists itself as well. It is left out by type and also by
                // path, in case the server gives it no resource type.
                if (response.status != 404 && !response.isCollection && !DavSession::samePath(url, answerUrl))
                    resources.append({ url, response.etag });
            }
            if (gone)
                failed(SyncError::fromStatus(answerUrl, 404));
            else
                listed(resources);
        },
        failed);
}

void CalDavClient::fetchResources(
    const QUrl& calendar, const QList<QUrl>& resources, Done<QList<CalendarResource>> fetched, Failed failed)
{
    fetchBatch(calendar, resources, 0, std::make_shared<QList<CalendarResource>>(), std::move(fetched),
        std::move(failed));
}

// Fetches one batch and calls itself from the answer until none is left. With 250 resources, from
// runs 0, 100, 200 and batches hold 100, 100 and 50; the call with from = 250 finds an empty batch
// and delivers the list all calls share. A failing batch ends the chain, and what was found before
// it is not delivered.
void CalDavClient::fetchBatch(const QUrl& calendar, const QList<QUrl>& resources, qsizetype from,
    std::shared_ptr<QList<CalendarResource>> found, Done<QList<CalendarResource>> fetched, Failed failed)
{
    const QList<QUrl> batch = resources.mid(from, multigetBatch);
    if (batch.isEmpty()) {
        // Never before the caller's call has returned.
        QMetaObject::invokeMethod(this, [found, fetched] { fetched(*found); }, Qt::QueuedConnection);
        return;
    }
    const QList<QByteArray> hrefs = DavSession::hrefsOf(calendar, batch);
    const qsizetype next = from + batch.size();
    m_session.multistatus(
        this, "REPORT", calendar, 1, calendarMultiget(hrefs),
        [this, calendar, resources, next, found, fetched, failed](const Multistatus& answer, const QUrl& answerUrl) {
            // The result can be shorter than the request and in the server's order, so match it by
            // URL and not by position.
            for (const Response& response : answer.responses)
                if (!response.calendarData.isEmpty())
                    found->append({ DavSession::resolve(answerUrl, response.href), response.etag,
                        response.calendarData });
            fetchBatch(calendar, resources, next, found, fetched, failed);
        },
        failed);
}

void CalDavClient::putEvent(
    const QUrl& event, const QByteArray& data, const QString& ifMatch, Done<QString> stored, Failed failed)
{
    QNetworkRequest put(event);
    put.setRawHeader("Content-Type", "text/calendar; charset=utf-8");
    DavSession::setCondition(put, ifMatch);
    m_session.send(
        this, "PUT", put, data,
        [event, stored, failed](const DavAnswer& answer) {
            // An empty ETag is still a success: resourcesToRead() treats such a note as an unknown
            // version and has the event read in the next publish.
            if (answer.status == 200 || answer.status == 201 || answer.status == 204)
                stored(answer.etag);
            else
                failed(SyncError::eventNotStored(event, answer.status));
        },
        failed);
}

void CalDavClient::remove(const QUrl& url, const QString& ifMatch, Done<QUrl> removed, Failed failed)
{
    QNetworkRequest request(url);
    // DavSession::setCondition() would not do here: for a put, no ETag means that nothing may
    // exist yet, while a deletion without one has no condition.
    if (!ifMatch.isEmpty())
        request.setRawHeader("If-Match", ifMatch.toLatin1());
    m_session.send(
        this, "DELETE", request, {},
        [url, removed, failed](const DavAnswer& answer) {
            if (answer.status == 200 || answer.status == 204)
                removed(url);
            else
                failed(SyncError::eventNotDeleted(url, answer.status));
        },
        failed);
}
