#include "reminders/nalezenadata.h"

#include "calendar/datum.h"
#include "calendar/slova.h"
#include "calendar/svatky.h"

#include <algorithm>

namespace {

constexpr int radkukalendare = 372;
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
    const qsizetype pocet = std::min<qsizetype>(radky->size(), radkukalendare);
    for (const QString& slovo : slovajmena(jmeno)) {
        vysledek.poslednislovo = slovo;
        for (qsizetype i = 0; i < pocet; ++i) {
            const int mesic = static_cast<int>(i / 31) + 1;
            const int den = static_cast<int>(i % 31) + 1;
            if (!jeplatnedatum(rokdatsvatku, mesic, den) || !jmenovradku(slovo, radky->at(i)))
                continue;
            vysledek.nalezenadata.push_back({ radky->at(i), slozdatum(rokdatsvatku, mesic, den) });
        }
    }
    return vysledek;
}

QString textdatasvatku(double datum)
{
    const tcastidata casti = rozlozdatum(datum);
    return QString::number(casti.den) + QStringLiteral(". ") + nazevmesice(casti.mesic);
}

QString textnenalezeno(const QString& slovo)
{
    return QStringLiteral("jméno ") + slovo
        + QStringLiteral(" nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum "
                         "jejího svátku vložit sami (menu Osoba, položka Upravit údaje).");
}
