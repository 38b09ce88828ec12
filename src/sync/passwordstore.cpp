/*
 * Reads, writes and deletes account passwords in the desktop keyring through QtKeychain jobs. The
 * three calls share run(), which starts a job and passes it to a callback when it finishes, and
 * errorLine(), which turns the job's error into the line given to the caller.
 */
#include "sync/passwordstore.h"

#include <qt6keychain/keychain.h>

namespace {

// Reading, writing and deleting must use the same service name; a changed one would no longer find
// the stored passwords.
const QString service = QStringLiteral("Rodokal CardDAV");

QString errorLine(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
    case QKeychain::EntryNotFound:
        // A missing entry gives no text, so remove() reports it as success and read() marks it by
        // nullopt alone.
        return {};
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return QStringLiteral("Klíčenka odepřela přístup k heslu: %1").arg(job.errorString());
    default:
        // Without a session bus QtKeychain says OtherError, not NoBackendAvailable.
        return QStringLiteral("Klíčenka pracovního prostředí (Secret Service) není k dispozici, heslo v ní nelze "
                              "uložit ani přečíst: %1")
            .arg(job.errorString());
    }
}

template <typename Job, typename Finish> void run(Job* job, const QString& key, QObject* context, Finish finish)
{
    job->setAutoDelete(true);
    job->setKey(key);
    // The concrete job is captured because the signal carries only the base class, which has no
    // textData(). If `context` is destroyed first, `finish` is not called.
    QObject::connect(job, &QKeychain::Job::finished, context, [job, finish](QKeychain::Job*) { finish(*job); });
    job->start();
}

} // namespace

QString PasswordStore::keyOf(const QString& serverUrl, const QString& userName)
{
    // "jana" and server "S" give "jana@S"; a change of either one leads to another entry.
    return userName + u'@' + serverUrl;
}

void PasswordStore::read(const QString& key, QObject* context, Read done)
{
    run(new QKeychain::ReadPasswordJob(service), key, context, [done](const QKeychain::ReadPasswordJob& job) {
        if (job.error() == QKeychain::NoError)
            done(job.textData(), {});
        else
            done(std::nullopt, errorLine(job));
    });
}

void PasswordStore::write(const QString& key, const QString& password, QObject* context, Done done)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setTextData(password);
    run(job, key, context, [done](const QKeychain::WritePasswordJob& job) { done(errorLine(job)); });
}

void PasswordStore::remove(const QString& key, QObject* context, Done done)
{
    run(new QKeychain::DeletePasswordJob(service), key, context,
        [done](const QKeychain::DeletePasswordJob& job) { done(errorLine(job)); });
}
