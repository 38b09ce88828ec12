/*
 * Tests PersonDialog without a main window. Around each test, init() supplies a fresh dialog and a
 * system date fixed at 14 December 2026, and cleanup() takes both away again. A test fills a
 * PersonDetails, shows the dialog through open(), works its controls through ui(), and then
 * compares the dialog's result, focus and details(). Where OK is expected to complain, a
 * MessageBoxAnswer has to exist before the click, since the click does not return until the
 * message is closed.
 */
#include "calendar/clock.h"
#include "calendar/date.h"
#include "calendar/nameday.h"
#include "editing/gui/persondialog.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

// The person dialog on its own: its controls and the checks of its OK button.
class TestPersonDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each row of a data-driven test as well, so no row
    // inherits the text or focus left by the one before it.
    void init();
    void cleanup();

    void controls();
    void tabOrder();
    void okButtonChecks_data();
    void okButtonChecks();
    void nextPressChecksAgain();
    void validDataCloses();
    void enterPressesOk();
    void cancelChecksNothing_data();
    void cancelChecksNothing();
    void longTextShowsItsBeginning();
    void nameDayProposed_data();
    void nameDayProposed();

private:
    // Opens the dialog modally (it returns at once) with these values.
    void open(const PersonDetails& details);
    // Wraps the present dialog anew on each call, so it must not be used before init() or after
    // cleanup(), when m_dialog is null.
    [[nodiscard]] PersonDialogControls ui() const { return PersonDialogControls(*m_dialog); }

    std::unique_ptr<PersonDialog> m_dialog;
    // The same day as the date source set in init(); change the two together. Rows of
    // okButtonChecks_data() depend on it too: 14.12.2026 must pass as today and 15.12.2026 must be
    // refused as the future.
    const Day m_today = makeDate(2026, 12, 14);
};

void TestPersonDialog::init()
{
    setSystemDateSource([] { return QDate(2026, 12, 14); });
    m_dialog = std::make_unique<PersonDialog>();
}

void TestPersonDialog::cleanup()
{
    // The dialog must be destroyed before noWindowLeft() looks for windows, because a test that
    // failed halfway has not reached its reject().
    m_dialog.reset();
    setSystemDateSource({});
    QVERIFY(noWindowLeft());
}

// A failed QVERIFY in here leaves just this helper: the test is marked as failed, but its body
// goes on after the call.
void TestPersonDialog::open(const PersonDetails& details)
{
    m_dialog->prepare(QStringLiteral("Nová osoba"), details, m_today);
    m_dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), hangGuardMs));
}

void TestPersonDialog::controls()
{
    // The name is the common stem of two object names: "jmeno" gives the edit "jmenoedit" and the
    // label "jmenostatic". A length of 32767 is QLineEdit's own default, so the two date fields
    // set no limit, while the others stop at 50 characters.
    const struct {
        const char* name;
        const char* caption;
        int length;
        const char* placeholder = "";
    } lines[] = {
        { "jmeno", "&Jméno", 50 },
        { "prijmeni", "Příjme&ní", 50 },
        { "datum", "&Datum narození", 32767, "d.m.rrrr" },
        { "svatek", "&Svátek", 32767, "d.m." },
        { "ulice", "&Ulice a číslo domu", 50 },
        { "mesto", "Měst&o/obec", 50 },
        { "psc", "&PSČ", 50 },
        { "telefon", "&Telefonní číslo", 50 },
        { "mobil", "Mo&bil", 50 },
        { "email", "E-&mail", 50 },
    };
    for (const auto& r : lines) {
        const QString name = QString::fromLatin1(r.name);
        auto* edit = m_dialog->findChild<QLineEdit*>(name + QStringLiteral("edit"));
        auto* label = m_dialog->findChild<QLabel*>(name + QStringLiteral("static"));
        // Passing the row's name makes a failure say which control was not found; without this
        // check the lines below would use a null pointer.
        QVERIFY2(edit && label, r.name);
        QCOMPARE(label->text(), QString::fromUtf8(r.caption));
        // The buddy is what makes the label's & shortcut move the focus to the edit.
        QCOMPARE(label->buddy(), edit);
        QCOMPARE(edit->maxLength(), r.length);
        QCOMPARE(edit->placeholderText(), QString::fromUtf8(r.placeholder));
    }
    QCOMPARE(ui().remindBirthdayCheck->text(), QStringLiteral("Připomínat na&rozeniny"));
    QCOMPARE(ui().remindNameDayCheck->text(), QStringLiteral("Připomínat s&vátek"));
    QCOMPARE(ui().okButton->text(), QStringLiteral("OK"));
    QVERIFY(ui().okButton->isDefault());
    QVERIFY(!ui().okButton->icon().isNull());
    QCOMPARE(ui().cancelButton->text(), QStringLiteral("Zrušit"));

    // A name longer than the record's field cannot be typed.
    open({});
    // Of the 60 letters typed, the first 50 stay and the last 10 are dropped.
    QTest::keyClicks(ui().firstNameEdit, QString(60, u'x'));
    QCOMPARE(ui().firstNameEdit->text(), QString(50, u'x'));
    m_dialog->reject();
}

void TestPersonDialog::tabOrder()
{
    // Uses the order in which Tab should visit the controls, so a control added to the dialog
    // needs its place here.
    const QWidget* expected[] = { ui().firstNameEdit, ui().lastNameEdit, ui().birthDateEdit, ui().nameDayEdit,
        ui().streetEdit, ui().townEdit, ui().postCodeEdit, ui().phoneEdit, ui().mobileEdit, ui().emailEdit,
        ui().remindBirthdayCheck, ui().remindNameDayCheck, ui().okButton, ui().cancelButton };
    // Compares neighbours pairwise: from each control it follows the focus chain to the next
    // widget that accepts focus. Labels and other widgets with NoFocus also sit in the chain and
    // have to be stepped over.
    for (size_t i = 1; i < std::size(expected); ++i) {
        QWidget* next = expected[i - 1]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, expected[i]);
    }
    open({});
    QCOMPARE(m_dialog->focusWidget(), ui().firstNameEdit);
    m_dialog->reject();
}

// Several rows hold more than one mistake, to pin the order of the checks: name, e-mail, date of
// birth, name day. Each press reports just the first mistake found. The columns "field" and
// "selected" say where the focus must land and which text must be selected there.
void TestPersonDialog::okButtonChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("nameDay");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("selected");

    // All four checked fields are wrong here, yet the message is about the empty name.
    QTest::newRow("prázdné jméno před chybným e-mailem") << ""
                                                         << ""
                                                         << "31.4.1980"
                                                         << "29.2."
                                                         << "x"
                                                         << "Pole se jménem nesmí být prázdné."
                                                         << "jmenoedit"
                                                         << "";
    QTest::newRow("e-mail před datem") << "Jan"
                                       << ""
                                       << "31.4.1980"
                                       << "29.2."
                                       << "jan@novak"
                                       << "Chybná e-mailová adresa."
                                       << "emailedit"
                                       << "";
    // 31.4. does not exist, as April has 30 days. The name day is refused too, but comes later.
    QTest::newRow("chybné datum narození před svátkem") << "Jan"
                                                        << ""
                                                        << "31.4.1980"
                                                        << "29.2."
                                                        << ""
                                                        << "Chybně zadané datum narození."
                                                        << "datumedit"
                                                        << "";
    QTest::newRow("budoucí narození") << "Jan"
                                      << ""
                                      << "15.12.2026"
                                      << ""
                                      << ""
                                      << "Zadané datum narození se vztahuje k budoucnosti."
                                      << "datumedit"
                                      << "";
    // A birth on the current day is accepted, so the check gets as far as the name day.
    QTest::newRow("svátek 29.2.") << "Jan"
                                  << ""
                                  << "14.12.2026"
                                  << "29.2."
                                  << ""
                                  << "Chybně zadané datum svátku."
                                  << "svatekedit"
                                  << "";
    // A trailing space alone is enough to refuse an otherwise good date.
    QTest::newRow("svátek s mezerou na konci") << "Jan"
                                               << ""
                                               << ""
                                               << "24.12. "
                                               << ""
                                               << "Chybně zadané datum svátku."
                                               << "svatekedit"
                                               << "";
    // The other fields are valid, so the letter itself is what stops the dialog. It must come back
    // selected, to show the user which one to replace.
    QTest::newRow("ø v příjmení") << "Jan"
                                  << "Sørensen"
                                  << ""
                                  << "24.12."
                                  << "jan@x.cz"
                                  << "Pole Příjmení obsahuje znak, který nelze uložit."
                                  << "prijmeniedit"
                                  << "ø";
}

void TestPersonDialog::okButtonChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, lastName);
    QFETCH(QString, date);
    QFETCH(QString, nameDay);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, selected);

    PersonDetails details;
    details.firstName = name;
    details.lastName = lastName;
    details.birthDate = date;
    details.nameDay = nameDay;
    details.email = email;
    // The street and the reminder play no part in the expected messages; they make the later
    // comparison of details() cover values that the check has to leave alone.
    details.street = QStringLiteral("Dlouhá 5");
    details.remindNameDay = true;
    open(details);
    // Move the focus away, so that the check is seen to put it back.
    ui().mobileEdit->setFocus();

    MessageBoxAnswer answer;
    QTest::mouseClick(ui().okButton, Qt::LeftButton);
    QVERIFY(answer.ran());
    QCOMPARE(answer.text(), message);
    QCOMPARE(answer.title(), QStringLiteral("Rodokal"));
    QCOMPARE(answer.icon(), QMessageBox::NoIcon);

    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->focusWidget()->objectName(), field);
    QCOMPARE(m_dialog->details(), details);
    // An empty column means that the row makes no claim about the selection.
    if (!selected.isEmpty())
        QCOMPARE(m_dialog->findChild<QLineEdit*>(field)->selectedText(), selected);

    m_dialog->reject();
}

// Name and e-mail are both wrong at first. The first press stops at the name, the second, with the
// name filled in, gets to the e-mail, and the third closes the dialog.
void TestPersonDialog::nextPressChecksAgain()
{
    PersonDetails details;
    details.email = QStringLiteral("x");
    open(details);
    {
        // The inner scope ends this helper before the next one is created, so each press has its
        // own answer and its own recorded text.
        MessageBoxAnswer answer;
        QTest::mouseClick(ui().okButton, Qt::LeftButton);
        QCOMPARE(answer.text(), QStringLiteral("Pole se jménem nesmí být prázdné."));
    }
    QTest::keyClicks(ui().firstNameEdit, QStringLiteral("Jan"));
    {
        MessageBoxAnswer answer;
        QTest::mouseClick(ui().okButton, Qt::LeftButton);
        QCOMPARE(answer.text(), QStringLiteral("Chybná e-mailová adresa."));
    }
    QCOMPARE(m_dialog->focusWidget(), ui().emailEdit);
    // The field shows its text from the start; the user goes to its end.
    QTest::keyClick(ui().emailEdit, Qt::Key_End);
    QTest::keyClicks(ui().emailEdit, QStringLiteral("@y.cz"));
    QTest::mouseClick(ui().okButton, Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->details().email, QStringLiteral("x@y.cz"));
}

// Values at the edge of what is accepted: Polish and Hungarian letters, a birth date equal to
// today, a name day without its final dot, and "@." as an e-mail. They must also come back from
// details() exactly as they went in.
void TestPersonDialog::validDataCloses()
{
    PersonDetails details;
    details.firstName = QStringLiteral("Łukasz");
    details.lastName = QStringLiteral("Kőrösi");
    details.birthDate = QStringLiteral("14.12.2026");
    details.nameDay = QStringLiteral("24.12");
    details.email = QStringLiteral("@.");
    open(details);
    QTest::mouseClick(ui().okButton, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->details(), details);
}

// Covers both keys: Key_Return is the main one and Key_Enter the one on the number pad. The first
// press meets an empty name and must leave the dialog open.
void TestPersonDialog::enterPressesOk()
{
    open({});
    MessageBoxAnswer answer;
    QTest::keyClick(ui().firstNameEdit, Qt::Key_Return);
    QCOMPARE(answer.text(), QStringLiteral("Pole se jménem nesmí být prázdné."));
    QVERIFY(m_dialog->isVisible());
    ui().firstNameEdit->setText(QStringLiteral("Jan"));
    QTest::keyClick(ui().firstNameEdit, Qt::Key_Enter);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TestPersonDialog::cancelChecksNothing_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Zrušit") << false;
    QTest::newRow("Esc") << true;
}

void TestPersonDialog::cancelChecksNothing()
{
    QFETCH(bool, esc);
    // With no name and a bad e-mail, OK would refuse these details, so closing shows that the
    // checks were skipped.
    PersonDetails invalid;
    invalid.email = QStringLiteral("x");
    open(invalid);
    // Set up although no message is expected: a box that did appear would be answered and recorded
    // here instead of holding up the test.
    MessageBoxAnswer noMessage;
    if (esc)
        QTest::keyClick(ui().firstNameEdit, Qt::Key_Escape);
    else
        QTest::mouseClick(ui().cancelButton, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // A message would have blocked the click until answered.
    QVERIFY(!noMessage.ran());
}

// A text wider than its field is shown from its start, and whole as tooltip,
// also after it is typed over.
void TestPersonDialog::longTextShowsItsBeginning()
{
    // The texts have 46 and 50 characters, within the limit of 50, so nothing is cut off and the
    // tooltip can be compared with the whole string.
    const QString street = QStringLiteral("Nábřeží Kapitána Jaroše 1000/7, vchod ze dvora");
    const QString email = QStringLiteral("jaroslav.novak-dlouhy@nejakadlouhafirma.example.cz");
    PersonDetails details;
    details.firstName = QStringLiteral("Jan");
    details.street = street;
    details.email = email;
    open(details);
    QCOMPARE(ui().streetEdit->cursorPosition(), 0);
    QCOMPARE(ui().streetEdit->toolTip(), street);
    QCOMPARE(ui().emailEdit->cursorPosition(), 0);
    QCOMPARE(ui().emailEdit->toolTip(), email);

    // The town was empty when the dialog opened, so its tooltip can come only from the typing.
    ui().townEdit->setFocus();
    QTest::keyClicks(ui().townEdit, QStringLiteral("Brno"));
    QCOMPARE(ui().townEdit->toolTip(), QStringLiteral("Brno"));
    m_dialog->reject();
}

// The first name proposes its name day from the calendar once it is typed:
// one date fills the empty field, several are offered to choose from, a
// date the user typed stays; a changed name replaces only a proposal.
void TestPersonDialog::nameDayProposed_data()
{
    // "nameDay" is the field's text at opening, "firstNames" are typed one after another, "field"
    // is the text expected afterwards, "choice" the visible text of the offer, and "chosen" the
    // link to follow, if any.
    QTest::addColumn<QString>("nameDay");
    QTest::addColumn<QStringList>("firstNames");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("chosen");
    const QStringList eva{QStringLiteral("Eva")};
    QTest::newRow("one date fills the field") << "" << eva << "24.12." << "" << "";
    QTest::newRow("several are a choice") << "" << QStringList{QStringLiteral("Petr")} << "" << "22. 2. / 29. 6." << "";
    // The small initial letter shows that the lookup ignores case. The field stays empty until the
    // link is followed.
    QTest::newRow("a choice taken") << "" << QStringList{QStringLiteral("petr")} << "" << "22. 2. / 29. 6." << "29.6.";
    QTest::newRow("not in the calendar") << "" << QStringList{QStringLiteral("Xaver")} << "" << "" << "";
    QTest::newRow("a typed date stays") << "1.1." << eva << "1.1." << "" << "";
    QTest::newRow("a changed name replaces the proposal")
        << "" << QStringList{QStringLiteral("Eva"), QStringLiteral("Adam Karel")} << "24.12." << "" << "";
    QTest::newRow("a name without a day takes the proposal back")
        << "" << QStringList{QStringLiteral("Eva"), QStringLiteral("Xaver")} << "" << "" << "";
}

void TestPersonDialog::nameDayProposed()
{
    QFETCH(QString, nameDay);
    QFETCH(QStringList, firstNames);
    QFETCH(QString, field);
    QFETCH(QString, choice);
    QFETCH(QString, chosen);
    // The calendar is a list of 12 * 31 = 372 lines, in which a date has the index (month - 1) *
    // 31 + day - 1. So 31 + 21 is 22 February, 5 * 31 + 28 is 29 June and 11 * 31 + 23 is 24
    // December. Days without names stay empty.
    QStringList lines(372);
    lines[31 + 21] = QStringLiteral("Petr");
    lines[5 * 31 + 28] = QStringLiteral("Petr, Pavel");
    lines[11 * 31 + 23] = QStringLiteral("Adam, Eva");
    PersonDetails details;
    details.nameDay = nameDay;
    // Repeats the steps of open(), which has no parameter for the calendar.
    m_dialog->prepare(QStringLiteral("Nová osoba"), details, m_today, std::make_shared<const NameDayEntries>(lines));
    m_dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), hangGuardMs));
    for (const QString& name : firstNames) {
        ui().firstNameEdit->setFocus();
        // Selecting the old text makes the next name replace it instead of being added to it. The
        // Tab that follows leaves the field, which ends the entry.
        ui().firstNameEdit->selectAll();
        QTest::keyClicks(ui().firstNameEdit, name);
        QTest::keyClick(ui().firstNameEdit, Qt::Key_Tab);
    }
    auto* offered = m_dialog->findChild<QLabel*>(QStringLiteral("svatekvolba"));
    QCOMPARE(ui().nameDayEdit->text(), field);
    // The label holds rich text with links, so it is rendered to plain text before the comparison.
    // An empty label gives an empty string.
    QTextDocument shown;
    shown.setHtml(offered->text());
    QCOMPARE(shown.toPlainText(), choice);
    if (!chosen.isEmpty()) {
        // Emits what a click on the link would, with the date as the link's target. Taking a date
        // must also withdraw the offer.
        emit offered->linkActivated(chosen);
        QCOMPARE(ui().nameDayEdit->text(), chosen);
        QVERIFY(offered->text().isEmpty());
    }
    m_dialog->reject();
}

QTEST_MAIN(TestPersonDialog)
#include "tst_persondialog.moc"
