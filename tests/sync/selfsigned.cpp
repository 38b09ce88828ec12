/*
 * Has the openssl program write a key and a self-signed certificate into a folder, then reads the
 * certificate back to compute its fingerprint.
 */
#include "selfsigned.h"

#include <QDir>
#include <QProcess>
#include <QSslCertificate>

std::optional<SelfSignedCertificate> makeSelfSignedCertificate(const QString& folder)
{
    const SelfSignedCertificate made { QDir(folder).filePath(QStringLiteral("cert.pem")),
        QDir(folder).filePath(QStringLiteral("key.pem")), {} };
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
        { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-days"), QStringLiteral("30"),
            QStringLiteral("-keyout"), made.key, QStringLiteral("-out"), made.certificate });
    // -1 waits without a time limit; the wait also fails when openssl could not be started.
    if (!openssl.waitForFinished(-1) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        qWarning("%s", openssl.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QSslCertificate> read = QSslCertificate::fromPath(made.certificate);
    // An unreadable file gives an empty list, which counts as failure too.
    if (read.size() != 1)
        return std::nullopt;
    SelfSignedCertificate result = made;
    // The bytes 0a ff would become "0A:FF".
    result.fingerprint = QString::fromLatin1(read.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());
    return result;
}
