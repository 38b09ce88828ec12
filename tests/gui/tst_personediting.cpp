/*
 * Runs the commands for a new person and for editing through the whole main window, down to the
 * records in the data file. A test creates the MainWindowFixture, puts files in place, calls
 * start(), and sets up a FillPersonDialog before it triggers the command, because the command
 * returns only once the dialog is closed. Afterwards it compares three views that must agree: the
 * stored records, the list, and the current person. The list is sorted by surname while the file
 * keeps the order of creation, so a row number is not a record index.
 */
#include "calendar/date.h"
#include "support/currentbook.h"
#include "editing/gui/persondialog.h"
#include "store/database.h"
#include "support/failingfilesystem.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <optional>

namespace {

const QString nameNotFound = QStringLiteral(
    "jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum jejího "
    "svátku vložit sami (menu Osoba, položka Upravit údaje).");

// A valid person with a birthday reminder but no name-day reminder. It is returned by value, so
// tests adjust their own copy.
PersonSpec jana()
{
    PersonSpec p;
    p.firstName = QStringLiteral("Jana");
    p.lastName = QStringLiteral("Nováková");
    p.birthDate = QStringLiteral("5.3.1975");
    p.nameDay = QStringLiteral("24.5.");
    p.town = QStringLiteral("Brno");
    p.remindBirthday = true;
    return p;
}

// Exposes the record's memory as it is stored, so comparisons cover each byte, including the
// unused rest of text fields. The array is a copy and stays valid after the record changes.
QByteArray bytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

// Fills the person dialog, presses OK and answers the message boxes that
// follow (the name-day step's) with OK, recording their texts.
class FillPersonDialog {
public:
    // The callback keeps a pointer to this object, so the object must stay in place until the
    // dialog has run. Title and details are read before fill() changes the controls, otherwise
    // original() would return the new values.
    explicit FillPersonDialog(std::function<void(const PersonDialogControls&)> fill)
        : m_dialog([this, fill = std::move(fill)](PersonDialog& dialog) {
            const PersonDialogControls controls(dialog);
            m_title = dialog.windowTitle();
            m_original = dialog.details();
            fill(controls);
            // Created just before OK is pressed, since the click may already bring up a message.
            // It is a member because the boxes of the later steps appear after this callback has
            // returned.
            m_messages.emplace();
            QTest::mouseClick(controls.okButton, Qt::LeftButton);
        })
    {
    }

    // Both conditions matter: the callback was reached, and the dialog closed without being forced
    // to.
    [[nodiscard]] bool ran() const { return m_dialog.ran() && !m_dialog.closedByForce(); }
    [[nodiscard]] QString title() const { return m_title; }
    // What the dialog showed when it opened.
    [[nodiscard]] const PersonDetails& original() const { return m_original; }
    // The text of a message box shown after OK, or empty.
    [[nodiscard]] QString message() const { return m_messages && m_messages->ran() ? m_messages->text() : QString(); }

private:
    QString m_title;
    PersonDetails m_original;
    // Empty until the dialog is about to be confirmed, which is why message() tests it first.
    std::optional<MessageBoxAnswer> m_messages;
    // Must stay the last member: its callback writes to those above, which are therefore
    // constructed before it and destroyed after it.
    DialogActionOf<PersonDialog> m_dialog;
};

} // namespace

class TestPersonEditing : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noWindowLeft()); }

    void newPersonWithCtrlN();
    void newPersonGetsNextId();
    void newPersonWithoutBirthDate();
    void newPersonWithoutBirthYear();
    void newPersonTakesSingleNameDay();
    void newPersonNameDayNotFound();
    void newPersonHiddenByMarkedView();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void editWithF2();
    void editWithoutDataFile();
    void failedSaveRestoresCurrentPerson();
};

void TestPersonEditing::newPersonWithCtrlN()
{
    MainWindowFixture window;
    QVERIFY(window.start());
    QCOMPARE(window.action("novosoba1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Jana"));
        d.lastNameEdit->setText(QStringLiteral("Nováková"));
        d.birthDateEdit->setText(QStringLiteral("5.3.1975"));
        d.nameDayEdit->setText(QStringLiteral("24.12."));
        d.townEdit->setText(QStringLiteral("Český Krumlov"));
        d.emailEdit->setText(QStringLiteral("jana@example.cz"));
        d.remindBirthdayCheck->setChecked(true);
        d.remindNameDayCheck->setChecked(true);
    });
    // Sent to the list as a key press, so the shortcut itself is tried and not just the action
    // behind it.
    QTest::keyClick(window.list(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.title(), QStringLiteral("Nová osoba"));
    QCOMPARE(dialog.original(), PersonDetails {});
    QCOMPARE(dialog.message(), QString());

    // jana() supplies the names, the birth date and the birthday reminder; the lines below add
    // what else was typed.
    PersonSpec expectedPerson = jana();
    expectedPerson.nameDay = QStringLiteral("24.12.");
    expectedPerson.town = QStringLiteral("Český Krumlov");
    expectedPerson.email = QStringLiteral("jana@example.cz");
    expectedPerson.remindNameDay = true;
    // The file must consist of exactly one record with the id 1, byte for byte.
    QCOMPARE(fileBytes(dataFileName), bytes(makeRecord(expectedPerson, 1)));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Nováková Jana") });
    QCOMPARE(window.currentRecord().id, 1);
    QCOMPARE(window.personList().currentRow(), 0);
    QCOMPARE(window.field("datumedit")->text(), QStringLiteral("5.3.1975"));
    QCOMPARE(window.field("svatekedit")->text(), QStringLiteral("24.12."));
}

// A birthday typed as a day and month is stored in the unknown year and
// shown without it, in the window and in the dialog that edits it again.
void TestPersonEditing::newPersonWithoutBirthYear()
{
    MainWindowFixture window;
    writePersons({ person("Adam", "Zelený", "1.1.1980") });
    QVERIFY(window.start());

    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Jana"));
        d.lastNameEdit->setText(QStringLiteral("Nováková"));
        d.birthDateEdit->setText(QStringLiteral("24. 12."));
        d.remindBirthdayCheck->setChecked(true);
    });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.message(), QString());

    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(2));
    // Index 1 is the second record in the file, although Jana comes first in the sorted list. The
    // day and month are the typed ones and the year is the constant for an unknown year.
    QCOMPARE(Day::fromStored(records[1].birthDate), makeDate(unknownBirthYear, 12, 24));
    QCOMPARE(records[1].remindBirthday, 1);
    QCOMPARE(window.entries(), (QStringList { QStringLiteral("Nováková Jana"), QStringLiteral("Zelený Adam") }));
    QCOMPARE(window.currentRecord().id, 2);
    QCOMPARE(window.field("datumedit")->text(), QStringLiteral("24.12."));
    QVERIFY(window.action("informace1")->isEnabled());

    // Confirming the dialog untouched must write the same bytes: the date shown as "24.12." has to
    // be read back into the unknown year, not into some real one.
    const QByteArray before = fileBytes(dataFileName);
    FillPersonDialog unchanged([](const PersonDialogControls&) {});
    QVERIFY(window.trigger("Upravitdaje1"));
    QVERIFY(unchanged.ran());
    QCOMPARE(unchanged.original().birthDate, QStringLiteral("24.12."));
    QCOMPARE(fileBytes(dataFileName), before);
    QCOMPARE(window.field("datumedit")->text(), QStringLiteral("24.12."));
}

// The stored persons have the ids 1 and 2, so the new one gets 3 and goes to the end of the file.
// Without a surname the entry is " Eva", with a leading space, and sorts before the others.
void TestPersonEditing::newPersonGetsNextId()
{
    MainWindowFixture window;
    writePersons({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(window.start());

    FillPersonDialog dialog([](const PersonDialogControls& d) { d.firstNameEdit->setText(QStringLiteral("Eva")); });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(window.entries(),
        (QStringList { QStringLiteral(" Eva"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(3));
    QCOMPARE(records[2].id, 3);
    QCOMPARE(fieldText(records[2].firstName), QStringLiteral("Eva"));
    QCOMPARE(window.currentRecord().id, 3);
    // Goes from the selected row back to an id, to show that the list and the current record point
    // to the same person.
    QCOMPARE(window.personList().id(window.personList().currentRow()), 3);
}

// A birthday reminder makes no sense without a date, so the ticked box is stored as 0, and the
// missing date as 0.0.
void TestPersonEditing::newPersonWithoutBirthDate()
{
    MainWindowFixture window;
    QVERIFY(window.start());
    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Jan"));
        d.remindBirthdayCheck->setChecked(true);
    });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].birthDate, 0.0);
    QCOMPARE(records[0].remindBirthday, 0);
}

// Eva has one name day in svatky.txt: it is taken without asking.
void TestPersonEditing::newPersonTakesSingleNameDay()
{
    MainWindowFixture window;
    window.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(window.start());
    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Eva"));
        d.remindNameDayCheck->setChecked(true);
    });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.message(), QString());

    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    // A name day has no year of its own and is stored in 1900.
    QCOMPARE(records[0].nameDay, makeDate(1900, 12, 24).toStored());
    QCOMPARE(records[0].remindNameDay, 1);
    QCOMPARE(records[0].nameDayReminded, 0);
    // Saving a person with a name-day reminder also switches on the menu item for these reminders.
    QVERIFY(window.action("prsvatmenu")->isChecked());
}

// An unknown name does not prevent saving: after the message the person is stored, but without a
// name day and with the reminder turned off, and the menu item stays unchecked.
void TestPersonEditing::newPersonNameDayNotFound()
{
    MainWindowFixture window;
    window.folder().addDataFile(QStringLiteral("svatky.txt"));
    QVERIFY(window.start());
    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Xaver"));
        d.remindNameDayCheck->setChecked(true);
    });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.message(), nameNotFound);

    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].nameDay, 0.0);
    QCOMPARE(records[0].remindNameDay, 0);
    QVERIFY(!window.action("prsvatmenu")->isChecked());
}

// The "Jen vybrané" view goes on showing the persons it showed, so a new
// person is stored but not listed; it is the current person all the same.
void TestPersonEditing::newPersonHiddenByMarkedView()
{
    MainWindowFixture window;
    writePersons({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(window.start());
    // Row 0 is Petr Černý, who was written second but sorts before Zelený.
    window.personList().mark(0);
    QVERIFY(window.trigger("jENVYBRAN1"));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Černý Petr") });

    FillPersonDialog dialog([](const PersonDialogControls& d) { d.firstNameEdit->setText(QStringLiteral("Eva")); });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(currentBook().readAllRecords().size(), size_t(3));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Černý Petr") });
    QCOMPARE(window.currentRecord().id, 3);
    QCOMPARE(fieldText(window.currentRecord().firstName), QStringLiteral("Eva"));
}

void TestPersonEditing::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("nová osoba") << false;
    QTest::newRow("upravit údaje") << true;
}

void TestPersonEditing::cancelChangesNothing()
{
    // False runs the command for a new person, true the one for editing; neither may leave a
    // trace.
    QFETCH(bool, editing);
    MainWindowFixture window;
    writePersons({ person("Adam", "Zelený"), jana() });
    QVERIFY(window.start());
    // Row 1 of the sorted list is Adam Zelený. Selecting a row other than the first lets the test
    // notice a selection that jumps back.
    window.click(1);
    const QByteArray file = fileBytes(dataFileName);
    const Person currentPerson = window.session().currentPerson();
    const QStringList entries = window.entries();

    // FillPersonDialog always presses OK, so the plain helper is used here. The bad e-mail would
    // stop OK but must not stop Cancel.
    DialogActionOf<PersonDialog> dialog([](PersonDialog& dialog) {
        const PersonDialogControls d(dialog);
        d.firstNameEdit->setText(QStringLiteral("Jiný"));
        d.emailEdit->setText(QStringLiteral("chybný"));
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(window.trigger(editing ? "Upravitdaje1" : "novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(fileBytes(dataFileName), file);
    QCOMPARE(bytes(window.currentRecord()), bytes(currentPerson.record));
    QCOMPARE(window.entries(), entries);
    QCOMPARE(window.personList().currentRow(), 1);
}

void TestPersonEditing::editWithF2()
{
    MainWindowFixture window;
    PersonSpec original = jana();
    original.nameDay = QStringLiteral("24.12.");
    original.remindNameDay = true;
    writePersons({ person("Adam", "Zelený"), original, person("Petr", "Černý") });
    QVERIFY(window.start());
    QCOMPARE(window.action("Upravitdaje1")->shortcut(), QKeySequence(Qt::Key_F2));
    // The rows are Černý, Nováková, Zelený, so row 1 is Jana, whose id is 2.
    window.click(1);
    QCOMPARE(window.currentRecord().id, 2);
    // Dismissed reminders have no control; editing keeps them, also when
    // they were written (by the reminder list) after the person was shown.
    {
        // Written straight to the file, behind the window's back: the copy that the window loaded
        // still has both flags at 0. Saving that copy as it stands would lose them.
        auto records = currentBook().readAllRecords();
        records[1].birthdayReminded = 1;
        records[1].nameDayReminded = 1;
        writeFileBytes(dataFileName,
            QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record))));
    }
    // Read after the flags were set, so the comparison below demands that they survive.
    const QByteArray before = fileBytes(dataFileName);

    FillPersonDialog dialog([](const PersonDialogControls& d) { d.lastNameEdit->setText(QStringLiteral("Adamová")); });
    QTest::keyClick(window.list(), Qt::Key_F2);
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.title(), QStringLiteral("Upravit údaje"));
    QCOMPARE(dialog.original().firstName, QStringLiteral("Jana"));
    QCOMPARE(dialog.original().birthDate, QStringLiteral("5.3.1975"));
    QCOMPARE(dialog.original().nameDay, QStringLiteral("24.12."));
    QCOMPARE(dialog.original().town, QStringLiteral("Brno"));
    QVERIFY(dialog.original().remindBirthday);
    QVERIFY(dialog.original().remindNameDay);

    // Only the surname changed, in place.
    Record expected;
    // The offset of one record skips Adam and lands on Jana. Starting from her stored bytes keeps
    // the flags and all other fields in the expected record.
    std::memcpy(&expected, before.constData() + sizeof(Record), sizeof expected);
    setFieldText(u"Adamová", expected.lastName);
    QByteArray after = before;
    // Replaces one record's length with the same length, so the neighbours keep their positions
    // and the file its size.
    after.replace(sizeof(Record), sizeof(Record), bytes(expected));
    QCOMPARE(fileBytes(dataFileName), after);

    QCOMPARE(window.entries(),
        (QStringList { QStringLiteral("Adamová Jana"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    QCOMPARE(window.currentRecord().id, 2);
    QCOMPARE(window.personList().id(window.personList().currentRow()), 2);
}

// Editing is possible even when there is nobody to edit. The dialog then opens empty, and OK
// creates the first person, with the id 1.
void TestPersonEditing::editWithoutDataFile()
{
    MainWindowFixture window;
    QVERIFY(window.start());
    QVERIFY(window.action("Upravitdaje1")->isEnabled());
    FillPersonDialog dialog([](const PersonDialogControls& d) { d.firstNameEdit->setText(QStringLiteral("Jan")); });
    QVERIFY(window.trigger("Upravitdaje1"));
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.original(), PersonDetails {});
    const auto records = currentBook().readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].id, 1);
    QCOMPARE(window.entries(), QStringList { QStringLiteral(" Jan") });
}

// A store that fails shows the error and leaves the file, the list and the
// current person as they were.
void TestPersonEditing::failedSaveRestoresCurrentPerson()
{
    MainWindowFixture window;
    // Gives the name-day step a date for Eva, so it succeeds and the command goes on to the store
    // that fails.
    window.folder().addDataFile(QStringLiteral("svatky.txt"));
    writePersons({ jana() });
    QVERIFY(window.start());
    const QByteArray file = fileBytes(dataFileName);
    // A copy, not a reference, because the session's current person may change during the command.
    const Person currentPerson = window.session().currentPerson();

    // Set up after the starting files are written and the window is running, so that the first
    // write to fail belongs to the command.
    FailingFileSystem disk;
    disk.failAtWrite(1);
    FillPersonDialog dialog([](const PersonDialogControls& d) {
        d.firstNameEdit->setText(QStringLiteral("Eva"));
        d.remindNameDayCheck->setChecked(true);
    });
    QVERIFY(window.trigger("novosoba1"));
    QVERIFY(dialog.ran());
    QCOMPARE(dialog.message(), QStringLiteral("Disk je plný."));
    // Compares just the old length: the new record belongs behind it, and a broken write may have
    // left some bytes there.
    QCOMPARE(fileBytes(dataFileName).left(file.size()), file);
    QCOMPARE(bytes(window.currentRecord()), bytes(currentPerson.record));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Nováková Jana") });
    // The name-day step had checked the menu item for Eva.
    QVERIFY(!window.action("prsvatmenu")->isChecked());
}

QTEST_MAIN(TestPersonEditing)
#include "tst_personediting.moc"
