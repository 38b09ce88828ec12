/*
 * Writes cards as vCard 3.0 or 4.0 bytes. Each property passes through forVersion, which converts
 * dates and inline data on a copy, then contentLine, which escapes and joins its parts, and then
 * folded, which breaks the line by octets. When a hash is given, it is fed the 4.0 form whatever
 * version is written, so the content sum does not depend on the output version. The conversions
 * must run before contentLine, because they fill in the value that it writes.
 */
#include "exchange/vcardwriter.h"

#include "exchange/controlcharacters.h"
#include "exchange/vcarddate.h"

#include "calendar/date.h"

namespace {
bool isUriValued(const VCardProperty& property)
{
    for (const QString& type : property.param(QStringLiteral("VALUE"))) {
        if (type.compare(u"uri", Qt::CaseInsensitive) == 0)
            return true;
    }
    // Escaping a comma or semicolon would change the address they point to.
    static const QStringList uriProperties { QStringLiteral("URL"), QStringLiteral("SOURCE"), QStringLiteral("MEMBER"),
        QStringLiteral("FBURL"), QStringLiteral("CALURI"), QStringLiteral("CALADRURI"), QStringLiteral("IMPP"),
        QStringLiteral("PHOTO"), QStringLiteral("LOGO"), QStringLiteral("SOUND"), QStringLiteral("KEY"),
        QStringLiteral("GEO") };
    return uriProperties.contains(property.name);
}

const QString appleOmitYear = QStringLiteral("X-APPLE-OMIT-YEAR");

bool isDateProperty(const VCardProperty& property)
{
    return property.name == u"BDAY" || property.name == u"ANNIVERSARY";
}

QString twoDigits(int number)
{
    // Pads with a zero, so 3 becomes 03; parseVCardDate reads months and days at fixed positions.
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// 3.0 has no date without a year: Apple's address book writes the year it
// keeps such a day in and says that it is no year.
void asVersion30Date(VCardProperty& property)
{
    // Only a value without a year is rewritten: --1224 becomes 1604-12-24 with
    // X-APPLE-OMIT-YEAR=1604. A value that does not parse, such as one declared as text, stays as
    // it was.
    if (!property.value.trimmed().startsWith(u"--"))
        return;
    const VCardDate date = parseVCardDate(property);
    if (!date.valid || date.year)
        return;
    property.value = QStringLiteral("%1-%2-%3").arg(unknownBirthYear).arg(twoDigits(date.month), twoDigits(date.day));
    property.params.insert(appleOmitYear, { QString::number(unknownBirthYear) });
}

void asVersion40Date(VCardProperty& property)
{
    if (!property.params.contains(appleOmitYear))
        return;
    // The parser clears the year only when the parameter names that same year, so 1980-12-24 with
    // 1980 omitted becomes --1224. If the parameter names another year, the date keeps its year
    // and the property is left alone.
    const VCardDate date = parseVCardDate(property);
    if (!date.valid || date.year)
        return;
    property.value = QStringLiteral("--%1%2").arg(twoDigits(date.month), twoDigits(date.day));
    property.params.remove(appleOmitYear);
}

// A 3.0 TYPE of inline data names its format (TYPE=JPEG), which 4.0 says in the data: URI.
bool namesFormat(const QString& type, const QString& mediaType)
{
    // For image/jpeg, a type JPEG matches the ending /jpeg and is dropped, as is a type that is
    // itself a media type with a slash; HOME stays.
    return type.contains(u'/') || mediaType.endsWith(u'/' + type.toLower());
}

void asVersion30Binary(VCardProperty& property)
{
    property.params.remove(QStringLiteral("VALUE"));
    // The format comes from the part after the slash, so image/png gives TYPE=PNG, but a TYPE
    // already present is kept.
    if (!property.params.contains(QStringLiteral("TYPE")) && property.mediaType.contains(u'/'))
        property.params.insert(QStringLiteral("TYPE"), { property.mediaType.section(u'/', 1).toUpper() });
    property.value = QString::fromLatin1(property.binary.toBase64());
}

void asVersion40Binary(VCardProperty& property)
{
    property.params.remove(QStringLiteral("VALUE"));
    QString mediaType = property.mediaType;
    // Types that merely name the format go, others remain, and a list left empty is removed
    // altogether. The comparison uses the property's own media type, not the octet-stream fallback
    // set below.
    if (const auto types = property.params.find(QStringLiteral("TYPE")); types != property.params.end()) {
        types->removeIf([&](const QString& type) { return namesFormat(type, property.mediaType); });
        if (types->isEmpty())
            property.params.erase(types);
    }
    if (mediaType.isEmpty())
        mediaType = QStringLiteral("application/octet-stream");
    property.value
        = QStringLiteral("data:%1;base64,%2").arg(mediaType, QString::fromLatin1(property.binary.toBase64()));
}

bool isWrittenByWriter(const VCardProperty& property)
{
    return property.name == u"VERSION" || property.name == u"BEGIN" || property.name == u"END";
}

// Derives the length from the lead byte alone; folded steps over whole sequences, so it does not
// land on a continuation byte.
qsizetype utf8SequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0)
        return 4;
    if (byte >= 0xE0)
        return 3;
    if (byte >= 0xC0)
        return 2;
    return 1;
}

QByteArray folded(QByteArrayView line)
{
    QByteArray result;
    if (line.size() <= VCardWriter::maxLineOctets) {
        result.reserve(line.size() + 2);
        result.append(line);
        result.append("\r\n");
        return result;
    }
    // Each break adds three octets, CR LF and a space; the count of breaks is an estimate that
    // avoids repeated growth.
    result.reserve(line.size() + (line.size() / (VCardWriter::maxLineOctets - 1) + 1) * 3);
    // The octets between two breaks go over at once.
    qsizetype runStart = 0;
    qsizetype length = 0;
    for (qsizetype i = 0; i < line.size();) {
        // A character of several octets moves as a whole, so no break falls inside it and a line
        // may end a little short of the limit. The minimum keeps a sequence cut off at the end of
        // the input within bounds.
        const qsizetype octets = std::min(utf8SequenceLength(line[i]), line.size() - i);
        if (length + octets > VCardWriter::maxLineOctets) {
            result.append(line.sliced(runStart, i - runStart));
            result.append("\r\n ");
            runStart = i;
            // The space that opens a continuation line counts towards its length.
            length = 1;
        }
        length += octets;
        i += octets;
    }
    result.append(line.sliced(runStart));
    result.append("\r\n");
    return result;
}

// Whether a 3.0 and a 4.0 writer write the property alike: no date and no
// inline data, which they convert, and no parameter value that they escape
// each in its own way.
bool writtenAlike(const VCardProperty& property)
{
    // A true result lets write hash the 3.0 line as if it were the 4.0 one. Any new difference
    // between the versions in forVersion, contentLine or paramValue must therefore be excluded
    // here too, or the hash would depend on the version.
    if (isDateProperty(property) || !property.binary.isEmpty())
        return false;
    for (const QStringList& values : property.params)
        for (const QString& value : values)
            for (const QChar c : value)
                if (c == u'^' || c == u'\r' || c == u'\n' || c == u'"')
                    return false;
    return true;
}
} // namespace

namespace {
// CATEGORIES and NICKNAME are lists: their commas part the items.
bool isListValued(const VCardProperty& property)
{
    return property.name == u"CATEGORIES" || property.name == u"NICKNAME";
}

QString escaped(QStringView text, bool keepCommas)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // With keepCommas false, a,b;c becomes a\,b\;c; with it true the comma stays bare and
        // still parts the items.
        if (c == u'\\' || (c == u',' && !keepCommas) || c == u';') {
            result.append(u'\\');
            result.append(c);
        } else if (c == u'\r' || c == u'\n') {
            // A CRLF is one line break and gives one \n, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result.append(QStringLiteral("\\n"));
        } else {
            result.append(c);
        }
    }
    return result;
}
} // namespace

QString escapeText(QStringView text)
{
    return escaped(text, false);
}

QByteArray VCardWriter::write(const QList<VCard>& cards) const
{
    QByteArray result;
    for (const VCard& card : cards)
        result.append(write(card));
    return result;
}

QByteArray VCardWriter::write(const VCard& card) const
{
    return write(card, nullptr, {});
}

// Returns the card in this writer's version and, if content is not null, adds its 4.0 form to that
// hash. Properties named in leftOut are still written to the result but do not reach the hash.
QByteArray VCardWriter::write(const VCard& card, QCryptographicHash* content, const QStringList& leftOut) const
{
    static const QByteArray begin40("BEGIN:VCARD\r\nVERSION:4.0\r\n");
    static const QByteArray end("END:VCARD\r\n");
    const bool version40 = m_version == Version::Version40;
    const VCardWriter writer40(Version::Version40);
    QByteArray result = version40 ? begin40 : QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    if (content)
        content->addData(begin40);
    for (const VCardProperty& property : card.properties) {
        // The frame and the version are supplied here, so a VERSION read with the card must not
        // appear a second time or contradict the one written.
        if (isWrittenByWriter(property))
            continue;
        const QByteArray line = folded(contentLine(forVersion(property)));
        result.append(line);
        if (!content || leftOut.contains(property.name))
            continue;
        if (version40 || writtenAlike(property))
            content->addData(line);
        else
            content->addData(folded(writer40.contentLine(writer40.forVersion(property))));
    }
    result.append(end);
    if (content)
        content->addData(end);
    return result;
}

// Works on its own copy, so the card being written keeps its values and can be converted again for
// the other version.
VCardProperty VCardWriter::forVersion(VCardProperty property) const
{
    const bool version40 = m_version == Version::Version40;
    if (isDateProperty(property)) {
        if (version40)
            asVersion40Date(property);
        else
            asVersion30Date(property);
    }
    if (!property.binary.isEmpty()) {
        if (version40)
            asVersion40Binary(property);
        else
            asVersion30Binary(property);
    }
    return property;
}

QByteArray VCardWriter::contentLine(const VCardProperty& property) const
{
    QString line;
    if (!property.group.isEmpty())
        line = property.group + u'.';
    line += property.name;
    const bool inline30 = !property.binary.isEmpty() && m_version == Version::Version30;
    if (inline30)
        line += QStringLiteral(";ENCODING=b");
    for (auto param = property.params.cbegin(); param != property.params.cend(); ++param) {
        // The output is UTF-8 and its encoding is stated above where needed, so the parameters of
        // the source text would no longer be true.
        if (param.key() == u"CHARSET" || param.key() == u"ENCODING" || param->isEmpty())
            continue;
        line += u';' + param.key() + u'=';
        QStringList values;
        for (const QString& value : *param)
            values.append(paramValue(value));
        line += values.join(u',');
    }
    line += u':';
    if (!property.components.isEmpty()) {
        // Each component is escaped before joining, so only the semicolons added by the join stay
        // bare as separators.
        QStringList components;
        for (const QString& component : property.components)
            components.append(escapeText(component));
        line += components.join(u';');
    } else {
        // Addresses and inline data go out as they are: escaping would put backslashes before the
        // semicolon and comma of data:image/png;base64, and break it.
        line += isUriValued(property) || !property.binary.isEmpty() ? property.value
                                                                    : escaped(property.value, isListValued(property));
    }
    // After the escapes, which write line breaks as text: whatever control is
    // left would be raw, and RFC 6350 allows none but HTAB.
    if (hasControlCharacters(line, true))
        line = withoutControlCharacters(line, true);
    return line.toUtf8();
}

QString VCardWriter::paramValue(QString value) const
{
    // The caret is doubled first, since the later replacements add carets of their own; CRLF goes
    // before its single characters so that it gives one ^n. So a^b"c becomes a^^b^'c.
    if (m_version == Version::Version40) {
        // RFC 6868, the only way a quote or a line break fits in a parameter.
        value.replace(u'^', QStringLiteral("^^"));
        value.replace(QStringLiteral("\r\n"), QStringLiteral("^n"));
        value.replace(u'\n', QStringLiteral("^n"));
        value.replace(u'\r', QStringLiteral("^n"));
        value.replace(u'"', QStringLiteral("^'"));
    } else {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        value.replace(u'\n', u' ');
        value.replace(u'\r', u' ');
        value.replace(u'"', u'\'');
    }
    // By now no double quote is left in the value, so the pair added here cannot be closed early.
    if (value.contains(u':') || value.contains(u';') || value.contains(u','))
        return u'"' + value + u'"';
    return value;
}
