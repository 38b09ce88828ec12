#include "calendar/date.h"
#include "support/testday.h"

#include <QtTest>

#include <cstdint>
#include <limits>

// The conversions between stored day counts and calendar dates by integer
// arithmetic, against QDate's own for every day they may meet.
class TestDates : public QObject {
    Q_OBJECT

private slots:
    void sameAsQDate_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("step");
        const auto days
            = [](int year, int month, int day) { return qint64(Day::fromQDate(QDate(year, month, day)).count()); };
        QTest::newRow("every day of the years 1 to 9999") << days(1, 1, 1) << days(9999, 12, 31) << qint64(1);
        QTest::newRow("around day 0") << qint64(-800) << qint64(800) << qint64(1);
    }

    void sameAsQDate()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(qint64, step);
        for (qint64 day = first; day <= last; day += step) {
            const Day date(static_cast<std::int32_t>(day));
            const QDate expected = date.toQDate();
            const DateParts parts = splitDate(date);
            if (parts.year != expected.year() || parts.month != expected.month() || parts.day != expected.day())
                QFAIL(qPrintable(QStringLiteral("day %1: %2-%3-%4, QDate %5")
                                     .arg(day)
                                     .arg(parts.year)
                                     .arg(parts.month)
                                     .arg(parts.day)
                                     .arg(expected.toString(Qt::ISODate))));
            if (dayOfWeek(date) != expected.dayOfWeek() % 7 + 1)
                QFAIL(qPrintable(QStringLiteral("day %1: weekday %2").arg(day).arg(dayOfWeek(date))));
            if (isValidDate(parts.year, parts.month, parts.day) && makeDate(parts.year, parts.month, parts.day) != date)
                QFAIL(qPrintable(QStringLiteral("day %1 made back as %2")
                                     .arg(day)
                                     .arg(makeDate(parts.year, parts.month, parts.day).count())));
        }
    }

    // A damaged record may hold any eight bytes as a date: outside 1.1.0001 to
    // 31.12.9999, or not a number at all, it reads as "no date" (day 0).
    void outsideTheCalendarIsNoDate_data()
    {
        QTest::addColumn<double>("date");
        QTest::newRow("31.12.0000") << (Day::fromQDate(QDate(1, 1, 1)) - 1).toStored();
        QTest::newRow("1.1.10000") << (Day::fromQDate(QDate(9999, 12, 31)) + 1).toStored();
        QTest::newRow("the least int") << double(std::numeric_limits<int>::min());
        QTest::newRow("the greatest int") << double(std::numeric_limits<int>::max());
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("-1e300") << -1e300;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }

    void outsideTheCalendarIsNoDate()
    {
        QFETCH(double, date);
        const Day day = Day::fromStored(date);
        QCOMPARE(day, Day::none());
        const DateParts parts = splitDate(day);
        QCOMPARE(QDate(parts.year, parts.month, parts.day), QDate(1899, 12, 30));
        QCOMPARE(day.toQDate(), QDate(1899, 12, 30));
        QCOMPARE(dayOfWeek(day), 7);
    }

    // A sum of days may leave the calendar, as a week after 31.12.9999 does:
    // the calendar takes it as day 0, which a value no record can hold reads as.
    void sumsBeyondTheCalendarAreDayZero_data()
    {
        QTest::addColumn<Day>("day");
        QTest::newRow("a day after 31.12.9999") << Day::last() + 1;
        QTest::newRow("a week after 31.12.9999") << Day::last() + 7;
        QTest::newRow("a day before 1.1.0001") << Day::first() - 1;
    }

    void sumsBeyondTheCalendarAreDayZero()
    {
        QFETCH(Day, day);
        QCOMPARE(calendarDay(day), Day::none());
        const DateParts parts = splitDate(day);
        QCOMPARE(QDate(parts.year, parts.month, parts.day), QDate(1899, 12, 30));
        QCOMPARE(dayOfWeek(day), 7);
    }

    // A stored value is rounded to the nearest day; the rest of a day does not count.
    void partsOfFractions_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QDate>("day");
        QTest::newRow("0.49") << 0.49 << QDate(1899, 12, 30);
        // Halves go away from zero: 0.5 becomes day 1 and -0.5 day -1.
        QTest::newRow("0.5") << 0.5 << QDate(1899, 12, 31);
        QTest::newRow("-0.5") << -0.5 << QDate(1899, 12, 29);
        // Rounds up to 45001, which is 16.3.2023; cutting the fraction off would give the 15th.
        QTest::newRow("45000.7") << 45000.7 << QDate(2023, 3, 16);
    }

    void partsOfFractions()
    {
        QFETCH(double, date);
        QFETCH(QDate, day);
        const DateParts parts = splitDate(Day::fromStored(date));
        QCOMPARE(QDate(parts.year, parts.month, parts.day), day);
        QCOMPARE(dayOfWeek(Day::fromStored(date)), day.dayOfWeek() % 7 + 1);
    }

    // Outside the calendar the program keeps, a date is what QDate makes of it;
    // one QDate cannot make is no date.
    void madeOutsideTheCalendar_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("30 February") << 2024 << 2 << 30;
        QTest::newRow("29 February of a common year") << 2023 << 2 << 29;
        QTest::newRow("month 13") << 2024 << 13 << 1;
        QTest::newRow("day 0") << 2024 << 1 << 0;
        // QDate has no year 0, so this row is no date, whereas years -5 and 10000 below are valid
        // for QDate and keep their day counts.
        QTest::newRow("year 0") << 0 << 1 << 1;
        QTest::newRow("year -5") << -5 << 3 << 1;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
    }

    void madeOutsideTheCalendar()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(makeDate(year, month, day), Day::fromQDate(QDate(year, month, day)));
        if (!QDate(year, month, day).isValid())
            QCOMPARE(makeDate(year, month, day), Day::none());
    }
};

// Runs without a GUI application, as nothing here opens a window. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
