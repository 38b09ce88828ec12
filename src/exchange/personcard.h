#pragma once

#include "exchange/cardproperties.h"
#include "exchange/vcard.h"
#include "store/person.h"
#include "store/personidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// A person as a vCard and back. What a record holds beyond the standard
// properties travels in X- properties (cardproperties.h), so that a card we
// wrote gives back the same record.
inline const QString oversizedCardMessage = QStringLiteral("Vizitka je větší než 10 MB.");
inline const QString invalidUtf8Note = QStringLiteral("neplatné UTF-8, znaky nahrazeny");
inline const QString nestedCardNote = QStringLiteral("uvnitř byla další vizitka, načtena zvlášť");

// What the identity index keeps of a person beside the record.
struct PersonCardInfo {
    QString uid; // the person's UID as a card writes it; never empty for a stored person
    QByteArray card; // the card as it came, one vCard (UTF-8) as ImportedCard::card gives it; empty: none
    QString firstName; // given and family name in their original script when the record holds a
    QString lastName; //   transcription; empty otherwise
    QDateTime revision; // UTC, when Rodokal last changed the person; invalid: not since the card came
};

// The same for the same given name, family name and date of birth, different
// for anything else. `aspect` tells apart the things derived from one person
// (the card, the birthday, the name day). Only for persons the identity index
// has no UID of yet.
[[nodiscard]] QUuid personUuid(const Record& record, QStringView aspect);

// Without info.card: FN «Jan Novák», N, BDAY 19800312 (--1224 for a day of
// the unknown year), X-RODOKAL-NAMEDAY --1224 (a name day kept in another year
// than 1900 with its year, 20240229), ADR;TYPE=home with street, town and
// postal code, TEL cell and voice, EMAIL, the reminder switches and dismissed
// flags that are on, UID info.uid, REV when info.revision is valid, PRODID.
//
// With info.card: that card with every property as it came, and what the
// record holds merged in. A field that still equals what recordFromCard takes
// from the card leaves its property untouched; a changed one rewrites the
// value of that property only (an ADR's street, town and postal code, the
// other components and all parameters kept); an emptied one removes it; one
// the card lacked is added as above. The names are the original-script ones
// of `info` while the record holds their transcription. The card's UID stays,
// REV follows info.revision when that is valid, PRODID becomes ours.
[[nodiscard]] VCard cardFromRecord(const Record& record, const PersonCardInfo& info);

// What the identity index keeps of a person, as the card needs it.
[[nodiscard]] PersonCardInfo cardInfo(const PersonIdentity& identity);

// What became of one card.
struct ImportedCard {
    // FN, or the given and family name of N; empty when the card names nobody.
    QString name;
    // With id 0; nullopt when the card is refused.
    std::optional<Record> record;
    // Why the card is refused: the person dialog's message.
    QString refusal;
    // What of the card could not be taken as written, one phrase each.
    QStringList changes;
    // The card's UID as written; empty when it has none.
    QString uid;
    // Given and family name as the card writes them when the record holds a
    // transcription of either; both empty otherwise.
    QString firstName;
    QString lastName;
    // The card to keep beside the record (PersonCardInfo::card): the card as
    // read, every property included, written in its own version (2.1 as 3.0).
    QByteArray card;
    // SHA-1 of `card` without REV and PRODID, written as 4.0: the same card
    // imported twice gives the same hash, also when it has no UID and when it
    // comes once as 3.0 and once as 4.0.
    QByteArray contentHash;
};

// N (given, family), or FN cut at its last blank when N names nobody; a card
// with a family name only gives it as the given name; a card without any name
// is named by its NICKNAME, ORG, EMAIL or TEL. The first or preferred ADR and
// EMAIL; the first or preferred mobile TEL (CELL, or a group labelled as
// mobile) as mobile, the first other TEL that is no fax or pager as phone;
// BDAY as date of birth, a day without a year in 1604; X-RODOKAL-NAMEDAY or
// X-NAMEDAY as name day. The texts are made storable (storableText); a field
// the person dialog's checks on the working date refuse is left out and
// noted in `changes`. A card is refused only when nothing names the person,
// when the name cannot be stored, or when it is oversized.
[[nodiscard]] ImportedCard recordFromCard(const VCard& card, Day workingDate);
// ImportedCard::contentHash of the card, without the rest of recordFromCard().
[[nodiscard]] QByteArray cardContentHash(const VCard& card);
