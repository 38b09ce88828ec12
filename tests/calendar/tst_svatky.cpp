/*
 * Tests reading the name-day calendar, finding the text for a date, finding the dates for a name
 * and matching a name within one line. Slots that need a calendar first create a tpracovnislozka,
 * then put the shipped file or generated bytes there, and then call the tested functions, which
 * take no path. Failures come from leaving the file out or from installing a file layer that
 * throws, and must stay distinct from a calendar that merely holds no matching line.
 */
#include "calendar/datum.h"
#include "calendar/svatky.h"
#include "store/chyba.h"
#include "store/soubory.h"
#include "support/pracovnislozka.h"

#include <QDate>
#include <QMap>
#include <QTest>

#include <memory>

namespace {

// Twelve months of 31 lines each, so a date's line is (month - 1) * 31 + day. For 1 March that is
// 2 * 31 + 1 = 63 in any year.
constexpr int radkukalendare = 372;

double datum(int rok, int mesic, int den)
{
    return slozdatum(rok, mesic, den);
}

// A calendar file of `pocet` CR LF lines, empty but for the given ones (numbered from 1).
QByteArray kalendar(const QMap<int, QByteArray>& radky, int pocet = radkukalendare)
{
    QByteArray obsah;
    // value() yields an empty array for a number not in the map, so the line keeps its CR LF and
    // later lines their numbers.
    for (int i = 1; i <= pocet; ++i)
        obsah += radky.value(i) + "\r\n";
    return obsah;
}

// Every line names its own number, so a wrong line is plain to see.
QByteArray ocislovanykalendar(int pocet = radkukalendare)
{
    QMap<int, QByteArray> radky;
    for (int i = 1; i <= pocet; ++i)
        radky.insert(i, "r" + QByteArray::number(i));
    return kalendar(radky, pocet);
}

// A file layer on which svatky.txt cannot be opened, or opens and then fails to read.
class tnecitelnysoubor final : public tsoubor
{
public:
    // Not zero, because an empty file is a valid calendar without lines and gives no reason to
    // reach the failure in cti.
    qint64 velikost() override { return 100; }
    void cti(qint64, char*, qint64) override { throw tchybasouboru(QStringLiteral("Input/output error")); }
    void zapis(qint64, const char*, qint64) override { throw tchybasouboru(QStringLiteral("Bad file descriptor")); }
    void zkrat(qint64) override {}
    void synchronizuj() override {}
    void zavri() override {}
};

// Registers itself as the file layer and passes nullptr on destruction, so the raw pointer does
// not outlive the object. The end of a copy would clear the registration while the original still
// lived, hence no copying.
class tnecitelnedisky final : public tsouborovysystem
{
public:
    explicit tnecitelnedisky(bool selzeotevreni)
        : m_selzeotevreni(selzeotevreni)
    {
        nastavsoubory(this);
    }
    ~tnecitelnedisky() override { nastavsoubory(nullptr); }
    tnecitelnedisky(const tnecitelnedisky&) = delete;
    tnecitelnedisky& operator=(const tnecitelnedisky&) = delete;

    std::unique_ptr<tsoubor> otevri(const QString&, totevreni) override
    {
        if (m_selzeotevreni)
            throw tchybasouboru(QStringLiteral("Permission denied"));
        return std::make_unique<tnecitelnysoubor>();
    }
    bool existuje(const QString&) override { return true; }
    void prejmenuj(const QString&, const QString&) override {}
    void smaz(const QString&) override {}
    void synchronizujslozku(const QString&) override {}

private:
    bool m_selzeotevreni;
};

const QString prestupnaveta =
    QStringLiteral("Bohužel máš narozeniny jen jednou za 4 roky, tak to vždycky pořádně oslav.");

} // namespace

// Qt Test runs a slot once per row of the table its _data partner builds. The slots share names
// with the tested free functions, so the calls need the leading :: or they would resolve to the
// member slot.
class tst_svatky : public QObject
{
    Q_OBJECT

private slots:
    void dodanysoubor();
    void dodanysvatekdne_data();
    void dodanysvatekdne();
    void dodanysvatkyjmena_data();
    void dodanysvatkyjmena();

    void nactisvatky_data();
    void nactisvatky();
    void svatekdne_data();
    void svatekdne();
    void kratkysoubor();
    void chybejicisoubor();
    void necitelnysoubor_data();
    void necitelnysoubor();

    void svatkyjmena_data();
    void svatkyjmena();
    void jmenovradku_data();
    void jmenovradku();
};

void tst_svatky::dodanysoubor()
{
    const tpracovnislozka slozka;
    slozka.pridejdatovysoubor(souborsvatku);
    const QByteArray obsah = obsahsouboru(souborsvatku);

    // 372 lines, each ended by CR LF, with no other CR or LF and no Ctrl-Z.
    QCOMPARE(obsah.count("\r\n"), radkukalendare);
    QVERIFY(obsah.endsWith("\r\n"));
    // With the CR LF pairs taken out first, any CR or LF still found must be a stray one.
    QByteArray bezkoncu = obsah;
    bezkoncu.replace("\r\n", "");
    QVERIFY(!bezkoncu.contains('\r'));
    QVERIFY(!bezkoncu.contains('\n'));
    QVERIFY(!bezkoncu.contains(char(26)));

    const std::optional<QStringList> radky = ::nactisvatky();
    QVERIFY(radky);
    QCOMPARE(radky->size(), radkukalendare);
    for (int i = 0; i < radkukalendare; ++i) {
        // The line rule reversed, with i counted from 0: i = 62 gives month 62 / 31 + 1 = 3 and
        // day 62 % 31 + 1 = 1. 2001 is a common year, so i = 59, which is 29 February, counts as
        // no real day.
        const int mesic = i / 31 + 1;
        const int den = i % 31 + 1;
        const bool skutecnyden = QDate::isValid(2001, mesic, den);
        // Days a month lacks and 29 February hold no name; every real day does.
        QVERIFY2(radky->at(i).isEmpty() != skutecnyden, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        // Windows-1250 decoded: names, no stray control or undecodable characters.
        for (const QChar znak : radky->at(i))
            QVERIFY2(znak.isLetterOrNumber() || znak == u' ' || znak == u',' || znak == u'.',
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
    }
}

void tst_svatky::dodanysvatekdne_data()
{
    QTest::addColumn<double>("den");
    QTest::addColumn<QString>("jmena");
    QTest::newRow("1.1.") << datum(2023, 1, 1) << "Nový rok";
    QTest::newRow("1.3. běžný rok") << datum(2023, 3, 1) << "Bedřich";
    QTest::newRow("1.3. přestupný rok") << datum(2024, 3, 1) << "Bedřich";
    QTest::newRow("24.6.") << datum(2024, 6, 24) << "Jan";
    QTest::newRow("24.12.") << datum(2024, 12, 24) << "Adam, Eva";
    QTest::newRow("31.12.") << datum(2024, 12, 31) << "Silvestr";
    QTest::newRow("29.2.") << datum(2024, 2, 29) << prestupnaveta;
}

void tst_svatky::dodanysvatekdne()
{
    QFETCH(double, den);
    QFETCH(QString, jmena);
    const tpracovnislozka slozka;
    slozka.pridejdatovysoubor(souborsvatku);
    QCOMPARE(::svatekdne(den), jmena);
}

void tst_svatky::dodanysvatkyjmena_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QStringList>("dny");
    QTest::newRow("Jan") << "Jan" << QStringList{"24. června Jan"};
    QTest::newRow("Eva") << "Eva" << QStringList{"24. prosince Adam, Eva"};
    QTest::newRow("Bedřich") << "Bedřich" << QStringList{"1. března Bedřich"};
    // A name that is not found gives an empty list, which is a valid answer and not a failed read.
    QTest::newRow("bez diakritiky") << "Bedrich" << QStringList{};
}

void tst_svatky::dodanysvatkyjmena()
{
    QFETCH(QString, jmeno);
    QFETCH(QStringList, dny);
    const tpracovnislozka slozka;
    slozka.pridejdatovysoubor(souborsvatku);
    QCOMPARE(::svatkyjmena(jmeno), std::optional<QStringList>(dny));
}

// CR LF together end one line; a CR or LF outside such a pair ends one alone. A line end closing
// the file adds no empty line, and text without a final end still counts.
void tst_svatky::nactisvatky_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("radky");

    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("samotné CR") << QByteArray("A\rB\r") << QStringList{"A", "B"};
    QTest::newRow("samotné LF") << QByteArray("A\nB\n") << QStringList{"A", "B"};
    QTest::newRow("smíšené konce") << QByteArray("A\r\nB\rC\nD") << QStringList{"A", "B", "C", "D"};
    QTest::newRow("bez konce na konci") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    QTest::newRow("prázdné řádky") << QByteArray("\r\nA\r\n\r\nB\r\n") << QStringList{"", "A", "", "B"};
    QTest::newRow("LF CR jsou dva konce") << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
    QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
    // Text before Ctrl-Z is kept even without a line end, and all after it is ignored. The literal
    // is split because C is a hex digit and would otherwise be read into the \x1a escape.
    QTest::newRow("Ctrl-Z končí soubor") << QByteArray("A\r\nB\x1a" "C\r\nD\r\n") << QStringList{"A", "B"};
    QTest::newRow("Ctrl-Z na začátku") << QByteArray("\x1a" "A\r\n") << QStringList{};
    QTest::newRow("prázdný soubor") << QByteArray() << QStringList{};
    // Byte 0x8a is Š in Windows-1250 but a control code in Latin-1, so a wrong decoder shows up
    // here.
    QTest::newRow("Windows-1250") << QByteArray("\x8a\xe1rka, \xc8" "estm\xedr\r\n")
                                   << QStringList{"Šárka, Čestmír"};
    QTest::newRow("mezery zůstávají") << QByteArray(" A \r\n") << QStringList{" A "};
}

void tst_svatky::nactisvatky()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, radky);
    const tpracovnislozka slozka;
    zapissoubor(souborsvatku, obsah);
    QCOMPARE(::nactisvatky(), std::optional<QStringList>(radky));
}

// The expected numbers follow from the line rule: 30 April is 3 * 31 + 30 = 123.
void tst_svatky::svatekdne_data()
{
    QTest::addColumn<double>("den");
    QTest::addColumn<QString>("radek");

    QTest::newRow("1.1.") << datum(2023, 1, 1) << "r1";
    QTest::newRow("31.1.") << datum(2023, 1, 31) << "r31";
    QTest::newRow("1.2.") << datum(2023, 2, 1) << "r32";
    QTest::newRow("28.2.") << datum(2023, 2, 28) << "r59";
    // March starts its own block of 31 lines, whatever February's length.
    QTest::newRow("1.3. běžný rok") << datum(2023, 3, 1) << "r63";
    QTest::newRow("1.3. přestupný rok") << datum(2024, 3, 1) << "r63";
    QTest::newRow("30.4.") << datum(2023, 4, 30) << "r123";
    QTest::newRow("24.6.") << datum(2023, 6, 24) << "r179";
    QTest::newRow("31.12.") << datum(2023, 12, 31) << "r372";
    QTest::newRow("rok nehraje roli") << datum(1901, 12, 31) << "r372";
    QTest::newRow("29.2. bez ohledu na řádek") << datum(2024, 2, 29) << prestupnaveta;
}

void tst_svatky::svatekdne()
{
    QFETCH(double, den);
    QFETCH(QString, radek);
    const tpracovnislozka slozka;
    zapissoubor(souborsvatku, ocislovanykalendar());
    QCOMPARE(::svatekdne(den), radek);
}

// Forty lines reach 31 + 9, so 9 February is the last date with a text. Later dates give an empty
// string, not chybisvatky, because a short file is still readable.
void tst_svatky::kratkysoubor()
{
    const tpracovnislozka slozka;
    zapissoubor(souborsvatku, ocislovanykalendar(40));
    QCOMPARE(::svatekdne(datum(2023, 2, 9)), QStringLiteral("r40"));
    QCOMPARE(::svatekdne(datum(2023, 2, 10)), QString());
    QCOMPARE(::svatekdne(datum(2023, 12, 31)), QString());
    QCOMPARE(::svatkyjmena(QStringLiteral("r40")), std::optional<QStringList>(QStringList{"9. února r40"}));

    // Replacing the file also shows that lines are not kept between calls: a remembered calendar
    // would still answer "r1" for 1 January.
    zapissoubor(souborsvatku, QByteArray());
    QCOMPARE(::svatekdne(datum(2023, 1, 1)), QString());
    QCOMPARE(::svatkyjmena(QStringLiteral("Jan")), std::optional<QStringList>(QStringList{}));
}

void tst_svatky::chybejicisoubor()
{
    const tpracovnislozka slozka;
    QVERIFY(!::nactisvatky());
    QCOMPARE(::svatekdne(datum(2023, 1, 1)), chybisvatky);
    // A missing calendar is reported even on 29 February, not hidden behind its sentence.
    QCOMPARE(::svatekdne(datum(2024, 2, 29)), chybisvatky);
    QVERIFY(!::svatkyjmena(QStringLiteral("Jan")));
}

void tst_svatky::necitelnysoubor_data()
{
    QTest::addColumn<bool>("selzeotevreni");
    QTest::newRow("nelze otevřít") << true;
    QTest::newRow("nelze číst") << false;
}

void tst_svatky::necitelnysoubor()
{
    QFETCH(bool, selzeotevreni);
    const tpracovnislozka slozka;
    // A good calendar lies in the folder, so functions that got past the failing layer would
    // answer "r1" instead of reporting the failure.
    zapissoubor(souborsvatku, ocislovanykalendar());
    // Declared after slozka and so destroyed before it, which takes the failing layer out of use
    // first.
    const tnecitelnedisky disk(selzeotevreni);
    QVERIFY(!::nactisvatky());
    QCOMPARE(::svatekdne(datum(2023, 1, 1)), chybisvatky);
    QVERIFY(!::svatkyjmena(QStringLiteral("r1")));
}

// One entry per matching line, in file order, with the line's full text. The date comes from the
// line number alone, without checking that such a day exists.
void tst_svatky::svatkyjmena_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QStringList>("dny");

    QTest::newRow("dva dny v pořadí kalendáře") << "Jan" << QStringList{"5. ledna Jan, Jana", "24. června Jan"};
    QTest::newRow("jméno na konci řádku") << "Jana" << QStringList{"1. ledna Jana", "5. ledna Jan, Jana"};
    QTest::newRow("velikost písmen") << "jan" << QStringList{};
    QTest::newRow("nikde") << "Zbyněk" << QStringList{};
    QTest::newRow("31. den měsíce") << "Marika" << QStringList{"31. ledna Marika"};
    // The placeholder lines are read like any other; only the file keeps them empty.
    QTest::newRow("řádek 29. února") << "Xaver" << QStringList{"29. února Xaver"};
    QTest::newRow("řádek 31. února") << "Ypsilon" << QStringList{"31. února Ypsilon"};
    QTest::newRow("poslední řádek") << "Silvestr" << QStringList{"31. prosince Silvestr"};
    QTest::newRow("za 372. řádkem nic") << "Navíc" << QStringList{};
}

void tst_svatky::svatkyjmena()
{
    QFETCH(QString, jmeno);
    QFETCH(QStringList, dny);
    const tpracovnislozka slozka;
    QByteArray obsah = kalendar({
        {1, "Jana"},
        {5, "Jan, Jana"},
        {31, "Marika"},
        {60, "Xaver"},
        {62, "Ypsilon"},
        {179, "Jan"},
        {372, "Silvestr"},
    });
    obsah += "Nav\xed" "c\r\n";
    zapissoubor(souborsvatku, obsah);
    QCOMPARE(::svatkyjmena(jmeno), std::optional<QStringList>(dny));
}

// A match needs the end of the line, a comma or a space right after the name, and makes no demand
// on what stands before it. Case and diacritics must agree exactly.
void tst_svatky::jmenovradku_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("radek");
    QTest::addColumn<bool>("nalezeno");

    QTest::newRow("předpona jiného jména") << "Jan" << "Jana" << false;
    QTest::newRow("první ze dvou") << "Jan" << "Jan, Jana" << true;
    QTest::newRow("druhé ze dvou") << "Jana" << "Jan, Jana" << true;
    // Jan inside Jana fails on the a that follows, so the search must go on to the second
    // occurrence.
    QTest::newRow("druhý výskyt končí řádek") << "Jan" << "Jana, Jan" << true;
    QTest::newRow("celý řádek") << "Jan" << "Jan" << true;
    QTest::newRow("následuje mezera") << "Jan" << "Jan Křtitel" << true;
    QTest::newRow("následuje jiný znak") << "Jan" << "Jan. Jana" << false;
    QTest::newRow("velikost písmen") << "jan" << "Jan" << false;
    QTest::newRow("velká písmena") << "JAN" << "Jan" << false;
    QTest::newRow("bez diakritiky") << "Sarka" << "Šárka" << false;
    QTest::newRow("s diakritikou") << "Šárka" << "Šárka" << true;
    QTest::newRow("nic se nežádá před jménem") << "ela" << "Daniela, Ema" << true;
    QTest::newRow("prázdný řádek") << "Jan" << "" << false;
    QTest::newRow("řádek kratší než jméno") << "Jana" << "Jan" << false;
    // A name of 30 characters is the longest that can be found. At 31 even a line identical to the
    // name is no match.
    QTest::newRow("30 znaků se najde") << QString(30, u'x') << "a, " + QString(30, u'x') << true;
    QTest::newRow("31 znaků se nenajde") << QString(31, u'x') << QString(31, u'x') << false;
}

void tst_svatky::jmenovradku()
{
    QFETCH(QString, jmeno);
    QFETCH(QString, radek);
    QFETCH(bool, nalezeno);
    QCOMPARE(::jmenovradku(jmeno, radek), nalezeno);
}

QTEST_GUILESS_MAIN(tst_svatky)
#include "tst_svatky.moc"
