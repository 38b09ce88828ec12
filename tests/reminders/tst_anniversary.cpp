/*
 * Checks the number of days from a reference date to the next anniversary of a date, one table row
 * for each case. The year of the date plays no part, the day itself counts as 0, and a day already
 * passed is counted to the following year. In a common year 29 February is kept on the 28th.
 */
#include "calendar/date.h"
#include "reminders/anniversary.h"

#include <QTest>

class TestAnniversary : public QObject {
    Q_OBJECT

private slots:
    void daysToAnniversary_data();
    void daysToAnniversary();
};

void TestAnniversary::daysToAnniversary_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<int>("days");

    QTest::newRow("the day itself") << QDate(1983, 12, 17) << QDate(2026, 12, 17) << 0;
    QTest::newRow("three days ahead") << QDate(1983, 12, 17) << QDate(2026, 12, 14) << 3;
    QTest::newRow("yesterday: almost a year") << QDate(1983, 12, 13) << QDate(2026, 12, 14) << 364;
    // From 1.2.2028 to 31.1.2029 is 365 days and not 364, because 29.2.2028 lies between.
    QTest::newRow("yesterday, a leap day ahead") << QDate(1990, 1, 31) << QDate(2028, 2, 1) << 365;
    QTest::newRow("over new year") << QDate(1950, 1, 2) << QDate(2026, 12, 30) << 3;
    QTest::newRow("name day of 1900") << QDate(1900, 12, 24) << QDate(2026, 12, 14) << 10;
    QTest::newRow("29.2. on 28.2. of a common year") << QDate(2000, 2, 29) << QDate(2027, 2, 28) << 0;
    QTest::newRow("29.2. seen from 27.2. of a common year") << QDate(2000, 2, 29) << QDate(2027, 2, 27) << 1;
    // The 28th has passed, so the next one is the real 29.2.2028, 365 days on.
    QTest::newRow("29.2. seen from 1.3. of a common year") << QDate(2000, 2, 29) << QDate(2027, 3, 1) << 365;
    QTest::newRow("29.2. in a leap year") << QDate(2000, 2, 29) << QDate(2028, 2, 25) << 4;
    QTest::newRow("29.2. passed in a leap year") << QDate(2000, 2, 29) << QDate(2028, 3, 1) << 364;
    QTest::newRow("29.2. seen from a common year's December") << QDate(2000, 2, 29) << QDate(2027, 12, 31) << 60;
    QTest::newRow("28.2. in a leap year is not moved") << QDate(2001, 2, 28) << QDate(2028, 2, 27) << 1;
    QTest::newRow("31.12. seen from 1.1. of a leap year") << QDate(1980, 12, 31) << QDate(2028, 1, 1) << 365;
}

void TestAnniversary::daysToAnniversary()
{
    QFETCH(QDate, date);
    QFETCH(QDate, reference);
    QFETCH(int, days);
    // The leading :: picks the free function; without it the test method of the same name would be
    // found.
    QCOMPARE(::daysToAnniversary(Day::fromQDate(date), Day::fromQDate(reference)), days);
}

QTEST_GUILESS_MAIN(TestAnniversary)
#include "tst_anniversary.moc"
