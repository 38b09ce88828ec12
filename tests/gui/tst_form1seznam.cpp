/*
 * Runs the main window against data and settings files that the tests write themselves, and checks
 * the list of persons it shows: order, marks, narrowed views, menu states and start arguments. The
 * usual path is a tzkusebniokno object, then the files, then spust(), which builds the list from
 * what lies on disk. Tests then trigger menu actions and read back texts, marks and ids. List
 * positions count from 0 and shift when the list is sorted or narrowed, while ids count from 1 in
 * file order, so the two must not be mixed.
 */
#include "forms/unit7.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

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

// The file order is the reverse of the surname order, so with surnames first an unsorted list
// would be noticed. Jana gets id 1 and Petr id 2.
const std::vector<tpopisosoby> janapetr = {
    { .firstName = "Jana", .lastName = "Nováková", .birthDate = "5.3.1980" },
    { .firstName = "Petr", .lastName = "Adam", .birthDate = "1.1.1975" },
};

// Five persons whose surnames are in alphabetical order already, ids 1–5.
const std::vector<tpopisosoby> petosob = {
    { .firstName = "Jan", .lastName = "Adam", .birthDate = "1.1.1980" },
    { .firstName = "Eva", .lastName = "Beneš", .birthDate = "2.2.1981" },
    { .firstName = "Ivo", .lastName = "Cibulka", .birthDate = "3.3.1982" },
    { .firstName = "Ota", .lastName = "Dvořák", .birthDate = "4.4.1983" },
    { .firstName = "Max", .lastName = "Erben", .birthDate = "5.5.1984" },
};

void zapisnastaveni(const Settings& n)
{
    zapissoubor(settingsFileName, settingsToBytes(n));
}

} // namespace

// podleveku_data() hands whole vectors of persons to its test as a data column, so Qt's meta-type
// system has to know the type. The macro specialises a Qt template and must stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(std::vector<tpopisosoby>)

class tst_form1seznam : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. The window objects are locals
    // and gone by then, so a window still found here was left behind by the row just finished.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void startbezsouboru()
    {
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        // The caption at the start has a spelling of its own, with a capital letter and no space
        // before the bracket. nastavtitulekpodatu() builds the other form, which is compared at
        // the end of this test.
        QCOMPARE(okno->windowTitle(), QStringLiteral("Rodokal(14.12.2026)"));
        QCOMPARE(okno->pocetpolozek(), 0);
        for (QAction* akce : { okno->Vymazatosobu1, okno->prnarozmenu, okno->prsvatmenu, okno->informace1,
                 okno->Pipomenutnarozeninasvtk1, okno->jENVYBRAN1, okno->Poutfiltr1, okno->Podlevku1, okno->Filtr1,
                 okno->VYBRATVE1, okno->zRUITVBR1, okno->oBRTITVBR1, okno->Porovnnosob1 })
            QVERIFY2(!akce->isEnabled(), qPrintable(akce->objectName()));
        for (QAction* akce : { okno->novosoba1, okno->Upravitdaje1, okno->Zmnitaktulndatum1, okno->Nastaven1,
                 okno->Prradapokyn1, okno->Oprogramu1, okno->Vechnyosoby1 })
            QVERIFY2(akce->isEnabled(), qPrintable(akce->objectName()));
        QVERIFY(!okno->prnarozmenu->isChecked());
        QVERIFY(!QFile::exists(dataFileName));
        QVERIFY(!QFile::exists(settingsFileName));

        // After the working date has been changed the caption is built anew.
        okno->workingDate = testovacidatum(QStringLiteral("5.3.2001"));
        okno->nastavtitulekpodatu();
        QCOMPARE(okno->windowTitle(), QStringLiteral("rodokal (5.3.2001)"));
    }

    // A file of zero bytes is a valid list without persons. The current person then has id 0,
    // which no stored record uses since ids begin at 1.
    void prazdnysoubor()
    {
        tzkusebniokno okno;
        zapissoubor(dataFileName, {});
        QVERIFY(okno.spust());
        QCOMPARE(okno->pocetpolozek(), 0);
        QVERIFY(!okno->Vymazatosobu1->isEnabled());
        QVERIFY(!okno->jENVYBRAN1->isEnabled());
        QCOMPARE(okno->aktosoba.record.id, 0);
    }

    void poradijmen_data()
    {
        QTest::addColumn<bool>("firstNameFirst");
        QTest::addColumn<QStringList>("polozky");
        QTest::newRow("surname first") << false << QStringList { "Adam Petr", "Nováková Jana" };
        QTest::newRow("first name first") << true << QStringList { "Jana Nováková", "Petr Adam" };
    }

    void poradijmen()
    {
        QFETCH(bool, firstNameFirst);
        QFETCH(QStringList, polozky);
        tzkusebniokno okno;
        zapisosoby(janapetr);
        if (firstNameFirst)
            zapisnastaveni({ .firstNameFirst = true });
        QVERIFY(okno.spust());
        QCOMPARE(okno.polozky(), polozky);
        // The first entry is the current person, not the first of the file.
        QCOMPARE(okno->aktosoba.record.id, okno->idpolozky(0));
        QCOMPARE(okno->aktualnipolozka(), 0);
        // The edit field must follow the current person. Surnames first put Adam Petr on top, id
        // 2, so the 1975 date is expected; first names first put Jana on top, id 1, with the 1980
        // date.
        QCOMPARE(okno->datumedit->text(), okno->idpolozky(0) == 1 ? QStringLiteral("5.3.1980") : "1.1.1975");
    }

    // Czech alphabetical order, which a comparison by character codes would miss: č sorts after c,
    // ch is a letter of its own after h, and case does not count. By codes the result would be
    // Chalupa, Cibulka, hora, Čermák.
    void ceskerazeni()
    {
        tzkusebniokno okno;
        zapisosoby({ { .firstName = "Jan", .lastName = "Chalupa" }, { .firstName = "Jan", .lastName = "hora" },
            { .firstName = "Jan", .lastName = "Čermák" }, { .firstName = "Jan", .lastName = "Cibulka" } });
        QVERIFY(okno.spust());
        QCOMPARE(okno.polozky(), (QStringList { "Cibulka Jan", "Čermák Jan", "hora Jan", "Chalupa Jan" }));
    }

    void podleveku_data()
    {
        QTest::addColumn<bool>("oldestFirst");
        QTest::addColumn<std::vector<tpopisosoby>>("persons");
        QTest::addColumn<QStringList>("polozky");
        const std::vector<tpopisosoby> tri = { { .firstName = "A", .lastName = "Osmdesát", .birthDate = "1.1.1980" },
            { .firstName = "B", .lastName = "Sedmdesát", .birthDate = "5.5.1970" }, { .firstName = "C", .lastName = "Bez" } };
        // A person without a birth date counts as older than the rest: Bez stands first from the
        // oldest and last from the youngest.
        QTest::newRow("from the oldest") << true << tri << QStringList { "Bez C", "Sedmdesát B", "Osmdesát A" };
        QTest::newRow("from the youngest") << false << tri << QStringList { "Osmdesát A", "Sedmdesát B", "Bez C" };
        const std::vector<tpopisosoby> xyz = { { .firstName = "X", .lastName = "X", .birthDate = "1.6.1980" },
            { .firstName = "Y", .lastName = "Y", .birthDate = "1.6.1980" },
            { .firstName = "Z", .lastName = "Z", .birthDate = "1.6.1970" } };
        // The expected order is not that of a stable sort, which would give Z, X, Y. Starting from
        // X, Y, Z, exchanging X with the older Z gives Z, Y, X, and the equal dates of Y and X
        // cause no further exchange.
        QTest::newRow("equal dates follow the swaps") << true << xyz << QStringList { "Z Z", "Y Y", "X X" };
    }

    void podleveku()
    {
        QFETCH(bool, oldestFirst);
        QFETCH(std::vector<tpopisosoby>, persons);
        QFETCH(QStringList, polozky);
        tzkusebniokno okno;
        zapisosoby(persons);
        if (!oldestFirst)
            zapisnastaveni({ .oldestFirst = false });
        QVERIFY(okno.spust());
        okno->Podlevku1->trigger();
        QVERIFY(okno->Podlevku1->isChecked());
        QCOMPARE(okno.polozky(), polozky);
        QVERIFY(okno.marked().isEmpty());
        // Back to the alphabetical order.
        okno->Podlevku1->trigger();
        QVERIFY(!okno->Podlevku1->isChecked());
        // A plain string sort yields the alphabetical order here, as the surnames within each set
        // begin with different unaccented letters and stand first in the text. Rows added to
        // podleveku_data() must keep to that.
        QStringList abecedne = polozky;
        abecedne.sort();
        QCOMPARE(okno.polozky(), abecedne);
    }

    void porovnanijenprodve_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("povoleno");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two") << 2 << true;
    }

    void porovnanijenprodve()
    {
        QFETCH(int, count);
        QFETCH(bool, povoleno);
        tzkusebniokno okno;
        // Takes the first count persons. count may not exceed the two in janapetr, or the end
        // iterator would lie past the vector.
        zapisosoby(std::vector<tpopisosoby>(janapetr.begin(), janapetr.begin() + count));
        QVERIFY(okno.spust());
        QCOMPARE(okno->Porovnnosob1->isEnabled(), povoleno);
        QVERIFY(okno->Vymazatosobu1->isEnabled());
    }

    // Marks are positions in the list shown at the moment. Clicks on 1 and 3 mark Beneš and
    // Dvořák; once the list is narrowed to them the same marks read 0 and 1.
    void jenvybrane()
    {
        tzkusebniokno okno;
        zapisosoby(petosob);
        QVERIFY(okno.spust());
        okno.klikni(1);
        okno.klikni(3);
        QCOMPARE(okno.marked(), (QList<int> { 1, 3 }));
        const QString predtim = okno->datumedit->text();

        okno->jENVYBRAN1->trigger();
        QCOMPARE(okno.polozky(), (QStringList { "Beneš Eva", "Dvořák Ota" }));
        QCOMPARE(okno.marked(), (QList<int> { 0, 1 }));
        QVERIFY(okno->jENVYBRAN1->isChecked());
        QVERIFY(!okno->Vechnyosoby1->isChecked());
        QCOMPARE(okno->datumedit->text(), predtim);

        // Chosen again it does nothing, even with a mark taken away.
        okno->zRUITVBR1->trigger();
        // The marks have just been cleared. Narrowing anew would therefore empty the list, as in
        // jenvybranezadna(); the two entries must stay because the view is already on.
        okno->jENVYBRAN1->trigger();
        QCOMPARE(okno->pocetpolozek(), 2);
        QVERIFY(okno->jENVYBRAN1->isChecked());

        okno->Vechnyosoby1->trigger();
        QCOMPARE(okno->pocetpolozek(), 5);
        QVERIFY(okno.marked().isEmpty());
        QVERIFY(okno->Vechnyosoby1->isChecked());
        QVERIFY(!okno->jENVYBRAN1->isChecked());
    }

    // Nothing is marked after the start, so the narrowed list is empty. That differs from having
    // no persons at all: prazdnysoubor() expects the delete command disabled, here it stays
    // enabled.
    void jenvybranezadna()
    {
        tzkusebniokno okno;
        zapisosoby(petosob);
        QVERIFY(okno.spust());
        okno->jENVYBRAN1->trigger();
        QCOMPARE(okno->pocetpolozek(), 0);
        // The menu states stay as they were.
        QVERIFY(okno->Vymazatosobu1->isEnabled());
    }

    // The only-marked view keeps showing its persons over a rebuild: after
    // an edit, a change of the name order, a switch to the age order.
    void jenvybranepresobnovu()
    {
        tzkusebniokno okno;
        zapisosoby(petosob);
        QVERIFY(okno.spust());
        okno->oznacpolozku(4);
        okno->oznacpolozku(1);
        okno->jENVYBRAN1->trigger();
        QCOMPARE(okno.polozky(), (QStringList { "Beneš Eva", "Erben Max" }));

        okno->obnovseznam();
        QCOMPARE(okno.polozky(), (QStringList { "Beneš Eva", "Erben Max" }));
        QVERIFY(okno->jENVYBRAN1->isChecked());

        okno->settings.firstNameFirst = true;
        okno->obnovseznam();
        QCOMPARE(okno.polozky(), (QStringList { "Eva Beneš", "Max Erben" }));

        // Has to be set before the trigger, which sorts with the value found at that time.
        // Youngest first puts Erben, born 1984, before Beneš, born 1981.
        okno->settings.oldestFirst = false;
        okno->Podlevku1->trigger();
        QCOMPARE(okno.polozky(), (QStringList { "Max Erben", "Eva Beneš" }));
    }

    // A delete renumbers the records behind the deleted one; the view must
    // still show the same persons afterwards.
    void jenvybranepovymazani()
    {
        tzkusebniokno okno;
        zapisosoby(petosob);
        QVERIFY(okno.spust());
        okno->oznacpolozku(2);
        okno->oznacpolozku(4);
        okno->jENVYBRAN1->trigger();
        QCOMPARE(okno.polozky(), (QStringList { "Cibulka Ivo", "Erben Max" }));

        // What the delete command does to the file when Beneš (id 2) goes.
        std::vector<tpopisosoby> zbyle = petosob;
        zbyle.erase(zbyle.begin() + 1);
        zapisosoby(zbyle);
        // Renumbering has to come before the rebuild. The shown ids 3 and 5 become 2 and 4; left
        // as they were, id 3 would now mean Dvořák and id 5 nobody in a file of four.
        okno->precislujpovymazani({ 2 });
        okno->obnovseznam();
        QCOMPARE(okno.polozky(), (QStringList { "Cibulka Ivo", "Erben Max" }));
        QCOMPARE(okno->idpolozky(0), 2);
        QCOMPARE(okno->idpolozky(1), 4);
    }

    void zobrazitrezimy()
    {
        tzkusebniokno okno;
        zapisosoby(petosob);
        QVERIFY(okno.spust());
        QVERIFY(okno->Vechnyosoby1->isChecked());

        // Choosing the checked view again neither unchecks it nor rebuilds.
        okno->oznacpolozku(0);
        // The mark serves as a probe: switching to this view drops marks, as jenvybrane() shows,
        // so one that survives means that nothing was rebuilt.
        okno->Vechnyosoby1->trigger();
        QVERIFY(okno->Vechnyosoby1->isChecked());
        QCOMPARE(okno.marked(), QList<int> { 0 });

        okno->Poutfiltr1->trigger();
        QVERIFY(okno->Poutfiltr1->isChecked());
        QVERIFY(!okno->Vechnyosoby1->isChecked());
        QCOMPARE(okno->pocetpolozek(), 5);
        okno->oznacpolozku(2);
        okno->Poutfiltr1->trigger();
        QVERIFY(okno->Poutfiltr1->isChecked());
        QCOMPARE(okno.marked(), QList<int> { 2 });

        // The filter and the only-marked view can be on together.
        okno->jENVYBRAN1->trigger();
        QVERIFY(okno->Poutfiltr1->isChecked());
        QVERIFY(okno->jENVYBRAN1->isChecked());
        QVERIFY(!okno->Vechnyosoby1->isChecked());

        okno->Vechnyosoby1->trigger();
        QVERIFY(okno->Vechnyosoby1->isChecked());
        QVERIFY(!okno->Poutfiltr1->isChecked());
        QVERIFY(!okno->jENVYBRAN1->isChecked());
        QCOMPARE(okno->pocetpolozek(), 5);
    }

    // A damaged file must not stop the program. The 100 stray bytes after the two records do not
    // make up a whole third one, so reading fails there with the two persons already taken in.
    void chybasouboru()
    {
        tzkusebniokno okno;
        zapisosoby(janapetr);
        QByteArray contents = obsahsouboru(dataFileName);
        contents.append(100, 'x');
        zapissoubor(dataFileName, contents);
        tnazpravu box;
        QVERIFY(okno.spust());
        QVERIFY(box.probehlo());
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        QCOMPARE(box.ikona(), QMessageBox::Critical);
        QCOMPARE(box.text(), QStringLiteral("Read beyond end of file."));
        // The entries read before the error stay; the program goes on.
        QCOMPARE(okno->pocetpolozek(), 2);
        QVERIFY(okno->isVisible());
    }

    void prepinacp_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("konci");
        // The switch counts when it is the first argument and in lower case; a further argument
        // after it does not matter.
        QTest::newRow("/p ends") << QStringList { "/p" } << true;
        QTest::newRow("/p and more ends") << QStringList { "/p", "x" } << true;
        QTest::newRow("/P starts") << QStringList { "/P" } << false;
        QTest::newRow("/p second starts") << QStringList { "x", "/p" } << false;
    }

    void prepinacp()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, konci);
        tzkusebniokno okno;
        zapisosoby(janapetr);
        QVERIFY(okno.spust(argumenty));
        QCOMPARE(okno->isVisible(), !konci);
        QCOMPARE(okno->pocetpolozek(), 2);
    }

    // With something to remind: the reminder list comes up once after the
    // start (with /p the program then ends when it is closed).
    void pripominkapospusteni_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("Remind");
        QTest::addColumn<bool>("ukaze");
        QTest::addColumn<bool>("konci");
        QTest::newRow("setting on") << QStringList {} << true << true << false;
        QTest::newRow("setting off") << QStringList {} << false << false << false;
        // With /p the list comes up even though the setting is off; the setting governs ordinary
        // starts.
        QTest::newRow("/p") << QStringList { "/p" } << false << true << true;
    }

    void pripominkapospusteni()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, Remind);
        QFETCH(bool, ukaze);
        QFETCH(bool, konci);
        tzkusebniokno okno;
        // The birthday lies two days after the date in the start caption that startbezsouboru()
        // expects, within the default notice of five days, so there is something to remind.
        zapisosoby({ { .firstName = "Jana", .lastName = "Nováková", .birthDate = "16.12.1980", .remindBirthday = true } });
        zapisnastaveni({ .remindOnStart = Remind });
        bool ukazano = false;
        {
            tnadialog reminders([](QWidget& w) { w.close(); });
            QVERIFY(okno.spust(argumenty));
            ukazano = reminders.probehlo();
        }
        QCOMPARE(ukazano, ukaze);
        QCOMPARE(okno->isVisible(), !konci);
        if (konci)
            return;
        // Not again after another dialog has been closed.
        tnadialogtypu<TAboutBox> oprogramu([](TAboutBox& box) { box.accept(); });
        okno->Oprogramu1->trigger();
        QVERIFY(oprogramu.probehlo());
        // Activating the window again is the moment at which a reminder list tied to activation
        // would return.
        QVERIFY(okno.aktivuj());
        QVERIFY(oprogramu.dismissed().isEmpty());
    }

    // 100,000 persons: the file is read once and both orders are built far
    // below the time a quadratic sort or a read per entry would need.
    void hundredThousandRecords()
    {
        tzkusebniokno okno;
        QByteArray contents;
        contents.reserve(100000 * recordSize);
        for (int i = 0; i < 100000; ++i) {
            // 7919 shares no factor with 100000, so the surname numbers run through 0 to 99999
            // once each in scattered order: 0, 7919, 15838 and, for i = 13, 102947 reduced to
            // 2947. The largest product, about 792 million, still fits a 32-bit int.
            const tpopisosoby p { .firstName = QStringLiteral("Jméno%1").arg(i % 97),
                .lastName = QStringLiteral("Příjmení%1").arg((i * 7919) % 100000) };
            Record z = vytvorzaznam(p, i + 1);
            // Replaces the date with one of 15000 consecutive values from 20000 to 34999; i = 406
            // gives 15022, reduced to 22, hence 20022. Six or seven persons share each value, so
            // the sort by age also meets many ties.
            z.birthDate = 20000 + (i * 37) % 15000;
            contents.append(reinterpret_cast<const char*>(&z), sizeof z);
        }
        zapissoubor(dataFileName, contents);
        QVERIFY(okno.spust());
        QCOMPARE(okno->pocetpolozek(), 100000);

        QElapsedTimer cas;
        cas.start();
        okno->obnovseznam();
        // restart() returns the milliseconds so far and begins again from zero, so the two orders
        // are timed separately and the start of the program is not included.
        const qint64 abecedne = cas.restart();
        okno->Podlevku1->trigger();
        const qint64 podleveku = cas.elapsed();
        qInfo("100,000 persons: alphabetical %lld ms, by age %lld ms", abecedne, podleveku);
        QCOMPARE(okno->pocetpolozek(), 100000);
        QVERIFY(abecedne < 3000);
        QVERIFY(podleveku < 3000);

        // Narrowing the list in one step, as the filter and the only-marked
        // view do; one entry at a time would be quadratic.
        cas.restart();
        okno->VYBRATVE1->trigger();
        okno->jENVYBRAN1->trigger();
        std::vector<bool> kazdedruhe(100000);
        for (size_t i = 0; i < kazdedruhe.size(); i += 2)
            kazdedruhe[i] = true;
        okno->ponechpolozky(kazdedruhe);
        const qint64 zuzeni = cas.elapsed();
        qInfo("100,000 persons: marking all and narrowing %lld ms", zuzeni);
        QCOMPARE(okno->pocetpolozek(), 50000);
        // The marks move along with their entries: everything was marked before, so the first and
        // the last remaining entry still are.
        QVERIFY(okno->jeoznacena(0));
        QVERIFY(okno->jeoznacena(49999));
        QVERIFY(zuzeni < 3000);
    }

    void zavreninicnezapise()
    {
        tzkusebniokno okno;
        zapisosoby(janapetr);
        const QByteArray data = obsahsouboru(dataFileName);
        QVERIFY(okno.spust());
        okno->close();
        QCOMPARE(obsahsouboru(dataFileName), data);
        QVERIFY(!QFile::exists(settingsFileName));
    }

    void nabidka_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("kind");
        // The row takes its name from the menu entry, so a failure tells which one. An empty kind
        // is a plain command, check a checkable one outside an exclusive group, radio a member of
        // such a group.
        const auto line
            = [](const char* menu, const char* polozka, const char* text, const char* shortcut, const char* kind = "") {
                  QTest::newRow(polozka) << menu << polozka << QString::fromUtf8(text) << shortcut << kind;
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

    void nabidka()
    {
        QFETCH(QString, menu);
        QFETCH(QString, polozka);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, kind);
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        auto* nabidka = okno->menuBar()->findChild<QMenu*>(menu);
        QVERIFY(nabidka);
        QAction* akce = nullptr;
        for (QAction* a : nabidka->actions())
            if (a->objectName() == polozka)
                akce = a;
        QVERIFY(akce);
        QCOMPARE(akce->text(), text);
        // shortcut() gives the first key sequence and toString() its language independent form.
        // The second key of informace1 is checked in menulista().
        QCOMPARE(akce->shortcut().toString(), shortcut);
        QCOMPARE(akce->isCheckable(), !kind.isEmpty());
        // isExclusive() is also true for groups that let the checked entry be switched off, so
        // Podlevku1 can count as radio although podleveku() toggles it back.
        const bool radio = akce->actionGroup() && akce->actionGroup()->isExclusive();
        QCOMPARE(radio, kind == QStringLiteral("radio"));
    }

    void menulista()
    {
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        QStringList texts;
        for (QAction* a : okno->menuBar()->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList { "&osoba", "Úpravy", "&Zobrazit", "&Kalendář", "&Funkce", "&Nápověda" }));
        QCOMPARE(okno->informace1->shortcuts(),
            (QList<QKeySequence> { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }));
    }
};

QTEST_MAIN(tst_form1seznam)
#include "tst_form1seznam.moc"
