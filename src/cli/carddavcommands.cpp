/*
 * Carries out the three account commands, each as one blocking call on top of asynchronous network
 * and keyring requests. A command starts its request, catches the answer in locals through lambdas
 * and turns the event loop until one is set, so those locals must live until the wait ends.
 * Results go to `out` and messages to `err`, and the returned number is the exit code. Adding an
 * account stores the row and the password that a later sync reads back; the keyring key is made
 * from the server address and user name, so both must be the same text each time.
 */
#include "cli/carddavcommands.h"

#include "store/addressbook.h"
#include "sync/carddavclient.h"
#include "sync/passwordstore.h"
#include "sync/syncengine.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

using Command = CommandLine::Command;

// The first line of standard input; asked for on the terminal without echo when that is a terminal.
std::optional<QString> readPassword(QTextStream& err)
{
    // With piped input the terminal calls are skipped, as there is no echo to switch off.
    const bool terminal = isatty(STDIN_FILENO);
    termios saved {};
    if (terminal) {
        err << QStringLiteral("Heslo: ");
        err.flush();
        // The old settings are kept so that the same ones return after the read; without that the
        // shell would be left with echo off.
        tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    const bool read = bool(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's own Enter was not echoed, so the line is ended here.
        err << u'\n';
        err.flush();
    }
    // An end of input with no text gives no password, while an empty line gives an empty one. A
    // last line without a newline still counts.
    if (!read && line.empty())
        return std::nullopt;
    // Input with Windows line ends leaves a '\r' that would otherwise become part of the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

// Runs the event loop until `finished` is set.
void waitFor(const bool& finished)
{
    // `finished` is changed by a callback run inside processEvents(). WaitForMoreEvents sleeps
    // between events instead of spinning, and a flag already set returns at once.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Turns a keyring call into a blocking one and returns its error text, empty on success. The
// callback writes to locals by reference, so the wait must come before the return.
QString keyringError(const std::function<void(QObject*, PasswordStore::Done)>& call)
{
    QObject context;
    bool finished = false;
    QString problem;
    call(&context, [&](const QString& error) {
        problem = error;
        finished = true;
    });
    waitFor(finished);
    return problem;
}

// Flushed at once, so the message is not held back while a later request waits.
void printError(QTextStream& err, const QString& message)
{
    err << QStringLiteral("rodokal: ") << message << u'\n';
    err.flush();
}

CardDavAccount accountOf(const SyncAccountRow& row, const QString& password)
{
    return { QUrl(row.serverUrl), row.userName, password, QUrl(row.addressBook), row.certificate };
}

int addAccount(AddressBook& book, const CommandLine& commandLine, QTextStream& out, QTextStream& err)
{
    // fromUserInput() also accepts a server name typed without a scheme.
    const QUrl server = QUrl::fromUserInput(commandLine.serverUrl);
    const std::optional<QString> password = readPassword(err);
    if (!password) {
        printError(err, QStringLiteral("heslo nebylo zadáno, účet není uložen"));
        return 1;
    }
    // The address book stays empty because discovery is what finds it.
    CardDavClient client({ server, commandLine.userName, *password, {}, commandLine.acceptedCertificate });
    std::optional<QList<AddressBookInfo>> books;
    std::optional<SyncError> failure;
    // The request number comes first because both handlers compare against it; they are connected
    // before the event loop runs again.
    const quint64 request = client.discover(server);
    QObject::connect(&client, &CardDavClient::addressBooksFound, [&](quint64 id, const QList<AddressBookInfo>& found) {
        if (id == request)
            books = found;
    });
    QObject::connect(&client, &CardDavClient::failed, [&](quint64 id, const SyncError& error) {
        if (id == request)
            failure = error;
    });
    // Either handler ends the wait, so below this loop one of the two values is set.
    while (!books && !failure)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failure) {
        QString message = failure->message + QStringLiteral(" Účet není uložen.");
        // With a certificate fingerprint in the error, the message shows the option that accepts
        // it on the next run.
        if (!failure->certificateSha256.isEmpty())
            message += QStringLiteral(" Certifikát s tímto otiskem přijme volba --accept-certificate %1.")
                           .arg(failure->certificateSha256);
        printError(err, message);
        return 1;
    }
    out << QStringLiteral("Nalezené adresáře:\n");
    const AddressBookInfo* chosen = nullptr;
    // A path is resolved against the server, so «/dav/rodina/» and the full address name the same
    // book. Without the option `wanted` stays empty and the first book found is taken.
    const QUrl wanted = commandLine.addressBook.isEmpty() ? QUrl() : server.resolved(QUrl(commandLine.addressBook));
    for (const AddressBookInfo& info : *books) {
        out << QStringLiteral("  %1  %2\n").arg(info.url.path(), info.displayName);
        // The loop goes on after a match so that the whole list is printed. `chosen` points into
        // `books`, which must therefore stay unchanged until the last use below.
        if (!chosen && (wanted.isEmpty() || DavSession::samePath(info.url, wanted)))
            chosen = &info;
    }
    if (!chosen) {
        out.flush();
        // A new account on a server often has no address book yet: an empty name in the message told nothing.
        printError(err,
            books->isEmpty()
                ? QStringLiteral("na serveru není žádný adresář; založte jej na serveru nebo v jiném programu a zkuste "
                                 "to znovu, účet není uložen")
                : QStringLiteral("adresář %1 mezi nalezenými není, účet není uložen").arg(commandLine.addressBook));
        return 1;
    }
    SyncAccountRow row { server.toString(), commandLine.userName, chosen->url.toString(),
        commandLine.acceptedCertificate, {} };
    // The same account added again, say for a new password, keeps how it syncs and what it publishes.
    if (const std::optional<SyncAccountRow> old = book.syncAccount(); old && old->serverUrl == row.serverUrl
        && old->userName == row.userName && old->addressBook == row.addressBook) {
        // All three parts must match, because the token describes the state of one address book.
        // Another book starts with the initial values of the new row.
        row.syncToken = old->syncToken;
        row.autoSyncMinutes = old->autoSyncMinutes;
        row.publishCalendar = old->publishCalendar;
        row.calendarUrl = old->calendarUrl;
        row.calendarCreated = old->calendarCreated;
    }
    const QString key = PasswordStore::keyOf(row.serverUrl, row.userName);
    const QString problem = keyringError([&](QObject* context, PasswordStore::Done done) {
        PasswordStore::write(key, *password, context, std::move(done));
    });
    // A keyring failure does not stop the account from being saved, and the exit code stays 0: a
    // sync can ask for the password instead. `out` is flushed first to keep the two streams in
    // order.
    if (!problem.isEmpty()) {
        out.flush();
        printError(err, problem + QStringLiteral(" Rodokal se na heslo zeptá při každé synchronizaci."));
    }
    book.setSyncAccount(row);
    out << QStringLiteral("Vybraný adresář: %1  %2\n").arg(chosen->url.path(), chosen->displayName);
    return 0;
}

// The switch is remembered: every later sync publishes, or withdraws what is left.
void switchCalendar(AddressBook& book, const SyncAccountRow& row, const CommandLine& commandLine)
{
    // Without either switch the stored setting stays as it is.
    if (!commandLine.publishCalendar)
        return;
    if (!*commandLine.publishCalendar) {
        // The address and the created mark are kept when publishing is turned off, since they are
        // needed to find what was published.
        book.setCalendar(false, row.calendarUrl, row.calendarCreated);
    } else if (!commandLine.calendarHref.isEmpty()) {
        const QUrl named = QUrl(row.serverUrl).resolved(QUrl(commandLine.calendarHref));
        // The created mark holds for one calendar only. Naming the stored calendar again keeps it,
        // naming another clears it.
        const bool same = !row.calendarUrl.isEmpty() && DavSession::samePath(QUrl(row.calendarUrl), named);
        book.setCalendar(true, named.toString(), same && row.calendarCreated);
    } else {
        // The plain switch goes on with the stored address, which may still be empty.
        book.setCalendar(true, row.calendarUrl, row.calendarCreated);
    }
}

int sync(AddressBook& book, const CommandLine& commandLine, Day workingDate, QTextStream& out, QTextStream& err)
{
    const std::optional<SyncAccountRow> row = book.syncAccount();
    if (!row) {
        printError(err, QStringLiteral("účet CardDAV není nastaven, nastavte jej volbou --add-carddav"));
        return 1;
    }
    std::optional<QString> password;
    QString problem;
    bool finished = false;
    QObject context;
    // Three outcomes are told apart below: a password, no password with an error, and no password
    // without one.
    PasswordStore::read(PasswordStore::keyOf(row->serverUrl, row->userName), &context,
        [&](const std::optional<QString>& found, const QString& error) {
            password = found;
            problem = error;
            finished = true;
        });
    waitFor(finished);
    if (!password) {
        if (!problem.isEmpty())
            printError(err, problem + QStringLiteral(" Zadejte heslo."));
        // Without a keyring the password is asked for each time.
        if (!isatty(STDIN_FILENO) && problem.isEmpty()) {
            printError(err, QStringLiteral("heslo účtu v klíčence není, nastavte účet znovu volbou --add-carddav"));
            return 1;
        }
        // Reached on a terminal, or after a keyring error even with piped input, so a script can
        // still supply the password.
        password = readPassword(err);
        if (!password)
            return 1;
    }
    // Stored before the engine is made, so that this run already follows the new choice.
    switchCalendar(book, *row, commandLine);
    SyncEngine engine(book, accountOf(*row, *password), workingDate);
    engine.setForce(commandLine.force);
    std::optional<SyncSummary> summary;
    std::optional<SyncError> failure;
    QObject::connect(&engine, &SyncEngine::finished, [&](const SyncSummary& done) { summary = done; });
    QObject::connect(&engine, &SyncEngine::failed, [&](const SyncError& error) { failure = error; });
    engine.start();
    while (!summary && !failure)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failure) {
        QString message = failure->message;
        // Only a refused mass deletion can be overridden, so only that message gets the hint about
        // --force.
        if (failure->kind == SyncError::Kind::MassDeletion)
            message += QStringLiteral(" Je-li to tak správně, spusťte ji s volbou --force.");
        printError(err, message);
        return 1;
    }
    out << summary->text() << u'\n';
    out.flush();
    for (const QString& line : summary->problems + summary->calendar.problems)
        printError(err, line);
    // A sync that finished but left problems, in persons or in the calendar, also gives 1, so that
    // scripts notice.
    return summary->problems.isEmpty() && summary->calendar.problems.isEmpty() ? 0 : 1;
}

int removeAccount(AddressBook& book, QTextStream& out, QTextStream& err)
{
    const std::optional<SyncAccountRow> row = book.syncAccount();
    if (!row) {
        printError(err, QStringLiteral("účet CardDAV není nastaven"));
        return 1;
    }
    const QString problem = keyringError([&](QObject* context, PasswordStore::Done done) {
        PasswordStore::remove(PasswordStore::keyOf(row->serverUrl, row->userName), context, std::move(done));
    });
    // The account goes even when the keyring refused to drop the password; the exit code then is
    // 1. `row` is a local copy, so its names are still there for the message.
    book.setSyncAccount(std::nullopt);
    out << QStringLiteral("Účet CardDAV %1 na %2 odstraněn.\n").arg(row->userName, row->serverUrl);
    if (!problem.isEmpty()) {
        out.flush();
        printError(err, problem);
        return 1;
    }
    return 0;
}

} // namespace

// The caller is expected to pass only the three account commands; another one gives 1 without a
// message.
int runCardDavCommand(
    AddressBook& book, const CommandLine& commandLine, Day workingDate, QTextStream& out, QTextStream& err)
{
    switch (commandLine.command) {
    case Command::AddCardDav:
        return addAccount(book, commandLine, out, err);
    case Command::Sync:
        return sync(book, commandLine, workingDate, out, err);
    case Command::RemoveCardDav:
        return removeAccount(book, out, err);
    default:
        return 1;
    }
}
