/*
 * Checks the two menu entries that switch a person's birthday and name-day reminders on and off. A
 * test writes two records with writeFirstPerson(), starts the main window, triggers an entry and
 * compares up to three places that have to agree: the check mark, the record the window holds and
 * the record read back through first(). Switching on the name day of a person without a date adds
 * a lookup in svatky.txt, which ends in a date, a choice between dates or a message. Answers to
 * dialogs are set up before the trigger, which returns only when the dialog has closed.
 */
#include "editing/gui/persondialog.h"
#include "support/currentbook.h"
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/gui/namedaychooser.h"
#include "store/database.h"
#include "support/failingfilesystem.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The two reminder switches of the menu "osoba" and the choice of a name-day date.
class TestReminderSwitches : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void birthday_data();
    void birthday();
    void nameDayWithDate_data();
    void nameDayWithDate();
    void nameDaySingleDate_data();
    void nameDaySingleDate();
    void nameDayChosenFromTwo();
    void nameDayChoiceClosed();
    void nameDayNotFound_data();
    void nameDayNotFound();
    void personCommandStep();
    void failedSave_data();
    void failedSave();
};

namespace {

// The first person, with the reminder state a test starts from.
void writeFirstPerson(const PersonSpec& spec, bool birthdayReminded, bool nameDayReminded)
{
    // The dismissal flags are set on the record itself, after makeRecord() has turned the names,
    // dates and switches of the spec into a record.
    Record record = makeRecord(spec, 1);
    record.birthdayReminded = birthdayReminded;
    record.nameDayReminded = nameDayReminded;
    // A second person with reminders off, by whom birthday() can tell that a switch changes only
    // the current person.
    const Record second = makeRecord(person("Jan", "Novák", "1.1.1970"), 2);
    // The data file is made of the records' memory images, one after the other with nothing before
    // or between them. This works only as long as Record holds its data in itself, without
    // pointers.
    QByteArray contents(reinterpret_cast<const char*>(&record), sizeof record);
    contents.append(reinterpret_cast<const char*>(&second), sizeof second);
    writeFileBytes(dataFileName, contents);
}

// Reads the book anew on each call, so it shows what was stored even where the window holds
// something else.
Record first()
{
    return currentBook().readAllRecords().front();
}

} // namespace

void TestReminderSwitches::cleanup()
{
    QVERIFY(noWindowLeft());
}

void TestReminderSwitches::birthday_data()
{
    // The state before the trigger; the test expects the opposite after it.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dismissed");
    QTest::addColumn<int>("dismissedAfter");

    // Switching on starts afresh: a dismissal left from earlier would keep the new reminder
    // silent.
    QTest::newRow("on clears a dismissal") << false << true << 0;
    QTest::newRow("on") << false << false << 0;
    // Switching off touches the switch alone, so the flag remains 1.
    QTest::newRow("off keeps a dismissal") << true << true << 1;
}

void TestReminderSwitches::birthday()
{
    QFETCH(bool, enabled);
    QFETCH(bool, dismissed);
    QFETCH(int, dismissedAfter);

    MainWindowFixture w;
    writeFirstPerson(person("Eva", "Malá", "17.12.1983", "", enabled, false), dismissed, false);
    QVERIFY(w.start());
    // Before the trigger the check mark must already follow the stored record; otherwise the
    // change tested below would prove little.
    QCOMPARE(w.action("prnarozmenu")->isChecked(), enabled);

    QVERIFY(w.trigger("prnarozmenu"));
    QCOMPARE(w.action("prnarozmenu")->isChecked(), !enabled);
    QCOMPARE(first().remindBirthday, enabled ? 0 : 1);
    QCOMPARE(first().birthdayReminded, dismissedAfter);
    // The window's own copy has to follow the file, or a later save of that copy could undo the
    // switch.
    QCOMPARE(w.currentRecord().remindBirthday, first().remindBirthday);
    QCOMPARE(currentBook().readAllRecords().back().remindBirthday, 0);
}

void TestReminderSwitches::nameDayWithDate_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("dismissedAfter");

    QTest::newRow("on: no lookup, dismissal cleared") << false << 0;
    QTest::newRow("off: date and dismissal kept") << true << 1;
}

void TestReminderSwitches::nameDayWithDate()
{
    QFETCH(bool, enabled);
    QFETCH(int, dismissedAfter);

    MainWindowFixture w;
    // No svatky.txt: a lookup would show a message.
    writeFirstPerson(person("Xaver", "Malý", "17.12.1983", "24.12.", false, enabled), false, true);
    QVERIFY(w.start());
    // Has to exist before the trigger, so that a message opened by mistake is closed and noted
    // instead of holding up the test.
    const DialogAction noDialog([](QWidget& window) { window.close(); });

    QVERIFY(w.trigger("prsvatmenu"));
    QVERIFY(!noDialog.ran());
    QCOMPARE(w.action("prsvatmenu")->isChecked(), !enabled);
    QCOMPARE(first().remindNameDay, enabled ? 0 : 1);
    QCOMPARE(first().nameDayReminded, dismissedAfter);
    // The date the person already has is kept in both directions; a reminder switched off can be
    // switched on again without a new lookup.
    QCOMPARE(first().nameDay, testDate("24.12."));
}

void TestReminderSwitches::nameDaySingleDate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameDay");

    // The words of a first name are looked up one by one. "P" is only the beginning of a name and
    // adds no date, so one date remains and no choice is asked for.
    QTest::newRow("as in the calendar, with a second word") << "Jan P" << "24.6.";
    QTest::newRow("small letters") << "jan" << "24.6.";
    QTest::newRow("capitals") << "JAN" << "24.6.";
    QTest::newRow("without diacritics") << "Sarka" << "30.6.";
}

// The name is found whatever its case and accents, as a whole entry.
void TestReminderSwitches::nameDaySingleDate()
{
    QFETCH(QString, name);
    QFETCH(QString, nameDay);

    MainWindowFixture w;
    w.folder().addDataFile("svatky.txt");
    // Starts with the dismissal set, so that the 0 expected at the end shows it was cleared and
    // not merely never set.
    writeFirstPerson(person(name, "Malý", "17.12.1983"), false, true);
    QVERIFY(w.start());
    const DialogAction noDialog([](QWidget& window) { window.close(); });

    QVERIFY(w.trigger("prsvatmenu"));
    // A single date is taken without asking.
    QVERIFY(!noDialog.ran());
    QVERIFY(w.action("prsvatmenu")->isChecked());
    QCOMPARE(first().nameDay, testDate(nameDay));
    QCOMPARE(first().remindNameDay, 1);
    QCOMPARE(first().nameDayReminded, 0);
}

void TestReminderSwitches::nameDayChosenFromTwo()
{
    MainWindowFixture w;
    w.folder().addDataFile("svatky.txt");
    // Two words, each with a day of its own: Jan on 24. 6. and Pavel on 29. 6.
    writeFirstPerson(person("Jan Pavel", "Malý", "17.12.1983"), false, false);
    QVERIFY(w.start());

    QString title;
    QStringList data;
    QString firstLine;
    QString secondLine;
    bool firstSelected = false;
    DialogActionOf<NameDayChoiceDialog> choice([&](NameDayChoiceDialog& dialog) {
        const NameDayChoiceControls f(dialog);
        title = dialog.windowTitle();
        for (int i = 0; i < f.dateList->count(); ++i)
            data << f.dateList->item(i)->text();
        // The first date has to be selected and hold the focus, so that the keyboard alone is
        // enough to choose.
        firstSelected = f.dateList->currentRow() == 0 && f.dateList->item(0)->isSelected()
            && QApplication::focusWidget() == f.dateList;
        // The field shows the names of the current date and must change with it: "Jan" for the
        // first, "Petr, Pavel" for the second.
        firstLine = f.nameDayEdit->text();
        const QRect spot = f.dateList->visualItemRect(f.dateList->item(1));
        QTest::mouseClick(f.dateList->viewport(), Qt::LeftButton, {}, spot.center());
        secondLine = f.nameDayEdit->text();
        // Return accepts the date that is current, here the second, which the stored 29. 6.
        // confirms.
        QTest::keyClick(f.dateList, Qt::Key_Return);
    });
    QVERIFY(w.trigger("prsvatmenu"));

    QVERIFY(choice.ran());
    QVERIFY(!choice.closedByForce());
    QCOMPARE(title, QStringLiteral("Které datum připomínat svátek?"));
    QCOMPARE(data, (QStringList { "24. června", "29. června" }));
    QVERIFY(firstSelected);
    QCOMPARE(firstLine, QStringLiteral("Jan"));
    QCOMPARE(secondLine, QStringLiteral("Petr, Pavel"));
    QVERIFY(w.action("prsvatmenu")->isChecked());
    QCOMPARE(first().nameDay, testDate("29.6."));
    QCOMPARE(first().remindNameDay, 1);
}

void TestReminderSwitches::nameDayChoiceClosed()
{
    MainWindowFixture w;
    w.folder().addDataFile("svatky.txt");
    // One name is enough for the choice to open: Petr has more than one date in the calendar.
    writeFirstPerson(person("Petr", "Malý", "17.12.1983"), false, false);
    const QByteArray before = fileBytes(dataFileName);
    QVERIFY(w.start());

    bool escCloses = false;
    DialogActionOf<NameDayChoiceDialog> choice([&](NameDayChoiceDialog& dialog) {
        const NameDayChoiceControls f(dialog);
        QTest::keyClick(f.dateList, Qt::Key_Escape);
        // Asked right after the key press, still inside the action, so that the closing is due to
        // Escape and not to anything that comes later.
        escCloses = !dialog.isVisible();
    });
    QVERIFY(w.trigger("prsvatmenu"));

    QVERIFY(choice.ran());
    QVERIFY(escCloses);
    // The trigger asked for the reminder to go on; with no date chosen the entry must be unchecked
    // again.
    QVERIFY(!w.action("prsvatmenu")->isChecked());
    // 0.0 is how a record says that it has no date.
    QCOMPARE(w.currentRecord().nameDay, 0.0);
    QCOMPARE(w.currentRecord().remindNameDay, 0);
    QCOMPARE(fileBytes(dataFileName), before);
}

void TestReminderSwitches::nameDayNotFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withCalendar");
    QTest::addColumn<QString>("message");

    // The message quotes the name as the person has it and sends the user to the edit command to
    // enter the date by hand.
    QTest::newRow("not in the calendar")
        << "Xaver" << true
        << "jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum jejího "
           "svátku vložit sami (menu Osoba, položka Upravit údaje).";
    // Case and accents are ignored in the search, but a part of a name is not a match.
    QTest::newRow("only part of an entry") << "jaro" << true
                                           << "jméno jaro nebylo nalezeno v databázi. Pokud chcete připomínat svátek "
                                              "této osoby, musíte datum jejího svátku vložit sami (menu Osoba, "
                                              "položka Upravit údaje).";
    // Jan is in the calendar, so here the missing file alone is the cause, and it has a message of
    // its own.
    QTest::newRow("no calendar file") << "Jan" << false << "Nemohu najít datový soubor se jmény.";
}

void TestReminderSwitches::nameDayNotFound()
{
    QFETCH(QString, name);
    QFETCH(bool, withCalendar);
    QFETCH(QString, message);

    MainWindowFixture w;
    if (withCalendar)
        w.folder().addDataFile("svatky.txt");
    writeFirstPerson(person(name, "Malý", "17.12.1983"), false, false);
    const QByteArray before = fileBytes(dataFileName);
    QVERIFY(w.start());

    const MessageBoxAnswer box;
    QVERIFY(w.trigger("prsvatmenu"));
    QVERIFY(box.ran());
    QCOMPARE(box.text(), message);
    QCOMPARE(box.title(), QStringLiteral("Rodokal"));
    // A name not found is a plain notice without an icon, unlike the failed save below, which is
    // shown as critical.
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QVERIFY(!w.action("prsvatmenu")->isChecked());
    // The file was read before the start: a lookup without a result must not write even an
    // unchanged record.
    QCOMPARE(fileBytes(dataFileName), before);
}

void TestReminderSwitches::personCommandStep()
{
    // The step of the person commands stores nothing itself.
    MainWindowFixture w;
    w.folder().addDataFile("svatky.txt");
    writeFirstPerson(person("Jan", "Malý", "17.12.1983"), false, true);
    const QByteArray before = fileBytes(dataFileName);
    QVERIFY(w.start());
    // Used here without the menu, to show what choose() does by itself: it returns a date or
    // nothing and leaves the storing to its caller.
    NameDayChooser chooser(QDir::currentPath(), &w.window());
    QCOMPARE(chooser.choose(QStringLiteral("Jan")), std::optional<Day>(Day::fromStored(testDate("24.6."))));
    QCOMPARE(fileBytes(dataFileName), before);
    {
        // The block ends this action before the edit command below sets up its own.
        DialogActionOf<NameDayChoiceDialog> choice([](NameDayChoiceDialog& dialog) { dialog.close(); });
        // A choice closed without a date gives nullopt, not a date of zero.
        QCOMPARE(chooser.choose(QStringLiteral("Petr")), std::nullopt);
        QVERIFY(choice.ran());
    }
    QCOMPARE(fileBytes(dataFileName), before);

    // Through the edit command: the date found, the reminder on, a dismissal cleared.
    const auto edit = [&w](const QString& firstName) {
        // Opens the edit dialog through its menu entry, fills it in and confirms. The result is
        // true only if the entry could be triggered and the dialog really came up.
        DialogActionOf<PersonDialog> dialog([firstName](PersonDialog& d) {
            const PersonDialogControls controls(d);
            controls.firstNameEdit->setText(firstName);
            // The date has to be empty for the lookup to take place; a person with a date keeps
            // it.
            controls.nameDayEdit->clear();
            controls.remindNameDayCheck->setChecked(true);
            controls.okButton->click();
        });
        return w.trigger("Upravitdaje1") && dialog.ran();
    };
    QVERIFY(edit(QStringLiteral("Jan")));
    QVERIFY(w.action("prsvatmenu")->isChecked());
    QCOMPARE(w.currentRecord().nameDay, testDate("24.6."));
    QCOMPARE(w.currentRecord().remindNameDay, 1);
    // The record was written with the name day dismissed, so the 0 comes from the edit.
    QCOMPARE(w.currentRecord().nameDayReminded, 0);
    QCOMPARE(first().remindNameDay, 1);

    // Two dates and the choice closed without OK: the reminder ends off, without a date.
    DialogActionOf<NameDayChoiceDialog> choice([](NameDayChoiceDialog& dialog) { dialog.close(); });
    // Two dialogs follow each other here: the edit dialog is confirmed inside edit(), and the
    // choice of dates is met by the action set up above, which therefore has to exist already.
    QVERIFY(edit(QStringLiteral("Petr")));
    QVERIFY(choice.ran());
    QVERIFY(!w.action("prsvatmenu")->isChecked());
    QCOMPARE(w.currentRecord().nameDay, 0.0);
    QCOMPARE(w.currentRecord().remindNameDay, 0);
    // The 24. 6. found for Jan is gone: the edit cleared the field, and no new date took its
    // place.
    QCOMPARE(first().nameDay, 0.0);
    QCOMPARE(first().remindNameDay, 0);
}

void TestReminderSwitches::failedSave_data()
{
    QTest::addColumn<bool>("birthday");
    QTest::newRow("birthday") << true;
    QTest::newRow("name day") << false;
}

void TestReminderSwitches::failedSave()
{
    // A switch whose store failed must not show as switched.
    QFETCH(bool, birthday);
    MainWindowFixture w;
    // Both reminders are off and both dismissals set, so either entry, if it succeeded, would
    // change two fields of the record. The name day has a date, which keeps a lookup out of this
    // test.
    writeFirstPerson(person("Eva", "Malá", "17.12.1983", "24.12."), true, true);
    QVERIFY(w.start());
    // A copy taken before the trigger, to compare with what the window holds afterwards.
    const Record before = w.currentRecord();
    const char* const entryName = birthday ? "prnarozmenu" : "prsvatmenu";
    QAction* const entry = w.action(entryName);

    // Set up only after the start, so that the first write it counts and makes fail is the one of
    // the switch.
    FailingFileSystem disk;
    disk.failAtWrite(1);
    const MessageBoxAnswer error;
    QVERIFY(w.trigger(entryName));
    QVERIFY(error.ran());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QVERIFY(!entry->isChecked());
    QCOMPARE(w.currentRecord().remindBirthday, before.remindBirthday);
    QCOMPARE(w.currentRecord().remindNameDay, before.remindNameDay);
    // Switching on would have cleared the dismissal, as birthday() and nameDayWithDate() show;
    // after a failed save the window's record must keep it as well.
    QCOMPARE(w.currentRecord().birthdayReminded, 1);
    QCOMPARE(w.currentRecord().nameDayReminded, 1);
}

QTEST_MAIN(TestReminderSwitches)
#include "tst_reminderswitches.moc"
