/*
 * Sorts the scanner's logical lines: BEGIN and END open and close a card, lines outside cards and
 * borders of nested objects are counted as ignored, and the rest go to parseContentLine(). read()
 * gathers the cards in a list under the total limit, while readEach() passes them to the callback
 * without it. Both go through scan(), which resets the counters first, so they describe the latest
 * call of either.
 */
#include "exchange/vcardreader.h"

#include "exchange/vcardcontentline.h"
#include "exchange/vcardlinescanner.h"

#include <utility>

namespace {
bool isLine(QByteArrayView line, QByteArrayView expected)
{
    return line.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
}

bool startsWithWord(QByteArrayView line, QByteArrayView word)
{
    return line.size() > word.size() && line.first(word.size()).compare(word, Qt::CaseInsensitive) == 0
        && line[word.size()] == ':';
}
} // namespace

QList<VCard> VCardReader::read(QByteArrayView bytes)
{
    QList<VCard> cards;
    scan(bytes, m_maxProperties, [&cards](VCard&& card) { cards.append(std::move(card)); });
    return cards;
}

void VCardReader::readEach(QByteArrayView bytes, const std::function<void(VCard&&)>& take)
{
    scan(bytes, -1, take);
}

void VCardReader::scan(QByteArrayView bytes, qsizetype maxProperties, const std::function<void(VCard&&)>& take)
{
    m_ignoredLines = 0;
    m_truncated = false;

    VCard card;
    bool inCard = false;
    qsizetype propertyCount = 0;
    VCardLineOptions options { false, m_fallbackCharset, maxListItems };

    // The exchange leaves an empty card behind, so the next card does not inherit these
    // properties.
    const auto finishCard = [&] {
        // A card that says nothing gives nothing to import.
        if (!card.properties.isEmpty())
            take(std::exchange(card, VCard()));
        inCard = false;
    };

    VCardLineScanner scanner(bytes);
    QByteArray line;
    while (scanner.next(line)) {
        if (isLine(line, "BEGIN:VCARD")) {
            // An unfinished card ends where the next one begins.
            if (inCard)
                finishCard();
            inCard = true;
            // Until a card states VERSION 4.0, carets in its parameters stay as written.
            options.caretEscapes = false;
            continue;
        }
        if (!inCard) {
            ++m_ignoredLines;
            continue;
        }
        if (isLine(line, "END:VCARD")) {
            finishCard();
            continue;
        }
        // Other objects nested in a card (an iCalendar event pasted into a note) are not properties.
        if (startsWithWord(line, "BEGIN") || startsWithWord(line, "END")) {
            ++m_ignoredLines;
            continue;
        }
        // A limit of -1 never equals the count, so it never stops the loop. After the break the
        // card in progress is still handed over with what it has so far.
        if (propertyCount == maxProperties) {
            m_truncated = true;
            break;
        }
        // Unlike the total limit, this one skips only the rest of the card; reading goes on to its
        // END and the cards after it.
        if (card.properties.size() == maxPropertiesPerCard) {
            m_truncated = true;
            ++m_ignoredLines;
            continue;
        }
        std::optional<VCardProperty> property = parseContentLine(line, options);
        if (!property) {
            ++m_ignoredLines;
            continue;
        }
        if (property->name == u"VERSION")
            options.caretEscapes = property->value.trimmed() == u"4.0";
        card.properties.append(std::move(*property));
        ++propertyCount;
    }
    if (inCard)
        finishCard();
    m_ignoredLines += scanner.strayLines();
}
