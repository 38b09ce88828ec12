/*
 * Checks a year's calendar of birthdays and name days, built from a freshly written set of persons
 * and a calendar file. The table-driven tests build a YearCalendar from the current book for one
 * year, turn a month and day into an index, and use that index for every further query. One test
 * looks closely at chosen dates, another adds up a whole year to show that nothing is lost or
 * counted twice. The last one needs no book and checks the helpers that lay out and label a month
 * grid.
 */
#include "calendarfixture.h"

#include "calendar/date.h"
#include "support/currentbook.h"
#include "yearcalendar/calendarwords.h"
#include "yearcalendar/yearcalendar.h"

#include <QTest>

using Occasion = YearCalendar::Occasion;

class tst_YearCalendar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void days_data();
    void days();
    void everyOccasionOnceInItsYear_data();
    void everyOccasionOnceInItsYear();
    void weeksStartOnMonday();

private:
    // Held as a member so that the folder outlives init() and still exists while the test body
    // runs.
    std::unique_ptr<WorkingDirectory> m_folder;
};

// Qt Test calls this before every test function and again for every data row, so no row depends on
// what an earlier one left behind.
void tst_YearCalendar::init()
{
    m_folder = std::make_unique<WorkingDirectory>();
    writePersons(calendarPersons());
    writeCalendarFile();
}

void tst_YearCalendar::days_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("birthdays");
    QTest::addColumn<QStringList>("nameDays");
    // Independent of the nameDays column: 22.3. has a person's name day but no calendar name, and
    // 1.1. the reverse.
    QTest::addColumn<QString>("calendarNames");

    const QString leona = QStringLiteral("Přestupná Leona");
    const QString roman = QStringLiteral("Únorový Roman");
    const QString bedrich = QStringLiteral("Březnový Bedřich");
    QTest::newRow("29.2. in a leap year") << 2024 << 2 << 29 << QStringList { leona } << QStringList() << QString();
    QTest::newRow("28.2. in a leap year") << 2024 << 2 << 28 << QStringList { roman } << QStringList() << QString();
    // In a common year the 29.2. birthday moves to 28.2., so Leona joins Roman there; in 2024 each
    // keeps a separate day.
    QTest::newRow("28.2. in a common year takes 29.2.")
        << 2026 << 2 << 28 << QStringList { leona, roman } << QStringList() << QString();
    QTest::newRow("1.3. in a common year")
        << 2026 << 3 << 1 << QStringList { bedrich } << QStringList { bedrich } << QStringLiteral("Bedřich");
    QTest::newRow("1.3. in a leap year") << 2000 << 3 << 1 << QStringList { bedrich } << QStringList { bedrich }
                                         << QStringLiteral("Bedřich");
    QTest::newRow("a name day") << 2026 << 3 << 22 << QStringList() << QStringList { leona } << QString();
    QTest::newRow("before the birth") << 2026 << 12 << 31 << QStringList() << QStringList() << QString();
    // The year of birth itself counts: Silvestr is listed on 31.12.2030 but not on 31.12.2026.
    QTest::newRow("in the year of birth")
        << 2030 << 12 << 31 << QStringList { QStringLiteral("Budoucí Silvestr") } << QStringList() << QString();
    QTest::newRow("without a year of birth, name days without a date of birth")
        << 2026 << 12 << 24 << QStringList { QStringLiteral("Štědrý Adam") }
        << QStringList { QStringLiteral("Bezdatá Eva"), QStringLiteral("Novoroční Ivan") }
        << QStringLiteral("Adam, Eva");
    // Without a year of birth there is no lower limit, so Adam is listed even in the year 1000.
    QTest::newRow("without a year of birth, long before 1604")
        << 1000 << 12 << 24 << QStringList { QStringLiteral("Štědrý Adam") }
        << QStringList { QStringLiteral("Bezdatá Eva"), QStringLiteral("Novoroční Ivan") }
        << QStringLiteral("Adam, Eva");
    QTest::newRow("1 January") << 2026 << 1 << 1 << QStringList { QStringLiteral("Novoroční Ivan") } << QStringList()
                               << QStringLiteral("Nový rok");
    QTest::newRow("before the year of birth")
        << 1949 << 1 << 1 << QStringList() << QStringList() << QStringLiteral("Nový rok");
}

void tst_YearCalendar::days()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QStringList, birthdays);
    QFETCH(QStringList, nameDays);
    QFETCH(QString, calendarNames);

    const YearCalendar calendar = YearCalendar::ofBook(currentBook(), year, false);
    const int index = calendar.dayIndex(month, day);
    // Stops the row here on a missing date, so that -1 never reaches the calls below.
    QVERIFY(index >= 0);
    QCOMPARE(calendar.day(index), makeDate(year, month, day));
    QCOMPARE(calendar.count(Occasion::Birthday, index), birthdays.size());
    QCOMPARE(calendar.count(Occasion::NameDay, index), nameDays.size());
    // The comparison covers order as well as content. The limit of 100 is far above any expected
    // list, so nothing is cut off.
    QCOMPARE(calendar.names(Occasion::Birthday, index, 100), birthdays);
    QCOMPARE(calendar.names(Occasion::NameDay, index, 100), nameDays);
    QCOMPARE(calendar.calendarNames(index), calendarNames);
    // A smaller limit keeps the front of the list: for 28.2.2026 a limit of 1 leaves only Leona.
    if (!birthdays.isEmpty())
        QCOMPARE(calendar.names(Occasion::Birthday, index, 1), birthdays.mid(0, 1));
}

void tst_YearCalendar::everyOccasionOnceInItsYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("birthdays");
    QTest::addColumn<int>("nameDays");
    QTest::newRow("common year") << 2026 << 365 << 5 << 4;
    QTest::newRow("leap year") << 2024 << 366 << 5 << 4;
    QTest::newRow("year of the youngest birth") << 2030 << 365 << 6 << 4;
    // Only the one person without a year of birth has a birthday this early, while all four name
    // days appear because they ignore the year of birth.
    QTest::newRow("first year") << 1 << 365 << 1 << 4;
    QTest::newRow("last year") << 9999 << 365 << 6 << 4;
}

void tst_YearCalendar::everyOccasionOnceInItsYear()
{
    QFETCH(int, year);
    QFETCH(int, days);
    QFETCH(int, birthdays);
    QFETCH(int, nameDays);

    const YearCalendar calendar = YearCalendar::ofBook(currentBook(), year, true);
    QCOMPARE(calendar.dayCount(), days);
    // Indexes start at 0, so 29.2. is 31 + 28 = 59; in a common year the date does not exist and
    // gives -1.
    QCOMPARE(calendar.dayIndex(2, 29), days == 366 ? 59 : -1);
    QCOMPARE(calendar.dayIndex(12, 31), days - 1);
    int birthdaySum = 0;
    int nameDaySum = 0;
    for (int index = 0; index < calendar.dayCount(); ++index) {
        birthdaySum += calendar.count(Occasion::Birthday, index);
        nameDaySum += calendar.count(Occasion::NameDay, index);
    }
    QCOMPARE(birthdaySum, birthdays);
    QCOMPARE(nameDaySum, nameDays);
    // Indexes just outside the year, on either side, must count as empty days.
    QCOMPARE(calendar.count(Occasion::Birthday, -1), 0);
    QCOMPARE(calendar.count(Occasion::Birthday, days), 0);
    const int firstJanuary = calendar.dayIndex(1, 1);
    // Passing true to ofBook() puts the given name first, where days() passes false and expects
    // the surname first. Ivan appears from 1950 on.
    QCOMPARE(calendar.names(Occasion::Birthday, firstJanuary, 5),
        year >= 1950 ? QStringList { QStringLiteral("Ivan Novoroční") } : QStringList());
}

void tst_YearCalendar::weeksStartOnMonday()
{
    QCOMPARE(mondayColumn(makeDate(2026, 12, 28)), 0);
    QCOMPARE(mondayColumn(makeDate(2027, 1, 3)), 6);
    QCOMPARE(weekRows(2026, 2), 5); // 1.2.2026 is a Sunday
    // Six empty cells before Sunday the 1st plus 31 days make 37, which needs a sixth row;
    // February's 6 + 28 = 34 fits in five.
    QCOMPARE(weekRows(2026, 3), 6); // a Sunday again, and 31 days
    QCOMPARE(weekRows(2021, 2), 4); // from Monday to Sunday exactly
    // Weekdays count from 0 for Monday, so 1 is Tuesday, whereas months count from 1.
    QCOMPARE(weekdayShortName(1), QStringLiteral("Út"));
    QCOMPARE(monthTitle(3), QStringLiteral("Březen"));
}

// Runs without a GUI application. The .moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_YearCalendar)
#include "tst_yearcalendar.moc"
