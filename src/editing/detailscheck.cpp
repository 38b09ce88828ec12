/*
 * Checks what was typed in the person dialog before it becomes a record, and gives the first error
 * with its field, message and, for a character that cannot be stored, its position. checkDetails
 * runs the checks in a fixed order and stops at the first failure, so that order decides which
 * error the user sees. Nothing is changed here; an empty result means that the details passed.
 */
#include "editing/detailscheck.h"

#include "base/cp1250.h"
#include "calendar/datetext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A zero character would end the stored text early and silently drop the
// rest, so it counts as one that cannot be stored.
qsizetype firstUnstorableOrZero(QStringView text)
{
    const qsizetype zero = text.indexOf(QChar(0));
    const qsizetype unencodable = firstUnstorable(text);
    // Both searches give a negative number when they find nothing, so the minimum may be taken
    // only once both have found something; otherwise -1 would hide a real position. With a zero at
    // 3 and an unencodable character at 1 the answer is 1.
    if (zero < 0)
        return unencodable;
    if (unencodable < 0)
        return zero;
    return std::min(zero, unencodable);
}

std::optional<FieldError> checkBirthDate(const QString& text, Day workingDate)
{
    // The date is optional, so an empty field passes here before the parser could refuse it.
    if (text.isEmpty())
        return std::nullopt;
    const auto date = parseBirthDate(text);
    // 30.12.1899 is stored as 0, which means "no date": it would be lost.
    if (!date || date->isNone())
        return FieldError { PersonField::date, invalidBirthDateMessage };
    // A birth on the working date itself is accepted; the day after it is refused.
    if (*date > workingDate)
        return FieldError { PersonField::date, futureBirthDateMessage };
    return std::nullopt;
}

std::optional<FieldError> checkNameDay(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto date = parseNameDay(text);
    // A text that parses to the "no date" value is refused too, since a field that is not empty
    // must give a real date.
    if (!date || date->isNone())
        return FieldError { PersonField::nameDay, invalidNameDayMessage };
    return std::nullopt;
}

std::optional<FieldError> checkCharacters(const PersonDetails& details)
{
    // The two date fields are left out because their parsers have judged them already. The order
    // of the pairs decides which field is reported when several hold such a character. The
    // pointers lead into `details`, which outlives the array.
    const std::array<std::pair<PersonField, const QString*>, 8> texts = { {
        { PersonField::name, &details.firstName },
        { PersonField::lastName, &details.lastName },
        { PersonField::street, &details.street },
        { PersonField::town, &details.town },
        { PersonField::postCode, &details.postCode },
        { PersonField::phone, &details.phone },
        { PersonField::mobile, &details.mobile },
        { PersonField::email, &details.email },
    } };
    for (const auto& [field, text] : texts) {
        const qsizetype position = firstUnstorableOrZero(*text);
        if (position >= 0)
            return FieldError { field, unstorableCharacterMessage(field), position };
    }
    return std::nullopt;
}

} // namespace

QString fieldLabel(PersonField field)
{
    // There is no default case, so a compiler that checks enum switches can point out a field
    // added without a label.
    switch (field) {
    case PersonField::name:
        return QStringLiteral("Jméno");
    case PersonField::lastName:
        return QStringLiteral("Příjmení");
    case PersonField::date:
        return QStringLiteral("Datum narození");
    case PersonField::nameDay:
        return QStringLiteral("Svátek");
    case PersonField::street:
        return QStringLiteral("Ulice a číslo domu");
    case PersonField::town:
        return QStringLiteral("Město/obec");
    case PersonField::postCode:
        return QStringLiteral("PSČ");
    case PersonField::phone:
        return QStringLiteral("Telefonní číslo");
    case PersonField::mobile:
        return QStringLiteral("Mobil");
    case PersonField::email:
        return QStringLiteral("E-mail");
    }
    return {};
}

QString unstorableCharacterMessage(PersonField field)
{
    return QStringLiteral("Pole %1 obsahuje znak, který nelze uložit.").arg(fieldLabel(field));
}

std::optional<FieldError> checkDetails(const PersonDetails& details, Day workingDate)
{
    // A name of blanks only is a name.
    if (details.firstName.isEmpty())
        return FieldError { PersonField::name, emptyNameMessage };
    // Only the presence of both characters counts, not their order: "a@b" is refused for want of a
    // dot.
    if (!details.email.isEmpty() && (!details.email.contains(u'@') || !details.email.contains(u'.')))
        return FieldError { PersonField::email, invalidEmailMessage };
    if (auto error = checkBirthDate(details.birthDate, workingDate))
        return error;
    if (auto error = checkNameDay(details.nameDay))
        return error;
    // Last, so that every entry the other checks accept or refuse keeps its answer.
    return checkCharacters(details);
}
