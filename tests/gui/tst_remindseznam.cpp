/*
 * Opens the reminder list by F5, by the menu, at start-up and by "/p", and checks its lines and
 * what closing it writes to the data file. The expected texts rest on a current date of 14
 * December 2026: a birth on 14.12.1983 reads "Dnes" and 43 years. Each test writes its persons
 * before the start and installs the object that answers the list before the step that opens it,
 * because that step returns only once the list has closed. Unchecking the box of a line dismisses
 * that one reminder.
 */
#include "reminders/gui/reminderlistdialog.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The reminder list: F5, the window "Narozeniny a svátky", the start-up reminder and "/p".
class tst_remindseznam : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void narozeninyzadvadny();
    void zaskrtnutisledujeradek();
    void nicknepripomenuti();
    void popusteni();
    void parametrp_data();
    void parametrp();
};

namespace {

// The texts are copied while the dialog is open, so they can be compared after it has closed.
QStringList lines(const ReminderListDialog& f)
{
    QStringList texts;
    for (int i = 0; i < f.reminderList->count(); ++i)
        texts << f.reminderList->item(i)->text();
    return texts;
}

// Selects with a real click in the viewport, so the dialog reacts to the change of line as it does
// for a user. The line must exist, since item() gives null beyond the end.
void selection(ReminderListDialog& f, int line)
{
    const QRect misto = f.reminderList->visualItemRect(f.reminderList->item(line));
    QTest::mouseClick(f.reminderList->viewport(), Qt::LeftButton, {}, misto.center());
}

// Index in the order the persons were written, which differs from the order of lines in the list.
// at() throws on an index past the end instead of reading beyond the records.
Record stored(int index)
{
    return readAllRecords().at(size_t(index));
}

} // namespace

void tst_remindseznam::cleanup()
{
    QVERIFY(!QApplication::activeModalWidget());
}

// The birthday lies two days ahead, on 16 December. The one on 1 January is too far off, so the
// list has a single line although both persons have the reminder on.
void tst_remindseznam::narozeninyzadvadny()
{
    tzkusebniokno w;
    zapisosoby(
        { person("Jan", "Novák", "1.1.1970", "", true, false), person("Eva", "Malá", "16.12.1983", "", true, false) });
    QVERIFY(w.spust());

    QString title;
    QStringList texts;
    bool horniradek = false;
    bool checked = false;
    tnadialogtypu<ReminderListDialog> seznam([&](ReminderListDialog& f) {
        title = f.windowTitle();
        texts = lines(f);
        horniradek = f.reminderList->currentRow() == 0 && QApplication::focusWidget() == f.reminderList;
        checked = f.remindAgainCheck->isChecked();
        // The box starts checked, meaning "remind again". One click unchecks it, and Return then
        // closes the list and stores the dismissal.
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        QTest::keyClick(f.reminderList, Qt::Key_Return);
    });
    QTest::keyClick(&w.window(), Qt::Key_F5);

    QVERIFY(seznam.probehlo());
    QVERIFY(!seznam.zavrenonasilim());
    QCOMPARE(title, QStringLiteral("Narozeniny a svátky"));
    QCOMPARE(texts, QStringList { "16. prosince Malá Eva 43 let" });
    QVERIFY(horniradek);
    QVERIFY(checked);
    QCOMPARE(stored(1).birthdayReminded, 1);
    // The person who was not listed must not be marked as dismissed.
    QCOMPARE(stored(0).birthdayReminded, 0);

    // Dismissed: the next run has nothing to show.
    const tnadialog zadnydialog([](QWidget& window) { window.close(); });
    QTest::keyClick(&w.window(), Qt::Key_F5);
    QVERIFY(!zadnydialog.probehlo());
}

// Follows the check box from line to line. The lines are ordered by date and not by person: Jan on
// the 15th comes before Eva on the 16th, and Eva's name day on the 18th has a line of its own.
void tst_remindseznam::zaskrtnutisledujeradek()
{
    tzkusebniokno w;
    zapisosoby({ person("Eva", "Malá", "16.12.1983", "18.12.", true, true),
        person("Jan", "Novák", "15.12.1970", "", true, false) });
    QVERIFY(w.spust());

    QStringList texts;
    QList<bool> stavy;
    tnadialogtypu<ReminderListDialog> seznam([&](ReminderListDialog& f) {
        texts = lines(f);
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the top line
        selection(f, 1);
        stavy << f.remindAgainCheck->isChecked();
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // unchecked and checked again: not dismissed
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton);
        selection(f, 2);
        QTest::mouseClick(f.remindAgainCheck, Qt::LeftButton); // dismiss the name day
        selection(f, 0);
        stavy << f.remindAgainCheck->isChecked();
        selection(f, 1);
        stavy << f.remindAgainCheck->isChecked();
        // Escape closes the list as well, and the dismissals are still stored, as the checks on
        // the file below show.
        QTest::keyClick(f.reminderList, Qt::Key_Escape);
    });
    w->remindersAction->trigger();

    QVERIFY(seznam.probehlo());
    QVERIFY(!seznam.zavrenonasilim());
    QCOMPARE(texts,
        (QStringList {
            "15. prosince Novák Jan 56 let", "16. prosince Malá Eva 43 let", "18. prosince Malá Eva svátek" }));
    QCOMPARE(stavy, (QList<bool> { true, false, true }));
    QCOMPARE(stored(0).birthdayReminded, 0);
    QCOMPARE(stored(0).nameDayReminded, 1);
    QCOMPARE(stored(1).birthdayReminded, 1);
    QCOMPARE(stored(1).nameDayReminded, 0);
}

// Eva's dates are today but switched off. Jan's are switched on but six and eleven days ahead,
// while the test above still lists a date four days ahead.
void tst_remindseznam::nicknepripomenuti()
{
    tzkusebniokno w;
    // Reminders off, or on but outside the window.
    zapisosoby({ person("Eva", "Malá", "14.12.1983", "14.12.", false, false),
        person("Jan", "Novák", "20.12.1970", "25.12.", true, true) });
    const QByteArray pred = obsahsouboru(dataFileName);
    QVERIFY(w.spust());

    const tnadialog zadnydialog([](QWidget& window) { window.close(); });
    w->remindersAction->trigger();
    QVERIFY(!zadnydialog.probehlo());
    // With nothing to show the command must not store anything, so the file stays equal byte for
    // byte.
    QCOMPARE(obsahsouboru(dataFileName), pred);
}

void tst_remindseznam::popusteni()
{
    tzkusebniokno w;
    zapisosoby({ person("Eva", "Malá", "14.12.1983", "", true, false) });
    Settings settings;
    settings.remindOnStart = true;
    zapissoubor(settingsFileName, settingsToBytes(settings));

    QStringList texts;
    // Has to exist before the start, because the list already opens during it.
    tnadialogtypu<ReminderListDialog> seznam([&](ReminderListDialog& f) {
        texts = lines(f);
        f.okButton->click();
    });
    QVERIFY(w.spust());
    QVERIFY(seznam.probehlo());
    QCOMPARE(texts, QStringList { "Dnes Malá Eva 43 let" });
    // Unlike "/p", a reminder at start-up leaves the main window open after the list has closed.
    QVERIFY(w->isVisible());

    // Once only: the window's activation after the list has closed does not bring it back.
    const tnadialog znovu([](QWidget& window) { window.close(); });
    // Delivers the events still waiting, among them a late activation of the window, so a second
    // list would open here.
    QApplication::processEvents();
    QVERIFY(!znovu.probehlo());
}

// Covers the argument in both cases of the letter. Only the small "/p" ends the program after the
// reminders; "/P" is no such switch, so even with something to remind the window stays and no list
// appears.
void tst_remindseznam::parametrp_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("cosepripomina");
    QTest::addColumn<bool>("seznamzobrazen");
    QTest::addColumn<bool>("oknozustava");

    QTest::newRow("/p with nothing: ends at once") << "/p" << false << false << false;
    QTest::newRow("/p: the list, then the end") << "/p" << true << true << false;
    QTest::newRow("/P starts normally") << "/P" << true << false << true;
}

void tst_remindseznam::parametrp()
{
    QFETCH(QString, argument);
    QFETCH(bool, cosepripomina);
    QFETCH(bool, seznamzobrazen);
    QFETCH(bool, oknozustava);

    tzkusebniokno w;
    // The birthday is tomorrow, so whether there is something to remind depends only on the switch
    // set here.
    zapisosoby({ person("Eva", "Malá", "15.12.1983", "", cosepripomina, false) });
    tnadialog seznam([](QWidget& window) { window.close(); });
    QVERIFY(w.spust({ argument }));
    QCOMPARE(seznam.probehlo(), seznamzobrazen);
    // The class is asked for only where a window was expected, as in the other rows none has been
    // caught.
    if (seznamzobrazen)
        QCOMPARE(seznam.trida(), QStringLiteral("TForm9"));
    QCOMPARE(w->isVisible(), oknozustava);
}

QTEST_MAIN(tst_remindseznam)
#include "tst_remindseznam.moc"
