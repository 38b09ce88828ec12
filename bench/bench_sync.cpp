// The first sync of a large address book from a local Radicale, a sync
// with nothing changed, and the first sync of as many local persons up to an
// empty address book; between them the first publish of the downloaded
// persons' birthday calendar (one event a person) and a sync with nothing
// changed in it: requests sent and time. One run each, printed as a table; a server on
// 127.0.0.1 measures the client and the server together.

#include "../tests/sync/clientoutcome.h"
#include "../tests/sync/davserver.h"
#include "../tests/sync/syncrun.h"

#include "store/addressbook.h"
#include "store/filenames.h"
#include "support/persons.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString bookPath = QStringLiteral("/anna/kontakty/");
const QString uploadPath = QStringLiteral("/anna/nahoru/");

// A database.dat of `count` persons who have never been synced.
bool writePersons(const QString& folder, int count)
{
    QFile file(QDir(folder).filePath(dataFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < count; ++i) {
        const Record record = makeRecord(
            person(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Dvořáková"),
                QStringLiteral("%1.3.1980").arg(1 + i % 28)),
            i + 1);
        if (file.write(reinterpret_cast<const char*>(&record), sizeof record) != qint64(sizeof record))
            return false;
    }
    return true;
}

// Radicale's own storage, written directly: uploading them one by one would take longer than the sync itself.
bool writeCards(const QString& collection, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(collection).filePath(QStringLiteral("card-%1.vcf").arg(i)));
        const QByteArray card
            = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-%1\r\nFN:Osoba%1 Nováková\r\n"
                             "N:Nováková;Osoba%1;;;\r\nBDAY:1980-03-%2\r\nTEL;TYPE=CELL:+420 603 %3\r\n"
                             "ORG:Pekárna\r\nX-FOO:bar\r\nEND:VCARD\r\n")
                  .arg(i)
                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                  .arg(100000 + i)
                  .toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(card) != card.size())
            return false;
    }
    return true;
}

struct Run {
    qint64 milliseconds = 0;
    int requests = 0;
    QString summary;
};

Run measure(AddressBook& book, const CardDavAccount& account, QNetworkAccessManager& manager)
{
    int requests = 0;
    QObject context;
    QObject::connect(&manager, &QNetworkAccessManager::finished, &context, [&] { ++requests; });
    QElapsedTimer timer;
    timer.start();
    SyncEngine engine(book, account, Day::fromQDate(QDate(2026, 6, 1)), &manager);
    std::optional<QString> result;
    QObject::connect(&engine, &SyncEngine::finished, [&](const SyncSummary& summary) { result = summary.text(); });
    QObject::connect(&engine, &SyncEngine::failed, [&](const SyncError& error) { result = error.message; });
    engine.start();
    while (!result)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return { timer.elapsed(), requests, *result };
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("server"));
    QDir(dir.path()).mkdir(QStringLiteral("data"));
    QDir(dir.path()).mkdir(QStringLiteral("up"));
    DavServer server;
    if (const QString problem = server.startWithAddressBook(dir.filePath(QStringLiteral("server")), bookPath);
        !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    if (!writeCards(dir.filePath(QStringLiteral("server/collections/collection-root/anna/kontakty")), count)) {
        std::fprintf(stderr, "cannot write the cards\n");
        return 1;
    }
    CardDavAccount account = server.account();
    account.addressBookUrl = server.url(bookPath);
    AddressBook book(dir.filePath(QStringLiteral("data")));
    book.setSyncAccount(
        SyncAccountRow { account.serverUrl.toString(), account.userName, account.addressBookUrl.toString(), {}, {} });
    QNetworkAccessManager manager;
    std::printf("%-28s %8s %10s %9s  %s\n", "sync", "cards", "requests", "time", "summary");
    const Run first = measure(book, account, manager);
    std::printf("%-28s %8d %10d %7lld ms  %s\n", "first (all from the server)", count, first.requests,
        first.milliseconds, qPrintable(first.summary));
    const Run unchanged = measure(book, account, manager);
    std::printf("%-28s %8d %10d %7lld ms  %s\n", "nothing changed", count, unchanged.requests, unchanged.milliseconds,
        qPrintable(unchanged.summary));
    std::fflush(stdout);

    // The persons just synced down, each with a birthday: one event a person.
    book.setCalendar(true, {}, false);
    const Run published = measure(book, account, manager);
    std::printf("%-28s %8d %10d %7lld ms  %s\n", "calendar: first publish", count, published.requests,
        published.milliseconds, qPrintable(published.summary));
    const Run kept = measure(book, account, manager);
    std::printf("%-28s %8d %10d %7lld ms  %s\n", "calendar: nothing changed", count, kept.requests,
        kept.milliseconds, qPrintable(kept.summary));
    std::fflush(stdout);

    CardDavClient client(account);
    const auto created = outcomeOf(client, client.createAddressBook(server.url(uploadPath), QStringLiteral("Nahoru")),
        &CardDavClient::addressBookCreated);
    if (!created.result || !writePersons(dir.filePath(QStringLiteral("up")), count)) {
        std::fprintf(stderr, "cannot prepare the upload: %s\n", created.problem().constData());
        return 1;
    }
    CardDavAccount upward = account;
    upward.addressBookUrl = server.url(uploadPath);
    AddressBook local(dir.filePath(QStringLiteral("up")));
    local.setSyncAccount(
        SyncAccountRow { upward.serverUrl.toString(), upward.userName, upward.addressBookUrl.toString(), {}, {} });
    const Run up = measure(local, upward, manager);
    std::printf("%-28s %8d %10d %7lld ms  %s\n", "first (all to the server)", count, up.requests, up.milliseconds,
        qPrintable(up.summary));

    return 0;
}
