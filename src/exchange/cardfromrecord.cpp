// cardFromRecord: a person's card, built from the record or merged into the
// card the person came with.
#include "exchange/personcard.h"

#include "calendar/date.h"
#include "exchange/cardsources.h"
#include "exchange/storabletext.h"
#include "exchange/vcardreader.h"

#include <algorithm>

namespace {
// A reader takes one "tel:" off a number: a number that itself starts so
// (what was left of a damaged one) gets another.
QString telephoneValue(const QString& number, bool uri)
{
    // With `uri` false, «tel:123» is written as «tel:tel:123», so that a reader taking one prefix
    // off gets «tel:123» back. An empty number stays empty, which setValue understands as a
    // removal.
    return !number.isEmpty() && (uri || number.startsWith(u"tel:", Qt::CaseInsensitive)) ? QStringLiteral("tel:") + number : number;
}

VCardProperty textProperty(const QString& name, const QString& value, const QString& type = {})
{
    VCardProperty property;
    property.name = name;
    property.value = value;
    if (!type.isEmpty())
        property.params.insert(QStringLiteral("TYPE"), { type });
    return property;
}

// The text goes into the components and `value` stays empty, so code that tests for an empty
// property has to look at both.
VCardProperty structuredProperty(const QString& name, const QStringList& components, const QString& type = {})
{
    VCardProperty property = textProperty(name, {}, type);
    property.components = components;
    return property;
}

struct PersonName {
    QString given;
    QString family;
};

// The original-script name while the record holds its transcription; what
// the user typed once they renamed the person.
PersonName nameToWrite(const Record& record, const PersonCardInfo& info)
{
    // The original is used only while its storable form still equals the record's text. Each name
    // is judged by itself: after a change of the family name alone, the given name still goes out
    // in its original script.
    const auto pick = [](const QString& recordName, const QString& original) {
        return !original.isEmpty() && storableText(original).text == recordName ? original : recordName;
    };
    const QString given = fieldText(record.firstName);
    const QString family = fieldText(record.lastName);
    if (info.firstName.isEmpty() && info.lastName.isEmpty())
        return { given, family };
    return { pick(given, info.firstName), pick(family, info.lastName) };
}

QString fullName(const PersonName& name)
{
    // Trimming drops the joining space when one name is missing: an empty given name with «Novák»
    // gives «Novák».
    return (name.given + u' ' + name.family).trimmed();
}

QString revisionValue(const QDateTime& revision)
{
    // The literal Z states UTC, so the time is converted first: 14:30 on 5 March 2024 at UTC+2
    // becomes 20240305T123000Z.
    return revision.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString uidOf(const Record& record, const PersonCardInfo& info)
{
    // A UID already known for the person wins; one is derived from the record only when there is
    // none.
    if (!info.uid.isEmpty())
        return info.uid;
    return QStringLiteral("urn:uuid:") + personUuid(record, u"vizitka").toString(QUuid::WithoutBraces);
}

// The order must match switchProperties(), as callers pair a flag with its property name by index
// alone.
std::array<std::uint8_t, 4> switchesOf(const Record& record)
{
    return { record.remindBirthday, record.remindNameDay, record.birthdayReminded, record.nameDayReminded };
}

// PRODID, FN, N and UID are written even for a nearly empty record; the other fields get a
// property only when they hold something.
VCard newCard(const Record& record, const PersonCardInfo& info)
{
    const PersonName name = nameToWrite(record, info);
    const QString street = fieldText(record.street);
    const QString town = fieldText(record.town);
    const QString postCode = fieldText(record.postCode);
    const QString mobile = fieldText(record.mobile);
    const QString phone = fieldText(record.phone);
    const QString email = fieldText(record.email);
    const QString birthday = birthdayValue(Day::fromStored(record.birthDate));
    const QString nameDay = nameDayValue(Day::fromStored(record.nameDay));

    VCard card;
    QList<VCardProperty>& properties = card.properties;
    properties.append(textProperty(QStringLiteral("PRODID"), rodokalProductId));
    properties.append(textProperty(QStringLiteral("FN"), fullName(name)));
    // N puts the family name first, the reverse of PersonName and of FN.
    properties.append(structuredProperty(QStringLiteral("N"), { name.family, name.given, {}, {}, {} }));
    if (!birthday.isEmpty())
        properties.append(textProperty(QStringLiteral("BDAY"), birthday));
    if (!nameDay.isEmpty())
        properties.append(textProperty(nameDayProperty, nameDay));
    if (!street.isEmpty() || !town.isEmpty() || !postCode.isEmpty()) {
        properties.append(structuredProperty(
            QStringLiteral("ADR"), { {}, {}, street, town, {}, postCode, {} }, QStringLiteral("home")));
    }
    if (!mobile.isEmpty())
        properties.append(textProperty(QStringLiteral("TEL"), telephoneValue(mobile, false), QStringLiteral("cell")));
    if (!phone.isEmpty())
        properties.append(textProperty(QStringLiteral("TEL"), telephoneValue(phone, false), QStringLiteral("voice")));
    if (!email.isEmpty())
        properties.append(textProperty(QStringLiteral("EMAIL"), email));
    const auto switches = switchesOf(record);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        // A switch that is off is expressed by leaving its property out, not by writing 0.
        if (switches[i] != 0)
            properties.append(textProperty(switchProperties()[i], QStringLiteral("1")));
    }
    properties.append(textProperty(QStringLiteral("UID"), uidOf(record, info)));
    if (info.revision.isValid())
        properties.append(textProperty(QStringLiteral("REV"), revisionValue(info.revision)));
    return card;
}

// Writes the record's fields into a card where they differ from what the
// import takes from it, keeping every other property and parameter.
class CardMerge {
public:
    // The indexes in m_sources are taken once, from the untouched card. They stay valid because
    // the merging methods change properties only in place and queue additions and removals for
    // finish().
    CardMerge(VCard& card, const Record& record)
        : m_card(card)
        , m_record(record)
        , m_sources(sourcesOf(card))
    {
        // If nothing can be taken from the card, m_taken stays a default Record, and the fields
        // that differ from that default count as changed.
        if (const std::optional<Record> taken = recordTakenFrom(card))
            m_taken = *taken;
    }

    void names(const PersonName& name)
    {
        // One changed name rewrites both N and FN, since FN contains both. With neither changed,
        // the card keeps its own spelling of the name.
        if (sameText(&Record::firstName) && sameText(&Record::lastName))
            return;
        if (m_sources.name >= 0) {
            // A card may carry fewer than five components, so the list is padded before it is
            // indexed. Only the first two are replaced: «Novák;Jan;Karel;Ing.;» renamed to Petr
            // keeps Karel and Ing.
            QStringList& components = m_card.properties[m_sources.name].components;
            while (components.size() < 5)
                components.append(QString());
            components[0] = name.family;
            components[1] = name.given;
        } else {
            m_added.append(structuredProperty(QStringLiteral("N"), { name.family, name.given, {}, {}, {} }));
        }
        setValue(m_sources.fullName, textProperty(QStringLiteral("FN"), fullName(name)));
    }

    void dates()
    {
        if (m_record.birthDate != m_taken.birthDate) {
            VCardProperty birthday
                = textProperty(QStringLiteral("BDAY"), birthdayValue(Day::fromStored(m_record.birthDate)));
            if (m_sources.birthday >= 0) {
                // Both parameters describe the old value, a placeholder year or a value type.
                // setValue leaves parameters alone, so they would otherwise stay and misdescribe
                // the new date.
                QMap<QString, QStringList>& params = m_card.properties[m_sources.birthday].params;
                params.remove(QStringLiteral("X-APPLE-OMIT-YEAR"));
                params.remove(QStringLiteral("VALUE"));
            }
            setValue(m_sources.birthday, birthday);
        }
        // A name day found under the old property name moves to the current one even when its date
        // is unchanged; setValue would not change the name.
        if (m_sources.nameDay >= 0)
            m_card.properties[m_sources.nameDay].name = nameDayProperty;
        if (m_record.nameDay != m_taken.nameDay)
            setValue(m_sources.nameDay, textProperty(nameDayProperty, nameDayValue(Day::fromStored(m_record.nameDay))));
    }

    void address()
    {
        // The three parts share one ADR, so a change in one of them rewrites all three.
        if (sameText(&Record::street) && sameText(&Record::town) && sameText(&Record::postCode))
            return;
        const QString street = fieldText(m_record.street);
        const QString town = fieldText(m_record.town);
        const QString postCode = fieldText(m_record.postCode);
        if (street.isEmpty() && town.isEmpty() && postCode.isEmpty()) {
            // With all three parts empty the whole ADR goes, including a region or country the
            // record has no field for.
            remove(m_sources.address);
        } else if (m_sources.address >= 0) {
            QStringList& components = m_card.properties[m_sources.address].components;
            // Padding to seven makes index 5, the postal code, valid in a short address. The
            // components not assigned here, such as region (4) and country (6), keep their text.
            while (components.size() < 7)
                components.append(QString());
            components[2] = street;
            components[3] = town;
            components[5] = postCode;
        } else {
            m_added.append(structuredProperty(
                QStringLiteral("ADR"), { {}, {}, street, town, {}, postCode, {} }, QStringLiteral("home")));
        }
    }

    void telephones()
    {
        // The type matters only when a TEL has to be added; an existing one keeps its own
        // parameters.
        telephone(&Record::phone, m_sources.phone, QStringLiteral("voice"));
        telephone(&Record::mobile, m_sources.mobile, QStringLiteral("cell"));
    }

    void email()
    {
        if (!sameText(&Record::email))
            setValue(m_sources.email, textProperty(QStringLiteral("EMAIL"), fieldText(m_record.email)));
    }

    void switches()
    {
        const auto now = switchesOf(m_record);
        const auto before = switchesOf(m_taken);
        for (std::size_t i = 0; i < now.size(); ++i) {
            // Flags are compared as on or off, so 1 against another nonzero value is no change.
            // Switching off passes an empty value, which makes setValue remove the property.
            if ((now[i] != 0) != (before[i] != 0))
                setValue(m_sources.switches[i],
                    textProperty(switchProperties()[i], now[i] ? QStringLiteral("1") : QString()));
        }
    }

    void identity(const PersonCardInfo& info)
    {
        // An existing UID is never replaced, so the card keeps its identity for other programs.
        // REV changes only when a valid revision is given, while PRODID is set every time.
        if (m_sources.uid < 0)
            m_added.append(textProperty(QStringLiteral("UID"), uidOf(m_record, info)));
        if (info.revision.isValid())
            setValue(m_sources.revision, textProperty(QStringLiteral("REV"), revisionValue(info.revision)));
        setValue(m_sources.productId, textProperty(QStringLiteral("PRODID"), rodokalProductId));
    }

    // Last, as it moves the properties the indexes point to.
    void finish()
    {
        // Removal runs from the highest index down. With 3 and 7 queued, taking out 3 first would
        // move the other property to 6 and the wrong one would go. For the same reason an index
        // must not be queued twice.
        std::sort(m_removed.begin(), m_removed.end(), std::greater<>());
        for (const qsizetype index : std::as_const(m_removed))
            m_card.properties.removeAt(index);
        for (VCardProperty& property : m_added) {
            // PRODID goes to the front, as in newCard; the other additions follow the properties
            // already there.
            if (property.name == u"PRODID")
                m_card.properties.prepend(std::move(property));
            else
                m_card.properties.append(std::move(property));
        }
    }

private:
    void telephone(TextField Record::*field, qsizetype source, const QString& type)
    {
        if (sameText(field))
            return;
        const QString number = fieldText(m_record.*field);
        // The new number keeps the form of the old value: where that was a tel: URI, the
        // replacement gets the prefix too.
        const bool uri = source >= 0 && m_card.properties[source].value.startsWith(u"tel:", Qt::CaseInsensitive);
        setValue(source, textProperty(QStringLiteral("TEL"), telephoneValue(number, uri), type));
    }

    // Compares the texts as fieldText reads them, not the raw fields.
    bool sameText(TextField Record::*field) const { return fieldText(m_record.*field) == fieldText(m_taken.*field); }

    void remove(qsizetype index)
    {
        // Only queued here, as removing at once would shift the other indexes. An index of -1
        // means the card has no such property and nothing needs doing.
        if (index >= 0)
            m_removed.append(index);
    }

    // The value of the property at `index` becomes the replacement's; an
    // empty value removes the property, one the card lacks is added.
    void setValue(qsizetype index, const VCardProperty& replacement)
    {
        // Both are tested because a structured property has an empty value and its text in the
        // components.
        if (replacement.value.isEmpty() && replacement.components.isEmpty()) {
            remove(index);
        } else if (index < 0) {
            m_added.append(replacement);
        } else {
            VCardProperty& property = m_card.properties[index];
            // Name, group and parameters stay as the card had them; those of the replacement count
            // only when it is added.
            property.value = replacement.value;
            property.components = replacement.components;
        }
    }

    // Held by reference, like the record, so both must outlive the merge.
    VCard& m_card;
    const Record& m_record;
    const CardSources m_sources;
    // The baseline for finding changes: what the import reads from the card before the merge
    // touches it.
    Record m_taken;
    QList<VCardProperty> m_added;
    QList<qsizetype> m_removed;
};
} // namespace

VCard cardFromRecord(const Record& record, const PersonCardInfo& info)
{
    if (info.card.isEmpty())
        return newCard(record, info);
    // Only the first card of the kept text is merged. Text that yields no card falls back to a new
    // one, as if none had been kept.
    QList<VCard> cards = VCardReader().read(info.card);
    if (cards.isEmpty())
        return newCard(record, info);
    VCard card = std::move(cards.first());
    // Must be constructed before the card is changed, since it takes its indexes and baseline
    // then. The merging steps may only run between this and finish().
    CardMerge merge(card, record);
    merge.names(nameToWrite(record, info));
    merge.dates();
    merge.address();
    merge.telephones();
    merge.email();
    merge.switches();
    merge.identity(info);
    merge.finish();
    return card;
}
