/*
 * Gives the CardDAV client broken answers from a small server in the same process and checks which
 * kind of error comes out. A data row chooses the fault and, for Fault::Answer, the exact bytes to
 * send. The server waits for the end of the request headers and then misbehaves, while outcomeOf()
 * collects the result or the error. The server has no thread of its own, so it makes progress only
 * while the test runs the event loop.
 */
#include "clientoutcome.h"

#include "sync/carddavclient.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answer sends the bytes of the data row. The others depend on how the connection behaves over
// time, which no fixed byte string can express, so their rows leave the answer empty.
enum class Fault { Answer, EndlessBody, CutShort, Silent };

// A fault injector on 127.0.0.1: it reads a request and answers it badly, in
// one of the ways a broken or hostile server or network does.
class FaultyServer : public QObject {
public:
    FaultyServer(Fault fault, const QByteArray& answer)
        : m_fault(fault)
        , m_answer(answer)
    {
        // Port 0 lets the system pick a free port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the loop takes them all.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { respond(socket); });
            }
        });
    }

    // The redirect row that points back to the same place repeats this path, so the two must stay
    // equal.
    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/anna/kontakty/").arg(m_server.serverPort()));
    }

private:
    // A request may arrive in pieces, so the bytes are gathered per socket until the blank line
    // that ends the headers. The body is not waited for. If it arrives in a later read, the
    // "answered" mark keeps it from setting off a second answer.
    void respond(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        switch (m_fault) {
        case Fault::Answer:
            socket->write(m_answer);
            // Qt closes the connection only after the pending bytes are written, so the answer
            // still goes out whole.
            socket->disconnectFromHost();
            break;
        case Fault::EndlessBody:
            // Without a Content-Length the body lasts until the connection closes, so the client
            // cannot know its size beforehand.
            socket->write(
                "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\n\r\n<d:multistatus xmlns:d=\"DAV:\">");
            // Each finished write triggers the next, starting with the one above. A refill happens
            // only below 64 KiB, so less than 128 KiB is ever waiting. Spaces are legal inside the
            // open element, so the size has to stop the client, not the syntax.
            connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
                if (socket->bytesToWrite() < 64 * 1024)
                    socket->write(QByteArray(64 * 1024, ' '));
            });
            break;
        case Fault::CutShort:
            // Promises 5000 bytes of body and sends 42 before closing.
            socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: 5000\r\n\r\n"
                          "<d:multistatus xmlns:d=\"DAV:\"><d:response>");
            socket->disconnectFromHost();
            break;
        // The connection stays open without a byte, so only the timeout of the client can end the
        // request.
        case Fault::Silent:
            break;
        }
    }

    Fault m_fault;
    QByteArray m_answer;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// The length is taken from the body in bytes, so the HTTP framing is correct and only the content
// or the status is at fault.
QByteArray multistatusAnswer(const QByteArray& body, const QByteArray& status = "207 Multi-Status")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/xml; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

// The client against answers no CardDAV server should give: each ends the
// request with a clear error, and none of them crashes or hangs it.
class TestDavHostileAnswers : public QObject {
    Q_OBJECT

private slots:
    void endsWithAnError_data();
    void endsWithAnError();
    void uploadAnsweredWithMultistatusIsRefused();
};

void TestDavHostileAnswers::endsWithAnError_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<SyncError::Kind>("kind");

    const auto answered = [](const char* name, const QByteArray& answer, SyncError::Kind kind) {
        QTest::newRow(name) << Fault::Answer << answer << kind;
    };
    answered("garbage", multistatusAnswer("\x01\xff<<garbage>>&&"), SyncError::Kind::BadAnswer);
    // Well-formed markup under a success status, but its root is no multistatus.
    answered("not XML at all", multistatusAnswer("<html><body>Přihlaste se</body></html>"), SyncError::Kind::BadAnswer);
    // The first href is readable, yet a document that breaks off must not pass as a short list.
    answered("unclosed multistatus",
        multistatusAnswer("<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a.vcf</d:href>"),
        SyncError::Kind::BadAnswer);
    // The entities unfold to 10 x 10 x 10 = 1000 characters, far below the size limit set in the
    // test, so the expected error is about the content and not the size.
    answered("entity expansion",
        multistatusAnswer(
            "<?xml version=\"1.0\"?><!DOCTYPE d:multistatus [<!ENTITY a \"aaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
            "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&c;</d:href></d:response></d:multistatus>"),
        SyncError::Kind::BadAnswer);
    // If the entity were resolved, the content of a local file would end up in the href.
    answered("external entity",
        multistatusAnswer(
            "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
            "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>&e;</d:href></d:response></d:multistatus>"),
        SyncError::Kind::BadAnswer);
    answered("multistatus in another namespace",
        multistatusAnswer("<multistatus xmlns=\"urn:other\"><response/></multistatus>"), SyncError::Kind::BadAnswer);
    answered("no HTTP", "SSH-2.0-OpenSSH_9.2\r\n", SyncError::Kind::Network);
    // Only three bytes of body follow before the connection closes. Expecting TooLarge and not
    // Network means that the announced length has to be judged before the body ends.
    answered("length beyond the limit",
        "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: 50000000000\r\n\r\n<d:",
        SyncError::Kind::TooLarge);
    answered("redirect to another server",
        "HTTP/1.1 301 Moved Permanently\r\nLocation: http://example.invalid/anna/\r\nContent-Length: 0\r\n\r\n",
        SyncError::Kind::Redirect);
    // The host is the same, so this row shows that a different port already counts as another
    // server.
    answered("redirect to another port",
        "HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:1/anna/\r\nContent-Length: 0\r\n\r\n",
        SyncError::Kind::Redirect);
    // Every request gets this same answer, so a client that followed it would go round in circles.
    answered("redirect to itself",
        "HTTP/1.1 301 Moved Permanently\r\nLocation: /anna/kontakty/\r\nContent-Length: 0\r\n\r\n",
        SyncError::Kind::Redirect);
    answered("server error", multistatusAnswer("Internal error", "500 Internal Server Error"), SyncError::Kind::Http);
    QTest::newRow("endless body") << Fault::EndlessBody << QByteArray() << SyncError::Kind::TooLarge;
    QTest::newRow("connection cut short") << Fault::CutShort << QByteArray() << SyncError::Kind::Network;
    QTest::newRow("no answer") << Fault::Silent << QByteArray() << SyncError::Kind::Timeout;
}

void TestDavHostileAnswers::endsWithAnError()
{
    QFETCH(Fault, fault);
    QFETCH(QByteArray, answer);
    QFETCH(SyncError::Kind, kind);
    FaultyServer server(fault, answer);
    CardDavClient client({ server.url(), QStringLiteral("anna"), QStringLiteral("heslo"), {}, {} });
    // A small limit keeps the endless answers short. The timeout is short only where the server never
    // answers: elsewhere a loaded machine must not turn the expected error into a timeout.
    const auto timeout = fault == Fault::Silent ? std::chrono::milliseconds(200) : DavLimits().transferTimeout;
    // The limit of 1 MiB is far above the complete answers in the table, so those rows fail for
    // their own reasons.
    client.setLimits({ 1024 * 1024, timeout });

    const auto listed = outcomeOf(client, client.listCards(server.url()), &CardDavClient::cardsListed);
    QVERIFY(!listed.result);
    // The error is read without a check of its own: with no result, outcomeOf() is expected to
    // have filled it in.
    QVERIFY2(listed.error->kind == kind, qPrintable(listed.error->message));
    QVERIFY(!listed.error->message.isEmpty());
    // Puts the wording into the test log, where a person can judge whether it is clear.
    qDebug().noquote() << listed.error->message;
}

// Xandikos answers a card it will not store with 207: a success status that is none.
void TestDavHostileAnswers::uploadAnsweredWithMultistatusIsRefused()
{
    FaultyServer server(Fault::Answer,
        multistatusAnswer("<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/anna/kontakty/a.vcf</d:href>"
                          "<d:status>HTTP/1.1 415 Unsupported Media Type</d:status></d:response></d:multistatus>"));
    CardDavClient client({ server.url(), QStringLiteral("anna"), QStringLiteral("heslo"), {}, {} });
    // The base URL ends in a slash, so a.vcf resolves to /anna/kontakty/a.vcf. Without the slash
    // it would replace the last folder.
    const auto put = outcomeOf(client,
        client.putCard(server.url().resolved(QUrl(QStringLiteral("a.vcf"))), "BEGIN:VCARD\r\nEND:VCARD\r\n"),
        &CardDavClient::cardPut);
    QVERIFY(!put.result);
    // The body is a valid multistatus, so the kind must say that the server declined the card, not
    // that its answer was unreadable.
    QCOMPARE(put.error->kind, SyncError::Kind::Refused);
    QVERIFY2(put.error->message.contains(QStringLiteral("a.vcf")), put.problem());
}

QTEST_GUILESS_MAIN(TestDavHostileAnswers)
#include "tst_davhostileanswers.moc"
