/*
 * Starts the main window over a few written persons and compares the status bar's labels, found by
 * object name, with the expected Czech texts. The changes go straight to the book or the session,
 * past the menus, so the labels have to follow the data and not the command that changed it.
 * Persons are written before the window starts, because the first count already includes them.
 */
#include "store/addressbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>

// The status bar: the count on the left, the view, the working date and the
// data folder on the right, each right after every change.
class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void countAfterDelete()
    {
        MainWindowFixture window;
        writePersons({ person("Adam", "Zelený"), person("Petr", "Černý"), person("Eva", "Malá") });
        QVERIFY(window.start());
        const auto* summary = window->findChild<QLabel*>(QStringLiteral("souhrn"));
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 3"));
        IdList removed;
        // The label is looked up once and read again after the deletion and the saving, so its
        // text has to change in place: 3 persons, 2 after one is removed, 3 after one is added.
        QVERIFY(!window.book().removePersons({ 2 }, removed).hasWarning());
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 2"));
        Person added;
        added.record = makeRecord(person("Jan", "Novák"), 0);
        window.book().savePerson(added);
        QCOMPARE(summary->text(), QStringLiteral("Zobrazeno 3"));
    }

    void workingDateAndFolder()
    {
        MainWindowFixture window(QDate(2026, 12, 31));
        writePersons({ person("Adam", "Zelený") });
        QVERIFY(window.start());
        const auto* date = window->findChild<QLabel*>(QStringLiteral("pracovnidatum"));
        QCOMPARE(date->text(), QStringLiteral("Pracovní datum 31. 12. 2026"));
        QVERIFY(!date->font().bold());
        // Moving the date from 31. 12. 2026, which the fixture was built with, to 5. 1. 2027 must
        // also turn the label bold.
        window.session().setWorkingDate(Day::fromQDate(QDate(2027, 1, 5)));
        QCOMPARE(date->text(), QStringLiteral("Pracovní datum 5. 1. 2027"));
        QVERIFY(date->font().bold());
        const auto* folder = window->findChild<QLabel*>(QStringLiteral("slozka"));
        QCOMPARE(folder->text(), QDir(window.book().folder()).dirName());
        QCOMPARE(folder->toolTip(), QDir::toNativeSeparators(QDir(window.book().folder()).absolutePath()));
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("filtrstav"))->isVisible());
    }

    // «Konec» closes the window from the first menu.
    void quit()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QCOMPARE(window.action("konec1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(window.trigger("konec1"));
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
