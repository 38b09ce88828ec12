/*
 * Drives the two reminder switches through the real main window and compares the menu item, the
 * current person in memory and the records in the data file. A test builds the window fixture,
 * writes the files it needs, starts the program and then triggers the menu item or calls the step
 * behind it. Dialogs block the trigger until they close, so the object that answers one must exist
 * before it. Switching on clears an earlier dismissal, switching off keeps it, and a name day
 * without a date is first looked up in svatky.txt.
 */
#include "reminders/gui/namedaychoicedialog.h"
#include "reminders/gui/remindercommands.h"
#include "store/database.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"
#include "support/selhavajicisoubory.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The two reminder switches of the menu "osoba" and the choice of a name-day date.
class tst_remindprepinace : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void narozeniny_data();
    void birthday();
    void svatekshodnotou_data();
    void svatekshodnotou();
    void svatekjednoho();
    void svatekvyberemzedvou();
    void svatekbezvyberu();
    void svateknenalezen_data();
    void svateknenalezen();
    void krokprikazuosoby();
    void nezdarulozeni_data();
    void nezdarulozeni();
};

namespace {

// The first person, with the reminder state a test starts from.
void zapisosobu(const tpopisosoby& popis, bool birthdayReminded, bool nameDayReminded)
{
    Record z = vytvorzaznam(popis, 1);
    z.birthdayReminded = birthdayReminded;
    z.nameDayReminded = nameDayReminded;
    // A second person with reminders off, so that a test can notice a switch written to the wrong
    // record.
    const Record druhy = vytvorzaznam(person("Jan", "Novák", "1.1.1970"), 2);
    // The data file is written here as plain Record structures, one after the other with no
    // header, so the bytes must match the layout of Record exactly.
    QByteArray contents(reinterpret_cast<const char*>(&z), sizeof z);
    contents.append(reinterpret_cast<const char*>(&druhy), sizeof druhy);
    zapissoubor(dataFileName, contents);
}

// Reads the record back from the file, not from memory, so a change that was never stored shows
// up. The file must hold at least one record, because front() on an empty list is undefined.
Record first()
{
    return readAllRecords().front();
}

} // namespace

// Qt Test runs this after each data row too. A modal dialog left open fails here, at the test that
// left it, and not in a later one.
void tst_remindprepinace::cleanup()
{
    QVERIFY(!QApplication::activeModalWidget());
}

// The first two columns are the state before the switch, the last is the dismissal expected after
// it. Row one starts with the reminder off and dismissed (1) and must end with it on and the
// dismissal at 0. The last row switches off and must keep the 1.
void tst_remindprepinace::narozeniny_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("odmitnuto");
    QTest::addColumn<int>("odmitnutopak");

    QTest::newRow("on clears a dismissal") << false << true << 0;
    QTest::newRow("on") << false << false << 0;
    QTest::newRow("off keeps a dismissal") << true << true << 1;
}

void tst_remindprepinace::birthday()
{
    QFETCH(bool, enabled);
    QFETCH(bool, odmitnuto);
    QFETCH(int, odmitnutopak);

    tzkusebniokno w;
    zapisosobu(person("Eva", "Malá", "17.12.1983", "", enabled, false), odmitnuto, false);
    QVERIFY(w.spust());
    // The item has to show the stored state right after the start, or the trigger below would
    // switch in the wrong direction.
    QCOMPARE(w->remindBirthdayAction->isChecked(), enabled);

    // trigger() flips the checkable item first and then runs its command, just as a click in the
    // menu does.
    w->remindBirthdayAction->trigger();
    QCOMPARE(w->remindBirthdayAction->isChecked(), !enabled);
    QCOMPARE(first().remindBirthday, enabled ? 0 : 1);
    QCOMPARE(first().birthdayReminded, odmitnutopak);
    // The copy in memory must agree with the file, otherwise a later store of this person could
    // bring the old value back.
    QCOMPARE(w->currentPerson.record.remindBirthday, first().remindBirthday);
    QCOMPARE(readAllRecords().back().remindBirthday, 0);
}

// The dismissal is set before both rows, so 0 means that the switch cleared it and 1 that the
// switch left it alone.
void tst_remindprepinace::svatekshodnotou_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("odmitnutopak");

    QTest::newRow("on: no lookup, dismissal cleared") << false << 0;
    QTest::newRow("off: date and dismissal kept") << true << 1;
}

void tst_remindprepinace::svatekshodnotou()
{
    QFETCH(bool, enabled);
    QFETCH(int, odmitnutopak);

    tzkusebniokno w;
    // No svatky.txt: a lookup would show a message.
    zapisosobu(person("Xaver", "Malý", "17.12.1983", "24.12.", false, enabled), false, true);
    QVERIFY(w.spust());
    // Closes whatever opens, so an unexpected message ends in a failed check below and does not
    // block the test.
    const tnadialog zadnydialog([](QWidget& window) { window.close(); });

    w->remindNameDayAction->trigger();
    QVERIFY(!zadnydialog.probehlo());
    QCOMPARE(w->remindNameDayAction->isChecked(), !enabled);
    QCOMPARE(first().remindNameDay, enabled ? 0 : 1);
    QCOMPARE(first().nameDayReminded, odmitnutopak);
    // The date entered for the person survives in both directions, so switching off and on again
    // needs no new lookup.
    QCOMPARE(first().nameDay, testovacidatum("24.12."));
}

// One date found means no question. "Jan P" gives only 24.6. because the "P" adds no date of its
// own, while "Jan Pavel" in the next test gives two.
void tst_remindprepinace::svatekjednoho()
{
    tzkusebniokno w;
    w.folder().pridejdatovysoubor("svatky.txt");
    zapisosobu(person("Jan P", "Malý", "17.12.1983"), false, true);
    QVERIFY(w.spust());
    const tnadialog zadnydialog([](QWidget& window) { window.close(); });

    w->remindNameDayAction->trigger();
    QVERIFY(!zadnydialog.probehlo());
    QVERIFY(w->remindNameDayAction->isChecked());
    QCOMPARE(first().nameDay, testovacidatum("24.6."));
    QCOMPARE(first().remindNameDay, 1);
    // The test starts with a dismissal and no date, so this shows that the lookup path clears the
    // dismissal as well.
    QCOMPARE(first().nameDayReminded, 0);
}

void tst_remindprepinace::svatekvyberemzedvou()
{
    tzkusebniokno w;
    w.folder().pridejdatovysoubor("svatky.txt");
    zapisosobu(person("Jan Pavel", "Malý", "17.12.1983"), false, false);
    QVERIFY(w.spust());

    QString title;
    QStringList data;
    QString prvniradek;
    QString druhyradek;
    bool prvnivybran = false;
    // Runs while trigger() below is still waiting for the dialog. The values are carried out in
    // locals and checked afterwards, because a failed QVERIFY in here would leave only the lambda
    // and not the test.
    tnadialogtypu<NameDayChoiceDialog> choice([&](NameDayChoiceDialog& f) {
        title = f.windowTitle();
        for (int i = 0; i < f.dateList->count(); ++i)
            data << f.dateList->item(i)->text();
        // The list must be usable from the keyboard at once: first line current and selected,
        // focus on the list.
        prvnivybran = f.dateList->currentRow() == 0 && f.dateList->item(0)->isSelected()
            && QApplication::focusWidget() == f.dateList;
        prvniradek = f.nameDayEdit->text();
        // visualItemRect() counts from the viewport, and a list takes its mouse events there, so
        // the click goes to the viewport and not to the list itself.
        const QRect misto = f.dateList->visualItemRect(f.dateList->item(1));
        QTest::mouseClick(f.dateList->viewport(), Qt::LeftButton, {}, misto.center());
        druhyradek = f.nameDayEdit->text();
        // Return on the list confirms the selected line, here the second, which is why 29.6. and
        // not 24.6. is expected in the file.
        QTest::keyClick(f.dateList, Qt::Key_Return);
    });
    w->remindNameDayAction->trigger();

    QVERIFY(choice.probehlo());
    QVERIFY(!choice.zavrenonasilim());
    QCOMPARE(title, QStringLiteral("Které datum připomínat svátek?"));
    QCOMPARE(data, (QStringList { "24. června", "29. června" }));
    QVERIFY(prvnivybran);
    QCOMPARE(prvniradek, QStringLiteral("Jan"));
    QCOMPARE(druhyradek, QStringLiteral("Petr, Pavel"));
    QVERIFY(w->remindNameDayAction->isChecked());
    QCOMPARE(first().nameDay, testovacidatum("29.6."));
    QCOMPARE(first().remindNameDay, 1);
}

// Leaving the choice without a date must undo the whole switch: item unchecked, no date, no
// reminder, and a data file equal byte for byte to the one before the start.
void tst_remindprepinace::svatekbezvyberu()
{
    tzkusebniokno w;
    w.folder().pridejdatovysoubor("svatky.txt");
    zapisosobu(person("Petr", "Malý", "17.12.1983"), false, false);
    const QByteArray pred = obsahsouboru(dataFileName);
    QVERIFY(w.spust());

    bool escnezavrel = false;
    tnadialogtypu<NameDayChoiceDialog> choice([&](NameDayChoiceDialog& f) {
        QTest::keyClick(f.dateList, Qt::Key_Escape);
        // Escape is expected to leave this dialog open. The state is noted before close(), since
        // afterwards the window is hidden either way.
        escnezavrel = f.isVisible();
        f.close();
    });
    w->remindNameDayAction->trigger();

    QVERIFY(choice.probehlo());
    QVERIFY(escnezavrel);
    QVERIFY(!w->remindNameDayAction->isChecked());
    QCOMPARE(w->currentPerson.record.nameDay, 0.0);
    QCOMPARE(w->currentPerson.record.remindNameDay, 0);
    QCOMPARE(obsahsouboru(dataFileName), pred);
}

void tst_remindprepinace::svateknenalezen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kalendar");
    QTest::addColumn<QString>("message");

    QTest::newRow("not in the calendar")
        << "Xaver" << true
        << "jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum jejího "
           "svátku vložit sami (menu Osoba, položka Upravit údaje).";
    // The calendar has "Jan", so this row fails the lookup by its small letter alone.
    QTest::newRow("case counts") << "jan" << true
                                 << "jméno jan nebylo nalezeno v databázi. Pokud chcete připomínat svátek této "
                                    "osoby, musíte datum jejího svátku vložit sami (menu Osoba, položka Upravit "
                                    "údaje).";
    QTest::newRow("no calendar file") << "Jan" << false << "Nemohu najít datový soubor se jmény.";
}

void tst_remindprepinace::svateknenalezen()
{
    QFETCH(QString, name);
    QFETCH(bool, kalendar);
    QFETCH(QString, message);

    tzkusebniokno w;
    if (kalendar)
        w.folder().pridejdatovysoubor("svatky.txt");
    zapisosobu(person(name, "Malý", "17.12.1983"), false, false);
    const QByteArray pred = obsahsouboru(dataFileName);
    QVERIFY(w.spust());

    const tnazpravu box;
    w->remindNameDayAction->trigger();
    QVERIFY(box.probehlo());
    QCOMPARE(box.text(), message);
    QCOMPARE(box.title(), QStringLiteral("rodokal"));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    // The trigger has already checked the item by the time the lookup fails, so the command must
    // uncheck it again.
    QVERIFY(!w->remindNameDayAction->isChecked());
    QCOMPARE(obsahsouboru(dataFileName), pred);
}

void tst_remindprepinace::krokprikazuosoby()
{
    // The person commands check the item, call the step and store themselves.
    tzkusebniokno w;
    w.folder().pridejdatovysoubor("svatky.txt");
    zapisosobu(person("Jan", "Malý", "17.12.1983"), false, true);
    const QByteArray pred = obsahsouboru(dataFileName);
    QVERIFY(w.spust());

    // setChecked() does not emit triggered(), so the menu command stays out of it and the step is
    // called by hand below with the item already in its new state.
    w->remindNameDayAction->setChecked(true);
    toggleNameDayReminder(w.window(), false);
    QVERIFY(w->remindNameDayAction->isChecked());
    QCOMPARE(w->currentPerson.record.nameDay, testovacidatum("24.6."));
    QCOMPARE(w->currentPerson.record.remindNameDay, 1);
    QCOMPARE(w->currentPerson.record.nameDayReminded, 0);
    // The step has changed the record in memory only. With false as its second argument nothing
    // reaches the file, and storing is left to the caller.
    QCOMPARE(obsahsouboru(dataFileName), pred);

    // Two dates and the choice closed without OK: the item ends unchecked, prsvat as it was.
    setFieldText(QStringLiteral("Petr"), w->currentPerson.record.firstName);
    // The first half left 24.6. in the record. A record with a date skips the lookup, so without
    // this reset the choice would not open.
    w->currentPerson.record.nameDay = 0;
    w->currentPerson.record.remindNameDay = 0;
    w->remindNameDayAction->setChecked(true);
    tnadialogtypu<NameDayChoiceDialog> choice([](NameDayChoiceDialog& f) { f.close(); });
    toggleNameDayReminder(w.window(), false);
    QVERIFY(choice.probehlo());
    QVERIFY(!w->remindNameDayAction->isChecked());
    QCOMPARE(w->currentPerson.record.nameDay, 0.0);
    QCOMPARE(w->currentPerson.record.remindNameDay, 0);
    QCOMPARE(obsahsouboru(dataFileName), pred);
}

void tst_remindprepinace::nezdarulozeni_data()
{
    QTest::addColumn<bool>("birthday");
    QTest::newRow("birthday") << true;
    QTest::newRow("name day") << false;
}

void tst_remindprepinace::nezdarulozeni()
{
    // A switch whose store failed must not show as switched.
    QFETCH(bool, birthday);
    tzkusebniokno w;
    // Both reminders start off and dismissed. The name day has a date, so the second row goes
    // straight to the store without a lookup or a choice.
    zapisosobu(person("Eva", "Malá", "17.12.1983", "24.12."), true, true);
    QVERIFY(w.spust());
    const Record pred = w->currentPerson.record;
    QAction* const entry = birthday ? w->remindBirthdayAction : w->remindNameDayAction;

    // Set up after the start, so that the failure hits the store made by the switch and not the
    // loading of the window.
    tselhavajicisoubory disk;
    disk.selhatprizapisu(1);
    const tnazpravu error;
    entry->trigger();
    QVERIFY(error.probehlo());
    QCOMPARE(error.icon(), QMessageBox::Critical);
    QVERIFY(!entry->isChecked());
    QCOMPARE(w->currentPerson.record.remindBirthday, pred.remindBirthday);
    QCOMPARE(w->currentPerson.record.remindNameDay, pred.remindNameDay);
    // A successful switch on would have set the dismissal to 0. The 1 shows that a failed store
    // leaves it in place along with the switch.
    QCOMPARE(w->currentPerson.record.birthdayReminded, 1);
    QCOMPARE(w->currentPerson.record.nameDayReminded, 1);
}

QTEST_MAIN(tst_remindprepinace)
#include "tst_remindprepinace.moc"
