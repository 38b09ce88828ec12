#include "reports/informace.h"

#include "calendar/datum.h"
#include "calendar/fakta.h"
#include "calendar/slova.h"
#include "calendar/svatky.h"
#include "tools/datumtext.h"
#include "tools/hledanisvatku.h"

namespace {

// "V pondělí", but "Ve středu" and "Ve čtvrtek"; `v` is "V" or "v".
QString vdne(const QString& v, double datum)
{
    const QString den = nazevdne(datum);
    const bool ve = den == u"středu" || den == u"čtvrtek";
    return v + (ve ? QStringLiteral("e ") : QStringLiteral(" ")) + den;
}

// «14. prosince 2026»
QString datumslovy(double datum)
{
    const tcastidata c = rozlozdatum(datum);
    return QStringLiteral("%1. %2 %3").arg(c.den).arg(nazevmesice(c.mesic)).arg(c.rok);
}

QString vek(tosoba& osoba, double dnes)
{
    if (celednydata(osoba.zaznam.datum) == celednydata(dnes))
        return QStringLiteral("Dnes jsi se ")
            + podlepohlavi(QStringLiteral("narodil."), QStringLiteral("narodila."), osoba.pohlavi);
    spocitejvek(osoba, dnes);
    // The verb agrees with the first number that the period text names.
    const int prvni = osoba.roky != 0 ? osoba.roky : osoba.mesice != 0 ? osoba.mesice : osoba.dny;
    const QString sloveso = tvarslova(prvni, QStringLiteral("je"), QStringLiteral("jsou"), QStringLiteral("je"), true);
    return vdne(QStringLiteral("V"), dnes) + u' ' + datumslovy(dnes) + u' ' + sloveso + QStringLiteral(" ti ")
        + textobdobi(osoba.roky, osoba.mesice, osoba.dny);
}

QString prestupne(const tosoba& osoba, double dnes)
{
    const int pocet = prestupneroky(osoba, dnes);
    if (pocet == 0)
        return podlepohlavi(QStringLiteral("Nezažil"), QStringLiteral("Nezažila"), osoba.pohlavi)
            + QStringLiteral(" jsi ani jeden přestupný rok.");
    return podlepohlavi(QStringLiteral("Zažil"), QStringLiteral("Zažila"), osoba.pohlavi) + QStringLiteral(" jsi ")
        + tvarslova(pocet, QStringLiteral("přestupný rok."), QStringLiteral("přestupné roky."),
            QStringLiteral("přestupných let."));
}

QString narozeniny(double narozeni, double dnes)
{
    const QString zbyva = donarozenin(narozeni, dnes);
    if (zbyva.startsWith(u"Dnes"))
        return zbyva;
    return QStringLiteral("Narozeniny budeš mít za ") + zbyva;
}

// How often the birthday has fallen on the weekday of birth, counting the
// day of birth itself, and when it did so last.
QString stejnyden(const tosoba& osoba, double dnes)
{
    const double narozeni = osoba.zaznam.datum;
    const int den = dentydne(narozeni);
    int pocet = 0;
    double naposledy = narozeni;
    for (double d = narozeni; celednydata(d) <= celednydata(dnes); d = zarok(d)) {
        if (dentydne(d) == den) {
            ++pocet;
            naposledy = d;
        }
    }
    const QString kolikrat = pocet == 1 ? QStringLiteral("jednou, ") : QStringLiteral("%1krát, ").arg(pocet);
    const int rok = rozlozdatum(naposledy).rok;
    const QString kdy = rok == rozlozdatum(dnes).rok ? QStringLiteral("letos.") : QStringLiteral("v roce %1.").arg(rok);
    return QStringLiteral("V tento den jsi ")
        + podlepohlavi(QStringLiteral("oslavil"), QStringLiteral("oslavila"), osoba.pohlavi)
        + QStringLiteral(" narozeniny ") + kolikrat + QStringLiteral("naposledy ") + kdy;
}

QString svatek(double narozeni)
{
    return QStringLiteral("V den tvých narozenin má svátek ") + sespeckou(svatekdne(narozeni));
}

QString znamenitext(double narozeni)
{
    const QString s = znameni(narozeni);
    const bool mnozne = s == u"Blíženci" || s == u"Váhy" || s == u"Ryby";
    return QStringLiteral("Tvé znamení ") + (mnozne ? QStringLiteral("jsou ") : QStringLiteral("je ")) + s + u'.';
}

// Before birth there is no age, no days or leap years lived and no birthday
// yet; what can be told is when the person comes into the world.
QStringList prednarozenim(double narozeni, double dnes)
{
    int roky = 0;
    int mesice = 0;
    int dny = 0;
    rozdildat(dnes, narozeni, roky, mesice, dny);
    QStringList radky;
    radky << vdne(QStringLiteral("V"), dnes) + u' ' + datumslovy(dnes) + QStringLiteral(" ještě nejsi na světě.");
    radky << QStringLiteral("Narodíš se ") + vdne(QStringLiteral("v"), narozeni) + QStringLiteral(" za ")
            + textobdobi(roky, mesice, dny);
    if (roky > 0 || mesice > 0)
        radky << QStringLiteral("To je za ")
                + tvarslova(celednydata(narozeni) - celednydata(dnes), QStringLiteral("den."), QStringLiteral("dny."),
                    QStringLiteral("dnů."));
    return radky;
}

} // namespace

std::optional<todpoved> informace(tosoba& osoba, double aktualnidatum, const QString& jmeno)
{
    const double narozeni = osoba.zaznam.datum;
    if (celednydata(narozeni) == 0)
        return std::nullopt;
    urcipohlavi(osoba);

    todpoved odpoved;
    odpoved.titulek = jmeno + QStringLiteral(" (") + datumtext(narozeni) + u')';
    if (celednydata(narozeni) > celednydata(aktualnidatum)) {
        spocitejvek(osoba, aktualnidatum);
        odpoved.radky = prednarozenim(narozeni, aktualnidatum);
    } else {
        odpoved.radky << vek(osoba, aktualnidatum);
        odpoved.radky << QStringLiteral("Celkem jsi už na světě ")
                + tvarslova(celkemdnu(osoba, aktualnidatum), QStringLiteral("den."), QStringLiteral("dny."),
                    QStringLiteral("dnů."));
        odpoved.radky << prestupne(osoba, aktualnidatum);
        odpoved.radky << narozeniny(narozeni, aktualnidatum);
        odpoved.radky << podlepohlavi(QStringLiteral("Narodil"), QStringLiteral("Narodila"), osoba.pohlavi)
                + QStringLiteral(" jsi se ") + vdne(QStringLiteral("v"), narozeni) + u'.';
        odpoved.radky << stejnyden(osoba, aktualnidatum);
    }
    odpoved.radky << svatek(narozeni);
    odpoved.radky << znamenitext(narozeni);
    return odpoved;
}
