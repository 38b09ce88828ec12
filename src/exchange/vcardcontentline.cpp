/*
 * Turns one content line into a property. The line is cut at the colon before the value; what
 * precedes it gives group, name and parameters, and the value is taken as base64 data, a data: URI
 * or text. Text passes through quoted-printable, charset and line breaks before it is split into
 * components and unescaped, each step relying on the one before. The options' maxListItems bounds
 * the lists a line can produce.
 */
#include "exchange/vcardcontentline.h"

#include "exchange/vcardlinescanner.h"

#include <QStringDecoder>

#include <utility>

namespace {
// The values stay bytes here, because the CHARSET that decodes them may come later in the same
// line.
struct RawParam {
    QString name;
    QList<QByteArray> values;
};

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isName(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isNameCharacter(c))
            return false;
    }
    return true;
}

// Splits at a separator outside double quotes, keeping at most maxParts parts
// (the rest is dropped: only hostile input gets there).
QList<QByteArrayView> splitOutsideQuotes(QByteArrayView text, char separator, qsizetype maxParts)
{
    QList<QByteArrayView> parts;
    bool quoted = false;
    qsizetype start = 0;
    // Runs one step past the end so that the last part is appended too; an empty text thus gives
    // one empty part. After an unclosed quote the rest of the text is one part.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') {
            quoted = !quoted;
        } else if (i == text.size() || (text[i] == separator && !quoted)) {
            parts.append(text.sliced(start, i - start));
            // maxParts must be at least 1, as the count is compared after an append.
            if (parts.size() == maxParts)
                break;
            start = i + 1;
        }
    }
    return parts;
}

QByteArrayView withoutQuotes(QByteArrayView value)
{
    value = value.trimmed();
    // A lone quote is both front and back; the size check keeps it from being sliced to a negative
    // length.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.sliced(1, value.size() - 2);
    return value;
}

bool isBareEncoding(QByteArrayView upper)
{
    return upper == "QUOTED-PRINTABLE" || upper == "BASE64" || upper == "B" || upper == "8BIT" || upper == "7BIT";
}

QList<RawParam> readParams(const QList<QByteArrayView>& parts, qsizetype maxValues)
{
    QList<RawParam> params;
    qsizetype valueCount = 0;
    // Part 0 is the group and name. valueCount runs over the whole line, so many short parameters
    // are bounded just like one long list.
    for (qsizetype i = 1; i < parts.size() && valueCount < maxValues; ++i) {
        const QByteArrayView part = parts[i].trimmed();
        const qsizetype equals = part.indexOf('=');
        if (equals < 0) {
            // vCard 2.1 leaves the parameter name out: TEL;CELL;PREF, N;QUOTED-PRINTABLE.
            const QByteArray upper = part.toByteArray().toUpper();
            // Also passes over the empty part of a doubled semicolon, as in TEL;;CELL.
            if (!isName(upper))
                continue;
            params.append({ isBareEncoding(upper) ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), { upper } });
            ++valueCount;
            continue;
        }
        const QByteArrayView name = part.first(equals).trimmed();
        if (!isName(name))
            continue;
        RawParam param { QString::fromLatin1(name).toUpper(), {} };
        const QByteArrayView text = part.sliced(equals + 1);
        // The loop condition leaves at least one value to take here. A quoted "cell,voice" comes
        // out of this split whole; for TYPE the quotes are then removed and the inner split makes
        // two values of it.
        for (QByteArrayView value : splitOutsideQuotes(text, ',', maxValues - valueCount)) {
            // Writers disagree whether TYPE="cell,voice" is one value or two; it is always two.
            const QList<QByteArrayView> values = param.name == u"TYPE"
                ? splitOutsideQuotes(withoutQuotes(value), ',', maxValues)
                : QList<QByteArrayView> { withoutQuotes(value) };
            for (QByteArrayView single : values) {
                // The inner split can give more values than are left, so the bound is checked
                // again for each one.
                if (valueCount == maxValues)
                    break;
                param.values.append(single.trimmed().toByteArray());
                ++valueCount;
            }
        }
        params.append(std::move(param));
    }
    return params;
}

QByteArray paramValue(const QList<RawParam>& params, QStringView name)
{
    for (const RawParam& param : params) {
        // The first parameter of that name with a value counts. Upper case lets decodeCharset
        // compare the charset exactly.
        if (param.name == name && !param.values.isEmpty())
            return param.values.constFirst().toUpper();
    }
    return {};
}

bool hasParamValue(const QList<RawParam>& params, QStringView name, QByteArrayView upperValue)
{
    // Looks through every parameter of the name, since a bare encoding and a written ENCODING= are
    // separate entries.
    for (const RawParam& param : params) {
        if (param.name != name)
            continue;
        for (const QByteArray& value : param.values) {
            if (value.compare(upperValue, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        // char may be signed, which would make bytes from 0x80 up negative and the comparison
        // false.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Text that names no charset and is not UTF-8 was written by an old 8-bit
// program; text that is UTF-8 by its card's word or version keeps what it can
// and shows U+FFFD for the rest, as no other charset was meant.
QString decodeCharset(QByteArrayView bytes, const QByteArray& charset, const VCardLineOptions& options, bool& invalid)
{
    // Plain ASCII takes this short way even when a charset is named.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    const bool declaredUtf8 = charset == "UTF-8" || charset == "UTF8";
    if (!charset.isEmpty() && !declaredUtf8) {
        // A charset name the decoder does not know falls through to the UTF-8 attempt below.
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    // Stateless makes a sequence broken off at the end an error instead of a state kept for a next
    // call. hasError() means something only after the text has been converted, so the order of
    // these lines matters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (declaredUtf8 || options.utf8) {
        // Set here but never reset, so one flag gathers the result of several calls.
        invalid = true;
        return text;
    }
    QStringDecoder fallbackDecoder(options.fallbackCharset.constData());
    return fallbackDecoder.isValid() ? QString(fallbackDecoder.decode(bytes)) : text;
}

QString caretUnescaped(QString text)
{
    if (!text.contains(u'^'))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Both characters of a pair are consumed together, so "^^n" gives "^n" and not a caret
        // with a line break. A caret before another character stays as written.
        if (c == u'^' && i + 1 < text.size()) {
            const QChar escaped = text[i + 1];
            if (escaped == u'n' || escaped == u'N' || escaped == u'^' || escaped == u'\'') {
                result.append(escaped == u'^' ? u'^' : escaped == u'\'' ? u'"' : u'\n');
                ++i;
                continue;
            }
        }
        result.append(c);
    }
    return result;
}

// Values keep line breaks as a bare LF whatever the writer used.
QString normalizedLineBreaks(QString text)
{
    if (text.contains(u'\r')) {
        // CRLF goes first; otherwise the next step would make two line breaks of it.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}
// The kind of data a property holds, for a bare 3.0 TYPE=JPEG.
QString mediaTypeOf(const QString& upperCaseName, const QStringList& types)
{
    // A type with a slash is already a full media type and wins over the position in the list.
    for (const QString& type : types) {
        if (type.contains(u'/'))
            return type.toLower();
    }
    if (types.isEmpty())
        return {};
    const QString kind = upperCaseName == u"SOUND" ? QStringLiteral("audio/")
        : upperCaseName == u"KEY"                  ? QStringLiteral("application/")
                                                   : QStringLiteral("image/");
    return kind + types.constFirst().toLower();
}

// data:image/jpeg;base64,… as 4.0 writes inline data; other URIs stay values.
bool takeDataUri(VCardProperty& property, QByteArrayView value)
{
    constexpr QByteArrayView scheme = "data:";
    constexpr QByteArrayView marker = ";base64,";
    if (!isBinaryProperty(property.name) || !value.startsWith(scheme))
        return false;
    // Base64 has no comma, so the first one ends the header.
    const qsizetype comma = value.indexOf(',');
    // The comma is the marker's last character. In "data:image/jpeg;base64," it is at 22, so the
    // marker starts at 22 + 1 - 8 = 15 and the media type is the 10 characters from 5. The size
    // check keeps that start from going negative.
    if (comma < 0 || comma < marker.size() - 1
        || value.sliced(comma + 1 - marker.size(), marker.size()).compare(marker, Qt::CaseInsensitive) != 0)
        return false;
    property.mediaType = QString::fromLatin1(value.sliced(scheme.size(), comma + 1 - marker.size() - scheme.size()));
    property.binary = QByteArray::fromBase64(value.sliced(comma + 1).toByteArray());
    return true;
}
} // namespace

QByteArray decodeQuotedPrintable(QByteArrayView encoded)
{
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        // An escape needs two characters after the "=". The results are bytes, not characters:
        // "=C3=A1" gives two bytes that are one letter in UTF-8, so the charset is decoded
        // afterwards.
        const int high = c == '=' && i + 2 < encoded.size() ? hexDigit(encoded[i + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(encoded[i + 2]);
        if (low < 0) {
            // A stray "=" is kept: better a visible character than a lost one.
            decoded.append(c);
            continue;
        }
        decoded.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

QString unescapeText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // An unknown escape keeps its backslash, and so does a backslash at the end of the text.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar escaped = text[i + 1];
            if (escaped == u'n' || escaped == u'N') {
                result.append(u'\n');
                ++i;
                continue;
            }
            if (escaped == u'\\' || escaped == u',' || escaped == u';' || escaped == u':') {
                result.append(escaped);
                ++i;
                continue;
            }
        }
        result.append(c);
    }
    return result;
}

QStringList splitComponents(QStringView text, qsizetype maxParts)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // Steps over the escaped character, so "a\;b;c" gives "a;b" and "c". Unescaping before
            // the split would lose that difference.
            ++i;
        } else if (text[i] == u';' && parts.size() + 1 < maxParts) {
            parts.append(unescapeText(text.sliced(start, i - start)));
            start = i + 1;
        }
    }
    // The last part takes the whole rest: once maxParts is reached, further semicolons stay in it.
    // An empty text gives one empty component.
    parts.append(unescapeText(text.sliced(start)));
    return parts;
}

std::optional<VCardProperty> parseContentLine(QByteArrayView line, const VCardLineOptions& options, bool* invalidUtf8)
{
    bool invalid = false;
    const qsizetype colon = valueColon(line);
    // A colon in first place leaves no name before it.
    if (colon <= 0)
        return std::nullopt;
    // One more than the limit, because the name takes the first part.
    const QList<QByteArrayView> parts = splitOutsideQuotes(line.first(colon), ';', options.maxListItems + 1);

    VCardProperty property;
    const QByteArrayView groupAndName = parts.constFirst().trimmed();
    // Without a dot this is -1, so the name starts at 0. For "a.b.TEL" the group would be "a.b",
    // which is no name, and the line is refused.
    const qsizetype dot = groupAndName.lastIndexOf('.');
    const QByteArrayView name = groupAndName.sliced(dot + 1);
    const QByteArrayView group = dot < 0 ? QByteArrayView() : groupAndName.first(dot);
    if (!isName(name) || (dot >= 0 && !isName(group)))
        return std::nullopt;
    property.group = QString::fromLatin1(group);
    property.name = QString::fromLatin1(name).toUpper();

    const QList<RawParam> params = readParams(parts, options.maxListItems);
    const QByteArray charset = paramValue(params, u"CHARSET");
    for (const RawParam& param : params) {
        // Repeated parameters gather in one list: TYPE=HOME;TYPE=VOICE gives HOME and VOICE.
        QStringList& values = property.params[param.name];
        for (const QByteArray& value : param.values) {
            const QString text = decodeCharset(value, charset, options, invalid);
            values.append(options.caretEscapes ? caretUnescaped(text) : text);
        }
    }

    // Reported here for the returns with binary data below, and again once the text is decoded. A
    // refused line leaves the caller's flag untouched.
    if (invalidUtf8)
        *invalidUtf8 = invalid;
    const QByteArrayView rawValue = line.sliced(colon + 1);
    if (hasParamValue(params, u"ENCODING", "B") || hasParamValue(params, u"ENCODING", "BASE64")) {
        property.binary = QByteArray::fromBase64(rawValue.toByteArray());
        property.mediaType = mediaTypeOf(property.name, property.param(QStringLiteral("TYPE")));
        return property;
    }
    if (takeDataUri(property, rawValue.trimmed()))
        return property;
    // The value is copied once into the line and once into its text; a
    // quoted-printable one is decoded on the way.
    QByteArray decoded;
    QByteArrayView bytes = rawValue;
    if (hasParamValue(params, u"ENCODING", "QUOTED-PRINTABLE")) {
        decoded = decodeQuotedPrintable(rawValue);
        bytes = decoded;
    }
    QString text = normalizedLineBreaks(decodeCharset(bytes, charset, options, invalid));
    // From here on `bytes` may point to freed memory; the text holds its own copy.
    decoded.clear();
    if (invalidUtf8)
        *invalidUtf8 = invalid;
    // The split needs the text with its escapes, and must come before the next statement, which
    // may move the text away.
    if (isStructuredProperty(property.name))
        property.components = splitComponents(text, options.maxListItems);
    property.value = text.contains(u'\\') ? unescapeText(text) : std::move(text);
    return property;
}
