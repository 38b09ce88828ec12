/*
 * Drives the working date, name day and weekday commands through the real main window, by shortcut
 * or menu action. A helper is armed before the command runs: it answers the input dialog once that
 * opens, and others collect the text window or the message boxes that follow. After the command
 * the tests check that the helpers ran and compare what they kept. Results that depend on today
 * rest on the fixture's working date, given explicitly or left at its default of 14.12.2026.
 */
#include "calendar/date.h"
#include "store/settings.h"
#include "support/examples.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/gui/textwindowreader.h"
#include "calendar/datetext.h"
#include "tools/gui/inputdialog.h"
#include "widgets/textwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Types `text` into the input dialog and presses OK; what the dialog proposed
// and asked is kept.
struct InputDialogAnswer {
    // Create it before the key or action that opens the dialog, since the answer is given while
    // that command is still running. The action holds a pointer to this object, so the object has
    // to stay where it was built until the dialog is over.
    explicit InputDialogAnswer(const QString& text)
        : dialog([this, text](InputDialog& window) {
            const InputDialogControls controls(window);
            prompt = window.windowTitle();
            // The proposal and the focus are read before setText() below overwrites the field.
            suggestion = controls.textEdit->text();
            hadFocus = controls.textEdit->hasFocus();
            controls.textEdit->setText(text);
            QTest::keyClick(controls.textEdit, Qt::Key_Return);
        })
    {
    }
    QString prompt;
    QString suggestion;
    bool hadFocus = false;
    // Declared last on purpose: members are built in this order and destroyed in reverse, so the
    // fields the action writes to exist for as long as the action does.
    DialogActionOf<InputDialog> dialog;
};

PersonSpec novak()
{
    PersonSpec p;
    p.firstName = QStringLiteral("Jan");
    p.lastName = QStringLiteral("Novák");
    p.birthDate = QStringLiteral("12.3.1980");
    return p;
}

// Whether the answer went to the text window; the window stays hidden once closed.
bool textWindowShown(MainWindowFixture& program)
{
    // No window found and a window that is hidden both count as not shown.
    const auto* window = program.window().findChild<TextWindow*>();
    return window && window->isVisible();
}

// The main window with the example person and the delivered calendar.
bool start(MainWindowFixture& program, bool nameDays = true)
{
    // The settings, the persons and the calendar have to lie in the folder before program.start().
    // Passing false for nameDays leaves out svatky.txt, which the name day command needs for its
    // answers.
    Settings n;
    n.soundForSelected = false;
    writeFileBytes(settingsFileName, settingsToBytes(n));
    writePersons({ novak() });
    if (nameDays)
        program.folder().addDataFile(QStringLiteral("svatky.txt"));
    return program.start();
}

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void workingDate_data();
    void workingDate();
    void workingDateRefused_data();
    void workingDateRefused();
    void workingDateCancelled();
    void workingDateAppliesEverywhere();
    void nameDay_data();
    void nameDay();
    void nameDayWithoutCalendar();
    void weekdayTool_data();
    void weekdayTool();
    void weekdayToolInvalidDate();
};

// Qt Test calls this after each test function and after each data row, so a dialog left open fails
// the row that opened it.
void TestTools::cleanup()
{
    QVERIFY(noWindowLeft());
}

// The system date is 1.6.2030 in all the rows. It supplies what the text leaves out: the year for
// "24.12", the whole date for an empty text.
void TestTools::workingDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");

    QTest::newRow("a full date") << "14.12.2026"
                                 << "14.12.2026";
    QTest::newRow("the proposal unchanged") << "1.6.2030"
                                            << "1.6.2030";
    QTest::newRow("empty: the system date") << ""
                                            << "1.6.2030";
    QTest::newRow("no year: the system year") << "24.12"
                                              << "24.12.2030";
    QTest::newRow("two-digit year") << "24.12.99"
                                    << "24.12.1999";
    QTest::newRow("blanks around the numbers") << " 24 . 12 . 2001 "
                                               << "24.12.2001";
}

void TestTools::workingDate()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    MainWindowFixture program(QDate(2030, 6, 1));
    QVERIFY(start(program));
    // Without this step the empty row would prove nothing: the working date would already be
    // 1.6.2030, the same as the system date it has to return to.
    if (text.isEmpty())
        program.session().setWorkingDate(makeDate(2000, 1, 1));

    InputDialogAnswer input(text);
    QTest::keyClick(program.list(), Qt::Key_F3);
    QVERIFY(input.dialog.ran());
    QVERIFY(!input.dialog.closedByForce());
    QCOMPARE(input.prompt, QStringLiteral("Zadej nové aktuální datum"));
    // The dialog proposes the current working date, not the system date, which is why the empty
    // row sees 1.1.2000.
    QCOMPARE(input.suggestion, text.isEmpty() ? QStringLiteral("1.1.2000") : QStringLiteral("1.6.2030"));
    QVERIFY(input.hadFocus);
    QCOMPARE(dateText(program.session().workingDate()), date);
    QCOMPARE(program->windowTitle(), QStringLiteral("rodokal (%1)").arg(date));
}

// The period alone decides the first row: "24.12" without it is accepted by workingDate() and gets
// the system year.
void TestTools::workingDateRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a period without a year") << "24.12.";
    QTest::newRow("31 April") << "31.4.2001";
    QTest::newRow("29 February of a common year") << "29.2.2001";
    QTest::newRow("a word") << "zítra";
}

void TestTools::workingDateRefused()
{
    QFETCH(QString, text);
    MainWindowFixture program;
    QVERIFY(start(program));

    QStringList messages;
    QString afterRefusal;
    bool stayedOpen = false;
    bool focusInField = false;
    // Both attempts happen inside one opening of the dialog: the bad text is refused, then a good
    // one closes it. The results go to locals outside the lambda and are compared only after the
    // dialog has gone.
    DialogActionOf<InputDialog> dialog([&](InputDialog& window) {
        const InputDialogControls controls(window);
        controls.textEdit->setText(text);
        {
            // The box collector lives only for the refused click, and its texts are copied out
            // before the block ends.
            MessageBoxes boxes;
            controls.okButton->click();
            messages = boxes.texts();
        }
        stayedOpen = window.isVisible();
        afterRefusal = controls.textEdit->text();
        // focusWidget() names the field that holds the focus within this window, even if the
        // window itself is not the active one at that moment.
        focusInField = window.focusWidget() == controls.textEdit;
        // 2000 is a leap year, so this date is valid, unlike 29.2.2001 in the table. Accepting it
        // also closes the dialog, which would otherwise have to be closed by force.
        controls.textEdit->setText(QStringLiteral("29.2.2000"));
        controls.okButton->click();
    });
    QTest::keyClick(program.list(), Qt::Key_F3);
    QVERIFY(dialog.ran());
    QCOMPARE(messages, QStringList { "Chybně zadané datum." });
    QVERIFY(stayedOpen);
    QCOMPARE(afterRefusal, text);
    QVERIFY(focusInField);
    QVERIFY(!dialog.closedByForce());
    QCOMPARE(program->windowTitle(), QStringLiteral("rodokal (29.2.2000)"));
}

void TestTools::workingDateCancelled()
{
    MainWindowFixture program;
    QVERIFY(start(program));
    // The title and the date are taken once before the loop, so a change slipping through in one
    // way of cancelling also shows up in the passes after it.
    const QString title = program->windowTitle();
    const Day date = program.session().workingDate();

    enum CancelMethod { button, esc, enterOnCancel };
    for (const CancelMethod way : { button, esc, enterOnCancel }) {
        DialogActionOf<InputDialog> dialog([way](InputDialog& window) {
            const InputDialogControls controls(window);
            // A valid date that OK would accept, so an unchanged working date shows that
            // cancelling dropped it.
            controls.textEdit->setText(QStringLiteral("1.1.2000"));
            if (way == esc) {
                QTest::keyClick(controls.textEdit, Qt::Key_Escape);
            } else if (way == enterOnCancel) {
                // Enter presses the focused button, not the default one.
                controls.cancelButton->setFocus();
                QTest::keyClick(controls.cancelButton, Qt::Key_Return);
            } else {
                controls.cancelButton->click();
            }
        });
        QVERIFY(program.trigger("Zmnitaktulndatum1"));
        QVERIFY(dialog.ran());
        QVERIFY(!dialog.closedByForce());
        QCOMPARE(program.session().workingDate(), date);
        QCOMPARE(program->windowTitle(), title);
    }
}

// The working date set through F3 is the "today" of every later command.
void TestTools::workingDateAppliesEverywhere()
{
    MainWindowFixture program(QDate(2030, 6, 1));
    QVERIFY(start(program));
    {
        // The block ends the helper's life before the next command arms its own.
        InputDialogAnswer input(QStringLiteral("14.12.2026"));
        QTest::keyClick(program.list(), Qt::Key_F3);
        QVERIFY(input.dialog.ran());
    }
    QCOMPARE(program->windowTitle(), QStringLiteral("rodokal (14.12.2026)"));
    // The shortcuts reach the main window once it is active again.
    QVERIFY(program.activate());
    {
        TextWindowReader window;
        QTest::keyClick(program.list(), Qt::Key_Return);
        QVERIFY(window.dialog.ran());
        QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
        QCOMPARE(window.lines, novakExample);
    }
    QVERIFY(program.activate());
    {
        // One command opens two windows in turn, so both helpers are armed before the key.
        // 14.12.2026 is itself a Monday, and "po" means the next one, seven days on: 21 December.
        InputDialogAnswer input(QStringLiteral("po"));
        TextWindowReader window;
        QTest::keyClick(program.list(), Qt::Key_F6);
        QVERIFY(input.dialog.ran());
        QVERIFY(window.dialog.ran());
        QCOMPARE(window.lines, QStringList { "Pondělí bude 21. prosince." });
    }
    QVERIFY(program.activate());
    {
        // Braces are needed here: with parentheses, input(QString()) would declare a function
        // instead of an object.
        InputDialogAnswer input { QString() };
        TextWindowReader window;
        QTest::keyClick(program.list(), Qt::Key_F4);
        QVERIFY(input.dialog.ran());
        QVERIFY(window.dialog.ran());
        QCOMPARE(window.lines, (QStringList { "14. prosince má svátek", "Lýdie." }));
    }
}

// A row fills either the messages or the lines, and nameDay() decides by the lines whether to
// expect a text window.
void TestTools::nameDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty: the working date")
        << "" << QStringList() << QStringList { "14. prosince má svátek", "Lýdie." };
    QTest::newRow("day and month") << "24.12." << QStringList()
                                   << QStringList { "24. prosince má svátek", "Adam, Eva." };
    // A leap day gets a sentence of its own instead of names.
    QTest::newRow("29 February of a leap year")
        << "29.2.2000" << QStringList()
        << QStringList { "29. února nemá nikdo svátek, protože 29. únor bývá jen jednou za čtyři roky." };
    QTest::newRow("a name") << "Řehoř" << QStringList() << QStringList { "12. března Řehoř" };
    // The search ignores case, and the answer shows the name as the calendar writes it, while the
    // message for an unknown name repeats the typed text.
    QTest::newRow("a name in lower case") << "jan" << QStringList() << QStringList { "24. června Jan" };
    QTest::newRow("an unknown name") << "janx" << QStringList { "Jméno janx nebylo nalezeno!" } << QStringList();
}

void TestTools::nameDay()
{
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, lines);
    MainWindowFixture program;
    QVERIFY(start(program));

    // A reader of the text window would close any message box it meets.
    InputDialogAnswer input(text);
    // Optional, so that the reader exists only in rows that expect a window; emplace() builds it
    // in place without copying or moving it.
    std::optional<TextWindowReader> window;
    if (!lines.isEmpty())
        window.emplace();
    MessageBoxes boxes;
    QTest::keyClick(program.list(), Qt::Key_F4);
    QVERIFY(input.dialog.ran());
    QCOMPARE(input.prompt, QStringLiteral("Vlož datum nebo jméno"));
    QCOMPARE(input.suggestion, QString());
    // Compared in all the rows: where a text window is expected the list is empty, so an extra
    // message box fails the test too.
    QCOMPARE(boxes.texts(), messages);
    if (window) {
        QVERIFY(window->dialog.ran());
        QCOMPARE(window->title, QStringLiteral("Svátky"));
        QCOMPARE(window->lines, lines);
    } else {
        QVERIFY(!textWindowShown(program));
    }
}

// The question is still asked when the calendar is absent, and the message then fits the answer:
// for a name it says when is unknown, for an empty text it says who is unknown on the working
// date, 14 December.
void TestTools::nameDayWithoutCalendar()
{
    MainWindowFixture program;
    QVERIFY(start(program, false));
    {
        InputDialogAnswer input(QStringLiteral("Jan"));
        MessageBoxes boxes;
        QVERIFY(program.trigger("Svtek1"));
        QVERIFY(input.dialog.ran());
        QCOMPARE(boxes.texts(),
            (QStringList { "Nemohu najít datový soubor se jmény, a proto nevím, kdy má Jan svátek." }));
    }
    {
        InputDialogAnswer input { QString() };
        MessageBoxes boxes;
        QVERIFY(program.trigger("Svtek1"));
        QVERIFY(input.dialog.ran());
        QCOMPARE(boxes.texts(),
            (QStringList { "Nemohu najít datový soubor se jmény, a proto nevím, kdo má 14. prosince svátek." }));
    }
}

// The answers are counted from Monday 14.12.2026. The verb follows the time (bylo, je, bude) and
// in the past also the gender of the day's name: "bylo pondělí" but "byl čtvrtek". An empty answer
// marks a row that must be refused.
void TestTools::weekdayTool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");

    QTest::newRow("empty: the working date") << ""
                                             << "14. prosince 2026 je pondělí.";
    QTest::newRow("a past date") << "24.12.2001"
                                 << "24. prosince 2001 bylo pondělí.";
    QTest::newRow("a coming date") << "24.12.2026"
                                   << "24. prosince 2026 bude čtvrtek.";
    QTest::newRow("a past Thursday") << "10.12.2026"
                                     << "10. prosince 2026 byl čtvrtek.";
    QTest::newRow("po") << "po"
                        << "Pondělí bude 21. prosince.";
    // A leading minus looks back: from Monday the 14th the previous Monday is the 7th.
    QTest::newRow("-po") << "-po"
                         << "Pondělí bylo 7. prosince.";
    // The added "t" moves the answer a week further: the nearest Wednesday is the 16th, the answer
    // is the 23rd.
    QTest::newRow("st t") << "st t"
                          << "Středa bude 23. prosince.";
    QTest::newRow("pátek") << "pátek"
                           << "Pátek bude 18. prosince.";
    // Case matters for abbreviations: "po" is understood, "Po" is not.
    QTest::newRow("a refused abbreviation") << "Po"
                                            << "";
}

void TestTools::weekdayTool()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    MainWindowFixture program;
    QVERIFY(start(program));

    InputDialogAnswer input(text);
    std::optional<TextWindowReader> window;
    if (!answer.isEmpty())
        window.emplace();
    MessageBoxes boxes;
    QTest::keyClick(program.list(), Qt::Key_F6);
    QVERIFY(input.dialog.ran());
    QCOMPARE(input.prompt, QStringLiteral("Vlož datum nebo název dne"));
    if (window) {
        QVERIFY(boxes.texts().isEmpty());
        QVERIFY(window->dialog.ran());
        QCOMPARE(window->title, QStringLiteral("Den v týdnu"));
        QCOMPARE(window->lines, QStringList { answer });
    } else {
        QCOMPARE(boxes.texts(), QStringList { text + " není jméno dne v týdnu!" });
        // A word that is no weekday gets a box without an icon, while the invalid date in
        // weekdayToolInvalidDate() gets the critical one.
        QCOMPARE(boxes.icons(), QList<QMessageBox::Icon> { QMessageBox::NoIcon });
        QVERIFY(!textWindowShown(program));
    }
}

// «24.12.» passes the dialog as a day of 1900, but the tool reads it as typed.
void TestTools::weekdayToolInvalidDate()
{
    MainWindowFixture program;
    QVERIFY(start(program));

    InputDialogAnswer input(QStringLiteral("24.12."));
    MessageBoxes boxes;
    QVERIFY(program.trigger("Dnyvtdnu1"));
    QVERIFY(input.dialog.ran());
    // Not closed by force means the dialog took the text, so the message below comes from the tool
    // after the dialog.
    QVERIFY(!input.dialog.closedByForce());
    QCOMPARE(boxes.texts(), QStringList { "'24.12.' není platné datum." });
    QCOMPARE(boxes.icons(), QList<QMessageBox::Icon> { QMessageBox::Critical });
    QVERIFY(!textWindowShown(program));
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
