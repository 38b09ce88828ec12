#pragma once

#include "exchange/vcard.h"
#include "store/person.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// A person as a vCard and back. What a record holds beyond the standard
// properties travels in X- properties, so that a card we wrote gives back the
// same record.
inline const QString nameDayProperty = QStringLiteral("X-NAMEDAY");
inline const QString remindBirthdayProperty = QStringLiteral("X-RODOKAL-REMIND-BIRTHDAY");
inline const QString remindNameDayProperty = QStringLiteral("X-RODOKAL-REMIND-NAMEDAY");
inline const QString birthdayRemindedProperty = QStringLiteral("X-RODOKAL-BIRTHDAY-REMINDED");
inline const QString nameDayRemindedProperty = QStringLiteral("X-RODOKAL-NAMEDAY-REMINDED");

// The same for the same given name, family name and date of birth (the
// persons the import takes for one), different for anything else. `aspect`
// tells apart the things derived from one person (the card, the birthday,
// the name day).
[[nodiscard]] QUuid personUuid(const Record& record, QStringView aspect);

// FN «Jan Novák», N, BDAY 19800312, X-NAMEDAY --1224 (a name day kept in
// another year than 1900 with its year, 20240229), the first ADR with street,
// town and postal code, TEL cell and voice, EMAIL, UID, and the reminder
// switches and dismissed flags that are on.
[[nodiscard]] VCard cardFromRecord(const Record& record);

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
};

// N (given, family), or FN cut at its last blank when N names nobody; the
// first or preferred ADR and EMAIL; the first or preferred mobile TEL (CELL,
// or a group labelled as mobile) as mobile, the first other TEL that is no
// fax or pager as phone; BDAY with a year as date of birth. The texts are made
// storable (storableText) and then pass the checks of the person dialog on
// the working date; a card they refuse gives no record.
[[nodiscard]] ImportedCard recordFromCard(const VCard& card, Day workingDate);
