/*
 * Turns a parsed vCard into a person record, with notes on what could not be taken as written, the
 * card's bytes to keep and a hash of its content. Both entry points to this reading go through
 * takeRecord, which picks the source properties, makes the texts storable, drops the fields the
 * dialog's checks refuse and only then fills the Record. recordFromCard adds the kept card and the
 * hash afterwards, also for a card refused for its name. Source properties travel as indexes into
 * card.properties, a negative index meaning that the card has no such property. The derived UUID
 * and the content hash have to stay reproducible, as the same input is expected to give the same
 * value later.
 */
#include "exchange/personcard.h"

#include "base/cp1250.h"
#include "calendar/date.h"
#include "calendar/datetext.h"
#include "editing/detailscheck.h"
#include "editing/persondetails.h"
#include "exchange/cardsources.h"
#include "exchange/controlcharacters.h"
#include "exchange/storabletext.h"
#include "exchange/vcarddate.h"
#include "exchange/vcardwriter.h"

#include <QCryptographicHash>

#include <optional>
#include <utility>

namespace {
// Enough for every field to be left out once.
constexpr int maxCheckRounds = 12;

// The pointer leads into card.properties, so it holds no longer than the card and its unchanged
// property list.
const VCardProperty* at(const VCard& card, qsizetype index)
{
    return index < 0 ? nullptr : &card.properties[index];
}

// A missing property and a blank one both give an empty text, so callers need one test for the
// two.
QString valueAt(const VCard& card, qsizetype index)
{
    return index < 0 ? QString() : card.properties[index].value.trimmed();
}

// Given and family name as the card writes them.
std::pair<QString, QString> personName(const VCard& card, const CardSources& sources)
{
    const QString full = valueAt(card, sources.fullName);
    QString given;
    QString family;
    // N lists the family name first: component 0 is the family name, component 1 the given name.
    if (const VCardProperty* name = at(card, sources.name)) {
        given = name->component(1);
        family = name->component(0);
    }
    if (given.isEmpty() && !family.isEmpty()) {
        // FN «Jan Novák» beside N «Novák;;;;» still gives the given name.
        if (full.endsWith(family) && full.size() > family.size())
            return { full.first(full.size() - family.size()).trimmed(), family };
        // FN «Novák» beside N «Novák;;;;» is no longer than the family name and ends up here:
        // «Novák» becomes the given name, because a person without a given name would be refused
        // later.
        return { family, {} };
    }
    // A given name in N wins over FN, even when N has no family name.
    if (!given.isEmpty())
        return { given, family };
    // «Jan Karel Novák» is cut into «Jan Karel» and «Novák». The text is already trimmed, so a
    // blank found here has something on both sides.
    const qsizetype blank = full.lastIndexOf(u' ');
    if (blank >= 0)
        return { full.first(blank).trimmed(), full.sliced(blank + 1) };
    if (!full.isEmpty())
        return { full, {} };
    // A card of a firm or of a bare number is still someone to remember.
    for (const qsizetype stand : { sources.nickname, sources.organisation, sources.email }) {
        if (const VCardProperty* property = at(card, stand)) {
            // Of a property with several components the first one names the person; one that is
            // blank passes the turn to the next candidate.
            const QString text = (property->components.isEmpty() ? property->value : property->component(0)).trimmed();
            if (!text.isEmpty())
                return { text, {} };
        }
    }
    for (const qsizetype stand : { sources.mobile, sources.phone }) {
        if (const VCardProperty* property = at(card, stand); property && !telephoneNumber(*property).isEmpty())
            return { telephoneNumber(*property).trimmed(), {} };
    }
    return {};
}

// The name for messages. takeRecord sets it before anything can refuse the card, so that a refusal
// can still say whose card it was. Trimming removes the joining blank when one of the two names is
// missing.
QString cardName(const VCard& card, const CardSources& sources)
{
    const QString full = valueAt(card, sources.fullName);
    if (!full.isEmpty())
        return full;
    const auto [given, family] = personName(card, sources);
    return (given + u' ' + family).trimmed();
}

// A day of the unknown year, which the dialog's texts cannot hold yet.
struct Birthday {
    QString text;
    // Set only when the card gives a day and month without a year; `text` is then empty. Both are
    // empty for a missing or unreadable birthday.
    std::optional<Day> yearLess;
};

Birthday takeBirthday(const VCardProperty* property, QStringList& changes)
{
    if (!property)
        return {};
    const VCardDate date = parseVCardDate(*property);
    // An unreadable date costs the card this one field and a note, not the whole person.
    if (!date.valid) {
        changes.append(QStringLiteral("datum narození nelze přečíst, vynecháno"));
        return {};
    }
    // The text stays empty, so the dialog's checks see no birth date at all; takeRecord puts this
    // day into the record after they are done.
    if (!date.year)
        return { {}, makeDate(unknownBirthYear, date.month, date.day) };
    return { dateText(makeDate(*date.year, date.month, date.day)), std::nullopt };
}

QString takeNameDay(const VCardProperty* property, QStringList& changes)
{
    if (!property)
        return {};
    const VCardDate date = parseVCardDate(*property);
    if (!date.valid) {
        changes.append(QStringLiteral("svátek nelze přečíst, vynechán"));
        return {};
    }
    // The year 1900 counts as no year here: 19001224 and --1224 both give «24.12.», while 20240229
    // keeps its year.
    if (date.year && *date.year != 1900)
        return dateText(makeDate(*date.year, date.month, date.day));
    return QStringLiteral("%1.%2.").arg(date.day).arg(date.month);
}

QString takeText(PersonField field, const QString& source, QStringList& changes)
{
    // The flags are independent, so one field can add several notes, for instance one for
    // transcription and one for shortening.
    const StorableText storable = storableText(source);
    if (storable.controls)
        changes.append(QStringLiteral("z pole %1 odstraněny řídicí znaky").arg(fieldLabel(field)));
    if (storable.replaced)
        changes.append(QStringLiteral("v poli %1 nahrazeny znaky, které nelze uložit").arg(fieldLabel(field)));
    if (storable.transcribed)
        changes.append(QStringLiteral("pole %1 přepsáno do latinky").arg(fieldLabel(field)));
    if (storable.cut)
        changes.append(QStringLiteral("pole %1 zkráceno na %2 znaků").arg(fieldLabel(field)).arg(fieldLength));
    return storable.text;
}

// leaveOutRefused clears the field through this pointer without testing it, so a field that
// checkDetails can report needs its case here.
QString* fieldOf(PersonDetails& details, PersonField field)
{
    switch (field) {
    case PersonField::name:
        return &details.firstName;
    case PersonField::lastName:
        return &details.lastName;
    case PersonField::date:
        return &details.birthDate;
    case PersonField::nameDay:
        return &details.nameDay;
    case PersonField::street:
        return &details.street;
    case PersonField::town:
        return &details.town;
    case PersonField::postCode:
        return &details.postCode;
    case PersonField::phone:
        return &details.phone;
    case PersonField::mobile:
        return &details.mobile;
    case PersonField::email:
        return &details.email;
    }
    return nullptr;
}

QString leftOutNote(const FieldError& error)
{
    if (error.message == unstorableCharacterMessage(error.field))
        return QStringLiteral("pole %1 obsahuje znak, který nelze uložit, vynecháno").arg(fieldLabel(error.field));
    // The dialog's message is a sentence, the note a phrase: «Datum je chybné.» would become
    // «datum je chybné» inside the brackets.
    QString reason = error.message;
    if (reason.endsWith(u'.'))
        reason.chop(1);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return QStringLiteral("pole %1 vynecháno (%2)").arg(fieldLabel(error.field), reason);
}

// Leaves out each field the dialog would refuse; what is left of the given
// name decides whether there is a person at all.
std::optional<FieldError> leaveOutRefused(PersonDetails& details, Day workingDate, QStringList& changes)
{
    // checkDetails reports one error at a time, so a round clears one field and checks again. An
    // error of the given name is returned instead of cleared, and the caller makes it the refusal.
    // With ten fields in fieldOf the twelve rounds suffice, and the bound ends the loop even if
    // clearing a field did not satisfy the check.
    for (int round = 0; round < maxCheckRounds; ++round) {
        const std::optional<FieldError> error = checkDetails(details, workingDate);
        if (!error || error->field == PersonField::name)
            return error;
        changes.append(leftOutNote(*error));
        fieldOf(details, error->field)->clear();
    }
    // Reached when the rounds ran out; an error still standing refuses the card whatever its
    // field.
    return checkDetails(details, workingDate);
}

// The content hashed as 4.0 whatever the card's version: the same person
// exported as 3.0 and as 4.0 is one card.
const QStringList notContent{QStringLiteral("REV"), QStringLiteral("PRODID")};

void keepCard(const VCard& card, ImportedCard& result)
{
    // Any version but 4.0 is written as 3.0. The single write below gives both results: the
    // returned bytes follow this version, while the digest is fed with the content without the
    // properties in notContent.
    const VCardWriter writer(
        card.version() == u"4.0" ? VCardWriter::Version::Version40 : VCardWriter::Version::Version30);
    QCryptographicHash content(QCryptographicHash::Sha1);
    result.card = writer.write(card, &content, notContent);
    result.contentHash = content.result();
}
} // namespace

// Has to feed the digest exactly as keepCard does, since the import compares the hashes of the two
// to recognise a card. The written bytes themselves are dropped.
QByteArray cardContentHash(const VCard& card)
{
    QCryptographicHash content(QCryptographicHash::Sha1);
    (void)VCardWriter(VCardWriter::Version::Version40).write(card, &content, notContent);
    return content.result();
}

PersonCardInfo cardInfo(const PersonIdentity& identity)
{
    return {identity.uid, identity.card, identity.firstName, identity.lastName, identity.changed};
}

QUuid personUuid(const Record& record, QStringView aspect)
{
    // A namespace of our own, so that no other program's names meet ours.
    static const QUuid rodokalNamespace = QUuid::createUuidV5(QUuid(), QStringLiteral("rodokal"));
    const Day birthDate = Day::fromStored(record.birthDate);
    // The line breaks keep the parts apart, so that «Jan» with «Novák» and «JanN» with «ovák» give
    // different keys. A missing birth date leaves the last part empty. Changing the layout of the
    // key or the namespace would give the same person another UUID.
    const QString key = aspect.toString() + u'\n' + fieldText(record.firstName) + u'\n' + fieldText(record.lastName)
        + u'\n' + (birthDate.isNone() ? QString() : basicDate(birthDate));
    return QUuid::createUuidV5(rodokalNamespace, key);
}

namespace {
// The reading shared by recordFromCard and recordTakenFrom. It leaves `card` and `contentHash` of
// the result empty; `record` stays unset whenever it returns early with a refusal.
ImportedCard takeRecord(const VCard& card, Day workingDate)
{
    const CardSources sources = sourcesOf(card);
    ImportedCard result;
    result.name = cardName(card, sources);
    if (card.oversized) {
        result.refusal = oversizedCardMessage;
        return result;
    }
    result.uid = valueAt(card, sources.uid);
    PersonDetails details;
    QStringList& changes = result.changes;
    if (card.invalidUtf8)
        changes.append(invalidUtf8Note);
    if (card.nestedCard)
        changes.append(nestedCardNote);
    const auto [given, family] = personName(card, sources);
    const VCardProperty* address = at(card, sources.address);
    const auto addressPart = [address](qsizetype index) { return address ? address->component(index) : QString(); };
    const auto number
        = [&card](qsizetype index) { return index < 0 ? QString() : telephoneNumber(card.properties[index]); };
    details.firstName = takeText(PersonField::name, given, changes);
    details.lastName = takeText(PersonField::lastName, family, changes);
    // The original script is kept, its control characters are not.
    const QString givenName = withoutControlCharacters(given);
    const QString familyName = withoutControlCharacters(family);
    // One differing name is enough to keep both: a given name in Cyrillic beside a family name in
    // Latin script stores the pair as the card has it.
    if (details.firstName != givenName || details.lastName != familyName) {
        result.firstName = givenName;
        result.lastName = familyName;
    }
    // ADR has fixed positions: 2 is the street, 3 the town, 5 the postal code. The other
    // components have no field in the record and survive in the kept card.
    details.street = takeText(PersonField::street, addressPart(2), changes);
    details.town = takeText(PersonField::town, addressPart(3), changes);
    details.postCode = takeText(PersonField::postCode, addressPart(5), changes);
    details.phone = takeText(PersonField::phone, number(sources.phone), changes);
    details.mobile = takeText(PersonField::mobile, number(sources.mobile), changes);
    details.email
        = takeText(PersonField::email, sources.email < 0 ? QString() : card.properties[sources.email].value, changes);
    const Birthday birthday = takeBirthday(at(card, sources.birthday), changes);
    details.birthDate = birthday.text;
    details.nameDay = takeNameDay(at(card, sources.nameDay), changes);
    // Places 0 and 1 are the reminder switches, 2 and 3 the dismissed flags, each for the birthday
    // and then the name day. Only the value «1» means on, so a missing property reads as off.
    const auto switchOn = [&](std::size_t which) { return valueAt(card, sources.switches[which]) == u"1"; };
    details.remindBirthday = switchOn(0);
    details.remindNameDay = switchOn(1);

    if (const std::optional<FieldError> error = leaveOutRefused(details, workingDate, changes)) {
        result.refusal = error->message;
        // The notes tell what was changed in a stored person; with no person the refusal alone
        // remains.
        result.changes.clear();
        return result;
    }
    Record record;
    detailsToRecord(details, record);
    // detailsToRecord saw an empty birth date, so the day and its reminder switch are set on the
    // record here. Doing it earlier would let the conversion overwrite them.
    if (birthday.yearLess) {
        record.birthDate = birthday.yearLess->toStored();
        record.remindBirthday = details.remindBirthday ? 1 : 0;
    }
    record.birthdayReminded = switchOn(2) ? 1 : 0;
    record.nameDayReminded = switchOn(3) ? 1 : 0;
    result.record = record;
    return result;
}
} // namespace

ImportedCard recordFromCard(const VCard& card, Day workingDate)
{
    ImportedCard result = takeRecord(card, workingDate);
    // An oversized card is neither written again nor hashed, so its `card` and `contentHash` stay
    // empty.
    if (!card.oversized)
        keepCard(card, result);
    return result;
}

// Gives nullopt for a card that would be refused, and spares the writing and hashing that
// recordFromCard does.
std::optional<Record> recordTakenFrom(const VCard& card)
{
    // No working date limits the birth date: the record's passed the checks when it was stored.
    return takeRecord(card, Day::last()).record;
}
