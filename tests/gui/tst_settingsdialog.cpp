/*
 * Checks the settings dialog, first alone and then opened from the running main window, and
 * follows each choice to where it must end up: the settings file, the session, the person list,
 * the autostart entry or the pane of coming days. A typical test starts the fixture, registers an
 * action for the dialog and triggers the menu item. The action works the controls while the dialog
 * is open and copies what it sees into local variables. These are compared after the trigger
 * returns, together with the bytes on disk.
 */
#include "desktop/autostart.h"
#include "settings/gui/settingsdialog.h"
#include "store/settings.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Petr Adam is the older one and also first by last name, while Jana is first by first name. So a
// change of the name order or a list from the youngest turns the two lines round, but sorting by
// last name and from the oldest look the same.
const std::vector<PersonSpec> janaAndPetr = {
    { .firstName = "Jana", .lastName = "Nováková", .birthDate = "5.3.1980" },
    { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.1.1975" },
};

// Builds the expected or prepared content of the settings file. As the tests below show, byte 0 is
// the sort order, bytes 1 and 2 are the days for birthdays and name days, byte 4 is the sound and
// byte 5 the name order.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (const int h : values)
        b.append(char(h));
    return b;
}

// Types into a spin field as the user does: select all, type, then a key.
void typeInto(QSpinBox* spin, const QString& text)
{
    // The keys go to the line edit inside the spin box. setValue() would skip the typing, and the
    // tests need the text exactly as entered, even when it is out of range.
    auto* field = spin->findChild<QLineEdit*>();
    spin->setFocus();
    field->selectAll();
    // Backspace removes the selected text first, so an empty argument leaves the field empty
    // instead of keeping the old number.
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
}

// For dialogs that refused OK and are still open. In cancelKeepsSettings() a local variable of the
// same name hides this function.
void cancel(SettingsDialog& dialog)
{
    SettingsDialogControls(dialog).cancelButton->click();
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, so a dialog left open is reported at the row that caused
    // it.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void controls()
    {
        // The dialog needs no main window and no settings file for this; it is created but not
        // shown.
        SettingsDialog dialog;
        const SettingsDialogControls c(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení"));
        QCOMPARE(c.nameOrderGroup->title(), QStringLiteral("&Zobrazovat"));
        QCOMPARE(c.sortOrderGroup->title(), QStringLiteral("Třídit"));
        QCOMPARE(c.firstNameFirstRadio->text(), QStringLiteral("Jméno a příjmení"));
        QCOMPARE(c.lastNameFirstRadio->text(), QStringLiteral("Příjmení a jméno"));
        QCOMPARE(c.oldestFirstRadio->text(), QStringLiteral("Od nejstaršího"));
        QCOMPARE(c.youngestFirstRadio->text(), QStringLiteral("Od nejmladšího"));
        QCOMPARE(c.birthdayDaysAheadLabel->text(), QStringLiteral("Připomínat &narozeniny předem dnů"));
        // The buddy is what makes the & shortcut of the label move the focus to its spin box.
        QCOMPARE(c.birthdayDaysAheadLabel->buddy(), c.birthdayDaysAheadSpin);
        QCOMPARE(c.nameDayDaysAheadLabel->text(), QStringLiteral("Připomínat &svátek předem dnů"));
        QCOMPARE(c.nameDayDaysAheadLabel->buddy(), c.nameDayDaysAheadSpin);
        // The label with the allowed range is found by the name of its spin box followed by
        // "Range". The lower limits differ: 1 day for birthdays, 2 for name days.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pocetdnunarspinRange"))->text(), QStringLiteral("1–10 dní"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pocetdnusvspinRange"))->text(), QStringLiteral("2–10 dní"));
        QCOMPARE(c.remindOnStartCheck->text(), QStringLiteral("Po spuštění programu &připomínat narozeniny a svátky"));
        QCOMPARE(c.soundForMarkedCheck->text(), QStringLiteral("Z&vuk pro vybrané položky"));
        QCOMPARE(c.okButton->text(), QStringLiteral("OK"));
        QVERIFY(c.okButton->isDefault());
        QCOMPARE(c.cancelButton->text(), QStringLiteral("Zrušit"));
        // These object names are looked up as strings, so renaming one compiles and fails only
        // here. The name is passed as the message to tell which one is missing.
        for (const char* name :
            { "zobrazenirgroup", "tridenirgroup", "pocetdnunarstatic", "pocetdnunarspin", "pocetdnusvstatic",
                "pocetdnusvspin", "pospustenipripcheck", "zvukprovybranecheck", "BitBtn1", "BitBtn2" })
            QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("defaults") << bytes({ 0, 5, 5, 0, 1, 0 });
        // Each byte differs from the row of defaults, so a control that fill() or values() leaves
        // out shows up as a difference. With the next row, both ends of both ranges are used: 10
        // and 1 for birthdays, 2 and 10 for name days.
        QTest::newRow("all the other way") << bytes({ 1, 10, 2, 1, 0, 1 });
        QTest::newRow("bounds") << bytes({ 0, 1, 10, 1, 1, 1 });
    }

    void valuesRoundTrip()
    {
        QFETCH(QByteArray, file);
        SettingsDialog dialog;
        const Settings n = settingsFromBytes(file);
        // Settings go into the controls and are read back from them. Nothing is written to disk,
        // so only fill() and values() are compared with each other.
        dialog.fill(n);
        QCOMPARE(dialog.values(), n);
    }

    void okWritesSettings()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        DialogActionOf<SettingsDialog> ok([](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(ok.ran());
        // Nothing was changed in the dialog, yet OK writes the file, with the defaults in it.
        QCOMPARE(fileBytes(settingsFileName), bytes({ 0, 5, 5, 0, 1, 0 }));
    }

    // The check box shows whether the entry exists and OK writes or removes
    // it; the six bytes of rodokal.kfg know nothing of it.
    void remindAtLogin_data()
    {
        // entryBefore is the state on disk before the start, check is what the user sets, ok
        // chooses between OK and Zrušit, and entryAfter is the expected result. After Zrušit it
        // equals entryBefore whatever was checked.
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("entryAfter");
        QTest::newRow("checked: written") << false << true << true << true;
        QTest::newRow("unchecked: removed") << true << false << true << false;
        QTest::newRow("left checked: stays") << true << true << true << true;
        QTest::newRow("checked, then Zrušit: nothing") << false << true << false << false;
        QTest::newRow("unchecked, then Zrušit: stays") << true << false << false << true;
    }

    void remindAtLogin()
    {
        QFETCH(bool, entryBefore);
        QFETCH(bool, check);
        QFETCH(bool, ok);
        QFETCH(bool, entryAfter);
        MainWindowFixture window;
        // Compared before anything is written. If the path were outside the test folder, the test
        // would end here and leave the autostart entries of the real user alone.
        QCOMPARE(autostartFilePath(),
            window.folder().configHome() + QStringLiteral("/autostart/cz.rodokal.Rodokal.desktop"));
        if (entryBefore)
            setAutostartEnabled(true, QStringLiteral("rodokal"));
        QVERIFY(window.start());
        // Starts as the opposite of the expected value, so the comparison below cannot pass unless
        // the action really read the check box.
        bool shown = !entryBefore;
        DialogActionOf<SettingsDialog> act([&](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            shown = d.remindAtLoginCheck->isChecked();
            d.remindAtLoginCheck->setChecked(check);
            (ok ? d.okButton : d.cancelButton)->click();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(act.ran());
        QCOMPARE(shown, entryBefore);
        QCOMPARE(QFile::exists(autostartFilePath()), entryAfter);
        QCOMPARE(autostartEnabled(), entryAfter);
        // Only an entry written by the dialog is examined. In the rows with entryBefore the test
        // itself made one, with the command "rodokal". The line must end with the /p argument, the
        // one that starts the program for reminding.
        if (entryAfter && !entryBefore)
            QVERIFY(fileBytes(autostartFilePath()).contains(" /p\n"));
        if (ok)
            QCOMPARE(fileBytes(settingsFileName), bytes({ 0, 5, 5, 0, 1, 0 }));
    }

    void cancelKeepsSettings_data()
    {
        QTest::addColumn<int>("way");
        // 0 clicks the button, 1 presses Esc and any other value closes the window.
        QTest::newRow("Zrušit") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelKeepsSettings()
    {
        QFETCH(int, way);
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QVERIFY(window.start());
        DialogActionOf<SettingsDialog> cancel([way](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            // Two values are changed before leaving, so that settings taken over by mistake would
            // show in the session, in a new file and in the order of the list.
            d.firstNameFirstRadio->setChecked(true);
            d.birthdayDaysAheadSpin->setValue(9);
            if (way == 0)
                d.cancelButton->click();
            else if (way == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(cancel.ran());
        QVERIFY(!cancel.closedByForce());
        // The test never wrote a settings file, so one found here would come from the cancelled
        // dialog.
        QVERIFY(!QFile::exists(settingsFileName));
        QCOMPARE(window.session().settings(), Settings {});
        // With the first name first, the list would read Jana Nováková, Petr Adam.
        QCOMPARE(window.entries(), (QStringList { "Adam Petr", "Nováková Jana" }));
    }

    void nameOrderRebuildsList()
    {
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QVERIFY(window.start());
        DialogActionOf<SettingsDialog> ok([](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            d.firstNameFirstRadio->setChecked(true);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(ok.ran());
        QVERIFY(window.session().settings().firstNameFirst);
        // The names are not only turned round, the list is also sorted again by the new text: Petr
        // was first as "Adam Petr" and is now second. In the file only the last byte has changed.
        QCOMPARE(window.entries(), (QStringList { "Jana Nováková", "Petr Adam" }));
        QCOMPARE(fileBytes(settingsFileName), bytes({ 0, 5, 5, 0, 1, 1 }));
    }

    // The sort order alone does not re-order a list that is sorted by age.
    void sortOrderKeepsAgeList()
    {
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QVERIFY(window.start());
        QVERIFY(window.trigger("Podlevku1"));
        // From the oldest, Petr (1975) comes before Jana (1980).
        QCOMPARE(window.entries(), (QStringList { "Adam Petr", "Nováková Jana" }));
        window.personList().mark(1);
        DialogActionOf<SettingsDialog> ok([](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            d.youngestFirstRadio->setChecked(true);
            d.okButton->click();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(ok.ran());
        QVERIFY(!window.session().settings().oldestFirst);
        QCOMPARE(window.entries(), (QStringList { "Adam Petr", "Nováková Jana" }));
        QCOMPARE(window.marked(), QList<int> { 1 });
        // The new order takes effect only with this reload: Jana, the younger, moves to the top.
        window.personList().reload();
        QCOMPARE(window.entries(), (QStringList { "Nováková Jana", "Adam Petr" }));
    }

    void showsLoadedSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("younger");
        QTest::addColumn<bool>("sound");
        // The two flags treat unusual bytes differently: 7 in byte 0 counts as set, while 2 in
        // byte 4 counts as not set. The other flag in each row has its default value.
        QTest::newRow("byte 0 = 7 is from the youngest") << bytes({ 7, 5, 5, 0, 1, 0 }) << true << true;
        QTest::newRow("byte 4 = 2 is no sound") << bytes({ 0, 5, 5, 0, 2, 0 }) << false << false;
    }

    void showsLoadedSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, younger);
        QFETCH(bool, sound);
        MainWindowFixture window;
        writeFileBytes(settingsFileName, file);
        QVERIFY(window.start());
        bool shownInDialog = false;
        DialogActionOf<SettingsDialog> read([&](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            // Besides the two flags under test, the name order must be shown as last name first,
            // and its checked button must have the focus when the dialog opens.
            shownInDialog = d.youngestFirstRadio->isChecked() == younger && d.soundForMarkedCheck->isChecked() == sound
                && d.lastNameFirstRadio->isChecked() && d.lastNameFirstRadio->hasFocus();
            d.cancelButton->click();
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(read.ran());
        QVERIFY(shownInDialog);
        // Zrušit must leave even an unusual byte as it was: the 7 is not rewritten as 1.
        QCOMPARE(fileBytes(settingsFileName), file);
    }

    // A value outside its range stays as typed, the line beside the box
    // says what is allowed, and OK or Enter keep the dialog open until it is
    // corrected; what is stored is what the user corrected it to.
    void reminderDays_data()
    {
        QTest::addColumn<QString>("birthdayDays");
        QTest::addColumn<QString>("nameDayDays");
        QTest::addColumn<bool>("enter");
        // An empty problem means that the number is accepted. One non-empty problem in either
        // column is enough to expect the dialog to stay open.
        QTest::addColumn<QString>("birthdayProblem");
        QTest::addColumn<QString>("nameDayProblem");
        QTest::newRow("too big, Enter") << "15"
                                        << "99" << true << "nejvýše 10 dní"
                                        << "nejvýše 10 dní";
        // 0 and 1 lie just below the lower limits 1 and 2. The same 1 would be accepted for
        // birthdays.
        QTest::newRow("too small, OK clicked") << "0"
                                               << "1" << false << "nejméně 1 den"
                                               << "nejméně 2 dny";
        QTest::newRow("one too big, OK clicked") << "7"
                                                 << "14" << false << ""
                                                 << "nejvýše 10 dní";
        QTest::newRow("in range, Enter") << "7"
                                         << "3" << true << ""
                                         << "";
    }

    void reminderDays()
    {
        QFETCH(QString, birthdayDays);
        QFETCH(QString, nameDayDays);
        QFETCH(bool, enter);
        QFETCH(QString, birthdayProblem);
        QFETCH(QString, nameDayProblem);
        MainWindowFixture window;
        QVERIFY(window.start());
        bool keptOpen = false;
        QString shownBirthday, shownNameDay, typedStays;
        DialogActionOf<SettingsDialog> typing([&](SettingsDialog& dialog) {
            const SettingsDialogControls d(dialog);
            typeInto(d.birthdayDaysAheadSpin, birthdayDays);
            typeInto(d.nameDayDaysAheadSpin, nameDayDays);
            if (enter)
                QTest::keyClick(d.nameDayDaysAheadSpin, Qt::Key_Return);
            else
                d.okButton->click();
            // Read directly after Enter or OK: the dialog is still visible only if it refused the
            // numbers.
            keptOpen = dialog.isVisible();
            // The messages must be read before the correction below, and also after a successful
            // OK, when they are expected to be empty. The label is named after its spin box with
            // "Problem" added.
            shownBirthday = dialog.findChild<QLabel*>(QStringLiteral("pocetdnunarspinProblem"))->text();
            shownNameDay = dialog.findChild<QLabel*>(QStringLiteral("pocetdnusvspinProblem"))->text();
            typedStays = d.nameDayDaysAheadSpin->text();
            // Refused input is corrected to 4 and 5 and confirmed again, so the dialog ends by its
            // own OK and the trigger can return.
            if (keptOpen) {
                typeInto(d.birthdayDaysAheadSpin, QStringLiteral("4"));
                typeInto(d.nameDayDaysAheadSpin, QStringLiteral("5"));
                d.okButton->click();
            }
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(typing.ran());
        QVERIFY(!typing.closedByForce());
        const bool wrong = !birthdayProblem.isEmpty() || !nameDayProblem.isEmpty();
        QCOMPARE(keptOpen, wrong);
        QCOMPARE(shownBirthday, birthdayProblem);
        QCOMPARE(shownNameDay, nameDayProblem);
        // The name day field must keep the typed text, for example 99, and not be pulled back to
        // 10.
        QCOMPARE(typedStays, nameDayDays);
        // After a refusal the file holds the corrected 4 and 5. For the row with 7 and 3 it holds
        // those numbers, and the remaining bytes keep their defaults.
        QCOMPARE(fileBytes(settingsFileName),
            wrong ? bytes({ 0, 4, 5, 0, 1, 0 }) : bytes({ 0, birthdayDays.toInt(), nameDayDays.toInt(), 0, 1, 0 }));
    }

    // The span of the pane of the coming days: kept beside the window's
    // state, never in rodokal.kfg; a number out of range keeps the dialog open.
    void comingDaysSpan_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        // Expected lines in the pane at the end. The refused rows expect 2, the number shown with
        // the default span.
        QTest::addColumn<int>("lines");
        QTest::newRow("five days") << "5"
                                   << "" << 1;
        QTest::newRow("a year") << "365"
                                << "" << 3;
        QTest::newRow("too big") << "366"
                                 << "nejvýše 365 dní" << 2;
        QTest::newRow("too small") << "0"
                                   << "nejméně 1 den" << 2;
    }

    void comingDaysSpan()
    {
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(int, lines);
        // A fixed date makes the counts independent of the day the test runs. From 31.12.2026 the
        // birthdays are 2 days (2.1.), 20 days (20.1.) and 342 days (8.12.) away, so a span of 5
        // shows one, 30 shows two and 365 shows three. It also makes the span cross the end of the
        // year.
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Petr", "Novák", "2.1.1961"), person("Adam", "Zelený", "20.1.1970"),
            person("Olga", "Sýkorová", "8.12.1950") });
        QVERIFY(window.start());
        // Looks up the list and its model anew on each call, because it is used again after
        // restart() and a kept pointer might no longer be valid.
        const auto pane = [&window] { return window->findChild<QListView*>(QStringLiteral("nejblizsioslavy"))->model(); };
        QCOMPARE(pane()->rowCount(), 2);
        QString shownProblem;
        int shownSpan = 0;
        DialogActionOf<SettingsDialog> typing([&](SettingsDialog& dialog) {
            auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("nejblizsioslavyspin"));
            shownSpan = spin->value();
            QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("nejblizsioslavystatic"))->text(),
                QStringLiteral("Nejbližší &oslavy na dní"));
            QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("nejblizsioslavyspinRange"))->text(),
                QStringLiteral("1–365 dní"));
            typeInto(spin, typed);
            QTest::keyClick(spin, Qt::Key_Return);
            shownProblem = dialog.findChild<QLabel*>(QStringLiteral("nejblizsioslavyspinProblem"))->text();
            // Enter closes the dialog when the number is accepted. After a refusal it is still
            // open and has to be cancelled, otherwise the helper would have to close it by force.
            if (dialog.isVisible())
                cancel(dialog);
        });
        QVERIFY(window.trigger("Nastaven1"));
        QVERIFY(typing.ran());
        QVERIFY(!typing.closedByForce());
        // 30 is the span without any stored choice, which agrees with the two lines counted before
        // the dialog was opened.
        QCOMPARE(shownSpan, 30);
        QCOMPARE(shownProblem, problem);
        QCOMPARE(pane()->rowCount(), lines);
        // The second count shows that the new span was stored and not just applied to the open
        // window; after a refusal it shows that the old one still holds.
        QVERIFY(window.restart());
        QCOMPARE(pane()->rowCount(), lines);
        // Only the accepted rows end with OK and write this file. It must hold the plain defaults,
        // with no trace of the span.
        if (problem.isEmpty())
            QCOMPARE(fileBytes(settingsFileName), bytes({ 0, 5, 5, 0, 1, 0 }));
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
