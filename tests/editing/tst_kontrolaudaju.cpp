/*
 * Tests the check that zkontrolujudaje makes on a person's typed details. kontrola_data builds a
 * table of inputs with their expected results, and kontrola runs the check on each row and
 * compares message, field and position. Rows with several mistakes at once pin down the order of
 * the checks: empty name, e-mail, birth date, name day, and last the characters that cannot be
 * stored. The clock is replaced during the tests because a name day typed without a year can take
 * its year from it.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/kontrola.h"

#include <QtTest>

Q_DECLARE_METATYPE(tudajeosoby)

namespace {

// The default gives details that pass every check, so a row needs to spoil just the member it is
// about.
tudajeosoby sjmenem(const QString& name = QStringLiteral("Jan"))
{
    tudajeosoby u;
    u.firstName = name;
    return u;
}

} // namespace

class tst_kontrolaudaju : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each data row but after kontrola_data has filled the table, so
        // the table has to spell out its dates and cannot lean on this clock.
        setSystemDateSource([] { return QDate(2026, 3, 10); });
    }
    void cleanup() { setSystemDateSource({}); }

    void kontrola_data();
    void kontrola();
    void svatekvprestupnemroce();
};

void tst_kontrolaudaju::kontrola_data()
{
    QTest::addColumn<tudajeosoby>("udaje");
    QTest::addColumn<double>("workingDate");
    QTest::addColumn<int>("field"); // -1: every check passes
    QTest::addColumn<QString>("message");
    QTest::addColumn<qsizetype>("position");

    const double dnes = makeDate(2026, 3, 10);
    const int name = int(tpoleudaju::name);
    const int email = int(tpoleudaju::email);
    const int date = int(tpoleudaju::date);
    const int nameDay = int(tpoleudaju::nameDay);
    // Expected position when the error concerns the field as a whole and not one character. It is
    // a qsizetype because a streamed value must have exactly the type of its column.
    const qsizetype cele = -1;

    QTest::newRow("jen jméno") << sjmenem() << dnes << -1 << QString() << cele;
    QTest::newRow("prázdné jméno") << sjmenem(QString()) << dnes << name << prazdnejmeno << cele;
    // Only a truly empty name counts as missing; two spaces pass.
    QTest::newRow("jméno z mezer") << sjmenem(QStringLiteral("  ")) << dnes << -1 << QString() << cele;

    auto u = sjmenem(QString());
    u.email = QStringLiteral("spatne");
    u.birthDate = QStringLiteral("31.4.1980");
    QTest::newRow("prázdné jméno před vším") << u << dnes << name << prazdnejmeno << cele;

    for (const char* text : { "jan@novak", "jan.novak", "janek" }) {
        u = sjmenem();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s", text) << u << dnes << email << chybnyemail << cele;
    }
    // The e-mail check wants an @ and a dot and does not care about their order or what surrounds
    // them, so even "@." passes, while "jan@novak" above fails for want of a dot.
    for (const char* text : { "@.", ".@", "jan@novak.cz" }) {
        u = sjmenem();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s přijat", text) << u << dnes << -1 << QString() << cele;
    }
    u = sjmenem();
    u.email = QStringLiteral("x");
    u.birthDate = QStringLiteral("31.4.1980");
    u.nameDay = QStringLiteral("29.2.");
    QTest::newRow("e-mail před datem") << u << dnes << email << chybnyemail << cele;

    // Each row brings its own working date, which is the latest birth date allowed. 1.6.2023 fails
    // against 1.1.2020 although the clock says 2026, and 10.3.2026 passes because the limit itself
    // is included. The year 75 is read as 2075 and so lies in the future. 30.12.1899 is day number
    // 0 and is refused, while the day before it is an ordinary negative number and passes.
    const struct {
        const char* nazev;
        const char* text;
        double aktualni;
        int field;
        QString message;
    } birthDate[] = {
        { "31.4.1980", "31.4.1980", dnes, date, chybnenarozeni },
        { "1.13.1980", "1.13.1980", dnes, date, chybnenarozeni },
        { "1.1 a text", "1.1 x", dnes, date, chybnenarozeni },
        { "jen mezery", "  ", dnes, date, chybnenarozeni },
        { "dvouciferný rok 75 je 2075", "5.3.75", dnes, date, budoucinarozeni },
        { "5.3.1975", "5.3.1975", dnes, -1, QString() },
        { "rovno pracovnímu datu", "10.3.2026", dnes, -1, QString() },
        { "den po pracovním datu", "11.3.2026", dnes, date, budoucinarozeni },
        { "po posunutém pracovním datu", "1.6.2023", makeDate(2020, 1, 1), date, budoucinarozeni },
        { "před posunutým pracovním datem", "1.6.2019", makeDate(2020, 1, 1), -1, QString() },
        { "datum 0 by se ztratilo", "30.12.1899", dnes, date, chybnenarozeni },
        { "den před datem 0", "29.12.1899", dnes, -1, QString() },
    };
    for (const auto& r : birthDate) {
        u = sjmenem();
        u.birthDate = QString::fromUtf8(r.text);
        // A bad name day is planted behind every birth date. A good date must then end in the name
        // day error, and a bad one must be reported first.
        u.nameDay = QStringLiteral("x");
        if (r.field < 0) // let the row show that a good date passes on to the next check
            QTest::addRow("narození %s", r.nazev) << u << r.aktualni << nameDay << chybnysvatek << cele;
        else
            QTest::addRow("narození %s", r.nazev) << u << r.aktualni << r.field << r.message << cele;
    }

    // With a trailing dot the year is 1900, which was not a leap year, so "29.2." fails. A space
    // after that dot is refused, and so is 30.12.1899, which is day number 0.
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
        u.nameDay = QString::fromLatin1(r.text);
        QTest::addRow("svátek «%s»", r.text)
            << u << dnes << (r.dobre ? -1 : nameDay) << (r.dobre ? QString() : chybnysvatek) << cele;
    }

    // Windows-1250 holds ő and Ł; it has no ø, no ☎ and no emoji.
    u = sjmenem(QStringLiteral("Bjørn"));
    QTest::newRow("ø ve jméně") << u << dnes << name << neulozitelnyznak(tpoleudaju::name) << qsizetype(2);
    u = sjmenem(QStringLiteral("Łukasz Kőrösi"));
    u.lastName = QStringLiteral("Żółć ěščřžýáíéúů ĚŠČŘŽÝÁÍÉÚŮ");
    QTest::newRow("ő a Ł projdou") << u << dnes << -1 << QString() << cele;

    // Pairs each field with its member so that one loop can cover them all. The text holds an @
    // and a dot to get the email row past the e-mail check; ☎ stands at index 4.
    const std::pair<tpoleudaju, QString tudajeosoby::*> textovapole[] = {
        { tpoleudaju::lastName, &tudajeosoby::lastName },
        { tpoleudaju::street, &tudajeosoby::street },
        { tpoleudaju::town, &tudajeosoby::town },
        { tpoleudaju::postCode, &tudajeosoby::postCode },
        { tpoleudaju::phone, &tudajeosoby::phone },
        { tpoleudaju::mobile, &tudajeosoby::mobile },
        { tpoleudaju::email, &tudajeosoby::email },
    };
    for (const auto& [field, clen] : textovapole) {
        u = sjmenem();
        u.*clen = QStringLiteral("a@b.☎");
        QTest::addRow("☎ v poli %s", qPrintable(nazevpole(field)))
            << u << dnes << int(field) << neulozitelnyznak(field) << qsizetype(4);
    }
    u = sjmenem();
    u.lastName = QStringLiteral("Nov") + QChar(0) + QStringLiteral("ák");
    QTest::newRow("nulový znak by text uřízl")
        << u << dnes << int(tpoleudaju::lastName) << neulozitelnyznak(tpoleudaju::lastName) << qsizetype(3);
    // The emoji takes two UTF-16 units, and the expected position 1 is that of the first.
    u = sjmenem(QStringLiteral("J😀"));
    QTest::newRow("emoji") << u << dnes << name << neulozitelnyznak(tpoleudaju::name) << qsizetype(1);

    u = sjmenem(QStringLiteral("Bjørn"));
    u.mobile = QStringLiteral("ø");
    QTest::newRow("první pole s chybným znakem")
        << u << dnes << name << neulozitelnyznak(tpoleudaju::name) << qsizetype(2);
    // Two mistakes again: the name day wins although the name comes earlier in the form of the
    // data, because characters are checked after the dates.
    u = sjmenem(QStringLiteral("Bjørn"));
    u.nameDay = QStringLiteral("29.2.");
    QTest::newRow("znaky až po datech") << u << dnes << nameDay << chybnysvatek << cele;
}

void tst_kontrolaudaju::kontrola()
{
    QFETCH(tudajeosoby, udaje);
    QFETCH(double, workingDate);
    QFETCH(int, field);
    QFETCH(QString, message);
    QFETCH(qsizetype, position);

    const auto error = zkontrolujudaje(udaje, workingDate);
    if (field < 0) {
        // The condition in the failure text avoids reading the message of an empty result when the
        // check passes.
        QVERIFY2(!error, qPrintable(error ? error->message : QString()));
        return;
    }
    // QVERIFY leaves the function on failure, so error is known to hold a value below.
    QVERIFY(error);
    QCOMPARE(error->message, message);
    QCOMPARE(int(error->field), field);
    QCOMPARE(error->position, position);
}

void tst_kontrolaudaju::svatekvprestupnemroce()
{
    auto u = sjmenem();
    u.nameDay = QStringLiteral("29.2");
    QVERIFY(zkontrolujudaje(u, makeDate(2026, 3, 10)));
    // The working date stays the same in both calls and only the clock moves to a leap year, which
    // shows that "29.2" without a trailing dot takes its year from the clock.
    setSystemDateSource([] { return QDate(2024, 3, 10); });
    QVERIFY(!zkontrolujudaje(u, makeDate(2026, 3, 10)));
}

QTEST_GUILESS_MAIN(tst_kontrolaudaju)
#include "tst_kontrolaudaju.moc"
