#include "reports/porovnani.h"

#include "calendar/datum.h"
#include "calendar/slova.h"

namespace {

bool madatum(const tporovnavana& osoba)
{
    return celednydata(osoba.datum) != 0;
}

QString bezdata(const tporovnavana& osoba)
{
    return osoba.jmeno + QStringLiteral(" nemá zadané datum narození.");
}

QStringList rozdil(const tporovnavana& starsi, const tporovnavana& mladsi, bool odnejstarsiho)
{
    int roky = 0;
    int mesice = 0;
    int dny = 0;
    rozdildat(starsi.datum, mladsi.datum, roky, mesice, dny);
    const QString obdobi = textobdobi(roky, mesice, dny);
    const QString porovnani = odnejstarsiho ? QStringLiteral("starší") : QStringLiteral("mladší");
    const tporovnavana& podmet = odnejstarsiho ? starsi : mladsi;
    const tporovnavana& druha = odnejstarsiho ? mladsi : starsi;

    QStringList radky;
    radky << podmet.jmeno + QStringLiteral(" je ") + porovnani + QStringLiteral(" než ") + druha.jmeno
            + QStringLiteral(" o ") + obdobi;
    // Under a month the days are all the first line has to say.
    if (roky > 0 || mesice > 0)
        radky << QStringLiteral("Je tedy ") + porovnani + QStringLiteral(" o ")
                + tvarslova(celednydata(mladsi.datum) - celednydata(starsi.datum), QStringLiteral("den"),
                    QStringLiteral("dny"), QStringLiteral("dnů"))
                + u'.';
    return radky;
}

} // namespace

todpoved porovnej(const tporovnavana& a, const tporovnavana& b, bool odnejstarsiho)
{
    todpoved odpoved;
    odpoved.titulek = QStringLiteral("Porovnání osob");
    if (!madatum(a) || !madatum(b)) {
        for (const tporovnavana* osoba : { &a, &b })
            if (!madatum(*osoba))
                odpoved.radky << bezdata(*osoba);
        return odpoved;
    }
    if (celednydata(a.datum) == celednydata(b.datum)) {
        odpoved.radky << a.jmeno + QStringLiteral(" a ") + b.jmeno + QStringLiteral(" jsou stejně staří.");
        return odpoved;
    }
    const bool astarsi = celednydata(a.datum) < celednydata(b.datum);
    odpoved.radky = rozdil(astarsi ? a : b, astarsi ? b : a, odnejstarsiho);
    return odpoved;
}
