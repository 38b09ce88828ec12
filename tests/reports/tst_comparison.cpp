/*
 * Checks the sentences that compare the ages of two persons. Tables of names and dates go through
 * comparePersons(), and the title and lines of its Answer are compared with the full Czech text,
 * including the cases where a date or year of birth is missing. A further table checks how the
 * adjective agrees with the sex of the two persons. The last test covers the step before that,
 * where comparedPerson() turns a stored record and a display name into the person to compare.
 */
#include "calendar/date.h"
#include "reports/comparison.h"

#include <QTest>

namespace {
// Takes the parts in the order day, month, year, as Czech dates are written, and turns them round
// for makeDate().
Day d(int day, int month, int year)
{
    return makeDate(year, month, day);
}
} // namespace

class TestComparison : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void sameAge_data();
    void sameAge();
    void sexFromFirstName_data();
    void sexFromFirstName();
};

// The dates decide who is older and oldestFirst decides whose view the sentence takes; the first
// four rows show that the order of the arguments does not matter for this.
void TestComparison::lines_data()
{
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<Day>("dateA");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<Day>("dateB");
    QTest::addColumn<bool>("oldestFirst");
    QTest::addColumn<QStringList>("expected");

    const QString novak = QStringLiteral("Novák Jan");
    const QString mala = QStringLiteral("Malá Eva");
    // From 12.3.1980 three years lead to 12.3.1983, two months to 12.5. and five days to 17.5. In
    // days it is 3 * 365 = 1095 plus 66, so 1161; the leap day of 1980 falls before the start.
    QTest::newRow("older first, from the oldest")
        << novak << d(12, 3, 1980) << mala << d(17, 5, 1983) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.", "Je tedy starší o 1161 dnů." };
    QTest::newRow("older first, from the youngest")
        << novak << d(12, 3, 1980) << mala << d(17, 5, 1983) << false
        << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.", "Je tedy mladší o 1161 dnů." };
    QTest::newRow("younger first, from the oldest")
        << mala << d(17, 5, 1983) << novak << d(12, 3, 1980) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.", "Je tedy starší o 1161 dnů." };
    QTest::newRow("younger first, from the youngest")
        << mala << d(17, 5, 1983) << novak << d(12, 3, 1980) << false
        << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.", "Je tedy mladší o 1161 dnů." };
    // With equal dates nobody is older, so the names keep the order of the arguments and there is
    // no line with days.
    QTest::newRow("same date, list order") << mala << d(12, 3, 1980) << novak << d(12, 3, 1980) << true
                                           << QStringList { "Malá Eva a Novák Jan jsou stejně staří." };
    // 19 days to the end of March and 2 in April make 21. The difference is already in days, so
    // the second sentence is left out.
    QTest::newRow("less than a month") << novak << d(12, 3, 1980) << mala << d(2, 4, 1980) << true
                                       << QStringList { "Novák Jan je starší než Malá Eva o 21 dnů." };
    // The year contains 29.2.1980, hence 366 days for exactly one year. Parts that are zero, here
    // months and days, are not mentioned.
    QTest::newRow("one year over a leap day")
        << novak << d(1, 1, 1980) << mala << d(1, 1, 1981) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 1 rok.", "Je tedy starší o 366 dnů." };
    QTest::newRow("exactly one month") << novak << d(1, 2, 1980) << mala << d(1, 3, 1980) << true
                                       << QStringList { "Novák Jan je starší než Malá Eva o 1 měsíc.",
                                              "Je tedy starší o 29 dnů." };
    // 200 * 365 = 73000 plus 48 leap days, as 1800 and 1900 have none. Held in 16 bits the count
    // would wrap to 7512.
    QTest::newRow("more than 65535 days")
        << novak << d(1, 1, 1800) << mala << d(1, 1, 2000) << true
        << QStringList { "Novák Jan je starší než Malá Eva o 200 let.", "Je tedy starší o 73048 dnů." };
    // One missing date is enough to rule out a comparison; the line names just the person who
    // lacks it.
    QTest::newRow("no date of birth") << novak << d(12, 3, 1980) << mala << Day::none() << true
                                      << QStringList { "Malá Eva nemá zadané datum narození." };
    QTest::newRow("neither has a date of birth")
        << novak << Day::none() << mala << Day::none() << false
        << QStringList { "Novák Jan nemá zadané datum narození.", "Malá Eva nemá zadané datum narození." };
    QTest::newRow("year of birth unknown") << novak << d(12, 3, 1980) << mala << d(17, 5, unknownBirthYear) << true
                                           << QStringList { "Malá Eva nemá zadaný rok narození." };
    // The two dates are equal as values, yet they must not count as the same age, so the unknown
    // year has to be noticed before the dates are compared.
    QTest::newRow("both years unknown, one day and month")
        << novak << d(24, 12, unknownBirthYear) << mala << d(24, 12, unknownBirthYear) << true
        << QStringList { "Novák Jan nemá zadaný rok narození.", "Malá Eva nemá zadaný rok narození." };
    // Each person gets the sentence for their own gap, in the order of the arguments.
    QTest::newRow("year unknown, no date of birth")
        << novak << d(24, 12, unknownBirthYear) << mala << Day::none() << false
        << QStringList { "Novák Jan nemá zadaný rok narození.", "Malá Eva nemá zadané datum narození." };
}

void TestComparison::lines()
{
    QFETCH(QString, nameA);
    QFETCH(Day, dateA);
    QFETCH(QString, nameB);
    QFETCH(Day, dateB);
    QFETCH(bool, oldestFirst);
    QFETCH(QStringList, expected);

    const Answer answer = comparePersons({ nameA, dateA }, { nameB, dateB }, oldestFirst);
    QCOMPARE(answer.title, QStringLiteral("Porovnání osob"));
    QCOMPARE(answer.lines, expected);
    // Missing dates are reported in the lines as well, so the messages stay empty in all rows.
    QVERIFY(answer.messages.isEmpty());
}

// In these rows 1 is a man, 2 a woman and 0 not known. The feminine staré needs two women; one man
// or one unknown sex gives staří.
void TestComparison::sameAge_data()
{
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<int>("sexA");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<int>("sexB");
    QTest::addColumn<QString>("line");

    QTest::newRow("two men") << "Novák Jan" << 1 << "Malý Petr" << 1 << "Novák Jan a Malý Petr jsou stejně staří.";
    QTest::newRow("two women") << "Nováková Jana" << 2 << "Malá Eva" << 2
                               << "Nováková Jana a Malá Eva jsou stejně staré.";
    QTest::newRow("a man and a woman") << "Novák Jan" << 1 << "Malá Eva" << 2
                                       << "Novák Jan a Malá Eva jsou stejně staří.";
    QTest::newRow("a woman and a man") << "Malá Eva" << 2 << "Novák Jan" << 1
                                       << "Malá Eva a Novák Jan jsou stejně staří.";
    QTest::newRow("sex not known") << "Malá Eva" << 0 << "Nováková Jana" << 2
                                   << "Malá Eva a Nováková Jana jsou stejně staří.";
}

void TestComparison::sameAge()
{
    QFETCH(QString, nameA);
    QFETCH(int, sexA);
    QFETCH(QString, nameB);
    QFETCH(int, sexB);
    QFETCH(QString, line);
    const Day date = d(12, 3, 1980);
    // The casts are required, since braces do not accept an int variable for an 8-bit member.
    const Answer answer
        = comparePersons({ nameA, date, std::uint8_t(sexA) }, { nameB, date, std::uint8_t(sexB) }, true);
    QCOMPARE(answer.lines, QStringList { line });
}

// Dagmar is a woman's name without the ending -a, so a rule that looks at the last letter alone
// would fail on it.
void TestComparison::sexFromFirstName_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("sex");
    QTest::newRow("Jan") << "Jan" << 1;
    QTest::newRow("Jana") << "Jana" << 2;
    QTest::newRow("Dagmar") << "Dagmar" << 2;
}

// The display name begins with the feminine Nováková in all rows, even for Jan, who must still
// come out as 1. The sex therefore has to come from the first name in the record and not from the
// text passed in.
void TestComparison::sexFromFirstName()
{
    QFETCH(QString, firstName);
    QFETCH(int, sex);
    Record record;
    setFieldText(firstName, record.firstName);
    record.birthDate = d(12, 3, 1980).toStored();
    const ComparedPerson person = comparedPerson(record, QStringLiteral("Nováková ") + firstName);
    QCOMPARE(person.name, QStringLiteral("Nováková ") + firstName);
    QCOMPARE(person.birthDate, Day::fromStored(record.birthDate));
    // The cast gives both sides of QCOMPARE the same type, which the macro needs here.
    QCOMPARE(int(person.sex), sex);
}

QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
