#include "reminders/nalezenadata.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "calendar/svatky.h"

namespace {

constexpr int rokdatsvatku = 1900;

} // namespace

QStringList slovajmena(const QString& jmeno)
{
    QStringList slova;
    qsizetype pozice = 0;
    while (jmeno.size() - pozice >= 2) {
        qsizetype konec = jmeno.indexOf(QLatin1Char(' '), pozice);
        if (konec < 0)
            konec = jmeno.size();
        if (konec > pozice)
            slova.append(jmeno.mid(pozice, konec - pozice));
        pozice = konec + 1;
    }
    return slova;
}

std::optional<tvysledekhledani> najdisvatky(const QString& jmeno)
{
    const std::optional<QStringList> radky = nactisvatky();
    if (!radky)
        return std::nullopt;
    tvysledekhledani vysledek;
    // A name too short to give a word is still named in the message.
    vysledek.poslednislovo = jmeno.trimmed();
    for (const QString& slovo : slovajmena(jmeno)) {
        vysledek.poslednislovo = slovo;
        for (const tdensejmenem& d : dnysejmenem(*radky, slovo))
            if (jeplatnedatum(rokdatsvatku, d.mesic, d.den))
                vysledek.nalezenadata.push_back({ d.radek, slozdatum(rokdatsvatku, d.mesic, d.den) });
    }
    return vysledek;
}

QString textdatasvatku(double datum)
{
    const tcastidata casti = rozlozdatum(datum);
    return denamesic(casti.den, casti.mesic);
}

QString textnenalezeno(const QString& slovo)
{
    return QStringLiteral("jméno ") + slovo
        + QStringLiteral(" nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum "
                         "jejího svátku vložit sami (menu Osoba, položka Upravit údaje).");
}
