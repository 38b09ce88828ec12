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
    VCardLineScanner scanner(device);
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
    bool inCard = false;
    // The outer card came back at the nested one's end and has had nothing since.
    bool justResumed = false;
    qsizetype propertyCount = 0;
    VCardLineOptions options { false, false, m_fallbackCharset, maxListItems };

    const auto finish = [&](VCard& card) {
        // A card that says nothing gives nothing to import.
        if (!card.properties.isEmpty() || card.oversized)
            take(std::exchange(card, VCard()));
    };
    // A card whose inner one never ended was cut short by the next card: the
    // two go in the order of the file.
    const auto finishAll = [&] {
        if (outer)
            finish(outer->card);
        if (inCard)
            finish(open.card);
        outer.reset();
        inCard = false;
    };
    const auto begin = [&](qsizetype bytes) {
        open = OpenCard { VCard(), bytes, false };
        options.caretEscapes = options.utf8 = false;
        inCard = true;
        justResumed = false;
    };

    QByteArray line;
    while (scanner.next(line)) {
        if (isLine(line, "BEGIN:VCARD")) {
            if (inCard && !outer && !justResumed) {
                outer = std::move(open);
            } else if (inCard) {
                // A card that never ended (a cut file) ends where the next one begins.
                if (justResumed)
                    open.card.nestedCard = false;
                finishAll();
            }
            begin(scanner.lineBytes());
            continue;
        }
        if (!inCard) {
            ++m_ignoredLines;
            continue;
        }
        justResumed = false;
        if (isLine(line, "END:VCARD")) {
            finish(open.card);
            inCard = false;
            if (outer) {
                open = std::move(*outer);
                outer.reset();
                open.card.nestedCard = true;
                options.caretEscapes = options.utf8 = open.version4;
                inCard = justResumed = true;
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
