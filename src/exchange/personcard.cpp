#include "exchange/personcard.h"

#include "calendar/date.h"
#include "editing/detailscheck.h"
#include "editing/persondetails.h"
#include "exchange/storabletext.h"
#include "exchange/vcarddate.h"
#include "calendar/datetext.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// The year in which records keep a name day (see parseNameDay).
constexpr int nameDayYear = 1900;

VCardProperty textProperty(const QString& name, const QString& value, const QString& type = {})
{
    VCardProperty property;
    property.name = name;
    property.value = value;
    if (!type.isEmpty())
        property.params.insert(QStringLiteral("TYPE"), { type });
    return property;
}

VCardProperty structuredProperty(const QString& name, const QStringList& components)
{
    VCardProperty property;
    property.name = name;
    property.components = components;
    return property;
}

QString basicDate(const DateParts& date)
{
    return QStringLiteral("%1%2%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString nameDayValue(Day nameDay)
{
    const DateParts date = splitDate(nameDay);
    if (date.year != nameDayYear)
        return basicDate(date);
    return QStringLiteral("--%1%2").arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0'));
}

void addSwitch(VCard& card, const QString& name, std::uint8_t value)
{
    if (value != 0)
        card.properties.append(textProperty(name, QStringLiteral("1")));
}

// PREF=1 is the most preferred in 4.0, TYPE=pref marks the preferred one in
// 2.1 and 3.0; without either a property comes after all that have one.
int preferenceRank(const VCardProperty& property)
{
    constexpr int notPreferred = 101;
    int rank = notPreferred;
    for (const QString& value : property.param(QStringLiteral("PREF"))) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok && number >= 1 && number < rank)
            rank = number;
    }
    if (rank == notPreferred && property.hasType(u"pref"))
        rank = 1;
    return rank;
}

const VCardProperty* preferred(const QList<const VCardProperty*>& candidates)
{
    const VCardProperty* best = nullptr;
    int bestRank = 0;
    for (const VCardProperty* candidate : candidates) {
        const int rank = preferenceRank(*candidate);
        if (!best || rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

QString telephoneNumber(const VCardProperty* property)
{
    if (!property)
        return {};
    if (property->value.startsWith(u"tel:", Qt::CaseInsensitive))
        return property->value.mid(4);
    return property->value;
}

// The properties the mapping looks at, found in one pass over the card.
struct CardParts {
    const VCardProperty* fullName = nullptr;
    const VCardProperty* name = nullptr;
    const VCardProperty* birthday = nullptr;
    const VCardProperty* nameDay = nullptr;
    QList<const VCardProperty*> addresses;
    QList<const VCardProperty*> emails;
    QList<const VCardProperty*> mobiles;
    QList<const VCardProperty*> phones;
    QHash<QString, const VCardProperty*> switches;
};

bool isMobile(const VCardProperty& phone, const QHash<QString, QString>& labels)
{
    // Apple's address book labels a number in a group: item1.X-ABLabel:_$!<Mobile>!$_.
    return phone.hasType(u"cell")
        || (!phone.group.isEmpty() && labels.value(phone.group).contains(u"mobil", Qt::CaseInsensitive));
}

CardParts partsOf(const VCard& card)
{
    static const std::array switchNames { remindBirthdayProperty, remindNameDayProperty, birthdayRemindedProperty,
        nameDayRemindedProperty };
    CardParts parts;
    QHash<QString, QString> labels;
    QList<const VCardProperty*> telephones;
    const auto first = [](const VCardProperty*& found, const VCardProperty& property) {
        if (!found)
            found = &property;
    };
    for (const VCardProperty& property : card.properties) {
        const QString& name = property.name;
        if (name == u"FN")
            first(parts.fullName, property);
        else if (name == u"N")
            first(parts.name, property);
        else if (name == u"BDAY")
            first(parts.birthday, property);
        else if (name == nameDayProperty)
            first(parts.nameDay, property);
        else if (name == u"ADR")
            parts.addresses.append(&property);
        else if (name == u"EMAIL")
            parts.emails.append(&property);
        else if (name == u"TEL")
            telephones.append(&property);
        else if (name == u"X-ABLABEL" && !property.group.isEmpty())
            labels.insert(property.group, property.value);
        else if (std::find(switchNames.begin(), switchNames.end(), name) != switchNames.end()
            && !parts.switches.contains(name))
            parts.switches.insert(name, &property);
    }
    for (const VCardProperty* phone : std::as_const(telephones)) {
        if (isMobile(*phone, labels))
            parts.mobiles.append(phone);
        else if (!phone->hasType(u"fax") && !phone->hasType(u"pager"))
            parts.phones.append(phone);
    }
    return parts;
}

bool switchOn(const CardParts& parts, const QString& name)
{
    const VCardProperty* property = parts.switches.value(name);
    return property && property->value.trimmed() == u"1";
}

// Given and family name.
std::pair<QString, QString> personName(const CardParts& parts)
{
    if (parts.name) {
        QString given = parts.name->component(1);
        QString family = parts.name->component(0);
        if (!given.isEmpty() || !family.isEmpty())
            return { given, family };
    }
    const QString full = parts.fullName ? parts.fullName->value.trimmed() : QString();
    const qsizetype blank = full.lastIndexOf(u' ');
    if (blank < 0)
        return { full, {} };
    return { full.first(blank).trimmed(), full.sliced(blank + 1) };
}

QString cardName(const CardParts& parts)
{
    if (parts.fullName && !parts.fullName->value.trimmed().isEmpty())
        return parts.fullName->value.trimmed();
    const auto [given, family] = personName(parts);
    return (given + u' ' + family).trimmed();
}

void takeBirthday(const CardParts& parts, PersonDetails& details, QStringList& changes)
{
    if (!parts.birthday)
        return;
    const VCardDate date = parseVCardDate(*parts.birthday);
    if (!date.valid) {
        changes.append(QStringLiteral("datum narození nelze přečíst, vynecháno"));
    } else if (!date.year) {
        // Every age the program tells would be wrong.
        changes.append(QStringLiteral("narozeniny bez roku, datum narození vynecháno"));
    } else {
        details.birthDate = dateText(makeDate(*date.year, date.month, date.day));
    }
}

void takeNameDay(const CardParts& parts, PersonDetails& details, QStringList& changes)
{
    if (!parts.nameDay)
        return;
    const VCardDate date = parseVCardDate(*parts.nameDay);
    if (!date.valid)
        changes.append(QStringLiteral("svátek nelze přečíst, vynechán"));
    else if (date.year && *date.year != nameDayYear)
        details.nameDay = dateText(makeDate(*date.year, date.month, date.day));
    else
        details.nameDay = QStringLiteral("%1.%2.").arg(date.day).arg(date.month);
}

void takeText(PersonField field, const QString& source, QString& target, QStringList& changes)
{
    const StorableText storable = storableText(source);
    target = storable.text;
    if (storable.replaced)
        changes.append(QStringLiteral("v poli %1 nahrazeny znaky, které nelze uložit").arg(fieldLabel(field)));
    if (storable.transcribed)
        changes.append(QStringLiteral("pole %1 přepsáno do latinky").arg(fieldLabel(field)));
    if (storable.cut)
        changes.append(QStringLiteral("pole %1 zkráceno na %2 znaků").arg(fieldLabel(field)).arg(fieldLength));
}
} // namespace

QUuid personUuid(const Record& record, QStringView aspect)
{
    // A namespace of our own, so that no other program's names meet ours.
    static const QUuid rodokalNamespace = QUuid::createUuidV5(QUuid(), QStringLiteral("rodokal"));
    const Day birthDate = Day::fromStored(record.birthDate);
    const QString key = aspect.toString() + u'\n' + fieldText(record.firstName) + u'\n' + fieldText(record.lastName)
        + u'\n' + (birthDate.isNone() ? QString() : basicDate(splitDate(birthDate)));
    return QUuid::createUuidV5(rodokalNamespace, key);
}

VCard cardFromRecord(const Record& record)
{
    const QString firstName = fieldText(record.firstName);
    const QString lastName = fieldText(record.lastName);
    const QString street = fieldText(record.street);
    const QString town = fieldText(record.town);
    const QString postCode = fieldText(record.postCode);
    const QString mobile = fieldText(record.mobile);
    const QString phone = fieldText(record.phone);
    const QString email = fieldText(record.email);

    VCard card;
    QList<VCardProperty>& properties = card.properties;
    properties.append(textProperty(QStringLiteral("FN"), (firstName + u' ' + lastName).trimmed()));
    properties.append(structuredProperty(QStringLiteral("N"), { lastName, firstName, {}, {}, {} }));
    if (const Day birthDate = Day::fromStored(record.birthDate); !birthDate.isNone())
        properties.append(textProperty(QStringLiteral("BDAY"), basicDate(splitDate(birthDate))));
    if (const Day nameDay = Day::fromStored(record.nameDay); !nameDay.isNone())
        properties.append(textProperty(nameDayProperty, nameDayValue(nameDay)));
    if (!street.isEmpty() || !town.isEmpty() || !postCode.isEmpty())
        properties.append(structuredProperty(QStringLiteral("ADR"), { {}, {}, street, town, {}, postCode, {} }));
    if (!mobile.isEmpty())
        properties.append(textProperty(QStringLiteral("TEL"), mobile, QStringLiteral("cell")));
    if (!phone.isEmpty())
        properties.append(textProperty(QStringLiteral("TEL"), phone, QStringLiteral("voice")));
    if (!email.isEmpty())
        properties.append(textProperty(QStringLiteral("EMAIL"), email));
    addSwitch(card, remindBirthdayProperty, record.remindBirthday);
    addSwitch(card, remindNameDayProperty, record.remindNameDay);
    addSwitch(card, birthdayRemindedProperty, record.birthdayReminded);
    addSwitch(card, nameDayRemindedProperty, record.nameDayReminded);
    properties.append(textProperty(QStringLiteral("UID"),
        QStringLiteral("urn:uuid:") + personUuid(record, u"vizitka").toString(QUuid::WithoutBraces)));
    return card;
}

ImportedCard recordFromCard(const VCard& card, Day workingDate)
{
    const CardParts parts = partsOf(card);
    ImportedCard result;
    result.name = cardName(parts);

    PersonDetails details;
    QStringList& changes = result.changes;
    const auto [given, family] = personName(parts);
    const VCardProperty* address = preferred(parts.addresses);
    const VCardProperty* email = preferred(parts.emails);
    takeText(PersonField::name, given, details.firstName, changes);
    takeText(PersonField::lastName, family, details.lastName, changes);
    takeText(PersonField::street, address ? address->component(2) : QString(), details.street, changes);
    takeText(PersonField::town, address ? address->component(3) : QString(), details.town, changes);
    takeText(PersonField::postCode, address ? address->component(5) : QString(), details.postCode, changes);
    takeText(PersonField::phone, telephoneNumber(parts.phones.value(0)), details.phone, changes);
    takeText(PersonField::mobile, telephoneNumber(preferred(parts.mobiles)), details.mobile, changes);
    takeText(PersonField::email, email ? email->value : QString(), details.email, changes);
    takeBirthday(parts, details, changes);
    takeNameDay(parts, details, changes);
    details.remindBirthday = switchOn(parts, remindBirthdayProperty);
    details.remindNameDay = switchOn(parts, remindNameDayProperty);

    if (const std::optional<FieldError> error = checkDetails(details, workingDate)) {
        result.refusal = error->message;
        result.changes.clear();
        return result;
    }
    Record record;
    detailsToRecord(details, record);
    record.birthdayReminded = switchOn(parts, birthdayRemindedProperty) ? 1 : 0;
    record.nameDayReminded = switchOn(parts, nameDayRemindedProperty) ? 1 : 0;
    result.record = record;
    return result;
}
