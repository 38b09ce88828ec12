#include "exchange/vcardreader.h"

#include "exchange/vcardcontentline.h"
#include "exchange/vcardlinescanner.h"

#include <algorithm>
#include <optional>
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
bool isNameProperty(const VCardProperty& property)
{
    return property.name == u"FN" || property.name == u"N";
}

// Whether a line is FN or N, looked at without decoding the rest of it.
bool isNameLine(QByteArrayView line)
{
    const qsizetype end = std::min(
        valueColon(line) < 0 ? line.size() : valueColon(line), line.indexOf(';') < 0 ? line.size() : line.indexOf(';'));
    QByteArrayView name = line.first(end).trimmed();
    name = name.sliced(name.lastIndexOf('.') + 1);
    return name.compare("FN", Qt::CaseInsensitive) == 0 || name.compare("N", Qt::CaseInsensitive) == 0;
}
} // namespace

QList<VCard> VCardReader::read(QByteArrayView bytes)
{
    QList<VCard> cards;
    VCardLineScanner scanner(bytes);
    scan(scanner, m_maxProperties, [&cards](VCard&& card) { cards.append(std::move(card)); });
    return cards;
}

void VCardReader::readEach(QByteArrayView bytes, const std::function<void(VCard&&)>& take)
{
    VCardLineScanner scanner(bytes);
    scan(scanner, -1, take);
}

void VCardReader::readEach(QIODevice& device, const std::function<void(VCard&&)>& take)
{
    VCardLineScanner scanner(device, m_chunkBytes);
    scan(scanner, -1, take);
}

namespace {
struct OpenCard {
    VCard card;
    qsizetype bytes = 0;
    bool version4 = false;
};
} // namespace

void VCardReader::scan(VCardLineScanner& scanner, qsizetype maxProperties, const std::function<void(VCard&&)>& take)
{
    m_ignoredLines = 0;
    m_truncated = false;
    m_readFailed = false;

    OpenCard open;
    // The card around a nested one, while that is read.
    std::optional<OpenCard> outer;
    // A nested card that has ended, held until the next line tells whether
    // the outer card goes on (it was nested) or not (the outer one was cut
    // short by it): the cards go out in the order their content ends.
    std::optional<VCard> ended;
    bool inCard = false;
    qsizetype propertyCount = 0;
    VCardLineOptions options { false, false, m_fallbackCharset, maxListItems };

    const auto finish = [&](VCard& card) {
        // A card that says nothing gives nothing to import.
        if (!card.properties.isEmpty() || card.oversized)
            take(std::exchange(card, VCard()));
    };
    const auto finishAll = [&] {
        // A card whose inner one never ended was cut short by it.
        if (outer)
            finish(outer->card);
        if (inCard)
            finish(open.card);
        if (ended)
            finish(*ended);
        outer.reset();
        ended.reset();
        inCard = false;
    };

    QByteArray line;
    while (scanner.next(line)) {
        if (isLine(line, "BEGIN:VCARD")) {
            if (inCard && !outer && !ended)
                outer = std::move(open);
            else
                finishAll();
            open = OpenCard { VCard(), scanner.lineBytes(), false };
            options.caretEscapes = options.utf8 = false;
            inCard = true;
            continue;
        }
        if (!inCard) {
            ++m_ignoredLines;
            continue;
        }
        if (ended) {
            finish(*ended);
            ended.reset();
            open.card.nestedCard = true;
        }
        if (isLine(line, "END:VCARD")) {
            if (outer) {
                ended = std::exchange(open.card, VCard());
                open = std::move(*outer);
                outer.reset();
                options.caretEscapes = options.utf8 = open.version4;
            } else {
                finish(open.card);
                inCard = false;
            }
            continue;
        }
        // Other objects nested in a card (an iCalendar event pasted into a note) are not properties.
        if (startsWithWord(line, "BEGIN") || startsWithWord(line, "END")) {
            ++m_ignoredLines;
            continue;
        }
        VCard& card = open.card;
        open.bytes += scanner.lineBytes() + 1;
        if (!card.oversized && open.bytes > maxCardBytes) {
            card.oversized = true;
            card.properties.removeIf([](const VCardProperty& property) { return !isNameProperty(property); });
        }
        if (card.oversized && !isNameLine(line))
            continue;
        if (propertyCount == maxProperties) {
            m_truncated = true;
            break;
        }
        if (card.properties.size() == maxPropertiesPerCard) {
            m_truncated = true;
            ++m_ignoredLines;
            continue;
        }
        bool invalidUtf8 = false;
        std::optional<VCardProperty> property = parseContentLine(line, options, &invalidUtf8);
        if (!property) {
            ++m_ignoredLines;
            continue;
        }
        card.invalidUtf8 = card.invalidUtf8 || invalidUtf8;
        if (property->name == u"VERSION")
            options.caretEscapes = options.utf8 = open.version4 = property->value.trimmed() == u"4.0";
        card.properties.append(std::move(*property));
        ++propertyCount;
    }
    finishAll();
    m_ignoredLines += scanner.strayLines();
    m_readFailed = scanner.readFailed();
}
