/*
 * Builds the errors of the sync: each factory joins a kind, a Czech message for the user and,
 * where there is one, the HTTP status. The kind steers the engine, which by it ends the sync,
 * skips one card, lists everything again or plans another round, so choosing a different kind
 * changes behaviour and not just wording. The factories for cards and events explain the statuses
 * they know and leave the others to fromStatus().
 */
#include "sync/syncerror.h"

namespace {

QString shown(const QUrl& url)
{
    // A URL may carry a name and password; they are cut off because these messages reach the
    // status bar.
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

QString cardName(const QUrl& card)
{
    const QString name = card.fileName(QUrl::FullyDecoded);
    // "jan%20novak.vcf" shows as "jan novak.vcf"; a URL ending in a slash has no file name and is
    // shown whole.
    return name.isEmpty() ? shown(card) : name;
}

// Status 0 means that the error did not come from an HTTP answer.
SyncError make(SyncError::Kind kind, const QString& message, int status = 0)
{
    return SyncError { kind, message, status };
}

} // namespace

SyncError SyncError::network(const QUrl& url, const QString& detail)
{
    // Both texts go in through one arg() call, so a percent sign in the URL is not taken for a
    // place marker.
    return make(Kind::Network, QStringLiteral("Spojení se serverem %1 selhalo: %2.").arg(shown(url), detail));
}

SyncError SyncError::timeout(const QUrl& url)
{
    return make(Kind::Timeout, QStringLiteral("Server %1 dlouho neodpovídá, spojení bylo ukončeno.").arg(shown(url)));
}

SyncError SyncError::authentication()
{
    return make(Kind::Authentication, QStringLiteral("Server odmítl jméno nebo heslo."), 401);
}

SyncError SyncError::untrustedCertificate(const QUrl& url, const QString& sha256, const QString& detail)
{
    SyncError error = make(Kind::Certificate,
        QStringLiteral("Certifikátu serveru %1 nelze důvěřovat (%2). Otisk SHA-256: %3")
            .arg(shown(url), detail, sha256));
    // Kept also apart from the message, so that code can use the fingerprint without parsing the
    // text.
    error.certificateSha256 = sha256;
    return error;
}

SyncError SyncError::foreignRedirect(const QUrl& from, const QUrl& to)
{
    return make(Kind::Redirect,
        QStringLiteral("Server %1 přesměrovává na jiný server (%2), tam Rodokal nepokračuje.")
            .arg(shown(from), shown(to)));
}

SyncError SyncError::tooManyRedirects(const QUrl& url)
{
    return make(Kind::Redirect, QStringLiteral("Server %1 přesměrovává stále dál.").arg(shown(url)));
}

SyncError SyncError::tooLarge(const QUrl& url, qint64 limit)
{
    return make(Kind::TooLarge,
        QStringLiteral("Odpověď serveru %1 přesáhla %2 MB, čtení bylo ukončeno.")
            .arg(shown(url))
            .arg(limit / (1024.0 * 1024.0), 0, 'g', 3));
}

SyncError SyncError::badAnswer(const QUrl& url, const QString& detail)
{
    return make(Kind::BadAnswer, QStringLiteral("Odpovědi serveru %1 nelze rozumět: %2.").arg(shown(url), detail));
}

SyncError SyncError::noAddressBooks(const QUrl& url)
{
    return make(Kind::NotFound, QStringLiteral("Na adrese %1 není adresář CardDAV ani odkaz na něj.").arg(shown(url)));
}

// The general meaning of a status, for requests without a more exact message. 404 and 410 share
// NotFound, which lets the engine take a deletion of a missing card as done.
SyncError SyncError::fromStatus(const QUrl& url, int status)
{
    switch (status) {
    case 401:
        return authentication();
    case 403:
        return make(Kind::Refused, QStringLiteral("Server odepřel přístup k %1.").arg(shown(url)), status);
    case 404:
    case 410:
        return make(Kind::NotFound, QStringLiteral("Adresa %1 na serveru není.").arg(shown(url)), status);
    default:
        return make(
            Kind::Http, QStringLiteral("Server na %1 odpověděl chybou %2.").arg(shown(url)).arg(status), status);
    }
}

SyncError SyncError::invalidSyncToken(const QUrl& url, int status)
{
    // This kind makes the engine list every card instead of ending the sync.
    return make(Kind::InvalidSyncToken,
        QStringLiteral("Server už nezná stav adresáře %1 z minulé synchronizace.").arg(shown(url)), status);
}

SyncError SyncError::cardNotStored(const QUrl& card, int status, bool uidConflict)
{
    QString reason;
    // Refused is the default because it concerns one card: the engine notes the problem and goes
    // on with the next.
    Kind kind = Kind::Refused;
    // The UID conflict goes before the status. A 412 with it stays Refused, while a plain 412
    // becomes ChangedOnServer and brings another round, which could not remove a clash of UIDs.
    if (uidConflict) {
        reason = QStringLiteral("na serveru už je jiná karta se stejným UID");
    } else {
        switch (status) {
        case 412:
            kind = Kind::ChangedOnServer;
            reason = QStringLiteral("karta se mezitím na serveru změnila");
            break;
        case 400:
        case 415:
            reason = QStringLiteral("server ji nepřijal jako platnou vizitku");
            break;
        case 207:
            // Xandikos answers a card it would not store with a multistatus, not an error.
            reason = QStringLiteral("server ji neuložil");
            break;
        case 403:
            reason = QStringLiteral("server zápis nepovolil");
            break;
        case 409:
            reason = QStringLiteral("odporuje obsahu adresáře na serveru");
            break;
        case 413:
            reason = QStringLiteral("je pro server příliš velká");
            break;
        case 507:
            reason = QStringLiteral("na serveru došlo místo");
            break;
        default:
            // A status without its own reason keeps its general kind, so a 401 ends the sync as a
            // failed login and a 500 stays an Http error.
            return fromStatus(card, status);
        }
    }
    return make(kind, QStringLiteral("Kartu %1 nelze uložit: %2.").arg(cardName(card), reason), status);
}

SyncError SyncError::cardNotDeleted(const QUrl& card, int status)
{
    // Only 412 needs its own kind here, as it asks for a new merge; a 404 becomes NotFound through
    // fromStatus().
    if (status == 412)
        return make(Kind::ChangedOnServer,
            QStringLiteral("Kartu %1 nelze smazat: mezitím se na serveru změnila.").arg(cardName(card)), status);
    return fromStatus(card, status);
}

SyncError SyncError::localData(const QString& message)
{
    return make(Kind::LocalData, message);
}

SyncError SyncError::noCalendarHome(const QUrl& url)
{
    return make(Kind::NotFound,
        QStringLiteral("Server %1 nenabízí kalendáře (CalDAV), kalendář narozenin a svátků na něm nelze zveřejnit.")
            .arg(shown(url)));
}

SyncError SyncError::calendarNotCreated(const QUrl& url, int status)
{
    // A full server is named as the reason; other statuses appear as a number in the message. The
    // kind is Refused in both cases.
    if (status == 507)
        return make(Kind::Refused,
            QStringLiteral("Kalendář «Narozeniny a svátky» nelze vytvořit: na serveru došlo místo."), status);
    return make(Kind::Refused,
        QStringLiteral("Server nedovolil vytvořit kalendář «Narozeniny a svátky» na adrese %1 (chyba %2).")
            .arg(shown(url))
            .arg(status),
        status);
}

SyncError SyncError::calendarGone(const QUrl& url)
{
    return make(Kind::NotFound,
        QStringLiteral("Kalendář %1 na serveru už není; zvolte jiný, nebo zveřejňování kalendáře vypněte.")
            .arg(shown(url)),
        404);
}

SyncError SyncError::eventNotStored(const QUrl& event, int status)
{
    switch (status) {
    case 412:
        return make(Kind::ChangedOnServer,
            QStringLiteral("Událost %1 se mezitím na serveru změnila.").arg(cardName(event)), status);
    case 507:
        // The message speaks of the whole calendar, not of one event, since lack of space is not
        // that event's fault.
        return make(Kind::Refused,
            QStringLiteral("Na serveru došlo místo, kalendář narozenin a svátků není úplný."), status);
    case 400:
    case 403:
    case 409:
    case 413:
    case 415:
        // These refusals share one message, with the number to tell them apart.
        return make(Kind::Refused,
            QStringLiteral("Server nepřijal událost %1 (chyba %2).").arg(cardName(event)).arg(status), status);
    default:
        return fromStatus(event, status);
    }
}

SyncError SyncError::eventNotDeleted(const QUrl& event, int status)
{
    if (status == 412)
        return make(Kind::ChangedOnServer,
            QStringLiteral("Událost %1 nelze smazat: mezitím se na serveru změnila.").arg(cardName(event)), status);
    return fromStatus(event, status);
}

// `here` tells which side would lose the persons: 12 of 20 with true reads "12 z 20 osob v
// Rodokalu". The window recognizes this kind and may offer to go on with force.
SyncError SyncError::massDeletion(qsizetype count, qsizetype of, bool here)
{
    return make(Kind::MassDeletion,
        QStringLiteral("Synchronizace by smazala %1 z %2 osob %3, a proto se zastavila.")
            .arg(count)
            .arg(of)
            .arg(here ? QStringLiteral("v Rodokalu") : QStringLiteral("na serveru")));
}
