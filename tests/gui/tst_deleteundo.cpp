/*
 * Deletes persons through the menu action and then uses or loses the offer to undo it. The first
 * test takes the file's bytes, the index rows and the current id before the delete, presses the
 * button in the message bar and expects the same state again. The second stores another person
 * after a delete and expects the bar to disappear.
 */
#include "store/addressbook.h"
#include "support/currentbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// A delete from the window can be undone from the message above the list:
// the file and the identity index come back as they were before it.
class TestDeleteUndo : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void undo_data()
    {
        QTest::addColumn<QList<int>>("marked"); // lines of the list
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("message");
        // By name: Černý Petr (2), Malá Eva (3), Novák Jan (4), Zelený Adam (1)
        QTest::newRow("the current person") << QList<int> {} << 2 << "Smazáno: Novák Jan.";
        QTest::newRow("two marked") << QList<int> { 0, 3 } << 1 << "Smazáno: Černý Petr, Zelený Adam.";
    }

    void undo()
    {
        QFETCH(QList<int>, marked);
        QFETCH(int, current);
        QFETCH(QString, message);
        MainWindowFixture window;
        writePersons({ person("Adam", "Zelený", "1.1.1950"), person("Petr", "Černý", "2.2.1960", "29.6."),
            person("Eva", "Malá"), person("Jan", "Novák", "3.3.1970") });
        QVERIFY(window.start());
        const QByteArray before = fileBytes(QStringLiteral("database.dat"));
        // The rows are sorted here and after the undo, so the comparison is about their contents
        // and not the order in which the index returns them.
        auto rowsBefore = window.book().indexRows();
        std::sort(rowsBefore.begin(), rowsBefore.end());
        for (const int line : marked)
            window.personList().mark(line);
        window.personList().selectRow(current);
        const std::int32_t currentId = window.currentRecord().id;

        MessageBoxAnswer question(QMessageBox::Yes);
        QVERIFY(window.trigger("Vymazatosobu1"));
        QVERIFY(question.ran());
        // Without marks the current person alone goes, 4 - max(1, 0) = 3; with two marks 4 - 2 = 2
        // remain.
        QCOMPARE(window.personList().count(), 4 - std::max<int>(1, int(marked.size())));
        auto* bar = window->findChild<QWidget*>(QStringLiteral("zprava"));
        QVERIFY(bar->isVisible());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("zpravatext"))->text(), message);

        auto* undo = window->findChild<QPushButton*>(QStringLiteral("zpravatlacitko"));
        QCOMPARE(undo->text(), QStringLiteral("Vrátit zpět"));
        undo->click();
        QVERIFY(!bar->isVisible());
        // Compared byte for byte, so the persons must return to their old places and ids, not be
        // appended at the end.
        QCOMPARE(fileBytes(QStringLiteral("database.dat")), before);
        auto rowsAfter = window.book().indexRows();
        std::sort(rowsAfter.begin(), rowsAfter.end());
        QCOMPARE(rowsAfter, rowsBefore);
        QCOMPARE(window.entries(), (QStringList { "Černý Petr", "Malá Eva", "Novák Jan", "Zelený Adam" }));
        // Only in the row without marks was the current person deleted, so there the undo has to
        // make the same id current again.
        if (marked.isEmpty())
            QCOMPARE(window.currentRecord().id, currentId);
    }

    // The next change takes the offer away: an undo then could bring back a
    // file the user has changed since.
    void goneAfterNextChange()
    {
        MainWindowFixture window;
        writePersons({ person("Adam", "Zelený"), person("Petr", "Černý") });
        QVERIFY(window.start());
        MessageBoxAnswer question(QMessageBox::Yes);
        QVERIFY(window.trigger("Vymazatosobu1"));
        auto* bar = window->findChild<QWidget*>(QStringLiteral("zprava"));
        // Without this check the last one would also pass if the bar had never been shown.
        QVERIFY(bar->isVisible());
        Person added;
        added.record = makeRecord(person("Jan", "Novák"), 0);
        // Saved through the book and not by a command of the window, so the bar has to follow
        // changes of the book itself.
        window.book().savePerson(added);
        QVERIFY(!bar->isVisible());
    }
};

QTEST_MAIN(TestDeleteUndo)
#include "tst_deleteundo.moc"
