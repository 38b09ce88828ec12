/*
 * Tests the reminders of birthdays and name days, from building the lines to storing which ones
 * were dismissed. sestavpripominky is tested on records in memory, while nactipripominky and
 * ulozodmitnute work on a data file that the tests write and compare byte for byte. A line carries
 * a tag with the person's id, the kind of occasion and the dismissed mark; setting that mark and
 * passing the lines to ulozodmitnute stores the flag. A later nactipripominky clears it once the
 * occasion has left its window.
 */
#include "calendar/datum.h"
#include "reminders/pripominky.h"
#include "store/databaze.h"
#include "support/pracovnislozka.h"

#include <QTest>

#include <cstring>

// Makes the enum usable as a data column in kolobehpriznaku_data. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(tdruhpripominky)

namespace {

// Filled by position in braces throughout, so the order of the fields matters. An empty {} for a
// date leaves it invalid, which zaznam() stores as no date.
struct tnastaveniosoby {
    QDate narozeni;
    QDate svatek;
    bool prnaroz = true;
    bool prsvat = true;
    bool pripomenutonaroz = false;
    bool pripomenutosvat = false;
};

tzaznam zaznam(const QString& jmeno, const QString& prijmeni, const tnastaveniosoby& o, std::int32_t id = 1)
{
    tzaznam z;
    textpole(jmeno, z.jmeno);
    textpole(prijmeni, z.prijmeni);
    // 0 stands for no date, here and for the name day below.
    z.datum = o.narozeni.isValid() ? zqdate(o.narozeni) : 0;
    z.svatek = o.svatek.isValid() ? zqdate(o.svatek) : 0;
    z.id = id;
    z.prnaroz = o.prnaroz;
    z.prsvat = o.prsvat;
    z.pripomenutonaroz = o.pripomenutonaroz;
    z.pripomenutosvat = o.pripomenutosvat;
    return z;
}

// The limits are stored in one byte each, so only 0 to 255 survive the cast; 256 would become 0.
tnastaveni limity(int narozeniny, int svatky)
{
    tnastaveni n;
    n.pocetdnunar = static_cast<std::uint8_t>(narozeniny);
    n.pocetdnusv = static_cast<std::uint8_t>(svatky);
    return n;
}

QStringList texty(const std::vector<tradekpripominky>& radky)
{
    QStringList t;
    for (const auto& r : radky)
        t << r.text;
    return t;
}

// The records as they lie in memory, which is also what zapisdatabazi writes, so the file can be
// compared with expected records directly.
QByteArray bajty(const std::vector<tzaznam>& zaznamy)
{
    return QByteArray(
        reinterpret_cast<const char*>(zaznamy.data()), static_cast<qsizetype>(zaznamy.size() * sizeof(tzaznam)));
}

// Callers create a tpracovnislozka before writing the data file.
void zapisdatabazi(const std::vector<tzaznam>& zaznamy)
{
    zapissoubor(datovysoubor, bajty(zaznamy));
}

// Reads the records anew on each call, so it shows what was stored and not what a test holds in
// memory.
tzaznam ulozeny(int index)
{
    return nactizaznamy().at(static_cast<size_t>(index));
}

} // namespace

class tst_pripominky : public QObject {
    Q_OBJECT

private slots:
    void radkyosoby_data();
    void radkyosoby();
    void textoveporadi();
    void jmenoprvni();
    void konciprvnimbezjmena();
    void kolobehpriznaku_data();
    void kolobehpriznaku();
    void druhzeznackynezetextu();
    void bezodmitnutychnicnezapisuje();
    void bezdatovehosouboru();
};

void tst_pripominky::radkyosoby_data()
{
    QTest::addColumn<QDate>("narozeni");
    QTest::addColumn<QDate>("svatek");
    QTest::addColumn<bool>("prnaroz");
    QTest::addColumn<bool>("prsvat");
    QTest::addColumn<bool>("odmitnuto");
    QTest::addColumn<QDate>("dnes");
    QTest::addColumn<int>("pocetdnunar");
    QTest::addColumn<int>("pocetdnusv");
    QTest::addColumn<QStringList>("radky");

    const QDate eva(1983, 12, 17);
    const QDate evasvatek(1900, 12, 24);
    const QDate dnes(2026, 12, 14);
    // From 14 December the birthday is 3 days off and the name day 10. Each kind has its own
    // limit, and the name day sits exactly on its limit of 10.
    QTest::newRow("both occasions ahead")
        << eva << evasvatek << true << true << false << dnes << 5 << 10
        << QStringList { "17. prosince Malá Eva 43 let", "24. prosince Malá Eva svátek" };
    // The lines are sorted as text, and "Dnes" comes after the digits, so today's occasion ends up
    // last.
    QTest::newRow("birthday today stands below the day numbers")
        << eva << evasvatek << true << true << false << QDate(2026, 12, 17) << 5 << 10
        << QStringList { "24. prosince Malá Eva svátek", "Dnes Malá Eva 43 let" };
    QTest::newRow("name day today") << eva << QDate(1900, 12, 14) << false << true << false << dnes << 5 << 5
                                    << QStringList { "Dnes Malá Eva svátek" };
    // The limit is inclusive: 5 days ahead is listed, 6 days ahead in the next row is not.
    QTest::newRow("birthday at the limit") << QDate(1983, 12, 19) << QDate() << true << false << false << dnes << 5 << 5
                                           << QStringList { "19. prosince Malá Eva 43 let" };
    QTest::newRow("birthday a day past the limit")
        << QDate(1983, 12, 20) << QDate() << true << false << false << dnes << 5 << 5 << QStringList {};
    QTest::newRow("name day past its own limit") << eva << evasvatek << true << true << false << dnes << 5 << 9
                                                 << QStringList { "17. prosince Malá Eva 43 let" };
    // The age is the one reached on the coming birthday, 2027 - 1990 = 37, and not one counted
    // from the working year.
    QTest::newRow("over new year: the age of the next year")
        << QDate(1990, 1, 2) << QDate() << true << false << false << QDate(2026, 12, 30) << 5 << 5
        << QStringList { "2. ledna Malá Eva 37 let" };
    // Czech changes the noun with the number: 1 rok, 2 roky, but 43 let.
    QTest::newRow("one year") << QDate(2025, 12, 16) << QDate() << true << false << false << dnes << 5 << 5
                              << QStringList { "16. prosince Malá Eva 1 rok" };
    QTest::newRow("two years") << QDate(2024, 12, 16) << QDate() << true << false << false << dnes << 5 << 5
                               << QStringList { "16. prosince Malá Eva 2 roky" };
    // The distance is counted to 28.2.2027, two days away and just inside the limit, but the line
    // still shows the real date, 29. února.
    QTest::newRow("29.2. counts on 28.2. of a common year")
        << QDate(2000, 2, 29) << QDate() << true << false << false << QDate(2027, 2, 26) << 2 << 5
        << QStringList { "29. února Malá Eva 27 let" };
    QTest::newRow("29.2. today in a common year")
        << QDate(2000, 2, 29) << QDate() << true << false << false << QDate(2027, 2, 28) << 0 << 5
        << QStringList { "Dnes Malá Eva 27 let" };
    // The next 17 December comes a year before the birth, so the birthday is left out while the
    // name day is still listed.
    QTest::newRow("working date before the birth: no birthday yet")
        << QDate(2027, 12, 17) << evasvatek << true << true << false << dnes << 5 << 10
        << QStringList { "24. prosince Malá Eva svátek" };
    // The coming occasion would be age 0, and birthdays are listed from age 1.
    QTest::newRow("the day of birth itself is no birthday")
        << QDate(2026, 12, 17) << QDate() << true << false << false << dnes << 5 << 5 << QStringList {};
    QTest::newRow("reminders off") << eva << evasvatek << false << false << false << dnes << 5 << 10 << QStringList {};
    // With 29221 as 1.1.1980, day number 0 would be 30.12.1899, two days after this working date
    // and inside the limit. The row thus checks that 0 is taken as no date; the next row does the
    // same for the name day.
    QTest::newRow("reminder on without a birth date")
        << QDate() << evasvatek << true << false << false << QDate(2026, 12, 28) << 5 << 10 << QStringList {};
    QTest::newRow("reminder on without a name day")
        << eva << QDate() << false << true << false << QDate(2026, 12, 28) << 5 << 10 << QStringList {};
    QTest::newRow("dismissed inside the window")
        << eva << evasvatek << true << true << true << dnes << 5 << 10 << QStringList {};
    QTest::newRow("limit 0 lists today only") << eva << evasvatek << true << true << false << QDate(2026, 12, 17) << 0
                                              << 0 << QStringList { "Dnes Malá Eva 43 let" };
    // The occasions are 212 and 213 days away, more than a signed byte could hold, so the limit
    // has to be read as unsigned.
    QTest::newRow("limit 255") << QDate(1983, 8, 1) << QDate(1900, 8, 2) << true << true << false << QDate(2026, 1, 1)
                               << 255 << 255 << QStringList { "1. srpna Malá Eva 43 let", "2. srpna Malá Eva svátek" };
}

void tst_pripominky::radkyosoby()
{
    QFETCH(QDate, narozeni);
    QFETCH(QDate, svatek);
    QFETCH(bool, prnaroz);
    QFETCH(bool, prsvat);
    QFETCH(bool, odmitnuto);
    QFETCH(QDate, dnes);
    QFETCH(int, pocetdnunar);
    QFETCH(int, pocetdnusv);
    QFETCH(QStringList, radky);

    // One column sets both dismissed flags. The id 7 differs from the default 1, so the check
    // below shows that it really comes from the record.
    const tzaznam eva = zaznam("Eva", "Malá", { narozeni, svatek, prnaroz, prsvat, odmitnuto, odmitnuto }, 7);
    const tpripominky p = sestavpripominky({ eva }, zqdate(dnes), limity(pocetdnunar, pocetdnusv));
    QCOMPARE(texty(p.radky), radky);
    for (const auto& r : p.radky) {
        QCOMPARE(r.znacka.osoba.id, 7);
        QCOMPARE(r.znacka.osoba.pripomenuto, 0);
        // The text can decide here because the person is fixed and her birthday lines end in rok,
        // roky or let.
        QCOMPARE(r.znacka.druh, r.text.endsWith("svátek") ? tdruhpripominky::svatek : tdruhpripominky::narozeniny);
    }
    // The only row with flags set has both occasions inside their windows, so no flag is due to be
    // cleared.
    QVERIFY(p.uvolnene.empty());
}

void tst_pripominky::textoveporadi()
{
    const QDate dnes(2026, 12, 30);
    const std::vector<tzaznam> zaznamy {
        zaznam("Jan", "Zeman", { QDate(1980, 1, 3), {}, true, false }, 1),
        zaznam("Eva", "Bílá", { QDate(1980, 12, 30), {}, true, false }, 2),
        zaznam("Petr", "Adam", { {}, QDate(1900, 12, 31), false, true }, 3),
        zaznam("Ota", "bílý", { QDate(1980, 12, 31), {}, true, false }, 4),
        zaznam("Ida", "Cyril", { QDate(1980, 12, 31), {}, true, false }, 5),
    };
    // Day numbers before "Dnes", by text not by date, and case does not count.
    const tpripominky p = sestavpripominky(zaznamy, zqdate(dnes), limity(10, 10));
    // "3. ledna" is four days away and "31. prosince" only one, yet it leads because the text
    // decides. The small "bílý" still stands between Adam and Cyril.
    QCOMPARE(texty(p.radky),
        (QStringList { "3. ledna Zeman Jan 47 let", "31. prosince Adam Petr svátek", "31. prosince bílý Ota 46 let",
            "31. prosince Cyril Ida 46 let", "Dnes Bílá Eva 46 let" }));
}

void tst_pripominky::jmenoprvni()
{
    tnastaveni n = limity(5, 10);
    n.jmenoprvni = true;
    const tzaznam eva = zaznam("Eva", "Malá", { QDate(1983, 12, 17), QDate(1900, 12, 24) });
    QCOMPARE(texty(sestavpripominky({ eva }, zqdate(QDate(2026, 12, 14)), n).radky),
        (QStringList { "17. prosince Eva Malá 43 let", "24. prosince Eva Malá svátek" }));
}

void tst_pripominky::konciprvnimbezjmena()
{
    // A walk through the ids ends at the first record without a first name.
    const tnastaveniosoby o { QDate(1980, 12, 15), {}, true, false };
    // All three share the same birthday and settings, so Eva is missing only because the record
    // before her has no first name.
    const std::vector<tzaznam> zaznamy { zaznam("Jan", "A", o, 1), zaznam("", "B", o, 2), zaznam("Eva", "C", o, 3) };
    const tpripominky p = sestavpripominky(zaznamy, zqdate(QDate(2026, 12, 14)), limity(5, 5));
    QCOMPARE(texty(p.radky), QStringList { "15. prosince A Jan 46 let" });
}

void tst_pripominky::kolobehpriznaku_data()
{
    QTest::addColumn<tdruhpripominky>("druh");
    QTest::newRow("birthday") << tdruhpripominky::narozeniny;
    QTest::newRow("name day") << tdruhpripominky::svatek;
}

void tst_pripominky::kolobehpriznaku()
{
    QFETCH(tdruhpripominky, druh);
    const tpracovnislozka slozka;
    const bool narozeniny = druh == tdruhpripominky::narozeniny;
    // The occasion on 17 December, the other reminder on but far away.
    const tnastaveniosoby o { narozeniny ? QDate(1983, 12, 17) : QDate(1983, 6, 1),
        narozeniny ? QDate(1900, 6, 1) : QDate(1900, 12, 17), true, true };
    // The person under test comes second, with id 2, so storing a flag in the first record by
    // mistake would show.
    const std::vector<tzaznam> puvodni { zaznam("Jan", "Novák", { QDate(1970, 1, 1), {}, false, false }, 1),
        zaznam("Eva", "Malá", o, 2) };
    zapisdatabazi(puvodni);
    const QByteArray cisty = obsahsouboru(datovysoubor);
    // With a limit of 5, 17 December is 3, 2 and 0 days from the 14th, 15th and 17th, all inside
    // the window. From the 18th it is 364 days away and outside.
    const auto na = [](int d) { return zqdate(QDate(2026, 12, d)); };
    const tnastaveni n = limity(5, 5);

    // Inside the window: listed at every run, nothing written.
    std::vector<tradekpripominky> radky = nactipripominky(na(14), n);
    QCOMPARE(radky.size(), size_t(1));
    QCOMPARE(radky[0].znacka.druh, druh);
    QCOMPARE(radky[0].znacka.osoba.id, 2);
    QCOMPARE(obsahsouboru(datovysoubor), cisty);
    QCOMPARE(nactipripominky(na(14), n).size(), size_t(1));

    // Dismissed: the flag is stored and nothing else changes.
    radky[0].znacka.osoba.pripomenuto = 1;
    ulozodmitnute(radky);
    // The expected file differs from the original in one flag of the second record, so the byte
    // comparison also proves that the other flag and the other person are untouched.
    std::vector<tzaznam> ocekavane = puvodni;
    (narozeniny ? ocekavane[1].pripomenutonaroz : ocekavane[1].pripomenutosvat) = 1;
    QCOMPARE(obsahsouboru(datovysoubor), bajty(ocekavane));

    // Not listed while the occasion stays inside its window.
    QVERIFY(nactipripominky(na(15), n).empty());
    QVERIFY(nactipripominky(na(17), n).empty());
    QCOMPARE(obsahsouboru(datovysoubor), bajty(ocekavane));

    // Out of the window: the flag is cleared, so the next occasion is listed.
    QVERIFY(nactipripominky(na(18), n).empty());
    // Reading the reminders wrote to the file here: the flag is gone and the bytes are the
    // original ones again.
    QCOMPARE(obsahsouboru(datovysoubor), cisty);
    // Five days before the next 17 December, on the limit, the same occasion is listed again.
    QCOMPARE(nactipripominky(zqdate(QDate(2027, 12, 12)), n).size(), size_t(1));
}

void tst_pripominky::druhzeznackynezetextu()
{
    const tpracovnislozka slozka;
    // The birthday line of Nesvátek holds the word "svátek"; the tag decides.
    zapisdatabazi({ zaznam("Jan", "Nesvátek", { QDate(1983, 12, 17), QDate(1900, 6, 1), true, true }, 1),
        zaznam("Eva", "Malá", { QDate(1983, 12, 16), QDate(1900, 12, 18), true, true }, 2) });
    std::vector<tradekpripominky> radky = nactipripominky(zqdate(QDate(2026, 12, 14)), limity(5, 5));
    QCOMPARE(texty(radky),
        (QStringList {
            "16. prosince Malá Eva 43 let", "17. prosince Nesvátek Jan 43 let", "18. prosince Malá Eva svátek" }));
    for (auto& r : radky)
        r.znacka.osoba.pripomenuto = 1;
    ulozodmitnute(radky);

    // Only the birthday of the first person was listed, so only that flag may be set. Judging the
    // kind by the word in the surname would set the name day flag instead.
    QCOMPARE(ulozeny(0).pripomenutonaroz, 1);
    QCOMPARE(ulozeny(0).pripomenutosvat, 0);
    // Both lines of the second person go into one record, so storing one flag must not undo the
    // other.
    QCOMPARE(ulozeny(1).pripomenutonaroz, 1);
    QCOMPARE(ulozeny(1).pripomenutosvat, 1);
}

void tst_pripominky::bezodmitnutychnicnezapisuje()
{
    const tpracovnislozka slozka;
    zapisdatabazi({ zaznam("Eva", "Malá", { QDate(1983, 12, 17), {}, true, false }, 1) });
    const QByteArray pred = obsahsouboru(datovysoubor);
    const auto radky = nactipripominky(zqdate(QDate(2026, 12, 14)), limity(5, 5));
    QCOMPARE(radky.size(), size_t(1));
    // The line is passed on with its dismissed mark still 0, so the file must keep its content.
    ulozodmitnute(radky);
    QCOMPARE(obsahsouboru(datovysoubor), pred);
}

void tst_pripominky::bezdatovehosouboru()
{
    const tpracovnislozka slozka;
    QVERIFY(nactipripominky(zqdate(QDate(2026, 12, 14)), limity(5, 5)).empty());
    // Asking for reminders without a data file gives an empty list and must not create the file.
    QVERIFY(!databazeexistuje());
}

QTEST_GUILESS_MAIN(tst_pripominky)
#include "tst_pripominky.moc"
