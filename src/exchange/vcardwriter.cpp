/*
 * Turns cards into vCard bytes one property at a time. write() frames each card, contentLine()
 * builds a property's whole line and converts it to UTF-8, and folded() cuts that line into pieces
 * and adds the line ends. Escaping comes before folding, so the limit is measured on the octets
 * really written. The version chosen at construction decides the VERSION line and how paramValue()
 * treats quotes and line breaks.
 */
#include "exchange/vcardwriter.h"

namespace {
bool isUriValued(const VCardProperty& property)
{
    // A declared VALUE=uri counts for any property name; without it the name decides.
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

bool isWrittenByWriter(const VCardProperty& property)
{
    return property.name == u"VERSION" || property.name == u"BEGIN" || property.name == u"END";
}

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
    result.reserve(line.size() + line.size() / 32 + 2);
    qsizetype length = 0;
    for (qsizetype i = 0; i < line.size();) {
        // The minimum keeps a sequence cut off at the end of the line from reaching past it.
        const qsizetype octets = std::min(utf8SequenceLength(line[i]), line.size() - i);
        if (length + octets > VCardWriter::maxLineOctets) {
            result.append("\r\n ");
            // The blank that opens a continuation counts towards the limit. A two-octet letter met
            // at length 74 would make 76, so it moves over whole and the new length is 1 + 2 = 3.
            length = 1;
        }
        result.append(line.sliced(i, octets));
        length += octets;
        i += octets;
    }
    result.append("\r\n");
    return result;
}
} // namespace

QString escapeText(QStringView text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u',' || c == u';') {
            result.append(u'\\');
            result.append(c);
        } else if (c == u'\r' || c == u'\n') {
            // CRLF is skipped over as a pair, so it gives one \n escape, as a lone CR or LF does.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result.append(QStringLiteral("\\n"));
        } else {
            result.append(c);
        }
    }
    return result;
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
    QByteArray result("BEGIN:VCARD\r\n");
    result.append(m_version == Version::Version40 ? "VERSION:4.0\r\n" : "VERSION:3.0\r\n");
    for (const VCardProperty& property : card.properties) {
        if (!isWrittenByWriter(property) && property.binary.isEmpty())
            result.append(folded(contentLine(property)));
    }
    result.append("END:VCARD\r\n");
    return result;
}

QByteArray VCardWriter::contentLine(const VCardProperty& property) const
{
    QString line;
    if (!property.group.isEmpty())
        line = property.group + u'.';
    line += property.name;
    for (auto param = property.params.cbegin(); param != property.params.cend(); ++param) {
        // The output is plain UTF-8, so a charset or encoding carried over would describe it
        // wrongly.
        if (param.key() == u"CHARSET" || param.key() == u"ENCODING" || param->isEmpty())
            continue;
        line += u';' + param.key() + u'=';
        QStringList values;
        for (const QString& value : *param)
            values.append(paramValue(value));
        line += values.join(u',');
    }
    line += u':';
    // Components take precedence over the value. Each is escaped before joining, so that only the
    // separators stay bare: "a;b" and "c" become a\;b;c.
    if (!property.components.isEmpty()) {
        QStringList components;
        for (const QString& component : property.components)
            components.append(escapeText(component));
        line += components.join(u';');
    } else {
        line += isUriValued(property) ? property.value : escapeText(property.value);
    }
    return line.toUtf8();
}

QString VCardWriter::paramValue(QString value) const
{
    if (m_version == Version::Version40) {
        // RFC 6868, the only way a quote or a line break fits in a parameter.
        value.replace(u'^', QStringLiteral("^^"));
        // Carets are doubled before this point; done later, that would also double the ones added
        // here, turning ^n into ^^n. CRLF goes before the single characters so that it gives one
        // ^n, not two.
        value.replace(QStringLiteral("\r\n"), QStringLiteral("^n"));
        value.replace(u'\n', QStringLiteral("^n"));
        value.replace(u'\r', QStringLiteral("^n"));
        value.replace(u'"', QStringLiteral("^'"));
    } else {
        // Without caret escapes the breaks become blanks and double quotes become apostrophes,
        // which reading the card back cannot undo.
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        value.replace(u'\n', u' ');
        value.replace(u'\r', u' ');
        value.replace(u'"', u'\'');
    }
    // Bare, these characters would end the value or the parameter. Double quotes inside were
    // replaced above, so the added pair cannot be closed early.
    if (value.contains(u':') || value.contains(u';') || value.contains(u','))
        return u'"' + value + u'"';
    return value;
}
