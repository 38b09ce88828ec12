/*
 * Tests the deletion of persons from choice to disk: osobykvymazani decides who goes,
 * otazkavymazani words the question, and vymazosoby rewrites the data file. The disk tests write
 * persons numbered from 1, delete some, and compare the whole file with bytes rebuilt by the same
 * helpers, so a change in osoba() moves both sides together. Each run works in its own
 * tpracovnislozka, set up by init(). Whatever the outcome, docasnysoubor must not be left behind,
 * and a failed deletion must leave the data file as it was.
 */
#include "editing/vymazani.h"
#include "store/chyba.h"
#include "store/databaze.h"
#include "support/pracovnislozka.h"
#include "support/selhavajicisoubory.h"

#include <QtTest>

namespace {

// The name, datum and pripomenutosvat all derive from the id, so a record stays recognisable after
// it is renumbered: id 5 gives Osoba5, datum 27005 and pripomenutosvat 1.
tzaznam osoba(std::int32_t id)
{
    tzaznam z;
    textpole(QStringLiteral("Osoba%1").arg(id), z.jmeno);
    textpole(u"Nováková", z.prijmeni);
    z.datum = 27000 + id;
    z.id = id;
    z.prnaroz = 1;
    z.pripomenutosvat = id % 2;
    return z;
}

// Takes the record's memory image, so file comparisons are byte for byte and cover every field,
// not just the texts.
QByteArray bajty(const tzaznam& z)
{
    return QByteArray(reinterpret_cast<const char*>(&z), velikostzaznamu);
}

// N persons with ids 1..N.
void zapisosoby(int pocet)
{
    QByteArray obsah;
    for (int id = 1; id <= pocet; ++id)
        obsah += bajty(osoba(id));
    zapissoubor(datovysoubor, obsah);
}

// The file as the survivors must leave it: the former persons in this order,
// numbered 1, 2, … and otherwise unchanged.
QByteArray ocekavany(std::initializer_list<std::int32_t> puvodniid)
{
    QByteArray obsah;
    std::int32_t noveid = 0;
    for (const std::int32_t id : puvodniid) {
        // The former id must fill the record before the new one replaces it. For { 1, 2, 4, 5 }
        // the third record keeps Osoba4 and datum 27004 but gets id 3.
        tzaznam z = osoba(id);
        z.id = ++noveid;
        obsah += bajty(z);
    }
    return obsah;
}

} // namespace

class tst_vymazaniosob : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row too, so no row meets files written
    // by the one before.
    void init() { m_slozka = std::make_unique<tpracovnislozka>(); }
    void cleanup() { m_slozka.reset(); }

    void kdo_data();
    void kdo();
    void otazka_data();
    void otazka();

    void vymazani_data();
    void vymazani();
    void jedinaosobasmazesoubor();
    void vsichnismazousoubor();
    void neznameidnesahanasoubor();
    void selhaninechasouborbeze_data();
    void selhaninechasouborbeze();

private:
    std::unique_ptr<tpracovnislozka> m_slozka;
};

void tst_vymazaniosob::kdo_data()
{
    QTest::addColumn<typpole>("oznacene");
    QTest::addColumn<typpole>("vymazat");

    QTest::newRow("nic označeno: aktuální") << typpole {} << typpole { 3 };
    // The question names the current person, so the current person goes.
    QTest::newRow("jedna označená jiná") << typpole { 5 } << typpole { 3 };
    // Two marked persons replace the current person 3 entirely, and their order of marking is kept
    // here; vymazosoby is the one that returns ids in ascending order.
    QTest::newRow("dvě označené") << typpole { 5, 2 } << typpole { 5, 2 };
}

void tst_vymazaniosob::kdo()
{
    QFETCH(typpole, oznacene);
    QFETCH(typpole, vymazat);
    QCOMPARE(osobykvymazani(oznacene, 3), vymazat);
}

void tst_vymazaniosob::otazka_data()
{
    QTest::addColumn<typpole>("oznacene");
    QTest::addColumn<bool>("jmenoprvni");
    QTest::addColumn<QString>("text");

    QTest::newRow("příjmení první") << typpole {} << false << "Vymazat osobu Nováková Jana?";
    QTest::newRow("jméno první") << typpole {} << true << "Vymazat osobu Jana Nováková?";
    // One mark still asks about the person passed as current, in step with kdo_data, where one
    // mark still deletes the current person.
    QTest::newRow("jedna označená") << typpole { 4 } << false << "Vymazat osobu Nováková Jana?";
    QTest::newRow("označené") << typpole { 4, 1 } << false << "Vymazat označené záznamy?";
}

void tst_vymazaniosob::otazka()
{
    QFETCH(typpole, oznacene);
    QFETCH(bool, jmenoprvni);
    QFETCH(QString, text);

    tzaznam jana;
    textpole(u"Jana", jana.jmeno);
    textpole(u"Nováková", jana.prijmeni);
    QCOMPARE(otazkavymazani(oznacene, jana, jmenoprvni), text);
}

void tst_vymazaniosob::vymazani_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<typpole>("vymazat");
    QTest::addColumn<QByteArray>("zbyva");
    QTest::addColumn<typpole>("vymazane");

    QTest::newRow("prostřední z pěti") << 5 << typpole { 3 } << ocekavany({ 1, 2, 4, 5 }) << typpole { 3 };
    // The ids arrive out of order, yet the result is { 2, 5 } and the survivors 1, 3, 4, 6 close
    // up to ids 1 to 4.
    QTest::newRow("označené 5 a 2 ze šesti") << 6 << typpole { 5, 2 } << ocekavany({ 1, 3, 4, 6 }) << typpole { 2, 5 };
    QTest::newRow("poslední") << 4 << typpole { 4 } << ocekavany({ 1, 2, 3 }) << typpole { 4 };
    QTest::newRow("první") << 3 << typpole { 1 } << ocekavany({ 2, 3 }) << typpole { 1 };
    QTest::newRow("všichni až na jednoho") << 4 << typpole { 4, 1, 2 } << ocekavany({ 3 }) << typpole { 1, 2, 4 };
}

void tst_vymazaniosob::vymazani()
{
    QFETCH(int, pocet);
    QFETCH(typpole, vymazat);
    QFETCH(QByteArray, zbyva);
    QFETCH(typpole, vymazane);

    zapisosoby(pocet);
    QCOMPARE(vymazosoby(vymazat), vymazane);
    QCOMPARE(obsahsouboru(datovysoubor), zbyva);
    QVERIFY(!QFile::exists(docasnysoubor));
}

// With no survivors the data file has to vanish, not stay behind with zero bytes.
void tst_vymazaniosob::jedinaosobasmazesoubor()
{
    zapisosoby(1);
    QCOMPARE(vymazosoby({ 1 }), typpole { 1 });
    QVERIFY(!QFile::exists(datovysoubor));
    QVERIFY(!QFile::exists(docasnysoubor));
}

void tst_vymazaniosob::vsichnismazousoubor()
{
    zapisosoby(3);
    // The extra parentheses are needed: QCOMPARE is a macro, and the preprocessor would take the
    // commas inside the braces as separators of its arguments.
    QCOMPARE(vymazosoby({ 2, 3, 1 }), (typpole { 1, 2, 3 }));
    QVERIFY(!QFile::exists(datovysoubor));
    QVERIFY(!QFile::exists(docasnysoubor));
}

void tst_vymazaniosob::neznameidnesahanasoubor()
{
    zapisosoby(2);
    const QByteArray puvodni = obsahsouboru(datovysoubor);
    // An id that matches nobody gives an empty result, not an error.
    QCOMPARE(vymazosoby({ 9 }), typpole {});
    QCOMPARE(obsahsouboru(datovysoubor), puvodni);
    QVERIFY(!QFile::exists(docasnysoubor));
}

void tst_vymazaniosob::selhaninechasouborbeze_data()
{
    QTest::addColumn<bool>("prizapisu");
    QTest::newRow("disk plný uprostřed zápisu") << true;
    QTest::newRow("přejmenování selže") << false;
}

void tst_vymazaniosob::selhaninechasouborbeze()
{
    QFETCH(bool, prizapisu);

    zapisosoby(5);
    const QByteArray puvodni = obsahsouboru(datovysoubor);
    {
        // The inner block ends the life of disk before the file is read back below, so the
        // simulated failure is confined to the deletion.
        tselhavajicisoubory disk;
        if (prizapisu)
            disk.selhatprizapisu(1);
        else
            disk.selhatprejmenovani(true);
        try {
            (void)vymazosoby({ 2 });
            QFAIL("the failure was not reported");
        } catch (const tchybasouboru& chyba) {
            QCOMPARE(chyba.zprava(), QStringLiteral("Disk full"));
        }
        // One write is expected in both rows: in the first it is the write that fails, in the
        // second it succeeds and the renaming after it fails.
        QCOMPARE(disk.zapisu(), 1);
    }
    QCOMPARE(obsahsouboru(datovysoubor), puvodni);
    QVERIFY(!QFile::exists(docasnysoubor));
}

QTEST_GUILESS_MAIN(tst_vymazaniosob)
#include "tst_vymazaniosob.moc"
