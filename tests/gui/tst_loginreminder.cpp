#include "calendar/clock.h"
#include "support/currentbook.h"
#include "reminders/gui/loginreminder.h"
#include "reminders/gui/reminderlistdialog.h"
#include "store/database.h"
#include "support/gui/dialogs.h"
#include "support/persons.h"
#include "support/workingdirectory.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QtTest>

// "/p": the reminders at login, without the main window.
class TestLoginReminder : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setSystemDateSource([] { return QDate(2026, 12, 14); });
    }
    void cleanup()
    {
        setSystemDateSource({});
        QVERIFY(noWindowLeft());
    }

    void onlyFirstArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("remindsOnly");
        QTest::newRow("/p") << QStringList { "/p" } << true;
        QTest::newRow("/p and more") << QStringList { "/p", "x" } << true;
        QTest::newRow("/P is no switch") << QStringList { "/P" } << false;
        QTest::newRow("/p second") << QStringList { "x", "/p" } << false;
        QTest::newRow("nothing") << QStringList {} << false;
    }

    void onlyFirstArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, remindsOnly);
        QCOMPARE(isLoginReminderStart(arguments), remindsOnly);
    }

    void remindsWithoutMainWindow_data()
    {
        QTest::addColumn<bool>("withPersons");
        QTest::addColumn<bool>("remindBirthday");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::newRow("no data file") << false << false << QStringList {};
        QTest::newRow("nothing switched on") << true << false << QStringList {};
        QTest::newRow("a birthday tomorrow") << true << true << QStringList { "15. prosince Malá Eva 43 let" };
    }

    void remindsWithoutMainWindow()
    {
        QFETCH(bool, withPersons);
        QFETCH(bool, remindBirthday);
        QFETCH(QStringList, expectedLines);
        const WorkingDirectory folder;
        if (withPersons)
            writePersons(
                { person("Eva", "Malá", "15.12.1983", "", remindBirthday), person("Jan", "Novák", "1.1.1970") });

        QList<QStringList> notifications;
        QStringList shownLines;
        bool mainWindowSeen = true;
        DialogActionOf<ReminderListDialog> window([&](ReminderListDialog& dialog) {
            mainWindowSeen = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                mainWindowSeen = mainWindowSeen || (qobject_cast<QMainWindow*>(w) && w->isVisible());
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("priposobylist"));
            for (int i = 0; list && i < list->count(); ++i)
                shownLines.append(list->item(i)->text());
            dialog.accept();
        });
        remindAtLogin(currentBook(), [&](const QStringList& lines) { notifications.append(lines); });

        QCOMPARE(window.ran(), !expectedLines.isEmpty());
        QCOMPARE(shownLines, expectedLines);
        if (expectedLines.isEmpty()) {
            QVERIFY(notifications.isEmpty());
            return;
        }
        QVERIFY(!mainWindowSeen);
        QCOMPARE(notifications, QList<QStringList> { expectedLines });
    }
};

QTEST_MAIN(TestLoginReminder)
#include "tst_loginreminder.moc"
