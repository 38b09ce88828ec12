/*
 * Checks a day count whose zero is 30.12.1899 in its conversions from and to QDate and the stored
 * double, and in its arithmetic. The data tables give a date or a double with the count expected
 * for it, and the test functions take each row through the conversions. No day and day 0 are the
 * same value, so a refused input shows up as count 0, and only the separate storable check tells
 * it from a real zero.
 */
#include "base/day.h"
#include "support/testday.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Day against QDate at the ends of the calendar and around its leap days,
// and the stored doubles a damaged or foreign file may hold.
class TestDay : public QObject {
    Q_OBJECT

private slots:
    void withQDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("count");
        QTest::newRow("30.12.1899 is day 0") << QDate(1899, 12, 30) << 0;
        QTest::newRow("31.12.1899") << QDate(1899, 12, 31) << 1;
        QTest::newRow("29.12.1899") << QDate(1899, 12, 29) << -1;
        QTest::newRow("1.1.0001") << QDate(1, 1, 1) << -693593;
        QTest::newRow("31.12.9999") << QDate(9999, 12, 31) << 2958465;
        // From day 0 on 30.12.1899, 1.1.1900 is 2 and 31.1.1900 is 32, so 28.2.1900 is 60 and
        // 1.3.1900 is 61. A calendar that took 1900 for a leap year would give 62 here.
        QTest::newRow("1.3.1900, 1900 not a leap year") << QDate(1900, 3, 1) << 61;
        QTest::newRow("28.2.1900") << QDate(1900, 2, 28) << 60;
        QTest::newRow("29.2.2000") << QDate(2000, 2, 29) << 36585;
        QTest::newRow("1.3.2000") << QDate(2000, 3, 1) << 36586;
        QTest::newRow("29.2.2024") << QDate(2024, 2, 29) << 45351;
        QTest::newRow("29.2.0004") << QDate(4, 2, 29) << -692439;
        QTest::newRow("29.2.9996") << QDate(9996, 2, 29) << 2957064;
    }

    // Each row is checked in both directions, so a conversion with a wrong offset cannot hide
    // behind an equally wrong inverse: the expected count is written out in the table.
    void withQDate()
    {
        QFETCH(QDate, date);
        QFETCH(int, count);
        QCOMPARE(Day::fromQDate(date), Day(count));
        QCOMPARE(Day(count).toQDate(), date);
        QCOMPARE(Day(count).toStored(), double(count));
        QCOMPARE(Day::fromStored(double(count)), Day(count));
    }

    void ends()
    {
        QCOMPARE(Day::first(), Day::fromQDate(QDate(1, 1, 1)));
        QCOMPARE(Day::last(), Day::fromQDate(QDate(9999, 12, 31)));
        QVERIFY(Day::first().inCalendar());
        QVERIFY(Day::last().inCalendar());
        // A Day can hold a count outside the calendar; stepping over an end neither wraps nor
        // stops at it, and inCalendar() is what tells.
        QVERIFY(!(Day::first() - 1).inCalendar());
        QVERIFY(!(Day::last() + 1).inCalendar());
        QVERIFY(Day::none().isNone());
        QCOMPARE(Day(), Day::none());
    }

    // QDate's invalid date and one too far for the count are no day.
    void noDayFromQDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("invalid") << QDate();
        QTest::newRow("30 February") << QDate(2024, 2, 30);
        QTest::newRow("beyond the count") << QDate::fromJulianDay(qint64(1) << 40);
        QTest::newRow("before the count") << QDate::fromJulianDay(-(qint64(1) << 40));
    }

    void noDayFromQDate()
    {
        QFETCH(QDate, date);
        QCOMPARE(Day::fromQDate(date), Day::none());
    }

    // A stored value is rounded to the nearest day, a half away from day 0;
    // one that is no number within 1.1.0001 … 31.12.9999 is no day.
    void fromStored_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("-0") << -0.0 << 0;
        QTest::newRow("0.49") << 0.49 << 0;
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("-0.5") << -0.5 << -1;
        QTest::newRow("45000.7") << 45000.7 << 45001;
        QTest::newRow("45000.3") << 45000.3 << 45000;
        QTest::newRow("-45000.5") << -45000.5 << -45001;
        QTest::newRow("1.1.0001") << -693593.0 << -693593;
        QTest::newRow("31.12.9999") << 2958465.0 << 2958465;
        // Rounds down to the first day, -693593, and is accepted because the value itself lies
        // above that limit.
        QTest::newRow("a fraction above 1.1.0001") << -693592.6 << -693593;
        QTest::newRow("a fraction below 31.12.9999") << 2958464.5 << 2958465;
        // Would round to the first day as well, but the limits apply to the value before rounding:
        // -693593.2 is already below -693593, so it is refused and gives 0.
        QTest::newRow("a fraction before 1.1.0001") << -693593.2 << 0;
        QTest::newRow("a fraction after 31.12.9999") << 2958465.2 << 0;
        QTest::newRow("31.12.0000") << -693594.0 << 0;
        QTest::newRow("1.1.10000") << 2958466.0 << 0;
        QTest::newRow("the greatest int") << double(std::numeric_limits<std::int32_t>::max()) << 0;
        QTest::newRow("the least int") << double(std::numeric_limits<std::int32_t>::min()) << 0;
        // Far beyond a 32-bit integer, where converting the double would be undefined in C++; the
        // range has to be tested on the double first.
        QTest::newRow("1e300") << 1e300 << 0;
        // Comparisons with a NaN are false, so a test written as "below the first or above the
        // last" would let it through.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("negative not a number") << -std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("the least subnormal") << std::numeric_limits<double>::denorm_min() << 0;
    }

    void fromStored()
    {
        QFETCH(double, stored);
        QFETCH(int, count);
        QCOMPARE(Day::fromStored(stored), Day(count));
        // Tells the two meanings of count 0 apart: 0.49 gives day 0 and is storable, 1e300 gives
        // day 0 and is not.
        QCOMPARE(Day::isStorable(stored), std::isfinite(stored) && stored >= -693593 && stored <= 2958465);
    }

    // The difference of two days and a day moved by it give each other back,
    // also across a leap day and the whole calendar.
    void arithmetic_data()
    {
        QTest::addColumn<QDate>("earlier");
        QTest::addColumn<QDate>("later");
        // Two days apart, as 29.2.2024 lies between; the same dates in 1900, in the next row, are
        // one day apart.
        QTest::newRow("across 29.2.2024") << QDate(2024, 2, 28) << QDate(2024, 3, 1);
        QTest::newRow("across 1900 without a leap day") << QDate(1900, 2, 28) << QDate(1900, 3, 1);
        QTest::newRow("across day 0") << QDate(1899, 12, 1) << QDate(1900, 1, 31);
        QTest::newRow("the whole calendar") << QDate(1, 1, 1) << QDate(9999, 12, 31);
        QTest::newRow("the same day") << QDate(2026, 5, 1) << QDate(2026, 5, 1);
    }

    void arithmetic()
    {
        QFETCH(QDate, earlier);
        QFETCH(QDate, later);
        const Day a = Day::fromQDate(earlier);
        const Day b = Day::fromQDate(later);
        QCOMPARE(qint64(b - a), earlier.daysTo(later));
        QCOMPARE(qint64(a - b), later.daysTo(earlier));
        QCOMPARE(a + (b - a), b);
        QCOMPARE(b - (b - a), a);
        Day moved = a;
        moved += b - a;
        QCOMPARE(moved, b);
        // Holds only while the table gives the earlier date first; equal dates are allowed, and
        // for them the strict comparison below must be false.
        QCOMPARE(a <= b, true);
        QCOMPARE(a < b, earlier < later);
        QCOMPARE(a == b, earlier == later);
    }
};

QTEST_GUILESS_MAIN(TestDay)
#include "tst_day.moc"
