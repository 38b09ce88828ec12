#pragma once

#include "sync/carddavaccount.h"

#include <QProcess>
#include <QString>
#include <QUrl>

// A real Radicale on 127.0.0.1, its users, collections and configuration in
// the test's folder. Each user owns what is below /name/; Anna's password is
// beyond Latin-1, Bedřich's plain ASCII.
class RadicaleServer {
public:
    static inline const QString user = QStringLiteral("anna");
    static inline const QString password = QStringLiteral("Kočka-7");
    static inline const QString asciiUser = QStringLiteral("bedrich");
    static inline const QString asciiPassword = QStringLiteral("Heslo-7");

    RadicaleServer() = default;
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;
    ~RadicaleServer();

    // Serves HTTPS with this certificate and key (PEM files) instead of HTTP.
    void setCertificate(const QString& certificate, const QString& key);
    // Returns once the server accepts connections; the reason when it will not.
    [[nodiscard]] QString start(const QString& folder);

    // start() and an address book at `path` of the user's; the reason when either fails.
    [[nodiscard]] QString startWithAddressBook(const QString& folder, const QString& path);

    [[nodiscard]] QUrl url(const QString& path) const;
    [[nodiscard]] CardDavAccount account(const QString& password = RadicaleServer::password) const;

private:
    [[nodiscard]] bool waitUntilListening();

    QString m_certificate;
    QString m_key;
    QProcess m_process;
    quint16 m_port = 0;
};
