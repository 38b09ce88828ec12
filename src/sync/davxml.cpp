/*
 * Writes the XML bodies of WebDAV, CardDAV and CalDAV requests and reads the answers into Response
 * and Multistatus. Each builder opens a Writer on its root element, adds the content and takes the
 * bytes from finish(). Reading goes down a level per function: readMultistatus() checks the root,
 * readResponse() takes one resource, readPropstat() one group of properties with its status. These
 * nested readers begin on the start tag of their element and must leave on its end tag, or the
 * caller's loop would lose its place.
 */
#include "sync/davxml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

using namespace DavXml;

// Builds one request body. The constructor opens the root and finish() closes it; whatever start()
// opens in between needs its own end() before a sibling can follow.
class Writer {
public:
    explicit Writer(Name root)
        : m_xml(&m_bytes)
    {
        m_xml.writeStartDocument();
        // Declared before an element is open, so the three prefixes land on the root and the
        // elements below reuse them.
        m_xml.writeNamespace(davNamespace.toString(), QStringLiteral("d"));
        m_xml.writeNamespace(cardDavNamespace.toString(), QStringLiteral("card"));
        m_xml.writeNamespace(calDavNamespace.toString(), QStringLiteral("cal"));
        start(root);
    }

    void start(Name name) { m_xml.writeStartElement(name.ns.toString(), name.local.toString()); }
    void end() { m_xml.writeEndElement(); }
    void attribute(const QString& name, const QString& value) { m_xml.writeAttribute(name, value); }
    void empty(Name name) { m_xml.writeEmptyElement(name.ns.toString(), name.local.toString()); }
    void text(Name name, const QString& text)
    {
        m_xml.writeTextElement(name.ns.toString(), name.local.toString(), text);
    }

    void properties(const QList<Name>& names)
    {
        start({ davNamespace, u"prop" });
        for (const Name& name : names)
            empty(name);
        end();
    }

    QByteArray finish()
    {
        // Closes what is still open, the root at least, so no builder ends the root itself.
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    // Must stand before m_xml, which is constructed with its address and writes into it.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};

bool is(const QXmlStreamReader& xml, Name name)
{
    return xml.namespaceUri() == name.ns && xml.name() == name.local;
}

bool isDav(const QXmlStreamReader& xml, QStringView local)
{
    return is(xml, { davNamespace, local });
}

// Takes the second space-separated word as the number. A line without one gives 0, which
// readPropstat() counts as no success.
int statusOf(const QString& line)
{
    // "HTTP/1.1 404 Not Found"
    return line.trimmed().section(QLatin1Char(' '), 1, 1).toInt();
}

// The text of the first DAV:href inside the current element.
QString innerHref(QXmlStreamReader& xml)
{
    QString href;
    // Runs on to the end tag even after the href is found, so the caller goes on with the next
    // sibling. Without an href the result is empty.
    while (xml.readNextStartElement()) {
        if (href.isEmpty() && isDav(xml, u"href"))
            href = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

// Flags are set here and not cleared; an address book listed as both collection and addressbook
// sets two of them.
void readResourceType(QXmlStreamReader& xml, Response& into)
{
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"collection"))
            into.isCollection = true;
        else if (is(xml, { cardDavNamespace, u"addressbook" }))
            into.isAddressBook = true;
        else if (is(xml, { calDavNamespace, u"calendar" }))
            into.isCalendar = true;
        xml.skipCurrentElement();
    }
}

// Every branch must consume its element up to the end tag. readElementText() without an argument
// raises a reader error at a child element, and readMultistatus() then refuses the whole answer;
// for the display name the text of child elements is taken in instead.
void readProperties(QXmlStreamReader& xml, Response& into)
{
    while (xml.readNextStartElement()) {
        if (is(xml, resourceType))
            readResourceType(xml, into);
        else if (is(xml, displayName))
            into.displayName = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (is(xml, etag))
            into.etag = xml.readElementText().trimmed();
        else if (is(xml, currentUserPrincipal))
            into.principalHref = innerHref(xml);
        else if (is(xml, addressBookHomeSet))
            into.homeHref = innerHref(xml);
        else if (is(xml, calendarHomeSet))
            into.calendarHomeHref = innerHref(xml);
        else if (is(xml, addressData))
            into.addressData = xml.readElementText().toUtf8();
        else if (is(xml, calendarData))
            into.calendarData = xml.readElementText().toUtf8();
        else
            xml.skipCurrentElement();
    }
}

// Properties count only from a propstat whose status is a success; the
// status comes after them.
void readPropstat(QXmlStreamReader& xml, Response& into)
{
    // Holds the properties until the status is known; a propstat without a status keeps 0 and is
    // dropped. With an etag under 200 and an empty displayname under 404, only the etag gets
    // through.
    Response found;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"prop"))
            readProperties(xml, found);
        else if (isDav(xml, u"status"))
            status = statusOf(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    if (status < 200 || status > 299)
        return;
    // A resource may have several propstats, so flags are added up and empty values passed over: a
    // later group can't wipe what an earlier one found.
    into.isCollection |= found.isCollection;
    into.isAddressBook |= found.isAddressBook;
    into.isCalendar |= found.isCalendar;
    for (auto [field, value] : { std::pair { &into.displayName, &found.displayName }, { &into.etag, &found.etag },
             { &into.principalHref, &found.principalHref }, { &into.homeHref, &found.homeHref },
             { &into.calendarHomeHref, &found.calendarHomeHref } }) {
        if (!value->isEmpty())
            *field = *value;
    }
    // One braced list holds pairs of a single type, so the byte arrays need a loop apart from the
    // strings.
    for (auto [field, value] :
        { std::pair { &into.addressData, &found.addressData }, { &into.calendarData, &found.calendarData } }) {
        if (!value->isEmpty())
            *field = *value;
    }
}

// Looks at direct children only: an href inside a property is consumed by readPropstat() and can't
// be taken for the resource's own.
Response readResponse(QXmlStreamReader& xml)
{
    Response response;
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"href") && response.href.isEmpty())
            response.href = xml.readElementText().trimmed();
        else if (isDav(xml, u"propstat"))
            readPropstat(xml, response);
        else if (isDav(xml, u"status"))
            response.status = statusOf(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    return response;
}

// Moves to the root element; false at a DTD or when there is none.
bool enterRoot(QXmlStreamReader& xml, QString* problem)
{
    // Passes over the XML declaration and comments. On true the reader stands on the root's start
    // tag; on false problem holds a message.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            *problem = QStringLiteral("odpověď obsahuje deklaraci typu dokumentu (DTD)");
            return false;
        case QXmlStreamReader::StartElement:
            return true;
        default:
            break;
        }
    }
    *problem = xml.hasError() ? xml.errorString() : QStringLiteral("odpověď neobsahuje XML");
    return false;
}

} // namespace

namespace DavXml {

QByteArray propfind(const QList<Name>& properties)
{
    Writer xml({ davNamespace, u"propfind" });
    xml.properties(properties);
    return xml.finish();
}

// Asks for etags only, so the contents of changed resources take a multiget afterwards. Level 1
// keeps the report to the direct members of the collection.
QByteArray syncCollection(const QString& token)
{
    Writer xml({ davNamespace, u"sync-collection" });
    xml.text({ davNamespace, u"sync-token" }, token);
    xml.text({ davNamespace, u"sync-level" }, QStringLiteral("1"));
    xml.properties({ etag });
    return xml.finish();
}

namespace {

// The etag is asked for together with the data, so one answer gives both for a resource.
QByteArray multiget(Name root, Name data, const QList<QByteArray>& hrefs)
{
    Writer xml(root);
    xml.properties({ etag, data });
    // Percent-encoded paths are ASCII, so Latin-1 converts them without loss; the writer escapes
    // characters such as &.
    for (const QByteArray& href : hrefs)
        xml.text({ davNamespace, u"href" }, QString::fromLatin1(href));
    return xml.finish();
}

} // namespace

QByteArray addressBookMultiget(const QList<QByteArray>& hrefs)
{
    return multiget({ cardDavNamespace, u"addressbook-multiget" }, addressData, hrefs);
}

QByteArray calendarMultiget(const QList<QByteArray>& hrefs)
{
    return multiget({ calDavNamespace, u"calendar-multiget" }, calendarData, hrefs);
}

// The parameter can't be called displayName as in the header: it would hide the constant used
// below.
QByteArray makeCalendar(const QString& name)
{
    Writer xml({ calDavNamespace, u"mkcalendar" });
    xml.start({ davNamespace, u"set" });
    xml.start({ davNamespace, u"prop" });
    xml.text(displayName, name);
    xml.start({ calDavNamespace, u"supported-calendar-component-set" });
    xml.start({ calDavNamespace, u"comp" });
    xml.attribute(QStringLiteral("name"), QStringLiteral("VEVENT"));
    // Closes comp, the component set, prop and set, from the inside out.
    xml.end();
    xml.end();
    xml.end();
    xml.end();
    return xml.finish();
}

QByteArray makeAddressBook(const QString& name)
{
    Writer xml({ davNamespace, u"mkcol" });
    xml.start({ davNamespace, u"set" });
    xml.start({ davNamespace, u"prop" });
    xml.start(resourceType);
    // Both types are needed to make an address book rather than a plain collection. empty() leaves
    // nothing open, so the next end() closes resourcetype.
    xml.empty({ davNamespace, u"collection" });
    xml.empty({ cardDavNamespace, u"addressbook" });
    xml.end();
    xml.text(displayName, name);
    xml.end();
    xml.end();
    return xml.finish();
}

// Gives the whole answer or nothing: a reader error after many good responses still returns
// nullopt, with the reason in problem.
std::optional<Multistatus> readMultistatus(const QByteArray& bytes, QString* problem)
{
    QXmlStreamReader xml(bytes);
    if (!enterRoot(xml, problem))
        return std::nullopt;
    if (!isDav(xml, u"multistatus")) {
        *problem = QStringLiteral("odpověď není multistatus WebDAV, ale <%1>").arg(xml.qualifiedName());
        return std::nullopt;
    }
    Multistatus result;
    // An error in a nested reader ends this loop too, so the one check after it covers them all.
    while (xml.readNextStartElement()) {
        if (isDav(xml, u"response"))
            result.responses.append(readResponse(xml));
        else if (isDav(xml, u"sync-token"))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    // The end of the document must be well-formed too: a cut answer may miss resources.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        *problem = QStringLiteral("%1 (řádek %2)").arg(xml.errorString()).arg(xml.lineNumber());
        return std::nullopt;
    }
    return result;
}

// False also for a body that is empty, not XML or has another root; the reason is dropped. Only
// direct children of the error element are compared, and nothing after a match is read, so a body
// cut off later still counts.
bool namesPrecondition(const QByteArray& bytes, Name precondition)
{
    QXmlStreamReader xml(bytes);
    QString problem;
    if (!enterRoot(xml, &problem) || !isDav(xml, u"error"))
        return false;
    while (xml.readNextStartElement()) {
        if (is(xml, precondition))
            return true;
        xml.skipCurrentElement();
    }
    return false;
}

} // namespace DavXml
