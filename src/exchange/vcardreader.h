#pragma once

#include "exchange/vcard.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class QIODevice;
class VCardLineScanner;

#include <functional>

// Reads vCard 2.1, 3.0 and 4.0 as phones, mail programs and address books
// really write them: any line ending, a BOM, folded lines, quoted-printable
// with soft line breaks, old 8-bit charsets, text around the cards and a last
// card that never ends. What cannot be understood is skipped, never fatal; the
// work grows linearly with the input, the memory with its largest card.
class VCardReader {
public:
    // Far above any real address book; a hostile file stops here instead of
    // exhausting memory.
    static constexpr qsizetype defaultMaxProperties = 200'000;
    static constexpr qsizetype maxPropertiesPerCard = 1'000;
    // Components of one value, parameters of one property, values of one
    // parameter: more are folded into the last one or dropped.
    static constexpr qsizetype maxListItems = 64;
    // A card whose text is longer (a film as its PHOTO) is handed over marked
    // VCard::oversized with its FN and N alone, the rest not decoded.
    static constexpr qsizetype maxCardBytes = 10 * 1024 * 1024;

    // Text that names no charset and is not UTF-8 was written by a Czech
    // Windows program.
    void setFallbackCharset(const QByteArray& name) { m_fallbackCharset = name; }
    void setMaxProperties(qsizetype count) { m_maxProperties = count; }
    // How much readEach asks of a device at a time.
    void setChunkBytes(qsizetype bytes) { m_chunkBytes = bytes; }

    [[nodiscard]] QList<VCard> read(QByteArrayView bytes);
    // Hands over each card as soon as it ends, so that only one card is held
    // at a time; the total limit of properties does not apply, the limit per
    // card does.
    void readEach(QByteArrayView bytes, const std::function<void(VCard&&)>& take);
    // The same from a device read in chunks as it comes (a pipe, standard
    // input): only the card being read and a chunk are held.
    void readEach(QIODevice& device, const std::function<void(VCard&&)>& take);

    // What the last read() left out: lines outside cards or not understood.
    [[nodiscard]] qsizetype ignoredLines() const { return m_ignoredLines; }
    // Whether the last read() stopped at a limit, so cards may be missing.
    [[nodiscard]] bool truncated() const { return m_truncated; }
    // Whether the last read from a device stopped at a failed read.
    [[nodiscard]] bool readFailed() const { return m_readFailed; }

private:
    // A limit below zero is none.
    void scan(VCardLineScanner& scanner, qsizetype maxProperties, const std::function<void(VCard&&)>& take);

    QByteArray m_fallbackCharset = "windows-1250";
    qsizetype m_maxProperties = defaultMaxProperties;
    qsizetype m_chunkBytes = 256 * 1024;
    qsizetype m_ignoredLines = 0;
    bool m_truncated = false;
    bool m_readFailed = false;
};
