#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/detailscheck.h"

#include "support/testday.h"

#include <QtTest>

Q_DECLARE_METATYPE(PersonDetails)

namespace {

PersonDetails withName(const QString& name = QStringLiteral("Jan"))
{
    PersonDetails u;
    u.firstName = name;
    return u;
}

} // namespace

class TestPersonValidation : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 3, 10); });
    }
    void cleanup() { setSystemDateSource({}); }

    void validation_data();
    void validation();
    void nameDayFebruary29FollowsClockYear();
};

void TestPersonValidation::validation_data()
{
    QTest::addColumn<PersonDetails>("details");
    QTest::addColumn<Day>("workingDate");
    QTest::addColumn<int>("field"); // -1: every check passes
    QTest::addColumn<QString>("message");
    QTest::addColumn<qsizetype>("position");

    const Day today = makeDate(2026, 3, 10);
    const int name = int(PersonField::name);
    const int email = int(PersonField::email);
    const int date = int(PersonField::date);
    const int nameDay = int(PersonField::nameDay);
    const qsizetype whole = -1;

    QTest::newRow("jen jméno") << withName() << today << -1 << QString() << whole;
    QTest::newRow("prázdné jméno") << withName(QString()) << today << name << emptyNameMessage << whole;
    QTest::newRow("jméno z mezer") << withName(QStringLiteral("  ")) << today << -1 << QString() << whole;

    auto u = withName(QString());
    u.email = QStringLiteral("spatne");
    u.birthDate = QStringLiteral("31.4.1980");
    QTest::newRow("prázdné jméno před vším") << u << today << name << emptyNameMessage << whole;

    for (const char* text : { "jan@novak", "jan.novak", "janek" }) {
        u = withName();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s", text) << u << today << email << invalidEmailMessage << whole;
    }
    for (const char* text : { "@.", ".@", "jan@novak.cz" }) {
        u = withName();
        u.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s přijat", text) << u << today << -1 << QString() << whole;
    }
    u = withName();
    u.email = QStringLiteral("x");
    u.birthDate = QStringLiteral("31.4.1980");
    u.nameDay = QStringLiteral("29.2.");
    QTest::newRow("e-mail před datem") << u << today << email << invalidEmailMessage << whole;

    const struct {
        const char* nazev;
        const char* text;
        Day current;
        int field;
        QString message;
    } birthDate[] = {
        { "31.4.1980", "31.4.1980", today, date, invalidBirthDateMessage },
        { "1.13.1980", "1.13.1980", today, date, invalidBirthDateMessage },
        { "1.1 a text", "1.1 x", today, date, invalidBirthDateMessage },
        { "jen mezery", "  ", today, date, invalidBirthDateMessage },
        { "dvouciferný rok 75 je 2075", "5.3.75", today, date, futureBirthDateMessage },
        { "5.3.1975", "5.3.1975", today, -1, QString() },
        { "rovno pracovnímu datu", "10.3.2026", today, -1, QString() },
        { "den po pracovním datu", "11.3.2026", today, date, futureBirthDateMessage },
        { "po posunutém pracovním datu", "1.6.2023", makeDate(2020, 1, 1), date, futureBirthDateMessage },
        { "před posunutým pracovním datem", "1.6.2019", makeDate(2020, 1, 1), -1, QString() },
        { "datum 0 by se ztratilo", "30.12.1899", today, date, invalidBirthDateMessage },
        { "den před datem 0", "29.12.1899", today, -1, QString() },
    };
    for (const auto& r : birthDate) {
        u = withName();
        u.birthDate = QString::fromUtf8(r.text);
        u.nameDay = QStringLiteral("x");
        if (r.field < 0) // let the row show that a good date passes on to the next check
            QTest::addRow("narození %s", r.nazev) << u << r.current << nameDay << invalidNameDayMessage << whole;
        else
            QTest::addRow("narození %s", r.nazev) << u << r.current << r.field << r.message << whole;
    }

    const struct {
        const char* text;
        bool valid;
    } nameDays[] = {
        { "24.12.", true },
        { "24.12", true },
        { "24.12.2001", true },
        { "24.12. ", false },
        { "29.2.", false },
        { "30.12.1899", false },
        { "32.1.", false },
        { "Jan", false },
    };
    for (const auto& r : nameDays) {
        u = withName();
        u.nameDay = QString::fromLatin1(r.text);
        QTest::addRow("svátek «%s»", r.text)
            << u << today << (r.valid ? -1 : nameDay) << (r.valid ? QString() : invalidNameDayMessage) << whole;
    }

    // Windows-1250 holds ő and Ł; it has no ø, no ☎ and no emoji.
    u = withName(QStringLiteral("Bjørn"));
    QTest::newRow("ø ve jméně") << u << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(2);
    u = withName(QStringLiteral("Łukasz Kőrösi"));
    u.lastName = QStringLiteral("Żółć ěščřžýáíéúů ĚŠČŘŽÝÁÍÉÚŮ");
    QTest::newRow("ő a Ł projdou") << u << today << -1 << QString() << whole;

    const std::pair<PersonField, QString PersonDetails::*> textFieldMembers[] = {
        { PersonField::lastName, &PersonDetails::lastName },
        { PersonField::street, &PersonDetails::street },
        { PersonField::town, &PersonDetails::town },
        { PersonField::postCode, &PersonDetails::postCode },
        { PersonField::phone, &PersonDetails::phone },
        { PersonField::mobile, &PersonDetails::mobile },
        { PersonField::email, &PersonDetails::email },
    };
    for (const auto& [field, member] : textFieldMembers) {
        u = withName();
        u.*member = QStringLiteral("a@b.☎");
        QTest::addRow("☎ v poli %s", qPrintable(fieldLabel(field)))
            << u << today << int(field) << unstorableCharacterMessage(field) << qsizetype(4);
    }
    u = withName();
    u.lastName = QStringLiteral("Nov") + QChar(0) + QStringLiteral("ák");
    QTest::newRow("nulový znak by text uřízl")
        << u << today << int(PersonField::lastName) << unstorableCharacterMessage(PersonField::lastName) << qsizetype(3);
    u = withName(QStringLiteral("J😀"));
    QTest::newRow("emoji") << u << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(1);

    u = withName(QStringLiteral("Bjørn"));
    u.mobile = QStringLiteral("ø");
    QTest::newRow("první pole s chybným znakem")
        << u << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(2);
    u = withName(QStringLiteral("Bjørn"));
    u.nameDay = QStringLiteral("29.2.");
    QTest::newRow("znaky až po datech") << u << today << nameDay << invalidNameDayMessage << whole;
}

void TestPersonValidation::validation()
{
    QFETCH(PersonDetails, details);
    QFETCH(Day, workingDate);
    QFETCH(int, field);
    QFETCH(QString, message);
    QFETCH(qsizetype, position);

    const auto error = checkDetails(details, workingDate);
    if (field < 0) {
        QVERIFY2(!error, qPrintable(error ? error->message : QString()));
        return;
    }
    QVERIFY(error);
    QCOMPARE(error->message, message);
    QCOMPARE(int(error->field), field);
    QCOMPARE(error->position, position);
}

void TestPersonValidation::nameDayFebruary29FollowsClockYear()
{
    auto u = withName();
    u.nameDay = QStringLiteral("29.2");
    QVERIFY(checkDetails(u, makeDate(2026, 3, 10)));
    setSystemDateSource([] { return QDate(2024, 3, 10); });
    QVERIFY(!checkDetails(u, makeDate(2026, 3, 10)));
}

QTEST_GUILESS_MAIN(TestPersonValidation)
#include "tst_personvalidation.moc"
