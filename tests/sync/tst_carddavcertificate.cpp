/*
 * Starts an HTTPS server with a freshly made certificate and checks which pinned fingerprints let
 * the client's discovery through. The fingerprint exists only once the certificate is made, so the
 * data rows use the words "this" and "this, plain" as marks that the test replaces with the real
 * value.
 */
#include "clientoutcome.h"
#include "davserver.h"
#include "selfsigned.h"

#include "sync/carddavclient.h"

#include <QDir>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

// A Radicale on HTTPS with a certificate no authority signed: refused with
// its fingerprint, accepted once the user pinned exactly that one.
class TestCardDavCertificate : public QObject {
    Q_OBJECT

private slots:
    void acceptsOnlyThePinnedCertificate_data();
    void acceptsOnlyThePinnedCertificate();
};

void TestCardDavCertificate::acceptsOnlyThePinnedCertificate_data()
{
    QTest::addColumn<QString>("pinned");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("nothing pinned") << QString() << false;
    // 64 characters is the length of a SHA-256 in hex, so this pin has the right form and fails by
    // its value alone.
    QTest::newRow("another certificate pinned") << QString(64, u'a') << false;
    QTest::newRow("this certificate pinned") << QStringLiteral("this") << true;
    QTest::newRow("this one, without colons, in lower case") << QStringLiteral("this, plain") << true;
}

void TestCardDavCertificate::acceptsOnlyThePinnedCertificate()
{
    QFETCH(QString, pinned);
    QFETCH(bool, accepted);
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto made = makeSelfSignedCertificate(dir.path());
    QVERIFY(made);
    const QString fingerprint = made->fingerprint;

    DavServer server;
    server.setCertificate(made->certificate, made->key);
    const QString problem = server.start(dir.path());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    CardDavAccount account = server.account();
    if (pinned == u"this")
        account.pinnedCertificateSha256 = fingerprint;
    else if (pinned == u"this, plain")
        account.pinnedCertificateSha256 = fingerprint.toLower().remove(u':');
    else
        account.pinnedCertificateSha256 = pinned;
    CardDavClient client(account);

    const auto found
        = outcomeOf(client, client.discover(server.url(QStringLiteral("/"))), &CardDavClient::addressBooksFound);
    if (accepted) {
        QVERIFY2(found.result, found.problem());
        // The fresh server has no address book. An empty list that is still a result shows that
        // the connection was accepted.
        QCOMPARE(found.result->size(), 0);
    } else {
        QVERIFY(found.error);
        QCOMPARE(found.error->kind, SyncError::Kind::Certificate);
        // The message has to show the server's real fingerprint, in the form with colons, so the
        // user can compare it and pin it.
        QVERIFY2(found.error->message.contains(QStringLiteral("Otisk SHA-256: ") + fingerprint), found.problem());
    }
}

QTEST_GUILESS_MAIN(TestCardDavCertificate)
#include "tst_carddavcertificate.moc"
