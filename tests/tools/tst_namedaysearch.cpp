#include "calendar/date.h"
#include "calendar/clock.h"
#include "calendar/nameday.h"
#include "store/cp1250.h"
#include "support/workingdirectory.h"
#include "tools/namedaylookup.h"

#include <QTest>

class TestNameDaySearch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 6, 1); });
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

private:
    std::unique_ptr<WorkingDirectory> m_folder;
};

void TestNameDaySearch::answer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("lines");

    const QStringList christmasEve { "24. prosince má svátek", "Adam, Eva." };
    QTest::newRow("empty: the working date") << "" << QStringList() << christmasEve;
    QTest::newRow("day and month with a period") << "24.12." << QStringList() << christmasEve;
    QTest::newRow("day and month") << "24.12" << QStringList() << christmasEve;
    QTest::newRow("a full date") << "24.12.2001" << QStringList() << christmasEve;
    QTest::newRow("a full date with a period after the year") << "24.12.2001." << QStringList() << christmasEve;
    QTest::newRow("29 February: one period after the sentence")
        << "29.2.2000" << QStringList()
        << QStringList { "29. února má svátek",
               "Bohužel máš narozeniny jen jednou za 4 roky, tak to vždycky pořádně oslav." };
    QTest::newRow("a name") << "Řehoř" << QStringList() << QStringList { "12. března Řehoř" };
    QTest::newRow("a name in lower case") << "jan" << QStringList { "Jméno jan nebylo nalezeno!" } << QStringList();
    QTest::newRow("a name without its diacritics")
        << "Rehor" << QStringList { "Jméno Rehor nebylo nalezeno!" } << QStringList();
    QTest::newRow("a leading blank makes a name")
        << " 24.12." << QStringList { "Jméno  24.12. nebylo nalezeno!" } << QStringList();
}

void TestNameDaySearch::answer()
{
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, lines);
    m_folder->addDataFile(QStringLiteral("svatky.txt"));

    const Answer answer = lookUpNameDay(text, makeDate(2026, 12, 24));
    QCOMPARE(answer.messages, messages);
    QCOMPARE(answer.lines, lines);
    if (!lines.isEmpty())
        QCOMPARE(answer.title, QStringLiteral("Svátky"));
}

void TestNameDaySearch::nameOnSeveralDays()
{
    QStringList lines(372);
    const auto line = [](int day, int month) { return (month - 1) * 31 + day - 1; };
    lines[line(5, 1)] = QStringLiteral("Jan, Jana");
    lines[line(24, 6)] = QStringLiteral("Jan");
    lines[line(1, 7)] = QStringLiteral("Janek");
    writeFileBytes(nameDayFileName, *toCp1250(lines.join(QStringLiteral("\r\n"))));

    const Answer answer = lookUpNameDay(QStringLiteral("Jan"), makeDate(2026, 12, 14));
    QVERIFY(answer.messages.isEmpty());
    QCOMPARE(answer.title, QStringLiteral("Svátky"));
    QCOMPARE(answer.lines, (QStringList { "5. ledna Jan, Jana", "24. června Jan" }));
}

void TestNameDaySearch::missingCalendar()
{
    const Answer name = lookUpNameDay(QStringLiteral("Jan"), makeDate(2026, 12, 14));
    QCOMPARE(name.messages, (QStringList { nameDayFileMissingText, "Jméno Jan nebylo nalezeno!" }));
    QVERIFY(name.lines.isEmpty());

    const Answer date = lookUpNameDay(QString(), makeDate(2026, 12, 14));
    QVERIFY(date.messages.isEmpty());
    QCOMPARE(date.lines, (QStringList { "14. prosince má svátek", nameDayFileMissingText }));
}

QTEST_GUILESS_MAIN(TestNameDaySearch)
#include "tst_namedaysearch.moc"
