/*
 * Runs checkDetails over a table of person details and compares the outcome with the field,
 * message and character position the row expects. The rows pin down the order in which faults are
 * reported: empty name, e-mail, birth date, name day and last the characters that cannot be
 * stored, so a row with several faults expects the earliest. Two dates are in play: the working
 * date, passed as an argument, bounds the birth date, while the system date, fixed before every
 * row, gives a name day without a year its year.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "editing/detailscheck.h"

#include "support/testday.h"

#include <QtTest>

// Lets QtTest keep a PersonDetails in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(PersonDetails)

namespace {

// With the default name the details pass as they stand, so a row fails through the field it fills
// in and not through a missing name.
PersonDetails withName(const QString& name = QStringLiteral("Jan"))
{
    PersonDetails details;
    details.firstName = name;
    return details;
}

} // namespace

class TestPersonValidation : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls this before every data row. The day equals `today` in the table, so results
        // do not change with the machine's date; 2026 is no leap year, which the rows with a name
        // day «29.2.» rely on.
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
    // Position of an error that concerns the field as a whole; otherwise the position is a
    // zero-based index into the text.
    const qsizetype whole = -1;

    QTest::newRow("jen jméno") << withName() << today << -1 << QString() << whole;
    QTest::newRow("prázdné jméno") << withName(QString()) << today << name << emptyNameMessage << whole;
    // Blanks count as a name: the check refuses an empty text and does not trim first.
    QTest::newRow("jméno z mezer") << withName(QStringLiteral("  ")) << today << -1 << QString() << whole;

    auto details = withName(QString());
    details.email = QStringLiteral("spatne");
    details.birthDate = QStringLiteral("31.4.1980");
    QTest::newRow("prázdné jméno před vším") << details << today << name << emptyNameMessage << whole;

    // The first lacks a dot, the second an @, the third both. The accepted texts below show that
    // having both characters is enough, in either order and with nothing around them.
    for (const char* text : { "jan@novak", "jan.novak", "janek" }) {
        details = withName();
        details.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s", text) << details << today << email << invalidEmailMessage << whole;
    }
    for (const char* text : { "@.", ".@", "jan@novak.cz" }) {
        details = withName();
        details.email = QString::fromLatin1(text);
        QTest::addRow("e-mail %s přijat", text) << details << today << -1 << QString() << whole;
    }
    details = withName();
    details.email = QStringLiteral("x");
    details.birthDate = QStringLiteral("31.4.1980");
    details.nameDay = QStringLiteral("29.2.");
    QTest::newRow("e-mail před datem") << details << today << email << invalidEmailMessage << whole;

    // `current` is the working date: 1.6.2023 is in the future for 1.1.2020 although the clock
    // says 2026, and the working date itself still passes. A closing dot matters: «24.12.» is a
    // date without a year, while «24.12» gets the current year and lies ahead. 30.12.1899 is day 0
    // and refused, yet the day before it is accepted.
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
        { "bez roku 24.12.", "24.12.", today, -1, QString() },
        { "bez roku s mezerami", " 24 . 12 .", today, -1, QString() },
        { "bez roku 29.2.", "29.2.", today, -1, QString() },
        { "bez roku 30.2.", "30.2.", today, date, invalidBirthDateMessage },
        { "bez roku, jen den", "24.", today, date, invalidBirthDateMessage },
        { "24.12 bez tečky je letos, v budoucnosti", "24.12", today, date, futureBirthDateMessage },
    };
    for (const auto& r : birthDate) {
        details = withName();
        details.birthDate = QString::fromUtf8(r.text);
        // Wrong in every row: a bad birth date must hide it, a good one must let it through as the
        // reported error.
        details.nameDay = QStringLiteral("x");
        if (r.field < 0) // let the row show that a good date passes on to the next check
            QTest::addRow("narození %s", r.nazev) << details << r.current << nameDay << invalidNameDayMessage << whole;
        else
            QTest::addRow("narození %s", r.nazev) << details << r.current << r.field << r.message << whole;
    }

    // A name day is read more strictly than a birth date: the blank after «24.12. » is refused.
    // «29.2.» fails because the clock's year, 2026, has no such day.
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
        details = withName();
        details.nameDay = QString::fromLatin1(r.text);
        QTest::addRow("svátek «%s»", r.text)
            << details << today << (r.valid ? -1 : nameDay) << (r.valid ? QString() : invalidNameDayMessage) << whole;
    }

    // Windows-1250 holds ő and Ł; it has no ø, no ☎ and no emoji.
    details = withName(QStringLiteral("Bjørn"));
    // B is 0, j is 1, so ø is reported at 2.
    QTest::newRow("ø ve jméně") << details << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(2);
    details = withName(QStringLiteral("Łukasz Kőrösi"));
    details.lastName = QStringLiteral("Żółć ěščřžýáíéúů ĚŠČŘŽÝÁÍÉÚŮ");
    QTest::newRow("ő a Ł projdou") << details << today << -1 << QString() << whole;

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
        details = withName();
        // Holds an @ and a dot so that it gets past the e-mail check when it is put there; the ☎
        // follows four characters, hence position 4.
        details.*member = QStringLiteral("a@b.☎");
        QTest::addRow("☎ v poli %s", qPrintable(fieldLabel(field)))
            << details << today << int(field) << unstorableCharacterMessage(field) << qsizetype(4);
    }
    details = withName();
    details.lastName = QStringLiteral("Nov") + QChar(0) + QStringLiteral("ák");
    QTest::newRow("nulový znak by text uřízl")
        << details << today << int(PersonField::lastName) << unstorableCharacterMessage(PersonField::lastName) << qsizetype(3);
    // The emoji takes two UTF-16 units, 1 and 2; the position is that of the first.
    details = withName(QStringLiteral("J😀"));
    QTest::newRow("emoji") << details << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(1);

    // Both fields hold ø; the name is looked at before the mobile, so its position 2 is expected
    // and not the mobile's 0.
    details = withName(QStringLiteral("Bjørn"));
    details.mobile = QStringLiteral("ø");
    QTest::newRow("první pole s chybným znakem")
        << details << today << name << unstorableCharacterMessage(PersonField::name) << qsizetype(2);
    details = withName(QStringLiteral("Bjørn"));
    details.nameDay = QStringLiteral("29.2.");
    QTest::newRow("znaky až po datech") << details << today << nameDay << invalidNameDayMessage << whole;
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
        // The message is read only if there is an error, because the macro may evaluate its second
        // argument even when the check holds.
        QVERIFY2(!error, qPrintable(error ? error->message : QString()));
        return;
    }
    // QVERIFY leaves the function when there is no error, which keeps the lines below from
    // dereferencing an empty result.
    QVERIFY(error);
    QCOMPARE(error->message, message);
    QCOMPARE(int(error->field), field);
    QCOMPARE(error->position, position);
}

// Both calls pass the same working date; only the clock moves, from 2026 set by init to the leap
// year 2024, and that alone turns the error into a pass.
void TestPersonValidation::nameDayFebruary29FollowsClockYear()
{
    auto details = withName();
    details.nameDay = QStringLiteral("29.2");
    QVERIFY(checkDetails(details, makeDate(2026, 3, 10)));
    setSystemDateSource([] { return QDate(2024, 3, 10); });
    QVERIFY(!checkDetails(details, makeDate(2026, 3, 10)));
}

QTEST_GUILESS_MAIN(TestPersonValidation)
#include "tst_personvalidation.moc"
