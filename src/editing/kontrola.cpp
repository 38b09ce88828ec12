/*
 * Decides whether the typed details of a person can be stored, and if not, names one field with
 * its message. zkontrolujudaje is the entry: it tests the first name and the e-mail itself, then
 * hands over to the helpers for the date of birth, the name day and the characters. Each helper
 * returns nothing when it has no objection, which lets the next one run. All of them only read
 * their arguments and keep no state between calls.
 */
#include "editing/kontrola.h"

#include "store/cp1250.h"
#include "tools/datumtext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A zero character would end the stored text early and silently drop the
// rest, so it counts as one that cannot be stored.
qsizetype prvnineulozitelny(QStringView text)
{
    const qsizetype nula = text.indexOf(QChar(0));
    const qsizetype nekodovatelny = firstUnstorable(text);
    // Either search may come back negative for nothing found. That result must not reach std::min,
    // where it would win over a real position.
    if (nula < 0)
        return nekodovatelny;
    if (nekodovatelny < 0)
        return nula;
    // Both were found, and the earlier one is reported: a zero character at 5 and an unencodable
    // one at 2 give 2.
    return std::min(nula, nekodovatelny);
}

std::optional<tchybaudaju> zkontrolujnarozeni(const QString& text, double workingDate)
{
    // The date of birth is optional, so an empty text is no error.
    if (text.isEmpty())
        return std::nullopt;
    const auto date = ctidatum(text);
    // 30.12.1899 is stored as 0, which means "no date": it would be lost.
    if (!date || *date == 0)
        return tchybaudaju { tpoleudaju::date, chybnenarozeni };
    // Strictly later, so a person born on the working date is accepted.
    if (*date > workingDate)
        return tchybaudaju { tpoleudaju::date, budoucinarozeni };
    return std::nullopt;
}

std::optional<tchybaudaju> zkontrolujsvatek(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto date = ctisvatek(text);
    // Text that cannot be read and a date that comes out as 0 get the same message.
    if (!date || *date == 0)
        return tchybaudaju { tpoleudaju::nameDay, chybnysvatek };
    return std::nullopt;
}

// Goes through the text fields in the order of the array and stops at the first hit, so a bad
// character in the street is reported before one in the e-mail. A new text field has to be added
// here to be checked.
std::optional<tchybaudaju> zkontrolujznaky(const tudajeosoby& u)
{
    const std::array<std::pair<tpoleudaju, const QString*>, 8> texts = { {
        { tpoleudaju::name, &u.firstName },
        { tpoleudaju::lastName, &u.lastName },
        { tpoleudaju::street, &u.street },
        { tpoleudaju::town, &u.town },
        { tpoleudaju::postCode, &u.postCode },
        { tpoleudaju::phone, &u.phone },
        { tpoleudaju::mobile, &u.mobile },
        { tpoleudaju::email, &u.email },
    } };
    for (const auto& [field, text] : texts) {
        const qsizetype position = prvnineulozitelny(*text);
        // Position 0 is a hit too: it means the very first character.
        if (position >= 0)
            return tchybaudaju { field, neulozitelnyznak(field), position };
    }
    return std::nullopt;
}

} // namespace

QString nazevpole(tpoleudaju field)
{
    switch (field) {
    case tpoleudaju::name:
        return QStringLiteral("Jméno");
    case tpoleudaju::lastName:
        return QStringLiteral("Příjmení");
    case tpoleudaju::date:
        return QStringLiteral("Datum narození");
    case tpoleudaju::nameDay:
        return QStringLiteral("Svátek");
    case tpoleudaju::street:
        return QStringLiteral("Ulice a číslo domu");
    case tpoleudaju::town:
        return QStringLiteral("Město/obec");
    case tpoleudaju::postCode:
        return QStringLiteral("PSČ");
    case tpoleudaju::phone:
        return QStringLiteral("Telefonní číslo");
    case tpoleudaju::mobile:
        return QStringLiteral("Mobil");
    case tpoleudaju::email:
        return QStringLiteral("E-mail");
    }
    // No label exists for a value outside the enumeration, so the result is a null string.
    return {};
}

QString neulozitelnyznak(tpoleudaju field)
{
    return QStringLiteral("Pole %1 obsahuje znak, který nelze uložit.").arg(nazevpole(field));
}

std::optional<tchybaudaju> zkontrolujudaje(const tudajeosoby& udaje, double workingDate)
{
    // A name of blanks only is a name.
    if (udaje.firstName.isEmpty())
        return tchybaudaju { tpoleudaju::name, prazdnejmeno };
    // An empty e-mail is allowed; any other needs both characters, in whatever order.
    if (!udaje.email.isEmpty() && (!udaje.email.contains(u'@') || !udaje.email.contains(u'.')))
        return tchybaudaju { tpoleudaju::email, chybnyemail };
    // The initialised `if` is true when there is an error, which is passed on unchanged.
    if (auto error = zkontrolujnarozeni(udaje.birthDate, workingDate))
        return error;
    if (auto error = zkontrolujsvatek(udaje.nameDay))
        return error;
    // Last, so that every entry the other checks accept or refuse keeps its answer.
    return zkontrolujznaky(udaje);
}
