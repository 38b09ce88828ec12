#include "exchange/vcardreader.h"

#include "exchange/vcardcontentline.h"
#include "exchange/vcardlinescanner.h"

#include <algorithm>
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
    qsizetype cardBytes = 0;
    VCardLineOptions options { false, m_fallbackCharset, maxListItems };

    const auto finishCard = [&] {
        // A card that says nothing gives nothing to import.
        if (!card.properties.isEmpty() || card.oversized)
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
            cardBytes = line.size();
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
        cardBytes += line.size() + 1;
        if (!card.oversized && cardBytes > maxCardBytes) {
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
