/*
 * Pins the results of four functions, for the sign of the zodiac, the sex by first name, the leap
 * years since birth and the days since birth. Each tested function has a pair of slots: one fills
 * a table of rows, the other fetches a row, builds the input and compares. The functions that need
 * a person get a tosoba with just the field under test filled in, while the working date is passed
 * beside it.
 */
#include "calendar/datum.h"
#include "calendar/fakta.h"

#include <QDate>
#include <QTest>

namespace {
double datum(QDate d)
{
    return zqdate(d);
}
} // namespace

// Slots carry the names of the functions they test, so calls inside them need a leading :: to
// reach the global function instead of the slot.
class tst_fakta : public QObject
{
    Q_OBJECT

private slots:
    void znameni_data();
    void znameni();
    void urcipohlavi_data();
    void urcipohlavi();
    void prestupneroky_data();
    void prestupneroky();
    void celkemdnu_data();
    void celkemdnu();
};

void tst_fakta::znameni_data()
{
    QTest::addColumn<QDate>("den");
    QTest::addColumn<QString>("znameni");

    // Each sign from its first day; the day before belongs to the sign before it.
    struct tzacatek {
        int mesic;
        int den;
        const char* znameni;
        const char* predchozi;
    };
    const tzacatek zacatky[] = {
        {1, 21, "Vodnář", "Kozoroh"},  {2, 20, "Ryby", "Vodnář"},     {3, 21, "Beran", "Ryby"},
        {4, 22, "Býk", "Beran"},        {5, 21, "Blíženci", "Býk"},    {6, 22, "Rak", "Blíženci"},
        {7, 23, "Lev", "Rak"},          {8, 24, "Panna", "Lev"},       {9, 24, "Váhy", "Panna"},
        {10, 24, "Štír", "Váhy"},       {11, 23, "Střelec", "Štír"},   {12, 22, "Kozoroh", "Střelec"},
    };
    for (const tzacatek& z : zacatky) {
        // 2023 is a common year, but no sign starts on or next to 29 February, so the year does
        // not affect these rows. The leap day has a row of its own below.
        const QDate prvni(2023, z.mesic, z.den);
        QTest::addRow("%d.%d.", z.den, z.mesic) << prvni << QString::fromUtf8(z.znameni);
        QTest::addRow("%d.%d.", z.den - 1, z.mesic) << prvni.addDays(-1) << QString::fromUtf8(z.predchozi);
    }
    QTest::newRow("29.2.") << QDate(2024, 2, 29) << "Ryby";
    QTest::newRow("1.1.") << QDate(2024, 1, 1) << "Kozoroh";
    QTest::newRow("31.12.") << QDate(2024, 12, 31) << "Kozoroh";
    QTest::newRow("31.1.") << QDate(2024, 1, 31) << "Vodnář";
    QTest::newRow("30.12.1899") << QDate(1899, 12, 30) << "Kozoroh";
}

void tst_fakta::znameni()
{
    QFETCH(QDate, den);
    QFETCH(QString, znameni);
    QCOMPARE(::znameni(datum(den)), znameni);
}

// The expected codes are 1 and 2: an ending in "a" or "e" gives 2, an exact match with an
// exception gives 2, and the rest give 1, including the empty name.
void tst_fakta::urcipohlavi_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("pohlavi");

    QTest::newRow("Jana") << "Jana" << 2;
    QTest::newRow("Marie") << "Marie" << 2;
    QTest::newRow("Nikola") << "Nikola" << 2;
    QTest::newRow("Petr") << "Petr" << 1;
    QTest::newRow("Jiří") << "Jiří" << 1;
    // Only the lower-case "a" and "e" count as a female ending.
    QTest::newRow("JANA") << "JANA" << 1;
    QTest::newRow("René") << "René" << 1;
    QTest::newRow("koncové á") << "Rosá" << 1;
    QTest::newRow("koncová mezera") << "Jana " << 1;
    QTest::newRow("víc slov, poslední znak") << "Anna Marie" << 2;
    QTest::newRow("víc slov mužsky") << "Jana Petr" << 1;
    QTest::newRow("prázdné") << "" << 1;

    // The female exceptions, each compared as a whole and case-sensitively.
    const char* const vyjimky[] = {"Ingrid", "Marin", "Merlin", "Mervin", "Rút", "Maud", "Iris", "Ariel", "Irenej",
                                   "Mabel", "Margit", "Mildred", "Karmen", "Beatrice", "Virgin", "Marilin", "Muriel",
                                   "Miriam", "Manon", "Marion", "Joel", "Mercedes", "Ráchel", "Brit", "Bret",
                                   "Birgit", "Skarlet", "Astrid", "Katrin", "Dagmar", "Dag", "Niké", "Natanael"};
    for (const char* vyjimka : vyjimky)
        QTest::newRow(vyjimka) << QString::fromUtf8(vyjimka) << 2;
    QTest::newRow("ingrid malými") << "ingrid" << 1;
    QTest::newRow("DAGMAR velkými") << "DAGMAR" << 1;
    QTest::newRow("Rut bez čárky") << "Rut" << 1;
    // "Mari" is the beginning of Marin, Marilin and Marion, so a search by prefix would wrongly
    // give 2 here.
    QTest::newRow("část výjimky") << "Mari" << 1;
    QTest::newRow("výjimka s přívěskem") << "Ingrid Bergman" << 1;
}

void tst_fakta::urcipohlavi()
{
    QFETCH(QString, jmeno);
    QFETCH(int, pohlavi);
    // Start from the opposite of the expected value, so a result left unset shows.
    for (const std::uint8_t predtim : {std::uint8_t(0), std::uint8_t(3 - pohlavi)}) {
        tosoba osoba;
        // The name reaches the function through the record's own field, filled by textpole, so the
        // test takes in that conversion too.
        textpole(jmeno, osoba.zaznam.jmeno);
        osoba.pohlavi = predtim;
        ::urcipohlavi(osoba);
        QCOMPARE(int(osoba.pohlavi), pohlavi);
    }
}

void tst_fakta::prestupneroky_data()
{
    QTest::addColumn<QDate>("narozeni");
    QTest::addColumn<QDate>("pracovni");
    QTest::addColumn<int>("pocet");

    QTest::newRow("2000 a 2004") << QDate(2000, 3, 1) << QDate(2004, 1, 1) << 2;
    QTest::newRow("2001 až 2003") << QDate(2001, 6, 1) << QDate(2003, 6, 1) << 0;
    // Both years are leap years, yet a working year before the birth year gives 0, not a negative
    // count and not 2.
    QTest::newRow("pracovní rok před narozením") << QDate(2004, 6, 1) << QDate(2000, 6, 1) << 0;
    QTest::newRow("týž přestupný rok") << QDate(2024, 3, 1) << QDate(2024, 3, 2) << 1;
    QTest::newRow("týž běžný rok") << QDate(2023, 1, 1) << QDate(2023, 12, 31) << 0;
    QTest::newRow("přes Silvestra") << QDate(2003, 12, 31) << QDate(2004, 1, 1) << 1;
    // 1896 and 1904 count; 1900 is divisible by 100 but not by 400, so the result is 2 rather than
    // 3.
    QTest::newRow("1900 není přestupný") << QDate(1896, 1, 1) << QDate(1904, 12, 31) << 2;
    QTest::newRow("1600 až 2000") << QDate(1600, 1, 1) << QDate(2000, 1, 1) << 98;
    // Up to 9999 there are 2499 multiples of 4, less 99 multiples of 100, plus 24 multiples of
    // 400, which makes 2424.
    QTest::newRow("celý kalendář") << QDate(1, 1, 1) << QDate(9999, 12, 31) << 2424;
}

void tst_fakta::prestupneroky()
{
    QFETCH(QDate, narozeni);
    QFETCH(QDate, pracovni);
    QFETCH(int, pocet);
    tosoba osoba;
    osoba.zaznam.datum = datum(narozeni);
    QCOMPARE(::prestupneroky(osoba, datum(pracovni)), pocet);
}

void tst_fakta::celkemdnu_data()
{
    QTest::addColumn<QDate>("narozeni");
    QTest::addColumn<QDate>("pracovni");
    QTest::addColumn<int>("pocet");

    QTest::newRow("v den narození") << QDate(2000, 5, 10) << QDate(2000, 5, 10) << 0;
    QTest::newRow("den po") << QDate(2000, 5, 10) << QDate(2000, 5, 11) << 1;
    // The span from 1 January 2000 to 1 January 2001 contains 29 February, hence 366; the next row
    // has no leap day and gives 365.
    QTest::newRow("přestupný rok") << QDate(2000, 1, 1) << QDate(2001, 1, 1) << 366;
    QTest::newRow("běžný rok") << QDate(2001, 1, 1) << QDate(2002, 1, 1) << 365;
    QTest::newRow("před narozením") << QDate(2000, 5, 10) << QDate(2000, 5, 9) << -1;
    QTest::newRow("od počátku počítání") << QDate(1899, 12, 30) << QDate(9999, 12, 31) << 2958465;
}

void tst_fakta::celkemdnu()
{
    QFETCH(QDate, narozeni);
    QFETCH(QDate, pracovni);
    QFETCH(int, pocet);
    tosoba osoba;
    osoba.zaznam.datum = datum(narozeni);
    QCOMPARE(::celkemdnu(osoba, datum(pracovni)), pocet);
}

// Makes a main() around QCoreApplication, so the tests run without a display. The .moc include
// after it is required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_fakta)
#include "tst_fakta.moc"
