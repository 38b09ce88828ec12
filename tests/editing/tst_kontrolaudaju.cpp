#include "calendar/datum.h"
#include "calendar/hodiny.h"
#include "editing/kontrola.h"

#include <QtTest>

Q_DECLARE_METATYPE(tudajeosoby)

namespace {

tudajeosoby sjmenem(const QString& jmeno = QStringLiteral("Jan"))
{
    tudajeosoby u;
    u.jmeno = jmeno;
    return u;
}

} // namespace

class tst_kontrolaudaju : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        nastavsystemovedatum([] { return QDate(2026, 3, 10); });
    }
    void cleanup() { nastavsystemovedatum({}); }

    void kontrola_data();
    void kontrola();
    void svatekvprestupnemroce();
};

void tst_kontrolaudaju::kontrola_data()
{
    QTest::addColumn<tudajeosoby>("udaje");
    QTest::addColumn<double>("aktualnidatum");
    QTest::addColumn<int>("pole"); // -1: every check passes
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<qsizetype>("pozice");

    const double dnes = slozdatum(2026, 3, 10);
    const int jmeno = int(tpoleudaju::jmeno);
    const int email = int(tpoleudaju::email);
    const int datum = int(tpoleudaju::datum);
    const int svatek = int(tpoleudaju::svatek);
    const qsizetype cele = -1;

    QTest::newRow("jen jméno") << sjmenem() << dnes << -1 << QString() << cele;
    QTest::newRow("prázdné jméno") << sjmenem(QString()) << dnes << jmeno << prazdnejmeno << cele;
    QTest::newRow("jméno z mezer") << sjmenem(QStringLiteral("  ")) << dnes << -1 << QString() << cele;

    auto u = sjmenem(QString());
    u.email = QStringLiteral("spatne");
    u.datum = QStringLiteral("31.4.1980");
    QTest::newRow("prázdné jméno před vším") << u << dnes << jmeno << prazdnejmeno << cele;

    for (const char* text : { "jan@novak", "jan.novak", "janek" }) {
        u = sjmenem();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s", text) << u << dnes << email << chybnyemail << cele;
    }
    for (const char* text : { "@.", ".@", "jan@novak.cz" }) {
        u = sjmenem();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s přijat", text) << u << dnes << -1 << QString() << cele;
    }
    u = sjmenem();
    u.email = QStringLiteral("x");
    u.datum = QStringLiteral("31.4.1980");
    u.svatek = QStringLiteral("29.2.");
    QTest::newRow("e-mail před datem") << u << dnes << email << chybnyemail << cele;

    const struct {
        const char* nazev;
        const char* text;
        double aktualni;
        int pole;
        QString zprava;
    } narozeni[] = {
        { "31.4.1980", "31.4.1980", dnes, datum, chybnenarozeni },
        { "1.13.1980", "1.13.1980", dnes, datum, chybnenarozeni },
        { "1.1 a text", "1.1 x", dnes, datum, chybnenarozeni },
        { "jen mezery", "  ", dnes, datum, chybnenarozeni },
        { "dvouciferný rok 75 je 2075", "5.3.75", dnes, datum, budoucinarozeni },
        { "5.3.1975", "5.3.1975", dnes, -1, QString() },
        { "rovno pracovnímu datu", "10.3.2026", dnes, -1, QString() },
        { "den po pracovním datu", "11.3.2026", dnes, datum, budoucinarozeni },
        { "po posunutém pracovním datu", "1.6.2023", slozdatum(2020, 1, 1), datum, budoucinarozeni },
        { "před posunutým pracovním datem", "1.6.2019", slozdatum(2020, 1, 1), -1, QString() },
        { "datum 0 by se ztratilo", "30.12.1899", dnes, datum, chybnenarozeni },
        { "den před datem 0", "29.12.1899", dnes, -1, QString() },
    };
    for (const auto& r : narozeni) {
        u = sjmenem();
        u.datum = QString::fromUtf8(r.text);
        u.svatek = QStringLiteral("x");
        if (r.pole < 0) // let the row show that a good date passes on to the next check
            QTest::addRow("narození %s", r.nazev) << u << r.aktualni << svatek << chybnysvatek << cele;
        else
            QTest::addRow("narození %s", r.nazev) << u << r.aktualni << r.pole << r.zprava << cele;
    }

    const struct {
        const char* text;
        bool dobre;
    } svatky[] = {
        { "24.12.", true },
        { "24.12", true },
        { "24.12.2001", true },
        { "24.12. ", false },
        { "29.2.", false },
        { "30.12.1899", false },
        { "32.1.", false },
        { "Jan", false },
    };
    for (const auto& r : svatky) {
        u = sjmenem();
        u.svatek = QString::fromLatin1(r.text);
        QTest::addRow("svátek «%s»", r.text)
            << u << dnes << (r.dobre ? -1 : svatek) << (r.dobre ? QString() : chybnysvatek) << cele;
    }

    // Windows-1250 holds ő and Ł; it has no ø, no ☎ and no emoji.
    u = sjmenem(QStringLiteral("Bjørn"));
    QTest::newRow("ø ve jméně") << u << dnes << jmeno << neulozitelnyznak(tpoleudaju::jmeno) << qsizetype(2);
    u = sjmenem(QStringLiteral("Łukasz Kőrösi"));
    u.prijmeni = QStringLiteral("Żółć ěščřžýáíéúů ĚŠČŘŽÝÁÍÉÚŮ");
    QTest::newRow("ő a Ł projdou") << u << dnes << -1 << QString() << cele;

    const std::pair<tpoleudaju, QString tudajeosoby::*> textovapole[] = {
        { tpoleudaju::prijmeni, &tudajeosoby::prijmeni },
        { tpoleudaju::ulice, &tudajeosoby::ulice },
        { tpoleudaju::mesto, &tudajeosoby::mesto },
        { tpoleudaju::psc, &tudajeosoby::psc },
        { tpoleudaju::telefon, &tudajeosoby::telefon },
        { tpoleudaju::mobil, &tudajeosoby::mobil },
        { tpoleudaju::email, &tudajeosoby::email },
    };
    for (const auto& [pole, clen] : textovapole) {
        u = sjmenem();
        u.*clen = QStringLiteral("a@b.☎");
        QTest::addRow("☎ v poli %s", qPrintable(nazevpole(pole)))
            << u << dnes << int(pole) << neulozitelnyznak(pole) << qsizetype(4);
    }
    u = sjmenem();
    u.prijmeni = QStringLiteral("Nov") + QChar(0) + QStringLiteral("ák");
    QTest::newRow("nulový znak by text uřízl")
        << u << dnes << int(tpoleudaju::prijmeni) << neulozitelnyznak(tpoleudaju::prijmeni) << qsizetype(3);
    u = sjmenem(QStringLiteral("J😀"));
    QTest::newRow("emoji") << u << dnes << jmeno << neulozitelnyznak(tpoleudaju::jmeno) << qsizetype(1);

    u = sjmenem(QStringLiteral("Bjørn"));
    u.mobil = QStringLiteral("ø");
    QTest::newRow("první pole s chybným znakem")
        << u << dnes << jmeno << neulozitelnyznak(tpoleudaju::jmeno) << qsizetype(2);
    u = sjmenem(QStringLiteral("Bjørn"));
    u.svatek = QStringLiteral("29.2.");
    QTest::newRow("znaky až po datech") << u << dnes << svatek << chybnysvatek << cele;
}

void tst_kontrolaudaju::kontrola()
{
    QFETCH(tudajeosoby, udaje);
    QFETCH(double, aktualnidatum);
    QFETCH(int, pole);
    QFETCH(QString, zprava);
    QFETCH(qsizetype, pozice);

    const auto chyba = zkontrolujudaje(udaje, aktualnidatum);
    if (pole < 0) {
        QVERIFY2(!chyba, qPrintable(chyba ? chyba->zprava : QString()));
        return;
    }
    QVERIFY(chyba);
    QCOMPARE(chyba->zprava, zprava);
    QCOMPARE(int(chyba->pole), pole);
    QCOMPARE(chyba->pozice, pozice);
}

void tst_kontrolaudaju::svatekvprestupnemroce()
{
    auto u = sjmenem();
    u.svatek = QStringLiteral("29.2");
    QVERIFY(zkontrolujudaje(u, slozdatum(2026, 3, 10)));
    nastavsystemovedatum([] { return QDate(2024, 3, 10); });
    QVERIFY(!zkontrolujudaje(u, slozdatum(2026, 3, 10)));
}

QTEST_GUILESS_MAIN(tst_kontrolaudaju)
#include "tst_kontrolaudaju.moc"
