#pragma once

#include "sync/carddavaccount.h"

#include <QProcess>
#include <QString>
#include <QUrl>

// A real CardDAV server on 127.0.0.1, its data in the test's folder.
// Radicale has users, each owning what is below /name/; Anna's password is
// beyond Latin-1, Bedřich's plain ASCII. Xandikos asks for no password and
// serves one address book, made at its start.
class DavServer {
public:
    enum class Program { Radicale, Xandikos };
    static inline const QString xandikosAddressBook = QStringLiteral("/user/contacts/addressbook/");

    static inline const QString user = QStringLiteral("anna");
    static inline const QString password = QStringLiteral("Kočka-7");
    static inline const QString asciiUser = QStringLiteral("bedrich");
    static inline const QString asciiPassword = QStringLiteral("Heslo-7");

    explicit DavServer(Program program = Program::Radicale)
        : m_program(program)
    {
    }
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;
    ~DavServer();

    // Radicale refuses a request body longer than this with 413.
    void setMaxRequestBytes(qint64 bytes) { m_maxRequestBytes = bytes; }
    // Serves HTTPS with this certificate and key (PEM files) instead of HTTP.
    void setCertificate(const QString& certificate, const QString& key);
    // Returns once the server accepts connections; the reason when it will not.
    [[nodiscard]] QString start(const QString& folder);

    // start() and an address book at `path` of the user's (Xandikos: the
    // one it made, whatever `path` says); the reason when either fails.
    [[nodiscard]] static bool installed(Program program)
    {
        return program == Program::Radicale || !QStringLiteral(XANDIKOS_PROGRAM).isEmpty();
    }
    [[nodiscard]] QString bookPath(const QString& path) const
    {
        return m_program == Program::Xandikos ? xandikosAddressBook : path;
    }
    [[nodiscard]] QString startWithAddressBook(const QString& folder, const QString& path);

    [[nodiscard]] QUrl url(const QString& path) const;
    [[nodiscard]] quint16 port() const { return m_port; }
    // With the certificate of setCertificate() pinned.
    [[nodiscard]] CardDavAccount account(const QString& password = DavServer::password) const;

private:
    [[nodiscard]] bool waitUntilListening();
    [[nodiscard]] QString startXandikos(const QString& folder);

    Program m_program;
    QString m_certificate;
    QString m_key;
    QProcess m_process;
    quint16 m_port = 0;
    qint64 m_maxRequestBytes = 100'000'000;
};
