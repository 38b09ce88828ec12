/*
 * Checks how typed text is judged and read. isValidInput() tells from a caption and a text whether
 * the text may pass, and newWorkingDate() turns a text into a date or into nothing. Both run as
 * tables: a _data slot fills the rows, and the slot it belongs to fetches one row and calls the
 * free function of its own name. The clock is fixed at 1 June 2026, which supplies the year or the
 * whole date where a text leaves them out.
 */
#include "calendar/clock.h"
#include "calendar/date.h"
#include "support/testday.h"
#include "tools/input.h"

#include <QTest>

#include <optional>

// Test columns pass through Qt's meta-type system, so the type is declared to it before addColumn
// and QFETCH use it.
Q_DECLARE_METATYPE(std::optional<Day>)

class TestInput : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 6, 1); });
    }
    void cleanup() { setSystemDateSource({}); }

    void isValidInput_data();
    void isValidInput();
    void newWorkingDate_data();
    void newWorkingDate();
};

void TestInput::isValidInput_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    const QString workingDateCaption = workingDatePrompt;
    // Under this caption the whole text is checked: an empty one passes, blanks and a period after
    // the year are allowed, but a period after the month demands a year.
    QTest::newRow("working date: empty") << workingDateCaption << "" << true;
    QTest::newRow("working date: full date") << workingDateCaption << "14.12.2026" << true;
    QTest::newRow("working date: no year") << workingDateCaption << "24.12" << true;
    QTest::newRow("working date: period without a year") << workingDateCaption << "24.12." << false;
    QTest::newRow("working date: 31 April") << workingDateCaption << "31.4.2001" << false;
    QTest::newRow("working date: 29 February of a common year") << workingDateCaption << "29.2.2001" << false;
    QTest::newRow("working date: 29 February of a leap year") << workingDateCaption << "29.2.2000" << true;
    QTest::newRow("working date: blanks around everything") << workingDateCaption << " 24 . 12 . 2001 " << true;
    QTest::newRow("working date: period after the year") << workingDateCaption << "24.12.2001." << true;
    QTest::newRow("working date: fifth digit of the year") << workingDateCaption << "24.12.20011" << false;
    QTest::newRow("working date: a word") << workingDateCaption << "abc" << false;

    // These captions also take words, so a text that starts with a digit is tried as a date while
    // «abc» or a leading blank passes. «29.2.» fails because 1900 was no leap year.
    for (const QString& caption : { nameDayPrompt, weekdayPrompt }) {
        const QByteArray k = caption.toUtf8() + ": ";
        QTest::newRow(k + "a name passes unchecked") << caption << "abc" << true;
        QTest::newRow(k + "a leading blank passes unchecked") << caption << " 24 . 12 . 2001 " << true;
        QTest::newRow(k + "day and month with a period, tried in 1900") << caption << "24.12." << true;
        QTest::newRow(k + "29 February does not exist in 1900") << caption << "29.2." << false;
        QTest::newRow(k + "day and month") << caption << "24.12" << true;
        QTest::newRow(k + "a full date") << caption << "24.12.2001" << true;
        QTest::newRow(k + "a full date with a period after the year") << caption << "24.12.2001." << true;
        QTest::newRow(k + "no such day") << caption << "32.1." << false;
        QTest::newRow(k + "a digit and a word") << caption << "1x" << false;
    }
    QTest::newRow("the caption's first word counts with its case") << "zadej datum"
                                                                   << "abc" << true;
    QTest::newRow("another caption") << "Informace"
                                     << "24.12." << true;
}

void TestInput::isValidInput()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The leading :: reaches the free function; inside the class the plain name means this slot.
    QCOMPARE(::isValidInput(title, text), valid);
}

void TestInput::newWorkingDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Day>>("date");

    QTest::newRow("empty means the system date") << "" << std::optional(makeDate(2026, 6, 1));
    QTest::newRow("a full date") << "14.12.2026" << std::optional(makeDate(2026, 12, 14));
    QTest::newRow("no year: the system clock's year") << "24.12" << std::optional(makeDate(2026, 12, 24));
    // With the clock in 2026, two-digit years span the hundred years from 1976 to 2075: 76 becomes
    // 1976, 99 becomes 1999 and 75 becomes 2075.
    QTest::newRow("two-digit year at the window's start") << "24.12.76" << std::optional(makeDate(1976, 12, 24));
    QTest::newRow("two-digit year before the window") << "24.12.99" << std::optional(makeDate(1999, 12, 24));
    QTest::newRow("two-digit year at the window's end") << "24.12.75" << std::optional(makeDate(2075, 12, 24));
    // An empty optional stands for a refused text.
    QTest::newRow("period without a year") << "24.12." << std::optional<Day>();
}

void TestInput::newWorkingDate()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Day>, date);
    QCOMPARE(::newWorkingDate(text), date);
}

QTEST_GUILESS_MAIN(TestInput)
#include "tst_input.moc"
