/*
 * Checks the two ways of finding a person and how they combine with marks, age order, filter, the
 * only-marked view, editing and the summary in the status bar. A test writes the persons, starts
 * the window, sends keys to the list or to the search field, and lets the search settle before it
 * looks at the rows. Two ways of counting meet here: entries() gives the rows the search leaves
 * visible, while the model's currentRow() and id() also count the hidden ones.
 */
#include "editing/gui/persondialog.h"
#include "filter/gui/filterdialog.h"
#include "filter/gui/radiogroup.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

// Alphabetically: Dvořák Ota, Novák Jan, Nováková Jana, Růžička Šimon.
const std::vector<PersonSpec> fourPersons = {
    person("Jan", "Novák", "5.3.1980"),
    person("Ota", "Dvořák", "1.1.1970"),
    person("Jana", "Nováková", "2.2.1985"),
    person("Šimon", "Růžička", "3.3.1990"),
};

// Born 1996, 1997, 2016, 2010 and 1950; the women are Nováková, Malá and Stará.
const std::vector<PersonSpec> fivePersons = {
    person("Jan", "Novák", "1.6.1996"),
    person("Jana", "Nováková", "1.6.1997"),
    person("Petr", "Adam", "1.6.2016"),
    person("Marie", "Malá", "1.6.2010"),
    person("Eva", "Stará", "1.6.1950"),
};

// Brings a started window into the named view; any other name, such as "names", leaves it as it
// is. Failures end in qFatal because QVERIFY would merely return from this helper, and the test
// would go on in the wrong view.
void showView(MainWindowFixture& window, const QString& view)
{
    if (view == u"age" && !window.trigger("Podlevku1"))
        qFatal("The age order could not be chosen");
    if (view != u"women")
        return;
    // The handler has to exist before the menu action is triggered, since the dialog is answered
    // while trigger() is still running. Entry 2 of the group chooses the women.
    DialogActionOf<FilterDialog> women([](FilterDialog& dialog) {
        const FilterDialogControls d(dialog);
        d.sexGroup->setEntry(2);
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    // The order of the condition matters: ran() can tell something only after trigger() has had
    // its turn.
    if (!window.trigger("Filtr1") || !women.ran())
        qFatal("The filter dialog did not open");
}

} // namespace

// Finding a person: typing in the list only moves to an entry, typing in the
// search field narrows the list; neither marks anybody.
class TestPersonSearch : public QObject {
    Q_OBJECT

private slots:
    // Runs between data rows as well, so a dialog left open by one row cannot take the keys meant
    // for the next.
    void cleanup() { QVERIFY(noWindowLeft()); }

    void typingInListMarksNobody_data()
    {
        // The expected row counts hidden entries too: Dvořák is 0, Novák 1, Nováková 2 and Růžička
        // 3, whatever the search shows. The starting row is 0.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("a surname's beginning") << "" << "nov" << 1;
        QTest::newRow("a whole surname") << "" << "novakova" << 1;
        QTest::newRow("another surname") << "" << "dv" << 0;
        QTest::newRow("first letter only") << "" << "r" << 3;
        // A search without a match leaves the current entry where it was.
        QTest::newRow("nothing found") << "" << "xyz" << 0;
        // Typing finds only what the list shows.
        QTest::newRow("an entry the search hides") << "nov" << "r" << 1;
        // "ak" leaves Dvořák, Novák and Nováková visible, so "n" moves from row 0 to row 1. With
        // "r" the match would be Růžička, which is hidden, and the current entry stays on row 0.
        QTest::newRow("among the shown") << "ak" << "n" << 1;
        QTest::newRow("the next one found is hidden") << "ak" << "r" << 0;
        QTest::newRow("Space with every entry hidden") << "xy" << " " << 0;
    }

    void typingInListMarksNobody()
    {
        QFETCH(QString, search);
        QFETCH(QString, typed);
        QFETCH(int, currentRow);
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        // Row 2 is marked as a witness that has to survive everything that follows.
        window.click(2);
        QCOMPARE(window.marked(), QList<int> { 2 });
        // The first click marks row 0 and the second takes the mark away again. What remains is
        // row 0 as the current entry, with the mark on row 2 untouched.
        window.click(0);
        window.click(0);
        QCOMPARE(window.marked(), QList<int> { 2 });
        // When the search hides the current entry, the first visible one takes over: "nov" moves
        // from row 0 to row 1, where the typed "r" then finds nothing.
        window.typeSearch(search);

        window.list()->setFocus();
        QTest::keyClicks(window.list(), typed);
        QCOMPARE(window.marked(), QList<int> { 2 });
        QCOMPARE(window.personList().currentRow(), currentRow);
        // The record must belong to the row the list stands on, so the details and the list cannot
        // drift apart.
        QCOMPARE(window.currentRecord().id, window.personList().id(currentRow));
    }

    void spaceWhileSearching_data()
    {
        // The interval is the time in milliseconds after which Qt takes a key as the start of a
        // new search.
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("currentRow");
        // «>» stands for the arrow down.
        const int longEnough = std::numeric_limits<int>::max();
        // With the largest possible interval a slow machine cannot end the search between two
        // keys. The blank therefore still belongs to the name and marks nobody.
        QTest::newRow("a blank inside a name") << longEnough << "dvorak " << QList<int> {} << 0;
        QTest::newRow("a blank goes on with the search") << longEnough << "nov j" << QList<int> {} << 1;
        // "dv" finds row 0, the arrow moves to row 1 and ends the search, and the blank then marks
        // row 1. A second blank, as in the next row, takes the mark away again.
        QTest::newRow("Space after an arrow key") << longEnough << "dv> " << QList<int> { 1 } << 1;
        QTest::newRow("Space twice after an arrow key") << longEnough << "dv>  " << QList<int> {} << 1;
        QTest::newRow("Space on its own") << longEnough << " " << QList<int> { 0 } << 0;
        // With an interval of 0 the search is over as soon as the key has been handled, so the
        // blank marks the entry that "dv" found.
        QTest::newRow("a search typed long ago") << 0 << "dv " << QList<int> { 0 } << 0;
    }

    // A blank typed while searching belongs to the name; Space marks only
    // when the search is over.
    void spaceWhileSearching()
    {
        QFETCH(int, interval);
        QFETCH(QString, keys);
        QFETCH(QList<int>, marked);
        QFETCH(int, currentRow);
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        // The interval belongs to the whole application. It is put back before the first
        // comparison, because a failing QCOMPARE leaves the function at once and later tests would
        // inherit the changed value.
        const int before = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(interval);
        window.list()->setFocus();
        for (const QChar key : keys) {
            if (key == u'>')
                QTest::keyClick(window.list(), Qt::Key_Down);
            else
                QTest::keyClick(window.list(), key.toLatin1());
        }
        QApplication::setKeyboardInputInterval(before);
        QCOMPARE(window.marked(), marked);
        QCOMPARE(window.personList().currentRow(), currentRow);
        QCOMPARE(window.currentRecord().id, window.personList().id(currentRow));
    }

    void searchFieldNarrows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // These are ids in file order: Novák 1, Dvořák 2, Nováková 3, Růžička 4.
        QTest::addColumn<int>("currentId");
        // Dvořák, current at the start, is hidden by "no", so the first visible person, Novák with
        // id 1, becomes current.
        QTest::newRow("no") << "no" << QStringList { "Novák Jan", "Nováková Jana" } << 1;
        QTest::newRow("without diacritics") << "ruzicka" << QStringList { "Růžička Šimon" } << 4;
        QTest::newRow("first name") << "ota" << QStringList { "Dvořák Ota" } << 2;
        // With nobody visible there is no one to move to, and Dvořák with id 2 stays the current
        // person.
        QTest::newRow("no one") << "xy" << QStringList {} << 2;
    }

    void searchFieldNarrows()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(int, currentId);
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        const QStringList everybody = window.entries();
        // The first row is Dvořák Ota, the second person in the file, which is why the id is 2 and
        // not 1.
        QCOMPARE(window.currentRecord().id, 2);
        QLineEdit* search = window.field("hledani");

        // The shortcut is pressed in the list on purpose: it has to move the focus from there to
        // the search field.
        QTest::keyClick(window.list(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClicks(search, typed);
        // The rows are compared only after the search has settled. After Escape below there is no
        // such wait, so clearing the field has to bring everybody back at once.
        window.settleSearch();
        QCOMPARE(window.entries(), shown);
        QCOMPARE(window.currentRecord().id, currentId);
        QVERIFY(window.marked().isEmpty());

        // One key does three things: it empties the field, shows all rows again and returns the
        // focus to the list.
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QCOMPARE(window.entries(), everybody);
        QCOMPARE(QApplication::focusWidget(), window.list());
        QVERIFY(window.marked().isEmpty());
    }

    // «/» in the list goes to the search field rather than to the keyboard
    // search; the list keeps its rows across a reload while narrowed.
    void slashFocusesSearch()
    {
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        window.list()->setFocus();
        QTest::keyClick(window.list(), Qt::Key_Slash);
        QLineEdit* search = window.field("hledani");
        QCOMPARE(QApplication::focusWidget(), search);
        // Had the slash also landed in the field, the text would be "/novako" and would find
        // nobody.
        QTest::keyClicks(search, QStringLiteral("novako"));
        window.settleSearch();
        QCOMPARE(window.entries(), QStringList { "Nováková Jana" });
        // A reload builds the rows anew, so the search has to be applied to them again without any
        // further typing.
        window.personList().reload();
        QCOMPARE(window.entries(), QStringList { "Nováková Jana" });
        // Both keys belong to the same action; the slash is no special case of the list's key
        // handling alone.
        QCOMPARE(window.action("Hledat1")->shortcuts(),
            (QList<QKeySequence> { QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_Slash) }));
    }

    void summaryInEachView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("searchFirst");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("summary");

        // The same five persons in both orders. By age the oldest comes first: 1950, 1996, 1997,
        // 2010, 2016.
        const QStringList byName { "Adam Petr", "Malá Marie", "Novák Jan", "Nováková Jana", "Stará Eva" };
        const QStringList byAge { "Stará Eva", "Novák Jan", "Nováková Jana", "Malá Marie", "Adam Petr" };
        QTest::newRow("alphabetical") << "names" << false << "" << QStringList {} << byName << "Zobrazeno 5";
        QTest::newRow("alphabetical, two marked") << "names" << false << "" << QStringList { "Malá Marie", "Novák Jan" }
                                                  << byName << "Zobrazeno 5 · označeno 2";
        // The summary gives the number shown, and the total as well once something narrows the
        // list: 2 of 5 here.
        QTest::newRow("alphabetical, searched") << "names" << false << "nov" << QStringList {}
                                                << QStringList { "Novák Jan", "Nováková Jana" } << "Zobrazeno 2 z 5";
        QTest::newRow("age order") << "age" << false << "" << QStringList {} << byAge << "Zobrazeno 5";
        // "ov" stands in the middle of Novák and Nováková, so the search looks inside names and
        // not just at their beginning.
        QTest::newRow("age order, searched and marked")
            << "age" << false << "ov" << QStringList { "Nováková Jana" } << QStringList { "Novák Jan", "Nováková Jana" }
            << "Zobrazeno 2 z 5 · označeno 1";
        // The rows move under the search; the hidden ones must move with them.
        QTest::newRow("searched, then age order, some hidden")
            << "age" << true << "ar" << QStringList {} << QStringList { "Stará Eva", "Malá Marie" }
            << "Zobrazeno 2 z 5";
        QTest::newRow("filter") << "women" << false << "" << QStringList {}
                                << QStringList { "Malá Marie", "Nováková Jana", "Stará Eva" }
                                << "Zobrazeno 3 z 5 · filtr zapnut";
        // The total stays that of the whole file: the filter leaves 3 of 5 and the search then 1,
        // which reads as 1 of 5 and not 1 of 3.
        QTest::newRow("filter, searched and marked") << "women" << false << "nov" << QStringList { "Nováková Jana" }
                                                     << QStringList { "Nováková Jana" }
                                                     << "Zobrazeno 1 z 5 · označeno 1 · filtr zapnut";
    }

    void summaryInEachView()
    {
        QFETCH(QString, view);
        QFETCH(bool, searchFirst);
        QFETCH(QString, search);
        QFETCH(QStringList, clicked);
        QFETCH(QStringList, shown);
        QFETCH(QString, summary);

        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        QLineEdit* searchEdit = window.field("hledani");
        // The same text is typed either before or after the view changes, because each order takes
        // a different path: here the rows are rearranged while some are already hidden.
        if (searchFirst) {
            QTest::keyClicks(searchEdit, search);
            window.settleSearch();
        }
        showView(window, view);
        // Choosing the view may have opened a dialog, so the main window is made active again
        // before keys are sent to it.
        QVERIFY(window.activate());
        if (!searchFirst) {
            QTest::keyClicks(searchEdit, search);
            window.settleSearch();
        }
        // Clicks come last and count within the visible rows. A name in clicked must therefore be
        // among those shown, or indexOf would return -1.
        for (const QString& name : clicked)
            window.click(int(window.entries().indexOf(name)));
        QCOMPARE(window.entries(), shown);
        QCOMPARE(control<QLabel>(window.window(), "souhrn")->text(), summary);
    }

    void editedPersonUnderSearch_data()
    {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("shownAfterAdding");
        // The entry keeps the place the search gave it until the list's rows
        // change; then the search judges its new name.
        QTest::newRow("still found") << "Novotný" << QStringList { "Nováková Jana", "Novotný Jan" }
                                     << QStringList { "Nováková Jana", "Novotný Jan" };
        // "Nohák" no longer contains "nov", yet it sorts before Nováková, so the entry keeps its
        // row and stays visible until a person is added.
        QTest::newRow("no longer found, in its place")
            << "Nohák" << QStringList { "Nohák Jan", "Nováková Jana" } << QStringList { "Nováková Jana" };
        // "Nowak" sorts after Nováková, so the entry moves down one row and still stays visible
        // for the time being.
        QTest::newRow("no longer found, moved")
            << "Nowak" << QStringList { "Nováková Jana", "Nowak Jan" } << QStringList { "Nováková Jana" };
    }

    void editedPersonUnderSearch()
    {
        QFETCH(QString, lastName);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, shownAfterAdding);
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        window.typeSearch(QStringLiteral("nov"));
        // "nov" hides Dvořák, so Novák Jan with id 1 is current and is the one edited below.
        QCOMPARE(window.currentRecord().id, 1);
        QVERIFY(window.activate());
        {
            // Each handler lives in its own block. Both wait for the same type of dialog, so the
            // first must be gone before the second person dialog opens.
            DialogActionOf<PersonDialog> dialog([&](PersonDialog& d) {
                const PersonDialogControls controls(d);
                controls.lastNameEdit->setText(lastName);
                QTest::mouseClick(controls.okButton, Qt::LeftButton);
            });
            QVERIFY(window.trigger("Upravitdaje1"));
            QVERIFY(dialog.ran());
        }
        QCOMPARE(window.entries(), shown);
        // A new name may move the entry, but the edited person stays current.
        QCOMPARE(window.currentRecord().id, 1);

        QVERIFY(window.activate());
        {
            // "Zach Karel" does not match "nov" and so never shows up in the expected rows. Adding
            // him only makes the rows change, upon which the search judges the edited name.
            DialogActionOf<PersonDialog> dialog([](PersonDialog& d) {
                const PersonDialogControls controls(d);
                controls.firstNameEdit->setText(QStringLiteral("Karel"));
                controls.lastNameEdit->setText(QStringLiteral("Zach"));
                QTest::mouseClick(controls.okButton, Qt::LeftButton);
            });
            QVERIFY(window.trigger("novosoba1"));
            QVERIFY(dialog.ran());
        }
        QCOMPARE(window.entries(), shownAfterAdding);
    }

    void keysFromHiddenCurrentEntry_data()
    {
        // A key of 0 means that no key is pressed after the list gets the focus.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("current");
        // By age: Stará Eva, Novák Jan (current, hidden), Nováková Jana
        // (hidden), Malá Marie, Adam Petr (hidden).
        QTest::newRow("none, the list only gets the focus") << 0 << "Novák Jan";
        // From Novák in row 1 the arrow has to skip the hidden Nováková in row 2 and stop at Malá
        // in row 3.
        QTest::newRow("down") << int(Qt::Key_Down) << "Malá Marie";
        QTest::newRow("up") << int(Qt::Key_Up) << "Stará Eva";
        QTest::newRow("home") << int(Qt::Key_Home) << "Stará Eva";
    }

    // A reload under the search makes the first person of the file current
    // whether the search finds it or not; the keys move from where it stands.
    void keysFromHiddenCurrentEntry()
    {
        QFETCH(int, key);
        QFETCH(QString, current);
        MainWindowFixture window;
        writePersons(fivePersons);
        QVERIFY(window.start());
        QLineEdit* search = window.field("hledani");
        QTest::keyClicks(search, QStringLiteral("ar"));
        window.settleSearch();
        // Changing the order reloads the list, which makes Novák Jan with id 1 current although
        // "ar" does not find him.
        QVERIFY(window.trigger("Podlevku1"));
        QCOMPARE(window.entries(), (QStringList { "Stará Eva", "Malá Marie" }));
        QCOMPARE(window.currentRecord().id, 1);

        search->setFocus();
        // Tab brings the focus from the search field to the list. Gaining the focus must not move
        // the current entry, even when that entry is hidden.
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.list());
        if (key != 0)
            QTest::keyClick(window.list(), Qt::Key(key));
        // This row counts hidden entries, so the name is read from the model and not from
        // entries(), which would give a different person.
        const int row = window.personList().currentRow();
        QCOMPARE(window.personList().data(window.personList().index(row)).toString(), current);
        QCOMPARE(window.currentRecord().id, window.personList().id(row));
    }

    // The status bar tells what the list shows after each step.
    void summaryFollowsList()
    {
        MainWindowFixture window;
        writePersons(fourPersons);
        QVERIFY(window.start());
        const QLabel* summary = control<QLabel>(window.window(), "souhrn");
        // With nothing narrowed and nobody marked, the summary is just the number of persons.
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 4"));
        window.click(1);
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 4 · označeno 1"));
        window.typeSearch(QStringLiteral("no"));
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 2 z 4 · označeno 1"));
        QVERIFY(window.activate());
        // The search for "no" is still on here, but the view is not named by it: one marked person
        // of four remains and the view adds its own part at the end.
        QVERIFY(window.trigger("jENVYBRAN1"));
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 1 z 4 · označeno 1 · jen vybrané"));
        window.field("hledani")->setFocus();
        // Clearing the search changes nothing in the text, because the view of marked persons
        // alone already keeps the list at one row.
        QTest::keyClick(window.field("hledani"), Qt::Key_Escape);
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 1 z 4 · označeno 1 · jen vybrané"));
        // The click takes away the last mark. The count of marks disappears, yet the person stays
        // listed, since the view is not rebuilt when a mark changes.
        window.click(0);
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 1 z 4 · jen vybrané"));
    }
};

// QTEST_MAIN supplies the QApplication that the focus checks and the keyboard interval rely on.
QTEST_MAIN(TestPersonSearch)
#include "tst_personsearch.moc"
