#pragma once

#include "sync/carddavaccount.h"
#include "sync/carddavresults.h"
#include "sync/davsession.h"

#include <QObject>

#include <functional>

class QNetworkAccessManager;

struct CalendarInfo {
    QUrl url;
    QString displayName;
};

// One resource of a calendar as the server keeps it.
struct CalendarResource {
    QUrl url;
    QString etag;
    // The iCalendar text, UTF-8.
    QByteArray data;
};

// The CalDAV requests (RFC 4791) of the published calendar for one account.
// Each call returns at once; its result or its error comes to the given
// function. A request ends unanswered when the client goes.
class CalDavClient : public QObject {
    Q_OBJECT

public:
    template <typename Result>
    using Done = std::function<void(const Result&)>;
    using Failed = DavSession::Failed;

    static constexpr int multigetBatch = 100;

    // Without a manager the client makes its own.
    explicit CalDavClient(
        const CardDavAccount& account, QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);

    // The calendar home of the principal of the account's address book;
    // noCalendarHome() for a server without CalDAV.
    void findHome(Done<QUrl> found, Failed failed);
    [[nodiscard]] const CardDavAccount& account() const { return m_session.account(); }
    void listCalendars(const QUrl& home, Done<QList<CalendarInfo>> listed, Failed failed);
    void createCalendar(const QUrl& url, const QString& displayName, Done<QUrl> created, Failed failed);
    // The resources of a calendar with their ETags; NotFound when the calendar is not there.
    void listResources(const QUrl& calendar, Done<QList<CardVersion>> listed, Failed failed);
    // With calendar-multiget, a batch at a time; a resource gone meanwhile is left out.
    void fetchResources(const QUrl& calendar, const QList<QUrl>& resources, Done<QList<CalendarResource>> fetched,
        Failed failed);
    // Overwrites the version ifMatch names; with no ETag, creates the event and never overwrites one.
    // The ETag given is empty when the server gave none.
    void putEvent(const QUrl& event, const QByteArray& data, const QString& ifMatch, Done<QString> stored,
        Failed failed);
    // An empty ifMatch deletes whatever is there, as for the calendar itself.
    void remove(const QUrl& url, const QString& ifMatch, Done<QUrl> removed, Failed failed);

private:
    void fetchBatch(const QUrl& calendar, const QList<QUrl>& resources, qsizetype from,
        std::shared_ptr<QList<CalendarResource>> found, Done<QList<CalendarResource>> fetched, Failed failed);
    void readHome(const QUrl& principal, Done<QUrl> found, Failed failed);

    DavSession m_session;
};
