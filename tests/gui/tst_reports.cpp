/*
 * Drives the main window with keys, clicks and menu actions and checks the two reports it shows in
 * a text window: the information about one person and the comparison of two. A test creates the
 * fixture, writes the settings and persons to files and only then starts the program, so that it
 * starts with that data. The object that handles a window is created before the key or action that
 * opens the window. It collects title and text while the window is up, and the test compares them
 * afterwards.
 */
#include "store/settings.h"
#include "support/examples.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "support/gui/textwindowreader.h"
#include "widgets/textwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// QTest keeps table values in QVariant, so this type must be known to the meta-type system before
// addColumn and QFETCH can use it in comparison().
Q_DECLARE_METATYPE(std::vector<PersonSpec>)

namespace {

// The expected sentences in comparison_data() depend on these two dates. From 12.3.1980 it is 3
// years to 12.3.1983, 2 months to 12.5.1983 and 5 days to 17.5.1983, which is 1095 + 61 + 5 = 1161
// days.
const PersonSpec novak = person("Jan", "Novák", "12.3.1980");
const PersonSpec mala = person("Eva", "Malá", "17.5.1983");
const PersonSpec noBirthDate = person("Petr", "Beran", "");

// Fields not set here keep the defaults of Settings. Callers use it after creating the fixture and
// before start(), because the program has to find the file when it starts.
void writeSettingsFile(bool oldestFirst, bool firstNameFirst)
{
    Settings n;
    n.oldestFirst = oldestFirst;
    n.firstNameFirst = firstNameFirst;
    n.soundForSelected = false;
    writeFileBytes(settingsFileName, settingsToBytes(n));
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void informationWithEnter();
    void informationFirstNameFirst();
    void doubleClick();
    void textWindowCloses_data();
    void textWindowCloses();
    void comparison_data();
    void comparison();
    void comparisonKeepsCurrentPerson();
};

void TestReports::cleanup()
{
    // QtTest runs cleanup() after each test function and each data row, so a window left behind
    // fails the very test that left it.
    QVERIFY(noWindowLeft());
}

void TestReports::informationWithEnter()
{
    MainWindowFixture program;
    writeSettingsFile(true, false);
    writePersons({ mala, novak });
    program.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(program.start());
    program.click(1);
    QCOMPARE(program.entries().at(1), QStringLiteral("Novák Jan"));

    TextWindowReader window;
    QTest::keyClick(program.list(), Qt::Key_Return);
    QVERIFY(window.dialog.ran());
    QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
    QCOMPARE(window.lines, novakExample);
    // Dereferencing the result of findChild needs the text window to exist still as a child of the
    // main window: closing it hides it and does not delete it.
    QVERIFY(!program.window().findChild<TextWindow*>()->isVisible());
}

void TestReports::informationFirstNameFirst()
{
    MainWindowFixture program;
    // Only the name order differs from informationWithEnter(), and it turns the title from "Novák
    // Jan" into "Jan Novák". The report is opened by the menu action here instead of Enter.
    writeSettingsFile(true, true);
    writePersons({ novak });
    program.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(program.start());

    TextWindowReader window;
    QVERIFY(program.trigger("informace1"));
    QVERIFY(window.dialog.ran());
    QCOMPARE(window.title, QStringLiteral("Jan Novák (12.3.1980)"));
    QCOMPARE(window.lines.size(), 8);
}

void TestReports::doubleClick()
{
    MainWindowFixture program;
    writeSettingsFile(true, false);
    writePersons({ noBirthDate, novak });
    program.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(program.start());
    QCOMPARE(program.entries(), (QStringList { "Beran Petr", "Novák Jan" }));
    QTreeView* list = program.list();
    // visualRect() gives viewport coordinates, so the mouse events must go to the viewport and not
    // to the tree view itself.
    const auto doubleClick = [list](int line) {
        // As a mouse sends it: the first click, then the second press as a double click.
        const QPoint spot = list->visualRect(list->model()->index(line, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, spot);
    };

    {
        // Whatever would open is recorded; nothing may.
        DialogAction anyDialog([](QWidget& w) { w.close(); });
        // The spy proves that the double click reached the list. Without it, a click that missed
        // the line would also open nothing and the check below would pass for the wrong reason.
        const QSignalSpy doubleClicks(list, &QAbstractItemView::doubleClicked);
        doubleClick(0);
        QCOMPARE(doubleClicks.count(), 1);
        // The person without a birth date still becomes the current one; only the report is
        // withheld.
        QCOMPARE(fieldText(program.currentRecord().lastName), QStringLiteral("Beran"));
        QVERIFY2(!anyDialog.ran(), qPrintable(anyDialog.dialogClass()));
    }

    // Created after the block above has ended, so that anyDialog is gone and cannot close this
    // window first.
    TextWindowReader window;
    doubleClick(1);
    QVERIFY(window.dialog.ran());
    QCOMPARE(window.title, QStringLiteral("Novák Jan (12.3.1980)"));
}

void TestReports::textWindowCloses_data()
{
    // The number selects the branch of the switch in textWindowCloses(); 3 is handled by its
    // default branch.
    QTest::addColumn<int>("how");
    QTest::newRow("Enter on the text") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("the button") << 2;
    QTest::newRow("the close box") << 3;
}

void TestReports::textWindowCloses()
{
    QFETCH(int, how);
    MainWindowFixture program;
    writeSettingsFile(true, false);
    writePersons({ novak });
    program.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(program.start());

    bool textHasFocus = false;
    bool readOnly = false;
    QStringList lines;
    // A QPointer turns null when its object is deleted, so the check of it after closing tells a
    // hidden window from a destroyed one.
    QPointer<TextWindow> shown;
    // The state is only copied here and compared after the trigger has returned, since focus can
    // be read only while the window is open.
    DialogActionOf<TextWindow> dialog([&](TextWindow& window) {
        const TextWindowControls controls(window);
        shown = &window;
        textHasFocus = controls.textView->hasFocus();
        readOnly = controls.textView->isReadOnly();
        lines = controls.textView->toPlainText().split(u'\n');
        switch (how) {
        case 0:
            QTest::keyClick(controls.textView, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(controls.textView, Qt::Key_Escape);
            break;
        case 2:
            QTest::mouseClick(controls.okButton, Qt::LeftButton);
            break;
        default:
            window.close();
        }
    });
    QVERIFY(program.trigger("informace1"));
    QVERIFY(dialog.ran());
    // Makes sure that the tested key, button or close box ended the dialog, and not the helper.
    QVERIFY(!dialog.closedByForce());
    QVERIFY(textHasFocus);
    QVERIFY(readOnly);
    // Closed in any way, the window is only hidden, ready for the next answer.
    QVERIFY(shown);
    QVERIFY(!shown->isVisible());
    QCOMPARE(lines, novakExample);
    // The text is read a second time from the hidden window: closing must not clear it.
    QCOMPARE(TextWindowControls(*shown).textView->toPlainText().split(u'\n'), novakExample);
}

void TestReports::comparison_data()
{
    QTest::addColumn<std::vector<PersonSpec>>("persons");
    QTest::addColumn<QList<int>>("mark");
    QTest::addColumn<bool>("oldestFirst");
    QTest::addColumn<bool>("firstNameFirst");
    // An empty message means that the text window is expected with the given lines; otherwise a
    // message box with this text is.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");

    const std::vector<PersonSpec> pair { novak, mala };
    // In this row and the next, the person clicked first is named second. The sentence starts with
    // the older person when oldestFirst is true and with the younger one when it is false.
    QTest::newRow("from the oldest") << pair << QList<int> { 0, 1 } << true << false << QString()
                                     << QStringList { "Novák Jan je starší než Malá Eva o 3 roky, 2 měsíce a 5 dnů.",
                                            "Je tedy starší o 1161 dnů." };
    QTest::newRow("from the youngest") << pair << QList<int> { 1, 0 } << false << false << QString()
                                       << QStringList { "Malá Eva je mladší než Novák Jan o 3 roky, 2 měsíce a 5 dnů.",
                                              "Je tedy mladší o 1161 dnů." };
    // Equal dates leave no older person to start with, and the expected sentence names Malá first
    // although novak comes first in the vector.
    PersonSpec mala1980 = mala;
    mala1980.birthDate = QStringLiteral("12.3.1980");
    QTest::newRow("same date, first name first")
        << std::vector<PersonSpec> { novak, mala1980 } << QList<int> { 0, 1 } << true << true << QString()
        << QStringList { "Eva Malá a Jan Novák jsou stejně staří." };
    // One missing date is enough to replace the whole comparison with a single line naming that
    // person.
    QTest::newRow("no date of birth") << std::vector<PersonSpec> { novak, noBirthDate } << QList<int> { 0, 1 } << true
                                      << false << QString() << QStringList { "Beran Petr nemá zadané datum narození." };
    QTest::newRow("one marked") << pair << QList<int> { 1 } << true << false << "Musíte vybrat DVĚ osoby!"
                                << QStringList();
    // Together with the row above this covers both sides of the limit: one mark and three marks
    // are refused with the same message.
    QTest::newRow("three marked") << std::vector<PersonSpec> { novak, mala, noBirthDate } << QList<int> { 0, 1, 2 }
                                  << true << false << "Musíte vybrat DVĚ osoby!" << QStringList();
}

void TestReports::comparison()
{
    QFETCH(std::vector<PersonSpec>, persons);
    QFETCH(QList<int>, mark);
    QFETCH(bool, oldestFirst);
    QFETCH(bool, firstNameFirst);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);

    MainWindowFixture program;
    writeSettingsFile(oldestFirst, firstNameFirst);
    writePersons(persons);
    QVERIFY(program.start());
    for (const int line : mark)
        program.click(line);
    // Checked before F7, so that a click that failed to mark its line is not mistaken for a wrong
    // comparison.
    QCOMPARE(program.marked().size(), mark.size());

    if (message.isEmpty()) {
        TextWindowReader window;
        // The key goes to the list, and the handler for the expected kind of window is already in
        // place. The other branch sends the same key but waits for a message box.
        QTest::keyClick(program.list(), Qt::Key_F7);
        QVERIFY(window.dialog.ran());
        QCOMPARE(window.title, QStringLiteral("Porovnání osob"));
        QCOMPARE(window.lines, lines);
    } else {
        MessageBoxAnswer box;
        QTest::keyClick(program.list(), Qt::Key_F7);
        QVERIFY(box.ran());
        QCOMPARE(box.text(), message);
        QCOMPARE(box.title(), QStringLiteral("Rodokal"));
    }
}

void TestReports::comparisonKeepsCurrentPerson()
{
    MainWindowFixture program;
    writeSettingsFile(true, false);
    writePersons({ novak, mala, noBirthDate });
    program.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(program.start());
    // Beran Petr, Malá Eva, Novák Jan: mark the last two, then focus the first.
    program.click(1);
    program.click(2);
    program.click(0);
    program.click(0);
    QCOMPARE(program.marked(), (QList<int> { 1, 2 }));
    QCOMPARE(fieldText(program.currentRecord().lastName), QStringLiteral("Beran"));

    {
        TextWindowReader window;
        QVERIFY(program.trigger("Porovnnosob1"));
        QVERIFY(window.dialog.ran());
    }
    // Neither compared person may become current. Beran has no birth date, so the date field must
    // still be empty too; a date there would come from Malá or Novák.
    QCOMPARE(fieldText(program.currentRecord().lastName), QStringLiteral("Beran"));
    QCOMPARE(program.detail("datumedit"), QString());
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
