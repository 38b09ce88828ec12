/*
 * Merges the persons of vCard files or byte arrays into the address book, or shows what a merge
 * would do without storing it. Sources are only collected at first; commit() and preview() then
 * send them card by card through the same Run, so that both decide alike. A card is matched by its
 * UID or content hash, then by the person it describes, and is accordingly taken as an update,
 * left as a duplicate or appended. Persons are addressed by place, which is id - 1: the stored
 * ones come first, those added by the import follow. The summary gathers counts and messages over
 * all sources.
 */
#include "exchange/personimport.h"

#include "base/fileerror.h"
#include "calendar/nameday.h"
#include "exchange/cardproperties.h"
#include "exchange/importinput.h"
#include "exchange/samepersonfinder.h"
#include "exchange/personcard.h"
#include "exchange/vcardreader.h"
#include "reminders/namedaysearch.h"
#include "store/addressbook.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <optional>
#include <unordered_map>

namespace {
// The arguments are copies, so setting their ids to 0 leaves the callers' records alone. The
// comparison covers every byte of the record, so it sees a difference in any field.
bool sameRecord(Record a, Record b)
{
    a.id = b.id = 0;
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// The hash ImportedCard::contentHash gives for the card `info` and `record` export.
QByteArray exportedHash(const Record& record, const PersonCardInfo& info)
{
    // REV and PRODID are not part of the hash, so an exported card is recognised whatever its
    // revision time.
    return cardContentHash(cardFromRecord(record, info));
}
} // namespace

namespace {
// The persons a preview would append, held as they come: it stores nothing.
class HeldRecords final : public IdentifiedRecords {
public:
    explicit HeldRecords(size_t storedCount)
        : m_storedCount(storedCount)
    {
    }

    void append(Record& record, const PersonIdentity& identity) override
    {
        // Ids continue behind the stored persons: with 100 stored the first one held gets 101. The
        // caller's record receives the id too, and Run::add reads it from there.
        record.id = std::int32_t(m_storedCount + m_records.size() + 1);
        m_records.push_back(record);
        m_identities.push_back(identity);
    }
    Record appended(std::int32_t id) override { return m_records.at(indexOf(id)); }
    PersonIdentity appendedIdentity(std::int32_t id) override { return m_identities.at(indexOf(id)); }
    void replace(const Record& record, const PersonIdentity& identity) override
    {
        m_records.at(indexOf(record.id)) = record;
        m_identities.at(indexOf(record.id)) = identity;
    }

private:
    // The reverse of the numbering in append(): 101 with 100 stored gives 0. The id of a stored
    // person wraps round to a huge index, which at() answers with an exception.
    [[nodiscard]] size_t indexOf(std::int32_t id) const { return size_t(id) - m_storedCount - 1; }

    size_t m_storedCount;
    std::vector<Record> m_records;
    std::vector<PersonIdentity> m_identities;
};
} // namespace

// One commit: the matching of the cards to the persons stored when the
// folder's lock is held. The stored persons change in place; the new ones
// are appended as they come and not held here.
class PersonImport::Run {
public:
    Run(AddressBook& book, Day workingDate, std::vector<Record>& stored, IdentityChanges& identities,
        IdentifiedRecords& appended, ImportSummary& summary, bool noteOutcomes = false)
        : m_book(book)
        , m_workingDate(workingDate)
        , m_stored(stored)
        , m_storedCount(stored.size())
        , m_count(stored.size())
        , m_appended(appended)
        , m_identities(identities)
        , m_summary(summary)
        , m_noteOutcomes(noteOutcomes)
    {
        // One read of the index, not a query per card.
        for (IdentityKey& key : book.identityKeys()) {
            // A key without a record of that id is skipped, since its place would lead outside the
            // stored records.
            if (key.id < 1 || size_t(key.id) > m_storedCount)
                continue;
            const size_t place = size_t(key.id) - 1;
            // Should two keys carry the same UID, the later one holds the place.
            m_placeOfUid.insert(key.uid, place);
            if (!key.cardHash.isEmpty())
                m_placeOfHash.insert(key.cardHash, place);
            // The hash is moved away here, so this has to stay the last use of the key.
            m_storedHash.emplace(place, std::move(key.cardHash));
        }
    }

    void addSource(const Source& source);
    // Duplicates, refused and unchanged cards do not count as a change.
    [[nodiscard]] bool changed() const { return m_summary.added + m_summary.updated > 0; }

private:
    // `place` says where the card is: «v souboru kontakty.vcf».
    void addCard(const VCard& card, const QString& place, qsizetype number);
    // The place (id - 1) of the person the card is, or -1.
    [[nodiscard]] qint64 placeOf(const ImportedCard& imported);
    [[nodiscard]] Record recordAt(size_t place)
    {
        // A place at or behind the stored count belongs to a person this import appended, whose id
        // is the place plus one.
        return place < m_storedCount ? m_stored[place] : m_appended.appended(std::int32_t(place + 1));
    }
    // Unchanged or Updated.
    [[nodiscard]] CardOutcome::Kind update(size_t place, const VCard& card, ImportedCard& imported,
                                           const QString& name);
    void note(const QString& name, CardOutcome::Kind kind, const QString& reason = {});
    void add(const VCard& card, ImportedCard& imported, const QString& name);
    void fillNameDay(Record& record);
    [[nodiscard]] PersonIdentity& storedIdentityAt(size_t place);

    AddressBook& m_book;
    Day m_workingDate;
    std::vector<Record>& m_stored;
    size_t m_storedCount;
    size_t m_count; // stored and appended
    IdentifiedRecords& m_appended;
    IdentityChanges& m_identities; // of the stored persons
    ImportSummary& m_summary;
    bool m_noteOutcomes;
    // Reads persons through recordAt, so that it also reaches those appended during this run. It
    // is declared after the members it is built from, because members are initialised in the order
    // of declaration.
    SamePersonFinder m_samePerson{m_stored, [this](size_t place) { return recordAt(place); }};
    // The stored persons and those this import added, by UID and card hash.
    QHash<QString, size_t> m_placeOfUid;
    QHash<QByteArray, size_t> m_placeOfHash;
    // The fingerprint of the card each stored person was taken from.
    std::unordered_map<size_t, QByteArray> m_storedHash;
    // The name day found for a first name, an empty Day when there is none, so that a name is
    // searched for once per run.
    QHash<QString, Day> m_nameDays;
    // svatky.txt, read once, at the first person who needs it; nullopt when it cannot be read.
    bool m_nameDaysRead = false;
    std::optional<NameDayEntries> m_nameDayEntries;
};

// Reads one source and passes on its cards. A file that cannot be opened becomes a file problem,
// and the import goes on with the next source.
void PersonImport::Run::addSource(const Source& source)
{
    const bool standardInput = source.path == standardInputPath;
    std::optional<ImportInput> input;
    // Cards given as bytes have an empty path and need no input to be opened.
    if (!source.path.isEmpty()) {
        try {
            input.emplace(source.path);
        } catch (const FileError& error) {
            m_summary.fileProblems.append(
                (standardInput ? QStringLiteral("Standardní vstup nelze přečíst: %2.")
                               : QStringLiteral("Soubor %1 nelze přečíst: %2."))
                    .arg(source.path, error.message()));
            return;
        }
    }
    // The count runs over all sources, so the value at the start tells later whether this one held
    // any card.
    const qsizetype before = m_summary.cardsRead;
    VCardReader reader;
    qsizetype number = 0;
    const QString place
        = standardInput ? QStringLiteral("na standardním vstupu") : QStringLiteral("v souboru %1").arg(source.name);
    // The number restarts with each source and names a card without a name: «3. vizitka v souboru
    // kontakty.vcf».
    const auto take = [&](VCard&& card) { addCard(card, place, ++number); };
    if (input) {
        reader.readEach(input->device(), take);
        // The cards read before the failure have already been taken and stay so; the problem is
        // only noted beside them.
        if (reader.readFailed())
            m_summary.fileProblems.append(
                (standardInput ? QStringLiteral("Standardní vstup nelze dočíst: %2.")
                               : QStringLiteral("Soubor %1 nelze dočíst: %2."))
                    .arg(source.path, FileError::fromFileDevice(input->device(), 0).message()));
    } else {
        reader.readEach(source.bytes, take);
    }
    if (m_summary.cardsRead == before && !source.path.isEmpty())
        m_summary.fileProblems.append(standardInput
                                          ? QStringLiteral("Na standardním vstupu není žádná vizitka.")
                                          : QStringLiteral("V souboru %1 není žádná vizitka.").arg(source.path));
}

void PersonImport::Run::addCard(const VCard& card, const QString& place, qsizetype number)
{
    ++m_summary.cardsRead;
    // Every outcome below starts from this reading: no record means refused, otherwise the card's
    // identity is tried first and the person's likeness second.
    ImportedCard imported = recordFromCard(card, m_workingDate);
    const QString name = imported.name.isEmpty()
        ? QStringLiteral("%1. vizitka %2").arg(number).arg(place)
        : imported.name;
    if (!imported.record) {
        m_summary.refused.append({name, imported.refusal});
        note(name, CardOutcome::Kind::Refused, imported.refusal);
        return;
    }
    // A card whose UID or content is known must not reach the search for the same person, or an
    // edited card would pass for a mere duplicate and its changes would be lost.
    if (const qint64 place = placeOf(imported); place >= 0) {
        note(name, update(size_t(place), card, imported, name));
        return;
    }
    // Neither its UID nor its content is known, but its person is (a card
    // from another file, another phone).
    if (m_samePerson.findOrNote(*imported.record, m_count)) {
        // A duplicate leaves no trace but the count and the note: neither its UID nor its hash is
        // remembered, and the stored person stays as it is.
        ++m_summary.duplicates;
        note(name, CardOutcome::Kind::Duplicate);
        return;
    }
    add(card, imported, name);
    note(name, CardOutcome::Kind::Added);
}

void PersonImport::Run::note(const QString& name, CardOutcome::Kind kind, const QString& reason)
{
    // Outcomes are listed for a preview only; a commit keeps the counts and messages.
    if (m_noteOutcomes)
        m_summary.outcomes.append({name, kind, reason});
}

qint64 PersonImport::Run::placeOf(const ImportedCard& imported)
{
    // A card with a UID is matched by the UID alone; the same content under another UID is not
    // found here. The hash serves cards without one.
    if (!imported.uid.isEmpty()) {
        const auto found = m_placeOfUid.constFind(imported.uid);
        return found != m_placeOfUid.cend() ? qint64(*found) : -1;
    }
    const auto found = m_placeOfHash.constFind(imported.contentHash);
    return found != m_placeOfHash.cend() ? qint64(*found) : -1;
}

// The first call for a person reads the identity from the book, later ones return the entry as
// this run has changed it. What update() assigns through the reference lands in m_identities and
// so among the changes handed back.
PersonIdentity& PersonImport::Run::storedIdentityAt(size_t place)
{
    const std::int32_t id = std::int32_t(place + 1);
    auto found = m_identities.find(id);
    if (found == m_identities.end())
        found = m_identities.emplace(id, m_book.identityOf(id).value_or(PersonIdentity{})).first;
    return found->second;
}

CardOutcome::Kind PersonImport::Run::update(size_t place, const VCard& card, ImportedCard& imported,
                                            const QString& name)
{
    const bool appended = place >= m_storedCount;
    // A copy, as the place in m_stored is overwritten below while the old values are still
    // compared and carried over.
    const Record stored = recordAt(place);
    // The card as taken, or as exported since: the person's own changes in
    // this program stay.
    const auto taken = m_storedHash.find(place);
    // Compares with the hash known when the run began; persons appended by this run have none
    // there and go on to the checks below.
    if (taken != m_storedHash.end() && taken->second == imported.contentHash) {
        ++m_summary.unchanged;
        return CardOutcome::Kind::Unchanged;
    }
    // The identity of an appended person is a local copy and takes effect only through replace();
    // that of a stored person is edited in place.
    PersonIdentity appendedIdentity;
    if (appended)
        appendedIdentity = m_appended.appendedIdentity(stored.id);
    PersonIdentity& identity = appended ? appendedIdentity : storedIdentityAt(place);
    // The first test catches a card this run has already taken for the person, the second a card
    // equal to what an export would give now. The export is built only when the cheaper comparison
    // fails.
    if (imported.contentHash == identity.cardHash
        || imported.contentHash == exportedHash(stored, cardInfo(identity))) {
        ++m_summary.unchanged;
        return CardOutcome::Kind::Unchanged;
    }
    // The card's record is the base, so a value missing in the card empties the field: a card that
    // lost its telephone number clears the stored one. The exceptions follow.
    Record record = *imported.record;
    // What the card does not say stays as this program keeps it.
    if (!card.find(remindBirthdayProperty))
        record.remindBirthday = stored.remindBirthday;
    if (!card.find(remindNameDayProperty))
        record.remindNameDay = stored.remindNameDay;
    if (!card.find(birthdayRemindedProperty))
        record.birthdayReminded = stored.birthdayReminded;
    if (!card.find(nameDayRemindedProperty))
        record.nameDayReminded = stored.nameDayReminded;
    // A card without a name day does not remove the stored one, which may have been filled in from
    // the list of name days.
    if (Day::fromStored(record.nameDay).isNone())
        record.nameDay = stored.nameDay;
    // The card's record has id 0, so it takes over the stored id before it replaces the person.
    record.id = stored.id;
    const bool sameAsStored = sameRecord(record, stored);
    identity.card = imported.card;
    identity.cardHash = imported.contentHash;
    identity.firstName = imported.firstName;
    identity.lastName = imported.lastName;
    // The time of the last change made in this program is dropped once the record follows the
    // card. When the difference lies only in properties the record does not hold, the time stays.
    if (!sameAsStored)
        identity.changed = {};
    if (appended)
        m_appended.replace(record, identity);
    else
        m_stored[place] = record;
    // Lets a later card of this import with the same content and no UID find the person.
    m_placeOfHash.insert(imported.contentHash, place);
    ++m_summary.updated;
    // Ids start at 1, so 0 means that no person has been taken yet.
    if (m_summary.firstTakenId == 0)
        m_summary.firstTakenId = record.id;
    if (!imported.changes.isEmpty())
        m_summary.changed.append({name, imported.changes.join(QStringLiteral("; ")) + u'.'});
    return CardOutcome::Kind::Updated;
}

void PersonImport::Run::add(const VCard& card, ImportedCard& imported, const QString& name)
{
    Record record = *imported.record;
    // A card this program wrote says all it knows: no name day is none.
    const VCardProperty* product = card.find(u"PRODID");
    if (!product || product->value != rodokalProductId)
        fillNameDay(record);
    PersonIdentity identity;
    identity.uid = imported.uid;
    // The card's bytes are moved, the hash is copied, because the hash is needed again below.
    identity.card = std::move(imported.card);
    identity.cardHash = imported.contentHash;
    identity.firstName = imported.firstName;
    identity.lastName = imported.lastName;
    // Sets record.id, which is read below for the first taken person.
    m_appended.append(record, identity);
    // The counter has to grow with every append, since place and id are tied: the person at place
    // 100 has id 101.
    const size_t place = m_count++;
    if (!imported.uid.isEmpty())
        m_placeOfUid.insert(imported.uid, place);
    // Together with the UID this makes the new person known to the cards still to come, so that a
    // repetition in another source leads to update() and not to a second person.
    m_placeOfHash.insert(imported.contentHash, place);
    ++m_summary.added;
    if (m_summary.firstTakenId == 0)
        m_summary.firstTakenId = record.id;
    if (!imported.changes.isEmpty())
        m_summary.changed.append({name, imported.changes.join(QStringLiteral("; ")) + u'.'});
}

void PersonImport::Run::fillNameDay(Record& record)
{
    if (!Day::fromStored(record.nameDay).isNone())
        return;
    // As the person dialog does: the first name's day in svatky.txt, the
    // first one when it has several.
    const QString firstName = fieldText(record.firstName);
    // A name looked up before is answered from here, also when the search found nothing.
    auto found = m_nameDays.constFind(firstName);
    if (found == m_nameDays.cend()) {
        if (!m_nameDaysRead) {
            if (const std::optional<QStringList> lines = readNameDays(m_book.folder()))
                m_nameDayEntries.emplace(*lines);
            // Set after a failed reading too, so that the file is not tried again for every
            // further person.
            m_nameDaysRead = true;
        }
        Day day;
        if (m_nameDayEntries) {
            const NameDaySearchResult result = findNameDays(*m_nameDayEntries, firstName);
            if (!result.foundDates.empty())
                day = result.foundDates.front().date;
        }
        found = m_nameDays.insert(firstName, day);
    }
    record.nameDay = found->toStored();
}

PersonImport::PersonImport(AddressBook& book, Day workingDate)
    : m_book(book)
    , m_workingDate(workingDate)
{
}

void PersonImport::addFile(const QString& path)
{
    // Nothing is opened yet: a path that cannot be read shows up later among the file problems of
    // commit() or preview().
    m_sources.push_back({path, {}, QFileInfo(path).fileName()});
}

void PersonImport::addCards(const QByteArray& bytes, const QString& sourceName)
{
    // The empty path marks a source held in memory; the name serves the messages.
    m_sources.push_back({{}, bytes, sourceName});
}

ImportSummary PersonImport::commit()
{
    ImportSummary summary;
    // Builds the error when it is called, so it includes the file problems gathered by then, one
    // per line.
    const auto noCards = [&] {
        QStringList lines{QStringLiteral("Nepodařilo se načíst žádnou vizitku, nic nebylo uloženo.")};
        lines.append(summary.fileProblems);
        return FileError(lines.join(u'\n'));
    };
    try {
        const WriteResult result = m_book.rewriteAppending(
            [&](std::vector<Record>& stored, IdentityChanges& identities, IdentifiedRecords& appended) {
                // Starts from an empty summary, so that a repeated call of this function would not
                // count the cards twice.
                summary = {};
                Run run(m_book, m_workingDate, stored, identities, appended, summary);
                for (const Source& source : m_sources)
                    run.addSource(source);
                // True only when at least one person was added or updated.
                return summary.cardsRead > 0 && run.changed();
            });
        summary.warning = result.warning;
    } catch (const FileError& error) {
        // The reason is wrapped into a message that also says the list of persons is unchanged.
        throw FileError(QStringLiteral("Osoby z vizitek nelze uložit (%1), seznam osob zůstal beze změny.")
                            .arg(error.message()));
    }
    // Stands behind the try block, so that this error does not get the wording of a failed save.
    if (summary.cardsRead == 0)
        throw noCards();
    return summary;
}

// Runs the import on a copy of the stored records, with new persons held in memory and identity
// changes dropped at the end. Unlike commit() it does not throw when there was no card; the caller
// sees that from cardsRead.
ImportSummary PersonImport::preview()
{
    ImportSummary summary;
    std::vector<Record> stored;
    // Without a data file the preview starts from no persons, and every new one gets its id from 1
    // on.
    if (m_book.dataFileExists())
        m_book.forEachRecordBatch(
            [&stored](std::span<const Record> batch) { stored.insert(stored.end(), batch.begin(), batch.end()); });
    IdentityChanges identities;
    HeldRecords appended(stored.size());
    Run run(m_book, m_workingDate, stored, identities, appended, summary, true);
    for (const Source& source : m_sources)
        run.addSource(source);
    return summary;
}

// All the paths form one import, so a person found in two of the files is matched across them and
// the book is rewritten once.
ImportSummary importVCardFiles(AddressBook& book, const QStringList& paths, Day workingDate)
{
    PersonImport import(book, workingDate);
    for (const QString& path : paths)
        import.addFile(path);
    return import.commit();
}
