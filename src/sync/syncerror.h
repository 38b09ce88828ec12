#pragma once

#include <QString>
#include <QUrl>

// The one error type of the CardDAV layer: what went wrong with a request, in
// a message the window layer shows as it is, and a kind the sync acts on.
struct SyncError {
    enum class Kind {
        Network,
        Timeout,
        Authentication,
        Certificate,
        Redirect,
        TooLarge,
        BadAnswer,
        NotFound,
        // A conditional write or delete found another version on the server.
        ChangedOnServer,
        // The server would not store a card, for the reason in the message.
        Refused,
        // The sync token is no longer valid: list the cards instead.
        InvalidSyncToken,
        Http,
        // The local data cannot be read or written, or must not be synced as it is.
        LocalData,
        // The sync would delete too many persons on one side.
        MassDeletion,
    };

    Kind kind = Kind::Http;
    QString message;
    // The HTTP status of the answer, or 0 when none came.
    int httpStatus = 0;
    // Of an untrusted certificate: its SHA-256 fingerprint, for the user to accept.
    QString certificateSha256 {};

    static SyncError network(const QUrl& url, const QString& detail);
    static SyncError timeout(const QUrl& url);
    static SyncError authentication();
    static SyncError untrustedCertificate(const QUrl& url, const QString& sha256, const QString& detail);
    static SyncError foreignRedirect(const QUrl& from, const QUrl& to);
    static SyncError tooManyRedirects(const QUrl& url);
    static SyncError tooLarge(const QUrl& url, qint64 limit);
    static SyncError badAnswer(const QUrl& url, const QString& detail);
    static SyncError noAddressBooks(const QUrl& url);
    // An answer whose status says the request failed, with nothing more specific known.
    static SyncError fromStatus(const QUrl& url, int status);
    static SyncError invalidSyncToken(const QUrl& url, int status);
    static SyncError cardNotStored(const QUrl& card, int status, bool uidConflict);
    static SyncError cardNotDeleted(const QUrl& card, int status);
    static SyncError localData(const QString& message);
    // Of the birthday and name-day calendar.
    static SyncError noCalendarHome(const QUrl& url);
    static SyncError calendarNotCreated(const QUrl& url, int status);
    static SyncError calendarGone(const QUrl& url);
    static SyncError eventNotStored(const QUrl& event, int status);
    static SyncError eventNotDeleted(const QUrl& event, int status);
    // `here`: the persons would go from this program, else from the server.
    static SyncError massDeletion(qsizetype count, qsizetype of, bool here);
};
