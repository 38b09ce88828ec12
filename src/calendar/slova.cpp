#include "calendar/slova.h"

#include "calendar/datum.h"

#include <algorithm>
#include <array>

QString tvarslova(std::int64_t pocet, const QString& jeden, const QString& dvazactyri, const QString& ostatni,
                  bool bezcisla)
{
    QString vysledek;
    if (!bezcisla)
        vysledek = QString::number(pocet) + QLatin1Char(' ');
    // Only the exact counts 2–4 take the middle form: «22 let», not «22 roky».
    if (pocet == 1)
        vysledek += jeden;
    else if (pocet >= 2 && pocet <= 4)
        vysledek += dvazactyri;
    else
        vysledek += ostatni;
    return vysledek;
}

QString nazevmesice(int mesic)
{
    static const std::array<QString, 12> nazvy = {
        QStringLiteral("ledna"),    QStringLiteral("února"),     QStringLiteral("března"),
        QStringLiteral("dubna"),    QStringLiteral("května"),    QStringLiteral("června"),
        QStringLiteral("července"), QStringLiteral("srpna"),     QStringLiteral("září"),
        QStringLiteral("října"),    QStringLiteral("listopadu"), QStringLiteral("prosince"),
    };
    if (mesic < 1 || mesic > 12)
        return {};
    return nazvy[static_cast<size_t>(mesic - 1)];
}

QString denamesic(int den, int mesic)
{
    return QString::number(den) + QStringLiteral(". ") + nazevmesice(mesic);
}

QString nazevdne(double datum)
{
    // The day-of-week tool looks these up by their first two letters, which
    // therefore must stay pairwise different.
    static const std::array<QString, 7> nazvy = {
        QStringLiteral("neděli"),  QStringLiteral("pondělí"), QStringLiteral("úterý"), QStringLiteral("středu"),
        QStringLiteral("čtvrtek"), QStringLiteral("pátek"),   QStringLiteral("sobotu"),
    };
    return nazvy[static_cast<size_t>(dentydne(datum) - 1)];
}

QString podlepohlavi(const QString& muz, const QString& zena, std::uint8_t pohlavi)
{
    // A sex never worked out (0) reads as female, as every value but 1 does.
    return pohlavi == 1 ? muz : zena;
}

void rozdildat(double drivejsi, double pozdejsi, int& roky, int& mesice, int& dny)
{
    const tcastidata a = rozlozdatum(drivejsi);
    const tcastidata b = rozlozdatum(pozdejsi);

    roky = b.rok - a.rok;
    if (b.mesic < a.mesic) {
        mesice = b.mesic - a.mesic + 12;
        --roky;
    } else {
        mesice = b.mesic - a.mesic;
    }

    if (b.den < a.den) {
        // The borrowed month is the one before the later date's month, in the
        // later date's year; the earlier date's own month plays no part.
        const int predchozi = b.mesic == 1 ? 12 : b.mesic - 1;
        const int delka = delkamesice(b.rok, predchozi);
        // The earlier day does not exist in the borrowed month (31st before a
        // 30-day month): only the later date's days count.
        dny = delka < a.den ? b.den : delka - a.den + b.den;
        --mesice;
    } else {
        dny = b.den - a.den;
    }

    if (mesice < 0) {
        mesice += 12;
        --roky;
    }
}

void spocitejvek(tosoba& osoba, double aktualnidatum)
{
    rozdildat(osoba.zaznam.datum, aktualnidatum, osoba.roky, osoba.mesice, osoba.dny);
}

QString textobdobi(std::int64_t roky, std::int64_t mesice, std::int64_t dny)
{
    QString vysledek;
    if (roky != 0) {
        vysledek += tvarslova(roky, QStringLiteral("rok"), QStringLiteral("roky"), QStringLiteral("let"));
        if (mesice == 0 && dny == 0)
            vysledek += QLatin1Char('.');
        else if (mesice == 0 || dny == 0)
            vysledek += QStringLiteral(" a ");
        else
            vysledek += QStringLiteral(", ");
    }
    if (mesice != 0) {
        vysledek += tvarslova(mesice, QStringLiteral("měsíc"), QStringLiteral("měsíce"), QStringLiteral("měsíců"));
        vysledek += dny != 0 ? QStringLiteral(" a ") : QStringLiteral(".");
    }
    if (dny != 0) {
        vysledek += tvarslova(dny, QStringLiteral("den"), QStringLiteral("dny"), QStringLiteral("dnů"));
        vysledek += QLatin1Char('.');
    }
    return vysledek;
}

double pristinarozeniny(double narozeni, double reference)
{
    const tcastidata g = rozlozdatum(narozeni);
    const tcastidata t = rozlozdatum(reference);
    int rok = t.rok;
    if (g.mesic < t.mesic || (g.mesic == t.mesic && g.den < t.den))
        ++rok;
    // 29 February has no day of its own in a common year; 28 February stands
    // for it, which is never before the reference date here.
    return slozdatum(rok, g.mesic, std::min(g.den, delkamesice(rok, g.mesic)));
}

QString donarozenin(double narozeni, double reference)
{
    int roky = 0;
    int mesice = 0;
    int dny = 0;
    rozdildat(reference, pristinarozeniny(narozeni, reference), roky, mesice, dny);
    if (mesice == 0 && dny == 0)
        return QStringLiteral("Dnes máš narozeniny, všechno nejlepší.");
    return textobdobi(roky, mesice, dny);
}
