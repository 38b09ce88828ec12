/*
 * Tests how a tzaznam is turned into the texts of a tudajeosoby and how those texts are written
 * back. udajezzaznamu reads the record, udajedozaznamu overwrites its texts, dates and reminder
 * flags but keeps the id and the "pripomenuto" marks. Name days get most of the attention, since
 * their text shows no year and reading it back has to choose one. A fixed clock makes that choice
 * predictable, and plnyzaznam supplies a record with every tested field filled.
 */
#include "calendar/datum.h"
#include "calendar/hodiny.h"
#include "editing/udaje.h"

#include <QtTest>

#include <cstring>

namespace {

// Filled completely on purpose: a field that should be cleared starts with text, and a flag that
// should be turned off starts at 1.
tzaznam plnyzaznam()
{
    tzaznam z;
    textpole(u"Jana", z.jmeno);
    textpole(u"Nováková", z.prijmeni);
    textpole(u"Dlouhá 12", z.ulice);
    textpole(u"Český Krumlov", z.mesto);
    textpole(u"381 01", z.psc);
    textpole(u"380 123 456", z.telefon);
    textpole(u"603 123 456", z.mobil);
    textpole(u"jana@example.cz", z.email);
    z.datum = slozdatum(1975, 3, 5);
    // 1900 is the year that "24.12." is read back with, so this date survives a trip through text
    // unchanged.
    z.svatek = slozdatum(1900, 12, 24);
    z.id = 7;
    z.prnaroz = 1;
    z.prsvat = 1;
    z.pripomenutonaroz = 1;
    z.pripomenutosvat = 1;
    return z;
}

} // namespace

class tst_prevodudaju : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Set before each row. svatek_data runs earlier than this, which is why it writes 2026 out
        // in full.
        nastavsystemovedatum([] { return QDate(2026, 3, 10); });
    }
    void cleanup() { nastavsystemovedatum({}); }

    void svatek_data();
    void svatek();
    void zezaznamu();
    void dozaznamu();
    void upravabezzmenyzachovazaznam();
    void kratsitextsmazezbytekpole();
    void padesatznaku();
    void priznaky_data();
    void priznaky();
};

void tst_prevodudaju::svatek_data()
{
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<double>("ulozeny");
    QTest::addColumn<QString>("zobrazeny");

    // The trailing dot decides the year: "24.12." gives 1900 and "24.12" the clock's year. Both
    // are shown alike, with the dot.
    QTest::newRow("24.12. je rok 1900") << "24.12." << slozdatum(1900, 12, 24) << "24.12.";
    QTest::newRow("24.12 je rok hodin") << "24.12" << slozdatum(2026, 12, 24) << "24.12.";
    QTest::newRow("celé datum") << "1.5.2001" << slozdatum(2001, 5, 1) << "1.5.";
    // Spaces around the numbers and dots are skipped when reading and do not come back in the
    // shown text.
    QTest::newRow("mezery") << " 3 . 1 ." << slozdatum(1900, 1, 3) << "3.1.";
}

void tst_prevodudaju::svatek()
{
    QFETCH(QString, napsany);
    QFETCH(double, ulozeny);
    QFETCH(QString, zobrazeny);

    QCOMPARE(ctisvatek(napsany), std::optional<double>(ulozeny));
    QCOMPARE(svatektext(ulozeny), zobrazeny);
    // Shown again and saved unchanged, it keeps its day and month.
    const tcastidata c = rozlozdatum(ulozeny);
    // A full date loses its year here: 1.5.2001 is shown as "1.5.", which reads as 1.5.1900.
    QCOMPARE(ctisvatek(zobrazeny), std::optional<double>(slozdatum(1900, c.mesic, c.den)));
}

void tst_prevodudaju::zezaznamu()
{
    const tudajeosoby u = udajezzaznamu(plnyzaznam());
    QCOMPARE(u.jmeno, QStringLiteral("Jana"));
    QCOMPARE(u.prijmeni, QStringLiteral("Nováková"));
    QCOMPARE(u.datum, QStringLiteral("5.3.1975"));
    QCOMPARE(u.svatek, QStringLiteral("24.12."));
    QCOMPARE(u.ulice, QStringLiteral("Dlouhá 12"));
    QCOMPARE(u.mesto, QStringLiteral("Český Krumlov"));
    QCOMPARE(u.psc, QStringLiteral("381 01"));
    QCOMPARE(u.telefon, QStringLiteral("380 123 456"));
    QCOMPARE(u.mobil, QStringLiteral("603 123 456"));
    QCOMPARE(u.email, QStringLiteral("jana@example.cz"));
    QVERIFY(u.prnaroz);
    QVERIFY(u.prsvat);

    // A date of 0 means that there is none and must give an empty text. The second flag is left as
    // a new record has it, which has to read as off.
    tzaznam bezdat;
    textpole(u"Petr", bezdat.jmeno);
    bezdat.prnaroz = 2; // any non-zero byte is set
    const tudajeosoby prazdne = udajezzaznamu(bezdat);
    QVERIFY(prazdne.datum.isEmpty());
    QVERIFY(prazdne.svatek.isEmpty());
    QVERIFY(prazdne.prnaroz);
    QVERIFY(!prazdne.prsvat);
}

void tst_prevodudaju::dozaznamu()
{
    tudajeosoby u;
    u.jmeno = QStringLiteral("Petr");
    u.datum = QStringLiteral("5.3.1975");
    u.svatek = QStringLiteral("29.6.");
    u.prnaroz = true;
    u.prsvat = true;

    // Members left empty in u meet filled fields in z, so prijmeni and email show that an empty
    // text erases what was stored.
    tzaznam z = plnyzaznam();
    udajedozaznamu(u, z);
    QCOMPARE(poletext(z.jmeno), QStringLiteral("Petr"));
    QCOMPARE(poletext(z.prijmeni), QString());
    QCOMPARE(poletext(z.email), QString());
    QCOMPARE(z.datum, slozdatum(1975, 3, 5));
    QCOMPARE(z.svatek, slozdatum(1900, 6, 29));
    QCOMPARE(z.prnaroz, 1);
    QCOMPARE(z.prsvat, 1);
    // The fields without a control stay.
    QCOMPARE(z.id, 7);
    QCOMPARE(z.pripomenutonaroz, 1);
    QCOMPARE(z.pripomenutosvat, 1);

    // Clearing the texts after a first save checks that the dates go back to 0 and that the
    // earlier ones do not linger.
    u.datum.clear();
    u.svatek.clear();
    udajedozaznamu(u, z);
    QCOMPARE(z.datum, 0.0);
    QCOMPARE(z.svatek, 0.0);
}

void tst_prevodudaju::upravabezzmenyzachovazaznam()
{
    const tzaznam puvodni = plnyzaznam();
    // The target is a copy of the source, so any byte that the round trip changes shows as a
    // difference, including bytes past the end of a text.
    tzaznam z = puvodni;
    udajedozaznamu(udajezzaznamu(puvodni), z);
    QCOMPARE(QByteArrayView(reinterpret_cast<const char*>(&z), sizeof z),
        QByteArrayView(reinterpret_cast<const char*>(&puvodni), sizeof puvodni));
}

void tst_prevodudaju::kratsitextsmazezbytekpole()
{
    tzaznam z = plnyzaznam();
    // Replaces the name with a longer one, so that a short text written over it would leave a
    // visible tail if the rest were not zeroed.
    textpole(u"Maxmiliánová-Šťastná", z.prijmeni);
    tudajeosoby u = udajezzaznamu(z);
    u.prijmeni = QStringLiteral("Bo");
    udajedozaznamu(u, z);
    // Both arrays are built with explicit lengths adding up to delkapole, so each byte of the
    // field is compared, zeros included.
    QCOMPARE(QByteArray(z.prijmeni, delkapole), QByteArray("Bo") + QByteArray(delkapole - 2, '\0'));
}

void tst_prevodudaju::padesatznaku()
{
    tudajeosoby u;
    // As many characters as the field has bytes. No closing zero fits, so poletext has to stop at
    // the end of the field, and all the letters must return.
    u.jmeno = QString(delkapole, QChar(u'ž'));
    tzaznam z;
    udajedozaznamu(u, z);
    QCOMPARE(poletext(z.jmeno), u.jmeno);
    QCOMPARE(poletext(z.prijmeni), QString());
}

void tst_prevodudaju::priznaky_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<bool>("narozcheck");
    QTest::addColumn<QString>("svatek");
    QTest::addColumn<bool>("svatcheck");
    QTest::addColumn<int>("prnaroz");
    QTest::addColumn<int>("prsvat");
    QTest::addColumn<bool>("hledat");

    // The ticks alone are not enough: prnaroz needs a birth date and prsvat a name day. The last
    // row ticks the name day box with no name day given, so prsvat stays 0 and hledatsvatek asks
    // for a search.
    QTest::newRow("bez data narození nikdy") << "" << true << "" << false << 0 << 0 << false;
    QTest::newRow("s datem podle zaškrtnutí") << "5.3.1975" << true << "" << false << 1 << 0 << false;
    QTest::newRow("s datem nezaškrtnuto") << "5.3.1975" << false << "" << false << 0 << 0 << false;
    QTest::newRow("svátek zaškrtnut") << "" << false << "24.12." << true << 0 << 1 << false;
    QTest::newRow("svátek nezaškrtnut") << "" << false << "24.12." << false << 0 << 0 << false;
    QTest::newRow("bez svátku, zaškrtnuto: hledat") << "" << false << "" << true << 0 << 0 << true;
}

void tst_prevodudaju::priznaky()
{
    QFETCH(QString, datum);
    QFETCH(bool, narozcheck);
    QFETCH(QString, svatek);
    QFETCH(bool, svatcheck);
    QFETCH(int, prnaroz);
    QFETCH(int, prsvat);
    QFETCH(bool, hledat);

    tudajeosoby u;
    u.jmeno = QStringLiteral("Jan");
    u.datum = datum;
    u.prnaroz = narozcheck;
    u.svatek = svatek;
    u.prsvat = svatcheck;
    // A record whose flags were on: the rule sets both, it never keeps them.
    tzaznam z = plnyzaznam();
    udajedozaznamu(u, z);
    QCOMPARE(int(z.prnaroz), prnaroz);
    QCOMPARE(int(z.prsvat), prsvat);
    // Asked of the details and not of the record, because prsvat is 0 both when the box is clear
    // and when the name day is missing.
    QCOMPARE(hledatsvatek(u), hledat);
}

QTEST_GUILESS_MAIN(tst_prevodudaju)
#include "tst_prevodudaju.moc"
