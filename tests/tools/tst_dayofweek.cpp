/*
 * Checks what weekday() answers to a typed text and a working date: a sentence naming the day of a
 * given date, or the next or previous date of a named weekday. answer_data() builds a table of
 * inputs and expected results, and answer() runs once per row and compares either a titled line or
 * an error message. A text that looks like a date but is none makes weekday() throw, which
 * invalidDate() covers. init() fixes the system clock around a test and cleanup() releases it, so
 * a date without a year gives the same result whenever the tests run.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "tools/weekday.h"

#include <QTest>

class TestDayOfWeek : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each row but after answer_data(), so the table is built without the
    // fixed clock and spells out its expected years.
    void init()
    {
        // The year differs from the 2026 of the working dates, which lets the row «24.12» show
        // where a missing year comes from: 24 December is a Tuesday in 2030 but a Thursday in
        // 2026.
        setSystemDateSource([] { return QDate(2030, 6, 1); });
    }
    void cleanup() { setSystemDateSource({}); }

    void answer_data();
    void answer();
    void invalidDate();
};

void TestDayOfWeek::answer_data()
{
    // The << values below follow the order of these columns. A row fills either message or line,
    // and an empty message tells answer() to expect a line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Day>("workingDate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");

    const Day monday = makeDate(2026, 12, 14);
    QTest::newRow("a past Monday") << "24.12.2001" << monday << ""
                                   << "24. prosince 2001 bylo pondělí.";
    QTest::newRow("a coming Thursday") << "24.12.2026" << monday << ""
                                       << "24. prosince 2026 bude čtvrtek.";
    QTest::newRow("a past Thursday") << "10.12.2026" << monday << ""
                                     << "10. prosince 2026 byl čtvrtek.";
    QTest::newRow("a past Friday") << "24.12.1999" << monday << ""
                                   << "24. prosince 1999 byl pátek.";
    QTest::newRow("empty: the working date") << "" << monday << ""
                                             << "14. prosince 2026 je pondělí.";
    QTest::newRow("no year: the system clock's year") << "24.12" << monday << ""
                                                      << "24. prosince 2030 bude úterý.";
    // The tense follows the working date, not the clock: both dates are 24 December 2026 here,
    // hence «je», though the clock stands in 2030.
    QTest::newRow("the verb follows the working date") << "24.12.2026" << makeDate(2026, 12, 24) << ""
                                                       << "24. prosince 2026 je čtvrtek.";
    // The verb also agrees with the gender of the day's name: byla for středa, neděle and sobota,
    // bylo for pondělí and úterý, byl for čtvrtek and pátek.
    QTest::newRow("a past Wednesday") << "16.12.2026" << makeDate(2026, 12, 24) << ""
                                      << "16. prosince 2026 byla středa.";
    QTest::newRow("a past Sunday") << "20.12.2026" << makeDate(2026, 12, 24) << ""
                                   << "20. prosince 2026 byla neděle.";
    QTest::newRow("a past Saturday") << "19.12.2026" << makeDate(2026, 12, 24) << ""
                                     << "19. prosince 2026 byla sobota.";
    QTest::newRow("a past Tuesday") << "15.12.2026" << makeDate(2026, 12, 24) << ""
                                    << "15. prosince 2026 bylo úterý.";

    // The search starts strictly after the working date, or strictly before it with a leading
    // minus. From Monday the 14th, «po» therefore gives the 21st and «-po» the 7th, a whole week
    // away.
    QTest::newRow("po: not the working date itself") << "po" << monday << ""
                                                     << "Pondělí bude 21. prosince.";
    QTest::newRow("-po") << "-po" << monday << ""
                         << "Pondělí bylo 7. prosince.";
    QTest::newRow("st") << "st" << monday << ""
                        << "Středa bude 16. prosince.";
    // A t after the blank adds a week to the next Wednesday, the 16th: 16 + 7 = 23 for one, 16 +
    // 14 = 30 for two.
    QTest::newRow("st t") << "st t" << monday << ""
                          << "Středa bude 23. prosince.";
    QTest::newRow("st tt") << "st tt" << monday << ""
                           << "Středa bude 30. prosince.";
    QTest::newRow("any text after the blank") << "st květen" << monday << ""
                                              << "Středa bude 23. prosince.";
    QTest::newRow("a blank at the end") << "st " << monday << ""
                                        << "Středa bude 16. prosince.";
    QTest::newRow("-st") << "-st" << monday << ""
                         << "Středa byla 9. prosince.";
    QTest::newRow("-st t") << "-st t" << monday << ""
                           << "Středa byla 2. prosince.";
    QTest::newRow("pátek") << "pátek" << monday << ""
                           << "Pátek bude 18. prosince.";
    QTest::newRow("út: its t does not count") << "út" << monday << ""
                                              << "Úterý bude 15. prosince.";
    QTest::newRow("út t") << "út t" << monday << ""
                          << "Úterý bude 22. prosince.";
    // The first two letters decide, so this reads as «po»; without a blank in the text its t adds
    // no week.
    QTest::newRow("pozítří") << "pozítří" << monday << ""
                             << "Pondělí bude 21. prosince.";
    QTest::newRow("nevím") << "nevím" << monday << ""
                           << "Neděle bude 20. prosince.";
    QTest::newRow("-út") << "-út" << monday << ""
                         << "Úterý bylo 8. prosince.";
    QTest::newRow("-čt") << "-čt" << monday << ""
                         << "Čtvrtek byl 10. prosince.";
    QTest::newRow("-pá") << "-pá" << monday << ""
                         << "Pátek byl 11. prosince.";
    QTest::newRow("-so") << "-so" << monday << ""
                         << "Sobota byla 12. prosince.";
    QTest::newRow("-ne") << "-ne" << monday << ""
                         << "Neděle byla 13. prosince.";
    QTest::newRow("into the next year") << "čt tt" << makeDate(2026, 12, 24) << ""
                                        << "Čtvrtek bude 14. ledna.";

    // Beyond 31.12.9999 and before 1.1.0001 there is no day to name; a day
    // past an end reads as 30.12.1899, a Saturday, as the calendar takes it.
    const QString outside = QStringLiteral("Takový den v kalendáři není.");
    // From this Friday even the next day, Saturday, falls outside, while a search backwards still
    // finds one: the previous Saturday is the 25th.
    const Day lastDay = makeDate(9999, 12, 31); // a Friday
    const Day dayBefore = makeDate(9999, 12, 30); // a Thursday
    const Day firstDay = makeDate(1, 1, 1); // a Monday
    QTest::newRow("31.12.9999: po") << "po" << lastDay << outside << "";
    QTest::newRow("31.12.9999: so") << "so" << lastDay << outside << "";
    QTest::newRow("31.12.9999: pá") << "pá" << lastDay << outside << "";
    QTest::newRow("31.12.9999: -pá") << "-pá" << lastDay << ""
                                     << "Pátek byl 24. prosince.";
    QTest::newRow("31.12.9999: -so") << "-so" << lastDay << ""
                                     << "Sobota byla 25. prosince.";
    QTest::newRow("30.12.9999: pá, the last day") << "pá" << dayBefore << ""
                                                  << "Pátek bude 31. prosince.";
    QTest::newRow("30.12.9999: pá t") << "pá t" << dayBefore << outside << "";
    QTest::newRow("30.12.9999: čt") << "čt" << dayBefore << outside << "";
    QTest::newRow("30.12.9999: ne") << "ne" << dayBefore << outside << "";
    QTest::newRow("24.12.9999: pá") << "pá" << makeDate(9999, 12, 24) << ""
                                    << "Pátek bude 31. prosince.";
    QTest::newRow("24.12.9999: pá t") << "pá t" << makeDate(9999, 12, 24) << outside << "";
    QTest::newRow("1.1.0001: -ne") << "-ne" << firstDay << outside << "";
    QTest::newRow("1.1.0001: -po") << "-po" << firstDay << outside << "";
    QTest::newRow("1.1.0001: -so") << "-so" << firstDay << outside << "";
    QTest::newRow("1.1.0001: po") << "po" << firstDay << ""
                                  << "Pondělí bude 8. ledna.";
    QTest::newRow("1.1.0001: út") << "út" << firstDay << ""
                                  << "Úterý bude 2. ledna.";
    QTest::newRow("2.1.0001: -po, the first day") << "-po" << makeDate(1, 1, 2) << ""
                                                  << "Pondělí bylo 1. ledna.";
    QTest::newRow("2.1.0001: -po t") << "-po t" << makeDate(1, 1, 2) << outside << "";
    // More weeks than the calendar has days left in either direction.
    const QString weeks = QString(600000, u't');
    // 600000 weeks are 4.2 million days, while the years 1 to 9999 hold about 3.65 million, so the
    // target lies outside in both directions. A sum that wrapped back into the calendar would fail
    // here.
    QTest::newRow("weeks beyond 31.12.9999") << "st " + weeks << monday << outside << "";
    QTest::newRow("weeks before 1.1.0001") << "-st " + weeks << monday << outside << "";

    // A day needs its lower-case letters after at most one minus. The message repeats the text as
    // typed, so «--po» gives «--po není jméno dne v týdnu!».
    for (const char* invalid : { "Po", "PO", "xy", "-", "p", "--po", "-Po" })
        QTest::newRow(invalid) << invalid << monday << QString(invalid) + " není jméno dne v týdnu!"
                              << "";
}

void TestDayOfWeek::answer()
{
    QFETCH(QString, text);
    QFETCH(Day, workingDate);
    QFETCH(QString, message);
    QFETCH(QString, line);

    const Answer answer = weekday(text, workingDate);
    if (message.isEmpty()) {
        QVERIFY(answer.messages.isEmpty());
        QCOMPARE(answer.title, QStringLiteral("Den v týdnu"));
        QCOMPARE(answer.lines, QStringList { line });
    } else {
        QCOMPARE(answer.messages, QStringList { message });
        QVERIFY(answer.lines.isEmpty());
    }
}

// Without its last period the same text is a valid date in answer_data(). The test wants exactly
// InvalidDateError: a normal return reaches QFAIL, and an exception of another type leaves the
// slot and fails the run.
void TestDayOfWeek::invalidDate()
{
    // The input dialog lets «24.12.» through as a day of 1900; read as typed it is no date.
    try {
        (void)weekday(QStringLiteral("24.12."), makeDate(2026, 12, 14));
        QFAIL("no error for a text that is not a date");
    } catch (const InvalidDateError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'24.12.' není platné datum."));
    }
}

QTEST_GUILESS_MAIN(TestDayOfWeek)
#include "tst_dayofweek.moc"
