/*
 * Checks lookUpNameDay(), which answers a date with the names of that day and a name with the days
 * it stands on. It is given the current folder, where the tests set up different calendars:
 * answer() adds the data file svatky.txt, nameOnSeveralDays() and dayWithoutNames() write small
 * ones, and missingCalendar() writes none. The expected answer holds either messages or lines, and
 * the tests check both sides. init() fixes the clock and makes a new WorkingDirectory, and
 * cleanup() drops both.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "calendar/nameday.h"
#include "base/cp1250.h"
#include "support/workingdirectory.h"
#include "tools/namedaylookup.h"

#include <QTest>

class TestNameDaySearch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 6, 1); });
        // Made anew for each row; missingCalendar() depends on finding no calendar left by another
        // test.
        m_folder = std::make_unique<WorkingDirectory>();
    }
    void cleanup()
    {
        m_folder.reset();
        setSystemDateSource({});
    }

    void answer_data();
    void answer();
    void nameOnSeveralDays();
    void missingCalendar();
    void dayWithoutNames();

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

void TestNameDaySearch::answer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("lines");

    // answer() passes 24 December 2026 as the working date, so the empty text and the written
    // dates share this result; the year in «24.12.2001» does not change it.
    const QStringList christmasEve { "24. prosince má svátek", "Adam, Eva." };
    QTest::newRow("empty: the working date") << "" << QStringList() << christmasEve;
    QTest::newRow("day and month with a period") << "24.12." << QStringList() << christmasEve;
    QTest::newRow("day and month") << "24.12" << QStringList() << christmasEve;
    QTest::newRow("a full date") << "24.12.2001" << QStringList() << christmasEve;
    QTest::newRow("a full date with a period after the year") << "24.12.2001." << QStringList() << christmasEve;
    QTest::newRow("29 February: nobody")
        << "29.2.2000" << QStringList()
        << QStringList { "29. února nemá nikdo svátek, protože 29. únor bývá jen jednou za čtyři roky." };
    QTest::newRow("a holiday instead of names")
        << "6.1." << QStringList() << QStringList { "6. ledna nemá nikdo svátek, v kalendáři stojí Tři králové." };
    QTest::newRow("a holiday with a number") << "25.12." << QStringList()
                                             << QStringList { "25. prosince nemá nikdo svátek, v kalendáři stojí "
                                                              "1. svátek vánoční." };
    QTest::newRow("a name") << "Řehoř" << QStringList() << QStringList { "12. března Řehoř" };
    // A found day is listed with its whole entry, so Petr brings «Petr, Pavel» along. Neither case
    // nor diacritics of the typed text matter: «Rehor» finds Řehoř.
    QTest::newRow("a name as the calendar writes it") << "Petr" << QStringList()
                                                      << QStringList { "22. února Petr", "29. června Petr, Pavel" };
    QTest::newRow("a name in lower case") << "petr" << QStringList()
                                          << QStringList { "22. února Petr", "29. června Petr, Pavel" };
    QTest::newRow("a name in upper case") << "PETR" << QStringList()
                                          << QStringList { "22. února Petr", "29. června Petr, Pavel" };
    QTest::newRow("a name without its diacritics") << "Rehor" << QStringList() << QStringList { "12. března Řehoř" };
    QTest::newRow("without the first letter's diacritics") << "Sarka" << QStringList()
                                                           << QStringList { "30. června Šárka" };
    QTest::newRow("an unknown name") << "petrr" << QStringList { "Jméno petrr nebylo nalezeno!" } << QStringList();
    QTest::newRow("part of a name") << "hana" << QStringList() << QStringList { "15. srpna Hana" };
    // The blank in front turns the date into a name to search for, and the message repeats it
    // unchanged, hence the two blanks after «Jméno».
    QTest::newRow("a leading blank makes a name")
        << " 24.12." << QStringList { "Jméno  24.12. nebylo nalezeno!" } << QStringList();
}

void TestNameDaySearch::answer()
{
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, lines);
    m_folder->addDataFile(QStringLiteral("svatky.txt"));

    const Answer answer = lookUpNameDay(QDir::currentPath(), text, makeDate(2026, 12, 24));
    QCOMPARE(answer.messages, messages);
    QCOMPARE(answer.lines, lines);
    if (!lines.isEmpty())
        QCOMPARE(answer.title, QStringLiteral("Svátky"));
}

void TestNameDaySearch::nameOnSeveralDays()
{
    // The file has 31 lines for every month, however long the month is: 12 * 31 = 372. A day's
    // line follows by arithmetic, counted from 0: 24 June is 5 * 31 + 23 = 178.
    QStringList lines(372);
    const auto line = [](int day, int month) { return (month - 1) * 31 + day - 1; };
    lines[line(5, 1)] = QStringLiteral("Jan, Jana");
    lines[line(24, 6)] = QStringLiteral("Jan");
    // Janek begins with the searched Jan and must not be found: a name matches as a whole.
    lines[line(1, 7)] = QStringLiteral("Janek");
    writeFileBytes(nameDayFileName, *toCp1250(lines.join(QStringLiteral("\r\n"))));

    const Answer answer = lookUpNameDay(QDir::currentPath(), QStringLiteral("Jan"), makeDate(2026, 12, 14));
    QVERIFY(answer.messages.isEmpty());
    QCOMPARE(answer.title, QStringLiteral("Svátky"));
    // The extra parentheses keep the comma inside the list from splitting the macro's arguments.
    QCOMPARE(answer.lines, (QStringList { "5. ledna Jan, Jana", "24. června Jan" }));
}

void TestNameDaySearch::missingCalendar()
{
    // A name and a date fail with different sentences, «kdy má» and «kdo má»; the empty text
    // further down stands for the working date, the 14th.
    const Answer name = lookUpNameDay(QDir::currentPath(), QStringLiteral("Jan"), makeDate(2026, 12, 14));
    QCOMPARE(name.messages,
        QStringList { "Nemohu najít datový soubor se jmény, a proto nevím, kdy má Jan svátek." });
    QVERIFY(name.lines.isEmpty());

    // One sentence in a message box, not a window with «má svátek» and no names.
    const Answer date = lookUpNameDay(QDir::currentPath(), QString(), makeDate(2026, 12, 14));
    QCOMPARE(date.messages,
        QStringList { "Nemohu najít datový soubor se jmény, a proto nevím, kdo má 14. prosince svátek." });
    QVERIFY(date.lines.isEmpty());
}

// Forty lines reach to 9 February (31 + 9), while 24 December would be at index 11 * 31 + 23 =
// 364. A line past the end of the file counts as a day without names, not as an error.
void TestNameDaySearch::dayWithoutNames()
{
    // A calendar too short for December: the day is there, its names are not.
    writeFileBytes(nameDayFileName, *toCp1250(QStringList(40, QStringLiteral("Jan")).join(QStringLiteral("\r\n"))));
    const Answer answer = lookUpNameDay(QDir::currentPath(), QStringLiteral("24.12."), makeDate(2026, 12, 14));
    QVERIFY(answer.messages.isEmpty());
    QCOMPARE(answer.title, QStringLiteral("Svátky"));
    QCOMPARE(answer.lines, QStringList { "24. prosince nemá nikdo svátek." });
}

QTEST_GUILESS_MAIN(TestNameDaySearch)
#include "tst_namedaysearch.moc"
