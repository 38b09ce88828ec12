#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The WebDAV and CardDAV XML this client writes and reads, by namespace and
// local name: servers choose their own prefixes or none.
namespace DavXml {

inline constexpr QStringView davNamespace = u"DAV:";
inline constexpr QStringView cardDavNamespace = u"urn:ietf:params:xml:ns:carddav";
inline constexpr QStringView calDavNamespace = u"urn:ietf:params:xml:ns:caldav";

struct Name {
    QStringView ns;
    QStringView local;
};

inline constexpr Name resourceType { davNamespace, u"resourcetype" };
inline constexpr Name displayName { davNamespace, u"displayname" };
inline constexpr Name etag { davNamespace, u"getetag" };
inline constexpr Name currentUserPrincipal { davNamespace, u"current-user-principal" };
inline constexpr Name addressBookHomeSet { cardDavNamespace, u"addressbook-home-set" };
inline constexpr Name addressData { cardDavNamespace, u"address-data" };
inline constexpr Name validSyncToken { davNamespace, u"valid-sync-token" };
inline constexpr Name noUidConflict { cardDavNamespace, u"no-uid-conflict" };
inline constexpr Name calendarHomeSet { calDavNamespace, u"calendar-home-set" };
inline constexpr Name calendarData { calDavNamespace, u"calendar-data" };

[[nodiscard]] QByteArray propfind(const QList<Name>& properties);
[[nodiscard]] QByteArray syncCollection(const QString& token);
// The hrefs are paths as the server wrote them, percent-encoded.
[[nodiscard]] QByteArray addressBookMultiget(const QList<QByteArray>& hrefs);
[[nodiscard]] QByteArray makeAddressBook(const QString& displayName);
[[nodiscard]] QByteArray calendarMultiget(const QList<QByteArray>& hrefs);
// MKCALENDAR (RFC 4791) of a calendar for events.
[[nodiscard]] QByteArray makeCalendar(const QString& displayName);

// One resource of a multistatus answer, with the properties the server found.
struct Response {
    QString href;
    // The status of the resource as a whole (a removed card of a sync-collection), 0 when given per property.
    int status = 0;
    bool isCollection = false;
    bool isAddressBook = false;
    bool isCalendar = false;
    QString displayName;
    QString etag;
    QString principalHref;
    QString homeHref;
    QString calendarHomeHref;
    QByteArray addressData;
    QByteArray calendarData;
};

struct Multistatus {
    QList<Response> responses;
    QString syncToken;
};

// An answer with a document type declaration is refused before its first
// element: entities are never expanded.
[[nodiscard]] std::optional<Multistatus> readMultistatus(const QByteArray& xml, QString* problem);
// Whether a WebDAV error body names the precondition.
[[nodiscard]] bool namesPrecondition(const QByteArray& xml, Name precondition);

} // namespace DavXml
