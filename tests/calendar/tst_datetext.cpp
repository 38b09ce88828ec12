/*
 * Writes days as Czech date text and reads typed text back, for ordinary dates and for birth dates
 * whose year may be unknown. Reading depends on the current year, which fills in a missing year
 * and places a two-digit one, so the reading tests first set a fixed system date. In their tables
 * an invalid QDate stands for text that must be refused. The last tests cover the day numbers
 * behind the dates and the step to the same date a year later.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "calendar/datetext.h"

#include "support/testday.h"

#include <QtTest>

class TestDateText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, so a system date set for one row does not reach the
    // next.
    void cleanup() { setSystemDateSource({}); }

    void showing_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zeros") << QDate(2001, 3, 5) << QStringLiteral("5.3.2001");
        QTest::newRow("december") << QDate(2026, 12, 14) << QStringLiteral("14.12.2026");
        QTest::newRow("day zero") << QDate(1899, 12, 30) << QStringLiteral("30.12.1899");
        // The year is padded to four digits; written as 24 it would be read back as a two-digit
        // year, 2024 by the 2026 window.
        QTest::newRow("short year") << QDate(24, 12, 24) << QStringLiteral("24.12.0024");
    }
    void showing()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(dateText(Day::fromQDate(date)), text);
    }

    // A birth date of the unknown year is a day and month; the years around it have theirs.
    void showingBirthDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("year unknown") << QDate(unknownBirthYear, 12, 24) << QStringLiteral("24.12.");
        QTest::newRow("29 February, year unknown") << QDate(unknownBirthYear, 2, 29) << QStringLiteral("29.2.");
        QTest::newRow("first day of the year unknown") << QDate(unknownBirthYear, 1, 1) << QStringLiteral("1.1.");
        // The neighbouring days show that the whole year 1604, and nothing outside it, is taken as
        // unknown.
        QTest::newRow("the day before it") << QDate(unknownBirthYear - 1, 12, 31) << QStringLiteral("31.12.1603");
        QTest::newRow("the day after it") << QDate(unknownBirthYear + 1, 1, 1) << QStringLiteral("1.1.1605");
        QTest::newRow("a whole date") << QDate(1980, 12, 24) << QStringLiteral("24.12.1980");
    }
    void showingBirthDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(birthDateText(Day::fromQDate(date)), text);
    }

    void reading_data()
    {
        QTest::addColumn<int>("systemYear");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        QTest::newRow("full") << 2026 << "14.12.2026" << QDate(2026, 12, 14);
        QTest::newRow("no year: system year") << 2026 << "24.12" << QDate(2026, 12, 24);
        // The closing dot promises a year that does not come, so an ordinary date is refused;
        // parseBirthDate() accepts the same text as a day and month.
        QTest::newRow("period without year") << 2026 << "24.12." << QDate();
        QTest::newRow("two digits late") << 2026 << "24.12.99" << QDate(1999, 12, 24);
        // Two digits fall into the hundred years that begin 50 before the system year: for 2026
        // that is 1976 to 2075, so 76 means 1976 and 75 means 2075.
        QTest::newRow("window start") << 2026 << "1.1.76" << QDate(1976, 1, 1);
        QTest::newRow("window end") << 2026 << "24.12.75" << QDate(2075, 12, 24);
        QTest::newRow("leading zero counts as digit") << 2026 << "1.1.05" << QDate(2005, 1, 1);
        QTest::newRow("2001: one digit") << 2001 << "1.1.5" << QDate(2005, 1, 1);
        // The window moves with the system year: 2001 gives 1951 to 2050, so 51 and 50 land a
        // century apart.
        QTest::newRow("2001: 51") << 2001 << "1.1.51" << QDate(1951, 1, 1);
        QTest::newRow("2001: 50") << 2001 << "1.1.50" << QDate(2050, 1, 1);
        // The number of digits decides, not the value: three are taken literally as the year 24,
        // while two would go through the window.
        QTest::newRow("three digits as written") << 2026 << "1.1.024" << QDate(24, 1, 1);
        QTest::newRow("blanks everywhere") << 2026 << " 24 . 12 . 2001 " << QDate(2001, 12, 24);
        QTest::newRow("period after year") << 2026 << "24.12.2001." << QDate(2001, 12, 24);
        QTest::newRow("period and blanks after year") << 2026 << "24.12.2001 .  " << QDate(2001, 12, 24);
        QTest::newRow("two periods after year") << 2026 << "24.12.2001.." << QDate();
        QTest::newRow("fifth digit") << 2026 << "1.1.20011" << QDate();
        QTest::newRow("leading zeros in day") << 2026 << "0005.03.2001" << QDate(2001, 3, 5);
        QTest::newRow("31 April") << 2026 << "31.4.2001" << QDate();
        QTest::newRow("29 Feb common") << 2026 << "29.2.2001" << QDate();
        QTest::newRow("29 Feb leap") << 2026 << "29.2.2000" << QDate(2000, 2, 29);
        QTest::newRow("month 13") << 2026 << "1.13.2001" << QDate();
        QTest::newRow("day 0") << 2026 << "0.1.2001" << QDate();
        // Three zeros are taken as written and give year 0, which QDate does not have; two zeros
        // would be a valid short year.
        QTest::newRow("year 0") << 2026 << "1.1.000" << QDate();
        QTest::newRow("trailing letter") << 2026 << "1.1.2001x" << QDate();
        QTest::newRow("slash") << 2026 << "1/1/2001" << QDate();
        QTest::newRow("empty") << 2026 << "" << QDate();
        QTest::newRow("day only") << 2026 << "24" << QDate();
        QTest::newRow("month missing") << 2026 << "24." << QDate();
    }
    void reading()
    {
        QFETCH(int, systemYear);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // The year is captured by value, as the source keeps the lambda after this statement. The
        // middle of the year keeps the day well away from a change of year.
        setSystemDateSource([=] { return QDate(systemYear, 6, 15); });
        const auto parsed = parseDate(text);
        QCOMPARE(parsed.has_value(), date.isValid());
        // Rows that expect a refusal end with the check above; there is no value to dereference.
        if (parsed)
            QCOMPARE(parsed->toQDate(), date);
    }

    // A birth date reads as any date, and a day and month that end in a dot as the unknown year's.
    void readingBirthDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        QTest::newRow("full") << "14.12.1980" << QDate(1980, 12, 14);
        QTest::newRow("period without year") << "24.12." << QDate(unknownBirthYear, 12, 24);
        QTest::newRow("blanks") << " 24 . 12 ." << QDate(unknownBirthYear, 12, 24);
        QTest::newRow("29 February") << "29.2." << QDate(unknownBirthYear, 2, 29);
        // Only the closing dot makes the year unknown; without it a birth date takes the system
        // year like any other date.
        QTest::newRow("no year: system year") << "24.12" << QDate(2026, 12, 24);
        // The day is checked against the month even when the year is unknown.
        QTest::newRow("31 April") << "31.4." << QDate();
        QTest::newRow("month missing") << "24." << QDate();
        QTest::newRow("two periods") << "24.12.." << QDate();
        QTest::newRow("period after a letter") << "24.12.x." << QDate();
    }
    void readingBirthDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        setSystemDateSource([] { return QDate(2026, 6, 15); });
        const auto parsed = parseBirthDate(text);
        QCOMPARE(parsed.has_value(), date.isValid());
        if (parsed)
            QCOMPARE(parsed->toQDate(), date);
    }

    void dateValues_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("value");
        QTest::newRow("day zero") << QDate(1899, 12, 30) << 0;
        QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << 2;
        // 24 December is the 358th day of a common year and 1 January has the value 2, so 2 + 357
        // = 359.
        QTest::newRow("24 December 1900") << QDate(1900, 12, 24) << 359;
        QTest::newRow("before day zero") << QDate(1899, 12, 1) << -29;
    }
    void dateValues()
    {
        QFETCH(QDate, date);
        QFETCH(int, value);
        QCOMPARE(Day::fromQDate(date), Day(value));
        QCOMPARE(Day(value).toQDate(), date);
    }

    void movingOnByTwelveMonths()
    {
        // The day that is missing in the next year moves back to the end of February, not on to 1
        // March.
        QCOMPARE((yearLater(Day::fromQDate(QDate(2024, 2, 29)))).toQDate(), QDate(2025, 2, 28));
        // The end of a month is not kept as such: 28 February stays the 28th although 2028 has a
        // 29th.
        QCOMPARE((yearLater(Day::fromQDate(QDate(2027, 2, 29 - 1)))).toQDate(), QDate(2028, 2, 28));
        QCOMPARE((yearLater(Day::fromQDate(QDate(2026, 12, 31)))).toQDate(), QDate(2027, 12, 31));
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
