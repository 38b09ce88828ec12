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
    const qsizetype nekodovatelny = prvninekodovatelny(text);
    if (nula < 0)
        return nekodovatelny;
    if (nekodovatelny < 0)
        return nula;
    return std::min(nula, nekodovatelny);
}

std::optional<tchybaudaju> zkontrolujnarozeni(const QString& text, double aktualnidatum)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto datum = ctidatum(text);
    // 30.12.1899 is stored as 0, which means "no date": it would be lost.
    if (!datum || *datum == 0)
        return tchybaudaju { tpoleudaju::datum, chybnenarozeni };
    if (*datum > aktualnidatum)
        return tchybaudaju { tpoleudaju::datum, budoucinarozeni };
    return std::nullopt;
}

std::optional<tchybaudaju> zkontrolujsvatek(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto datum = ctisvatek(text);
    if (!datum || *datum == 0)
        return tchybaudaju { tpoleudaju::svatek, chybnysvatek };
    return std::nullopt;
}

std::optional<tchybaudaju> zkontrolujznaky(const tudajeosoby& u)
{
    const std::array<std::pair<tpoleudaju, const QString*>, 8> texty = { {
        { tpoleudaju::jmeno, &u.jmeno },
        { tpoleudaju::prijmeni, &u.prijmeni },
        { tpoleudaju::ulice, &u.ulice },
        { tpoleudaju::mesto, &u.mesto },
        { tpoleudaju::psc, &u.psc },
        { tpoleudaju::telefon, &u.telefon },
        { tpoleudaju::mobil, &u.mobil },
        { tpoleudaju::email, &u.email },
    } };
    for (const auto& [pole, text] : texty) {
        const qsizetype pozice = prvnineulozitelny(*text);
        if (pozice >= 0)
            return tchybaudaju { pole, neulozitelnyznak(pole), pozice };
    }
    return std::nullopt;
}

} // namespace

QString nazevpole(tpoleudaju pole)
{
    switch (pole) {
    case tpoleudaju::jmeno:
        return QStringLiteral("Jméno");
    case tpoleudaju::prijmeni:
        return QStringLiteral("Příjmení");
    case tpoleudaju::datum:
        return QStringLiteral("Datum narození");
    case tpoleudaju::svatek:
        return QStringLiteral("Svátek");
    case tpoleudaju::ulice:
        return QStringLiteral("Ulice a číslo domu");
    case tpoleudaju::mesto:
        return QStringLiteral("Město/obec");
    case tpoleudaju::psc:
        return QStringLiteral("PSČ");
    case tpoleudaju::telefon:
        return QStringLiteral("Telefonní číslo");
    case tpoleudaju::mobil:
        return QStringLiteral("Mobil");
    case tpoleudaju::email:
        return QStringLiteral("E-mail");
    }
    return {};
}

QString neulozitelnyznak(tpoleudaju pole)
{
    return QStringLiteral("Pole %1 obsahuje znak, který nelze uložit.").arg(nazevpole(pole));
}

std::optional<tchybaudaju> zkontrolujudaje(const tudajeosoby& udaje, double aktualnidatum)
{
    // A name of blanks only is a name.
    if (udaje.jmeno.isEmpty())
        return tchybaudaju { tpoleudaju::jmeno, prazdnejmeno };
    if (!udaje.email.isEmpty() && (!udaje.email.contains(u'@') || !udaje.email.contains(u'.')))
        return tchybaudaju { tpoleudaju::email, chybnyemail };
    if (auto chyba = zkontrolujnarozeni(udaje.datum, aktualnidatum))
        return chyba;
    if (auto chyba = zkontrolujsvatek(udaje.svatek))
        return chyba;
    // Last, so that every entry the other checks accept or refuse keeps its answer.
    return zkontrolujznaky(udaje);
}
