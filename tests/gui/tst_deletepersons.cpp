/*
 * Runs the window's delete command by key or menu action, answers its question, and checks the
 * question's text, the data file and the list against what was there before. A test creates the
 * window fixture, writes its persons and only then starts the window, so the list is filled from
 * that file. The object that answers the modal box has to exist before the command is triggered,
 * because the trigger returns only once the box is closed. Snapshots of the file and the entries
 * are taken just before the command, so a difference can come only from it.
 */
#include "store/database.h"
#include "support/currentbook.h"
#include "session/listorder.h"
#include "support/failingfilesystem.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

namespace {

// Listed alphabetically as Adamová Jana, Bílý Karel, Cibulka Petr, Dvořák Jan;
// stored in the order of the ids 1..4 below.
const std::vector<PersonSpec> fourPersons
    = { person("Karel", "Bílý"), person("Jana", "Adamová"), person("Jan", "Dvořák"), person("Petr", "Cibulka") };

// Returns the first names in stored order and checks on the way that the ids run 1, 2, 3 without a
// gap. On a mismatch the list holds one text such as "id 3 at 2", so the caller's comparison fails
// and its message shows where the numbering broke.
QStringList namesInFile()
{
    QStringList names;
    std::int32_t id = 0;
    for (const Record& record : currentBook().readAllRecords()) {
        if (record.id != ++id)
            return { QStringLiteral("id %1 at %2").arg(record.id).arg(id) };
        names << fieldText(record.firstName);
    }
    return names;
}

} // namespace

class TestDeletePersons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, so a window left open is reported
    // where it arose and not in a later test.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void answeringNoKeepsAll();
    void questionNamesWhoGoes_data();
    void questionNamesWhoGoes();
    void deletesCurrentPerson();
    void deletesMarkedPersons();
    void deletingOnlyPersonEmptiesList();
    void failureLeavesFileWhole();
};

void TestDeletePersons::answeringNoKeepsAll()
{
    MainWindowFixture window;
    writePersons(fourPersons);
    QVERIFY(window.start());
    // Lines count from 0 in the alphabetical list, so this is Cibulka Petr, whom the question must
    // name.
    window.click(2);
    const QByteArray file = fileBytes(dataFileName);
    const QStringList entries = window.entries();

    MessageBoxAnswer question(QMessageBox::No);
    QTest::keyClick(window.list(), Qt::Key_Delete);
    QVERIFY(question.ran());
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Cibulka Petr?"));
    QCOMPARE(question.title(), QStringLiteral("Rodokal"));
    QCOMPARE(question.icon(), QMessageBox::Question);
    QCOMPARE(fileBytes(dataFileName), file);
    // A refused delete must not leave a half-done copy beside the data file either.
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.entries(), entries);
    QCOMPARE(window.personList().currentRow(), 2);
}

void TestDeletePersons::questionNamesWhoGoes_data()
{
    // Lines to click, counted from 0 by name: Adamová 0, Bílý 1, Cibulka 2, Dvořák 3, Erben 4,
    // Fiala 5, Gott 6.
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<bool>("markAll");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultButton");

    // One mark deletes the current person, as the question says.
    QTest::newRow("one marked, another current")
        << QList<int> { 2 } << false << "" << "Vymazat osobu Dvořák Jan?" << "&Yes";
    // Clicked as 3, then 1, yet named in list order: Bílý comes before Dvořák.
    QTest::newRow("two marked") << QList<int> { 3, 1 } << false << ""
                                << "Vymazat 2 označené osoby?\n\nBílý Karel\nDvořák Jan" << "&No";
    // Czech uses «označené osoby» for two to four and «označených osob» from five up, so this row
    // and the next cover both forms.
    QTest::newRow("four marked") << QList<int> { 0, 1, 2, 3 } << false << ""
                                 << "Vymazat 4 označené osoby?\n\nAdamová Jana\nBílý Karel\nCibulka Petr\nDvořák Jan"
                                 << "&No";
    // At most five names are written out; of seven persons the last line counts the other 7 - 5 =
    // 2.
    QTest::newRow("all seven, five by name")
        << QList<int> {} << true << ""
        << "Vymazat 7 označených osob?\n\nAdamová Jana\nBílý Karel\nCibulka Petr\nDvořák Jan\nErben Max\n… a další 2"
        << "&No";
    // A mark the search hides still counts, and the question names it.
    QTest::newRow("marked, then hidden by the search")
        << QList<int> { 1, 5 } << false << "fia" << "Vymazat 2 označené osoby?\n\nBílý Karel\nFiala Eva" << "&No";
}

// The question says how many go and who, before anything is deleted; with
// more than one person «Ne» is the default, so a hasty Enter costs nobody.
void TestDeletePersons::questionNamesWhoGoes()
{
    QFETCH(QList<int>, clicked);
    QFETCH(bool, markAll);
    QFETCH(QString, search);
    QFETCH(QString, text);
    QFETCH(QString, defaultButton);

    MainWindowFixture window;
    writePersons({ person("Karel", "Bílý"), person("Jana", "Adamová"), person("Jan", "Dvořák"),
        person("Petr", "Cibulka"), person("Ivo", "Gott"), person("Eva", "Fiala"), person("Max", "Erben") });
    QVERIFY(window.start());
    for (const int line : clicked)
        window.click(line);
    if (markAll)
        QVERIFY(window.trigger("VYBRATVE1"));
    // The arrow key moves the current entry and leaves the marks.
    QTest::keyClick(window.list(), Qt::Key_Down);
    // Typed last, because the clicked line numbers are those of the full list; "fia" leaves only
    // Fiala Eva to be seen.
    window.typeSearch(search);
    const QByteArray file = fileBytes(dataFileName);

    MessageBoxAnswer question(QMessageBox::No);
    QVERIFY(window.trigger("Vymazatosobu1"));
    QVERIFY(question.ran());
    QCOMPARE(question.text(), text);
    QCOMPARE(question.defaultButton(), defaultButton);
    QCOMPARE(fileBytes(dataFileName), file);
    // Seven is expected in the row with a search too, so this is not the number of entries left
    // visible.
    QCOMPARE(window.personList().count(), 7);
}

void TestDeletePersons::deletesCurrentPerson()
{
    MainWindowFixture window;
    writePersons(fourPersons);
    QVERIFY(window.start());
    // As the settings command does when the name order changes.
    window.session().setSettings({ .firstNameFirst = true });
    window.personList().reload();
    window.click(1); // Jan Dvořák, Jana Adamová (id 2), Karel Bílý, Petr Cibulka

    MessageBoxAnswer question(QMessageBox::Yes);
    QVERIFY(window.trigger("Vymazatosobu1"));
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Jana Adamová?"));
    QCOMPARE(question.defaultButton(), QStringLiteral("&Yes"));
    // This also proves the renumbering: with id 2 gone, Jan moves from id 3 to 2 and Petr from 4
    // to 3.
    QCOMPARE(namesInFile(), (QStringList { QStringLiteral("Karel"), QStringLiteral("Jan"), QStringLiteral("Petr") }));
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.entries().size(), 3);
    QVERIFY(!window.entries().contains(QStringLiteral("Jana Adamová")));
    // Every entry still names the person its id stands for.
    for (int i = 0; i < window.personList().count(); ++i) {
        Person stored;
        // An entry that kept its old id would load the wrong person: Jan's former id 3 now belongs
        // to Petr.
        currentBook().loadPerson(stored, window.personList().id(i));
        QCOMPARE(entryText(stored.record, true), window.entries()[i]);
    }
}

void TestDeletePersons::deletesMarkedPersons()
{
    MainWindowFixture window;
    writePersons(fourPersons);
    QVERIFY(window.start());
    window.personList().mark(1); // Bílý Karel, id 1
    window.personList().mark(3); // Dvořák Jan, id 3

    MessageBoxAnswer question(QMessageBox::Yes);
    QVERIFY(window.trigger("Vymazatosobu1"));
    QCOMPARE(question.text(), QStringLiteral("Vymazat 2 označené osoby?\n\nBílý Karel\nDvořák Jan"));
    QCOMPARE(question.defaultButton(), QStringLiteral("&No"));
    // Ids shift while persons go. If id 1 were removed first and id 3 after it without allowing
    // for the shift, the second removal would hit Petr and leave Jan.
    QCOMPARE(namesInFile(), (QStringList { QStringLiteral("Jana"), QStringLiteral("Petr") }));
    QCOMPARE(window.entries(), (QStringList { QStringLiteral("Adamová Jana"), QStringLiteral("Cibulka Petr") }));
}

void TestDeletePersons::deletingOnlyPersonEmptiesList()
{
    MainWindowFixture window;
    writePersons({ person("Jana", "Nováková") });
    QVERIFY(window.start());

    MessageBoxAnswer question(QMessageBox::Yes);
    // Nothing is clicked first: the only person is already the current one after the start.
    QVERIFY(window.trigger("Vymazatosobu1"));
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Nováková Jana?"));
    // With the last person gone the data file itself is removed, not kept as an empty one.
    QVERIFY(!QFile::exists(dataFileName));
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.personList().count(), 0);
    QVERIFY(!window.action("Vymazatosobu1")->isEnabled());
}

void TestDeletePersons::failureLeavesFileWhole()
{
    MainWindowFixture window;
    writePersons(fourPersons);
    QVERIFY(window.start());
    window.click(1);
    const QByteArray file = fileBytes(dataFileName);
    const QStringList entries = window.entries();

    // Installed after the persons are written and the window has started, so the failure meets the
    // delete and not the preparation.
    FailingFileSystem disk;
    disk.failRenames(true);
    // The error box follows the question.
    MessageBoxes boxes({ QMessageBox::Yes, QMessageBox::Ok });
    QVERIFY(window.trigger("Vymazatosobu1"));
    // The size is compared first because a failed comparison leaves the function, which keeps the
    // indexes 0 and 1 below in range.
    QCOMPARE(boxes.shown().size(), 2);
    QCOMPARE(boxes.shown()[0].icon, QMessageBox::Question);
    QCOMPARE(boxes.shown()[1].text, QStringLiteral("Disk je plný."));
    QCOMPARE(boxes.shown()[1].icon, QMessageBox::Critical);
    QCOMPARE(fileBytes(dataFileName), file);
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    // The list must not run ahead of the file: the person stays listed when the delete could not
    // be stored.
    QCOMPARE(window.entries(), entries);
}

QTEST_MAIN(TestDeletePersons)
#include "tst_deletepersons.moc"
