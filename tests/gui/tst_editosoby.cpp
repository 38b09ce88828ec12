/*
 * Runs the main window's commands for adding and editing a person through the real dialog, then
 * checks the data file, the list and the current person. A test makes the window object, puts
 * starting files in place where it needs some, calls spust, and sets up the object that will
 * answer the dialog before it triggers the command, because the dialog opens and closes inside
 * that trigger. What the dialog showed and which message followed are read from the answering
 * object afterwards. Record ids follow the order in the file while list rows follow the surname,
 * so the two numbers often differ for one person.
 */
#include "calendar/date.h"
#include "editing/gui/persondialog.h"
#include "store/database.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"
#include "support/selhavajicisoubory.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <optional>

namespace {

// Compared as a whole in novasvateknenalezen, so it must match the program's message letter for
// letter, including the first name typed there.
const QString nenalezeno = QStringLiteral(
    "jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum jejího "
    "svátku vložit sami (menu Osoba, položka Upravit údaje).");

// Shared starting person. novaosobactrln types the same name and birth date by hand and overrides
// the rest, so a change here must be repeated in what that test types.
tpopisosoby jana()
{
    tpopisosoby p;
    p.firstName = QStringLiteral("Jana");
    p.lastName = QStringLiteral("Nováková");
    p.birthDate = QStringLiteral("5.3.1975");
    p.nameDay = QStringLiteral("24.5.");
    p.town = QStringLiteral("Brno");
    p.remindBirthday = true;
    return p;
}

// Copies the record's raw memory, so comparing two results checks every field at once, along with
// any padding and whatever follows the text in a text field.
QByteArray bytes(const Record& z)
{
    return QByteArray(reinterpret_cast<const char*>(&z), sizeof z);
}

// Fills the person dialog, presses OK and answers the message boxes that
// follow (the name-day step's) with OK, recording their texts.
class tvyplnosobu {
public:
    // Only stores the steps; they run later, when the dialog is up. The lambda keeps a pointer to
    // this object, so the object must stay where it is until the command has returned.
    explicit tvyplnosobu(std::function<void(PersonDialog&)> vypln)
        : m_dialog([this, vypln = std::move(vypln)](PersonDialog& dialog) {
            // The title and the details are saved before vypln runs, as it overwrites the fields
            // that original() has to report.
            m_titulek = dialog.windowTitle();
            m_puvodni = dialog.details();
            vypln(dialog);
            // The message box watcher must exist before the click: a box caused by OK opens before
            // control gets back to the test, and nothing would be there to answer it.
            m_zpravy.emplace();
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        })
    {
    }

    // A dialog that came up but reports zavrenonasilim counts as a failure, so a test cannot pass
    // on a dialog that did not end through its own steps.
    [[nodiscard]] bool probehlo() const { return m_dialog.probehlo() && !m_dialog.zavrenonasilim(); }
    [[nodiscard]] QString title() const { return m_titulek; }
    // What the dialog showed when it opened.
    [[nodiscard]] const PersonDetails& original() const { return m_puvodni; }
    // The text of a message box shown after OK, or empty.
    [[nodiscard]] QString message() const { return m_zpravy && m_zpravy->probehlo() ? m_zpravy->text() : QString(); }

private:
    QString m_titulek;
    PersonDetails m_puvodni;
    std::optional<tnazpravu> m_zpravy;
    // Declared last so that it is built after the members its lambda writes to and destroyed
    // before them.
    tnadialogtypu<PersonDialog> m_dialog;
};

} // namespace

class tst_editosoby : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so a dialog left open is
    // reported against the test that left it.
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void novaosobactrln();
    void novadostavaposledniid();
    void novabezdatanarozeni();
    void novasvatekjednoudatum();
    void novasvateknenalezen();
    void novaskrytavpohledu();
    void zrusitnicnemeni_data();
    void zrusitnicnemeni();
    void upravaf2();
    void upravabezdatovehosouboru();
    void selhaniulozenivratiaktosobu();
};

void tst_editosoby::novaosobactrln()
{
    tzkusebniokno window;
    QVERIFY(window.spust());
    QCOMPARE(window->newPersonAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    tvyplnosobu dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Jana"));
        d.lastNameEdit->setText(QStringLiteral("Nováková"));
        d.birthDateEdit->setText(QStringLiteral("5.3.1975"));
        d.nameDayEdit->setText(QStringLiteral("24.12."));
        d.townEdit->setText(QStringLiteral("Český Krumlov"));
        d.emailEdit->setText(QStringLiteral("jana@example.cz"));
        d.remindBirthdayCheck->setChecked(true);
        d.remindNameDayCheck->setChecked(true);
    });
    // The key goes to the list rather than to the action, which proves that the shortcut works
    // while the list receives the input.
    QTest::keyClick(window.window().personList, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.title(), QStringLiteral("Nová osoba"));
    QCOMPARE(dialog.original(), PersonDetails {});
    // The name-day reminder is on, yet no message is due, because the name day was typed in and
    // need not be looked up.
    QCOMPARE(dialog.message(), QString());

    tpopisosoby ocekavana = jana();
    ocekavana.nameDay = QStringLiteral("24.12.");
    ocekavana.town = QStringLiteral("Český Krumlov");
    ocekavana.email = QStringLiteral("jana@example.cz");
    ocekavana.remindNameDay = true;
    // Comparing the whole file also proves that it holds exactly one record, with id 1, and
    // nothing before or after it.
    QCOMPARE(obsahsouboru(dataFileName), bytes(vytvorzaznam(ocekavana, 1)));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Nováková Jana") });
    QCOMPARE(window->currentPerson.record.id, 1);
    QCOMPARE(window->currentEntry(), 0);
    QCOMPARE(window->birthDateEdit->text(), QStringLiteral("5.3.1975"));
    QCOMPARE(window->nameDayEdit->text(), QStringLiteral("24.12."));
}

void tst_editosoby::novadostavaposledniid()
{
    tzkusebniokno window;
    zapisosoby({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(window.spust());

    tvyplnosobu dialog([](PersonDialog& d) { d.firstNameEdit->setText(QStringLiteral("Eva")); });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    // An entry is surname, blank, first name. With no surname Eva's begins with the blank and
    // sorts to the top, though her record is the last in the file.
    QCOMPARE(window.entries(),
        (QStringList { QStringLiteral(" Eva"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(3));
    QCOMPARE(records[2].id, 3);
    QCOMPARE(fieldText(records[2].firstName), QStringLiteral("Eva"));
    QCOMPARE(window->currentPerson.record.id, 3);
    // Goes from the current row back to the record id: Eva stands in row 0 but must give id 3.
    QCOMPARE(window->entryId(window->currentEntry()), 3);
}

void tst_editosoby::novabezdatanarozeni()
{
    tzkusebniokno window;
    QVERIFY(window.spust());
    tvyplnosobu dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Jan"));
        d.remindBirthdayCheck->setChecked(true);
    });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].birthDate, 0.0);
    // The box was checked, but a birthday reminder without a birth date is stored as off.
    QCOMPARE(records[0].remindBirthday, 0);
}

// Eva has one name day in svatky.txt: it is taken without asking.
void tst_editosoby::novasvatekjednoudatum()
{
    tzkusebniokno window;
    window.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(window.spust());
    tvyplnosobu dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Eva"));
        d.remindNameDayCheck->setChecked(true);
    });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.message(), QString());

    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    // A name day has no year of its own; it is stored with 1900, so Eva's 24 December becomes
    // 24.12.1900.
    QCOMPARE(records[0].nameDay, makeDate(1900, 12, 24));
    QCOMPARE(records[0].remindNameDay, 1);
    QCOMPARE(records[0].nameDayReminded, 0);
    QVERIFY(window->remindNameDayAction->isChecked());
}

void tst_editosoby::novasvateknenalezen()
{
    tzkusebniokno window;
    window.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(window.spust());
    tvyplnosobu dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Xaver"));
        d.remindNameDayCheck->setChecked(true);
    });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.message(), nenalezeno);

    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].nameDay, 0.0);
    // When no date is found, the reminder asked for in the dialog is dropped, and the menu item
    // below must agree with the record.
    QCOMPARE(records[0].remindNameDay, 0);
    QVERIFY(!window->remindNameDayAction->isChecked());
}

// The "Jen vybrané" view goes on showing the persons it showed, so a new
// person is stored but not listed; it is the current person all the same.
void tst_editosoby::novaskrytavpohledu()
{
    tzkusebniokno window;
    zapisosoby({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(window.spust());
    // Row 0 is Černý Petr, who sorts first although he is the second record in the file.
    window->markEntry(0);
    window->markedOnlyAction->trigger();
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Černý Petr") });

    tvyplnosobu dialog([](PersonDialog& d) { d.firstNameEdit->setText(QStringLiteral("Eva")); });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(readAllRecords().size(), size_t(3));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Černý Petr") });
    QCOMPARE(window->currentPerson.record.id, 3);
    QCOMPARE(fieldText(window->currentPerson.record.firstName), QStringLiteral("Eva"));
}

// Both commands open the same dialog class, so one test body covers them; the flag picks the
// action to trigger.
void tst_editosoby::zrusitnicnemeni_data()
{
    QTest::addColumn<bool>("uprava");
    QTest::newRow("nová osoba") << false;
    QTest::newRow("upravit údaje") << true;
}

void tst_editosoby::zrusitnicnemeni()
{
    QFETCH(bool, uprava);
    tzkusebniokno window;
    zapisosoby({ person("Adam", "Zelený"), jana() });
    QVERIFY(window.spust());
    // The rows are Nováková Jana and Zelený Adam, so row 1 is Adam, the first record. The edit row
    // of the data therefore opens on him.
    window.klikni(1);
    const QByteArray file = obsahsouboru(dataFileName);
    const Person currentPerson = window->currentPerson;
    const QStringList entries = window.entries();

    // Uses the plain dialog helper, since tvyplnosobu would press OK. The fields are changed
    // first, so a cancel that stored them would show up in the file.
    tnadialogtypu<PersonDialog> dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Jiný"));
        d.emailEdit->setText(QStringLiteral("chybný"));
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    (uprava ? window->editPersonAction : window->newPersonAction)->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(obsahsouboru(dataFileName), file);
    QCOMPARE(bytes(window->currentPerson.record), bytes(currentPerson.record));
    QCOMPARE(window.entries(), entries);
    QCOMPARE(window->currentEntry(), 1);
}

void tst_editosoby::upravaf2()
{
    tzkusebniokno window;
    tpopisosoby original = jana();
    original.nameDay = QStringLiteral("24.12.");
    original.remindNameDay = true;
    zapisosoby({ person("Adam", "Zelený"), original, person("Petr", "Černý") });
    QVERIFY(window.spust());
    QCOMPARE(window->editPersonAction->shortcut(), QKeySequence(Qt::Key_F2));
    // Sorted, the list is Černý, Nováková, Zelený; row 1 is Jana, who has id 2 and is also the
    // second record in the file.
    window.klikni(1);
    QCOMPARE(window->currentPerson.record.id, 2);
    // Dismissed reminders have no control; editing keeps them, also when
    // they were written (by the reminder list) after the person was shown.
    {
        auto records = readAllRecords();
        records[1].birthdayReminded = 1;
        records[1].nameDayReminded = 1;
        // Rewrites the file behind the running window, whose copy of the person still has both
        // flags at 0. Storing that copy unchanged would lose the flags.
        zapissoubor(dataFileName,
            QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record))));
    }
    // Read after the rewrite, so the expected result below carries the two flags set to 1.
    const QByteArray pred = obsahsouboru(dataFileName);

    tvyplnosobu dialog([](PersonDialog& d) { d.lastNameEdit->setText(QStringLiteral("Adamová")); });
    QTest::keyClick(window.window().personList, Qt::Key_F2);
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.title(), QStringLiteral("Upravit údaje"));
    QCOMPARE(dialog.original().firstName, QStringLiteral("Jana"));
    QCOMPARE(dialog.original().birthDate, QStringLiteral("5.3.1975"));
    QCOMPARE(dialog.original().nameDay, QStringLiteral("24.12."));
    QCOMPARE(dialog.original().town, QStringLiteral("Brno"));
    QVERIFY(dialog.original().remindBirthday);
    QVERIFY(dialog.original().remindNameDay);

    // Only the surname changed, in place.
    Record ocekavany;
    // Skips one record to reach Jana's. The bytes are copied out because the array's memory need
    // not be aligned for a Record.
    std::memcpy(&ocekavany, pred.constData() + sizeof(Record), sizeof ocekavany);
    setFieldText(u"Adamová", ocekavany.lastName);
    QByteArray po = pred;
    // The replaced and the new part are both one record long, so the file size and the
    // neighbouring records stay the same.
    po.replace(sizeof(Record), sizeof(Record), bytes(ocekavany));
    QCOMPARE(obsahsouboru(dataFileName), po);

    // The new surname moves Jana from row 1 to row 0, and the selection has to follow her id, not
    // the old row.
    QCOMPARE(window.entries(),
        (QStringList { QStringLiteral("Adamová Jana"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    QCOMPARE(window->currentPerson.record.id, 2);
    QCOMPARE(window->entryId(window->currentEntry()), 2);
}

void tst_editosoby::upravabezdatovehosouboru()
{
    tzkusebniokno window;
    QVERIFY(window.spust());
    // With no person stored the edit command is still enabled; it opens a blank dialog, and OK
    // creates the first record with id 1.
    QVERIFY(window->editPersonAction->isEnabled());
    tvyplnosobu dialog([](PersonDialog& d) { d.firstNameEdit->setText(QStringLiteral("Jan")); });
    window->editPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.original(), PersonDetails {});
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].id, 1);
    QCOMPARE(window.entries(), QStringList { QStringLiteral(" Jan") });
}

// A store that fails shows the error and leaves the file, the list and the
// current person as they were.
void tst_editosoby::selhaniulozenivratiaktosobu()
{
    tzkusebniokno window;
    window.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    zapisosoby({ jana() });
    QVERIFY(window.spust());
    const QByteArray file = obsahsouboru(dataFileName);
    const Person currentPerson = window->currentPerson;

    // Set up only after the starting file is written and the window runs, so the failure hits the
    // storing of Eva and not the preparation.
    tselhavajicisoubory disk;
    disk.selhatprizapisu(1);
    tvyplnosobu dialog([](PersonDialog& d) {
        d.firstNameEdit->setText(QStringLiteral("Eva"));
        d.remindNameDayCheck->setChecked(true);
    });
    window->newPersonAction->trigger();
    QVERIFY(dialog.probehlo());
    // Eva's name day is found without a question, so the box recorded here is the error itself.
    QCOMPARE(dialog.message(), QStringLiteral("Disk full."));
    // Only the original length is compared: the old record must be intact, while bytes left behind
    // it by the broken write are tolerated.
    QCOMPARE(obsahsouboru(dataFileName).left(file.size()), file);
    QCOMPARE(bytes(window->currentPerson.record), bytes(currentPerson.record));
    QCOMPARE(window.entries(), QStringList { QStringLiteral("Nováková Jana") });
    // The name-day step had checked the menu item for Eva.
    QVERIFY(!window->remindNameDayAction->isChecked());
}

QTEST_MAIN(tst_editosoby)
#include "tst_editosoby.moc"
