/*
 * Starts the main window on a small data file and checks how its person list, detail fields,
 * marks, sounds and commands follow clicks and keys. Each test creates a tzkusebniokno, writes the
 * file and only then calls spust(), so the window finds its data on starting. Three things are
 * watched separately: the focused entry (aktualnipolozka), the current person (aktosoba) and the
 * marked entries (marked), since an action may change one and leave the others. Sounds are
 * collected in m_zvuky instead of being played, except in the test of the real player.
 */
#include "mainwindow/zvuk.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ids 1–3 in this order; alphabetically: Adam, Beneš, Cibulka.
const std::vector<tpopisosoby> triosoby = {
    { .firstName = "Eva", .lastName = "Beneš", .birthDate = "", .nameDay = "", .street = "Dlouhá 1" },
    { .firstName = "Jan",
        .lastName = "Adam",
        .birthDate = "5.3.1980",
        .nameDay = "24.12.",
        .street = "Hlavní 5",
        .postCode = "110 00",
        .town = "Praha",
        .phone = "222 333 444",
        .mobile = "603 111 222",
        .email = "jan@adam.cz",
        .remindBirthday = true,
        .remindNameDay = false },
    { .firstName = "Ivo", .lastName = "Cibulka", .birthDate = "1.1.1970", .nameDay = "5.3.", .remindNameDay = true },
};

} // namespace

// List positions and ids differ with the shared three people: entry 0 is Adam with id 2, entry 1
// is Beneš with id 1, and entry 2 is Cibulka with id 3. Clicks and marks use positions, while
// aktosoba, vyberosobu() and oznaceneid() use ids.
class tst_form1osoba : public QObject
{
    Q_OBJECT

private slots:
    // Empties the list and installs a player that only notes the file name, so tests can count
    // sounds without a sound device. The player refers to this object and is taken off again in
    // cleanup().
    void init()
    {
        m_zvuky.clear();
        nastavprehravac([this](const QString& file) { m_zvuky << file; });
    }

    // An empty function removes the recording player. The windows are local variables of the tests
    // and are gone by now, so a top-level widget still alive here was left behind by the test.
    void cleanup()
    {
        nastavprehravac({});
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void adresa_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("address");
        QTest::newRow("full") << "Hlavní 5"
                              << "110 00"
                              << "Praha"
                              << "Hlavní 5, 110 00  Praha";
        QTest::newRow("no street") << ""
                                   << "110 00"
                                   << "Praha"
                                   << "110 00  Praha";
        QTest::newRow("town only") << ""
                                   << ""
                                   << "Praha"
                                   << "Praha";
        QTest::newRow("street only") << "Hlavní 5"
                                     << ""
                                     << ""
                                     << "Hlavní 5, ";
        QTest::newRow("postal code only") << ""
                                          << "110 00"
                                          << ""
                                          << "110 00  ";
        QTest::newRow("street and town") << "Hlavní 5"
                                         << ""
                                         << "Praha"
                                         << "Hlavní 5, Praha";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
    }

    void address()
    {
        QFETCH(QString, street);
        QFETCH(QString, postCode);
        QFETCH(QString, town);
        QFETCH(QString, address);
        tzkusebniokno okno;
        zapisosoby({ { .firstName = "Jan", .lastName = "Adam", .street = street, .postCode = postCode, .town = town } });
        QVERIFY(okno.spust());
        QCOMPARE(okno->adresaedit->text(), address);
    }

    void details()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        // Adam is the first entry and so the current person.
        QCOMPARE(okno->aktosoba.record.id, 2);
        QCOMPARE(okno->datumedit->text(), QStringLiteral("5.3.1980"));
        QCOMPARE(okno->svatekedit->text(), QStringLiteral("24.12."));
        QCOMPARE(okno->telefonedit->text(), QStringLiteral("222 333 444"));
        QCOMPARE(okno->mobiledit->text(), QStringLiteral("603 111 222"));
        QCOMPARE(okno->emailedit->text(), QStringLiteral("jan@adam.cz"));
        QVERIFY(okno->prnarozmenu->isChecked());
        QVERIFY(!okno->prsvatmenu->isChecked());
        // The details are for display only; each of the six fields must refuse typing.
        for (QLineEdit* field : { okno->datumedit, okno->svatekedit, okno->adresaedit, okno->telefonedit,
                 okno->mobiledit, okno->emailedit })
            QVERIFY(field->isReadOnly());

        // Beneš has neither a date of birth nor a name day.
        okno.klikni(1);
        QCOMPARE(okno->aktosoba.record.id, 1);
        QCOMPARE(okno->datumedit->text(), QString());
        QCOMPARE(okno->svatekedit->text(), QString());
        QCOMPARE(okno->telefonedit->text(), QString());
        // For a clicked person without a date of birth the information item and the birthday
        // reminder are off, and with no name day either the name day reminder is off as well.
        QVERIFY(!okno->informace1->isEnabled());
        QVERIFY(!okno->prnarozmenu->isEnabled());
        QVERIFY(!okno->prsvatmenu->isEnabled());
        QVERIFY(!okno->prnarozmenu->isChecked());

        // Going on to a person who has both dates shows that the items are switched on again and
        // do not stay disabled after Beneš.
        okno.klikni(2);
        QCOMPARE(okno->svatekedit->text(), QStringLiteral("5.3."));
        QCOMPARE(okno->datumedit->text(), QStringLiteral("1.1.1970"));
        QVERIFY(okno->informace1->isEnabled());
        QVERIFY(okno->prnarozmenu->isEnabled());
        QVERIFY(okno->prsvatmenu->isEnabled());
        QVERIFY(okno->prsvatmenu->isChecked());
    }

    // A rebuild enables the person items after showing the first person, even
    // when that person has no date of birth.
    void obnovapovolujepolozky()
    {
        tzkusebniokno okno;
        zapisosoby({ triosoby[0] });
        QVERIFY(okno.spust());
        QCOMPARE(okno->datumedit->text(), QString());
        // The same person reached by a click has these items disabled, as details() checks. The
        // difference comes from the order of steps in a rebuild, so changing that order changes
        // this result.
        QVERIFY(okno->informace1->isEnabled());
        QVERIFY(okno->prnarozmenu->isEnabled());
    }

    void klikazvuk_data()
    {
        QTest::addColumn<bool>("zvuk");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }

    void klikazvuk()
    {
        QFETCH(bool, zvuk);
        tzkusebniokno okno;
        zapisosoby(triosoby);
        // The settings go to disk before the window starts. In the "sound on" case no settings
        // file is written, so that row also checks that the sound is on by default.
        if (!zvuk)
            zapissoubor(settingsFileName, settingsToBytes({ .soundForSelected = false }));
        QVERIFY(okno.spust());
        // The same list is expected after both clicks: marking the entry plays one sound, and
        // unmarking it adds none.
        const QStringList jedenzvuk = zvuk ? QStringList { soundForSelected } : QStringList {};

        okno.klikni(2);
        QCOMPARE(okno.marked(), QList<int> { 2 });
        QCOMPARE(okno->aktualnipolozka(), 2);
        QCOMPARE(okno->aktosoba.record.id, 3);
        QCOMPARE(m_zvuky, jedenzvuk);

        // The second click on the same entry takes the mark away but leaves the focus where it is.
        okno.klikni(2);
        QVERIFY(okno.marked().isEmpty());
        QCOMPARE(okno->aktualnipolozka(), 2);
        QCOMPARE(m_zvuky, jedenzvuk);
    }

    // The real player: with the delivered wave file, whether or not the
    // machine has a sound device, the click comes back; without the file at once.
    void skutecnyzvuk_data()
    {
        QTest::addColumn<bool>("souborexistuje");
        QTest::newRow("selected.wav there") << true;
        QTest::newRow("selected.wav missing") << false;
    }

    void skutecnyzvuk()
    {
        QFETCH(bool, souborexistuje);
        // Takes off the recorder that init() installed, so that this one test reaches the real
        // player.
        nastavprehravac({});
        tzkusebniokno okno;
        zapisosoby(triosoby);
        if (souborexistuje)
            okno.folder().pridejdatovysoubor(soundForSelected);
        QVERIFY(okno.spust());
        QElapsedTimer cas;
        // Timing begins right before the click, so starting the window does not count. The wide
        // limit of 15 seconds is there to catch a click that hangs, while the missing file must be
        // noticed within one second.
        cas.start();
        okno.klikni(1);
        QCOMPARE(okno.marked(), QList<int> { 1 });
        QVERIFY(cas.elapsed() < 15000);
        if (!souborexistuje)
            QVERIFY(cas.elapsed() < 1000);
    }

    void klavesy()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        okno->osobylist->setFocus();
        QCOMPARE(okno->aktualnipolozka(), 0);

        // Moving with the arrow changes the focus and the current person but marks nothing, and
        // landing on an unmarked entry is silent.
        QTest::keyClick(okno->osobylist, Qt::Key_Down);
        QCOMPARE(okno->aktualnipolozka(), 1);
        QCOMPARE(okno->aktosoba.record.id, 1);
        QVERIFY(okno.marked().isEmpty());
        QVERIFY(m_zvuky.isEmpty());

        // Space marks the focused entry and plays the first sound.
        QTest::keyClick(okno->osobylist, Qt::Key_Space);
        QCOMPARE(okno.marked(), QList<int> { 1 });
        QCOMPARE(m_zvuky.size(), 1);

        // Shift with an arrow must not extend the marks: the focus goes on to entry 2, and entry 1
        // remains the only marked one.
        QTest::keyClick(okno->osobylist, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(okno->aktualnipolozka(), 2);
        QCOMPARE(okno.marked(), QList<int> { 1 });

        // Moving onto a marked entry plays the sound again.
        QTest::keyClick(okno->osobylist, Qt::Key_Up);
        QCOMPARE(okno->aktosoba.record.id, 1);
        QCOMPARE(m_zvuky.size(), 2);

        // Space on a marked entry unmarks it without a sound, so the count stays at 2.
        QTest::keyClick(okno->osobylist, Qt::Key_Space);
        QVERIFY(okno.marked().isEmpty());
        QCOMPARE(m_zvuky.size(), 2);
    }

    // A click with Shift toggles the one entry, it never marks a range.
    void shiftkliknenirozsah()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        // Gives a range something to start from. With range marking, the Shift click on entry 2
        // would also take in entry 1 and give 0, 1, 2.
        okno.klikni(0);
        QListView* list = okno->osobylist;
        const QRect line = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, line.center());
        QCOMPARE(okno.marked(), (QList<int> { 0, 2 }));
    }

    void znacky()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        okno.klikni(1);
        const QString date = okno->datumedit->text();
        const int current = okno->aktualnipolozka();
        // The click above has already been recorded, so the list is emptied to count only sounds
        // caused by the commands.
        m_zvuky.clear();

        // One entry is marked at this point, so getting all three shows that the command marks
        // everything and does not merely invert, which would give 0 and 2.
        okno->VYBRATVE1->trigger();
        QCOMPARE(okno.marked(), (QList<int> { 0, 1, 2 }));
        // Triggered twice on purpose: from a fully marked list, inverting looks just like
        // clearing, and only the second step, from none to all, tells them apart.
        okno->oBRTITVBR1->trigger();
        QVERIFY(okno.marked().isEmpty());
        okno->oBRTITVBR1->trigger();
        QCOMPARE(okno.marked(), (QList<int> { 0, 1, 2 }));
        okno->zRUITVBR1->trigger();
        QVERIFY(okno.marked().isEmpty());

        // The commands work on marks alone; the shown person, the focused entry and the sounds are
        // untouched.
        QCOMPARE(okno->datumedit->text(), date);
        QCOMPARE(okno->aktualnipolozka(), current);
        QVERIFY(m_zvuky.isEmpty());
    }

    void oznaceneid()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        // Clicked in the order Cibulka, Adam, that is ids 3 and 2, while the expected ids are 2
        // and 3: the result does not follow the order of the clicks.
        okno.klikni(2);
        okno.klikni(0);
        QCOMPARE(okno->oznaceneid(), (IdList { 2, 3 }));
    }

    void vyberosobu()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        okno->vyberosobu(3);
        QCOMPARE(okno->aktualnipolozka(), 2);
        QCOMPARE(okno->aktosoba.record.id, 3);

        // A person the view hides: the last entry is focused, the person shown.
        okno->oznacpolozku(0);
        okno->oznacpolozku(1);
        // Narrows the list to the two marked entries, Adam and Beneš, so that id 3 is no longer in
        // it. Afterwards the focused entry 1 and the current person 3 do not belong together, and
        // code must not derive one from the other.
        okno->jENVYBRAN1->trigger();
        okno->vyberosobu(3);
        QCOMPARE(okno->aktualnipolozka(), 1);
        QCOMPARE(okno->aktosoba.record.id, 3);
        QCOMPARE(okno->datumedit->text(), QStringLiteral("1.1.1970"));
    }

    // A store error while loading the clicked person: the error box, and the
    // current person and the fields stay together as they were.
    void chybapriklik()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        QCOMPARE(okno->aktosoba.record.id, 2);
        // The file loses its last record and gets a cut-short one instead.
        QByteArray contents = obsahsouboru(dataFileName).left(2 * recordSize);
        contents.append(10, '\0');
        zapissoubor(dataFileName, contents);

        // Has to exist before the click, because the message box holds up the click until it is
        // closed.
        tnazpravu box;
        okno.klikni(2);
        QVERIFY(box.probehlo());
        QCOMPARE(box.ikona(), QMessageBox::Critical);
        QCOMPARE(box.title(), QStringLiteral("rodokal"));
        // Still Adam and Adam's date: a failed load must not leave a new current person beside old
        // fields, or the reverse.
        QCOMPARE(okno->aktosoba.record.id, 2);
        QCOMPARE(okno->datumedit->text(), QStringLiteral("5.3.1980"));
    }

    void entervolainformace()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        QSignalSpy informationText(okno->informace1, &QAction::triggered);
        okno->osobylist->setFocus();
        // The main Enter key and the one on the number pad have different key codes in Qt, so each
        // is tried.
        for (const Qt::Key klavesa : { Qt::Key_Return, Qt::Key_Enter }) {
            // Whatever the information command shows is closed again.
            tnadialog close([](QWidget& w) { w.close(); });
            // The window that just closed may have taken the activation with it, so the main
            // window is made active again before each key press.
            QVERIFY(okno.aktivuj());
            QTest::keyClick(okno->osobylist, klavesa);
            QVERIFY(close.probehlo());
        }
        QCOMPARE(informationText.size(), 2);
        // Not for a person without a date of birth.
        QVERIFY(okno.aktivuj());
        // Beneš has no date of birth, so the information item is disabled and the count stays at
        // the 2 from the loop.
        okno.klikni(1);
        QTest::keyClick(okno->osobylist, Qt::Key_Return);
        QCOMPARE(informationText.size(), 2);
    }

    void dvojklikvolainformace()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        QSignalSpy informationText(okno->informace1, &QAction::triggered);
        tnadialog close([](QWidget& w) { w.close(); });
        QListView* list = okno->osobylist;
        const QPoint where = list->visualRect(list->model()->index(2, 0)).center();
        // A plain click comes first, as with a real mouse, and makes Cibulka the current person
        // before the double click asks for the information.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        // The closing action runs only when a window opens, so this is the sign that the double
        // click had an effect.
        QVERIFY(close.probehlo());
        QCOMPARE(okno->aktosoba.record.id, 3);
    }

    // The reminder items: the command decides the check mark, not the menu.
    void prepinacnarozenin()
    {
        tzkusebniokno okno;
        zapisosoby(triosoby);
        QVERIFY(okno.spust());
        okno.klikni(2);
        QVERIFY(!okno->prnarozmenu->isChecked());
        okno->prnarozmenu->trigger();
        QVERIFY(okno->prnarozmenu->isChecked());
        // The person is loaded from the store after each switch, so the test sees the saved flag
        // and not just the check mark in the menu. The flag must go from 1 back to 0 in step with
        // it.
        Person ulozena;
        loadPerson(ulozena, 3);
        QCOMPARE(ulozena.record.remindBirthday, std::uint8_t(1));
        okno->prnarozmenu->trigger();
        QVERIFY(!okno->prnarozmenu->isChecked());
        loadPerson(ulozena, 3);
        QCOMPARE(ulozena.record.remindBirthday, std::uint8_t(0));
    }

private:
    // Filled by the player that init() installs, one file name for each sound in the order played.
    QStringList m_zvuky;
};

QTEST_MAIN(tst_form1osoba)
#include "tst_form1osoba.moc"
