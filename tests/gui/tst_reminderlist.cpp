/*
 * Drives the reminder list as a user would, with keys and mouse clicks, and checks both what it
 * shows and what it leaves in the data file. A test writes persons, starts the main window and
 * sets up a DialogActionOf before it opens the list; the action works in the open dialog and
 * copies what it sees into locals, which are compared after the dialog has closed. Dismissals are
 * then read back through stored(), so they count only once they have reached the book. Where no
 * working date is given, the expected texts rest on Monday 14. 12. 2026.
 */
#include "reminders/gui/reminderlistdialog.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>
#include <QPushButton>
#include <QtTest>

// Lets a whole list of persons be one column of the test data in dateOrder_data().
Q_DECLARE_METATYPE(std::vector<PersonSpec>)

// The reminder list: F5, the window "Narozeniny a svátky", and the start-up reminder.
class TestReminderList : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void birthdayInTwoDays();
    void checkFollowsLine();
    void nothingToRemind();
    void dateOrder_data();
    void dateOrder();
    void afterStart();
    void showPerson_data();
    void showPerson();
};

namespace {

// Takes the rows from top to bottom as the widget holds them, without sorting, so a comparison
// with the result also checks the order.
QStringList lines(const ReminderListControls& f)
{
    QStringList texts;
    for (int i = 0; i < f.reminderList->count(); ++i)
        texts << f.reminderList->item(i)->text();
    return texts;
}

// Makes a row current by a real click, so that the dialog reacts as it does for a user. The click
// goes to the viewport, which receives the mouse events of an item view and whose coordinates
// visualItemRect() uses.
void selection(const ReminderListControls& f, int line)
{
    const QRect spot = f.reminderList->visualItemRect(f.reminderList->item(line));
    QTest::mouseClick(f.reminderList->viewport(), Qt::LeftButton, {}, spot.center());
}

// Reads the book anew on each call, so the result is what has been stored and not what a window
// holds. The index counts from 0 in the order the persons were written, while record ids count
// from 1.
Record stored(int index)
{
    return currentBook().readAllRecords().at(size_t(index));
}

} // namespace

void TestReminderList::cleanup()
{
    QVERIFY(noWindowLeft());
}

void TestReminderList::birthdayInTwoDays()
{
    MainWindowFixture w;
    // Both have the birthday reminder on, but from 14. 12. 2026 Jan's 1. 1. is 18 days off and
    // stays out; only Eva's 16. 12. is near enough. The last two arguments switch on the birthday
    // and the name-day reminder.
    writePersons(
        { person("Jan", "Novák", "1.1.1970", "", true, false), person("Eva", "Malá", "16.12.1983", "", true, false) });
    QVERIFY(w.start());

    QString title;
    QStringList texts;
    bool topLineCurrent = false;
    bool checked = false;
    // Has to exist before F5 is sent: the key press returns only when the dialog has closed, so
    // the steps inside it must be prepared beforehand.
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        title = dialog.windowTitle();
        texts = lines(f);
        topLineCurrent = f.reminderList->currentRow() == 0 && QApplication::focusWidget() == f.reminderList;
        checked = f.remindAgainCheck->isChecked();
        // The box starts checked, meaning remind again; this click unchecks it and so dismisses
        // the line. Return then closes the dialog from the list.
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        QTest::keyClick(f.reminderList, Qt::Key_Return);
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);

    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(title, QStringLiteral("Narozeniny a svátky"));
    QCOMPARE(texts, QStringList { "za 2 dny · st 16. 12. · Malá Eva · 43 let · narozeniny" });
    QVERIFY(topLineCurrent);
    QVERIFY(checked);
    // Index 1 is Eva, whose line was dismissed. Jan had no line, and his flag must stay as it was.
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(0).birthdayReminded, 0);

    // Dismissed: the next run has nothing to show.
    const DialogAction noDialog([](QWidget& window) { window.close(); });
    // Eva is dismissed and Jan is still too far off, so F5 must open no window at all, not even an
    // empty list.
    QTest::keyClick(&w.window(), Qt::Key_F5);
    QVERIFY(!noDialog.ran());
}

void TestReminderList::checkFollowsLine()
{
    MainWindowFixture w;
    // Eva is stored first but Jan's birthday comes first. Rows and records therefore differ: row 0
    // is Jan's birthday (record 0 is Eva), row 1 Eva's birthday, row 2 Eva's name day.
    writePersons({ person("Eva", "Malá", "16.12.1983", "18.12.", true, true),
        person("Jan", "Novák", "15.12.1970", "", true, false) });
    QVERIFY(w.start());

    QStringList texts;
    QStringList checkLabels;
    QList<bool> checkStates;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        texts = lines(f);
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the top line
        checkLabels << f.remindAgainCheck->text();
        selection(f, 1);
        checkLabels << f.remindAgainCheck->text();
        // Row 0 has just been dismissed, so a checked box here shows that the state belongs to the
        // row and not to the box.
        checkStates << f.remindAgainCheck->isChecked();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // unchecked and checked again: not dismissed
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        selection(f, 2);
        checkLabels << f.remindAgainCheck->text();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the name day
        // Back to the rows handled before: row 0 must still be unchecked, and row 1, switched
        // twice, checked.
        selection(f, 0);
        checkStates << f.remindAgainCheck->isChecked();
        selection(f, 1);
        checkStates << f.remindAgainCheck->isChecked();
        // Escape only closes the list. The dismissals made before it are kept, as the stored flags
        // below show.
        QTest::keyClick(f.reminderList, Qt::Key_Escape);
    });
    QVERIFY(w.trigger("Pipomenutnarozeninasvtk1"));

    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(texts,
        (QStringList {
            "zítra · út 15. 12. · Novák Jan · 56 let · narozeniny",
            "za 2 dny · st 16. 12. · Malá Eva · 43 let · narozeniny", "za 4 dny · pá 18. 12. · Malá Eva · svátek" }));
    // The label names the person but not the occasion, so rows 1 and 2, both Eva's, give the same
    // text.
    QCOMPARE(checkLabels,
        (QStringList { "&Ještě připomenout: Novák Jan", "&Ještě připomenout: Malá Eva", "&Ještě připomenout: Malá Eva" }));
    QCOMPARE(checkStates, (QList<bool> { true, false, true }));
    // A person has a separate flag for each occasion: Eva's name day is dismissed while her
    // birthday, unchecked and checked again, is still to be reminded.
    QCOMPARE(stored(0).birthdayReminded, 0);
    QCOMPARE(stored(0).nameDayReminded, 1);
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(1).nameDayReminded, 0);
}

void TestReminderList::nothingToRemind()
{
    // On 14. 12. 2026 Eva has both her days today, but both reminders are off. Jan has both on, 6
    // and 11 days ahead; checkFollowsLine() shows that 4 days ahead is still listed.
    MainWindowFixture w;
    // Reminders off, or on but outside the window.
    writePersons({ person("Eva", "Malá", "14.12.1983", "14.12.", false, false),
        person("Jan", "Novák", "20.12.1970", "25.12.", true, true) });
    // Taken before the start, so the comparison at the end covers the start of the program as well
    // as the command: with nothing to remind, neither may rewrite the file.
    const QByteArray before = fileBytes(dataFileName);
    QVERIFY(w.start());

    const DialogAction noDialog([](QWidget& window) { window.close(); });
    QVERIFY(w.trigger("Pipomenutnarozeninasvtk1"));
    QVERIFY(!noDialog.ran());
    QCOMPARE(fileBytes(dataFileName), before);
}

void TestReminderList::dateOrder_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<std::vector<PersonSpec>>("persons");
    // The setting decides the sorting too, not only how a name is written: in the last row Natálie
    // Matoušková stands before Ota Bílý on the same day, though by surname Bílý would come first.
    QTest::addColumn<bool>("firstNameFirst");
    // An age is the one reached on the day of the line, not on the working date: born on 2. 1.
    // 1990 and listed on 30. 12. 2026, Malá Eva is given 2027 - 1990 = 37.
    QTest::addColumn<QStringList>("shown");

    // As text, «2. ledna» would stand before «31. prosince» and «Dnes» last.
    QTest::newRow("today, tomorrow and later across the year's end")
        << QDate(2026, 12, 30)
        << std::vector<PersonSpec> { person("Eva", "Malá", "2.1.1990", "", true, false),
               person("Jan", "Dvořák", "31.12.1970", "", true, false),
               person("Petr", "Novák", "30.12.1980", "", true, false),
               person("Karel", "Adam", "", "30.12.", false, true) }
        << false
        << QStringList { "dnes · st 30. 12. · Adam Karel · svátek", "dnes · st 30. 12. · Novák Petr · 46 let · narozeniny",
               "zítra · čt 31. 12. · Dvořák Jan · 56 let · narozeniny",
               "za 3 dny · so 2. 1. · Malá Eva · 37 let · narozeniny" };
    // Ties by name; a person's birthday before the name day of the same day.
    QTest::newRow("one day, several persons")
        << QDate(2026, 12, 14)
        << std::vector<PersonSpec> { person("Zdeněk", "Černý", "16.12.2000", "16.12.", true, true),
               person("Ota", "Bílý", "16.12.2001", "", true, false),
               person("Ivo", "Šimek", "15.12.1999", "", true, false) }
        << false
        << QStringList { "zítra · út 15. 12. · Šimek Ivo · 27 let · narozeniny",
               "za 2 dny · st 16. 12. · Bílý Ota · 25 let · narozeniny",
               "za 2 dny · st 16. 12. · Černý Zdeněk · 26 let · narozeniny",
               "za 2 dny · st 16. 12. · Černý Zdeněk · svátek" };
    // The name as the settings order it; a birth year unknown gives no age.
    QTest::newRow("first name first")
        << QDate(2027, 1, 3)
        << std::vector<PersonSpec> { person("Natálie", "Matoušková", "7.1.1981", "", true, false),
               person("Ota", "Bílý", "", "7.1.", false, true) }
        << true
        << QStringList { "za 4 dny · čt 7. 1. · Natálie Matoušková · 46 let · narozeniny",
               "za 4 dny · čt 7. 1. · Ota Bílý · svátek" };
}

// The window lists the lines in the order they come, today first, and does
// not sort them again by their text.
void TestReminderList::dateOrder()
{
    QFETCH(QDate, today);
    QFETCH(std::vector<PersonSpec>, persons);
    QFETCH(bool, firstNameFirst);
    QFETCH(QStringList, shown);

    MainWindowFixture w(today);
    writePersons(persons);
    // The settings file has to be in place before start(), as nothing later in the test tells the
    // window to order names differently. The other settings keep their defaults.
    Settings settings;
    settings.firstNameFirst = firstNameFirst;
    writeFileBytes(settingsFileName, settingsToBytes(settings));
    QVERIFY(w.start());

    QStringList texts;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        texts = lines(ReminderListControls(dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);
    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(texts, shown);
}

void TestReminderList::afterStart()
{
    MainWindowFixture w;
    writePersons({ person("Eva", "Malá", "14.12.1983", "", true, false) });
    Settings settings;
    settings.remindOnStart = true;
    writeFileBytes(settingsFileName, settingsToBytes(settings));

    QStringList texts;
    // Set up before start(), not after it: with remindOnStart the list opens on its own during the
    // start, and no key or menu command follows.
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        texts = lines(f);
        f.okButton->click();
    });
    QVERIFY(w.start());
    QVERIFY(listDialog.ran());
    QCOMPARE(texts, QStringList { "dnes · po 14. 12. · Malá Eva · 43 let · narozeniny" });
    // Closing the list must leave the main window open.
    QVERIFY(w->isVisible());

    // Once only: the window's activation after the list has closed does not bring it back.
    const DialogAction again([](QWidget& window) { window.close(); });
    // Handles the events still waiting, such as an activation of the main window; without this a
    // second list could open only after the check below.
    QApplication::processEvents();
    QVERIFY(!again.ran());
}

void TestReminderList::showPerson_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("Zobrazit osobu") << false;
    QTest::newRow("double-click") << true;
}

// The row's person becomes current in the main window, even where the search
// hid it, and what the user dismissed before is stored all the same.
void TestReminderList::showPerson()
{
    QFETCH(bool, byDoubleClick);
    MainWindowFixture w;
    writePersons({ person("Jan", "Novák", "15.12.1970", "", true, false),
        person("Eva", "Malá", "16.12.1983", "", true, false), person("Ivo", "Adam", "1.5.1990") });
    QVERIFY(w.start());
    // Leaves Ivo alone in the main list, so the person picked later is one the search has hidden.
    w.typeSearch(QStringLiteral("Adam"));
    QCOMPARE(w.entries(), QStringList { "Adam Ivo" });

    bool buttonEnabled = false;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        // Read before any click: the top line is current from the beginning, so there is already a
        // person to show.
        buttonEnabled = f.showPersonButton->isEnabled();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss Novák
        // Moves from Novák's line to Eva's. The dismissal of Novák must outlast both the change of
        // row and the way the dialog is left.
        selection(f, 1);
        if (byDoubleClick) {
            const QRect spot = f.reminderList->visualItemRect(f.reminderList->item(1));
            QTest::mouseDClick(f.reminderList->viewport(), Qt::LeftButton, {}, spot.center());
        } else {
            QTest::mouseClick(f.showPersonButton, Qt::LeftButton);
        }
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);

    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QVERIFY(buttonEnabled);
    // Id 2 is Eva, the second person written. The row of the list is compared too, so that the
    // card and the selection in the list agree.
    QCOMPARE(w.currentRecord().id, 2);
    QCOMPARE(w.list()->currentIndex().row(), w.entries().indexOf(QStringLiteral("Malá Eva")));
    // Leaving the list by showing a person stores the dismissals as closing it does; Eva, only
    // shown, is not dismissed.
    QCOMPARE(stored(0).birthdayReminded, 1);
    QCOMPARE(stored(1).birthdayReminded, 0);
}

QTEST_MAIN(TestReminderList)
#include "tst_reminderlist.moc"
