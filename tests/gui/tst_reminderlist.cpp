#include "reminders/gui/reminderlistdialog.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(std::vector<PersonSpec>)

// The reminder list: F5, the window "Narozeniny a svátky", and the start-up reminder.
class TestReminderList : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void birthdayInTwoDays();
    void checkFollowsLine();
    void nothingToRemind();
    void dateOrder_data();
    void dateOrder();
    void afterStart();
};

namespace {

QStringList lines(const ReminderListControls& f)
{
    QStringList texts;
    for (int i = 0; i < f.reminderList->count(); ++i)
        texts << f.reminderList->item(i)->text();
    return texts;
}

void selection(const ReminderListControls& f, int line)
{
    const QRect spot = f.reminderList->visualItemRect(f.reminderList->item(line));
    QTest::mouseClick(f.reminderList->viewport(), Qt::LeftButton, {}, spot.center());
}

Record stored(int index)
{
    return currentBook().readAllRecords().at(size_t(index));
}

} // namespace

void TestReminderList::cleanup()
{
    QVERIFY(noWindowLeft());
}

void TestReminderList::birthdayInTwoDays()
{
    MainWindowFixture w;
    writePersons(
        { person("Jan", "Novák", "1.1.1970", "", true, false), person("Eva", "Malá", "16.12.1983", "", true, false) });
    QVERIFY(w.start());

    QString title;
    QStringList texts;
    bool topLineCurrent = false;
    bool checked = false;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        title = dialog.windowTitle();
        texts = lines(f);
        topLineCurrent = f.reminderList->currentRow() == 0 && QApplication::focusWidget() == f.reminderList;
        checked = f.remindAgainCheck->isChecked();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        QTest::keyClick(f.reminderList, Qt::Key_Return);
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);

    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(title, QStringLiteral("Narozeniny a svátky"));
    QCOMPARE(texts, QStringList { "16. prosince Malá Eva 43 let" });
    QVERIFY(topLineCurrent);
    QVERIFY(checked);
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(0).birthdayReminded, 0);

    // Dismissed: the next run has nothing to show.
    const DialogAction noDialog([](QWidget& window) { window.close(); });
    QTest::keyClick(&w.window(), Qt::Key_F5);
    QVERIFY(!noDialog.ran());
}

void TestReminderList::checkFollowsLine()
{
    MainWindowFixture w;
    writePersons({ person("Eva", "Malá", "16.12.1983", "18.12.", true, true),
        person("Jan", "Novák", "15.12.1970", "", true, false) });
    QVERIFY(w.start());

    QStringList texts;
    QList<bool> checkStates;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        texts = lines(f);
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the top line
        selection(f, 1);
        checkStates << f.remindAgainCheck->isChecked();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // unchecked and checked again: not dismissed
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        selection(f, 2);
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the name day
        selection(f, 0);
        checkStates << f.remindAgainCheck->isChecked();
        selection(f, 1);
        checkStates << f.remindAgainCheck->isChecked();
        QTest::keyClick(f.reminderList, Qt::Key_Escape);
    });
    QVERIFY(w.trigger("Pipomenutnarozeninasvtk1"));

    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(texts,
        (QStringList {
            "15. prosince Novák Jan 56 let", "16. prosince Malá Eva 43 let", "18. prosince Malá Eva svátek" }));
    QCOMPARE(checkStates, (QList<bool> { true, false, true }));
    QCOMPARE(stored(0).birthdayReminded, 0);
    QCOMPARE(stored(0).nameDayReminded, 1);
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(1).nameDayReminded, 0);
}

void TestReminderList::nothingToRemind()
{
    MainWindowFixture w;
    // Reminders off, or on but outside the window.
    writePersons({ person("Eva", "Malá", "14.12.1983", "14.12.", false, false),
        person("Jan", "Novák", "20.12.1970", "25.12.", true, true) });
    const QByteArray before = fileBytes(dataFileName);
    QVERIFY(w.start());

    const DialogAction noDialog([](QWidget& window) { window.close(); });
    QVERIFY(w.trigger("Pipomenutnarozeninasvtk1"));
    QVERIFY(!noDialog.ran());
    QCOMPARE(fileBytes(dataFileName), before);
}

void TestReminderList::dateOrder_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<std::vector<PersonSpec>>("persons");
    QTest::addColumn<QStringList>("shown");

    // As text, «2. ledna» would stand before «31. prosince» and «Dnes» last.
    QTest::newRow("today, tomorrow and later across the year's end")
        << QDate(2026, 12, 30)
        << std::vector<PersonSpec> { person("Eva", "Malá", "2.1.1990", "", true, false),
               person("Jan", "Dvořák", "31.12.1970", "", true, false),
               person("Petr", "Novák", "30.12.1980", "", true, false),
               person("Karel", "Adam", "", "30.12.", false, true) }
        << QStringList { "Dnes Adam Karel svátek", "Dnes Novák Petr 46 let", "31. prosince Dvořák Jan 56 let",
               "2. ledna Malá Eva 37 let" };
    // Ties by name; a person's birthday before the name day of the same day.
    QTest::newRow("one day, several persons")
        << QDate(2026, 12, 14)
        << std::vector<PersonSpec> { person("Zdeněk", "Černý", "16.12.2000", "16.12.", true, true),
               person("Ota", "Bílý", "16.12.2001", "", true, false),
               person("Ivo", "Šimek", "15.12.1999", "", true, false) }
        << QStringList { "15. prosince Šimek Ivo 27 let", "16. prosince Bílý Ota 25 let",
               "16. prosince Černý Zdeněk 26 let", "16. prosince Černý Zdeněk svátek" };
}

// The window lists the lines in the order they come, today first, and does
// not sort them again by their text.
void TestReminderList::dateOrder()
{
    QFETCH(QDate, today);
    QFETCH(std::vector<PersonSpec>, persons);
    QFETCH(QStringList, shown);

    MainWindowFixture w(today);
    writePersons(persons);
    QVERIFY(w.start());

    QStringList texts;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        texts = lines(ReminderListControls(dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);
    QVERIFY(listDialog.ran());
    QVERIFY(!listDialog.closedByForce());
    QCOMPARE(texts, shown);
}

void TestReminderList::afterStart()
{
    MainWindowFixture w;
    writePersons({ person("Eva", "Malá", "14.12.1983", "", true, false) });
    Settings settings;
    settings.remindOnStart = true;
    writeFileBytes(settingsFileName, settingsToBytes(settings));

    QStringList texts;
    DialogActionOf<ReminderListDialog> listDialog([&](ReminderListDialog& dialog) {
        const ReminderListControls f(dialog);
        texts = lines(f);
        f.okButton->click();
    });
    QVERIFY(w.start());
    QVERIFY(listDialog.ran());
    QCOMPARE(texts, QStringList { "Dnes Malá Eva 43 let" });
    QVERIFY(w->isVisible());

    // Once only: the window's activation after the list has closed does not bring it back.
    const DialogAction again([](QWidget& window) { window.close(); });
    QApplication::processEvents();
    QVERIFY(!again.ran());
}

QTEST_MAIN(TestReminderList)
#include "tst_reminderlist.moc"
