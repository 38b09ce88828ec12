#include "reminders/pripominky.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "reminders/vyroci.h"
#include "store/databaze.h"
#include "store/poradi.h"

#include <algorithm>
#include <map>

namespace {

struct tprilezitost {
    tdruhpripominky druh;
    std::uint8_t zapnuto;
    double datum;
    std::uint8_t& pripomenuto;
    int limit;
};

void seradpodletextu(std::vector<tradekpripominky>& radky)
{
    std::vector<QString> texty;
    texty.reserve(radky.size());
    for (const tradekpripominky& radek : radky)
        texty.push_back(radek.text);
    std::vector<tradekpripominky> serazene;
    serazene.reserve(radky.size());
    for (const int i : poradiabecedne(texty))
        serazene.push_back(std::move(radky[size_t(i)]));
    radky = std::move(serazene);
}

// The age reached on the coming birthday, which may lie in the next year.
int vekvden(double narozeni, int dny, double aktualnidatum)
{
    return rozlozdatum(aktualnidatum + dny).rok - rozlozdatum(narozeni).rok;
}

} // namespace

QString textpripominky(tdruhpripominky druh, const tzaznam& zaznam, const QString& jmeno, int dny, double aktualnidatum)
{
    const double datum = druh == tdruhpripominky::narozeniny ? zaznam.datum : zaznam.svatek;
    const tcastidata casti = rozlozdatum(datum);
    QString text = dny == 0
        ? QStringLiteral("Dnes ")
        : denamesic(casti.den, casti.mesic) + QLatin1Char(' ');
    text += jmeno;
    if (druh == tdruhpripominky::svatek)
        return text + QStringLiteral(" svátek");
    return text + QLatin1Char(' ')
        + tvarslova(vekvden(datum, dny, aktualnidatum), QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
}

tpripominky sestavpripominky(const std::vector<tzaznam>& zaznamy, double aktualnidatum, const tnastaveni& nastaveni)
{
    tpripominky vysledek;
    // A copy of each record, since a released flag is cleared in it.
    for (tzaznam zaznam : zaznamy) {
        if (zaznam.jmeno[0] == '\0')
            break;
        const tprilezitost prilezitosti[] = {
            { tdruhpripominky::narozeniny, zaznam.prnaroz, zaznam.datum, zaznam.pripomenutonaroz,
                nastaveni.pocetdnunar },
            { tdruhpripominky::svatek, zaznam.prsvat, zaznam.svatek, zaznam.pripomenutosvat, nastaveni.pocetdnusv },
        };
        bool uvolneno = false;
        for (const tprilezitost& p : prilezitosti) {
            if (p.zapnuto == 0 || p.datum == 0)
                continue;
            const int dny = dnydovyroci(p.datum, aktualnidatum);
            // With the working date set back before a birth, the coming
            // "birthday" is not one yet: no line with a negative or zero age.
            if (p.druh == tdruhpripominky::narozeniny && vekvden(p.datum, dny, aktualnidatum) < 1)
                continue;
            if (p.pripomenuto == 0 && dny <= p.limit) {
                const QString jmeno = textpolozky(zaznam, nastaveni.jmenoprvni);
                vysledek.radky.push_back(
                    { textpripominky(p.druh, zaznam, jmeno, dny, aktualnidatum), { { zaznam.id, 0 }, p.druh } });
            } else if (p.pripomenuto != 0 && dny > p.limit) {
                p.pripomenuto = 0;
                uvolneno = true;
            }
        }
        if (uvolneno)
            vysledek.uvolnene.push_back(zaznam);
    }
    seradpodletextu(vysledek.radky);
    return vysledek;
}

std::vector<tradekpripominky> nactipripominky(double aktualnidatum, const tnastaveni& nastaveni)
{
    if (!databazeexistuje())
        return {};
    tpripominky pripominky = sestavpripominky(nactizaznamy(), aktualnidatum, nastaveni);
    tosoba osoba;
    for (const tzaznam& zaznam : pripominky.uvolnene) {
        osoba.zaznam = zaznam;
        ulozosobu(osoba);
    }
    return std::move(pripominky.radky);
}

void ulozodmitnute(const std::vector<tradekpripominky>& radky)
{
    // Both lines of one person are written in one store.
    std::map<std::int32_t, std::pair<bool, bool>> odmitnute;
    for (const tradekpripominky& radek : radky) {
        if (radek.znacka.osoba.pripomenuto == 0)
            continue;
        auto& [narozeniny, svatek] = odmitnute[radek.znacka.osoba.id];
        (radek.znacka.druh == tdruhpripominky::narozeniny ? narozeniny : svatek) = true;
    }
    if (odmitnute.empty())
        return;
    tosoba osoba;
    for (const tzaznam& zaznam : nactizaznamy()) {
        const auto it = odmitnute.find(zaznam.id);
        if (it == odmitnute.end())
            continue;
        osoba.zaznam = zaznam;
        if (it->second.first)
            osoba.zaznam.pripomenutonaroz = 1;
        if (it->second.second)
            osoba.zaznam.pripomenutosvat = 1;
        ulozosobu(osoba);
        // A second record with the same id would only overwrite the first one.
        odmitnute.erase(it);
    }
}
