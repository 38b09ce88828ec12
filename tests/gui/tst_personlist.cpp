#include "help/aboutdialog.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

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

void writeSettingsFile(const Settings& n)
{
    writeFileBytes(settingsFileName, settingsToBytes(n));
}

} // namespace

Q_DECLARE_METATYPE(std::vector<PersonSpec>)

class TestPersonList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void startWithoutFile()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QCOMPARE(window->windowTitle(), QStringLiteral("Rodokal(14.12.2026)"));
        QCOMPARE(window->entryCount(), 0);
        for (QAction* action : { window->deletePersonAction, window->remindBirthdayAction, window->remindNameDayAction, window->informationAction,
                 window->remindersAction, window->markedOnlyAction, window->applyFilterAction, window->ageOrderAction, window->filterAction,
                 window->markAllAction, window->unmarkAllAction, window->invertMarksAction, window->compareAction })
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        for (QAction* action : { window->newPersonAction, window->editPersonAction, window->changeWorkingDateAction, window->settingsAction,
                 window->helpAction, window->aboutAction, window->allPersonsAction })
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(!window->remindBirthdayAction->isChecked());
        QVERIFY(!QFile::exists(dataFileName));
        QVERIFY(!QFile::exists(settingsFileName));

        // After the working date has been changed the caption is built anew.
        window->workingDate = testDate(QStringLiteral("5.3.2001"));
        window->updateWindowTitle();
        QCOMPARE(window->windowTitle(), QStringLiteral("rodokal (5.3.2001)"));
    }

    void emptyFile()
    {
        MainWindowFixture window;
        writeFileBytes(dataFileName, {});
        QVERIFY(window.start());
        QCOMPARE(window->entryCount(), 0);
        QVERIFY(!window->deletePersonAction->isEnabled());
        QVERIFY(!window->markedOnlyAction->isEnabled());
        QCOMPARE(window->currentPerson.record.id, 0);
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
        if (firstNameFirst)
            writeSettingsFile({ .firstNameFirst = true });
        QVERIFY(window.start());
        QCOMPARE(window.entries(), entries);
        // The first entry is the current person, not the first of the file.
        QCOMPARE(window->currentPerson.record.id, window->entryId(0));
        QCOMPARE(window->currentEntry(), 0);
        QCOMPARE(window->birthDateEdit->text(), window->entryId(0) == 1 ? QStringLiteral("5.3.1980") : "1.1.1975");
    }

    void czechCollation()
    {
        MainWindowFixture window;
        writePersons({ { .firstName = "Jan", .lastName = "Chalupa" }, { .firstName = "Jan", .lastName = "hora" },
            { .firstName = "Jan", .lastName = "Čermák" }, { .firstName = "Jan", .lastName = "Cibulka" } });
        QVERIFY(window.start());
        QCOMPARE(window.entries(), (QStringList { "Cibulka Jan", "Čermák Jan", "hora Jan", "Chalupa Jan" }));
    }

    void byAge_data()
    {
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<std::vector<PersonSpec>>("persons");
        QTest::addColumn<QStringList>("entries");
        const std::vector<PersonSpec> three = { { .firstName = "A", .lastName = "Osmdesát", .birthDate = "1.1.1980" },
            { .firstName = "B", .lastName = "Sedmdesát", .birthDate = "5.5.1970" }, { .firstName = "C", .lastName = "Bez" } };
        QTest::newRow("from the oldest") << true << three << QStringList { "Bez C", "Sedmdesát B", "Osmdesát A" };
        QTest::newRow("from the youngest") << false << three << QStringList { "Osmdesát A", "Sedmdesát B", "Bez C" };
        const std::vector<PersonSpec> xyz = { { .firstName = "X", .lastName = "X", .birthDate = "1.6.1980" },
            { .firstName = "Y", .lastName = "Y", .birthDate = "1.6.1980" },
            { .firstName = "Z", .lastName = "Z", .birthDate = "1.6.1970" } };
        QTest::newRow("equal dates follow the swaps") << true << xyz << QStringList { "Z Z", "Y Y", "X X" };
    }

    void byAge()
    {
        QFETCH(bool, oldestFirst);
        QFETCH(std::vector<PersonSpec>, persons);
        QFETCH(QStringList, entries);
        MainWindowFixture window;
        writePersons(persons);
        if (!oldestFirst)
            writeSettingsFile({ .oldestFirst = false });
        QVERIFY(window.start());
        window->ageOrderAction->trigger();
        QVERIFY(window->ageOrderAction->isChecked());
        QCOMPARE(window.entries(), entries);
        QVERIFY(window.marked().isEmpty());
        // Back to the alphabetical order.
        window->ageOrderAction->trigger();
        QVERIFY(!window->ageOrderAction->isChecked());
        QStringList alphabetical = entries;
        alphabetical.sort();
        QCOMPARE(window.entries(), alphabetical);
    }

    void comparisonNeedsTwo_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("povoleno");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two") << 2 << true;
    }

    void comparisonNeedsTwo()
    {
        QFETCH(int, count);
        QFETCH(bool, povoleno);
        MainWindowFixture window;
        writePersons(std::vector<PersonSpec>(janaAndPetr.begin(), janaAndPetr.begin() + count));
        QVERIFY(window.start());
        QCOMPARE(window->compareAction->isEnabled(), povoleno);
        QVERIFY(window->deletePersonAction->isEnabled());
    }

    void onlyMarked()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        window.click(1);
        window.click(3);
        QCOMPARE(window.marked(), (QList<int> { 1, 3 }));
        const QString previous = window->birthDateEdit->text();

        window->markedOnlyAction->trigger();
        QCOMPARE(window.entries(), (QStringList { "Beneš Eva", "Dvořák Ota" }));
        QCOMPARE(window.marked(), (QList<int> { 0, 1 }));
        QVERIFY(window->markedOnlyAction->isChecked());
        QVERIFY(!window->allPersonsAction->isChecked());
        QCOMPARE(window->birthDateEdit->text(), previous);

        // Chosen again it does nothing, even with a mark taken away.
        window->unmarkAllAction->trigger();
        window->markedOnlyAction->trigger();
        QCOMPARE(window->entryCount(), 2);
        QVERIFY(window->markedOnlyAction->isChecked());

        window->allPersonsAction->trigger();
        QCOMPARE(window->entryCount(), 5);
        QVERIFY(window.marked().isEmpty());
        QVERIFY(window->allPersonsAction->isChecked());
        QVERIFY(!window->markedOnlyAction->isChecked());
    }

    void onlyMarkedWithNoneMarked()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        window->markedOnlyAction->trigger();
        QCOMPARE(window->entryCount(), 0);
        // The menu states stay as they were.
        QVERIFY(window->deletePersonAction->isEnabled());
    }

    // The only-marked view keeps showing its persons over a rebuild: after
    // an edit, a change of the name order, a switch to the age order.
    void onlyMarkedSurvivesRebuild()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        window->markEntry(4);
        window->markEntry(1);
        window->markedOnlyAction->trigger();
        QCOMPARE(window.entries(), (QStringList { "Beneš Eva", "Erben Max" }));

        window->rebuildPersonList();
        QCOMPARE(window.entries(), (QStringList { "Beneš Eva", "Erben Max" }));
        QVERIFY(window->markedOnlyAction->isChecked());

        window->settings.firstNameFirst = true;
        window->rebuildPersonList();
        QCOMPARE(window.entries(), (QStringList { "Eva Beneš", "Max Erben" }));

        window->settings.oldestFirst = false;
        window->ageOrderAction->trigger();
        QCOMPARE(window.entries(), (QStringList { "Max Erben", "Eva Beneš" }));
    }

    // A delete renumbers the records behind the deleted one; the view must
    // still show the same persons afterwards.
    void onlyMarkedAfterDeletion()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        window->markEntry(2);
        window->markEntry(4);
        window->markedOnlyAction->trigger();
        QCOMPARE(window.entries(), (QStringList { "Cibulka Ivo", "Erben Max" }));

        // What the delete command does to the file when Beneš (id 2) goes.
        std::vector<PersonSpec> remaining = fivePersons;
        remaining.erase(remaining.begin() + 1);
        writePersons(remaining);
        window->renumberAfterDeletion({ 2 });
        window->rebuildPersonList();
        QCOMPARE(window.entries(), (QStringList { "Cibulka Ivo", "Erben Max" }));
        QCOMPARE(window->entryId(0), 2);
        QCOMPARE(window->entryId(1), 4);
    }

    void viewModes()
    {
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        QVERIFY(window->allPersonsAction->isChecked());

        // Choosing the checked view again neither unchecks it nor rebuilds.
        window->markEntry(0);
        window->allPersonsAction->trigger();
        QVERIFY(window->allPersonsAction->isChecked());
        QCOMPARE(window.marked(), QList<int> { 0 });

        window->applyFilterAction->trigger();
        QVERIFY(window->applyFilterAction->isChecked());
        QVERIFY(!window->allPersonsAction->isChecked());
        QCOMPARE(window->entryCount(), 5);
        window->markEntry(2);
        window->applyFilterAction->trigger();
        QVERIFY(window->applyFilterAction->isChecked());
        QCOMPARE(window.marked(), QList<int> { 2 });

        // The filter and the only-marked view can be on together.
        window->markedOnlyAction->trigger();
        QVERIFY(window->applyFilterAction->isChecked());
        QVERIFY(window->markedOnlyAction->isChecked());
        QVERIFY(!window->allPersonsAction->isChecked());

        window->allPersonsAction->trigger();
        QVERIFY(window->allPersonsAction->isChecked());
        QVERIFY(!window->applyFilterAction->isChecked());
        QVERIFY(!window->markedOnlyAction->isChecked());
        QCOMPARE(window->entryCount(), 5);
    }

    void cutShortFileAtStart()
    {
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QByteArray contents = fileBytes(dataFileName);
        contents.append(100, 'x');
        writeFileBytes(dataFileName, contents);
        QVERIFY(window.start());
        // The whole records are listed; the program goes on.
        QCOMPARE(window->entryCount(), 2);
        QVERIFY(window->isVisible());
    }

    void switchP_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("konci");
        QTest::newRow("/p ends") << QStringList { "/p" } << true;
        QTest::newRow("/p and more ends") << QStringList { "/p", "x" } << true;
        QTest::newRow("/P starts") << QStringList { "/P" } << false;
        QTest::newRow("/p second starts") << QStringList { "x", "/p" } << false;
    }

    void switchP()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, konci);
        MainWindowFixture window;
        writePersons(janaAndPetr);
        QVERIFY(window.start(arguments));
        QCOMPARE(window->isVisible(), !konci);
        QCOMPARE(window->entryCount(), 2);
    }

    // With something to remind: the reminder list comes up once after the
    // start (with /p the program then ends when it is closed).
    void remindersAfterStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("Remind");
        QTest::addColumn<bool>("ukaze");
        QTest::addColumn<bool>("konci");
        QTest::newRow("setting on") << QStringList {} << true << true << false;
        QTest::newRow("setting off") << QStringList {} << false << false << false;
        QTest::newRow("/p") << QStringList { "/p" } << false << true << true;
    }

    void remindersAfterStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, Remind);
        QFETCH(bool, ukaze);
        QFETCH(bool, konci);
        MainWindowFixture window;
        writePersons({ { .firstName = "Jana", .lastName = "Nováková", .birthDate = "16.12.1980", .remindBirthday = true } });
        writeSettingsFile({ .remindOnStart = Remind });
        bool shown = false;
        {
            DialogAction reminders([](QWidget& w) { w.close(); });
            QVERIFY(window.start(arguments));
            shown = reminders.ran();
        }
        QCOMPARE(shown, ukaze);
        QCOMPARE(window->isVisible(), !konci);
        if (konci)
            return;
        // Not again after another dialog has been closed.
        DialogActionOf<AboutDialog> about([](AboutDialog& box) { box.accept(); });
        window->aboutAction->trigger();
        QVERIFY(about.ran());
        QVERIFY(window.activate());
        QVERIFY(about.dismissed().isEmpty());
    }

    // 100,000 persons: the file is read once and both orders are built far
    // below the time a quadratic sort or a read per entry would need.
    void hundredThousandRecords()
    {
        MainWindowFixture window;
        QByteArray contents;
        contents.reserve(100000 * recordSize);
        for (int i = 0; i < 100000; ++i) {
            const PersonSpec p { .firstName = QStringLiteral("Jméno%1").arg(i % 97),
                .lastName = QStringLiteral("Příjmení%1").arg((i * 7919) % 100000) };
            Record z = makeRecord(p, i + 1);
            z.birthDate = 20000 + (i * 37) % 15000;
            contents.append(reinterpret_cast<const char*>(&z), sizeof z);
        }
        writeFileBytes(dataFileName, contents);
        QVERIFY(window.start());
        QCOMPARE(window->entryCount(), 100000);

        QElapsedTimer timer;
        timer.start();
        window->rebuildPersonList();
        const qint64 alphabetical = timer.restart();
        window->ageOrderAction->trigger();
        const qint64 byAge = timer.elapsed();
        qInfo("100,000 persons: alphabetical %lld ms, by age %lld ms", alphabetical, byAge);
        QCOMPARE(window->entryCount(), 100000);
        QVERIFY(alphabetical < 3000);
        QVERIFY(byAge < 3000);

        // Narrowing the list in one step, as the filter and the only-marked
        // view do; one entry at a time would be quadratic.
        timer.restart();
        window->markAllAction->trigger();
        window->markedOnlyAction->trigger();
        std::vector<bool> everySecond(100000);
        for (size_t i = 0; i < everySecond.size(); i += 2)
            everySecond[i] = true;
        window->keepEntries(everySecond);
        const qint64 narrowingMs = timer.elapsed();
        qInfo("100,000 persons: marking all and narrowing %lld ms", narrowingMs);
        QCOMPARE(window->entryCount(), 50000);
        QVERIFY(window->isMarked(0));
        QVERIFY(window->isMarked(49999));
        QVERIFY(narrowingMs < 3000);
    }

    void closingWritesNothing()
    {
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
        const auto line
            = [](const char* menu, const char* entry, const char* text, const char* shortcut, const char* kind = "") {
                  QTest::newRow(entry) << menu << entry << QString::fromUtf8(text) << shortcut << kind;
              };
        line("osoba1", "novosoba1", "&nová osoba", "Ctrl+N");
        line("osoba1", "Vymazatosobu1", "&Vymazat osobu", "Del");
        line("osoba1", "Upravitdaje1", "&Upravit údaje", "F2");
        line("osoba1", "informace1", "&informace", "Return");
        line("osoba1", "prnarozmenu", "Připomínat n&arozeniny", "", "radio");
        line("osoba1", "prsvatmenu", "Připomínat s&vátek", "", "radio");
        line("PRAVY1", "VYBRATVE1", "&Vybrat vše", "Ctrl+A");
        line("PRAVY1", "zRUITVBR1", "&Zrušit výběr", "Ctrl+Z");
        line("PRAVY1", "oBRTITVBR1", "Obrátit výběr", "");
        line("Zobrazit1", "Vechnyosoby1", "&Všechny osoby", "Ctrl+F1", "radio");
        line("Zobrazit1", "jENVYBRAN1", "Jen v&ybrané", "Ctrl+F2", "check");
        line("Zobrazit1", "Poutfiltr1", "Použít &filtr", "Ctrl+F3", "radio");
        line("Zobrazit1", "Podlevku1", "Seřadit podle &věku", "Ctrl+F4", "radio");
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
        auto* topMenu = window->menuBar()->findChild<QMenu*>(menu);
        QVERIFY(topMenu);
        QAction* action = nullptr;
        for (QAction* a : topMenu->actions())
            if (a->objectName() == entry)
                action = a;
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isCheckable(), !kind.isEmpty());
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
        QCOMPARE(texts, (QStringList { "&osoba", "Úpravy", "&Zobrazit", "&Kalendář", "&Funkce", "&Nápověda" }));
        QCOMPARE(window->informationAction->shortcuts(),
            (QList<QKeySequence> { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }));
    }
};

QTEST_MAIN(TestPersonList)
#include "tst_personlist.moc"
