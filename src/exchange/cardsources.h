#pragma once

#include "base/day.h"
#include "exchange/vcard.h"

#include "store/person.h"

#include <QString>

#include <array>
#include <optional>

// Which property of a card each field of a record is taken from, as indexes
// into VCard::properties (-1: none), so that the import reads them and the
// export writes a changed field back into the same property.
struct CardSources {
    qsizetype fullName = -1;
    qsizetype name = -1;
    qsizetype nickname = -1;
    qsizetype organisation = -1;
    qsizetype birthday = -1;
    qsizetype nameDay = -1;
    qsizetype address = -1;
    qsizetype phone = -1;
    qsizetype mobile = -1;
    qsizetype email = -1;
    qsizetype uid = -1;
    qsizetype revision = -1;
    qsizetype productId = -1;
    // In the order of switchProperties().
    std::array<qsizetype, 4> switches { -1, -1, -1, -1 };
};

// Remind birthday, remind name day, birthday dismissed, name day dismissed.
[[nodiscard]] const std::array<QString, 4>& switchProperties();

[[nodiscard]] CardSources sourcesOf(const VCard& card);

// The record recordFromCard takes from a card, whatever its date of birth;
// the card itself is not written again.
[[nodiscard]] std::optional<Record> recordTakenFrom(const VCard& card);

// A TEL's number without the tel: of a URI.
[[nodiscard]] QString telephoneNumber(const VCardProperty& property);

// 19800312, also for a day of the unknown year: 16041224.
[[nodiscard]] QString basicDate(Day date);
// BDAY of a record's date of birth: 19800312, --1224 for the unknown year.
[[nodiscard]] QString birthdayValue(Day birthDate);
// --1224 for a name day kept in 1900, 20240229 for one kept with its year.
[[nodiscard]] QString nameDayValue(Day nameDay);
