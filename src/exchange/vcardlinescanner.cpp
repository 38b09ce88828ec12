/*
 * Joins physical lines into logical ones with one line of lookahead. peek() cuts the next physical
 * line and keeps it until consume() releases it, so next() can see that a line starts a new
 * property and leave it for the following call. The scanner only views the caller's bytes, which
 * must outlive it, while the line handed out is a copy.
 */
#include "exchange/vcardlinescanner.h"

#include <algorithm>

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView withoutBom(QByteArrayView line)
{
    // A BOM opens the file, or a file appended to another one.
    return line.startsWith("\xEF\xBB\xBF") ? line.sliced(3) : line;
}

bool isQuotedPrintable(QByteArrayView line)
{
    // Only the part before the value is searched, so a note that mentions the encoding does not
    // count as encoded.
    const qsizetype colon = valueColon(line);
    const QByteArrayView head = colon < 0 ? line : line.first(colon);
    const QByteArrayView marker = "QUOTED-PRINTABLE";
    if (head.size() < marker.size())
        return false;
    for (qsizetype i = 0; i + marker.size() <= head.size(); ++i) {
        if (head.sliced(i, marker.size()).compare(marker, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isEndOfCard(QByteArrayView line)
{
    return line.trimmed().compare("END:VCARD", Qt::CaseInsensitive) == 0;
}

qsizetype withoutTrailingBlanks(QByteArrayView line)
{
    qsizetype size = line.size();
    while (size > 0 && isBlank(line[size - 1]))
        --size;
    return size;
}
} // namespace

qsizetype valueColon(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // In X;P="a:b":c the colon at 6 is quoted, so the result is 9.
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted)
            return i;
    }
    // An unbalanced quote must not hide the value of the whole line.
    return line.indexOf(':');
}

VCardLineScanner::VCardLineScanner(QByteArrayView bytes)
    : m_bytes(bytes)
{
}

bool VCardLineScanner::peek(QByteArrayView& line)
{
    if (m_havePeeked) {
        line = m_peeked;
        return true;
    }
    if (m_position >= m_bytes.size())
        return false;
    const char* begin = m_bytes.data() + m_position;
    const char* end = m_bytes.data() + m_bytes.size();
    const char* lineEnd = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    m_peeked = QByteArrayView(begin, lineEnd - begin);
    m_position += m_peeked.size();
    if (lineEnd != end) {
        ++m_position;
        // CRLF is one break. Taken as two, it would yield an empty line, which ends a folded
        // property too early.
        if (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n')
            ++m_position;
    }
    m_havePeeked = true;
    line = m_peeked;
    return true;
}

bool VCardLineScanner::next(QByteArray& line)
{
    QByteArrayView physical;
    for (;;) {
        if (!peek(physical))
            return false;
        consume();
        physical = withoutBom(physical);
        if (physical.isEmpty())
            continue;
        if (!isBlank(physical[0]))
            break;
        if (!physical.trimmed().isEmpty())
            ++m_strayLines;
    }
    line = physical.toByteArray();
    // Only the last physical piece is looked at, so that neither long runs of
    // blanks nor of soft breaks make the work grow faster than the input.
    QByteArrayView lastPiece = physical;
    // -1 means not asked yet; the answer is kept, so the head is searched at most once per logical
    // line.
    int quotedPrintable = -1;
    while (peek(physical)) {
        const qsizetype kept = withoutTrailingBlanks(lastPiece);
        // The end of the card is never joined on, even when the value before it ends in "=".
        if (kept > 0 && lastPiece[kept - 1] == '=' && !isEndOfCard(physical)) {
            if (quotedPrintable < 0)
                quotedPrintable = isQuotedPrintable(line) ? 1 : 0;
            if (quotedPrintable == 1) {
                // Removes the "=" and the blanks after it: for "abc=" plus two blanks, size 6 and
                // kept 4 chop 3 bytes.
                line.chop(lastPiece.size() - kept + 1);
                line.append(physical);
                lastPiece = physical;
                consume();
                continue;
            }
        }
        if (!physical.isEmpty() && isBlank(physical[0])) {
            // Only the one folding blank goes; further blanks belong to the value.
            lastPiece = physical.sliced(1);
            line.append(lastPiece);
            consume();
            continue;
        }
        break;
    }
    return true;
}
