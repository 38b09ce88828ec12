/*
 * Runs the main window against small data files and checks the person list: start-up, name order,
 * marks, view modes, repair of a damaged file, reminders, deletion and the menus. A test creates
 * the fixture first, writes the data and settings files next and then calls start(), because the
 * window reads them while starting. After that it works through menu actions looked up by object
 * name and through clicks on rows, and compares the rows, the marks, the current record and the
 * bytes on disk. Rows are counted from 0 and person ids from 1 in the order of the file, so the
 * two numbers must not be mixed up.
 */
#include "help/aboutdialog.h"
#include "mainwindow/mainwindow.h"
#include "store/addressbook.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTreeView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThreadPool>

namespace {

// Jana gets id 1 and Petr id 2, but by surname Adam comes before Nováková. File order and list
// order therefore differ, and a test can tell which of them was used.
const std::vector<PersonSpec> janaAndPetr = {
    { .firstName = "Jana", .lastName = "Nováková", .birthDate = "5.3.1980" },
    { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.1.1975" },
};

// Five persons whose surnames are in alphabetical order already, ids 1–5.
const std::vector<PersonSpec> fivePersons = {
    { .firstName = "Jan", .lastName = "Adam", .birthDate = "1.1.1980" },
    { .firstName = "Eva", .lastName = "Beneš", .birthDate = "2.2.1981" },
    { .firstName = "Ivo", .lastName = "Cibulka", .birthDate = "3.3.1982" },
    { .firstName = "Ota", .lastName = "Dvořák", .birthDate = "4.4.1983" },
    { .firstName = "Max", .lastName = "Erben", .birthDate = "5.5.1984" },
};

// Fields the caller does not name keep the defaults of Settings. The file has to be written before
// start() for the window to begin with it.
void writeSettingsFile(const Settings& n)
{
    writeFileBytes(settingsFileName, settingsToBytes(n));
}

} // namespace

// Qt Test calls the private slots in turn and runs a slot once for each row of the slot with the
// same name plus _data. Every test builds its own fixture, so no state passes from one to the next
// through the window.
class TestPersonList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, when the fixture in the test's body is
    // already gone. A window still open then is charged to the test that left it behind.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void startWithoutFile()
    {
        // Neither a data file nor a settings file is written here, so this is the very first start
        // in an empty folder.
        MainWindowFixture window;
        QVERIFY(window.start());
        // The caption at the start has a capital letter and no blank before the bracket. The one
        // checked at the end of this test is spelled differently, and the two forms must not be
        // unified by accident.
        QCOMPARE(window->windowTitle(), QStringLiteral("Rodokal(14.12.2026)"));
        QCOMPARE(window.personList().count(), 0);
        // These actions need at least one person to work on and stay disabled while the list is
        // empty.
        for (QAction* action : { window.action("Vymazatosobu1"), window.action("prnarozmenu"),
                 window.action("prsvatmenu"), window.action("informace1"), window.action("Pipomenutnarozeninasvtk1"),
                 window.action("jENVYBRAN1"), window.action("Poutfiltr1"), window.action("Podlevku1"),
                 window.action("Filtr1"), window.action("VYBRATVE1"), window.action("zRUITVBR1"),
                 window.action("oBRTITVBR1"), window.action("Porovnnosob1") })
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        // These work without any person, so they must stay enabled; otherwise nobody could add the
        // first one.
        for (QAction* action : { window.action("novosoba1"), window.action("Upravitdaje1"),
                 window.action("Zmnitaktulndatum1"), window.action("Nastaven1"), window.action("Prradapokyn1"),
                 window.action("Oprogramu1"), window.action("Vechnyosoby1") })
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(!window.action("prnarozmenu")->isChecked());
        // Starting must not create files by itself: both are still missing after the window is up.
        QVERIFY(!QFile::exists(dataFileName));
        QVERIFY(!QFile::exists(settingsFileName));

        // After the working date has been changed the caption is built anew.
        window.session().setWorkingDate(Day::fromStored(testDate(QStringLiteral("5.3.2001"))));
        QCOMPARE(window->windowTitle(), QStringLiteral("rodokal (5.3.2001)"));
    }

    // The window may close while its list is still read in another thread.
    void closedWhileReading()
    {
        // This fixture is not started until the end. Until then it only lends its address book to
        // a window built by hand, whose lifetime the inner block controls.
        MainWindowFixture fixture;
        writePersons({ person("Jan", "Novák"), person("Eva", "Malá") });
        {
            MainWindow window(fixture.book());
            window.show();
            // Only the start's queued step, not the end of the read.
            QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
            // Events were delivered to this window alone and only of the queued-call kind. Running
            // the whole event loop here could also deliver the result of the read, and the window
            // would no longer be loading.
            QVERIFY(window.personList().isLoading());
            QVERIFY(!window.isReady());
            window.close();
        }
        // The reading thread must finish first, and only then are the events it may have posted
        // delivered. In the opposite order a late event could arrive after the check and a wrong
        // access to the destroyed window would go unnoticed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The same address book must still serve a normal start after the interrupted read.
        QVERIFY(fixture.start());
        QCOMPARE(fixture.entries(), QStringList({ "Malá Eva", "Novák Jan" }));
    }

    void emptyFile()
    {
        // The data file exists here but has zero bytes, unlike in startWithoutFile. It counts as a
        // list without persons, not as a damaged file.
        MainWindowFixture window;
        writeFileBytes(dataFileName, {});
        QVERIFY(window.start());
        QCOMPARE(window.personList().count(), 0);
        QVERIFY(!window.action("Vymazatosobu1")->isEnabled());
        QVERIFY(!window.action("jENVYBRAN1")->isEnabled());
        // With no row to stand on, the current record has id 0, which no person in the file has.
        QCOMPARE(window.currentRecord().id, 0);
    }

    void nameOrder_data()
    {
        QTest::addColumn<bool>("firstNameFirst");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("surname first") << false << QStringList { "Adam Petr", "Nováková Jana" };
        QTest::newRow("first name first") << true << QStringList { "Jana Nováková", "Petr Adam" };
    }

    void nameOrder()
    {
        QFETCH(bool, firstNameFirst);
        QFETCH(QStringList, entries);
        MainWindowFixture window;
        writePersons(janaAndPetr);
        // The settings file is written for the second row only. The first row thus also shows that
        // surname first is the default when there is no settings file.
        if (firstNameFirst)
            writeSettingsFile({ .firstNameFirst = true });
        QVERIFY(window.start());
        QCOMPARE(window.entries(), entries);
        // The first entry is the current person, not the first of the file.
        QCOMPARE(window.currentRecord().id, window.personList().id(0));
        // By surname the top row is Adam Petr with id 2, so the birth date shown must be 1.1.1975.
        // By first name it is Jana with id 1 and 5.3.1980.
        QCOMPARE(window.personList().currentRow(), 0);
        QCOMPARE(window.detail("datumedit"),
            window.personList().id(0) == 1 ? QStringLiteral("5.3.1980") : "1.1.1975");
    }

    void comparisonNeedsTwo_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two") << 2 << true;
    }

    void comparisonNeedsTwo()
    {
        QFETCH(int, count);
        QFETCH(bool, enabled);
        MainWindowFixture window;
        // Takes the first count persons of the pair, so count must not exceed 2 or the range would
        // run past the end of the vector.
        writePersons(std::vector<PersonSpec>(janaAndPetr.begin(), janaAndPetr.begin() + count));
        QVERIFY(window.start());
        QCOMPARE(window.action("Porovnnosob1")->isEnabled(), enabled);
        // Deleting needs a single person, so it is enabled in both rows; only the comparison
        // depends on the second one.
        QVERIFY(window.action("Vymazatosobu1")->isEnabled());
    }

    void onlyMarked()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        // Clicking an unmarked row marks it. Rows 1 and 3 are Beneš Eva and Dvořák Ota,
        // deliberately not neighbours, so that their row numbers have to change in the narrowed
        // list.
        window.click(1);
        window.click(3);
        QCOMPARE(window.marked(), (QList<int> { 1, 3 }));
        const QString previous = window.detail("datumedit");

        QVERIFY(window.trigger("jENVYBRAN1"));
        QCOMPARE(window.entries(), (QStringList { "Beneš Eva", "Dvořák Ota" }));
        // The marks follow the persons and not the row numbers: old rows 1 and 3 are now rows 0
        // and 1 and both are still marked.
        QCOMPARE(window.marked(), (QList<int> { 0, 1 }));
        QVERIFY(window.action("jENVYBRAN1")->isChecked());
        QVERIFY(!window.action("Vechnyosoby1")->isChecked());
        // Rebuilding the rows must not change the birth date shown beside the list.
        QCOMPARE(window.detail("datumedit"), previous);

        // Chosen again it does nothing, even with a mark taken away.
        QVERIFY(window.trigger("zRUITVBR1"));
        QVERIFY(window.trigger("jENVYBRAN1"));
        // The marks were cleared just before, so a rebuild would have left 0 rows, as in
        // onlyMarkedWithNoneMarked. The 2 rows prove that nothing was rebuilt.
        QCOMPARE(window.personList().count(), 2);
        QVERIFY(window.action("jENVYBRAN1")->isChecked());

        QVERIFY(window.trigger("Vechnyosoby1"));
        QCOMPARE(window.personList().count(), 5);
        // Going back to everybody builds the rows anew without marks.
        QVERIFY(window.marked().isEmpty());
        QVERIFY(window.action("Vechnyosoby1")->isChecked());
        QVERIFY(!window.action("jENVYBRAN1")->isChecked());
    }

    void onlyMarkedWithNoneMarked()
    {
        // With no marks the view is simply empty; it neither refuses to open nor falls back to all
        // five persons.
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        QVERIFY(window.trigger("jENVYBRAN1"));
        QCOMPARE(window.personList().count(), 0);
        // The menu states stay as they were.
        QVERIFY(window.action("Vymazatosobu1")->isEnabled());
    }

    void viewModes()
    {
        // Marks serve as a probe in this test: a rebuild drops them, so a mark that survives a
        // menu choice shows that the rows were left alone.
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        QVERIFY(window.action("Vechnyosoby1")->isChecked());

        // Choosing the checked view again neither unchecks it nor rebuilds.
        window.personList().mark(0);
        QVERIFY(window.trigger("Vechnyosoby1"));
        QVERIFY(window.action("Vechnyosoby1")->isChecked());
        QCOMPARE(window.marked(), QList<int> { 0 });

        QVERIFY(window.trigger("Poutfiltr1"));
        QVERIFY(window.action("Poutfiltr1")->isChecked());
        QVERIFY(!window.action("Vechnyosoby1")->isChecked());
        // No filter has been set up in this test, so the filter view still lists all five persons.
        QCOMPARE(window.personList().count(), 5);
        window.personList().mark(2);
        QVERIFY(window.trigger("Poutfiltr1"));
        QVERIFY(window.action("Poutfiltr1")->isChecked());
        // The earlier mark on row 0 is gone because switching to the filter rebuilt the rows. The
        // mark on row 2 stays because choosing the same view again did not.
        QCOMPARE(window.marked(), QList<int> { 2 });

        // The filter and the only-marked view can be on together.
        QVERIFY(window.trigger("jENVYBRAN1"));
        QVERIFY(window.action("Poutfiltr1")->isChecked());
        QVERIFY(window.action("jENVYBRAN1")->isChecked());
        QVERIFY(!window.action("Vechnyosoby1")->isChecked());

        // Choosing everybody ends both narrowing views at once, even when they were on together.
        QVERIFY(window.trigger("Vechnyosoby1"));
        QVERIFY(window.action("Vechnyosoby1")->isChecked());
        QVERIFY(!window.action("Poutfiltr1")->isChecked());
        QVERIFY(!window.action("jENVYBRAN1")->isChecked());
        QCOMPARE(window.personList().count(), 5);

        // The age order is an on/off item, apart from the views.
        QVERIFY(window.trigger("Podlevku1"));
        QVERIFY(window.action("Podlevku1")->isChecked());
        QVERIFY(window.action("Vechnyosoby1")->isChecked());
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByAge);
        // The second choice switches the age order off again and brings back the order by name,
        // while the chosen view stays checked.
        QVERIFY(window.trigger("Podlevku1"));
        QVERIFY(!window.action("Podlevku1")->isChecked());
        QCOMPARE(window.personList().order(), PersonListModel::Order::ByName);
    }

    void cutShortFileAtStart()
    {
        MainWindowFixture window;
        writePersons(janaAndPetr);
        // The 100 bytes go behind the two whole records, so the damage lies at the end and both
        // persons stay readable.
        QByteArray contents = fileBytes(dataFileName);
        contents.append(100, 'x');
        writeFileBytes(dataFileName, contents);
        // The answer must be prepared before start(), because the question comes up while start()
        // is still running. No stands for reading without repair.
        MessageBoxAnswer box(QMessageBox::No);
        QVERIFY(window.start());
        QVERIFY(box.ran());
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QVERIFY(box.text().contains(QStringLiteral("database.poskozeny")));
        // Not repaired: the whole records are listed, the file stays as it was.
        QCOMPARE(window.personList().count(), 2);
        QCOMPARE(fileBytes(dataFileName), contents);
        QVERIFY(window->isVisible());
    }

    void cutShortFileRepairedAtStart()
    {
        MainWindowFixture window;
        writePersons(janaAndPetr);
        // The bytes before the damage are kept, so that the repaired file can be compared with
        // them exactly.
        const QByteArray whole = fileBytes(dataFileName);
        writeFileBytes(dataFileName, whole + QByteArray(100, 'x'));
        MessageBoxAnswer box(QMessageBox::Yes);
        QVERIFY(window.start());
        QVERIFY(box.ran());
        QCOMPARE(box.buttons(), (QStringList { "&Opravit", "&Jen číst" }));
        // Repair cuts off the 100 surplus bytes, and the damaged contents, surplus included, are
        // kept under the other name. Nothing is lost by answering Yes.
        QCOMPARE(fileBytes(dataFileName), whole);
        QCOMPARE(fileBytes(QStringLiteral("database.poskozeny")), whole + QByteArray(100, 'x'));
        QCOMPARE(window.personList().count(), 2);
    }

    // With something to remind: the reminder list comes up once after the start.
    void remindersAfterStart_data()
    {
        // The first two rows differ in the setting alone, the first and the third in the argument
        // alone, so each row pins down one cause.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("remindOnStart");
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<bool>("ends");
        QTest::newRow("setting on") << QStringList {} << true << true << false;
        QTest::newRow("setting off") << QStringList {} << false << false << false;
        // The window that "/p" opens on the person chosen from the list does not show the list again.
        QTest::newRow("after /p") << QStringList { "/p" } << true << false << false;
    }

    void remindersAfterStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, remindOnStart);
        QFETCH(bool, listShown);
        QFETCH(bool, ends);
        MainWindowFixture window;
        // The birthday on 16.12. comes two days after the 14.12. that startWithoutFile sees in the
        // caption, so there is something to remind. Moving the fixture's date could leave the list
        // without entries.
        writePersons(
            { { .firstName = "Jana", .lastName = "Nováková", .birthDate = "16.12.1980", .remindBirthday = true } });
        writeSettingsFile({ .remindOnStart = remindOnStart });
        bool shown = false;
        {
            // The handler closes the reminder list if it comes up during start(). Its block ends
            // before the next handler is made, so the two do not compete for the dialog opened
            // below; the result is carried out in shown.
            DialogAction reminders([](QWidget& w) { w.close(); });
            QVERIFY(window.start(arguments));
            shown = reminders.ran();
        }
        QCOMPARE(shown, listShown);
        QCOMPARE(window->isVisible(), !ends);
        if (ends)
            return;
        // Not again after another dialog has been closed.
        DialogActionOf<AboutDialog> about([](AboutDialog& box) { box.accept(); });
        // Opening and closing a harmless dialog gives the window a reason to become active again,
        // which must not bring the reminders back.
        QVERIFY(window.trigger("Oprogramu1"));
        QVERIFY(about.ran());
        QVERIFY(window.activate());
        QVERIFY(about.dismissed().isEmpty());
    }

    // A command-line import while the window is open: the list follows it,
    // and a deletion then picks the person the user sees.
    void followsAnOutsideImport()
    {
        // The window starts with two persons. Everything after that must rest on the ten that
        // replace them on disk.
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QVERIFY(window.start());
        QCOMPARE(window.personList().count(), 2);
        {
            // A second address book on the same folder plays the part of the other process, so the
            // window learns of the change through the file alone.
            AddressBook other(window.folder().path());
            std::vector<Record> imported;
            for (int i = 0; i < 10; ++i)
                imported.push_back(makeRecord(person(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Cizí")), i + 1));
            QVERIFY(!other.rewriteAllRecords(imported).hasWarning());
        }
        // The list follows the change through events, not within the call above, so the loop
        // handles events until all ten rows are there. WaitForMoreEvents sleeps between them
        // instead of spinning.
        while (window.personList().count() != 10)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(window.entries().first(), QStringLiteral("Cizí Osoba0"));
        // All surnames are equal, so the first names decide the order and row 3 holds Osoba3. The
        // old list had no row 3 at all.
        window.click(3);
        const QString shown = fieldText(window.currentRecord().firstName);
        QCOMPARE(shown, QStringLiteral("Osoba3"));
        MessageBoxAnswer question(QMessageBox::Yes);
        QVERIFY(window.trigger("Vymazatosobu1"));
        QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Cizí Osoba3?"));
        // Reads the file through a fresh address book, so the check covers what is on disk and not
        // what the window remembers.
        const std::vector<Record> left = AddressBook(window.folder().path()).readAllRecords();
        QCOMPARE(left.size(), size_t(9));
        for (const Record& record : left)
            QVERIFY(fieldText(record.firstName) != shown);
        QCOMPARE(window.personList().count(), 9);
    }

    void closingWritesNothing()
    {
        // Opening and closing without an edit must leave the data file as it was, byte for byte,
        // and must not create a settings file.
        MainWindowFixture window;
        writePersons(janaAndPetr);
        const QByteArray data = fileBytes(dataFileName);
        QVERIFY(window.start());
        window->close();
        QCOMPARE(fileBytes(dataFileName), data);
        QVERIFY(!QFile::exists(settingsFileName));
    }

    void topMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("kind");
        // Adds one row named after the entry's object name. An empty kind means a plain command,
        // "check" an item that can be ticked on its own, and "radio" a checkable item in an
        // exclusive action group.
        const auto line
            = [](const char* menu, const char* entry, const char* text, const char* shortcut, const char* kind = "") {
                  QTest::newRow(entry) << menu << entry << QString::fromUtf8(text) << shortcut << kind;
              };
        line("osoba1", "novosoba1", "&nová osoba", "Ctrl+N");
        line("osoba1", "Vymazatosobu1", "&Vymazat osobu", "Del");
        line("osoba1", "Upravitdaje1", "&Upravit údaje", "F2");
        line("osoba1", "informace1", "&informace", "Return");
        line("osoba1", "prnarozmenu", "Připomínat n&arozeniny", "", "radio");
        line("osoba1", "prsvatmenu", "Připomínat svá&tek", "", "radio");
        line("PRAVY1", "VYBRATVE1", "&Vybrat vše", "Ctrl+A");
        line("PRAVY1", "zRUITVBR1", "&Zrušit výběr", "Ctrl+Z");
        line("PRAVY1", "oBRTITVBR1", "Obrátit výběr", "");
        line("Zobrazit1", "Vechnyosoby1", "&Všechny osoby", "Ctrl+F1", "radio");
        // This is the one item of kind "check", standing outside the group, which is what lets
        // viewModes turn it on together with the filter.
        line("Zobrazit1", "jENVYBRAN1", "Jen v&ybrané", "Ctrl+F2", "check");
        line("Zobrazit1", "Poutfiltr1", "Použít &filtr", "Ctrl+F3", "radio");
        // Also of kind "radio", although viewModes switches it off by choosing it again. The kind
        // tells that its group is exclusive, not that one item of it must stay checked.
        line("Zobrazit1", "Podlevku1", "&Seřadit podle věku", "Ctrl+F4", "radio");
        line("Kalend1", "Zmnitaktulndatum1", "Změnit &aktuální datum", "F3");
        line("Kalend1", "Svtek1", "&Svátek", "F4");
        line("Kalend1", "Dnyvtdnu1", "Dny v &týdnu", "F6");
        line("Funkce1", "Porovnnosob1", "Po&rovnání osob", "F7");
        line("Funkce1", "Pipomenutnarozeninasvtk1", "Připomenutí narozenin a svátků", "F5");
        line("Funkce1", "Filtr1", "&Filtr", "Ctrl+F");
        line("Funkce1", "Nastaven1", "&Nastavení...", "Ctrl+S");
        line("Npovda1", "Prradapokyn1", "Pár rad a pokynů", "F1");
        line("Npovda1", "Oprogramu1", "&O programu", "");
    }

    void topMenu()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, kind);
        MainWindowFixture window;
        QVERIFY(window.start());
        // Finds the menu by object name, so its visible title can change without touching this
        // test; menuBarTitles checks the titles.
        auto* topMenu = window->menuBar()->findChild<QMenu*>(menu);
        QVERIFY(topMenu);
        QAction* action = nullptr;
        // Only the menu's own actions are searched, so an entry that has moved to another menu
        // fails here.
        for (QAction* a : topMenu->actions())
            if (a->objectName() == entry)
                action = a;
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        // Compares the first shortcut in its portable spelling, which does not depend on the
        // system's language. Further shortcuts, such as the second one of informace1, are checked
        // in menuBarTitles.
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isCheckable(), !kind.isEmpty());
        // For "check" the action is checkable but this is false; for a plain command both are
        // false.
        const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
        QCOMPARE(radio, kind == QStringLiteral("radio"));
    }

    void menuBarTitles()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QStringList texts;
        for (QAction* a : window->menuBar()->actions())
            texts << a->text();
        // Comparing whole lists also pins the order of the menus and catches an added or missing
        // one.
        QCOMPARE(texts, (QStringList { "&osoba", "Úp&ravy", "&Zobrazit", "&Kalendář", "&Funkce", "&Nápověda" }));
        // Qt treats Return and the Enter of the number pad as two keys, so both have to be listed
        // for either to open the entry.
        QCOMPARE(window.action("informace1")->shortcuts(),
            (QList<QKeySequence> { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }));
    }

    void currentAndMarkedLookDifferent_data()
    {
        QTest::addColumn<bool>("listFocused");
        QTest::newRow("the list has the focus") << true;
        QTest::newRow("the search field has the focus") << false;
    }

    // The entry commands act on is framed, with or without the focus, and a
    // marked entry looks unlike a plain one: the two are never confused.
    void currentAndMarkedLookDifferent()
    {
        QFETCH(bool, listFocused);
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        // The click marks row 1 and the arrow key moves on without marking. Row 0 is then plain,
        // row 1 marked and row 2 current, one row for each look to be compared.
        window.click(1);
        QTest::keyClick(window.list(), Qt::Key_Down);
        QCOMPARE(window.marked(), QList<int> { 1 });
        QCOMPARE(window.personList().currentRow(), 2);
        if (!listFocused)
            window.field("hledani")->setFocus();

        QTreeView* list = window.list();
        const QImage image = list->viewport()->grab().toImage();
        // Rectangles are in logical pixels but the image is in device pixels. At a ratio of 2 the
        // point (1, 10) of the list is found at (2, 20) in the image.
        const qreal scale = image.devicePixelRatio();
        // x and y count from the corner of the row itself, so the same spot can be compared in
        // different rows.
        auto pixel = [&](int row, int x, int y) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            return image.pixelColor(QPoint(rect.left() + x, rect.top() + y) * scale);
        };
        const int height = list->visualRect(list->model()->index(0, 0)).height();
        const int width = list->visualRect(list->model()->index(0, 0)).width();
        int framed = 0;
        // Walks down the column just inside the left edge and counts the spots where the current
        // row differs from the plain one, which is where the frame runs.
        for (int y = 0; y < height; ++y)
            framed += pixel(2, 1, y) != pixel(0, 1, y) ? 1 : 0;
        // More than a third is enough, so a dashed frame passes too. With a height of 20 the limit
        // is 6, and at least 7 spots must differ.
        QVERIFY2(framed > height / 3, qPrintable(QStringLiteral("%1 of %2").arg(framed).arg(height)));
        // Taken near the right edge at half height, away from the frame's left side. The marked
        // row must differ there from the plain row and from the current one.
        QVERIFY(pixel(1, width - 4, height / 2) != pixel(0, width - 4, height / 2));
        QVERIFY(pixel(1, width - 4, height / 2) != pixel(2, width - 4, height / 2));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class. Without it the program would not link.
QTEST_MAIN(TestPersonList)
#include "tst_personlist.moc"
