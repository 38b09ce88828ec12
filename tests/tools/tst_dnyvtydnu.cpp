/*
 * Tests the answers weekday() gives for a typed date or a weekday abbreviation, reckoned from a
 * working date passed as a double. The table lists inputs with either an error message or one
 * Czech sentence, and answer() checks a result against whichever of the two is filled in. A
 * separate case expects an exception for a text that is no date.
 */
#include "calendar/date.h"
#include "calendar/clock.h"
#include "tools/weekday.h"

#include <QTest>

class tst_dnyvtydnu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The pinned 2030 differs from the working dates' 2026, so a year taken from the wrong one
        // shows: «24.12» has to become 24 December 2030.
        setSystemDateSource([] { return QDate(2030, 6, 1); });
    }
    void cleanup() { setSystemDateSource({}); }

    void odpoved_data();
    void answer();
    void neplatnedatum();
};

void tst_dnyvtydnu::odpoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("workingDate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");

    const double pondeli = makeDate(2026, 12, 14);
    // The verb depends on the working date: past tense before it, «je» on it, «bude» after it. The
    // past form agrees with the day's gender: «byl» for čtvrtek and pátek, «byla» for středa,
    // sobota and neděle, «bylo» for pondělí and úterý.
    QTest::newRow("a past Monday") << "24.12.2001" << pondeli << ""
                                   << "24. prosince 2001 bylo pondělí.";
    QTest::newRow("a coming Thursday") << "24.12.2026" << pondeli << ""
                                       << "24. prosince 2026 bude čtvrtek.";
    QTest::newRow("a past Thursday") << "10.12.2026" << pondeli << ""
                                     << "10. prosince 2026 byl čtvrtek.";
    QTest::newRow("a past Friday") << "24.12.1999" << pondeli << ""
                                   << "24. prosince 1999 byl pátek.";
    QTest::newRow("empty: the working date") << "" << pondeli << ""
                                             << "14. prosince 2026 je pondělí.";
    QTest::newRow("no year: the system clock's year") << "24.12" << pondeli << ""
                                                      << "24. prosince 2030 bude úterý.";
    QTest::newRow("the verb follows the working date") << "24.12.2026" << makeDate(2026, 12, 24) << ""
                                                       << "24. prosince 2026 je čtvrtek.";
    QTest::newRow("a past Wednesday") << "16.12.2026" << makeDate(2026, 12, 24) << ""
                                      << "16. prosince 2026 byla středa.";
    QTest::newRow("a past Sunday") << "20.12.2026" << makeDate(2026, 12, 24) << ""
                                   << "20. prosince 2026 byla neděle.";
    QTest::newRow("a past Saturday") << "19.12.2026" << makeDate(2026, 12, 24) << ""
                                     << "19. prosince 2026 byla sobota.";
    QTest::newRow("a past Tuesday") << "15.12.2026" << makeDate(2026, 12, 24) << ""
                                    << "15. prosince 2026 bylo úterý.";

    // The search starts the day after the working date, or the day before it with a leading «-».
    // From Monday the 14th, «po» gives the 21st and «-po» the 7th.
    QTest::newRow("po: not the working date itself") << "po" << pondeli << ""
                                                     << "pondělí bude 21. prosince.";
    QTest::newRow("-po") << "-po" << pondeli << ""
                         << "pondělí bylo 7. prosince.";
    QTest::newRow("st") << "st" << pondeli << ""
                        << "středa bude 16. prosince.";
    // Each «t» after the blank adds a week: «st» is the 16th, «st t» the 23rd, «st tt» the 30th.
    // Other letters there add nothing, so «květen» with its single «t» gives the 23rd too.
    QTest::newRow("st t") << "st t" << pondeli << ""
                          << "středa bude 23. prosince.";
    QTest::newRow("st tt") << "st tt" << pondeli << ""
                           << "středa bude 30. prosince.";
    QTest::newRow("any text after the blank") << "st květen" << pondeli << ""
                                              << "středa bude 23. prosince.";
    QTest::newRow("a blank at the end") << "st " << pondeli << ""
                                        << "středa bude 16. prosince.";
    QTest::newRow("-st") << "-st" << pondeli << ""
                         << "středa byla 9. prosince.";
    QTest::newRow("-st t") << "-st t" << pondeli << ""
                           << "středa byla 2. prosince.";
    QTest::newRow("pátek") << "pátek" << pondeli << ""
                           << "pátek bude 18. prosince.";
    QTest::newRow("út: its t does not count") << "út" << pondeli << ""
                                              << "úterý bude 15. prosince.";
    QTest::newRow("út t") << "út t" << pondeli << ""
                          << "úterý bude 22. prosince.";
    // The first two letters decide the day and a «t» inside the word adds no week, so «pozítří»
    // counts as «po».
    QTest::newRow("pozítří") << "pozítří" << pondeli << ""
                             << "pondělí bude 21. prosince.";
    QTest::newRow("nevím") << "nevím" << pondeli << ""
                           << "neděle bude 20. prosince.";
    QTest::newRow("-út") << "-út" << pondeli << ""
                         << "úterý bylo 8. prosince.";
    QTest::newRow("-čt") << "-čt" << pondeli << ""
                         << "čtvrtek byl 10. prosince.";
    QTest::newRow("-pá") << "-pá" << pondeli << ""
                         << "pátek byl 11. prosince.";
    QTest::newRow("-so") << "-so" << pondeli << ""
                         << "sobota byla 12. prosince.";
    QTest::newRow("-ne") << "-ne" << pondeli << ""
                         << "neděle byla 13. prosince.";
    // 24 December 2026 is a Thursday, so the next one is the 31st and two more weeks lead to 14
    // January. The sentence names no year.
    QTest::newRow("into the next year") << "čt tt" << makeDate(2026, 12, 24) << ""
                                        << "čtvrtek bude 14. ledna.";

    // Case matters, one «-» is the limit and a single letter is too short. The message quotes the
    // text as typed, with its «-».
    for (const char* spatne : { "Po", "PO", "xy", "-", "p", "--po", "-Po" })
        QTest::newRow(spatne) << spatne << pondeli << QString(spatne) + " není jméno dne v týdnu!"
                              << "";
}

void tst_dnyvtydnu::answer()
{
    QFETCH(QString, text);
    QFETCH(double, workingDate);
    QFETCH(QString, message);
    QFETCH(QString, line);

    const Answer answer = weekday(text, workingDate);
    // An empty message stands for success, with exactly one line under the fixed title. Otherwise
    // the message must come alone; the title is not compared then.
    if (message.isEmpty()) {
        QVERIFY(answer.messages.isEmpty());
        QCOMPARE(answer.title, QStringLiteral("Den v týdnu"));
        QCOMPARE(answer.lines, QStringList { line });
    } else {
        QCOMPARE(answer.messages, QStringList { message });
        QVERIFY(answer.lines.isEmpty());
    }
}

void tst_dnyvtydnu::neplatnedatum()
{
    // The input dialog lets «24.12.» through as a day of 1900; read as typed it is no date.
    try {
        (void)weekday(QStringLiteral("24.12."), makeDate(2026, 12, 14));
        QFAIL("no error for a text that is not a date");
    } catch (const InvalidDateError& error) {
        // The message has Czech letters, so the bytes from what() are decoded as UTF-8 before
        // comparing.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'24.12.' není platné datum."));
    }
}

QTEST_GUILESS_MAIN(tst_dnyvtydnu)
#include "tst_dnyvtydnu.moc"
