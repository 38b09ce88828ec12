#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Cuts vCard bytes into logical content lines: physical lines end in CRLF, LF
// or CR; a line starting with a space or tab continues the one before; in a
// quoted-printable property a line ending in "=" continues with the next line
// as it stands (a vCard 2.1 soft line break).
class VCardLineScanner {
public:
    explicit VCardLineScanner(QByteArrayView bytes);

    // The next logical line, without its line break; false at the end.
    [[nodiscard]] bool next(QByteArray& line);
    // Continuation lines with nothing to continue, since the last call.
    [[nodiscard]] qsizetype strayLines() const { return m_strayLines; }

private:
    [[nodiscard]] bool peek(QByteArrayView& line);
    void consume() { m_havePeeked = false; }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    QByteArrayView m_peeked;
    bool m_havePeeked = false;
    qsizetype m_strayLines = 0;
};

// The bytes before the first colon that is not inside double quotes: a content
// line's group, name and parameters. -1 when the line has no colon.
[[nodiscard]] qsizetype valueColon(QByteArrayView line);
