/*
 * Tests the text shown for a person, the choice of the sorting locale, and the two orders of the
 * list, alphabetical and by age. Both ordering functions return indices into their input instead
 * of sorted data, so the tests map these back or compare them directly. The order by age must also
 * match a plain selection sort kept here as the reference, including where equal dates end up.
 * Seeded random data makes those comparisons repeatable.
 */
#include "store/poradi.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Sets only the two names; the other fields stay as tzaznam starts them.
tzaznam osoba(const QString& jmeno, const QString& prijmeni)
{
    tzaznam z;
    textpole(jmeno, z.jmeno);
    textpole(prijmeni, z.prijmeni);
    return z;
}

// The list's selection sort as it is written: for each place, the first
// smallest (or greatest) date of the rest, then an exchange.
std::vector<int> vyberovetrideni(const std::vector<double>& data, bool odnejstarsiho)
{
    std::vector<int> tabulka(data.size());
    for (size_t i = 0; i < tabulka.size(); ++i)
        tabulka[i] = int(i);
    // NaN compares false with everything and would never be moved by its value, so it is given the
    // key 0, the same as a missing date.
    const auto klic = [&](int i) { return std::isnan(data[size_t(i)]) ? 0.0 : data[size_t(i)]; };
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // table.
    for (size_t i = 0; i + 1 < tabulka.size(); ++i) {
        size_t m = i;
        for (size_t j = i + 1; j < tabulka.size(); ++j)
            if (odnejstarsiho ? klic(tabulka[j]) < klic(tabulka[m]) : klic(tabulka[j]) > klic(tabulka[m]))
                m = j;
        // The exchange can carry an entry past others with the same date, so this sort is not
        // stable. With keys 5, 5, 3 from the oldest, the first pass swaps places 0 and 2 and gives
        // 2, 1, 0; the strict comparison then leaves 1 before 0.
        std::swap(tabulka[i], tabulka[m]);
    }
    return tabulka;
}

// Returns `pocet` values: about one in `ruznych` is 0, a missing date, and the rest lie from 20000
// to 20000 + ruznych - 1. A small `ruznych` therefore forces many ties. It must be at least 1, and
// the same seed gives the same data.
std::vector<double> nahodnadata(int pocet, int ruznych, quint32 semeno)
{
    QRandomGenerator nahoda(semeno);
    std::vector<double> data(size_t(pocet), 0);
    for (double& d : data)
        d = nahoda.bounded(ruznych) == 0 ? 0.0 : 20000.0 + nahoda.bounded(ruznych);
    return data;
}

} // namespace

// A slot with the suffix _data fills the table for the slot of the same name, which then runs once
// per row.
class tst_poradi : public QObject
{
    Q_OBJECT

private slots:
    void textpolozky_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("prijmeni");
        QTest::addColumn<bool>("jmenoprvni");
        QTest::addColumn<QString>("text");
        QTest::newRow("surname first") << "Jana"
                                       << "Nováková" << false << "Nováková Jana";
        QTest::newRow("first name first") << "Jana"
                                          << "Nováková" << true << "Jana Nováková";
        // The separating blank stays even when a name is empty, here in front and in the next row
        // at the end.
        QTest::newRow("no surname, surname first") << "Jana"
                                                   << "" << false << " Jana";
        QTest::newRow("no surname, first name first") << "Jana"
                                                      << "" << true << "Jana ";
        QTest::newRow("nothing") << ""
                                 << "" << false << " ";
    }

    void textpolozky()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, prijmeni);
        QFETCH(bool, jmenoprvni);
        QFETCH(QString, text);
        QCOMPARE(::textpolozky(osoba(jmeno, prijmeni), jmenoprvni), text);
    }

    void jazykrazeni_data()
    {
        QTest::addColumn<QLocale>("uzivatelsky");
        QTest::addColumn<QLocale::Language>("jazyk");
        QTest::newRow("C becomes Czech") << QLocale::c() << QLocale::Czech;
        QTest::newRow("Czech stays") << QLocale(QLocale::Czech) << QLocale::Czech;
        QTest::newRow("German stays") << QLocale(QLocale::German) << QLocale::German;
    }

    void jazykrazeni()
    {
        QFETCH(QLocale, uzivatelsky);
        QFETCH(QLocale::Language, jazyk);
        QCOMPARE(::jazykrazeni(uzivatelsky).language(), jazyk);
    }

    void abecedne_data()
    {
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QStringList>("serazene");
        QTest::newRow("two persons") << QStringList { "Nováková Jana", "Adam Petr" }
                                     << QStringList { "Adam Petr", "Nováková Jana" };
        // Czech sorts "ch" as a letter of its own after "h", so Chalupa follows Hora, while a
        // comparison by single characters would put it first.
        QTest::newRow("ch after h") << QStringList { "Chalupa Jan", "Hora Jan", "Cibulka Jan" }
                                    << QStringList { "Cibulka Jan", "Hora Jan", "Chalupa Jan" };
        QTest::newRow("č after c") << QStringList { "Čermák Jan", "Dvořák Jan", "Cyril Jan" }
                                   << QStringList { "Cyril Jan", "Čermák Jan", "Dvořák Jan" };
        QTest::newRow("case ignored") << QStringList { "beneš Jan", "Adam Petr", "Cibulka Jan" }
                                      << QStringList { "Adam Petr", "beneš Jan", "Cibulka Jan" };
        // The two spellings differ only in case, so they tie in sorting but can still be told
        // apart once the indices are turned back into texts.
        QTest::newRow("equal texts keep their order") << QStringList { "NOVÁK Jan", "Adam Petr", "Novák Jan" }
                                                      << QStringList { "Adam Petr", "NOVÁK Jan", "Novák Jan" };
        QTest::newRow("empty") << QStringList {} << QStringList {};
    }

    void abecedne()
    {
        QFETCH(QStringList, texty);
        QFETCH(QStringList, serazene);
        const std::vector<QString> vstup(texty.begin(), texty.end());
        QStringList vysledek;
        for (const int i : poradiabecedne(vstup, QLocale(QLocale::Czech, QLocale::Czechia)))
            vysledek << texty[i];
        QCOMPARE(vysledek, serazene);
    }

    void podleveku_data()
    {
        QTest::addColumn<QList<double>>("data");
        QTest::addColumn<bool>("odnejstarsiho");
        QTest::addColumn<QList<int>>("poradi");
        const double d1980 = 29221; // 1.1.1980
        const double d1970 = 25693; // 5.5.1970
        // A missing date is 0 and so the smallest key: it comes first from the oldest and last
        // from the youngest.
        QTest::newRow("from the oldest, one without a date")
            << QList<double> { d1980, d1970, 0 } << true << QList<int> { 2, 1, 0 };
        QTest::newRow("from the youngest, one without a date")
            << QList<double> { d1980, d1970, 0 } << false << QList<int> { 0, 1, 2 };
        QTest::newRow("equal dates follow the swaps: X, Y, Z give Z, Y, X")
            << QList<double> { d1980, d1980, d1970 } << true << QList<int> { 2, 1, 0 };
        // Index 1 is the first greatest and changes places with 0, giving 1, 0, 2; then 2 changes
        // places with 0, giving 1, 2, 0.
        QTest::newRow("equal dates from the youngest")
            << QList<double> { d1970, d1980, d1980 } << false << QList<int> { 1, 2, 0 };
        // NaN and 0 tie as missing dates, and the first of them, index 1, is taken first.
        QTest::newRow("a date that is not a number counts as none")
            << QList<double> { d1970, std::numeric_limits<double>::quiet_NaN(), 0 } << true << QList<int> { 1, 2, 0 };
        QTest::newRow("one") << QList<double> { d1970 } << true << QList<int> { 0 };
        QTest::newRow("none") << QList<double> {} << true << QList<int> {};
    }

    void podleveku()
    {
        QFETCH(QList<double>, data);
        QFETCH(bool, odnejstarsiho);
        QFETCH(QList<int>, poradi);
        const std::vector<int> vysledek = poradipodleveku(std::vector<double>(data.begin(), data.end()), odnejstarsiho);
        QCOMPARE(QList<int>(vysledek.begin(), vysledek.end()), poradi);
    }

    // Many equal dates make the swaps visible in the result; the tournament
    // must leave exactly what the selection sort leaves.
    void podlevekujakovyberovetrideni_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("ruznych");
        QTest::addColumn<bool>("odnejstarsiho");
        // The sizes 64 and 65 lie on both sides of the point where a binary tree needs another
        // level; 2, 3 and 7 cover small tables.
        for (const int pocet : { 2, 3, 7, 64, 65, 500 })
            for (const int ruznych : { 2, 5, 1000 })
                for (const bool odnejstarsiho : { true, false })
                    QTest::addRow("%d persons, %d dates, %s", pocet, ruznych, odnejstarsiho ? "oldest" : "youngest")
                        << pocet << ruznych << odnejstarsiho;
    }

    void podlevekujakovyberovetrideni()
    {
        QFETCH(int, pocet);
        QFETCH(int, ruznych);
        QFETCH(bool, odnejstarsiho);
        // The seed depends on size and number of dates but not on direction, so both directions
        // are tried on the same data. For 500 and 5 it is 15505.
        const std::vector<double> data = nahodnadata(pocet, ruznych, quint32(pocet * 31 + ruznych));
        QCOMPARE(poradipodleveku(data, odnejstarsiho), vyberovetrideni(data, odnejstarsiho));
    }

    // A quadratic sort needs several seconds here; the tournament a few milliseconds.
    void stotisicosob()
    {
        const std::vector<double> data = nahodnadata(100000, 30000, 7);
        QElapsedTimer cas;
        cas.start();
        const std::vector<int> poradi = poradipodleveku(data, true);
        QVERIFY2(cas.elapsed() < 1000, qPrintable(QString::number(cas.elapsed()) + " ms"));
        // Only the rising order is checked here; the place of equal dates is left to the
        // comparison with the selection sort.
        for (size_t i = 1; i < poradi.size(); ++i)
            QVERIFY(data[size_t(poradi[i - 1])] <= data[size_t(poradi[i])]);

        std::vector<QString> texty;
        texty.reserve(data.size());
        QRandomGenerator nahoda(11);
        for (size_t i = 0; i < data.size(); ++i)
            texty.push_back(QStringLiteral("Příjmení%1 Jméno").arg(nahoda.bounded(1000000)));
        cas.restart();
        const std::vector<int> abecedne = poradiabecedne(texty, QLocale(QLocale::Czech, QLocale::Czechia));
        QVERIFY2(cas.elapsed() < 3000, qPrintable(QString::number(cas.elapsed()) + " ms"));
        // Checks the count alone, since the short rows of abecedne cover the order.
        QCOMPARE(abecedne.size(), texty.size());
    }
};

QTEST_GUILESS_MAIN(tst_poradi)
#include "tst_poradi.moc"
