#include "exchange/vcardlinescanner.h"

#include <QIODevice>

#include <algorithm>
#include <utility>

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

// How much a soft break at the end of a piece takes off ("=" and the blanks
// after it); -1 when the piece does not end in one.
qsizetype softBreakOf(QByteArrayView piece)
{
    qsizetype size = piece.size();
    while (size > 0 && isBlank(piece[size - 1]))
        --size;
    return size > 0 && piece[size - 1] == '=' ? piece.size() - size + 1 : -1;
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

VCardLineScanner::VCardLineScanner(QIODevice& device, qsizetype chunkBytes)
    : m_device(&device)
    , m_chunkBytes(std::max<qsizetype>(chunkBytes, 1))
{
}

bool VCardLineScanner::readChunk(QByteArray& into)
{
    if (!m_device || m_deviceEnded)
        return false;
    const qsizetype old = into.size();
    into.resize(old + m_chunkBytes);
    qint64 count = m_device->read(into.data() + old, m_chunkBytes);
    // A socket or a process has nothing yet; a file or a pipe that gives
    // nothing has ended.
    while (count == 0 && m_device->waitForReadyRead(-1))
        count = m_device->read(into.data() + old, m_chunkBytes);
    if (count < 0)
        m_readFailed = true;
    if (count <= 0)
        m_deviceEnded = true;
    into.resize(old + std::max<qint64>(count, 0));
    return count > 0;
}

bool VCardLineScanner::refill()
{
    m_buffer.remove(0, m_position);
    m_position = 0;
    bool more = true;
    if (m_tail.isEmpty())
        more = readChunk(m_buffer);
    else
        m_buffer.append(std::exchange(m_tail, QByteArray()));
    m_bytes = m_buffer;
    return more;
}

qsizetype VCardLineScanner::lineEnd() const
{
    const char* begin = m_bytes.data() + m_position;
    const char* end = m_bytes.data() + m_bytes.size();
    const char* found = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    if (found == end)
        return -1;
    // The LF of a CRLF may be in the next chunk.
    if (*found == '\r' && found + 1 == end && m_device && !(m_deviceEnded && m_tail.isEmpty()))
        return -1;
    return found - m_bytes.data();
}

void VCardLineScanner::skipRestOfLine()
{
    QByteArray chunk;
    while (readChunk(chunk)) {
        const qsizetype found = chunk.indexOf('\n') < 0 ? chunk.indexOf('\r')
            : chunk.indexOf('\r') < 0                   ? chunk.indexOf('\n')
                                                        : std::min(chunk.indexOf('\n'), chunk.indexOf('\r'));
        if (found >= 0) {
            m_peekedDropped += found;
            const bool crlf = chunk[found] == '\r' && found + 1 < chunk.size() && chunk[found + 1] == '\n';
            m_tail = chunk.sliced(found + (crlf ? 2 : 1));
            return;
        }
        m_peekedDropped += chunk.size();
        chunk.clear();
    }
}

bool VCardLineScanner::peek(QByteArrayView& line)
{
    if (m_havePeeked) {
        line = m_peeked;
        return true;
    }
    qsizetype end = lineEnd();
    while (end < 0 && m_device && (!m_deviceEnded || !m_tail.isEmpty())
        && m_bytes.size() - m_position <= maxLineBytes) {
        refill();
        end = lineEnd();
    }
    if (m_position >= m_bytes.size())
        return false;
    const qsizetype available = (end < 0 ? m_bytes.size() : end) - m_position;
    const qsizetype kept = std::min(available, maxLineBytes);
    m_peeked = m_bytes.sliced(m_position, kept);
    m_peekedDropped = available - kept;
    if (end >= 0) {
        m_position = end + 1;
        if (m_bytes[end] == '\r' && end + 1 < m_bytes.size() && m_bytes[end + 1] == '\n')
            ++m_position;
    } else {
        m_position = m_bytes.size();
        // The view stays on the buffer; the rest of the line is read beside it.
        if (m_device && available > kept)
            skipRestOfLine();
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
    m_lineBytes = physical.size() + m_peekedDropped;
    bool cut = m_peekedDropped > 0;
    // Only the last physical piece is looked at, so that neither long runs of
    // blanks nor of soft breaks make the work grow faster than the input.
    qsizetype softBreak = cut ? -1 : softBreakOf(physical);
    const auto append = [&](QByteArrayView piece, qsizetype chop) {
        m_lineBytes += piece.size() + m_peekedDropped - chop;
        if (!cut)
            line.chop(chop);
        const qsizetype room = std::max<qsizetype>(maxLineBytes - line.size(), 0);
        cut = cut || piece.size() > room || m_peekedDropped > 0;
        line.append(piece.first(std::min(piece.size(), room)));
        softBreak = cut ? -1 : softBreakOf(piece);
        consume();
    };
    int quotedPrintable = -1;
    while (peek(physical)) {
        if (softBreak >= 0 && !isEndOfCard(physical)) {
            if (quotedPrintable < 0)
                quotedPrintable = isQuotedPrintable(line) ? 1 : 0;
            if (quotedPrintable == 1) {
                append(physical, softBreak);
                continue;
            }
        }
        if (!physical.isEmpty() && isBlank(physical[0])) {
            append(physical.sliced(1), 0);
            continue;
        }
        break;
    }
    return true;
}
