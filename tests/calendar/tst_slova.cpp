/*
 * Checks the pieces from which Czech sentences about dates are built: counted nouns, month and
 * weekday names, forms chosen by sex, the difference of two dates in years, months and days, and
 * the wait until the next birthday. The expected values fit together: a date difference gives
 * three numbers, the period text words them, and the birthday text words the period up to the next
 * birthday. Many rows sit at month ends and around 29 February, where borrowing days from a month
 * gives different results.
 */
#include "calendar/datum.h"
#include "calendar/slova.h"

#include <QDate>
#include <QSet>
#include <QTest>

namespace {
double datum(QDate d)
{
    return zqdate(d);
}
} // namespace

class tst_slova : public QObject
{
    Q_OBJECT

private slots:
    void tvarslova_data();
    void tvarslova();
    void nazevmesice_data();
    void nazevmesice();
    void nazevdne_data();
    void nazevdne();
    void nazvydnuserozlisidvemapismeny();
    void podlepohlavi_data();
    void podlepohlavi();
    void rozdildat_data();
    void rozdildat();
    void spocitejvek();
    void textobdobi_data();
    void textobdobi();
    void pristinarozeniny_data();
    void pristinarozeniny();
    void donarozenin_data();
    void donarozenin();
};

// The number picks one of three noun forms: 1 the first, 2 to 4 the second, anything else the
// third. With bezcisla set, the chosen form comes back without the number before it.
void tst_slova::tvarslova_data()
{
    QTest::addColumn<qint64>("pocet");
    QTest::addColumn<bool>("bezcisla");
    QTest::addColumn<QString>("jeden");
    QTest::addColumn<QString>("dvazactyri");
    QTest::addColumn<QString>("ostatni");
    QTest::addColumn<QString>("vysledek");

    QTest::newRow("1 rok") << qint64(1) << false << "rok" << "roky" << "let" << "1 rok";
    QTest::newRow("3 roky") << qint64(3) << false << "rok" << "roky" << "let" << "3 roky";
    QTest::newRow("0 let") << qint64(0) << false << "rok" << "roky" << "let" << "0 let";
    QTest::newRow("12 měsíců") << qint64(12) << false << "měsíc" << "měsíce" << "měsíců" << "12 měsíců";
    QTest::newRow("jsou bez čísla") << qint64(2) << true << "je" << "jsou" << "je" << "jsou";

    // Only 2, 3 and 4 themselves take the middle form.
    QTest::newRow("0 jiný") << qint64(0) << false << "den" << "dny" << "dnů" << "0 dnů";
    QTest::newRow("1 jeden") << qint64(1) << false << "den" << "dny" << "dnů" << "1 den";
    QTest::newRow("2 dva až čtyři") << qint64(2) << false << "den" << "dny" << "dnů" << "2 dny";
    QTest::newRow("4 dva až čtyři") << qint64(4) << false << "den" << "dny" << "dnů" << "4 dny";
    QTest::newRow("5 jiný") << qint64(5) << false << "den" << "dny" << "dnů" << "5 dnů";
    QTest::newRow("21 jiný") << qint64(21) << false << "rok" << "roky" << "let" << "21 let";
    QTest::newRow("22 jiný") << qint64(22) << false << "rok" << "roky" << "let" << "22 let";
    QTest::newRow("tečka je součástí tvaru") << qint64(3) << false << "den." << "dny." << "dnů." << "3 dny.";

    QTest::newRow("bez čísla jeden") << qint64(1) << true << "je" << "jsou" << "je" << "je";
    QTest::newRow("bez čísla jiný") << qint64(7) << true << "je" << "jsou" << "je" << "je";

    // Nothing is cut to 16 bits: 65537 would read as 1 and 65538 as 2.
    QTest::newRow("70000 let") << qint64(70000) << false << "rok" << "roky" << "let" << "70000 let";
    QTest::newRow("65537 není 1") << qint64(65537) << false << "rok" << "roky" << "let" << "65537 let";
    QTest::newRow("65538 není 2") << qint64(65538) << false << "den" << "dny" << "dnů" << "65538 dnů";
}

void tst_slova::tvarslova()
{
    QFETCH(qint64, pocet);
    QFETCH(bool, bezcisla);
    QFETCH(QString, jeden);
    QFETCH(QString, dvazactyri);
    QFETCH(QString, ostatni);
    QFETCH(QString, vysledek);
    // The flag is the second column but the last argument, so keep the two orders apart when
    // adding rows.
    QCOMPARE(::tvarslova(pocet, jeden, dvazactyri, ostatni, bezcisla), vysledek);
}

void tst_slova::nazevmesice_data()
{
    QTest::addColumn<int>("mesic");
    QTest::addColumn<QString>("nazev");
    const char* const nazvy[] = {"ledna", "února", "března", "dubna", "května", "června",
                                 "července", "srpna", "září", "října", "listopadu", "prosince"};
    // Months count from 1 and the array from 0, hence m - 1. The names are in the genitive, as
    // used after a day number: "5. ledna".
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("%d", m) << m << QString::fromUtf8(nazvy[m - 1]);
}

void tst_slova::nazevmesice()
{
    QFETCH(int, mesic);
    QFETCH(QString, nazev);
    QCOMPARE(::nazevmesice(mesic), nazev);
}

// Row labels give the weekday in its basic form, while the expected text is the form used after a
// preposition, so "středa" expects "středu".
void tst_slova::nazevdne_data()
{
    QTest::addColumn<QDate>("den");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("neděle") << QDate(2024, 6, 2) << "neděli";
    QTest::newRow("pondělí") << QDate(2024, 6, 3) << "pondělí";
    QTest::newRow("úterý") << QDate(2024, 6, 4) << "úterý";
    QTest::newRow("středa") << QDate(2024, 6, 5) << "středu";
    QTest::newRow("čtvrtek") << QDate(2024, 6, 6) << "čtvrtek";
    QTest::newRow("pátek") << QDate(2024, 6, 7) << "pátek";
    QTest::newRow("sobota") << QDate(2024, 6, 8) << "sobotu";
    QTest::newRow("počátek počítání 30.12.1899") << QDate(1899, 12, 30) << "sobotu";
    QTest::newRow("29.2.2000") << QDate(2000, 2, 29) << "úterý";
}

void tst_slova::nazevdne()
{
    QFETCH(QDate, den);
    QFETCH(QString, nazev);
    QCOMPARE(::nazevdne(datum(den)), nazev);
}

// Guards a rule that another tool relies on: renaming a day so that two share their first two
// letters would make that search ambiguous.
void tst_slova::nazvydnuserozlisidvemapismeny()
{
    // The day-of-week tool finds a weekday by the first two letters of its name.
    QSet<QString> zacatky;
    // 2 June 2024 is a Sunday, so adding 0 to 6 days meets each weekday once. The set drops
    // duplicates, and a shared beginning would leave fewer than seven.
    for (int i = 0; i < 7; ++i)
        zacatky.insert(::nazevdne(datum(QDate(2024, 6, 2).addDays(i))).left(2));
    QCOMPARE(zacatky.size(), 7);
}

// Just the value 1 selects the first form; 0 and 3 get the second, the same as 2.
void tst_slova::podlepohlavi_data()
{
    QTest::addColumn<int>("pohlavi");
    QTest::addColumn<QString>("tvar");
    QTest::newRow("muž") << 1 << "narodil";
    QTest::newRow("žena") << 2 << "narodila";
    QTest::newRow("neurčeno") << 0 << "narodila";
    QTest::newRow("jiná hodnota") << 3 << "narodila";
}

void tst_slova::podlepohlavi()
{
    QFETCH(int, pohlavi);
    QFETCH(QString, tvar);
    QCOMPARE(::podlepohlavi(QStringLiteral("narodil"), QStringLiteral("narodila"), std::uint8_t(pohlavi)), tvar);
}

// When the day of the month falls short, the days come from the month before the later date: 15
// March 2000 to 10 March 2001 gives 10 - 15 + 28 = 23 days, and the borrowed month leaves 11
// months and 0 years.
void tst_slova::rozdildat_data()
{
    QTest::addColumn<QDate>("drivejsi");
    QTest::addColumn<QDate>("pozdejsi");
    QTest::addColumn<int>("roky");
    QTest::addColumn<int>("mesice");
    QTest::addColumn<int>("dny");

    // Day 31 does not exist in the borrowed February, so it counts as the 28th: 1 + 28 - 28 = 1
    // day, and not a negative number.
    QTest::newRow("31. den před 28denním únorem") << QDate(2000, 1, 31) << QDate(2001, 3, 1) << 1 << 1 << 1;
    QTest::newRow("skoro rok") << QDate(2000, 3, 15) << QDate(2001, 3, 10) << 0 << 11 << 23;
    QTest::newRow("přes Nový rok") << QDate(2026, 12, 14) << QDate(2027, 1, 1) << 0 << 0 << 18;
    QTest::newRow("týž den") << QDate(2001, 5, 17) << QDate(2001, 5, 17) << 0 << 0 << 0;
    QTest::newRow("celé roky") << QDate(1970, 5, 10) << QDate(2000, 5, 10) << 30 << 0 << 0;
    QTest::newRow("den před výročím") << QDate(1970, 5, 10) << QDate(2000, 5, 9) << 29 << 11 << 29;
    // The borrowed month is February of the later date's year.
    QTest::newRow("přestupný únor stačí") << QDate(2004, 1, 28) << QDate(2004, 3, 1) << 0 << 1 << 2;
    QTest::newRow("přestupný únor nestačí") << QDate(2004, 1, 30) << QDate(2004, 3, 1) << 0 << 1 << 1;
    QTest::newRow("běžný únor") << QDate(2003, 1, 28) << QDate(2003, 3, 1) << 0 << 1 << 1;
    QTest::newRow("únor pozdějšího roku, běžný") << QDate(2000, 1, 28) << QDate(2001, 3, 1) << 1 << 1 << 1;
    QTest::newRow("únor pozdějšího roku, přestupný") << QDate(2003, 1, 28) << QDate(2004, 3, 1) << 1 << 1 << 2;
    QTest::newRow("31. před 30denním měsícem") << QDate(2001, 3, 31) << QDate(2001, 5, 1) << 0 << 1 << 1;
    QTest::newRow("vypůjčený prosinec") << QDate(2000, 12, 25) << QDate(2001, 1, 5) << 0 << 0 << 11;
    // One day short of the 29th: January lends 31 days, 28 - 29 + 31 = 30, and the months drop to
    // 11, the years from 23 to 22.
    QTest::newRow("narozen 29.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << 22 << 11 << 30;
    // Dates in the wrong order are not swapped. Days and months are still borrowed up to positive
    // values, so just the years turn negative: -2 years, 11 months and 30 days.
    QTest::newRow("pozdější před dřívějším") << QDate(2001, 1, 2) << QDate(2000, 1, 1) << -2 << 11 << 30;
}

void tst_slova::rozdildat()
{
    QFETCH(QDate, drivejsi);
    QFETCH(QDate, pozdejsi);
    QFETCH(int, roky);
    QFETCH(int, mesice);
    QFETCH(int, dny);
    // The results come back through references, and no row expects -99, so an output left
    // unwritten would show.
    int r = -99;
    int m = -99;
    int d = -99;
    ::rozdildat(datum(drivejsi), datum(pozdejsi), r, m, d);
    QCOMPARE(r, roky);
    QCOMPARE(m, mesice);
    QCOMPARE(d, dny);
}

// The age is written into the person's own fields, taking the birth date from the record. The
// numbers are those of the day before the thirtieth anniversary in the rows above.
void tst_slova::spocitejvek()
{
    tosoba osoba;
    osoba.zaznam.datum = datum(QDate(1970, 5, 10));
    ::spocitejvek(osoba, datum(QDate(2000, 5, 9)));
    QCOMPARE(osoba.roky, 29);
    QCOMPARE(osoba.mesice, 11);
    QCOMPARE(osoba.dny, 29);
}

// Parts equal to zero are left out, the last remaining part is joined with "a" and earlier ones
// with a comma, and a full stop ends the text.
void tst_slova::textobdobi_data()
{
    QTest::addColumn<qint64>("roky");
    QTest::addColumn<qint64>("mesice");
    QTest::addColumn<qint64>("dny");
    QTest::addColumn<QString>("text");

    QTest::newRow("vše") << qint64(30) << qint64(2) << qint64(5) << "30 let, 2 měsíce a 5 dnů.";
    QTest::newRow("bez měsíců") << qint64(30) << qint64(0) << qint64(5) << "30 let a 5 dnů.";
    QTest::newRow("bez dnů") << qint64(30) << qint64(2) << qint64(0) << "30 let a 2 měsíce.";
    QTest::newRow("jen rok") << qint64(1) << qint64(0) << qint64(0) << "1 rok.";
    QTest::newRow("po jednom") << qint64(1) << qint64(1) << qint64(1) << "1 rok, 1 měsíc a 1 den.";
    QTest::newRow("bez roků") << qint64(0) << qint64(11) << qint64(23) << "11 měsíců a 23 dnů.";
    QTest::newRow("jen dny") << qint64(0) << qint64(0) << qint64(4) << "4 dny.";
    QTest::newRow("jen měsíce") << qint64(0) << qint64(3) << qint64(0) << "3 měsíce.";
    // With nothing to name, the text is empty, without even the full stop.
    QTest::newRow("nic") << qint64(0) << qint64(0) << qint64(0) << "";
    QTest::newRow("70000 let") << qint64(70000) << qint64(0) << qint64(0) << "70000 let.";
}

void tst_slova::textobdobi()
{
    QFETCH(qint64, roky);
    QFETCH(qint64, mesice);
    QFETCH(qint64, dny);
    QFETCH(QString, text);
    QCOMPARE(::textobdobi(roky, mesice, dny), text);
}

// The result is the first anniversary on or after the reference date, so a birthday falling on
// that very day is returned and not moved on by a year.
void tst_slova::pristinarozeniny_data()
{
    QTest::addColumn<QDate>("narozeni");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QDate>("rozeniny");

    QTest::newRow("letos později") << QDate(1990, 12, 24) << QDate(2020, 12, 14) << QDate(2020, 12, 24);
    QTest::newRow("dnes") << QDate(1990, 12, 24) << QDate(2020, 12, 24) << QDate(2020, 12, 24);
    QTest::newRow("včera byly") << QDate(1990, 12, 24) << QDate(2020, 12, 25) << QDate(2021, 12, 24);
    QTest::newRow("dřívější měsíc") << QDate(1990, 3, 5) << QDate(2021, 4, 1) << QDate(2022, 3, 5);
    // Someone born on 29 February celebrates on 28 February in a common year.
    QTest::newRow("29.2. do běžného roku") << QDate(2000, 2, 29) << QDate(2022, 3, 1) << QDate(2023, 2, 28);
    QTest::newRow("29.2. v den 28.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << QDate(2023, 2, 28);
    QTest::newRow("29.2. do přestupného roku") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << QDate(2024, 2, 29);
    // 2024 has a 29 February, so on 28 February the birthday is still a day ahead.
    QTest::newRow("29.2. v přestupném roce") << QDate(2000, 2, 29) << QDate(2024, 2, 28) << QDate(2024, 2, 29);
}

void tst_slova::pristinarozeniny()
{
    QFETCH(QDate, narozeni);
    QFETCH(QDate, reference);
    QFETCH(QDate, rozeniny);
    // Converted back to QDate, so a mismatch is printed as dates and not as day numbers.
    QCOMPARE(naqdate(::pristinarozeniny(datum(narozeni), datum(reference))), rozeniny);
}

void tst_slova::donarozenin_data()
{
    QTest::addColumn<QDate>("narozeni");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QString>("text");

    // Used instead of a period when the birthday is the reference day itself, where the remaining
    // time would be zero.
    const QString prani = QStringLiteral("Dnes máš narozeniny, všechno nejlepší.");
    QTest::newRow("za 10 dnů") << QDate(1990, 12, 24) << QDate(2020, 12, 14) << "10 dnů.";
    QTest::newRow("dnes") << QDate(1990, 12, 24) << QDate(2020, 12, 24) << prani;
    // From 25 December 2020 to 24 December 2021: one day short of a year, with November lending 30
    // days, so 24 - 25 + 30 = 29.
    QTest::newRow("den po") << QDate(1990, 12, 24) << QDate(2020, 12, 25) << "11 měsíců a 29 dnů.";
    QTest::newRow("měsíce a dny") << QDate(1980, 3, 5) << QDate(2021, 1, 2) << "2 měsíce a 3 dny.";
    QTest::newRow("zítra") << QDate(1980, 3, 5) << QDate(2021, 3, 4) << "1 den.";
    QTest::newRow("29.2. slaví 28.2.") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << prani;
    QTest::newRow("29.2. den předem") << QDate(2000, 2, 29) << QDate(2023, 2, 27) << "1 den.";
    // The next birthday is 29 February 2024, because that year is a leap year: 11 months lead to 1
    // February and 28 days remain.
    QTest::newRow("29.2. po 28.2.") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << "11 měsíců a 28 dnů.";
    QTest::newRow("29.2. v přestupném roce") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << prani;
    // The birth year plays no part: the next 10 June after 1 June 2020 is 9 days away, although
    // the birth lies in 2030.
    QTest::newRow("narozen po pracovním datu") << QDate(2030, 6, 10) << QDate(2020, 6, 1) << "9 dnů.";
}

void tst_slova::donarozenin()
{
    QFETCH(QDate, narozeni);
    QFETCH(QDate, reference);
    QFETCH(QString, text);
    QCOMPARE(::donarozenin(datum(narozeni), datum(reference)), text);
}

QTEST_GUILESS_MAIN(tst_slova)
#include "tst_slova.moc"
