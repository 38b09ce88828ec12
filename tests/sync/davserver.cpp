/*
 * Runs a real CardDAV server as a child process for a test and tells clients how to reach it.
 * start() picks a port, prepares what the chosen program needs, launches it and waits until it
 * takes connections. url() and account() build on the port and certificate kept in the object, so
 * setCertificate() belongs before start(), and both are useful only after it. Problems are
 * returned as text, and an empty text means success.
 */
#include "davserver.h"

#include "clientoutcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// True only when the file opens and takes all the bytes.
bool write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Listening on port 0 lets the system choose an unused port. The probe closes on return, which
// leaves the number for the server process to bind; 0 means that listening failed.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

DavServer::~DavServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Waits up to Qt's default of 30 seconds for an orderly end before killing the process.
        if (!m_process.waitForFinished())
            m_process.kill();
    }
}

void DavServer::setCertificate(const QString& certificate, const QString& key)
{
    m_certificate = certificate;
    m_key = key;
}

QString DavServer::start(const QString& folder)
{
    m_port = freePort();
    // Xandikos is set up by its command line alone, so it needs none of the files written below.
    if (m_program == Program::Xandikos)
        return startXandikos(folder);
    const QDir dir(folder);
    const QString tls = m_certificate.isEmpty()
        ? QString()
        : QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n").arg(m_certificate, m_key);
    // arg() fills the lowest place markers left: the port goes into %1, the three texts into %2,
    // %3 and %4, and the size limit into %5, although %5 comes second in the text. Without a
    // certificate %4 becomes empty and the server speaks plain HTTP.
    const QByteArray config
        = QStringLiteral("[server]\n"
                         "hosts = 127.0.0.1:%1\n"
                         "max_content_length = %5\n"
                         "%4"
                         "[auth]\n"
                         "type = htpasswd\n"
                         "htpasswd_filename = %2\n"
                         "htpasswd_encryption = plain\n"
                         // A refused password would otherwise cost a second.
                         "delay = 0\n"
                         "[rights]\n"
                         "type = owner_only\n"
                         "[storage]\n"
                         "filesystem_folder = %3\n"
                         "[web]\n"
                         "type = none\n"
                         "[logging]\n"
                         "level = warning\n")
              .arg(m_port)
              .arg(dir.filePath(QStringLiteral("users")), dir.filePath(QStringLiteral("collections")), tls)
              .arg(m_maxRequestBytes)
              .toUtf8();
    // The port is tested first, so nothing is written when there is none. The users file holds one
    // name:password line for each user, in UTF-8 because one password is not ASCII.
    if (m_port == 0 || !write(dir.filePath(QStringLiteral("config")), config)
        || !write(dir.filePath(QStringLiteral("users")),
            QStringLiteral("%1:%2\n%3:%4\n").arg(user, password, asciiUser, asciiPassword).toUtf8()))
        return QStringLiteral("cannot prepare Radicale in %1").arg(folder);

    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(RADICALE_PYTHON),
        { QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
            dir.filePath(QStringLiteral("config")) });
    if (!waitUntilListening())
        return QStringLiteral("Radicale did not start: %1").arg(m_process.errorString());
    return {};
}

// Relies on start() having set m_port, and keeps the server's data in a subfolder of `folder`.
QString DavServer::startXandikos(const QString& folder)
{
    // It logs every request to the error channel.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral(XANDIKOS_PROGRAM),
        { QStringLiteral("--defaults"), QStringLiteral("-d"), QDir(folder).filePath(QStringLiteral("xandikos")),
            QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port) });
    if (m_port == 0 || !waitUntilListening())
        return QStringLiteral("Xandikos did not start: %1").arg(m_process.errorString());
    return {};
}

QString DavServer::startWithAddressBook(const QString& folder, const QString& path)
{
    if (const QString problem = start(folder); !problem.isEmpty())
        return problem;
    if (m_program == Program::Xandikos)
        return {};
    CardDavClient client(account());
    // The request is made as the default user of account(). outcomeOf() returns only once it has a
    // result or an error, so without a result the error below is set.
    const auto created = outcomeOf(
        client, client.createAddressBook(url(path), QStringLiteral("Kontakty")), &CardDavClient::addressBookCreated);
    return created.result ? QString() : created.error->message;
}

// Has no time limit of its own: it ends when a connection succeeds or when the process is no
// longer running.
bool DavServer::waitUntilListening()
{
    // Polls by connecting: a refused connection comes back at once, so each
    // attempt waits for a short tick of the event loop, not for a fixed time.
    for (;;) {
        // Tested before every attempt, so a program that could not be launched or that quit early
        // ends the loop. The event processing below is what lets QProcess notice the exit.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        while (socket.state() == QAbstractSocket::ConnectingState || socket.state() == QAbstractSocket::HostLookupState)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (socket.state() == QAbstractSocket::ConnectedState)
            return true;
        bool ticked = false;
        QTimer::singleShot(10, [&ticked] { ticked = true; });
        // processEvents() may return after some other event, so the flag decides when the 10 ms
        // are over.
        while (!ticked)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QUrl DavServer::url(const QString& path) const
{
    QUrl url;
    url.setScheme(m_certificate.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(path);
    return url;
}

CardDavAccount DavServer::account(const QString& password) const
{
    // The test's own clients trust the test's own certificate.
    const QList<QSslCertificate> certificate
        = m_certificate.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(m_certificate);
    // The fingerprint is 64 lower-case hex digits without separators; it stays empty without a
    // certificate or when none can be read from the file.
    return { url(QStringLiteral("/")), user, password, {},
        certificate.isEmpty() ? QString() : QString::fromLatin1(certificate.first().digest(QCryptographicHash::Sha256).toHex()) };
}
