/*
 * Checks the search for a person's name days in the calendar file svatky.txt, from splitting the
 * name into words to the dates found. The search reads the folder it is given, so the tests that
 * need a calendar first put the delivered or a generated one into a temporary working directory. A
 * line's position stands for its date, and the dates come back in the year 1900. No result at all
 * means no calendar, while a result without dates means the name is not in it.
 */
#include "calendar/date.h"
#include "reminders/namedaysearch.h"
#include "base/cp1250.h"
#include "support/workingdirectory.h"

#include <QTest>

namespace {

QStringList dateTexts(const NameDaySearchResult& v)
{
    QStringList t;
    for (const auto& d : v.foundDates)
        t << foundDateText(d.date);
    return t;
}

// A calendar of 372 empty lines with `name` on the given lines (from 1).
void writeCalendarFile(const QString& name, const QList<int>& lineNumbers, int lineCount = 372)
{
    // A month takes 31 lines, whatever its length, so 12 × 31 = 372. The line of a date is (month
    // - 1) × 31 + day: 29 February is 31 + 29 = 60. The line numbers must not exceed lineCount, or
    // the list is indexed past its end.
    QStringList lines(lineCount);
    for (const int c : lineNumbers)
        lines[c - 1] = QStringLiteral("Ema, ") + name;
    // The file is written in code page 1250 with CRLF line ends, so the name must consist of
    // characters that code page has.
    writeFileBytes(
        QStringLiteral("svatky.txt"), *toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace

class TestFoundNameDays : public QObject {
    Q_OBJECT

private slots:
    void wordsOfName_data();
    void wordsOfName();
    void findNameDays_data();
    void findNameDays();
    void nameDayDateInYear1900();
    void withoutCalendar();
    void skipsDaysMissingIn1900();
    void noLimitOnDateCount();
    void notFoundMessage();
};

// A single letter at the very end is taken for an unfinished word and dropped, so "Jan P" gives
// only Jan. A blank after the letter completes it, and "Jan P " keeps the P. Extra blanks produce
// no empty words.
void TestFoundNameDays::wordsOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("one word") << "Jan" << QStringList { "Jan" };
    QTest::newRow("two words") << "Jan Pavel" << QStringList { "Jan", "Pavel" };
    QTest::newRow("trailing initial") << "Jan P" << QStringList { "Jan" };
    QTest::newRow("two letters are a word") << "Jan Pa" << QStringList { "Jan", "Pa" };
    QTest::newRow("initial with a blank after it") << "Jan P " << QStringList { "Jan", "P" };
    QTest::newRow("leading blank") << " Jan" << QStringList { "Jan" };
    QTest::newRow("two blanks") << "Jan  Pavel" << QStringList { "Jan", "Pavel" };
    QTest::newRow("trailing blank") << "Jan " << QStringList { "Jan" };
    QTest::newRow("one letter") << "J" << QStringList {};
    QTest::newRow("empty") << "" << QStringList {};
}

void TestFoundNameDays::wordsOfName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    QCOMPARE(::wordsOfName(name), words);
}

void TestFoundNameDays::findNameDays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("lastWord");

    QTest::newRow("one date") << "Jan" << QStringList { "24. června" } << QStringList { "Jan" } << "Jan";
    QTest::newRow("one name, two days") << "Petr" << QStringList { "22. února", "29. června" }
                                        << QStringList { "Petr", "Petr, Pavel" } << "Petr";
    // The dates of the first word come before those of the second, and Pavel is found although he
    // shares his line with Petr.
    QTest::newRow("two words, first word first")
        << "Jan Pavel" << QStringList { "24. června", "29. června" } << QStringList { "Jan", "Petr, Pavel" } << "Pavel";
    QTest::newRow("initial not looked up") << "Jan P" << QStringList { "24. června" } << QStringList { "Jan" } << "Jan";
    QTest::newRow("not in the calendar") << "Xaver" << QStringList {} << QStringList {} << "Xaver";
    QTest::newRow("none of two words") << "Quido Xaver" << QStringList {} << QStringList {} << "Xaver";
    // The line found keeps the calendar's spelling, while lastWord keeps the spelling that was
    // typed.
    QTest::newRow("case aside") << "jan" << QStringList { "24. června" } << QStringList { "Jan" } << "jan";
    QTest::newRow("diacritics aside") << "SARKA" << QStringList { "30. června" } << QStringList { "Šárka" } << "SARKA";
    QTest::newRow("whole entries only") << "hana" << QStringList { "15. srpna" } << QStringList { "Hana" } << "hana";
    QTest::newRow("not inside a sentence")
        << "Jana" << QStringList { "24. května" } << QStringList { "Jana" } << "Jana";
    // wordsOfName() gives no word for a lone letter, yet lastWord still holds it.
    QTest::newRow("one letter is still named") << "A" << QStringList {} << QStringList {} << "A";
}

void TestFoundNameDays::findNameDays()
{
    QFETCH(QString, name);
    QFETCH(QStringList, data);
    QFETCH(QStringList, lines);
    QFETCH(QString, lastWord);

    const WorkingDirectory folder;
    // The calendar has to be in place before the search, which gets the current directory as its
    // folder.
    folder.addDataFile(QStringLiteral("svatky.txt"));
    const auto result = ::findNameDays(QDir::currentPath(), name);
    QVERIFY(result);
    QCOMPARE(dateTexts(*result), data);
    QStringList foundLines;
    for (const auto& d : result->foundDates)
        foundLines << d.line;
    QCOMPARE(foundLines, lines);
    QCOMPARE(result->lastWord, lastWord);
}

void TestFoundNameDays::nameDayDateInYear1900()
{
    const WorkingDirectory folder;
    folder.addDataFile(QStringLiteral("svatky.txt"));
    const auto result = ::findNameDays(QDir::currentPath(), QStringLiteral("Jan"));
    // Both conditions are checked first, because the next line reads the first date without a test
    // of its own.
    QVERIFY(result && result->foundDates.size() == 1);
    QCOMPARE(result->foundDates[0].date, Day::fromQDate(QDate(1900, 6, 24)));
}

void TestFoundNameDays::withoutCalendar()
{
    const WorkingDirectory folder;
    // An empty result here, unlike the row "not in the calendar", where a result exists but has no
    // dates.
    QVERIFY(!::findNameDays(QDir::currentPath(), QStringLiteral("Jan")));
}

void TestFoundNameDays::skipsDaysMissingIn1900()
{
    const WorkingDirectory folder;
    // 1.1., 29.2., 31.2., 31.4., 31.12. and a line beyond the calendar.
    writeCalendarFile(QStringLiteral("Zora"), { 1, 60, 62, 124, 372, 373 }, 373);
    const auto result = ::findNameDays(QDir::currentPath(), QStringLiteral("Zora"));
    QVERIFY(result);
    QCOMPARE(dateTexts(*result), (QStringList { "1. ledna", "31. prosince" }));
    QCOMPARE(result->foundDates[1].date, Day::fromQDate(QDate(1900, 12, 31)));
}

void TestFoundNameDays::noLimitOnDateCount()
{
    const WorkingDirectory folder;
    QList<int> january;
    for (int day = 1; day <= 31; ++day)
        january << day;
    writeCalendarFile(QStringLiteral("Zora"), january);
    // The repeated word is searched twice and its dates are not merged: 2 × 31 = 62. Index 30 is
    // therefore the last day of the first round and index 31 starts January again.
    const auto result = ::findNameDays(QDir::currentPath(), QStringLiteral("Zora Zora"));
    QVERIFY(result);
    QCOMPARE(result->foundDates.size(), size_t(62));
    QCOMPARE(foundDateText(result->foundDates[30].date), QStringLiteral("31. ledna"));
    QCOMPARE(foundDateText(result->foundDates[31].date), QStringLiteral("1. ledna"));
}

void TestFoundNameDays::notFoundMessage()
{
    QCOMPARE(nameNotFoundText(QStringLiteral("Xaver")),
        QStringLiteral("jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, "
                       "musíte datum jejího svátku vložit sami (menu Osoba, položka Upravit údaje)."));
}

// Needs no windows, so a plain core application without a display is enough.
QTEST_GUILESS_MAIN(TestFoundNameDays)
#include "tst_foundnamedays.moc"
