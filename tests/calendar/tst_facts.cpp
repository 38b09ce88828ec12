/*
 * Checks four facts worked out from a person or a date: the zodiac sign, the sex guessed from a
 * first name, the leap years since birth and the days lived. Each check is table-driven: Qt Test
 * calls the `_data` slot to fill the rows, then runs the slot of the same name once per row. Rows
 * hold plain dates, numbers and text; the test slot turns them into a Day or fills a new Person
 * just before the call. The slots bear the names of the free functions they test, so those calls
 * need the leading `::`.
 */
#include "calendar/date.h"
#include "calendar/facts.h"

#include <QDate>
#include <QTest>

namespace {
// Rows keep QDate, which Qt Test can store and print in a failure message; the conversion happens
// only at the call.
Day date(QDate d)
{
    return Day::fromQDate(d);
}
} // namespace

// Qt Test finds the private slots by name and pairs a test with its rows by the `_data` suffix, so
// rename both together. Column names and types must match the QFETCH lines too.
class TestFacts : public QObject
{
    Q_OBJECT

private slots:
    void zodiacSign_data();
    void zodiacSign();
    void determineSex_data();
    void determineSex();
    void leapYearsSinceBirth_data();
    void leapYearsSinceBirth();
    void daysLived_data();
    void daysLived();
};

void TestFacts::zodiacSign_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("zodiacSign");

    // Each sign from its first day; the day before belongs to the sign before it.
    struct SignStart {
        int month;
        int day;
        const char* zodiacSign;
        const char* previous;
    };
    const SignStart starts[] = {
        {1, 21, "Vodnář", "Kozoroh"},  {2, 20, "Ryby", "Vodnář"},     {3, 21, "Beran", "Ryby"},
        {4, 22, "Býk", "Beran"},        {5, 21, "Blíženci", "Býk"},    {6, 22, "Rak", "Blíženci"},
        {7, 23, "Lev", "Rak"},          {8, 24, "Panna", "Lev"},       {9, 24, "Váhy", "Panna"},
        {10, 24, "Štír", "Váhy"},       {11, 23, "Střelec", "Štír"},   {12, 22, "Kozoroh", "Střelec"},
    };
    for (const SignStart& sign : starts) {
        const QDate first(2023, sign.month, sign.day);
        QTest::addRow("%d.%d.", sign.day, sign.month) << first << QString::fromUtf8(sign.zodiacSign);
        // No sign starts before the 20th, so `day - 1` in the label is a real day of the same
        // month.
        QTest::addRow("%d.%d.", sign.day - 1, sign.month) << first.addDays(-1) << QString::fromUtf8(sign.previous);
    }
    // These rows cover the leap day and both ends of the year: Kozoroh runs from 22 December to 20
    // January, so it must hold on either side of New Year.
    QTest::newRow("29.2.") << QDate(2024, 2, 29) << "Ryby";
    QTest::newRow("1.1.") << QDate(2024, 1, 1) << "Kozoroh";
    QTest::newRow("31.12.") << QDate(2024, 12, 31) << "Kozoroh";
    QTest::newRow("31.1.") << QDate(2024, 1, 31) << "Vodnář";
    QTest::newRow("30.12.1899") << QDate(1899, 12, 30) << "Kozoroh";
}

void TestFacts::zodiacSign()
{
    QFETCH(QDate, day);
    QFETCH(QString, zodiacSign);
    QCOMPARE(::zodiacSign(date(day)), zodiacSign);
}

// The last character decides: "a" or "e" gives 2, anything else 1. Nothing is trimmed, so "Jana "
// ends in a blank and gives 1, and "á" or "é" is not taken for its plain letter.
void TestFacts::determineSex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");

    QTest::newRow("Jana") << "Jana" << 2;
    QTest::newRow("Marie") << "Marie" << 2;
    QTest::newRow("Nikola") << "Nikola" << 2;
    QTest::newRow("Petr") << "Petr" << 1;
    QTest::newRow("Jiří") << "Jiří" << 1;
    // Only the lower-case "a" and "e" count as a female ending.
    QTest::newRow("JANA") << "JANA" << 1;
    QTest::newRow("René") << "René" << 1;
    QTest::newRow("koncové á") << "Rosá" << 1;
    QTest::newRow("koncová mezera") << "Jana " << 1;
    QTest::newRow("víc slov, poslední znak") << "Anna Marie" << 2;
    QTest::newRow("víc slov mužsky") << "Jana Petr" << 1;
    // An empty name has no last character and must still give 1.
    QTest::newRow("prázdné") << "" << 1;

    // The female exceptions, each compared as a whole and case-sensitively.
    const char* const exceptions[] = {"Ingrid", "Marin", "Merlin", "Mervin", "Rút", "Maud", "Iris", "Ariel", "Irenej",
                                   "Mabel", "Margit", "Mildred", "Karmen", "Beatrice", "Virgin", "Marilin", "Muriel",
                                   "Miriam", "Manon", "Marion", "Joel", "Mercedes", "Ráchel", "Brit", "Bret",
                                   "Birgit", "Skarlet", "Astrid", "Katrin", "Dagmar", "Dag", "Niké", "Natanael"};
    for (const char* exceptionName : exceptions)
        QTest::newRow(exceptionName) << QString::fromUtf8(exceptionName) << 2;
    // Near misses of the exceptions fall back to the ending rule: "Rut" lacks the accent of "Rút"
    // and "Ingrid Bergman" is longer than "Ingrid", so both give 1.
    QTest::newRow("ingrid malými") << "ingrid" << 1;
    QTest::newRow("DAGMAR velkými") << "DAGMAR" << 1;
    QTest::newRow("Rut bez čárky") << "Rut" << 1;
    QTest::newRow("část výjimky") << "Mari" << 1;
    QTest::newRow("výjimka s přívěskem") << "Ingrid Bergman" << 1;
}

void TestFacts::determineSex()
{
    QFETCH(QString, name);
    QFETCH(int, sex);
    // Start from the opposite of the expected value, so a result left unset shows.
    for (const std::uint8_t previous : {std::uint8_t(0), std::uint8_t(3 - sex)}) {
        Person person;
        setFieldText(name, person.record.firstName);
        person.sex = previous;
        ::determineSex(person);
        // The cast matches the int column and makes a failure print a number instead of a
        // character.
        QCOMPARE(int(person.sex), sex);
    }
}

// Whole calendar years are counted, both end years included, whatever the day. From 1 March 2000
// to 1 January 2004 the count is 2, although neither year's 29 February lies between the two
// dates.
void TestFacts::leapYearsSinceBirth_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("working");
    QTest::addColumn<int>("count");

    QTest::newRow("2000 a 2004") << QDate(2000, 3, 1) << QDate(2004, 1, 1) << 2;
    QTest::newRow("2001 až 2003") << QDate(2001, 6, 1) << QDate(2003, 6, 1) << 0;
    // A working year before the birth year gives 0, not a negative count.
    QTest::newRow("pracovní rok před narozením") << QDate(2004, 6, 1) << QDate(2000, 6, 1) << 0;
    QTest::newRow("týž přestupný rok") << QDate(2024, 3, 1) << QDate(2024, 3, 2) << 1;
    QTest::newRow("týž běžný rok") << QDate(2023, 1, 1) << QDate(2023, 12, 31) << 0;
    QTest::newRow("přes Silvestra") << QDate(2003, 12, 31) << QDate(2004, 1, 1) << 1;
    QTest::newRow("1900 není přestupný") << QDate(1896, 1, 1) << QDate(1904, 12, 31) << 2;
    QTest::newRow("1600 až 2000") << QDate(1600, 1, 1) << QDate(2000, 1, 1) << 98;
    // Up to 9999 there are 2499 multiples of 4, less 99 centuries, plus 24 multiples of 400: 2424.
    QTest::newRow("celý kalendář") << QDate(1, 1, 1) << QDate(9999, 12, 31) << 2424;
}

void TestFacts::leapYearsSinceBirth()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, working);
    QFETCH(int, count);
    Person person;
    // The record keeps the birth date in its stored form, so the Day is converted before it goes
    // in.
    person.record.birthDate = date(birthDate).toStored();
    QCOMPARE(::leapYearsSinceBirth(person, date(working)), count);
}

// The result is a signed difference of days: 0 on the day of birth and -1 the day before it,
// unlike the leap year count, which stops at 0.
void TestFacts::daysLived_data()
{
    QTest::addColumn<QDate>("birthDate");
    QTest::addColumn<QDate>("working");
    QTest::addColumn<int>("count");

    QTest::newRow("v den narození") << QDate(2000, 5, 10) << QDate(2000, 5, 10) << 0;
    QTest::newRow("den po") << QDate(2000, 5, 10) << QDate(2000, 5, 11) << 1;
    QTest::newRow("přestupný rok") << QDate(2000, 1, 1) << QDate(2001, 1, 1) << 366;
    QTest::newRow("běžný rok") << QDate(2001, 1, 1) << QDate(2002, 1, 1) << 365;
    QTest::newRow("před narozením") << QDate(2000, 5, 10) << QDate(2000, 5, 9) << -1;
    QTest::newRow("od počátku počítání") << QDate(1899, 12, 30) << QDate(9999, 12, 31) << 2958465;
}

void TestFacts::daysLived()
{
    QFETCH(QDate, birthDate);
    QFETCH(QDate, working);
    QFETCH(int, count);
    Person person;
    person.record.birthDate = date(birthDate).toStored();
    QCOMPARE(::daysLived(person, date(working)), count);
}

QTEST_GUILESS_MAIN(TestFacts)
#include "tst_facts.moc"
