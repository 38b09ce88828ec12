/*
 * Checks two DavXml functions on fixed byte strings, without a server or network.
 * readMultistatus() must give the same fields however a server writes its namespaces, and
 * namesPrecondition() must tell whether an error body names a given condition. Each _data function
 * lists the XML with the expected values, and the test function of the same name parses and
 * compares.
 */
#include "sync/davxml.h"

#include <QtTest>

// Servers write the same multistatus with their own prefixes, a default
// namespace or none of ours; only namespace and local name count.
class TestDavXml : public QObject {
    Q_OBJECT

private slots:
    void readsResponses_data();
    void readsResponses();
    void findsPreconditions_data();
    void findsPreconditions();
};

void TestDavXml::readsResponses_data()
{
    // An empty card or display name means that the reader must leave that field empty.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("etag");
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("displayName");

    // The name contains &, < and > so that the rows also test how escaped text is turned back.
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jiří & Eva <Nováci>\r\nEND:VCARD\r\n";
    // Each &#13; becomes a CR and the line break after it the LF, so the card comes out with its
    // CRLF line ends, equal to the expected bytes.
    QTest::newRow("prefixes D and C") << QByteArray(
        "<D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:response>"
        "<D:href>/anna/kontakty/a1.vcf</D:href><D:propstat><D:prop><D:getetag>\"e1\"</D:getetag>"
        "<C:address-data>BEGIN:VCARD&#13;\nVERSION:3.0&#13;\nFN:Jiří &amp; Eva &lt;Nováci&gt;&#13;\n"
        "END:VCARD&#13;\n</C:address-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>"
        "</D:response></D:multistatus>")
                                      << QStringLiteral("\"e1\"") << card << QString();
    // The address-data element declares a default namespace of its own, so it alone is in the
    // CardDAV one while its neighbours stay in DAV:.
    QTest::newRow("default namespace and CDATA")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><multistatus xmlns=\"DAV:\"><response>"
                      "<href>/anna/kontakty/a1.vcf</href><propstat><prop><getetag>\"e1\"</getetag>"
                      "<address-data xmlns=\"urn:ietf:params:xml:ns:carddav\"><![CDATA[BEGIN:VCARD\r\nVERSION:3.0\r\n"
                      "FN:Jiří & Eva <Nováci>\r\nEND:VCARD\r\n]]></address-data></prop><status>HTTP/1.1 200 OK</status>"
                      "</propstat></response></multistatus>")
        // An XML reader turns every CRLF into LF, CDATA or not; only &#13; keeps the CR.
        << QStringLiteral("\"e1\"") << QByteArray(card).replace("\r\n", "\n") << QString();
    // The foreign getetag stands first, so a reader that took the first matching local name would
    // return "cizi". The foreign displayname must not fill the field either.
    QTest::newRow("a name from another namespace is not ours")
        << QByteArray("<x0:multistatus xmlns:x0=\"DAV:\" xmlns:o=\"urn:other\"><x0:response>"
                      "<x0:href>/anna/kontakty/a1.vcf</x0:href><x0:propstat><x0:prop><o:getetag>\"cizi\"</o:getetag>"
                      "<x0:getetag>\"e1\"</x0:getetag><o:displayname>Cizí</o:displayname></x0:prop>"
                      "<x0:status>HTTP/1.1 200 OK</x0:status></x0:propstat></x0:response></x0:multistatus>")
        << QStringLiteral("\"e1\"") << QByteArray() << QString();
    // The 404 block does contain a text, "Stará", which must be dropped. Its status comes after
    // the properties, so whether they count is known only at the end of the block.
    QTest::newRow("a property the server has not")
        << QByteArray("<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/anna/kontakty/a1.vcf</d:href>"
                      "<d:propstat><d:prop><d:displayname>Stará</d:displayname></d:prop>"
                      "<d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>"
                      "<d:propstat><d:prop><d:getetag>\"e1\"</d:getetag></d:prop>"
                      "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>")
        << QStringLiteral("\"e1\"") << QByteArray() << QString();
}

void TestDavXml::readsResponses()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, etag);
    QFETCH(QByteArray, card);
    QFETCH(QString, displayName);
    QString problem;
    const std::optional<DavXml::Multistatus> read = DavXml::readMultistatus(xml, &problem);
    QVERIFY2(read, qPrintable(problem));
    // Must hold before first() is called, which needs a list that is not empty.
    QCOMPARE(read->responses.size(), 1);
    const DavXml::Response& response = read->responses.first();
    QCOMPARE(response.href, QStringLiteral("/anna/kontakty/a1.vcf"));
    // The quotation marks belong to the ETag and must be kept.
    QCOMPARE(response.etag, etag);
    QCOMPARE(response.addressData, card);
    QCOMPARE(response.displayName, displayName);
}

void TestDavXml::findsPreconditions_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("named");
    QTest::newRow("Radicale") << QByteArray(
        "<?xml version='1.0' encoding='utf-8'?>\n<D:error xmlns:D=\"DAV:\" "
        "xmlns:CR=\"urn:ietf:params:xml:ns:carddav\"><CR:no-uid-conflict /></D:error>")
                              << true;
    // The condition has a child element here, which must not hide it.
    QTest::newRow("default namespace") << QByteArray(
        "<error xmlns=\"DAV:\"><no-uid-conflict xmlns=\"urn:ietf:params:xml:ns:carddav\"><href>/a.vcf</href>"
        "</no-uid-conflict></error>") << true;
    // The local name is right but the namespace is not; the next row has it the other way round.
    QTest::newRow("same name in DAV:") << QByteArray("<d:error xmlns:d=\"DAV:\"><d:no-uid-conflict/></d:error>")
                                       << false;
    QTest::newRow("another precondition") << QByteArray(
        "<d:error xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><c:max-resource-size/></d:error>")
                                          << false;
    // A body that is not XML counts as naming nothing and must give a plain false.
    QTest::newRow("plain text") << QByteArray("Conflict") << false;
}

void TestDavXml::findsPreconditions()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, named);
    QCOMPARE(DavXml::namesPrecondition(xml, DavXml::noUidConflict), named);
}

QTEST_GUILESS_MAIN(TestDavXml)
#include "tst_davxml.moc"
