/*
 * Tests deleting persons from the main window, from the question asked to what is left in the data
 * file and the list. A test writes its persons, starts the window, arms an answer to the question
 * and only then triggers the deletion, because the box is modal and holds the trigger until it is
 * answered. The file is checked by its records or byte for byte, and database.tmp must not be left
 * behind.
 */
#include "store/database.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"
#include "support/selhavajicisoubory.h"

#include <QAbstractButton>
#include <QAction>
#include <QListView>
#include <QtTest>

namespace {

// Listed alphabetically as Adamová Jana, Bílý Karel, Cibulka Petr, Dvořák Jan;
// stored in the order of the ids 1..4 below.
const std::vector<tpopisosoby> ctyri
    = { person("Karel", "Bílý"), person("Jana", "Adamová"), person("Jan", "Dvořák"), person("Petr", "Cibulka") };

QStringList jmenavsouboru()
{
    QStringList names;
    std::int32_t id = 0;
    // Ids must run 1, 2, 3 without a gap, so a deletion has to renumber the rest. If the second
    // record had id 3, the result would be the single text «id 3 at 2», and the comparison would
    // fail with it.
    for (const Record& z : readAllRecords()) {
        if (z.id != ++id)
            return { QStringLiteral("id %1 at %2").arg(z.id).arg(id) };
        names << fieldText(z.firstName);
    }
    return names;
}

} // namespace

class tst_deleteosoby : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void otazkane();
    void aktualniosoba();
    void oznaceneosoby();
    void jedinaosoba();
    void selhaninechasouborbeze();
};

void tst_deleteosoby::otazkane()
{
    tzkusebniokno window;
    zapisosoby(ctyri);
    QVERIFY(window.spust());
    window.klikni(2);
    // Taken before the key press: after a No, the file and the list must be as here.
    const QByteArray file = obsahsouboru(dataFileName);
    const QStringList entries = window.entries();

    tnazpravu question(QMessageBox::No);
    QTest::keyClick(window->personList, Qt::Key_Delete);
    QVERIFY(question.probehlo());
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Cibulka Petr?"));
    QCOMPARE(question.title(), QStringLiteral("Rodokal"));
    QCOMPARE(question.icon(), QMessageBox::Question);
    QCOMPARE(obsahsouboru(dataFileName), file);
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.entries(), entries);
    QCOMPARE(window->currentEntry(), 2);
}

void tst_deleteosoby::aktualniosoba()
{
    tzkusebniokno window;
    zapisosoby(ctyri);
    QVERIFY(window.spust());
    // Changed after the list was built and without a rebuild, so row 0 is still Adamová Jana; the
    // question already uses the new name order, and so does the list after the deletion.
    window->settings.firstNameFirst = true;
    window.klikni(0); // Adamová Jana, id 2

    tnazpravu question(QMessageBox::Yes);
    window->deletePersonAction->trigger();
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Jana Adamová?"));
    QCOMPARE(jmenavsouboru(), (QStringList { QStringLiteral("Karel"), QStringLiteral("Jan"), QStringLiteral("Petr") }));
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.entries().size(), 3);
    QVERIFY(!window.entries().contains(QStringLiteral("Jana Adamová")));
    // Every entry still names the person its id stands for.
    for (int i = 0; i < window->entryCount(); ++i) {
        Person o;
        // Ids shift when a record goes: Jan moves from 3 to 2. An entry that kept its old id would
        // load another person here.
        loadPerson(o, window->entryId(i));
        QCOMPARE(window->entryText(o.record), window.entries()[i]);
    }
}

void tst_deleteosoby::oznaceneosoby()
{
    tzkusebniokno window;
    zapisosoby(ctyri);
    QVERIFY(window.spust());
    window->markEntry(1); // Bílý Karel, id 1
    window->markEntry(3); // Dvořák Jan, id 3

    tnazpravu question(QMessageBox::Yes);
    window->deletePersonAction->trigger();
    QCOMPARE(question.text(), QStringLiteral("Vymazat označené záznamy?"));
    // Ids 1 and 3 go; the two left are renumbered from 2 and 4 to 1 and 2.
    QCOMPARE(jmenavsouboru(), (QStringList { QStringLiteral("Jana"), QStringLiteral("Petr") }));
    QCOMPARE(window.entries(), (QStringList { QStringLiteral("Adamová Jana"), QStringLiteral("Cibulka Petr") }));
}

void tst_deleteosoby::jedinaosoba()
{
    tzkusebniokno window;
    zapisosoby({ person("Jana", "Nováková") });
    QVERIFY(window.spust());

    tnazpravu question(QMessageBox::Yes);
    window->deletePersonAction->trigger();
    QCOMPARE(question.text(), QStringLiteral("Vymazat osobu Nováková Jana?"));
    // With the last person gone the file is removed, not left empty.
    QVERIFY(!QFile::exists(dataFileName));
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window->entryCount(), 0);
    QVERIFY(!window->deletePersonAction->isEnabled());
}

void tst_deleteosoby::selhaninechasouborbeze()
{
    tzkusebniokno window;
    zapisosoby(ctyri);
    QVERIFY(window.spust());
    window.klikni(1);
    const QByteArray file = obsahsouboru(dataFileName);
    const QStringList entries = window.entries();

    tselhavajicisoubory disk;
    disk.selhatprejmenovani(true);
    // The error box follows the question: arm for it while answering the question.
    std::optional<tnazpravu> error;
    tnadialogtypu<QMessageBox> question([&](QMessageBox& box) {
        error.emplace();
        box.button(QMessageBox::Yes)->click();
    });
    window->deletePersonAction->trigger();
    QVERIFY(question.probehlo());
    // The optional is still empty if the question never came, so it is tested before use.
    QVERIFY(error && error->probehlo());
    QCOMPARE(error->text(), QStringLiteral("Disk full."));
    QCOMPARE(error->icon(), QMessageBox::Critical);
    QCOMPARE(obsahsouboru(dataFileName), file);
    QVERIFY(!QFile::exists(QStringLiteral("database.tmp")));
    QCOMPARE(window.entries(), entries);
}

QTEST_MAIN(tst_deleteosoby)
#include "tst_deleteosoby.moc"
