/*
 * Checks what the main window does with the current person and the marked entries: the card with
 * the details, the menu items that depend on the person, the sound of marked entries, and the ways
 * to reach a person by mouse, keyboard, command or id. A test creates a MainWindowFixture, writes
 * persons and, where needed, a settings or sound file, and then calls start(). Around each test,
 * init() installs a player that notes file names in m_sounds instead of playing them, and
 * cleanup() takes it out again.
 */
#include "mainwindow/sound.h"
#include "support/currentbook.h"
#include "store/database.h"
#include "store/settings.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ids 1–3 in this order; alphabetically: Adam, Beneš, Cibulka.
const std::vector<PersonSpec> threePersons = {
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

// Tests mix two numberings: click(), mark(), marked() and currentRow() use rows of the
// alphabetical list, while currentRecord().id, selectPerson() and markedIds() use ids in the order
// written. For threePersons row 0 is id 2 (Adam), row 1 is id 1 (Beneš) and row 2 is id 3
// (Cibulka).
class TestCurrentPerson : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. All of them share one test object, so
    // sounds noted by an earlier test have to be cleared here.
    void init()
    {
        m_sounds.clear();
        setPlayer([this](const QString& file) { m_sounds << file; });
    }

    void cleanup()
    {
        // Comes before the check, because a failing QVERIFY returns at once and would leave the
        // recording player installed.
        setPlayer({});
        QVERIFY(noWindowLeft());
    }

    // The street stands on a line of its own, postal code and town share the next one with two
    // spaces between them. A separator appears just where there is something on both sides of it,
    // so an address without a street has no empty first line and a town without a postal code no
    // leading spaces.
    void address_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("postCode");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("address");
        QTest::newRow("full") << "Hlavní 5"
                              << "110 00"
                              << "Praha"
                              << "Hlavní 5\n110 00  Praha";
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
                                     << "Hlavní 5";
        QTest::newRow("postal code only") << ""
                                          << "110 00"
                                          << ""
                                          << "110 00";
        QTest::newRow("street and town") << "Hlavní 5"
                                         << ""
                                         << "Praha"
                                         << "Hlavní 5\nPraha";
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
        MainWindowFixture window;
        // The one person written is also the first entry, so the card shows the address without a
        // click.
        writePersons(
            { { .firstName = "Jan", .lastName = "Adam", .street = street, .postCode = postCode, .town = town } });
        QVERIFY(window.start());
        QCOMPARE(window.detail("adresaedit"), address);
    }

    void details()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        // Adam is the first entry and so the current person.
        QCOMPARE(window.currentRecord().id, 2);
        QCOMPARE(window.detail("datumedit"), QStringLiteral("5.3.1980"));
        QCOMPARE(window.detail("svatekedit"), QStringLiteral("24.12."));
        QCOMPARE(window.detail("telefonedit"), QStringLiteral("222 333 444"));
        QCOMPARE(window.detail("mobiledit"), QStringLiteral("603 111 222"));
        QCOMPARE(window.detail("emailedit"), QStringLiteral("jan@adam.cz"));
        // The check marks mirror the two switches of the record: Adam has the birthday reminder on
        // and the one for the name day off.
        QVERIFY(window.action("prnarozmenu")->isChecked());
        QVERIFY(!window.action("prsvatmenu")->isChecked());
        // Values to read and copy, not fields that look editable.
        for (const char* name : { "datumedit", "svatekedit", "adresaedit", "telefonedit", "mobiledit", "emailedit" }) {
            const auto* value = window->findChild<QLabel*>(QString::fromLatin1(name));
            // The lookup asks for a QLabel, so a line edit of the same name gives null and fails
            // here too. The null test has to come first, and the name passed along tells which
            // value failed.
            QVERIFY2(value && value->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), name);
        }

        // Beneš has neither a date of birth nor a name day.
        window.click(1);
        QCOMPARE(window.currentRecord().id, 1);
        QCOMPARE(window.detail("datumedit"), QString());
        QCOMPARE(window.detail("svatekedit"), QString());
        QCOMPARE(window.detail("telefonedit"), QString());
        // With neither date there is nothing to tell or to remind of, so the items are disabled
        // and the check mark left by Adam is gone.
        QVERIFY(!window.action("informace1")->isEnabled());
        QVERIFY(!window.action("prnarozmenu")->isEnabled());
        QVERIFY(!window.action("prsvatmenu")->isEnabled());
        QVERIFY(!window.action("prnarozmenu")->isChecked());

        // Cibulka has both dates: the items disabled for Beneš have to come back, and his name day
        // switch shows as checked.
        window.click(2);
        QCOMPARE(window.detail("svatekedit"), QStringLiteral("5.3."));
        QCOMPARE(window.detail("datumedit"), QStringLiteral("1.1.1970"));
        QVERIFY(window.action("informace1")->isEnabled());
        QVERIFY(window.action("prnarozmenu")->isEnabled());
        QVERIFY(window.action("prsvatmenu")->isEnabled());
        QVERIFY(window.action("prsvatmenu")->isChecked());
    }

    // A long address or e-mail is wrapped within the card, never cut off at its side.
    void longDetailsShownWhole()
    {
        MainWindowFixture window;
        const QString email = QStringLiteral("jaroslav.novak-dlouhy@nejakadlouhafirma.example.cz");
        writePersons({ { .firstName = "Jaroslav",
            .lastName = "Adam",
            .birthDate = "5.3.1980",
            .street = "Nábřeží Kapitána Jaroše 1000/7, vchod z Dlouhé",
            .town = "Praha",
            .email = email } });
        QVERIFY(window.start());
        // A fixed size makes the wrapping comparable between runs. The events are processed first,
        // so that the layout has placed the labels before their positions are measured.
        window->resize(900, 600);
        QApplication::processEvents();
        QCOMPARE(window.detail("adresaedit"),
            QStringLiteral("Nábřeží Kapitána Jaroše 1000/7, vchod z Dlouhé\nPraha"));
        QCOMPARE(window.detail("emailedit"), email);
        const auto* card = window->findChild<QWidget*>(QStringLiteral("karta"));
        for (const char* name : { "adresaedit", "emailedit" }) {
            const auto* value = window->findChild<QLabel*>(QString::fromLatin1(name));
            // The label's position is mapped to the card, as it may sit in a nested widget. The
            // whole rectangle has to lie inside the card, and the label must not be narrower than
            // its minimum size hint, which would cut off text that cannot be wrapped further.
            const QRect onCard(value->mapTo(card, QPoint(0, 0)), value->size());
            QVERIFY2(card->rect().contains(onCard), name);
            QVERIFY2(value->width() >= value->minimumSizeHint().width(), name);
        }
    }

    // A rebuild enables the person items after showing the first person, even
    // when that person has no date of birth.
    void rebuildEnablesPersonItems()
    {
        MainWindowFixture window;
        // This is Beneš, for whom details() finds the same items disabled after a click. Here she
        // is shown by start() alone, and the items stay enabled.
        writePersons({ threePersons[0] });
        QVERIFY(window.start());
        QCOMPARE(window.detail("datumedit"), QString());
        QVERIFY(window.action("informace1")->isEnabled());
        QVERIFY(window.action("prnarozmenu")->isEnabled());
    }

    void clickPlaysSound_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }

    void clickPlaysSound()
    {
        QFETCH(bool, sound);
        MainWindowFixture window;
        writePersons(threePersons);
        // Written before start(), so that the window begins with the sound switched off. The other
        // row writes no settings file and thereby relies on the sound being on by default.
        if (!sound)
            writeFileBytes(settingsFileName, settingsToBytes({ .soundForSelected = false }));
        QVERIFY(window.start());
        // The sound of the data folder, wherever the program was started.
        const QStringList expectedSounds
            = sound ? QStringList { window.book().filePath(soundForSelected) } : QStringList {};

        window.click(2);
        QCOMPARE(window.marked(), QList<int> { 2 });
        QCOMPARE(window.personList().currentRow(), 2);
        QCOMPARE(window.currentRecord().id, 3);
        QCOMPARE(m_sounds, expectedSounds);

        // The second click takes the mark away but leaves the entry current. Unmarking is silent,
        // so the list of sounds is the same as after the first click.
        window.click(2);
        QVERIFY(window.marked().isEmpty());
        QCOMPARE(window.personList().currentRow(), 2);
        QCOMPARE(m_sounds, expectedSounds);
    }

    // The real player: with the delivered wave file, whether or not the
    // machine has a sound device, the click comes back (how soon is no
    // matter of a test: the player gives up after ten seconds at most).
    void realPlayer_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("selected.wav there") << true;
        QTest::newRow("selected.wav missing") << false;
    }

    void realPlayer()
    {
        QFETCH(bool, fileExists);
        // Takes out the recording player that init() has installed, so that the click reaches the
        // real one.
        setPlayer({});
        MainWindowFixture window;
        writePersons(threePersons);
        if (fileExists)
            window.folder().addDataFile(soundForSelected);
        QVERIFY(window.start());
        // Coming back from this call is the main point of the test. The mark checked afterwards
        // shows that the click did its work, even with the sound file missing.
        window.click(1);
        QCOMPARE(window.marked(), QList<int> { 1 });
    }

    void keyboard()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        window.list()->setFocus();
        QCOMPARE(window.personList().currentRow(), 0);

        // Arrow keys change the current person without marking anyone, and arriving at an unmarked
        // entry makes no sound.
        QTest::keyClick(window.list(), Qt::Key_Down);
        QCOMPARE(window.personList().currentRow(), 1);
        QCOMPARE(window.currentRecord().id, 1);
        QVERIFY(window.marked().isEmpty());
        QVERIFY(m_sounds.isEmpty());

        // Space works like a click on the current entry: it marks it and plays the sound.
        QTest::keyClick(window.list(), Qt::Key_Space);
        QCOMPARE(window.marked(), QList<int> { 1 });
        QCOMPARE(m_sounds.size(), 1);

        // Shift with an arrow key moves on like the arrow alone and must not extend the marks to
        // row 2.
        QTest::keyClick(window.list(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(window.personList().currentRow(), 2);
        QCOMPARE(window.marked(), QList<int> { 1 });

        // Moving onto a marked entry plays the sound again.
        QTest::keyClick(window.list(), Qt::Key_Up);
        QCOMPARE(window.currentRecord().id, 1);
        QCOMPARE(m_sounds.size(), 2);

        // Removing the mark by Space is as silent as removing it by a click, so the count stays at
        // 2.
        QTest::keyClick(window.list(), Qt::Key_Space);
        QVERIFY(window.marked().isEmpty());
        QCOMPARE(m_sounds.size(), 2);
    }

    // A click with Shift toggles the one entry, it never marks a range.
    void shiftClickMarksNoRange()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        // Row 0 is marked first to serve as the start of a possible range. A range up to row 2
        // would take in row 1 as well, while the expected result is rows 0 and 2.
        window.click(0);
        QTreeView* list = window.list();
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list itself.
        const QRect line = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, line.center());
        QCOMPARE(window.marked(), (QList<int> { 0, 2 }));
    }

    void markCommands()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        window.click(1);
        const QString date = window.detail("datumedit");
        const int current = window.personList().currentRow();
        // The click above has played a sound. Clearing the list here makes the check at the end
        // speak for the mark commands alone.
        m_sounds.clear();

        QVERIFY(window.trigger("VYBRATVE1"));
        QCOMPARE(window.marked(), (QList<int> { 0, 1, 2 }));
        // Inverting is tried from both ends: with all three marked it leaves none, and with none
        // marked it marks all three.
        QVERIFY(window.trigger("oBRTITVBR1"));
        QVERIFY(window.marked().isEmpty());
        QVERIFY(window.trigger("oBRTITVBR1"));
        QCOMPARE(window.marked(), (QList<int> { 0, 1, 2 }));
        QVERIFY(window.trigger("zRUITVBR1"));
        QVERIFY(window.marked().isEmpty());

        // The commands change marks and nothing else: the card and the current row stay as they
        // were, and no sound is played, although the current entry was marked on the way.
        QCOMPARE(window.detail("datumedit"), date);
        QCOMPARE(window.personList().currentRow(), current);
        QVERIFY(m_sounds.isEmpty());
    }

    void markedIds()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        window.click(2);
        window.click(0);
        // Rows 2 and 0 were clicked in that order and hold the ids 3 and 2. The result does not
        // follow the order of the clicks.
        QCOMPARE(window.personList().markedIds(), (IdList { 2, 3 }));
    }

    void selectPerson()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        // The argument is an id, the result a row: person 3, Cibulka, stands in row 2.
        window.personList().selectPerson(3);
        QCOMPARE(window.personList().currentRow(), 2);
        QCOMPARE(window.currentRecord().id, 3);

        // A person the view hides: the last entry is focused, the person
        // current, and the card shows nobody rather than a person the list does not.
        window.personList().mark(0);
        window.personList().mark(1);
        // The view now shows the marked entries only, Adam in row 0 and Beneš in row 1. Cibulka is
        // hidden, yet still the one selected by id below.
        QVERIFY(window.trigger("jENVYBRAN1"));
        window.personList().selectPerson(3);
        // Row and record differ on purpose here: row 1 is Beneš, the last entry shown, while the
        // current record is Cibulka. The empty date and the visible prompt prove that the card
        // shows neither of them.
        QCOMPARE(window.personList().currentRow(), 1);
        QCOMPARE(window.currentRecord().id, 3);
        QCOMPARE(window.detail("datumedit"), QString());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("vyberteosobu"))->isVisible());
    }

    // A store error while loading the clicked person: the error box, and the
    // current person and the fields stay together as they were.
    void errorOnClick()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        QCOMPARE(window.currentRecord().id, 2);
        // The file loses its last record and gets a cut-short one instead.
        QByteArray contents = fileBytes(dataFileName).left(2 * recordSize);
        contents.append(10, '\0');
        writeFileBytes(dataFileName, contents);

        // Has to exist before the click, because the message box is opened, answered and closed
        // while click() is still running.
        MessageBoxAnswer box;
        window.click(2);
        QVERIFY(box.ran());
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.title(), QStringLiteral("Rodokal"));
        // Still Adam, both as the record and on the card. A half-finished change would pair one
        // person's id with another's details.
        QCOMPARE(window.currentRecord().id, 2);
        QCOMPARE(window.detail("datumedit"), QStringLiteral("5.3.1980"));
    }

    void enterCallsInformation()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        // Counts how often the command is triggered, independent of the window it opens.
        QSignalSpy informationText(window.action("informace1"), &QAction::triggered);
        window.list()->setFocus();
        // Qt has separate codes for the main Return key and the Enter key of the number pad, so
        // each is tried.
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            // Whatever the information command shows is closed again.
            DialogAction close([](QWidget& w) { w.close(); });
            // The window closed in the previous round may have taken the activation with it, so
            // the main window is made active again before the key is sent.
            QVERIFY(window.activate());
            QTest::keyClick(window.list(), key);
            QVERIFY(close.ran());
        }
        QCOMPARE(informationText.size(), 2);
        // Not for a person without a date of birth.
        QVERIFY(window.activate());
        // A disabled action does not emit triggered, so the count has to stay at 2. No
        // DialogAction is set up, as no window is expected.
        window.click(1);
        QTest::keyClick(window.list(), Qt::Key_Return);
        QCOMPARE(informationText.size(), 2);
    }

    void doubleClickCallsInformation()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        QSignalSpy informationText(window.action("informace1"), &QAction::triggered);
        // Prepared before the double-click, to close the window that it opens. That this action
        // ran is the proof that the information was shown.
        DialogAction close([](QWidget& w) { w.close(); });
        QTreeView* list = window.list();
        // Row 2 is Cibulka, who has a date of birth, so the information command is enabled for
        // him.
        const QPoint where = list->visualRect(list->model()->index(2, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QVERIFY(close.ran());
        QCOMPARE(window.currentRecord().id, 3);
    }

    // The reminder items: the command decides the check mark, not the menu.
    void birthdayReminderItem()
    {
        MainWindowFixture window;
        writePersons(threePersons);
        QVERIFY(window.start());
        window.click(2);
        QVERIFY(!window.action("prnarozmenu")->isChecked());
        QVERIFY(window.trigger("prnarozmenu"));
        QVERIFY(window.action("prnarozmenu")->isChecked());
        Person storedPerson;
        // Loads the person afresh from the book, so the test covers what was stored and not just
        // the check mark in the menu.
        currentBook().loadPerson(storedPerson, 3);
        // The field is a std::uint8_t, and QCOMPARE wants the same type on both sides, hence the
        // explicit conversion.
        QCOMPARE(storedPerson.record.remindBirthday, std::uint8_t(1));
        QVERIFY(window.trigger("prnarozmenu"));
        QVERIFY(!window.action("prnarozmenu")->isChecked());
        currentBook().loadPerson(storedPerson, 3);
        QCOMPARE(storedPerson.record.remindBirthday, std::uint8_t(0));
    }

private:
    // The files handed to the recording player, in the order played. It stays empty in
    // realPlayer(), which takes that player out.
    QStringList m_sounds;
};

QTEST_MAIN(TestCurrentPerson)
#include "tst_currentperson.moc"
