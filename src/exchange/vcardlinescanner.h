#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

// Cuts vCard bytes into logical content lines: physical lines end in CRLF, LF
// or CR; a line starting with a space or tab continues the one before; in a
// quoted-printable property a line ending in "=" continues with the next line
// as it stands (a vCard 2.1 soft line break). Bytes come from memory or are
// read from a device in chunks, so that a pipe is read as it comes.
class VCardLineScanner {
public:
    // A logical line keeps this many bytes at most; the rest is counted, not
    // held, so that one endless line costs no more than this.
    static constexpr qsizetype maxLineBytes = 10 * 1024 * 1024 + 1;
    static constexpr qsizetype defaultChunkBytes = 256 * 1024;

    explicit VCardLineScanner(QByteArrayView bytes);
    explicit VCardLineScanner(QIODevice& device, qsizetype chunkBytes = defaultChunkBytes);

    // The next logical line, without its line break; false at the end.
    [[nodiscard]] bool next(QByteArray& line);
    // The size of the last line as written, its dropped bytes included.
    [[nodiscard]] qsizetype lineBytes() const { return m_lineBytes; }
    // Continuation lines with nothing to continue, since the last call.
    [[nodiscard]] qsizetype strayLines() const { return m_strayLines; }
    // Whether the device failed (not merely ended).
    [[nodiscard]] bool readFailed() const { return m_readFailed; }

private:
    // The view stays valid until the next call of peek after a consume.
    [[nodiscard]] bool peek(QByteArrayView& line);
    void consume() { m_havePeeked = false; }
    // Reads more of the device behind what is unread; false at its end.
    bool refill();
    bool readChunk(QByteArray& into);
    // Where the unread line ends, -1 when its end is not in the buffer.
    [[nodiscard]] qsizetype lineEnd() const;
    // Skips the rest of a physical line longer than maxLineBytes.
    void skipRestOfLine();

    QIODevice* m_device = nullptr;
    qsizetype m_chunkBytes = defaultChunkBytes;
    QByteArray m_buffer;
    // What a skipped long line's last chunk held after its end.
    QByteArray m_tail;
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    QByteArrayView m_peeked;
    qsizetype m_peekedDropped = 0;
    bool m_havePeeked = false;
    bool m_deviceEnded = false;
    bool m_readFailed = false;
    qsizetype m_lineBytes = 0;
    qsizetype m_strayLines = 0;
};

// The bytes before the first colon that is not inside double quotes: a content
// line's group, name and parameters. -1 when the line has no colon.
[[nodiscard]] qsizetype valueColon(QByteArrayView line);
