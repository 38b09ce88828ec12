#include "calendar/datum.h"
#include "filter/filtr.h"

#include <QtTest>

#include <cstring>
#include <functional>

Q_DECLARE_METATYPE(tzaznam)
Q_DECLARE_METATYPE(tkriteriafiltru)

namespace {

const double pracovnidatum = slozdatum(2026, 12, 14); // a Monday

double dne(int den, int mesic, int rok)
{
    return slozdatum(rok, mesic, den);
}

struct tpopis {
    QString jmeno = QStringLiteral("Petr");
    QString prijmeni = QStringLiteral("Novák");
    double datum = 0;
    QString ulice {};
    QString mesto {};
    QString psc {};
    bool prnaroz = false;
    bool prsvat = false;
};

tzaznam zaznam(const tpopis& p)
{
    tzaznam z;
    textpole(p.jmeno, z.jmeno);
    textpole(p.prijmeni, z.prijmeni);
    textpole(p.ulice, z.ulice);
    textpole(p.mesto, z.mesto);
    textpole(p.psc, z.psc);
    z.datum = p.datum;
    z.prnaroz = p.prnaroz ? 1 : 0;
    z.prsvat = p.prsvat ? 1 : 0;
    return z;
}

tzaznam narozen(double datum)
{
    return zaznam({ .datum = datum });
}

tzaznam jmenem(const QString& jmeno, const QString& prijmeni)
{
    return zaznam({ .jmeno = jmeno, .prijmeni = prijmeni });
}

tkriteriafiltru kriteria(const std::function<void(tkriteriafiltru&)>& nastav)
{
    tkriteriafiltru k;
    nastav(k);
    return k;
}

tkriteriafiltru vek(tporovnani volba, int let, int mesicu, int dnu)
{
    return kriteria([&](tkriteriafiltru& k) {
        k.vekvolba = volba;
        k.let = let;
        k.mesicu = mesicu;
        k.dnu = dnu;
    });
}

tkriteriafiltru datumnarozeni(tporovnani volba, int den, int mesic, int rok)
{
    return kriteria([&](tkriteriafiltru& k) {
        k.datumvolba = volba;
        k.datumden = den;
        k.datummes = mesic;
        k.datumrok = rok;
    });
}

void radek(
    const char* nazev, const tzaznam& z, const tkriteriafiltru& k, bool vyhovuje, double aktualnidatum = pracovnidatum)
{
    QTest::newRow(nazev) << z << k << aktualnidatum << vyhovuje;
}

void sloupce()
{
    QTest::addColumn<tzaznam>("zaznam");
    QTest::addColumn<tkriteriafiltru>("kriteria");
    QTest::addColumn<double>("aktualnidatum");
    QTest::addColumn<bool>("vyhovuje");
}

void overradek()
{
    QFETCH(tzaznam, zaznam);
    QFETCH(tkriteriafiltru, kriteria);
    QFETCH(double, aktualnidatum);
    QFETCH(bool, vyhovuje);
    tosoba osoba;
    osoba.zaznam = zaznam;
    QCOMPARE(vyhovujefiltru(osoba, kriteria, aktualnidatum), vyhovuje);
}

} // namespace

// One person against one set of criteria, criterion by criterion.
class tst_vyhovujefiltru : public QObject {
    Q_OBJECT

private slots:
    void everythingOff_data()
    {
        sloupce();
        radek("initial dialog", narozen(0), tkriteriafiltru {}, true);
        radek("after reset", jmenem(QStringLiteral("Jana"), {}), vynulovanakriteria(), true);
        radek("born after the working date", narozen(dne(1, 1, 2030)), vynulovanakriteria(), true);
    }
    void everythingOff() { overradek(); }

    void sex_data()
    {
        sloupce();
        const auto pohlavi = [](tpohlavifiltru p) { return kriteria([p](tkriteriafiltru& k) { k.pohlavi = p; }); };
        radek("Žena keeps Jana", jmenem(QStringLiteral("Jana"), {}), pohlavi(tpohlavifiltru::zena), true);
        radek("Žena keeps Ingrid (exception list)", jmenem(QStringLiteral("Ingrid"), {}), pohlavi(tpohlavifiltru::zena),
            true);
        radek("Žena drops Petr", jmenem(QStringLiteral("Petr"), {}), pohlavi(tpohlavifiltru::zena), false);
        radek("Muž keeps Petr", jmenem(QStringLiteral("Petr"), {}), pohlavi(tpohlavifiltru::muz), true);
        radek("Muž drops Marie", jmenem(QStringLiteral("Marie"), {}), pohlavi(tpohlavifiltru::muz), false);
    }
    void sex() { overradek(); }

    void age_data()
    {
        sloupce();
        using enum tporovnani;
        radek("Do 17: one day before 18", narozen(dne(15, 12, 2008)), vek(nejvyse, 17, -1, -1), true);
        radek("Do 17: 18th birthday", narozen(dne(14, 12, 2008)), vek(nejvyse, 17, -1, -1), false);
        radek("Od 30: 30th birthday", narozen(dne(14, 12, 1996)), vek(alespon, 30, -1, -1), true);
        radek("Od 30: a day short", narozen(dne(15, 12, 1996)), vek(alespon, 30, -1, -1), false);
        radek("Od 29 y 11 m: years decide before months", narozen(dne(14, 12, 1996)), vek(alespon, 29, 11, -1), true);
        radek("Od 30 y 6 m 0 d: exactly", narozen(dne(14, 6, 1996)), vek(alespon, 30, 6, 0), true);
        radek("Od 30 y 6 m 0 d: 30 y 5 m 29 d", narozen(dne(15, 6, 1996)), vek(alespon, 30, 6, 0), false);
        radek("Do 30 y 5 m, any days: 30 y 5 m 29 d", narozen(dne(15, 6, 1996)), vek(nejvyse, 30, 5, -1), true);
        radek("Přesně 30 y 0 m, any days", narozen(dne(10, 12, 1996)), vek(presne, 30, 0, -1), true);
        radek("Přesně 30 y 0 m: 30 y 1 m", narozen(dne(10, 11, 1996)), vek(presne, 30, 0, -1), false);
        radek("Přesně any years, 0 m 0 d: a birthday", narozen(dne(14, 12, 1970)), vek(presne, -1, 0, 0), true);
        radek("no date of birth: born 30.12.1899", narozen(0), vek(presne, 126, 11, 14), true);
        radek("born after the working date: negative years", narozen(dne(1, 1, 2027)), vek(alespon, 0, -1, -1), false);
    }
    void age() { overradek(); }

    void daysLived_data()
    {
        sloupce();
        const double den = dne(1, 1, 2020);
        const auto dnu = [](tporovnani volba, int pocet) {
            return kriteria([=](tkriteriafiltru& k) {
                k.celkemdnuvolba = volba;
                k.celkemdnupocet = pocet;
            });
        };
        using enum tporovnani;
        radek("Přesně 10000: exactly", narozen(den - 10000), dnu(presne, 10000), true, den);
        radek("Přesně 10000: one day younger", narozen(den - 9999), dnu(presne, 10000), false, den);
        radek("Přesně 10000: the working date a day later", narozen(den - 10000), dnu(presne, 10000), false, den + 1);
        radek("Od 10000", narozen(den - 10001), dnu(alespon, 10000), true, den);
        radek("Do 10000", narozen(den - 10001), dnu(nejvyse, 10000), false, den);
        radek("on the day of birth: Přesně 0", narozen(den), dnu(presne, 0), true, den);
        // Not 65536 minus the days to the birth: a birth still to come is fewer than 0 days.
        radek("born after the working date: Od 0", narozen(den + 10), dnu(alespon, 0), false, den);
        radek("born after the working date: Do 1000", narozen(den + 10), dnu(nejvyse, 1000), true, den);
    }
    void daysLived() { overradek(); }

    void leapYears_data()
    {
        sloupce();
        const auto prestupnych = [](tporovnani volba, int pocet) {
            return kriteria([=](tkriteriafiltru& k) {
                k.prestupvolba = volba;
                k.prestuppocet = pocet;
            });
        };
        using enum tporovnani;
        radek("Od 1: born 1.3.2024, the year of birth counts", narozen(dne(1, 3, 2024)), prestupnych(alespon, 1), true,
            dne(1, 6, 2024));
        radek("Do 0: born 1.3.2024", narozen(dne(1, 3, 2024)), prestupnych(nejvyse, 0), false, dne(1, 6, 2024));
        radek(
            "Přesně 2: 1.3.2000 to 1.1.2004", narozen(dne(1, 3, 2000)), prestupnych(presne, 2), true, dne(1, 1, 2004));
        radek("Od 1: 2001 to 2003", narozen(dne(1, 1, 2001)), prestupnych(alespon, 1), false, dne(1, 1, 2003));
        radek("born after the working date: Přesně 0", narozen(dne(1, 1, 2030)), prestupnych(presne, 0), true);
    }
    void leapYears() { overradek(); }

    void dateOfBirth_data()
    {
        sloupce();
        using enum tporovnani;
        radek("Přesně 29.2.any: 29.2.2000", narozen(dne(29, 2, 2000)), datumnarozeni(presne, 29, 2, -1), true);
        radek("Přesně 29.2.any: 28.2.2000", narozen(dne(28, 2, 2000)), datumnarozeni(presne, 29, 2, -1), false);
        radek("Přesně 29.2.any: 1.3.1996", narozen(dne(1, 3, 1996)), datumnarozeni(presne, 29, 2, -1), false);
        radek("Přesně 24.12.any", narozen(dne(24, 12, 1950)), datumnarozeni(presne, 24, 12, -1), true);
        radek("Od 1980 (0, 0): 1.1.1980", narozen(dne(1, 1, 1980)), datumnarozeni(alespon, 0, 0, 1980), true);
        radek("Od 1980 (0, 0): 31.12.1979", narozen(dne(31, 12, 1979)), datumnarozeni(alespon, 0, 0, 1980), false);
        radek("Od 1980: no date of birth", narozen(0), datumnarozeni(alespon, 0, 0, 1980), false);
        radek("Do 6.1980, any day: 30.6.1980", narozen(dne(30, 6, 1980)), datumnarozeni(nejvyse, -1, 6, 1980), true);
        radek("Do 6.1980, any day: 1.7.1980", narozen(dne(1, 7, 1980)), datumnarozeni(nejvyse, -1, 6, 1980), false);
        radek("Od day 15 of any month and year: the 14th", narozen(dne(14, 1, 2000)), datumnarozeni(alespon, 15, 0, 0),
            false);
        radek("Přesně 30.12.1899: no date of birth", narozen(0), datumnarozeni(presne, 30, 12, 1899), true);
    }
    void dateOfBirth() { overradek(); }

    void weekday_data()
    {
        sloupce();
        const auto den = [](int polozka) { return kriteria([=](tkriteriafiltru& k) { k.denvtydnu = polozka; }); };
        radek("Pondělí: a Monday", narozen(dne(7, 12, 2026)), den(1), true);
        radek("Pondělí: a Sunday", narozen(dne(13, 12, 2026)), den(1), false);
        radek("úterý: 29.2.2000", narozen(dne(29, 2, 2000)), den(2), true);
        radek("pátek: 1.3.2024", narozen(dne(1, 3, 2024)), den(5), true);
        radek("neděle: a Sunday", narozen(dne(13, 12, 2026)), den(7), true);
        radek("sobota: no date of birth", narozen(0), den(6), true);
        radek("Pondělí: no date of birth", narozen(0), den(1), false);
        radek("item 0 is off", narozen(dne(13, 12, 2026)), den(0), true);
    }
    void weekday() { overradek(); }

    void sign_data()
    {
        sloupce();
        const auto znameni = [](int polozka) { return kriteria([=](tkriteriafiltru& k) { k.znameni = polozka; }); };
        const int strelec = 9;
        const int stir = 10;
        radek("Střelec°: 23.11.", narozen(dne(23, 11, 1990)), znameni(strelec), true);
        radek("Střelec°: 21.12.", narozen(dne(21, 12, 1990)), znameni(strelec), true);
        radek("Střelec°: 22.11.", narozen(dne(22, 11, 1990)), znameni(strelec), false);
        radek("Střelec°: 22.12.", narozen(dne(22, 12, 1990)), znameni(strelec), false);
        radek("Štír: 24.10.", narozen(dne(24, 10, 1990)), znameni(stir), true);
        radek("Štír: 22.11.", narozen(dne(22, 11, 1990)), znameni(stir), true);
        radek("Štír: 23.10.", narozen(dne(23, 10, 1990)), znameni(stir), false);
        radek("Štír: 23.11.", narozen(dne(23, 11, 1990)), znameni(stir), false);
        radek("Býk (item 3, second in the year): 22.4.", narozen(dne(22, 4, 1990)), znameni(3), true);
        radek("Blíženci (item 2): 22.4.", narozen(dne(22, 4, 1990)), znameni(2), false);
        radek("Vodnář (item 12): 21.1.", narozen(dne(21, 1, 1990)), znameni(12), true);
        radek("Kozoroh: no date of birth", narozen(0), znameni(4), true);
        radek("Ryby: 29.2.", narozen(dne(29, 2, 2000)), znameni(8), true);
        radek("item 0 is off", narozen(dne(22, 4, 1990)), znameni(0), true);
    }
    void sign() { overradek(); }

    void nameText_data()
    {
        sloupce();
        const auto jmeno = [](const QString& text) { return kriteria([=](tkriteriafiltru& k) { k.hljmeno = text; }); };
        const tzaznam jan = jmenem(QStringLiteral("Jan"), QStringLiteral("Novák"));
        const tzaznam jana = jmenem(QStringLiteral("Jana"), QStringLiteral("Nováková"));
        radek("Nov: Jan Novák", jan, jmeno(QStringLiteral("Nov")), true);
        radek("Nov: Jana Nováková", jana, jmeno(QStringLiteral("Nov")), true);
        radek("nov: Jan Novák (case counts)", jan, jmeno(QStringLiteral("nov")), false);
        radek("nov: Jana Nováková", jana, jmeno(QStringLiteral("nov")), false);
        radek("Novak: diacritics count", jan, jmeno(QStringLiteral("Novak")), false);
        radek("Jan Novák: zero fill stands between", jan, jmeno(QStringLiteral("Jan Novák")), false);
        radek("« Novák»: the blank before the surname", jan, jmeno(QStringLiteral(" Novák")), true);
        radek("Jan: within the first name", jana, jmeno(QStringLiteral("Jan")), true);
        radek("across the joint of a full first name", jmenem(QString(50, u'a'), QStringLiteral("Novák")),
            jmeno(QStringLiteral("aa Nov")), true);
        radek("a text no record can hold", jan, jmeno(QStringLiteral("Нов")), false);
    }
    void nameText() { overradek(); }

    void addressText_data()
    {
        sloupce();
        const auto adresa = [](const QString& text) { return kriteria([=](tkriteriafiltru& k) { k.adresa = text; }); };
        const QString praha = QStringLiteral(" Praha");
        radek("« Praha»: town Praha 4",
            zaznam({ .ulice = QStringLiteral("Dlouhá 5"), .mesto = QStringLiteral("Praha 4") }), adresa(praha), true);
        radek("« Praha»: town Praha, no street", zaznam({ .mesto = QStringLiteral("Praha") }), adresa(praha), true);
        radek("« Praha»: in the street",
            zaznam({ .ulice = QStringLiteral("Nábřeží Praha"), .mesto = QStringLiteral("Brno") }), adresa(praha), true);
        radek("« Praha»: town Brno", zaznam({ .ulice = QStringLiteral("Pražská 1"), .mesto = QStringLiteral("Brno") }),
            adresa(praha), false);
        radek("« Praha»: postal code Praha",
            zaznam({ .mesto = QStringLiteral("Brno"), .psc = QStringLiteral("Praha") }), adresa(praha), true);
        radek("«Dlouhá 5 Praha»: zero fill stands between",
            zaznam({ .ulice = QStringLiteral("Dlouhá 5"), .mesto = QStringLiteral("Praha") }),
            adresa(QStringLiteral("Dlouhá 5 Praha")), false);
        radek("« 110»: start of the postal code", zaznam({ .psc = QStringLiteral("110 00") }),
            adresa(QStringLiteral(" 110")), true);
        radek("no trimming", zaznam({ .mesto = QStringLiteral("Brno") }), adresa(QStringLiteral("Brno ")), false);
    }
    void addressText() { overradek(); }

    void reminders_data()
    {
        sloupce();
        using enum tpripominani;
        const auto pripominani = [](tpripominani nar, tpripominani sv) {
            return kriteria([=](tkriteriafiltru& k) {
                k.pripnar = nar;
                k.pripsvat = sv;
            });
        };
        const auto osoba = [](bool nar, bool sv) { return zaznam({ .prnaroz = nar, .prsvat = sv }); };
        radek("birthday yes, name day no: set, unset", osoba(true, false), pripominani(pripominat, nepripominat), true);
        radek("birthday yes, name day no: set, set", osoba(true, true), pripominani(pripominat, nepripominat), false);
        radek("birthday yes, name day no: unset, unset", osoba(false, false), pripominani(pripominat, nepripominat),
            false);
        radek(
            "birthday yes, name day no: unset, set", osoba(false, true), pripominani(pripominat, nepripominat), false);
        radek("name day only: Připomínat", osoba(false, true), pripominani(bezurceni, pripominat), true);
        radek("birthday only: Nepřipomínat", osoba(true, true), pripominani(nepripominat, bezurceni), false);
    }
    void reminders() { overradek(); }

    void combinations_data()
    {
        sloupce();
        const tkriteriafiltru zenynov = kriteria([](tkriteriafiltru& k) {
            k.pohlavi = tpohlavifiltru::zena;
            k.vekvolba = tporovnani::alespon;
            k.let = 18;
            k.hljmeno = QStringLiteral("Nov");
        });
        radek("woman of 30 named Nováková",
            zaznam(
                { .jmeno = QStringLiteral("Jana"), .prijmeni = QStringLiteral("Nováková"), .datum = dne(1, 1, 1996) }),
            zenynov, true);
        radek("man of 30 named Novák",
            zaznam({ .jmeno = QStringLiteral("Jan"), .prijmeni = QStringLiteral("Novák"), .datum = dne(1, 1, 1996) }),
            zenynov, false);
        radek("girl of 10 named Nováková",
            zaznam(
                { .jmeno = QStringLiteral("Jana"), .prijmeni = QStringLiteral("Nováková"), .datum = dne(1, 1, 2016) }),
            zenynov, false);
        const tkriteriafiltru pondelistrelec = kriteria([](tkriteriafiltru& k) {
            k.denvtydnu = 1;
            k.znameni = 9;
            k.datumvolba = tporovnani::presne;
            k.datumrok = 2026;
            k.datummes = -1;
            k.datumden = -1;
        });
        radek("Monday 7.12.2026 is a Střelec", narozen(dne(7, 12, 2026)), pondelistrelec, true);
        radek("Monday 30.11.2026 is a Střelec", narozen(dne(30, 11, 2026)), pondelistrelec, true);
        radek("Monday 28.12.2026 is a Kozoroh", narozen(dne(28, 12, 2026)), pondelistrelec, false);
        radek("Monday 8.12.2025 is of another year", narozen(dne(8, 12, 2025)), pondelistrelec, false);
    }
    void combinations() { overradek(); }

    // The person's computed fields are the ones the filter judged by.
    void fillsComputedFields()
    {
        tosoba osoba;
        osoba.zaznam = zaznam({ .jmeno = QStringLiteral("Jana"), .datum = dne(10, 11, 1996) });
        QVERIFY(vyhovujefiltru(osoba, tkriteriafiltru {}, pracovnidatum));
        QCOMPARE(int(osoba.pohlavi), 2);
        QCOMPARE(osoba.roky, 30);
        QCOMPARE(osoba.mesice, 1);
        QCOMPARE(osoba.dny, 4);
    }
};

QTEST_GUILESS_MAIN(tst_vyhovujefiltru)
#include "tst_vyhovujefiltru.moc"
